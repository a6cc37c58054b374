// The directives a Module or Subprogram runs after each call from compiled
// code: its own "$EXPORT" entries.  ("$COPYTOLOOKUP" after a block call is
// not built yet.)
#pragma once

namespace zol {

// Registers the work with the evaluator of block calls; each set-up pass
// does, since only compiled code calls blocks.
void RegisterBlockCallDirectives();

}  // namespace zol
