// Whether a dialog that takes the keys is up (the multiple-copy warning, the
// print preview): the main window's key filter then leaves the keys alone.
#pragma once

namespace zol {

extern bool DialogActive;

}  // namespace zol
