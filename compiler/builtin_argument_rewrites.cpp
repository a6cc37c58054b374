/*
 * Rewrites the argument text of a few built-in calls in place, mostly turning a word or a
 * variable's name into a number. Each function takes the statement text and the scan of one call,
 * whose Start is the first character of the arguments. After a replacement or insertion it moves
 * scan.Close to the new place of the character that followed the arguments, because the old
 * position no longer fits the changed text. Failures are left in ErrorState, and the text then
 * stays as it was.
 */
#include "compiler/builtin_argument_rewrites.h"

#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/equation_records.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

constexpr int UnitSystemHelp = 128;
constexpr size_t UnitSystemWordLength = 2;

// The plain name that is the call's only argument; npos (error 3) when the
// argument holds an operator or more than one argument.
size_t PlainNameEnd(const std::string& text, const CallScan& scan) {
  // The first character found in OperatorPrecedence decides, so ")" must be in that list for a
  // name to be accepted. Text that runs out without such a character is also error 3.
  for (size_t i = scan.Start; i < text.size(); ++i) {
    if (OperatorPrecedence.find(text[i]) == std::string::npos) continue;
    if (text[i] == ')') return i;
    break;
  }
  ErrorState = ErrSyntax;
  return std::string::npos;
}

}  // namespace

void CompileUnitSystemArgument(std::string& text, CallScan& scan) {
  if (scan.Count != 1 || scan.Close == std::string::npos) return;
  if (text[scan.Start] != '\'') {
    ErrorHelpContext = UnitSystemHelp;
    ErrorState = ErrUnitSystemArgument;
    return;
  }
  const size_t quote = text.find('\'', scan.Start + 1);
  if (quote == std::string::npos) {
    ErrorState = ErrMissingQuote;
    return;
  }
  // Only the first two letters count, in either case: 'abc' is looked up as "AB".
  const std::string word = UpperCase(text.substr(scan.Start + 1, quote - scan.Start - 1))
                               .substr(0, UnitSystemWordLength);
  for (int w = 1; w <= UnitSystemWordCount; ++w) {
    if (UnitSystemWords[w] != word) continue;
    const std::string number = std::to_string(w);
    // The quotes go too, since Start is at the opening one; the word's 1-based place in the table
    // remains.
    text.replace(scan.Start, scan.Close - scan.Start, number);
    scan.Close = scan.Start + number.size();
    return;
  }
  ErrorHelpContext = UnitSystemHelp;
  ErrorState = ErrUnitSystemArgument;
}

void CompileIntegralValueArguments(std::string& text, CallScan& scan) {
  const size_t separator = text.find(ArgSeparator, scan.Start);
  const size_t close =
      separator == std::string::npos ? std::string::npos : text.find(')', separator);
  if (close == std::string::npos) {
    SetErrorArg(1, "IntegralValue");
    ErrorState = ErrFunctionFormat;
    return;
  }
  std::string name = text.substr(separator + 1, close - separator - 1);
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
    name = name.substr(1, name.size() - 2);
  }
  // The lookup can add the variable, so a name not yet used is no error here. With the separator
  // at 15 and variable 12, the number fills 16 and 17 and Close becomes 18.
  const std::int32_t n = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (ErrorState != 0) return;
  const std::string number = std::to_string(n);
  text.replace(separator + 1, close - separator - 1, number);
  scan.Close = separator + 1 + number.size();
  CurrentEquation->OneUnknown = false;
}

void CompileUncertaintyOfArgument(std::string& text, CallScan& scan) {
  const size_t end = PlainNameEnd(text, scan);
  if (end == std::string::npos) return;
  std::string name = text.substr(scan.Start, end - scan.Start);
  StripQuoteMarks(name);
  if (ErrorState != 0) return;
  const std::int32_t n = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (ErrorState != 0) return;
  // Unlike the other name rewrites, this keeps the name, without its quotes, and adds the
  // variable's number as a further argument.
  const std::string arguments = name + ArgSeparator + std::to_string(n);
  text.replace(scan.Start, end - scan.Start, arguments);
  scan.Close = scan.Start + arguments.size();
}

void CompileUnitsOfArgument(std::string& text, CallScan& scan) {
  const size_t end = PlainNameEnd(text, scan);
  if (end == std::string::npos) return;
  const std::string name = text.substr(scan.Start, end - scan.Start);
  // Inside a routine the name belongs to the routine's local variables, so the number must come
  // from there and not from the block's list.
  const std::int32_t n = CurrentRoutine > 0
                             ? FindOrAddLocalVariable(name, static_cast<std::int32_t>(scan.Start))
                             : FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (ErrorState != 0) return;
  const std::string number = std::to_string(n);
  text.replace(scan.Start, end - scan.Start, number);
  scan.Close = scan.Start + number.size();
}

void CompileRandomArguments(std::string& text, CallScan& scan) {
  if (scan.Count != 2) return;
  if (scan.Close == std::string::npos) {
    ErrorState = ErrSyntax;
    return;
  }
  const std::string seed = std::string(1, ArgSeparator) + "99999";
  // The insertion goes in front of the closing character: six characters, so a Close of 10 becomes
  // 16.
  text.insert(scan.Close, seed);
  scan.Close += seed.size();
  scan.Count = 3;
  // Only a pending argument count error is withdrawn, as the call now has its third argument;
  // another error stays.
  if (ErrorState == ErrArgumentCount) {
    ErrorState = 0;
    ErrorHelpContext = 0;
  }
  // The statement's value changes from run to run: never take it over,
  // and a table run sets the model up again for each run, so that an
  // equation solved while it is set up draws anew.
  UserFunctionRec* routine = CurrentRoutine > 0 ? UserFunctions[CurrentRoutine] : nullptr;
  if (routine) {
    routine->UsesTableRun = true;
  } else {
    RecompileEachRun = true;
  }
  MarkEquationText(CurrentEquation);
}

}  // namespace zol
