/*
 * Ends a macro run with a message naming a command the program knows but cannot carry out.
 */
#include "macros/unavailable_commands.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"

namespace zol {

namespace {
void EndWithMessage(int number, const std::string& keyword) {
  // Set first, because GetMessageText works the argument into the text.
  SetErrorArg(1, keyword);
  SetPreparedError(GetMessageText(number));
}
}  // namespace

void UnavailableMacroCommand(const std::string& keyword) {
  EndWithMessage(ErrMacroCommandUnavailable, keyword);
}

void OfficeAutomationCommand(const std::string& keyword) {
  EndWithMessage(ErrMacroOfficeAutomation, keyword);
}

}  // namespace zol
