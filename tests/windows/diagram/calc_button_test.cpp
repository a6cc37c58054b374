// Calculate buttons without a display: the tool's placement and its
// "Select Type" question, "Calculate Button Characteristics" (its entries,
// its checks and the name's variables), and the right click that edits a
// button through it.
#include "windows/diagram/calc_button.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/program_flags.h"
#include "core/windows/parametric_table_window.h"
#include "diagram/button_glyph.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/calc_button_dialog.h"
#include "windows/diagram/plot_button.h"

namespace zol::test {
namespace {

// Drives calculate buttons from the tool click to the edited or deleted button, with scripted
// answers in place of the dialogs. The fixture registers the answering object and a fake
// parametric table window before each test and takes both away afterwards, because both are its
// own members. Some tests click the tool or right-click a button and then read the diagram's
// button list. Others build the characteristics dialog directly, set its fields, activate it and
// read what it shows or stores. The scripted dialog runs its steps first and then the real OK or
// Delete handler, so the dialog's own checks take part.
struct AnsweringCalcDialogs : CalcButtonDialogs {
  CalcStartChoice choice = CalcStartChoice::CalculationButton;
  int asked = 0;
  // What the characteristics dialog does before it closes with result.
  std::function<void(TCalcButtonDlg&)> steps;
  int result = ButtonDialogOK;
  int shown = 0;
  CalcStartChoice AskCalcStartType() override {
    ++asked;
    return choice;
  }
  int ShowCalcButtonDialog(TCalcButtonDlg& dialog) override {
    ++shown;
    if (steps) steps(dialog);
    // An OK that the dialog refuses returns 0 instead of the scripted result. A result other than
    // OK or Delete is returned without calling a handler.
    if (result == ButtonDialogOK && !dialog.OKBtnClick()) return 0;
    if (result == TCalcButtonDlg::DeleteResult) dialog.DeleteBtnClick();
    return result;
  }
};

struct ParametricTabs : ParametricTableWindow {
  std::vector<std::string> captions;
  std::int32_t shown = 0;
  std::int32_t TableCount() override { return static_cast<std::int32_t>(captions.size()); }
  // Tables count from 1 while the captions count from 0, so table 2 reads captions[1]. TabIndex
  // counts from 0 and gives -1 when there are no tabs.
  std::string TableCaption(std::int32_t n) override { return captions[n - 1]; }
  std::int32_t TabIndex() override { return captions.empty() ? -1 : shown; }
};

class CalcButtonTest : public DiagramFixture {
 protected:
  AnsweringCalcDialogs dialogs;
  ParametricTabs tables;

