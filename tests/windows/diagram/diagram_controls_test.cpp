// Check boxes and radio groups of the Diagram window without a display:
// their statements in the model, the use-mode clicks, design-mode
// selection, drag and resize, the named-control binding, and their dialogs.
#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "core/sounds.h"
#include "diagram/diagram_input_lines.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/check_box_dialog.h"
#include "windows/diagram/diagram_bindings.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/radio_group_dialog.h"

namespace zol::test {
namespace {

// Answers each dialog by running the given steps on it.
struct ScriptedDialogs : DiagramControlDialogs {
  // An empty function answers Cancel, so a test that sets no script still gets through a dialog,
  // and leaves it as if the user had backed out.
  std::function<int(TCheckBoxDlg&)> checkBox;
  std::function<int(TRadioDlg&)> radio;
  int ShowCheckBoxDialog(TCheckBoxDlg& dialog) override {
    return checkBox ? checkBox(dialog) : ControlDialogCancel;
  }
  int ShowRadioDialog(TRadioDlg& dialog) override {
    return radio ? radio(dialog) : ControlDialogCancel;
  }
};

// The shell and the dialog runner are registered globally by pointer, so both must be unregistered
// before this object goes. The diagram's lists are global too and outlive a single test.
class DiagramControlsTest : public DiagramFixture {
 protected:
  RecordingShell shell;
  ScriptedDialogs dialogs;

  void SetUp() override {
    DiagramFixture::SetUp();
    Main().Visible = true;
    Main().WindowCanvas = &canvas;
    UseDiagramInput = true;
    DiagramShells().Set(&shell);
    DiagramControlDialogRunners().Set(&dialogs);
    // The recorded sounds and the time of the last beep are reset together, so that a later count
    // of beeps starts with no trace of an earlier one.
    FakeUI().sounds.clear();
    LastBeepTime = 0;
  }
  void TearDown() override {
    // The pointers go first, while the members they point to still exist. The lists and the update
    // flag are then put back, or the next test would start with this one's controls.
    DiagramControlDialogRunners().Set(nullptr);
    DiagramShells().Set(nullptr);
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
    Diagram.ButtonList.clear();
    Diagram.TextList.clear();
    DiagramObjects.ObjectList.clear();
    DiagramUpdateOnly = false;
    DiagramFixture::TearDown();
  }

