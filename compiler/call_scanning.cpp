/*
 * Walks and rewrites the argument list of a built-in call directly in the text of the statement
 * being compiled. The scan finds the closing parenthesis, counts the arguments, and can cut out a
 * quoted text or fill a call record with code elements as it goes. The positions it returns are
 * what the two unit compilers cut by, so the text must stay unchanged between the scan and them;
 * they then put compiled ids in place of the unit texts. Failures are left in ErrorState, which
 * has to be tested after each step.
 */
#include "compiler/call_scanning.h"

#include <cmath>

#include "compiler/call_arguments.h"
#include "compiler/code_arrays.h"
#include "compiler/constant_reading.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_scanning.h"
#include "compiler/subscripts.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "units/unit_conversion.h"

namespace zol {

namespace {

// The number of elements an array range argument such as X[1..N] stands
// for; its limits may name values known now.  0 after an error.
int RangeElementCount(const std::string& argument) {
  std::string resolved = argument;
  size_t open = resolved.find('[');
  if (open == std::string::npos) return 1;
  bool holdsNames = false;
  const bool held = CompilingRangeArguments;
  // The flag is set only while the limits are resolved, and put back before the error test so that
  // a failure does not leave it changed.
  CompilingRangeArguments = true;
  ResolveSubscript(resolved, open, holdsNames);
  CompilingRangeArguments = held;
  if (ErrorState != 0) return 0;
  // The expansion works from a one-byte marker: X[1..3] becomes X, "[", 1, marker, 3, "]" with the
  // marker at position 3, and the three names it yields make the count 3.
  for (size_t d = resolved.find(".."); d != std::string::npos; d = resolved.find("..", d)) {
    resolved.replace(d, 2, 1, RangeMarker);
  }
  TextList elements;
  ExpandArrayRange(resolved, resolved.find(RangeMarker), elements);
  return ErrorState == 0 ? static_cast<int>(elements.size()) : 0;
}

// Ids count from 1. The range is tested on the real value, before callers round it, so a value
// outside the pool is never converted to an integer.
bool IsValidStringId(Extended value) {
  return value >= 1 && value <= static_cast<Extended>(StringValues.size());
}

// The current string id of a string variable; 0 when not known yet (the
// conversion then waits for the run).
std::int32_t KnownStringVariableId(const std::string& name) {
  // Inside a routine a local variable of this name wins, and its answer is final even when it is
  // 0.
  if (CurrentRoutine > 0) {
    std::int32_t inUse = 0;
    Extended value = 0;
    const int pending = ErrorState;
    if (FindLocalVariable(name, CurrentRoutine, inUse, value) >= 0) {
      // A subscript without a value only means that the string is not known yet, so an error
      // raised by this lookup is taken back and the earlier state restored.
      if (ErrorState == ErrSubscriptNotSet && pending != ErrSubscriptNotSet) ErrorState = pending;
      return IsValidStringId(value) ? static_cast<std::int32_t>(RoundReal(value)) : 0;
    }
  }
  const std::int32_t n = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (n < 1) return 0;
  // Only a solved variable holds its string: a new one holds a placeholder.
  const VariableRec& variable = *CurrentBlock->Variable[n];
  if (variable.InUse != -1) return 0;
  return IsValidStringId(variable.Value) ? static_cast<std::int32_t>(RoundReal(variable.Value)) : 0;
}

// One unit argument: its text (empty when not known now) and what goes into
// the call in its place (the id plus 216006, or the variable's name).
struct UnitArgument {
  std::string Units;
  std::string Replacement;
};

UnitArgument ReadUnitArgument(std::string argument, bool trimmed, bool upperCased) {
  if (trimmed) TrimShortString(argument, 255);
  // A lone "$" is a unit text, not a string variable. In quote marks it no longer ends in "$", so
  // the variable branch below is passed over.
  if (argument == "$") argument = "'$'";
  if (argument.size() > 1 && argument.back() == '$') {
    const std::int32_t id = KnownStringVariableId(argument);
    if (id == 0) return {"", argument};
    return {GetPoolString(id), std::to_string(id + CompiledStringIdOffset)};
  }
  StripQuoteMarks(argument);
  if (upperCased) argument = UpperCase(argument);
  const std::int32_t id = InternString(argument);
  // The sign of the id is dropped before the offset is added: 12 and -12 both give 216018.
  return {argument, std::to_string(std::abs(id) + CompiledStringIdOffset)};
}

}  // namespace

// Depth starts at 1 because the "(" lies before start. Separators count only at depth 1 outside
// brackets, so a call with the arguments a, g(b, c) and X[1,2] has Count 3; an empty list still
// has Count 1. A return on an error inside the loop leaves Count at 0.
CallScan ScanCallArguments(std::string& text, size_t start, bool takeQuoted,
                           FunctionRefRec* record) {
  CallScan scan;
  scan.Start = start;
  int depth = 1, brackets = 0, separators = 0;
  int nameStart = -1;
  std::int32_t pending = 0;  // the argument code element to append next
  // The current argument's elements are in the record already.
  bool argumentInRecord = false;
  size_t previousSeparator = std::string::npos;
  size_t i = start;
  while (i < text.size() && depth > 0) {
    const char c = text[i];
    // A quoted text is passed as a whole, so parentheses, brackets and separators inside it are
    // not counted.
    if (c == '\'') {
      const size_t close = text.find('\'', i + 1);
      if (close == std::string::npos) {
        ErrorState = ErrMissingSingleQuote;
        return scan;
      }
      if (takeQuoted) {
        scan.Id = InternTextConstant(text.substr(i + 1, close - i - 1));
        // The separator after the text goes with it; a ")" right after it
        // closes the call and stays, and the separator before the text goes
        // instead, so that no empty argument is left.
        const bool closesCall = close + 1 < text.size() && text[close + 1] == ')';
        // With a comma as separator, "'ab',x)" and "x,'ab')" both become "x)". In the second the
        // comma was already counted, so the count and LastSeparator go back by one.
        size_t from = i;
        if (closesCall && depth == 1 && brackets == 0 && i > start && text[i - 1] == ArgSeparator) {
          from = i - 1;
          --separators;
          scan.LastSeparator = previousSeparator;
          // The argument before the text was recorded at the separator now removed; without this
          // the ")" would record it a second time.
          argumentInRecord = true;
        }
        text.erase(from, close + 1 - from + (closesCall ? 0 : 1));
        i = from;
        takeQuoted = false;
        continue;
      }
      i = close + 1;
      continue;
    }
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      // The last argument has no separator after it, so it is recorded here.
      if (--depth == 0) {
        scan.Close = i;
        if (record && !argumentInRecord) AppendCode(*record, pending);
        break;
      }
    } else if (c == ArgSeparator && depth == 1 && brackets == 0) {
      ++separators;
      // Only the first separator decides this, as it ends the first argument: A$ and A$[2] both
      // give -1, unless a quoted text has already supplied an id.
      if (separators == 1 && scan.Id == 0) {
        const bool stringFirst = (i > start && text[i - 1] == '$') ||
                                 text.substr(start, i - start).find("$[") != std::string::npos;
        if (stringFirst) scan.Id = -1;
      }
      previousSeparator = scan.LastSeparator;
      scan.LastSeparator = i;
      if (record && !argumentInRecord) AppendCode(*record, pending);
      pending = 0;
      argumentInRecord = false;
    } else if (c == '[') {
      // Only the outermost "[" sets the name start, so in X[Y[1]] the inner bracket leaves it at
      // X.
      if (brackets++ == 0) nameStart = FindNameStart(text, static_cast<int>(i));
    } else if (c == ']' && brackets > 0) {
      if (--brackets == 0 && record) {
        const size_t from = static_cast<size_t>(nameStart + 1);
        const std::string argument = text.substr(from, i + 1 - from);
        if (nameStart < 0) {
          ErrorState = ErrSyntax;
          return scan;
        }
        if (argument.find("..") != std::string::npos) {
          const int elements = RangeElementCount(argument);
          if (ErrorState != 0) return scan;
          // The first element names the range, as the header's list does.
          AppendCode(*record, pending == 0 ? ArrayRangeNameId(argument) : pending);
          // X[1..3] is recorded as its name id, -1, -1, which AppendCode counts as one argument of
          // three elements, while the separators below go up by 2.
          for (int k = 1; k < elements; ++k) AppendCode(*record, -1);
          // An empty range leaves its argument without a value.
          if (elements == 0 && record->NActualArgs > 0) record->ArgCount[record->NActualArgs] -= 1;
          argumentInRecord = true;
          separators += elements - 1;
          // A second range in the same argument then adds its elements to that argument instead of
          // starting a new one.
          pending = -1;
        }
      }
    }
    ++i;
  }
  // Reaching the end of the text leaves depth above 0; an error that is already set is kept.
  if (depth != 0 && ErrorState == 0) ErrorState = ErrUnmatchedParentheses;
  scan.Count = separators + 1;
  return scan;
}

