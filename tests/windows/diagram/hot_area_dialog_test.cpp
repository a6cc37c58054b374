// The hot-area dialog without a display: reading its boxes, OK, the
// navigation box, and Delete with the removal and renumbering of child
// windows.
#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/hot_area_dialog.h"

namespace zol::test {
namespace {

// Drives the hot-area dialog and the removal of hot areas through the global diagram lists, then
// checks fields, window numbers and link targets. A test adds hot areas, whose order gives child
// windows their numbers from 1 up, with 0 for the main window. It then fills those windows with
// items or links, acts through the dialog or by a direct call, and compares the lists as short
// strings. The lists are globals that outlive a test, so the fixture empties them afterwards.
class HotAreaDialogTest : public DiagramFixture {
 protected:
  void SetUp() override {
    DiagramFixture::SetUp();
    // The test of OK expects a sound after a refused box, which proves something only if the
    // record starts empty.
    FakeUI().sounds.clear();
    LastBeepTime = 0;
  }
  void TearDown() override {
    Diagram.TextList.clear();
    Diagram.HotAreaList.clear();
    Diagram.ButtonList.clear();
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
    DiagramObjects.ObjectList.clear();
    DiagramFixture::TearDown();
  }
  // One item of every kind in window windowNo, each named by its text.
  void FillWindow(std::int32_t windowNo, const std::string& text) {
    AddText(DiagTextType::justtext, text, 0, static_cast<SmallInt>(windowNo));
    // An object item gets no text, so tests check these by count and window number instead of
    // through Where.
    AddObjectItem(PlotObjecttype::PBox, {0, 0, 5, 5}, static_cast<SmallInt>(windowNo));
    auto button = std::make_unique<DiagramButtonRec>();
    button->WindowNo = windowNo;
    button->Caption = text;
    Diagram.ButtonList.push_back(std::move(button));
    auto box = std::make_unique<DiagramCheckBoxRec>();
    box->WindowNo = windowNo;
    box->Caption = text;
    Diagram.CheckButtonList.push_back(std::move(box));
    auto group = std::make_unique<DiagramRadioGroupRec>();
    group->WindowNo = windowNo;
    group->Caption = text;
    Diagram.RadioGroupList.push_back(std::move(group));
  }
  // What every list holds: "text@window" for each item.
  template <class List>
  static std::vector<std::string> Where(const List& list) {
    std::vector<std::string> where;
    for (const auto& item : list) {
      // The choice is made at compile time for each list's item type: text items have theText, the
      // other kinds have Caption. The branch not taken isn't compiled for that type, so one
      // template serves all four lists.
      if constexpr (requires { item->theText; }) {
        where.push_back(item->theText + "@" + std::to_string(item->WindowNo));
      } else {
        where.push_back(item->Caption + "@" + std::to_string(item->WindowNo));
      }
    }
    return where;
  }
  // A link button of window windowNo that opens the child window target.
  static void AddWindowLink(const std::string& caption, std::int32_t windowNo,
                            const std::string& target) {
    auto button = std::make_unique<DiagramButtonRec>();
    button->ButtonType = TButtonType::LinkBButton;
    // With link number 4 the file name field holds a window number as text, not a file.
    button->LinkButtonNo = 4;
    button->LinkButtonFileName = target;
    button->WindowNo = windowNo;
    button->Caption = caption;
    Diagram.ButtonList.push_back(std::move(button));
  }
  // "caption>target@window" for each button.
  static std::vector<std::string> Links() {
    std::vector<std::string> links;
    for (const auto& button : Diagram.ButtonList)
      links.push_back(button->Caption + ">" + button->LinkButtonFileName + "@" +
                      std::to_string(button->WindowNo));
    return links;
  }
};

TEST_F(HotAreaDialogTest, BoxesHoldNumbersOrVariableNames) {
  const SmallInt known = AddVariable("known", 77);
  struct Case {
    const char* box;
    bool read;
    std::int32_t field;
    bool bound;
  };
  // Spaces around a number are accepted, but a space inside, a sign, a decimal point, a quote or
  // an empty box is refused.
  const Case cases[] = {
      {" 200 ", true, 200, false}, {"-5", false, 0, false},   {"a-b", false, 0, false},
      {"", false, 0, false},       {"'x'", false, 0, false},  {"1.5", false, 0, false},
      {"a b", false, 0, false},    {"known", true, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Starts nonzero so that reading " 200 " has to clear an old binding to 0. The field starts at
    // 40, the value still expected after "known" is read: binding to an existing variable changes
    // neither the field nor the variable's 77.
    SmallInt binding = 9;
    std::int32_t field = 40;
    EXPECT_EQ(ReadHotAreaBox(c.box, 1000, binding, field), c.read);
    // For refused text only the return value is checked; what the binding and field then hold is
    // left open.
    if (!c.read) continue;
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(binding != 0, c.bound);
  }
  EXPECT_EQ(MainBlock->Variable[known]->Value, 77);

  // A name made now starts at the field's value, held within the limit.
  SmallInt binding = 0;
  // Lies above the limit of 1270 passed below, so the new variable must start at 1270 and not
  // 5000.
  std::int32_t field = 5000;
  ASSERT_TRUE(ReadHotAreaBox("AreaLeft", 1270, binding, field));
  EXPECT_EQ(binding, FindVariable("AreaLeft"));
  EXPECT_EQ(MainBlock->Variable[binding]->Value, 1270);
}

TEST_F(HotAreaDialogTest, OKTakesTheBoxesInOrderAndKeepsWhatWasDone) {
  HotAreaRec& area = AddHotArea("Pump", {50, 60, 90, 100}, 0);
  AddHotArea("Valve", {200, 60, 240, 100}, 0);
  {
    // The second argument is the child window's number, here the first hot area's. Its own window
    // is missing from the accessed-from choices, which leaves the main window and Valve.
    TModifyHotAreaDlg dialog(model, 1);
    dialog.FormActivate();
    EXPECT_EQ(dialog.WidthBox, "40");
    ASSERT_EQ(dialog.AccessedFromBox.size(), 2u);
    EXPECT_EQ(dialog.AccessedFromBox[0].first, "Main Diagram Window");
    EXPECT_EQ(dialog.AccessedFromBox[1], (std::pair<std::string, std::int32_t>{"Valve", 2}));
    EXPECT_EQ(dialog.AccessedFromIndex, 0);
    dialog.NameBox = "Big pump";
    dialog.LeftBox = "70";
    dialog.TopBox = "a-b";
    // Boxes are applied one after another: the name and left edge are already stored when "a-b"
    // stops the run at Top. Nothing is rolled back, so Left stays 70 after the failure.
    EXPECT_FALSE(dialog.OKBtnClick());
    EXPECT_EQ(dialog.Focus, HotAreaField::Top);
    EXPECT_FALSE(FakeUI().sounds.empty());
    EXPECT_EQ(area.theRect.Left, 70);
    EXPECT_EQ(area.Name, "Big pump");

    dialog.LeftBox = "50";
    dialog.TopBox = "PumpTop";
    // Width is turned into a right edge: left 50 plus 200 gives 250. The height box is untouched,
    // so the bottom stays at 100.
    dialog.WidthBox = "200";
    // Entry 1 is Valve with window 2. The new parent must reach both the hot area and its window
    // record, which each hold a copy of the number.
    dialog.AccessedFromIndex = 1;
    EXPECT_TRUE(dialog.OKBtnClick());
  }
  EXPECT_EQ(area.theRect.Right, 250);
  EXPECT_EQ(area.theRect.Bottom, 100);
  EXPECT_EQ(area.VarNo[1], FindVariable("PumpTop"));
  EXPECT_EQ(area.theForm->Caption, "Big pump");
  EXPECT_EQ(area.inWindowNo, 2);
  EXPECT_EQ(area.theForm->InWindowNo, 2);

  TModifyHotAreaDlg again(model, 1);
  again.FormActivate();
  EXPECT_EQ(again.TopBox, "PumpTop");
  EXPECT_EQ(again.HomeButtonCaption, "Show navigation buttons");
}

TEST_F(HotAreaDialogTest, TheNavigationBoxActsAtOnce) {
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("Inner", {0, 0, 10, 10}, 1);
  DiagramWindowState& inner = *model.Window(2);
  // Starts at a negative place so that showing the buttons has to move them to 10, 20. OK is not
  // pressed in this test; the click alone makes the change.
  inner.Record->GotoDRect = {-4, -3, 20, 20};
  TModifyHotAreaDlg dialog(model, 2);
  dialog.FormActivate();
  dialog.HomeButtonCBClick(true);
  EXPECT_TRUE(inner.GotoDBtnVisible);
  EXPECT_TRUE(inner.UpaLevelBtnVisible);
  EXPECT_EQ(inner.Record->GotoDRect.Left, 10);
  EXPECT_EQ(inner.Record->GotoDRect.Top, 20);
  dialog.HomeButtonCBClick(false);
  EXPECT_FALSE(inner.GotoDBtnVisible);
  EXPECT_FALSE(inner.UpaLevelBtnVisible);
}

TEST_F(HotAreaDialogTest, DeleteRemovesNestedChildWindowsAndRenumbersTheRest) {
  AddHotArea("Pump", {0, 0, 10, 10}, 0);   // window 1
  AddHotArea("Inner", {0, 0, 10, 10}, 1);  // window 2, inside window 1
  AddHotArea("Valve", {0, 0, 10, 10}, 0);  // window 3
  AddHotArea("Deep", {0, 0, 10, 10}, 3);   // window 4, inside window 3
  FillWindow(0, "main");
  FillWindow(1, "pump");
  FillWindow(2, "inner");
  FillWindow(3, "valve");
  FillWindow(4, "deep");
  // Holding the record lets the test prove that Valve's window is the same object after its number
  // changes from 3 to 1.
  const std::shared_ptr<DiagramWindowRec> valve = Diagram.HotAreaList[2]->theForm;
  // The backup and the saved flag are set first so that the last two checks can see Delete drop
  // the one and clear the other.
  model.MakeBackup(Main());
  DocumentSaved = true;
  {
    TModifyHotAreaDlg dialog(model, 1);
    dialog.FormActivate();
    dialog.DeleteClick();
  }
  // Deleting window 1 takes nested window 2 with it. The remaining windows close up, 3 to 1 and 4
  // to 2, while window 0 keeps its number.
  const std::vector<std::string> expected{"main@0", "valve@1", "deep@2"};
  EXPECT_EQ(Where(Diagram.TextList), expected);
  EXPECT_EQ(Where(Diagram.ButtonList), expected);
  EXPECT_EQ(Where(Diagram.CheckButtonList), expected);
  EXPECT_EQ(Where(Diagram.RadioGroupList), expected);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 3u);
  EXPECT_EQ(DiagramObjects.ObjectList[2]->WindowNo, 2);
  ASSERT_EQ(Diagram.HotAreaList.size(), 2u);
  EXPECT_EQ(Diagram.HotAreaList[0]->theForm, valve);
  EXPECT_EQ(valve->DiagramWindowNo, 1);
  // Parent numbers are renumbered too: Deep was inside window 3, which is now 1, in both the hot
  // area and its record.
  EXPECT_EQ(Diagram.HotAreaList[1]->inWindowNo, 1);
  EXPECT_EQ(Diagram.HotAreaList[1]->theForm->DiagramWindowNo, 2);
  EXPECT_EQ(Diagram.HotAreaList[1]->theForm->InWindowNo, 1);
  EXPECT_FALSE(model.HasBackup());
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(HotAreaDialogTest, ASharedChildWindowStaysWithTheOtherHotArea) {
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("Other", {0, 0, 10, 10}, 0);
  // The name differs from "Pump" only in case, so this hot area shares the first one's window
  // record instead of getting its own.
  AddHotArea("PUMP", {50, 0, 60, 10}, 0);
  const std::shared_ptr<DiagramWindowRec> pump = Diagram.HotAreaList[0]->theForm;
  ASSERT_EQ(Diagram.HotAreaList[2]->theForm, pump);
  FillWindow(1, "pump");
  FillWindow(2, "other");
  // Drops the buttons FillWindow made, so that Links shows just the three added below.
  Diagram.ButtonList.clear();
  AddWindowLink("a", 0, "1");
  AddWindowLink("b", 0, "2");
  AddWindowLink("c", 0, "3");
  RemoveHotArea(model, 1);
  ASSERT_EQ(Diagram.HotAreaList.size(), 2u);
  EXPECT_EQ(Diagram.HotAreaList[1]->theForm, pump);
  // Window n is the hot area at place n: Other's window is 1, Pump's 2.
  EXPECT_EQ(pump->DiagramWindowNo, 2);
  // Numbers 1 and 2 trade places here. Each item must be mapped once from its old number: changing
  // 1 to 2 and then 2 to 1 in two passes would put both in window 1. The order of the list stays
  // the same.
  EXPECT_EQ(Where(Diagram.TextList), (std::vector<std::string>{"pump@2", "other@1"}));
  EXPECT_EQ(ChildWindowRecord(2), pump.get());
  // The link to the deleted "Pump" opens the window that PUMP still shows.
  EXPECT_EQ(Links(), (std::vector<std::string>{"a>2@0", "b>1@0", "c>2@0"}));
}

TEST_F(HotAreaDialogTest, LinksToChildWindowsFollowTheRenumbering) {
  AddHotArea("Pump", {0, 0, 10, 10}, 0);   // window 1
  AddHotArea("Inner", {0, 0, 10, 10}, 1);  // window 2, inside window 1
  AddHotArea("Valve", {0, 0, 10, 10}, 0);  // window 3
  AddWindowLink("to pump", 0, "1");
  // Sits in window 3, which survives, but its target is nested in the deleted window, so the
  // button goes as well.
  AddWindowLink("to inner", 3, "2");
  // The spaces must not keep the number from being recognised; the renumbered target is written
  // back without them, as "1".
  AddWindowLink("to valve", 0, " 3 ");
  AddWindowLink("to main", 0, "0");
  AddWindowLink("beyond", 0, "7");
  AddWindowLink("not a number", 0, "abc");
  // Its target survives, but the button itself lies in the deleted window and goes with it.
  AddWindowLink("in pump", 1, "3");
  AddWindowLink("in valve", 3, "3");
  {
    TModifyHotAreaDlg dialog(model, 1);
    dialog.FormActivate();
    dialog.DeleteClick();
  }
  // Targets 0, 7 and "abc" name no child window here and stay as written. The last link changes
  // twice, in its target and in the window it lies in, both from 3 to 1.
  EXPECT_EQ(Links(), (std::vector<std::string>{"to valve>1@0", "to main>0@0", "beyond>7@0",
                                               "not a number>abc@0", "in valve>1@1"}));
}

}  // namespace
}  // namespace zol::test