  void SetUp() override {
    DiagramFixture::SetUp();
    CalcButtonDialogRunners().Set(&dialogs);
    SetWindow<ParametricTableWindow>(&tables);
  }
  void TearDown() override {
    CalcButtonDialogRunners().Set(nullptr);
    SetWindow<ParametricTableWindow>(nullptr);
    // A test that stops early may leave this global flag set, so it is cleared here for the tests
    // that follow.
    DistributableMode = false;
    DiagramFixture::TearDown();
  }
  // Child window n belongs to the n-th hot area, so missing hot areas are added until there are n.
  // With an empty list, Child(1) adds "Area1" and returns its window.
  DiagramWindowState& Child(std::int32_t n) {
    while (static_cast<std::int32_t>(Diagram.HotAreaList.size()) < n)
      AddHotArea("Area" + std::to_string(Diagram.HotAreaList.size() + 1), {10, 10, 50, 50}, 0);
    return *model.Window(n);
  }
  // The expected width comes from the same caption measuring and window metrics, so the tests hold
  // no pixel width that depends on a font.
  std::int32_t CalculateWidth() {
    return SizeButtonCaption(model.Metrics(Main()), "Calculate", true);
  }
  // The dialog of a button, activated.
  static void Activate(TCalcButtonDlg& dialog, int action) {
    // The action has to be in place before FormActivate, which sets up the skip box and the table
    // list to suit it.
    dialog.theAction = action;
    dialog.FormActivate();
  }
};

TEST_F(CalcButtonTest, NewButtonsStepDownFromTheLastOfTheirWindow) {
  // Made in a row: each 10 pixels right of and below the last one.
  for (int n = 0; n < 3; ++n) ASSERT_NE(nullptr, MakeCalcButtonClick(model, Main()));
  ASSERT_EQ(3u, Diagram.ButtonList.size());
  for (int n = 0; n < 3; ++n) {
    const DiagramButtonRec& button = *Diagram.ButtonList[n];
    SCOPED_TRACE(n);
    EXPECT_EQ(TButtonType::CalcBButton, button.ButtonType);
    // The first button stands at 25, the second at 35 and the third at 45, both across and down.
    EXPECT_EQ(25 + 10 * n, button.HoldLeft);
    EXPECT_EQ(25 + 10 * n, button.Top);
    EXPECT_EQ("Calculate", button.Caption);
    EXPECT_EQ(25, button.Height);
    EXPECT_EQ(CalculateWidth(), button.Width);
    EXPECT_EQ(0, button.Tag);
    // The picture number is the action plus one: action 0 shows picture 1 here, and action 3 shows
    // picture 4 in the right-click test.
    EXPECT_EQ((StandardPicture{StandardPictureKind::Calculate, 1}), StandardPictureOf(button));
  }
  EXPECT_FALSE(DocumentSaved);

  // A child window ignores the buttons of other windows; one 40 pixels high
  // keeps the third button's bottom on its client area's bottom.
  DiagramWindowState& child = Child(1);
  // The second button starts at 35, still inside the 40 pixels, and stays there. The third would
  // start at 45, below the edge, so its top becomes 40 - 25 = 15 while its left stays 45.
  child.Record->ClientHeight = 40;
  for (int n = 0; n < 3; ++n) MakeCalcButtonClick(model, child);
  std::vector<std::pair<int, int>> places;
  for (const DiagramButtonRec* button : ButtonsOf(child))
    places.emplace_back(button->HoldLeft, button->HoldTop);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{25, 25}, {35, 35}, {45, 15}}), places);
  // Only the main window with the animation bar hidden asks first.
  EXPECT_EQ(3, dialogs.asked);
}

TEST_F(CalcButtonTest, SelectTypeChoosesTheButtonOrTheAnimationBar) {
  dialogs.choice = CalcStartChoice::Cancel;
  EXPECT_EQ(nullptr, MakeCalcButtonClick(model, Main()));
  EXPECT_TRUE(Diagram.ButtonList.empty());
  EXPECT_FALSE(model.AnimationBarVisible);

  dialogs.choice = CalcStartChoice::AnimationControlBar;
  EXPECT_EQ(nullptr, MakeCalcButtonClick(model, Main()));
  EXPECT_TRUE(Diagram.ButtonList.empty());
  EXPECT_TRUE(model.AnimationBarVisible);

  // With the bar shown the button is made at once.
  EXPECT_NE(nullptr, MakeCalcButtonClick(model, Main()));
  // The cancelled click and the one that chose the bar each asked once. The third click found the
  // bar shown and did not ask.
  EXPECT_EQ(2, dialogs.asked);
  EXPECT_EQ(1u, Diagram.ButtonList.size());
}

TEST_F(CalcButtonTest, ActionsSetTheTableListAndSkipConfirmations) {
  struct Case {
    int action;
    bool skipEnabled;
    int beside;
  };
  // The odd actions 1, 3 and 5 have the table list beside them, and the even ones give -1. Actions
  // 4 and 5 turn the skip box off.
  for (const Case& c : {Case{0, true, -1}, Case{1, true, 1}, Case{2, true, -1}, Case{3, true, 3},
                        Case{4, false, -1}, Case{5, false, 5}}) {
    SCOPED_TRACE(c.action);
    TCalcButtonDlg dialog;
    // Ticked beforehand, so that actions 4 and 5 are seen to clear the tick as well as disable the
    // box.
    dialog.SkipConfirms = true;
    Activate(dialog, c.action);
    EXPECT_EQ(c.skipEnabled, dialog.SkipConfirmsEnabled);
    EXPECT_EQ(c.skipEnabled, dialog.SkipConfirmsCB);
    EXPECT_EQ(c.beside, dialog.TableIDBoxBeside);
    // A click on another action follows the same rule.
    dialog.RadioButton1Click(5 - c.action);
    // The second click goes to the mirrored action: 0 becomes 5 and the box turns off, 4 becomes 1
    // and it turns on, while 2 and 3 change places and it stays on.
    EXPECT_EQ(5 - c.action < 4, dialog.SkipConfirmsEnabled);
  }
}