void CompileConvertArguments(std::string& text, CallScan& scan) {
  if (scan.Count != 2 || scan.LastSeparator == std::string::npos ||
      scan.Close == std::string::npos) {
    ErrorHelpContext = 181;
    ErrorState = ErrConvertArguments;
    return;
  }
  const size_t sep = scan.LastSeparator;
  const std::string first = text.substr(scan.Start, sep - scan.Start);
  const std::string second = text.substr(sep + 1, scan.Close - sep - 1);
  if (first.size() > 1 && first.back() == '$') MarkEquationText(CurrentEquation);
  if (second.size() > 1 && second.back() == '$') MarkEquationText(CurrentEquation);
  // The units are taken as written, neither trimmed nor upper-cased, unlike the scales of
  // CONVERTTEMP.
  const UnitArgument from = ReadUnitArgument(first, false, false);
  if (ErrorState != 0) return;
  const UnitArgument to = ReadUnitArgument(second, false, false);
  if (ErrorState != 0) return;

  std::string factorText = "9999";
  // One unknown text is enough to keep 9999; the other argument still goes in as an id.
  if (!from.Units.empty() && !to.Units.empty()) {
    Extended factor = 1;
    UnitConversionFactor(from.Units, to.Units, factor, factorText);
    if (ErrorState != 0) return;
  }
  const std::string arguments =
      factorText + ArgSeparator + from.Replacement + ArgSeparator + to.Replacement;
  // The ")" itself is not replaced, so Close has to move to the end of the new arguments.
  text.replace(scan.Start, scan.Close - scan.Start, arguments);
  scan.Close = scan.Start + arguments.size();
  scan.Count = 3;
}

