// The directives a Module or Subprogram runs after each call from compiled
// code: its own "$EXPORT" entries, and every "$COPYTOLOOKUP" entry when it
// holds one.
#pragma once

namespace zol {

// Registers the work with the evaluator of block calls; each set-up pass
// does, since only compiled code calls blocks.
void RegisterBlockCallDirectives();

}  // namespace zol
