/*
 * Holds the one pending error of the program: its number, parameters and prepared text. Each
 * setter overwrites what was pending, except SetErrorIfNone.
 */
#include "core/error_state.h"

#include "core/global_reset.h"

namespace zol {

int ErrorState = 0;
std::array<std::string, 5> ErrorArgs;
std::string ErrorMessageText;
int ErrorHelpContext = 0;
EquationRec* WarningEquation = nullptr;

void SetErrorArg(int n, const std::string& text) {
  // Other slot numbers are ignored, which keeps the write inside the array.
  if (n < 1 || n > 4) return;
  ErrorArgs[n] = text.size() > MaxErrorArgLength ? text.substr(0, MaxErrorArgLength) : text;
}

bool SetErrorIfNone(int number) {
  // A negative warning state counts as pending too and blocks the new number.
  if (ErrorState != 0) return false;
  ErrorState = number;
  return true;
}

void SetError(int number, const std::string& arg1, const std::string& arg2, const std::string& arg3,
              const std::string& arg4) {
  ErrorState = number;
  // Arguments left out are empty strings, so texts of an earlier error cannot linger.
  SetErrorArg(1, arg1);
  SetErrorArg(2, arg2);
  SetErrorArg(3, arg3);
  SetErrorArg(4, arg4);
}

void SetPreparedError(const std::string& text) {
  ErrorMessageText = text;
  ErrorState = ErrPreparedText;
}

static void ResetErrorState() {
  ErrorState = 0;
  for (auto& arg : ErrorArgs) arg.clear();
  ErrorMessageText.clear();
  ErrorHelpContext = 0;
  WarningEquation = nullptr;
}
ZOL_RESET_HOOK(ResetErrorState)

}  // namespace zol