void CompileConvertTempArguments(std::string& text, CallScan& scan) {
  if (scan.Count != 3 || scan.Close == std::string::npos) {
    ErrorHelpContext = 323;
    ErrorState = ErrConvertTempArguments;
    return;
  }
  const size_t firstSep = text.find(ArgSeparator, scan.Start);
  // With three arguments the first separator must lie before the last one; otherwise the lengths
  // cut below would wrap around.
  if (firstSep == std::string::npos || firstSep >= scan.LastSeparator) {
    ErrorHelpContext = 323;
    ErrorState = ErrSyntax;
    return;
  }
  // Trimming and upper-casing make 'c' and ' C' the same scale text.
  const UnitArgument from =
      ReadUnitArgument(text.substr(scan.Start, firstSep - scan.Start), true, true);
  if (ErrorState != 0) return;
  const UnitArgument to =
      ReadUnitArgument(text.substr(firstSep + 1, scan.LastSeparator - firstSep - 1), true, true);
  if (ErrorState != 0) return;
  const std::string scales = from.Replacement + ArgSeparator + to.Replacement;
  // The last separator and the third argument stay, and both positions shift by the change in
  // length. For CONVERTTEMP('C','F',T1) at position 0, Start is 12, LastSeparator 19 and Close 22;
  // two six-digit ids make 13 characters, which moves them to 25 and 28.
  const size_t oldLength = scan.LastSeparator - scan.Start;
  text.replace(scan.Start, oldLength, scales);
  scan.LastSeparator = scan.Start + scales.size();
  scan.Close = scan.Close - oldLength + scales.size();
}

}  // namespace zol
