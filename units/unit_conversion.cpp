/*
 * Turns two unit texts into one factor by reading each down to base units and dividing the
 * results. Both texts are cleaned, read and compared by their dimensions; on a mismatch the lookup
 * direction is flipped and the reading repeated before the mismatch stands. The steps report
 * through the global ErrorState, so the order in which it is set, tested and cleared matters.
 */
#include "units/unit_conversion.h"

#include <algorithm>
#include <cmath>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "units/dimension_vector.h"
#include "units/unit_lookup.h"
#include "units/unit_strings.h"

namespace zol {

namespace {

constexpr int InconsistentUnitsHelp = 181;

// Brackets are looked for before quotes, so they must be the outermost characters to be dropped.
std::string ConvertibleUnitText(const std::string& units) {
  std::string text = StripUnitBrackets(units);
  StripQuoteMarks(text);
  return StarsToHyphens(text);
}

std::string ShownUnits(std::string units) {
  std::replace(units.begin(), units.end(), UnaryMinusChar, '-');
  return units;
}

// One reading of a unit text in the current search direction.
struct ReadUnits {
  std::string Text;
  Extended Factor = 1;
  DimensionVector Dimensions{};

  bool Read() {
    Factor = ParseUnitString(Text, Dimensions);
    return ErrorState <= 0;
  }
};

bool CompareUnitDimensions(const ReadUnits& from, const ReadUnits& to) {
  if (SameDimensions(from.Dimensions, to.Dimensions)) return true;
  SetError(ErrInconsistentUnits, ShownUnits(from.Text), DimensionText(from.Dimensions),
           ShownUnits(to.Text), DimensionText(to.Dimensions));
  ErrorHelpContext = InconsistentUnitsHelp;
  return false;
}

// Tries the other search direction for the from units, then for both; true
// when one agrees.  A direction that helped stays in force, since it tells
// which "oz" the model means; otherwise the direction is left as found.
bool AgreeInOtherDirection(ReadUnits& from, ReadUnits& to) {
  const bool found = UnitSearchBackward;
  UnitSearchBackward = !found;
  // Read fails while any error stands, so the mismatch just recorded has to be cleared before a
  // text is read again.
  ErrorState = 0;
  // Only the from units are reread here; the to units keep their first reading, so the two may
  // come from opposite directions.
  if (from.Read() && CompareUnitDimensions(from, to)) return true;
  if (ErrorState == ErrInconsistentUnits) {
    ErrorState = 0;
    if (to.Read() && CompareUnitDimensions(from, to)) return true;
  }
  UnitSearchBackward = found;
  return false;
}

}  // namespace

std::string FormatConversionFactor(Extended value) {
  const Extended magnitude = std::fabs(value);
  if (!std::isfinite(value)) return FormatDecForm({FloatDecimal, 5}, value);
  int digits = 1;
  // Keeps zero away from the logarithm; values this small get the floating form below anyway.
  if (magnitude > 1E-4L) {
    // Larger numbers get fewer decimals: 12 gives trunc(9 - 1.08) = 7, and 12.0000000 is then
    // trimmed to 12.
    const Extended wanted = std::trunc(9 - std::log(magnitude) / 2.3025L);
    digits = wanted > 9 || wanted < 0 ? 9 : static_cast<int>(wanted);
  }
  std::string text = FormatDecForm({FixedDecimal, static_cast<SmallInt>(digits)}, value);
  if (text.find(DecimalChar) != std::string::npos) {
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with(DecimalChar)) text.pop_back();
  }
  if (magnitude > 1E6L || magnitude < 0.001L) {
    text = FormatDecForm({FloatDecimal, 5}, value);
    for (size_t e = text.find('E'); e != std::string::npos && e > 0 && text[e - 1] == '0';
         e = text.find('E')) {
      text.erase(e - 1, 1);
    }
    if (text.ends_with("E+0")) text.resize(text.size() - 3);
    size_t e = text.find('E');
    // Moving e back along with the erased separator keeps it on the E for the next test: 1.E+10
    // becomes 1E+10, then 1E10.
    if (e != std::string::npos && e > 0 && text[e - 1] == DecimalChar) text.erase(--e, 1);
    if (e != std::string::npos && e + 1 < text.size() && text[e + 1] == '+') text.erase(e + 1, 1);
  }
  return text;
}

void UnitConversionFactor(const std::string& from, const std::string& to, Extended& factor,
                          std::string& text) {
  if (ErrorState > 0) return;
  ReadUnits fromUnits{ConvertibleUnitText(from)};
  if (ErrorState > 0) return;
  ReadUnits toUnits{ConvertibleUnitText(to)};
  if (ErrorState > 0 || !fromUnits.Read() || !toUnits.Read()) return;
  if (!CompareUnitDimensions(fromUnits, toUnits) && !AgreeInOtherDirection(fromUnits, toUnits)) {
    if (ErrorState != ErrInconsistentUnits) return;
    factor = 1;
    text = FormatConversionFactor(factor);
    return;
  }
  // Both factors lead to the same base units: 60 of them per from unit and 3600 per to unit give
  // 60 / 3600, about 0.01667.
  factor = fromUnits.Factor / toUnits.Factor;
  text = RemoveThousandsChars(FormatConversionFactor(factor));
}

}  // namespace zol
