#include "macros/message_dialog_command.h"

#include <algorithm>
#include <optional>

#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/variable_lookup.h"
#include "macros/macro_assignments.h"
#include "macros/macro_helpers.h"

namespace zol {

namespace {

constexpr const char* Keyword = "MESSAGEDIALOG";

bool SyntaxError() {
  SetError(ErrMacroCommandSyntax, "MessageDialog");
  return false;
}

// Splits text at its first argument separator.
std::pair<std::string, std::string> SplitAtSeparator(const std::string& text) {
  const std::size_t at = text.find(ArgSeparator);
  if (at == std::string::npos) return {TrimBlanks(text), {}};
  return {TrimBlanks(text.substr(0, at)), text.substr(at + 1)};
}

}  // namespace

bool ParseMessageDialog(const std::string& command, MessageDialogRequest& request) {
  const std::size_t at = UpperCase(command).find(Keyword);
  if (at == std::string::npos) return SyntaxError();
  const std::size_t equals = command.find('=');
  if (equals != std::string::npos && equals < at) {
    request.resultName = TrimBlanks(command.substr(0, equals));
    if (request.resultName.empty()) return SyntaxError();
  }
  // The captions, when given, come first: "[Yes,No] 'text'" or
  // "[Yes,No]('text')".  A "[" further on belongs to the text.
  std::string rest = TrimBlanks(command.substr(at + std::char_traits<char>::length(Keyword)));
  if (rest.starts_with('[')) {
    const std::size_t close = rest.find(']');
    if (close == std::string::npos) return SyntaxError();
    auto& captions = request.message.captions;
    std::string remainder;
    std::tie(captions[0], remainder) =
        SplitAtSeparator(rest.substr(1, std::min<std::size_t>(close - 1, MaxNameLength)));
    std::tie(captions[1], captions[2]) = SplitAtSeparator(remainder);
    captions[2] = TrimBlanks(captions[2]);
    rest = TrimBlanks(rest.substr(close + 1));
  }
  // A text in parentheses loses them.
  if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')')
    rest = TrimBlanks(rest.substr(1, rest.size() - 2));
  if (rest.empty()) return SyntaxError();
  const bool quoted = rest.size() >= 2 && rest.front() == '\'' && rest.back() == '\'';
  if (quoted) {
    rest = StripQuotes(rest);
  } else {
    rest = StringVariableText(rest);
  }
  request.message.text = rest;
  return true;
}

void MessageDialogCommand(const std::string& command, bool& handled) {
  if (UpperCase(command).find(Keyword) == std::string::npos) return;
  handled = true;
  ErrorState = 0;
  LogMacroLine(command);
  MessageDialogRequest request;
  if (!ParseMessageDialog(command, request)) return;
  // A default answer could take a branch the user never chose.
  const std::optional<int> pressed = MacroMessageDialog().Show(request.message);
  if (!pressed) {
    SetError(ErrMessageDialogHeadless);
    return;
  }
  if (request.resultName.empty()) return;
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  const std::int32_t n = FindOrAddVariable(request.resultName, 0, 0);
  if (ErrorState > 0) return;
  if (n <= 0) {
    SyntaxError();
    return;
  }
  StoreAssignedValue(n, *pressed);
}

}  // namespace zol