  // The record lives on the heap behind a unique_ptr, so the returned reference stays valid when
  // more boxes are added. It ends when the box is removed from the list.
  DiagramCheckBoxRec& Box(CommandLines checked, CommandLines cleared) {
    auto& box = *Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
    box.DoWhenChecked = std::move(checked);
    box.DowhenNotChecked = std::move(cleared);
    return box;
  }
  // Makes one button for each statement list, which keeps Items and DowhenChecked equally long. A
  // chosen of -1 means no button. ItemIndex and LastButtonChecked start equal, as they are after a
  // completed click.
  DiagramRadioGroupRec& Group(std::vector<CommandLines> lists, int chosen) {
    auto& group = *Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
    for (std::size_t i = 0; i < lists.size(); ++i)
      group.Items.push_back("Button " + std::to_string(i + 1));
    group.DowhenChecked = std::move(lists);
    group.ItemIndex = group.LastButtonChecked = chosen;
    group.Width = 200;
    group.Height = 80;
    return group;
  }
  std::vector<std::string> Collected() { return CollectedStatements(); }
  std::string VariableName(std::int32_t n) { return MainBlock->Variable[n]->Name; }
};

using Lines = std::vector<std::string>;

TEST_F(DiagramControlsTest, StatementsFollowTheControlsState) {
  DiagramCheckBoxRec& box = Box({"y=2", "z=3"}, {"y=5"});
  box.Checked = true;
  EXPECT_EQ(Collected(), (Lines{"y=2", "z=3"}));
  box.Checked = false;
  EXPECT_EQ(Collected(), (Lines{"y=5"}));

  // No chosen button gives nothing, and the next group still contributes.
  Group({{"a=1"}, {"a=2"}}, -1);
  // Index 1 picks the second list, so this group gives b=2. The box is still cleared and gives y=5
  // ahead of it, since check boxes come before radio groups in the collected statements.
  DiagramRadioGroupRec& second = Group({{"b=1"}, {"b=2"}}, 1);
  EXPECT_EQ(Collected(), (Lines{"y=5", "b=2"}));

  // An update from the diagram takes only the controls that act on change.
  second.ExecuteonChange = true;
  // The box was left with ExecuteonChange at its default, so its y=5 drops out and just the second
  // group remains.
  DiagramUpdateOnly = true;
  EXPECT_EQ(Collected(), (Lines{"b=2"}));
}

TEST_F(DiagramControlsTest, RenamedVariableIsRenamedInTheStatements) {
  DiagramCheckBoxRec& box = Box({"U=0.1", "Ux=2*u"}, {"y=U"});
  DiagramRadioGroupRec& group = Group({{"u=1"}, {"dT=20"}}, 0);
  // Names are matched whole and without regard to case: in Ux=2*u the u becomes U_wall, while Ux,
  // which merely begins with the same letter, stays.
  model.RenameVariableInItems("U", "U_wall");
  EXPECT_EQ(box.DoWhenChecked, (Lines{"U_wall=0.1", "Ux=2*U_wall"}));
  EXPECT_EQ(box.DowhenNotChecked, (Lines{"y=U_wall"}));
  EXPECT_EQ(group.DowhenChecked[0], (Lines{"U_wall=1"}));
}

TEST_F(DiagramControlsTest, UseModeClicksUpdateTheModel) {
  UseMode(Main());
  DiagramCheckBoxRec& box = Box({}, {});
  CheckBoxClick(model, box);
  EXPECT_TRUE(box.Checked);
  EXPECT_EQ(shell.calls, (Lines{"update"})) << "also with ExecuteonChange off";

  shell.calls.clear();
  DiagramRadioGroupRec& group = Group({{}, {}, {}}, 0);
  // A radio click asks the shell for an update and then a show, where the check box asked for the
  // update alone. The order of the two calls is part of what is checked.
  RadioGroupClick(model, Main(), group, 2);
  EXPECT_EQ(group.ItemIndex, 2);
  EXPECT_EQ(group.LastButtonChecked, 2);
  EXPECT_EQ(shell.calls, (Lines{"update", "show"}));
}

TEST_F(DiagramControlsTest, DesignModeSelectsWithoutChanging) {
  DiagramCheckBoxRec& box = Box({}, {});
  DiagramCheckBoxRec& other = Box({}, {});
  DiagramRadioGroupRec& group = Group({{}, {}}, 0);
  DiagramTextRec& text = AddText(DiagTextType::justtext, "note");
  text.Selected = true;

  // The answer says whether more than one item is selected: then no
  // control keeps the keys.
  EXPECT_FALSE(ControlLeftButtonDown(model, Main(), box, {}));
  EXPECT_TRUE(box.Selected && !box.Checked);
  EXPECT_FALSE(text.Selected) << "a plain press clears the window's selection";
  // Shift adds to the selection: box and other are now both selected, hence true.
  EXPECT_TRUE(ControlLeftButtonDown(model, Main(), other, {.Shift = true}));
  EXPECT_TRUE(box.Selected && other.Selected);
  // Ctrl on an item already selected takes it out again. Only box is left, so the answer goes back
  // to false.
  EXPECT_FALSE(ControlLeftButtonDown(model, Main(), other, {.Ctrl = true}));
  EXPECT_FALSE(other.Selected);
  text.Selected = true;
  // The count runs across kinds: box, the text item and the group are selected together here.
  EXPECT_TRUE(RadioGroupLeftButtonDown(model, Main(), group, {.Shift = true}));

  // A click on a radio button is undone, and the group is selected alone.
  RadioGroupClick(model, Main(), group, 1);
  EXPECT_EQ(group.ItemIndex, 0);
  EXPECT_TRUE(group.Selected);
  EXPECT_FALSE(box.Selected);
  // None of the design-mode presses and clicks above may reach the shell, as the model must not be
  // recalculated while the diagram is being edited.
  EXPECT_TRUE(shell.calls.empty());
}

TEST_F(DiagramControlsTest, DragMovesTheSelectionAndCornerResizes) {
  Main().ScrollX = 5;
  DiagramRadioGroupRec& group = Group({{}, {}}, 0);
  group.HoldLeft = 50;
  group.HoldTop = 60;
  DiagramCheckBoxRec& box = Box({}, {});
  box.Selected = true;
  box.HoldLeft = 2;
  box.HoldTop = 100;
  auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  button.Selected = true;
  button.HoldLeft = 3;
  button.HoldTop = 200;
  DiagramTextRec& text = AddText(DiagTextType::justtext, "note");
  text.Selected = true;
  // The item is 40 wide and 3 from the left edge. A move of -10 is cut to -3, giving 0 to 40, so
  // the width survives the stop; the vertical move of 5 is not affected.
  text.theRect = {3, 10, 43, 20};
  PlotObjectRec& locked = AddObjectItem(PlotObjecttype::PBox, {0, 0, 10, 10});
  locked.Selected = locked.Locked = true;
  PlotObjectRec& line = AddPolyLineItem({{100, 100}, {120, 130}}, true);
  line.Selected = true;

  // A press away from the corner moves; the others follow by dx, dy.
  DocumentSaved = true;
  // Shift keeps the other items selected; a plain press would clear them and the group would move
  // alone. X and Y are within the group and decide between move and resize, while ScreenX and
  // ScreenY are the start from which the drag is measured.
  RadioGroupLeftButtonDown(model, Main(), group,
                           {.X = 10, .Y = 10, .ScreenX = 500, .ScreenY = 500, .Shift = true});
  EXPECT_FALSE(group.ResizeWidth);
  EXPECT_FALSE(model.HasBackup()) << "a press alone changes nothing";
  // The mouse position is in screen coordinates: 490 - 500 gives dx = -10 and 505 - 500 gives dy =
  // 5. The group thus goes from 50, 60 to 40, 65.
  RadioGroupMouseMove(model, Main(), group, 490, 505);
  EXPECT_EQ(group.HoldLeft, 40);
  EXPECT_EQ(group.HoldTop, 65);
  EXPECT_EQ(group.Left, 35) << "less the scroll position";
  EXPECT_EQ(box.HoldLeft, -8) << "a control keeps a negative place";
  EXPECT_EQ(box.HoldTop, 105);
  EXPECT_EQ(button.HoldLeft, -7);
  EXPECT_EQ(button.HoldTop, 205);
  EXPECT_EQ(text.theRect.Left, 0) << "a text item stops at 0";
  EXPECT_EQ(text.theRect.Right, 40);
  EXPECT_EQ(text.theRect.Top, 15);
  EXPECT_EQ(locked.theRect.Left, 0);
  EXPECT_EQ((*line.Pts)[1].X, 110) << "a poly-line's points move with it";
  EXPECT_EQ((*line.Pts)[1].Y, 135);
  // The bounding rectangle has to move along with the points: its left edge follows the first
  // point from 100 to 90.
  EXPECT_EQ(line.theRect.Left, 90);
  RadioGroupLeftButtonUp(group);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_FALSE(group.MoveButton);

  // The drag's first step took the undo copy: Undo puts the text item and
  // the poly-line back.
  ASSERT_TRUE(model.HasBackup());
  model.RestoreBackup(Main());
  // The items are looked up in their lists again, so nothing here depends on the earlier
  // references surviving the restore. The poly-line is at index 1 because the locked box was added
  // before it.
  EXPECT_EQ(Diagram.TextList[0]->theRect.Left, 3);
  EXPECT_EQ((*DiagramObjects.ObjectList[1]->Pts)[1].X, 120);
  model.RestoreBackup(Main());

  // Within 4 pixels of the bottom-right corner: a resize.
  RadioGroupLeftButtonDown(model, Main(), group, {.X = 196, .Y = 84, .ScreenX = 0, .ScreenY = 0});
  // The group is 200 by 80, so the press at 196, 84 is 4 pixels inside the right edge and 4 below
  // the bottom one. Both distances are just within the limit.
  EXPECT_TRUE(group.ResizeWidth && group.ResizeHeight);
  // The drag starts at screen 0, 0, so the size grows by 30 and 20 to 230 by 100. The stored left
  // place must stay as it was.
  RadioGroupMouseMove(model, Main(), group, 30, 20);
  EXPECT_EQ(group.Width, 230);
  EXPECT_EQ(group.Height, 100);
  EXPECT_EQ(group.HoldLeft, 40);
  RadioGroupLeftButtonUp(group);
  EXPECT_FALSE(group.ResizeWidth);
}

TEST_F(DiagramControlsTest, StatusBarNamesTheKindAndVariable) {
  DiagramCheckBoxRec& box = Box({}, {});
  box.Name = "Valve";
  box.Left = 10;
  box.Top = 20;
  EXPECT_EQ(CheckBoxStatusText(box), " Check box Valve") << "no variable: kind and name";
  // The part of the variable's name before the dot is put directly in front of the control's name,
  // and the index is dropped: Pump.left[2] and Valve give PumpValve.
  box.VarNo[0] = static_cast<SmallInt>(AddVariable("Pump.left[2]", 0));
  EXPECT_EQ(CheckBoxStatusText(box), " Check box PumpValve");
  // The cursor position is relative to the control, so its place is added: 10 + 3 and 20 + 4.
  EXPECT_EQ(CursorStatusText(box, 3, 4), " Cursor: 13, 24");
  EXPECT_EQ(RadioGroupStatusText(Group({}, -1)), " Radio button group ");
}

TEST_F(DiagramControlsTest, NameBindsItsVariables) {
  // An array index moves behind the attribute: Valve[3] gives Valve.left[3], not Valve[3].left.
  // ControlNameOfLeftVariable has to undo exactly this.
  const auto binding = BindControlName("Valve[3]", true);
  ASSERT_TRUE(binding);
  EXPECT_EQ(VariableName(binding->Left), "Valve.left[3]");
  EXPECT_EQ(VariableName(binding->Top), "Valve.top[3]");
  EXPECT_EQ(VariableName(binding->Hide), "Valve.hide[3]");
  EXPECT_EQ(VariableName(binding->Color), "Valve.color[3]");
  EXPECT_EQ(MainBlock->Variable[binding->Hide]->Guess, 0);
  EXPECT_EQ(ControlNameOfLeftVariable(binding->Left), "Valve[3]");
  // Taken after the first binding. Neither the repeated name, whose outer blanks are ignored, nor
  // the refused ones may add variables beyond this count.
  const std::int32_t variables = MainBlock->NVars;
  EXPECT_EQ(BindControlName(" Valve[3] ", true)->Left, binding->Left) << "found again";
  // The first has a closing bracket with no opening one; the second contains the dot that
  // separates a name from its attribute. Both give an empty result and one beep.
  for (const char* bad : {"Valve]", "a.b"}) {
    SCOPED_TRACE(bad);
    FakeUI().sounds.clear();
    LastBeepTime = 0;
    EXPECT_FALSE(BindControlName(bad, false));
    EXPECT_EQ(FakeUI().sounds.size(), 1u);
  }
  EXPECT_EQ(MainBlock->NVars, variables);
}

TEST_F(DiagramControlsTest, CheckBoxDialogChecksItsEntries) {
  TCheckBoxDlg dialog;
  // FormActivate fills the entries with their defaults, so it has to run before they are read or
  // changed.
  dialog.FormActivate();
  EXPECT_EQ(dialog.LeftE, "10");
  EXPECT_EQ(dialog.SpinSize, 12);
  EXPECT_TRUE(dialog.BoldB && !dialog.ItalicB && !dialog.HideB);
  dialog.myCaption = "Insulated";
  // A negative place is refused when typed, although dragging may leave a control at one.
  const struct {
    const char* left;
    const char* caption;
    ControlDialogField field;
  } refused[] = {{"abc", "x", ControlDialogField::Left},
                 {"-1", "x", ControlDialogField::Left},
                 {"10", "", ControlDialogField::Caption}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.left);
    FakeUI().sounds.clear();
    LastBeepTime = 0;
    // Both entries are set anew for each row, so an error left by the row before cannot be
    // mistaken for this one's.
    dialog.LeftE = c.left;
    dialog.myCaption = c.caption;
    EXPECT_FALSE(dialog.OKBtnClick());
    EXPECT_EQ(dialog.ErrorField, c.field);
    EXPECT_EQ(FakeUI().sounds.size(), 1u);
  }
  dialog.myCaption = "Insulated";
  dialog.NameEdit = "Valve[3]";
  // LeftE still holds the valid 10 of the last row, so putting the caption back is enough for OK
  // to succeed.
  ASSERT_TRUE(dialog.OKBtnClick());
  EXPECT_EQ(VariableName(dialog.VarNo[0]), "Valve.left[3]");
  EXPECT_EQ(VariableName(dialog.HideVarNo), "Valve.hide[3]");

