/*
 * Drives the tab stop dialog through its fields and methods. Stops go in as points, stand in the
 * list as text in inches or centimetres, and come back as points from StopsInPoints. Refused
 * entries are told by the sounds that the fake user interface records.
 */
#include "windows/report/set_tabs_dialog.h"

#include <gtest/gtest.h>

#include "core/recording_user_interface.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using Items = std::vector<std::string>;

TEST(SetTabPositions, ListsConvertsAndSetsStops) {
  TSetTabsDlg dialog({36, 72});
  EXPECT_EQ(dialog.Items, (Items{"0.50", "1.00"}));
  EXPECT_STREQ(dialog.UnitText(), "in");
  dialog.ToggleUnits();
  EXPECT_STREQ(dialog.UnitText(), "cm");
  // 36 points are half an inch, and 0.5 times 2.54 is 1.27 cm; going there and back must not shift
  // a stop.
  EXPECT_EQ(dialog.Items, (Items{"1.27", "2.54"}));
  EXPECT_EQ(dialog.StopsInPoints(), (std::vector<std::int32_t>{36, 72}));
  dialog.ToggleUnits();
  EXPECT_EQ(dialog.Items, (Items{"0.50", "1.00"}));
  EXPECT_EQ(dialog.StopsInPoints(), (std::vector<std::int32_t>{36, 72}));
}

TEST(SetTabPositions, AddKeepsTheListAscendingAndRefusesWhatIsNoNumber) {
  RecordingUserInterface& ui = test::FakeUI();
  TSetTabsDlg dialog({36, 72});
  EXPECT_FALSE(dialog.AddEnabled());
  EXPECT_FALSE(dialog.RemoveEnabled());
  dialog.Edit = "  ";
  EXPECT_FALSE(dialog.AddEnabled());

  for (const char* bad : {"abc", "-1"}) {
    dialog.Edit = bad;
    EXPECT_TRUE(dialog.AddEnabled());
    dialog.Add();
    EXPECT_EQ(dialog.Items, (Items{"0.50", "1.00"})) << bad;
  }
  // One sound for each refused entry. The duplicate 1.00 below is dropped silently, as the count
  // has reached just 3 after 1e30.
  EXPECT_EQ(ui.sounds.size(), 2u);

  dialog.Edit = "0.75";
  dialog.Add();
  dialog.Edit = "3";
  dialog.Add();
  dialog.Edit = "1.00";  // already listed
  dialog.Add();
  EXPECT_EQ(dialog.Items, (Items{"0.50", "0.75", "1.00", "3"}));
  EXPECT_TRUE(dialog.Edit.empty());
  EXPECT_EQ(dialog.StopsInPoints(), (std::vector<std::int32_t>{36, 54, 72, 216}));

  dialog.Selected = 1;
  EXPECT_TRUE(dialog.RemoveEnabled());
  dialog.Remove();
  EXPECT_EQ(dialog.Items, (Items{"0.50", "1.00", "3"}));
  EXPECT_FALSE(dialog.RemoveEnabled());

  // An exponent is a number; a stop beyond what the text can hold is not.
  dialog.Edit = "1e3";
  dialog.Add();
  dialog.Edit = "5";
  dialog.Add();
  dialog.Edit = "1e30";
  dialog.Add();
  EXPECT_EQ(dialog.Items, (Items{"0.50", "1.00", "3", "5", "1e3"}));
  // 1000 inches at 72 points each.
  EXPECT_EQ(dialog.StopsInPoints().back(), 72000);
  EXPECT_EQ(ui.sounds.size(), 3u);
  dialog.Selected = 4;
  dialog.Remove();

  for (int i = 0; i < 200; ++i) {
    dialog.Edit = std::to_string(10 + i);
    dialog.Add();
  }
  // Four stops were left after 1e3 went, and 10 to 209 add 200 more.
  EXPECT_EQ(dialog.Items.size(), 204u);
  EXPECT_EQ(dialog.Items.back(), "209");
}

}  // namespace
}  // namespace zol
