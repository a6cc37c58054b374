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

// The first "[" outside single quotes: a "[" in a quoted text is its own.
std::size_t CaptionListStart(const std::string& text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') quoted = !quoted;
    if (text[i] == '[' && !quoted) return i;
  }
  return std::string::npos;
}

// Whether the ")" that closes the parenthesis open before text (depth 1),
// or the one that text begins with (depth 0), is text's last character.
// Parentheses inside single quotes do not count.
bool ClosedAtEnd(const std::string& text, int depth) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') quoted = !quoted;
    if (quoted) continue;
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i + 1 == text.size();
  }
  return false;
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
  // The captions come first: "[Yes,No] 'text'" or "[Yes,No]('text')".  A
  // list after the text ("'Go?' [Yes,No]") would lose the text: an error.
  std::string rest = command.substr(at + std::char_traits<char>::length(Keyword));
  bool openedAfterList = false;
  if (const std::size_t open = CaptionListStart(rest); open != std::string::npos) {
    const std::size_t close = rest.find(']', open);
    if (close == std::string::npos || !TrimBlanks(rest.substr(0, open)).empty())
      return SyntaxError();
    auto& captions = request.message.captions;
    std::string remainder;
    std::tie(captions[0], remainder) = SplitAtSeparator(
        rest.substr(open + 1, std::min<std::size_t>(close - open - 1, MaxNameLength)));
    std::tie(captions[1], captions[2]) = SplitAtSeparator(remainder);
    captions[2] = TrimBlanks(captions[2]);
    rest.erase(0, close + 1);
    // One blank or opening parenthesis after the list is dropped.
    if (!rest.empty() && (rest[0] == ' ' || rest[0] == '(')) {
      openedAfterList = rest[0] == '(';
      rest.erase(0, 1);
    }
  }
  rest = TrimBlanks(rest);
  // A text in parentheses loses them; a ")" of the text itself stays.
  if (openedAfterList ? ClosedAtEnd(rest, 1) : rest.starts_with('(') && ClosedAtEnd(rest, 0)) {
    rest.pop_back();
    if (!openedAfterList) rest.erase(0, 1);
    rest = TrimBlanks(rest);
  }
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
