// RANDOM's arguments: a call without a seed gets the default one, also
// after the count check found two arguments where three are counted.  While
// the Diagram animates, a statement with RANDOM is left to the solve.
#include "compiler/builtin_argument_rewrites.h"
#include "compiler/builtin_families.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/progress_window.h"

namespace zol {

namespace {

void Random(BuiltinCallText& call) {
  if (ErrorState == 0 || ErrorState == ErrArgumentCount)
    CompileRandomArguments(call.Text, call.Scan);
  // The Diagram's animation solves again and again after one set-up: an
  // equation solved at once would keep its first draw in every pass.
  if (AnimationRunning && CurrentEquation) CurrentEquation->OneUnknown = false;
}

constexpr BuiltinFamilyRow kRandomArgumentRows[] = {{"RANDOM", Random, nullptr}};

}  // namespace

void RegisterRandomArguments() { RegisterBuiltinFamily(kRandomArgumentRows); }

}  // namespace zol
