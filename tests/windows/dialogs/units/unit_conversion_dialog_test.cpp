// The Unit Conversion Information dialog's model on the shipped UNITS.TXT
// (factors checked by hand: 1 ft = 0.3048 m exactly, 1/0.3048 =
// 3.28083989..., 0.3048^2 = 0.09290304).
#include "windows/dialogs/units/unit_conversion_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/recording_user_interface.h"
#include "core/user_interface.h"
#include "tests/support/units_table.h"
#include "tests/windows/dialogs/units/recording_ui.h"
#include "units/units_table.h"

namespace zol {
namespace {

using test::Recorder;

// Tests the unit conversion model on the shipped units table, without a window. A click on a group
// fills the units list, and clicks on its lines select up to two units, for which the factor and
// its inverse appear as text. Lines and groups are found by their text, so the tests do not depend
// on fixed positions in the table. The group shown last outlives the form, so a new form starts
// with it.
int Line(const std::vector<std::string>& lines, const std::string& text) {
  const auto at = std::find(lines.begin(), lines.end(), text);
  EXPECT_NE(lines.end(), at) << text;
  return static_cast<int>(at - lines.begin());
}

// Compares the beginning of each group name only. An unknown name is recorded as a failure and
// gives 0, so callers still have a valid index.
int Group(const ConvertInfoForm& form, const std::string& name) {
  for (std::size_t i = 0; i < form.DimensionBox.size(); ++i)
    if (form.DimensionBox[i].rfind(name, 0) == 0) return static_cast<int>(i);
  ADD_FAILURE() << name;
  return 0;
}

TEST(ConvertInfoForm, GroupsAndFactors) {
  test::LoadShippedUnitsTable();
  ConvertInfoForm form;
  ASSERT_TRUE(form.FormActivate());
  EXPECT_EQ(0, form.DimensionIndex);
  EXPECT_EQ(ConvertInfoForm::SelectTwoText, form.ConvValue);
  EXPECT_FALSE(form.CopyEnabled);
  // The groups are in order without regard to case, so the comparison uses capitals on both sides.
  EXPECT_TRUE(std::is_sorted(
      form.DimensionBox.begin(), form.DimensionBox.end(),
      [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); }));

  form.DimensionBoxClick(Group(form, "Length"));
  const int m = Line(form.UnitsBox, "m"), ft = Line(form.UnitsBox, "ft");
  // The expected texts below rely on this order: the first result starts from the upper line,
  // although ft is clicked before m.
  ASSERT_LT(m, ft);
  form.UnitsBoxClick(ft);
  EXPECT_TRUE(form.CopyEnabled);
  form.CopyBtnClick();
  EXPECT_EQ("ft", Recorder().clipboard.back());
  form.UnitsBoxClick(m);
  EXPECT_FALSE(form.CopyEnabled);
  // 1 / 0.3048 = 3.280839895, which is 3.28083990 with nine significant digits; the final zero is
  // not shown.
  EXPECT_EQ("1 m = 3.2808399 ft", form.ConvValue);
  EXPECT_EQ("1 ft = 0.3048 m", form.ConInvValue);
  // A third line drops the oldest: ft.
  const int in = Line(form.UnitsBox, "in");
  form.UnitsBoxClick(in);
  EXPECT_EQ(2, form.SelectedCount());
  EXPECT_FALSE(form.UnitSelected[static_cast<std::size_t>(ft)]);
  EXPECT_EQ("1 m = 39.3700787 in", form.ConvValue);

  // Area gains every length unit squared after a click on the group.
  form.DimensionBoxClick(Group(form, "Area"));
  // Counts the length units in the table itself, so the check still fits when the table grows.
  const std::size_t lengths = std::count_if(
      UnitsTable.begin(), UnitsTable.end(),
      [](const UnitDefinitionRec& u) { return u.DimensionName.rfind("Length", 0) == 0; });
  ASSERT_GT(form.UnitsBox.size(), lengths);
  EXPECT_EQ("m^2", form.UnitsBox[form.UnitsBox.size() - lengths]);
  form.UnitsBoxClick(Line(form.UnitsBox, "m^2"));
  form.UnitsBoxClick(Line(form.UnitsBox, "ft^2"));
  // Which unit comes first decides which of the two texts holds the factor from ft^2 to m^2;
  // 0.3048 * 0.3048 = 0.09290304.
  const bool ftFirst = Line(form.UnitsBox, "ft^2") < Line(form.UnitsBox, "m^2");
  EXPECT_EQ("1 ft^2 = 0.09290304 m^2", ftFirst ? form.ConvValue : form.ConInvValue);

  // Cents before the dollar; the group shown last comes back.
  const int cost = Group(form, "Cost");
  form.DimensionBoxClick(cost);
  ASSERT_GE(form.UnitsBox.size(), 2u);
  EXPECT_EQ("cents", form.UnitsBox[0]);
  ConvertInfoForm again;
  ASSERT_TRUE(again.FormActivate());
  EXPECT_EQ(cost, again.DimensionIndex);
}

TEST(ConvertInfoForm, AnEmptyTableSaysSoAndCloses) {
  UnitsTable.clear();
  ConvertInfoForm form;
  // False tells the caller not to show the dialog; the one alert names the reason.
  EXPECT_FALSE(form.FormActivate());
  ASSERT_EQ(1u, Recorder().alerts.size());
  EXPECT_NE(std::string::npos, Recorder().alerts[0].text.find("UNITS.TXT file was not found"));
}

}  // namespace
}  // namespace zol
