/*
 * Keeps the tab stops as texts in the unit shown and turns them into numbers only to convert, sort
 * or return them. ReadNumber decides for all of these which texts count, so an item it refuses is
 * passed over or dropped.
 */
#include "windows/report/set_tabs_dialog.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/types.h"
#include "core/user_interface.h"

namespace zol {

namespace {

constexpr Extended PointsPerInch = 72;
constexpr Extended CentimetresPerInch = 2.54L;

std::string TwoDecimals(Extended value) { return ValueToTextPlain({FixedDecimal, 2}, value); }

// A stop lies right of the margin, and its place in twips is a 32-bit
// number: anything else is no number here.
bool ReadNumber(const std::string& text, Extended& value) {
  // The largest place in inches whose twips still fit 32 bits; the same limit is applied to
  // centimetres.
  constexpr Extended MostInches =
      std::numeric_limits<std::int32_t>::max() / (PointsPerInch * TwipsPerPoint);
  return TryTextToReal(text, value) && value >= 0 && value <= MostInches;
}

}  // namespace

TSetTabsDlg::TSetTabsDlg(const std::vector<std::int32_t>& stopsInPoints) {
  for (const std::int32_t points : stopsInPoints)
    Items.push_back(TwoDecimals(static_cast<Extended>(points) / PointsPerInch));
}

void TSetTabsDlg::ToggleUnits() {
  Centimetres = !Centimetres;
  for (std::string& item : Items) {
    Extended value = 0;
    if (!ReadNumber(item, value)) continue;
    // The flag is already switched, so it names the unit converted to. Rounding can shift a value:
    // 1.00 cm becomes 0.39 in, and that 0.99 cm.
    item = TwoDecimals(Centimetres ? value * CentimetresPerInch : value / CentimetresPerInch);
  }
}

bool TSetTabsDlg::AddEnabled() const { return Edit.find_first_not_of(' ') != std::string::npos; }

void TSetTabsDlg::Add() {
  const std::string text = Edit;
  Extended value = 0;
  for (const std::string& item : Items) {
    // A text already listed only clears the field, without a sound.
    if (item == text) {
      Edit.clear();
      return;
    }
  }
  if (!ReadNumber(text, value)) {
    UI().Beep();
    return;
  }
  std::size_t i = 0;
  while (i < Items.size()) {
    Extended listed = 0;
    if (!ReadNumber(Items[i], listed)) {
      UI().Beep();
      // The next item slides into place i, so i does not advance.
      Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (listed > value) break;
    ++i;
  }
  Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(i), text);
  Edit.clear();
}

void TSetTabsDlg::Remove() {
  if (!RemoveEnabled()) return;
  Items.erase(Items.begin() + Selected);
  // The old index would now name the item after the removed one.
  Selected = -1;
}

std::vector<std::int32_t> TSetTabsDlg::StopsInPoints() const {
  std::vector<std::int32_t> stops;
  for (const std::string& item : Items) {
    Extended value = 0;
    if (!ReadNumber(item, value)) continue;
    // 2.54 cm is one inch and gives 72 points.
    const Extended inches = Centimetres ? value / CentimetresPerInch : value;
    stops.push_back(
        static_cast<std::int32_t>(std::lround(static_cast<double>(inches * PointsPerInch))));
  }
  return stops;
}

}  // namespace zol
