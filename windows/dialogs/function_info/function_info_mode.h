// The list the Function Information dialog showed last, to open on it again;
// 0 is the list it opens on by default.
#pragma once

namespace zol {

extern int LastFuncInfoMode;

}  // namespace zol