  // Reopened it shows the name; cleared, the name unbinds.
  TCheckBoxDlg again;
  // These fields are the dialog's input and must be set before FormActivate. No name is passed in:
  // the dialog works it out from the bound variables.
  again.isNew = false;
  again.theCaption = "Insulated";
  again.VarNo = dialog.VarNo;
  again.FormActivate();
  EXPECT_EQ(again.NameEdit, "Valve[3]");
  again.NameEdit = "";
  ASSERT_TRUE(again.OKBtnClick());
  // Variable number 0 stands for no binding.
  EXPECT_EQ(again.VarNo[0], 0);
  EXPECT_EQ(again.VarNo[1], 0);
  EXPECT_EQ(again.HideVarNo, 0);
}

TEST_F(DiagramControlsTest, NewCheckBoxIsMeasuredPlain) {
  dialogs.checkBox = [](TCheckBoxDlg& dialog) {
    EXPECT_TRUE(dialog.isNew);
    dialog.myCaption = "Insulated";
    // The memo is split into statements at its line ends. A line that is no valid statement is
    // kept as typed, since OK does not check the syntax here.
    dialog.Memo2 = "U=0.1\r\nbad line";
    return dialog.OKBtnClick() ? ControlDialogOK : ControlDialogCancel;
  };
  AddCheckBoxClick(model, Main());
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  const DiagramCheckBoxRec& box = *Diagram.CheckButtonList[0];
  // The recording canvas gives 6 pixels a byte whatever the style.
  EXPECT_EQ(box.Width, 9 * 6 + 2 * 12 + 25);
  EXPECT_EQ(box.FontStyle, ControlBold);
  EXPECT_EQ(box.DoWhenChecked, (Lines{"U=0.1", "bad line"}));
  EXPECT_EQ(box.HoldLeft, 10);
  EXPECT_TRUE(model.HasBackup()) << "the undo copy is taken before the box is added";

  // With the box selected the tool edits it; Delete removes it.
  Diagram.CheckButtonList[0]->Selected = true;
  DocumentSaved = true;
  // Drops the copy taken when the box was added, so that the one found after the deletion can only
  // come from the deletion itself.
  model.DisposeBackup();
  dialogs.checkBox = [](TCheckBoxDlg& dialog) {
    EXPECT_FALSE(dialog.isNew);
    EXPECT_EQ(dialog.Memo2, "U=0.1\r\nbad line");
    return ControlDialogDelete;
  };
  AddCheckBoxClick(model, Main());
  // The reference to the box must not be used from here on, as its record has left the list.
  EXPECT_TRUE(Diagram.CheckButtonList.empty());
  EXPECT_FALSE(DocumentSaved);
  EXPECT_TRUE(model.HasBackup());

  // Cancel on a new box adds nothing.
  dialogs.checkBox = nullptr;
  AddCheckBoxClick(model, Main());
  EXPECT_TRUE(Diagram.CheckButtonList.empty());
}

TEST_F(DiagramControlsTest, RadioDialogPreviewAndButtons) {
  TRadioDlg dialog;
  dialog.FormActivate();
  EXPECT_EQ(dialog.RadioGroup1.Items, (Lines{"Button 1", "Button 2", "Button 3"}));
  EXPECT_EQ(dialog.RadioGroup1.Width, 457);
  // The height follows the number of rows: 8 buttons in 4 columns need 2 rows, and 3 buttons in 2
  // columns need 2 as well.
  const struct {
    int buttons, columns, size, height;
  } heights[] = {{8, 1, 10, 203}, {8, 4, 10, 66}, {3, 2, 12, 68}};
  for (const auto& c : heights) {
    SCOPED_TRACE(c.height);
    // The three changes are made one after another, and only the height after the last one counts.
    dialog.SpinSizeChange(c.size);
    dialog.SpinButtonsChange(c.buttons);
    dialog.SpinColumnsChange(c.columns);
    EXPECT_EQ(dialog.RadioGroup1.Height, c.height);
    EXPECT_EQ(dialog.HeightE, std::to_string(c.height));
  }
  dialog.SpinButtonsChange(5);
  dialog.RadioGroup1Click(3);
  dialog.ButtonCaptionChange("Hot");
  // Going down to 3 buttons discards the fourth along with its caption Hot. Going back to 5
  // creates it afresh as Button 4.
  dialog.SpinButtonsChange(3);
  dialog.SpinButtonsChange(5);
  EXPECT_EQ(dialog.RadioGroup1.Items,
            (Lines{"Button 1", "Button 2", "Button 3", "Button 4", "Button 5"}));

  dialog.RadioGroup1Click(1);
  EXPECT_EQ(dialog.Memo1, "{add ZOL commands that will be executed when button 2 is clicked}");
  EXPECT_EQ(dialog.GroupBox1, "Radio Button 2");
  dialog.Memo1 = "dT=20";
  // All buttons share one memo. Choosing another button stores the text under the one being left,
  // here dT=20 under index 1; OK does the same for the button shown last, so dT=10 goes to index
  // 0.
  dialog.RadioGroup1Click(0);
  dialog.Memo1 = "dT=10";
  dialog.NameEdit = "Valve[3]";
  ASSERT_TRUE(dialog.OKBtnClick());
  EXPECT_EQ(dialog.doWhenChecked[0], Lines{"dT=10"});
  EXPECT_EQ(dialog.doWhenChecked[1], Lines{"dT=20"});
  EXPECT_EQ(VariableName(dialog.FillColorVarNo), "Valve.color[3]");
  dialog.NameEdit = "";
  ASSERT_TRUE(dialog.OKBtnClick());
  EXPECT_EQ(dialog.VarNo[0] + dialog.VarNo[1] + dialog.HideVarNo + dialog.FillColorVarNo, 0);
}

TEST_F(DiagramControlsTest, RadioGroupsFromTheToolAndTheirDialog) {
  dialogs.radio = [](TRadioDlg& dialog) {
    dialog.HideB = true;
    dialog.RadioGroup1Click(1);
    dialog.Memo1 = "dT=20";
    return dialog.OKBtnClick() ? ControlDialogOK : ControlDialogCancel;
  };
  AddRadioGroupClick(model, Main());
  ASSERT_EQ(Diagram.RadioGroupList.size(), 1u);
  DiagramRadioGroupRec& group = *Diagram.RadioGroupList[0];
  EXPECT_EQ(group.ItemIndex, 1);
  // The buttons whose memo was not edited get empty lists: the hint shown in the memo is not
  // stored as a statement.
  EXPECT_EQ(group.DowhenChecked, (std::vector<CommandLines>{{}, {"dT=20"}, {}}));
  EXPECT_EQ(group.Color, 0x00FFFFFFu);
  // Hidden in use mode.
  UseMode(Main());
  model.FormPaint(Main(), canvas);
  // Visible is brought up to date by painting, so FormPaint has to run before it is read.
  EXPECT_FALSE(group.Visible);

  // A group of 10 buttons (from a document) keeps them through OK; the
  // tool opens the selected group's own dialog.
  group.Items.resize(10, "B");
  // Both lists grow in step to keep one statement list per button. The three existing ones stay,
  // and indexes 3 to 9 receive k=1.
  group.DowhenChecked.resize(10, {"k=1"});
  group.Selected = true;
  dialogs.radio = [](TRadioDlg& dialog) {
    EXPECT_FALSE(dialog.isNew);
    EXPECT_EQ(dialog.SpinButtons, 10);
    EXPECT_EQ(dialog.RadioGroup1.Items.size(), 10u);
    return dialog.OKBtnClick() ? ControlDialogOK : ControlDialogCancel;
  };
  AddRadioGroupClick(model, Main());
  // Editing changes the selected record in place, so no second group appears and the reference
  // group is still good.
  ASSERT_EQ(Diagram.RadioGroupList.size(), 1u);
  EXPECT_EQ(group.Items.size(), 10u);
  EXPECT_EQ(group.DowhenChecked[9], Lines{"k=1"});
}

}  // namespace
}  // namespace zol::test
