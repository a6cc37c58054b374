// RANDOM's arguments: a call without a seed gets the default one, also
// after the count check found two arguments where three are counted.
#include "compiler/builtin_argument_rewrites.h"
#include "compiler/builtin_families.h"
#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {

void Random(BuiltinCallText& call) {
  if (ErrorState == 0 || ErrorState == ErrArgumentCount)
    CompileRandomArguments(call.Text, call.Scan);
}

constexpr BuiltinFamilyRow kRows[] = {{"RANDOM", Random, nullptr}};

}  // namespace

void RegisterRandomArguments() { RegisterBuiltinFamily(kRows); }

}  // namespace zol
