/*
 * Splits a call's text into arguments and counts them, with an array range standing for one
 * argument per element. NextCallArgument eats the text from the front and parks a range's elements
 * in the caller's list, which has to come back on the next call until it is empty.
 * CountCallArguments reaches its numbers without building the elements, so its rules for ranges
 * and separators have to stay in step with the expansion. Both read limits through ReadRangeLimits
 * and report failure in ErrorState.
 */
#include "compiler/call_arguments.h"

#include "compiler/code_arrays.h"
#include "compiler/subscripts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/string_pool.h"

namespace zol {

// Interns a printable spelling of the range: X[1..3] becomes X_1..3 followed by character 11. Only
// the first "[" and the first "]" are translated, and the by-value parameter leaves the caller's
// argument unchanged.
std::int32_t ArrayRangeNameId(std::string argument) {
  for (size_t p; (p = argument.find(RangeMarker)) != std::string::npos;)
    argument.replace(p, 1, "..");
  const size_t open = argument.find('[');
  if (open != std::string::npos) argument[open] = '_';
  const size_t close = argument.find(']');
  if (close != std::string::npos) argument[close] = '\x0B';
  return InternString(argument);
}

namespace {

bool HoldsExpressionCharacter(const std::string& argument) {
  return argument.find_first_of("*/+-(^") != std::string::npos;
}

// End of the range dimension that starts after the marker: the next "]" or
// separator.
size_t RangeDimensionEnd(const std::string& text, size_t marker) {
  for (size_t i = marker + 1; i < text.size(); ++i) {
    if (text[i] == ']' || text[i] == ArgSeparator) return i;
  }
  return std::string::npos;
}

// Both positions are inclusive, so a missing limit arrives with first one above last. It is
// refused here, before limit.size() - 1 could wrap around on an empty string.
long LimitValue(const std::string& text, size_t first, size_t last) {
  if (first > last) {
    ErrorHelpContext = 4;
    ErrorState = ErrBadSubscript;
    return 0;
  }
  std::string limit = text.substr(first, last - first + 1);
  return EvaluateSubscript(limit, 0, limit.size() - 1);
}

void ReplaceDotsByMarker(std::string& text) {
  for (size_t p; (p = text.find("..")) != std::string::npos;) text.replace(p, 2, 1, RangeMarker);
}

}  // namespace

// Stopping at a separator as well keeps the search inside one dimension: in X[2,1..3] the lower
// limit starts after the separator, not after the bracket.
size_t FindSubscriptOpen(const std::string& text, size_t marker) {
  for (size_t i = marker; i-- > 0;) {
    if (text[i] == '[' || text[i] == ArgSeparator) return i;
  }
  return std::string::npos;
}

// A false result comes with ErrorState set. The order of the limits is not checked, so callers
// must cope with hi below lo.
bool ReadRangeLimits(const std::string& text, size_t marker, long& lo, long& hi) {
  const size_t open = FindSubscriptOpen(text, marker);
  const size_t end = RangeDimensionEnd(text, marker);
  if (open == std::string::npos || end == std::string::npos) {
    ErrorHelpContext = 4;
    ErrorState = ErrBadSubscript;
    return false;
  }
  lo = LimitValue(text, open + 1, marker - 1);
  if (ErrorState != 0) return false;
  hi = LimitValue(text, marker + 1, end - 1);
  return ErrorState == 0;
}

// Replaces the first range by each of its values and recurses while another marker remains, so the
// last dimension runs fastest: X[1..2,1..2] appends X[1,1], X[1,2], X[2,1], X[2,2]. A range with
// hi below lo appends nothing.
void ExpandArrayRange(const std::string& argument, size_t marker, TextList& list) {
  const std::string name = CutName(argument);
  // The marker was found in the uncut argument, so it is searched for again when the cut name is
  // too short to hold it.
  if (marker >= name.size()) marker = name.find(RangeMarker);
  long lo = 0, hi = 0;
  if (marker == std::string::npos || !ReadRangeLimits(name, marker, lo, hi)) {
    if (ErrorState == 0) ErrorState = ErrBadSubscript;
    return;
  }
  if (hi - lo + 1 > MaxVariables) {
    ErrorState = ErrOutOfMemory;
    return;
  }
  const size_t open = FindSubscriptOpen(name, marker);
  const std::string before = name.substr(0, open + 1);
  const std::string after = name.substr(RangeDimensionEnd(name, marker));
  for (long k = lo; k <= hi && ErrorState == 0; ++k) {
    const std::string element = before + std::to_string(k) + after;
    const size_t next = element.find(RangeMarker);
    if (next != std::string::npos) {
      ExpandArrayRange(element, next, list);
    } else {
      list.push_back(element);
    }
  }
}

std::string PopExpandedArgument(TextList& list) {
  if (list.empty()) return {};
  std::string first = list.front();
  list.pop_front();
  return first;
}

void FreeTextList(TextList& list) { list.clear(); }

// Sets id to 0 for a plain argument, to the range's name id for its first element and to -1 for
// the elements after it. With X[1..3] and then Y, four calls return X[1], X[2], X[3] and Y with
// ids name, -1, -1 and 0. The text is already past the whole range after the first of them.
std::string NextCallArgument(TextList& list, size_t capacity, std::int32_t& id, std::string& text) {
  id = 0;
  if (!list.empty()) {
    id = -1;
    return PopExpandedArgument(list);
  }
  int depth = 0;
  int brackets = 0;
  size_t end = 0;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c == '[') ++brackets;
    if (c == ']') {
      --brackets;
      if (end + 1 == text.size()) {
        ++end;
        break;
      }
    }
    if (brackets > 0) continue;
    if (c == '(') ++depth;
    // The decrement follows the comparison, so a nested ")" only lowers the depth, and one met at
    // depth 0 ends the call.
    if (c == ')' && depth-- == 0) break;  // the call's closing parenthesis
    if ((c == ArgSeparator && depth == 0) || c == ':') break;
  }
  std::string argument = text.substr(0, end);
  text = end < text.size() ? text.substr(end + 1) : std::string();
  const size_t first = argument.find_first_not_of(' ');
  argument = first == std::string::npos
                 ? std::string()
                 : argument.substr(first, argument.find_last_not_of(' ') - first + 1);
  // The length limit is for names; an argument holding an operator or "(" may be longer and is cut
  // only to the capacity.
  if (argument.size() > static_cast<size_t>(MaxNameLength) && !HoldsExpressionCharacter(argument)) {
    SetErrorArg(1, argument.substr(0, MaxNameLength));
    ErrorState = ErrNameTooLong;
    return argument.substr(0, capacity);
  }
  argument = argument.substr(0, capacity);
  const size_t marker = argument.find(RangeMarker);
  if (marker == std::string::npos) return argument;
  ExpandArrayRange(argument, marker, list);
  id = ArrayRangeNameId(argument);
  return PopExpandedArgument(list);
}