TEST_F(CalcButtonTest, TableListHoldsTheParametricTabs) {
  {
    TCalcButtonDlg dialog;
    Activate(dialog, 1);
    EXPECT_EQ(std::vector<std::string>{"No Parametric Table"}, dialog.TableIDBox);
    // Action 1 uses the list, yet it stays disabled because the only entry is the placeholder.
    EXPECT_FALSE(dialog.TableIDBoxEnabled);
  }
  tables.captions = {"Table 1"};
  {
    TCalcButtonDlg dialog;
    Activate(dialog, 0);
    EXPECT_EQ((std::vector<std::string>{"All Parametric Tables", "Table 1"}), dialog.TableIDBox);
    EXPECT_FALSE(dialog.TableIDBoxEnabled);
    // Entry 0 stands for all tables, so the tab with index 0 is entry 1.
    EXPECT_EQ(1, dialog.TableIDIndex);  // the tab shown
  }
  tables.captions = {"Table 1", "Runs"};
  // TableID 2 selects entry 2, "Runs". With two tables, 3 is out of range and -1 names no table,
  // so both fall back to entry 0, all tables.
  for (const auto& [tableID, selected] : {std::pair{2, 2}, std::pair{3, 0}, std::pair{-1, 0}}) {
    SCOPED_TRACE(tableID);
    TCalcButtonDlg dialog;
    dialog.TableID = tableID;
    Activate(dialog, 3);
    EXPECT_TRUE(dialog.TableIDBoxEnabled);
    EXPECT_EQ(selected, dialog.TableIDIndex);
  }
}

TEST_F(CalcButtonTest, NameBindsItsVariablesAndClearingItUnbinds) {
  TCalcButtonDlg dialog;
  // The last two numbers start as 7 to show that OK sets them to 0, since a calculate button binds
  // only left, top and hide.
  dialog.VarNo = {0, 0, 7, 7};
  Activate(dialog, 0);
  // The outer blanks are dropped and the index moves behind the suffix, so "Valve[2]" gives
  // "Valve.left[2]".
  dialog.NameEdit = " Valve[2] ";
  ASSERT_TRUE(dialog.OKBtnClick());
  const auto name = [](SmallInt varNo) { return MainBlock->Variable[varNo]->Name; };
  // Variable number 0 means unbound, so the test stops here rather than look up a name for it.
  ASSERT_GT(dialog.VarNo[0], 0);
  EXPECT_EQ("Valve.left[2]", name(dialog.VarNo[0]));
  EXPECT_EQ("Valve.top[2]", name(dialog.VarNo[1]));
  EXPECT_EQ("Valve.hide[2]", name(dialog.HideVarNo));
  EXPECT_EQ(0, MainBlock->Variable[dialog.HideVarNo]->Guess);
  EXPECT_EQ(0, dialog.VarNo[2]);
  EXPECT_EQ(0, dialog.VarNo[3]);

  // Opened again the dialog shows the name; cleared, it binds nothing.
  TCalcButtonDlg again;
  // Only the variable numbers are handed over, so the name shown below has to be worked out from
  // the bound variables.
  again.VarNo = dialog.VarNo;
  again.HideVarNo = dialog.HideVarNo;
  Activate(again, 0);
  EXPECT_EQ("Valve[2]", again.NameEdit);
  EXPECT_TRUE(again.NameUnderlined());
  again.NameEdit = "  ";
  ASSERT_TRUE(again.OKBtnClick());
  EXPECT_EQ((std::array<SmallInt, 4>{}), again.VarNo);
  EXPECT_EQ(0, again.HideVarNo);
}

