// Whether a save still has to warn (message 811) that older versions cannot
// read poly-lines: once a run, and never after a document with a poly-line
// was read, since that document's readers know them already.
#pragma once

namespace zol {

extern bool PolylineWarningDue;

}  // namespace zol