size_t FindCallColon(const std::string& text) {
  bool quoted = false;
  int brackets = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    if (c == '[') ++brackets;
    if (c == ']') --brackets;
    if (c == ':' && brackets == 0) return i;
  }
  return std::string::npos;
}

// The scan starts at depth 1, so start must lie just behind the call's "(". Wanted is 1-based and
// runs through the inputs and on into the outputs: with two inputs, 3 is the first output.
// Positions refer to the local copy, in which each ".." has shrunk to one character.
CallArgumentCounts CountCallArguments(const std::string& callText, size_t start, int wanted,
                                      FunctionRefRec* record) {
  std::string text = callText;
  ReplaceDotsByMarker(text);
  CallArgumentCounts counts;
  int count = 0;     // arguments of the current side counted so far, less one
  int elements = 1;  // elements of the current argument
  int depth = 1;
  int brackets = 0;
  bool quoted = false;
  bool sawText = false;
  bool inOutputs = false;
  size_t bracketStart = 0;

  const auto recordArgument = [&](size_t position) {
    const int number = (inOutputs ? counts.Inputs : 0) + count + 1;
    if (record) AppendCode(*record, elements);
    if (number == wanted) counts.WantedEnd = position;
    elements = 1;
  };
  // Separators are counted as they are met, so the side's last argument is recorded here. Without
  // any text, as in "()", the side has no arguments.
  const auto finishSide = [&](size_t position) {
    if (sawText) recordArgument(position);
    const int total = sawText ? count + 1 : 0;
    (inOutputs ? counts.Outputs : counts.Inputs) = total;
    count = 0;
    sawText = false;
  };

  size_t i = start;
  for (; i < text.size() && ErrorState == 0; ++i) {
    const char c = text[i];
    if (c == '\'') quoted = !quoted;
    if (quoted) {
      sawText = true;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) {
      finishSide(i);
      break;
    }
    if (c != ' ') sawText = true;
    if (c == '[') {
      if (brackets++ == 0) bracketStart = i;
    } else if (c == ']' && --brackets == 0) {
      // Multiplies the sizes of the bracket's ranges: X[1..2,1..3] gives 6, of which five are
      // recorded below and the sixth by the separator, colon or parenthesis that follows. A
      // product of 0 adds none, yet the argument itself still counts as one.
      long product = 1;
      bool anyRange = false;
      for (size_t m = bracketStart; m < i && ErrorState == 0; ++m) {
        if (text[m] != RangeMarker) continue;
        long lo = 0, hi = 0;
        if (!ReadRangeLimits(text, m, lo, hi)) break;
        product *= hi >= lo ? hi - lo + 1 : 0;
        anyRange = true;
        if (product > MaxVariables) ErrorState = ErrOutOfMemory;
      }
      if (ErrorState != 0) break;
      if (anyRange) {
        if (record && (bracketStart == 0 ||
                       NameDelimiters.find(text[bracketStart - 1]) != std::string::npos)) {
          ErrorState = ErrSyntax;  // a range must name an array
          break;
        }
        // Each element of the range is an argument of its own.
        for (long k = 1; k < product && ErrorState == 0; ++k) {
          recordArgument(i);
          ++count;
        }
      }
    } else if (brackets == 0 && depth == 1 && c == ArgSeparator) {
      recordArgument(i);
      ++count;
    } else if (brackets == 0 && depth == 1 && c == ':' && !inOutputs) {
      finishSide(i);
      inOutputs = true;
    }
  }
  if (ErrorState != 0) return counts;
  if (quoted) {
    ErrorState = ErrMissingSingleQuote;
    return counts;
  }
  if (depth != 0) {
    ErrorState = ErrUnmatchedParentheses;
    return counts;
  }
  // The totals are stored only after a complete scan; on an error the record may already hold
  // appended codes.
  if (record) {
    record->NIns = counts.Inputs;
    record->NOuts = counts.Outputs;
  }
  return counts;
}

}  // namespace zol