TEST_F(CalcButtonTest, RightClickEditsTheButton) {
  DiagramButtonRec& button = *MakeCalcButtonClick(model, Main());
  // These values differ from those of a new button, so the checks inside the dialog show that each
  // one came from the record.
  button.Tag = 1;
  button.CalcButtonTableID = 2;
  button.SkipCalcButtonConfirms = true;
  button.Hidden = true;
  dialogs.steps = [](TCalcButtonDlg& dialog) {
    // Filled from the button.
    EXPECT_EQ("Calculate", dialog.Edit1);
    EXPECT_EQ(1, dialog.theAction);
    EXPECT_EQ(StandardGlyph, dialog.GlyphIndB);
    EXPECT_EQ("25", dialog.LeftE);
    EXPECT_TRUE(dialog.HideB);
    EXPECT_TRUE(dialog.SkipConfirmsCB);
    // The click changes the action from 1 to 3. After OK, that becomes the button's Tag and moves
    // its standard picture from number 2 to number 4.
    dialog.RadioButton1Click(3);
    dialog.Edit1 = "Go";
    dialog.LeftE = "100";
    dialog.WidthE = "10";
    dialog.HideB = false;
  };
  model.ButtonRightButtonDown(Main(), button);
  EXPECT_EQ(1, dialogs.shown);
  EXPECT_EQ(3, button.Tag);
  EXPECT_EQ("Go", button.Caption);
  EXPECT_EQ(100, button.Left);
  EXPECT_EQ(100, button.HoldLeft);
  EXPECT_FALSE(button.Hidden);
  // Too narrow for its caption: widened; the standard icon follows the action.
  EXPECT_EQ(SizeButtonCaption(model.Metrics(Main()), "Go", true), button.Width);
  EXPECT_EQ((StandardPicture{StandardPictureKind::Calculate, 4}), StandardPictureOf(button));

  // A picture face keeps the width typed.
  const std::string picture = FixturePath("button_pictures/red_blue_40x20.bmp");
  dialogs.steps = [&](TCalcButtonDlg& dialog) {
    // The file choice is queued before the glyph changes, because the change to FileGlyph is what
    // asks for a file.
    FakeUI().chosenFiles.push_back(picture);
    dialog.GlyphIndBChange(FileGlyph);
    // No picture measurer here: the size is typed.
    dialog.WidthE = "12";
    dialog.HeightE = "20";
  };
  model.ButtonRightButtonDown(Main(), button);
  EXPECT_EQ(12, button.Width);
  EXPECT_EQ(picture, button.GlyphFileName);
  EXPECT_NE(nullptr, button.Glyph);

  // Delete: the dialog's caption and action go back, the button goes.
  dialogs.steps = nullptr;
  // The steps are cleared first, or the picture steps above would run again in this dialog.
  dialogs.result = TCalcButtonDlg::DeleteResult;
  model.ButtonRightButtonDown(Main(), button);
  // The record has left the list, so the reference button must not be read after this.
  EXPECT_TRUE(Diagram.ButtonList.empty());
}

TEST_F(CalcButtonTest, RightClickOpensNothingInADistributableOrInUseMode) {
  DiagramButtonRec& button = *MakeCalcButtonClick(model, Main());
  DistributableMode = true;
  model.ButtonRightButtonDown(Main(), button);
  // Switched back before the second click, so that use mode alone has to keep the dialog closed.
  DistributableMode = false;
  UseMode(Main());
  model.ButtonRightButtonDown(Main(), button);
  EXPECT_EQ(0, dialogs.shown);
}

TEST_F(CalcButtonTest, DeleteResetsCaptionAndAction) {
  TCalcButtonDlg dialog;
  // A caption and an action other than the defaults, so that the reset can be seen.
  dialog.theCaption = "Run";
  Activate(dialog, 4);
  dialog.DeleteBtnClick();
  EXPECT_EQ("Calculate", dialog.theCaption);
  EXPECT_EQ(0, dialog.theAction);
}

}  // namespace
}  // namespace zol::test
