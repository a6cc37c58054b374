/*
 * Lists the units table by group and works out the factor between two chosen units. FormActivate
 * builds the sorted group list and shows the group remembered in LastConvertDimension;
 * DimensionBoxClick changes the group and refills the units. UnitsBoxClick toggles a unit and,
 * when two are selected, writes the conversion in both directions. UnitSelected runs parallel to
 * UnitsBox, so whatever fills the one must resize the other.
 */
#include "windows/dialogs/units/unit_conversion_dialog.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "units/dimension_vector.h"
#include "units/unit_conversion.h"
#include "units/units_table.h"

namespace zol {

std::int32_t LastConvertDimension = 0;

namespace {

// Groups whose list gains the units of another group with a suffix.
struct DerivedUnits {
  const char* group;
  const char* from;
  const char* suffix;
};
// The suffix is put after the unit's name: a Length unit named ft is listed under Area as ft^2 and
// under Velocity as ft/s.
constexpr DerivedUnits Derived[] = {{"Area", "Length", "^2"},
                                    {"Volume", "Length", "^3"},
                                    {"Velocity", "Length", "/s"},
                                    {"Power", "Energy", "/s"}};

// Group names keep the blank that ends them in the units file.
bool SameGroup(const std::string& a, const std::string& b) {
  return TrimBlanks(a) == TrimBlanks(b);
}

}  // namespace

bool ConvertInfoForm::FormActivate() {
  if (UnitsTable.empty()) {
    ShowAlert(GetMessageText(WarnUnitsFileMissing), AlertError, true);
    return false;
  }
  DimensionBox.clear();
  const std::string* previous = nullptr;
  for (const UnitDefinitionRec& unit : UnitsTable) {
    // A name is added when it differs from the one before it, so the table must hold the units of
    // a group next to each other, or the group is listed twice.
    if (!previous || unit.DimensionName != *previous) DimensionBox.push_back(unit.DimensionName);
    previous = &unit.DimensionName;
  }
  std::stable_sort(
      DimensionBox.begin(), DimensionBox.end(),
      [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
  // The remembered number is a position in the sorted list, limited here in case the table now has
  // fewer groups. The empty table was turned away above, so the upper limit is at least 0.
  DimensionIndex =
      std::clamp<int>(LastConvertDimension, 0, static_cast<int>(DimensionBox.size()) - 1);
  Dimension = DimensionBox[static_cast<std::size_t>(DimensionIndex)];
  FillUnits(Dimension);
  // The click history holds positions in the unit list and must be forgotten whenever that list is
  // refilled.
  sel1_ = sel2_ = sel3_ = -1;
  ConvValue = SelectTwoText;
  ConInvValue.clear();
  CopyEnabled = false;
  return true;
}

void ConvertInfoForm::FillUnits(const std::string& group) {
  UnitsBox.clear();
  bool first = true;
  for (const UnitDefinitionRec& unit : UnitsTable) {
    if (unit.DimensionName != group) continue;
    // The first unit's dimensions stand for the whole group.
    if (first) DLabel = DimensionText(unit.Dimensions);
    first = false;
    UnitsBox.push_back(unit.Name);
  }
  // Cents before the dollar unit.
  if (UnitsBox.size() >= 2 && (UnitsBox[0] == "%" || UnitsBox[0] == "$"))
    std::swap(UnitsBox[0], UnitsBox[1]);
  UnitSelected.assign(UnitsBox.size(), false);
  UnitsCurrent = -1;
}

// Adds another group's units behind those already listed. Names are compared without their blanks
// here, because the names in Derived have none at the end.
void ConvertInfoForm::AppendDerived(const std::string& group, const std::string& suffix) {
  for (const UnitDefinitionRec& unit : UnitsTable)
    if (SameGroup(unit.DimensionName, group)) UnitsBox.push_back(unit.Name + suffix);
  UnitSelected.assign(UnitsBox.size(), false);
}

void ConvertInfoForm::DimensionBoxClick(int index) {
  ConvValue.clear();
  ConInvValue.clear();
  if (index < 0 || index >= static_cast<int>(DimensionBox.size())) return;
  DimensionIndex = index;
  if (index == LastConvertDimension) return;
  // Stored at the click, so the next opening shows this group however the dialog is closed.
  LastConvertDimension = index;
  Dimension = DimensionBox[static_cast<std::size_t>(index)];
  FillUnits(Dimension);
  for (const DerivedUnits& derived : Derived)
    if (SameGroup(Dimension, derived.group)) AppendDerived(derived.from, derived.suffix);
  sel1_ = sel2_ = sel3_ = -1;
  CopyEnabled = false;
}

int ConvertInfoForm::SelectedCount() const {
  return static_cast<int>(std::count(UnitSelected.begin(), UnitSelected.end(), true));
}

void ConvertInfoForm::UnitsBoxClick(int index) {
  ConvValue.clear();
  ConInvValue.clear();
  if (index < 0 || index >= static_cast<int>(UnitsBox.size())) return;
  UnitsCurrent = index;
  UnitSelected[static_cast<std::size_t>(index)] = !UnitSelected[static_cast<std::size_t>(index)];
  sel3_ = sel2_;
  sel2_ = sel1_;
  sel1_ = index;
  if (SelectedCount() > 2 && sel3_ >= 0) UnitSelected[static_cast<std::size_t>(sel3_)] = false;
  CopyEnabled = SelectedCount() == 1;
  // Both factor lines were emptied on entry and stay so unless exactly two units are selected.
  if (SelectedCount() != 2) return;
  // The order in the list, not the order of the clicks, decides which unit comes first. Both
  // searches succeed because the count is 2.
  const auto a = std::find(UnitSelected.begin(), UnitSelected.end(), true);
  const auto b = std::find(a + 1, UnitSelected.end(), true);
  const std::string& upper = UnitsBox[static_cast<std::size_t>(a - UnitSelected.begin())];
  const std::string& lower = UnitsBox[static_cast<std::size_t>(b - UnitSelected.begin())];
  // Builds one line of text: from ft, to m and a factor text of 0.3048 give "1 ft = 0.3048 m".
  // ErrorState is zeroed before and after, so an error in the conversion does not outlast it.
  const auto line = [](const std::string& from, const std::string& to) {
    ErrorState = 0;
    Extended factor = 1;
    std::string text = "1";
    UnitConversionFactor(from, to, factor, text);
    ErrorState = 0;
    return "1 " + from + " = " + text + " " + to;
  };
  ConvValue = line(upper, lower);
  ConInvValue = line(lower, upper);
}

void ConvertInfoForm::CopyBtnClick() {
  // The one selected line (the button is enabled only then).
  const auto line = std::find(UnitSelected.begin(), UnitSelected.end(), true);
  if (line != UnitSelected.end())
    CopyTextToClipboard(UnitsBox[static_cast<std::size_t>(line - UnitSelected.begin())], true);
}

// Returns the remembered group to the first one on a global reset.
static void ResetLastConvertDimension() { LastConvertDimension = 0; }
ZOL_RESET_HOOK(ResetLastConvertDimension)

}  // namespace zol
