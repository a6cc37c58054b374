/*
 * Gives the command handlers common ways to read their arguments as texts, numbers, main-program
 * variables or plot tabs, and to log and report errors. Names are looked up with CurrentBlock set
 * to MainBlock, whichever block was current before. Failure is told through the result, and its
 * value differs: 0 for a variable, NoMacroNumber for a number, 0 or -1 for a plot.
 */
#include "macros/macro_helpers.h"

#include <cctype>
#include <cmath>

#include "compiler/variables.h"
#include "core/held_value.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/macro_log.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "macros/macro_run_state.h"
#include "plot/plot_list.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// A string variable's Value is the number of its text in the string pool, kept as a real, hence
// the rounding. The caller must pass a valid n.
std::string StringOfMainVariable(std::int32_t n) {
  return GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)));
}

// Captions are compared ignoring case.
std::int32_t PlotTabOfCaption(const std::string& caption) {
  const std::string wanted = UpperCase(caption);
  // Tab numbers start at 1 and list positions at 0. Of several equal captions the lowest tab wins.
  for (std::size_t n = 1; n <= PlotList.size(); ++n)
    if (UpperCase(PlotList[n - 1]->UserCaption) == wanted) return static_cast<std::int32_t>(n);
  return 0;
}

}  // namespace

void LogMacroLine(const std::string& text) {
  if (MacroLogLines) WriteMacroLogLine(text);
}

// Writes to the log even when MacroLogLines is off, unlike LogMacroLine.
void SetMacroErrorText(const std::string& text) {
  ErrorMessageText = text;
  ErrorState = ErrPreparedText;
  WriteMacroLogLine(text);
}

bool IsNumberStart(char c) { return c != '\0' && NumberStartChars.find(c) != std::string::npos; }

std::int32_t FindMainVariable(const std::string& name) {
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  const std::int32_t n = FindVariable(name);
  return n >= 1 && n <= MainBlock->NVars ? n : 0;
}

// A name that is not found stays as it is. Quote marks are stripped in either case, from a
// variable's text too; StringVariableText leaves them in place.
std::string ResolveMacroString(const std::string& text) {
  std::string result = text;
  if (!text.empty() && (text.back() == '$' || text.find("$[") != std::string::npos)) {
    const std::int32_t n = FindMainVariable(text);
    if (n > 0) result = StringOfMainVariable(n);
  }
  StripQuoteMarks(result);
  return result;
}

std::string StringVariableText(const std::string& name) {
  const std::size_t dollar = name.find('$');
  if (dollar == std::string::npos || dollar + 1 != name.size()) return name;
  const std::int32_t n = FindMainVariable(name);
  return n == 0 ? name : StringOfMainVariable(n);
}

Extended MacroNumericArgument(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty()) return NoMacroNumber;
  // A sign before a number belongs to the number, not to a name.
  const bool signedNumber =
      (trimmed[0] == '-' || trimmed[0] == '+') && trimmed.size() > 1 && IsNumberStart(trimmed[1]);
  if (IsNumberStart(trimmed[0]) || signedNumber) {
    Extended value = 0;
    return TryTextToReal(trimmed, value) ? value : NoMacroNumber;
  }
  const std::int32_t n = FindMainVariable(trimmed);
  if (n == 0) return NoMacroNumber;
  // A variable is rounded to a whole number, a literal is not: 12.7 stays 12.7, but a variable
  // holding 12.7 gives 13.
  return static_cast<Extended>(RoundReal(MainBlock->Variable[n]->Value));
}

std::int32_t MacroPlotNumber(const std::string& text) {
  std::int32_t result = -1;
  if (text.size() >= 2 && text.front() == '\'') {
    std::string caption = text;
    StripQuoteMarks(caption);
    result = PlotTabOfCaption(caption);
  } else if (!text.empty() && text[0] >= '1' && text[0] <= '9') {
    std::int32_t n = 0;
    size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    // Only the leading digits count, so "12 x" gives 12.
    result = TextToInt(text.substr(0, digits), n) ? n : -1;
  } else if (text == "0") {
    result = CurrentPlotNo;
  }
  if (text.find('$') != std::string::npos) {
    const Held<BlockRec*> main(CurrentBlock, MainBlock);
    const Held<bool> detached(CompilingDetached, true);
    const std::int32_t n = FindOrAddVariable(text, 0, 0);
    // Answers 0, just as for a caption that no plot has; -1 is left for text of no known form.
    if (ErrorState > 0 || n < 1) return 0;
    result = PlotTabOfCaption(StringOfMainVariable(n));
  }
  return result;
}

void MacroValueSyntaxError(const std::string& command) { SetError(ErrUnknownCommand, command); }

bool DiagramInputCommitted() {
  DiagramModel& diagram = TheDiagramModel();
  if (diagram.UnloadHide()) return true;
  ErrorState = diagram.RefusedMessage;
  return false;
}

}  // namespace zol
