/*
 * Splits a link button's text into a macro file and its arguments and hands both to the registered
 * runner. RunMacroWithArguments cuts at the extension, checks that the file can be found, then
 * calls NextMacroArgument until the rest is used up, replacing variable names by their values.
 * Errors travel through the global ErrorState, which also ends the argument loop.
 */
#include "windows/diagram/macro_link.h"

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

constexpr std::size_t MaxMacroText = 255;
constexpr int MacroLinkHelpContext = 221;

// With a decimal comma the separator becomes a semicolon, so "1,5" stays one argument.
char MacroArgumentSeparator() { return DecimalChar == ',' ? ';' : ','; }

// A literal argument, or the value of the main-block variable it names.
std::string ArgumentText(const std::string& argument) {
  // CurrentBlock stays at the main block afterwards. A name that is not found there passes as
  // literal text.
  CurrentBlock = MainBlock;
  if (MainBlock && argument[0] >= 'A' && argument[0] <= 'Z') {
    if (const std::int32_t n = FindVariable(argument); n > 0) {
      const VariableRec& var = *MainBlock->Var(n);
      return ValueToTextPlain(var.DisplayF, var.Value);
    }
  }
  return argument;
}

void FailMacroLink(int message, int kind) {
  ErrorState = message;
  ShowAlert(GetMessageText(message), kind, true);
}

}  // namespace

HandlerSlot<DiagramMacroRunner>& DiagramMacroRunners() {
  static HandlerSlot<DiagramMacroRunner> slot;
  return slot;
}

// Cuts at the first blank or separator outside brackets and drops that one character. From "X
// [1,2]" it takes "X" and leaves "[1,2]", which the next call takes whole.
void NextMacroArgument(std::string& rest, std::size_t maxLength, std::string& argument) {
  TrimLeft(rest);
  if (rest.size() > maxLength) rest.resize(maxLength);
  argument.clear();
  const char separator = MacroArgumentSeparator();
  int depth = 0;
  std::size_t i = 0;
  for (; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '(' || c == ')') {
      ErrorArgs[1] = std::string(1, c);
      FailMacroLink(ErrIllegalVariableName, AlertError);
      return;
    }
    // An array argument "[a, b]" keeps its blanks.
    if ((c == ' ' || c == separator) && depth == 0) break;
    if (c == '[') ++depth;
    if (c == ']') --depth;
  }
  argument = rest.substr(0, i);
  rest = i < rest.size() ? rest.substr(i + 1) : std::string();
}

void RunMacroWithArguments(const std::string& text) {
  // Upper-casing covers the arguments too: 'abc' reaches the macro as 'ABC'.
  const std::string upper = UpperCase(text.substr(0, MaxMacroText));
  const std::size_t at = upper.find(".EMF");
  if (at == std::string::npos) {
    ErrorHelpContext = MacroLinkHelpContext;
    FailMacroLink(ErrMacroExtension, AlertError);
    return;
  }
  const std::string file = upper.substr(0, at + 4);
  std::string rest = TrimBlanks(upper.substr(at + 4));
  if (!LocateFile(file)) {
    ErrorArgs[1] = file;
    FailMacroLink(ErrFileNotFound, AlertError);
    return;
  }
  // The link dialog proposes "*.EMF : Par1, Par2": the colon is no argument.
  if (rest.starts_with(":")) rest = TrimBlanks(rest.substr(1));
  MacroArgumentList arguments;
  // No text after the file name leaves the optional unset, which differs from a list that is
  // empty.
  if (!rest.empty()) arguments.emplace();
  // The ErrorState test is needed to end the loop: a parenthesis leaves rest unconsumed, so the
  // same text would be read again forever.
  while (!rest.empty() && ErrorState <= 0) {
    std::string argument;
    NextMacroArgument(rest, MaxMacroText, argument);
    // "X , Y" is cut at the blank, and the comma then yields an empty piece, which is skipped. For
    // the same reason "X,,Y" gives two arguments, not three.
    if (!argument.empty()) arguments->push_back(ArgumentText(argument));
  }
  // A parenthesis ends the list; the macro runs with the arguments before it.
  if (ErrorState == ErrIllegalVariableName) ErrorState = 0;
  // Set exactly while the macro runs, however it ends.
  const Held<bool> running(MacroRunning, true);
  const Held<bool> fromDiagram(DiagramMacroRunning, true);
  DiagramMacroRunners().Get().RunMacro(file, arguments);
}

}  // namespace zol
