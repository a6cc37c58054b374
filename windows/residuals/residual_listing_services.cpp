/*
 * Replaces the bracket contents in an equation text with evaluated numbers, and passes unit checks
 * on to the unit checker. EvaluateSubscripts walks the text bracket by bracket; two filters and
 * EvaluateBracket decide whether the contents are computed or copied as they stand. The evaluator
 * works through the globals CurrentBlock and ErrorState, so both are saved before the scan and put
 * back after it.
 */
#include "windows/residuals/residual_listing_services.h"

#include <algorithm>
#include <cctype>

#include "compiler/subscripts.h"
#include "core/error_state.h"
#include "core/model.h"
#include "tables/table_store.h"
#include "units/equation_unit_check.h"

namespace zol {

namespace {

inline constexpr size_t MaxBracketSearch = 4999;
inline constexpr size_t MaxSubscriptText = 255;

// An empty bracket passes too, since all_of is true for an empty range, so "[]" is copied and not
// evaluated.
bool PlainNumberSubscript(const std::string& inside) {
  return std::all_of(inside.begin(), inside.end(), [](unsigned char c) {
    return std::isdigit(c) || c == ',' || c == ';' || c == ' ';
  });
}

// Only digits, "E" and "." between the last "=" before the bracket and the
// bracket: a number, not a name.
bool NumberBeforeBracket(const std::string& text, size_t open) {
  const size_t equals = text.rfind('=', open);
  const size_t from = equals == std::string::npos ? 0 : equals + 1;
  // With nothing between "=" and the bracket there is no number, and the bracket may still be
  // evaluated.
  if (from >= open) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(open),
                     [](unsigned char c) { return std::isdigit(c) || c == 'E' || c == '.'; });
}

// The values of one bracket's parts, or nothing when one cannot be worked
// out here.
bool EvaluateBracket(const std::string& inside, std::string& values) {
  values.clear();
  size_t start = 0;
  // With i = 2 and j = 5, "i+1,j" becomes "3,5". The "<=" gives a text ending in a separator one
  // more round, where the empty part makes the whole bracket fail.
  while (start <= inside.size()) {
    size_t end = inside.find_first_of(",;", start);
    if (end == std::string::npos) end = inside.size();
    if (end == start) return false;
    // Cleared for each part, so that an error left from before is not taken for a failure of this
    // one.
    ErrorState = 0;
    const long value = EvaluateSubscript(inside, start, end - 1);
    if (ErrorState != 0 || value == -999) return false;
    values += std::to_string(value);
    if (end == inside.size()) break;
    values += inside[end];
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string CompiledModelResiduals::CheckUnits(EquationRec& eqn) {
  return RecordEquationUnits(eqn, 0, 0, false);
}

std::string CompiledModelResiduals::EvaluateSubscripts(const std::string& text, BlockRec& block) {
  if (text.find('[') == std::string::npos) return text;
  // The evaluation reads the block's values; the error it may leave is not
  // the calculation's.
  const int heldError = ErrorState;
  BlockRec* const heldBlock = CurrentBlock;
  CurrentBlock = &block;
  std::string out;
  size_t from = 0;
  for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', from)) {
    const size_t close = text.find(']', open);
    // An unclosed or overlong bracket ends the scan; the append after the loop copies the rest
    // unchanged.
    if (close == std::string::npos || close - open > MaxBracketSearch) break;
    const std::string inside = text.substr(open + 1, close - open - 1);
    std::string values;
    out.append(text, from, open + 1 - from);
    const bool evaluate = inside.size() <= MaxSubscriptText && !PlainNumberSubscript(inside) &&
                          inside.find("..") == std::string::npos &&
                          !NumberBeforeBracket(text, open);
    // After a failure, values may hold the parts already done, so the original contents are used
    // instead.
    out += evaluate && EvaluateBracket(inside, values) ? values : inside;
    // The "]" is not yet copied; it opens the next stretch of text.
    from = close;
  }
  out.append(text, from, std::string::npos);
  CurrentBlock = heldBlock;
  ErrorState = heldError;
  return out;
}

// Both end runs count: 3 to 7 are 5 runs.
std::int32_t CompiledModelResiduals::TableRunCount() { return LastRun - FirstRun + 1; }

}  // namespace zol
