/*
 * Drives PlotTextDialog by writing its control fields and calling its handlers directly, then
 * checks the dialog's fields and the text items it edits. The fixture first builds a fresh plot
 * with three curves and an empty main block, because dialog and tests meet in globals such as
 * WorkingPlot, MainBlock and DocumentSaved. A test adds items or data, activates the dialog for a
 * new or an existing item, and ends, where it needs to, with OK, Apply, Cancel or Delete.
 * Assigning a control's value does not stand in for the user's action, so the matching Change,
 * Exit or Click handler is called after it. Beeps and alerts are read from the recording user
 * interface.
 */
#include "windows/plot/plot_text_dialog.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "plot/formatted_text.h"
#include "plot/plot_list.h"
#include "plot/recording_canvas.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace test {
extern RecordingUserInterface* CurrentFakeUI;
}
namespace {

// The \n here is two characters of the dialog's markup that end the symbol run started by \s. It
// is not a newline; the markup for a line break is \m.
const std::string Integral242 = std::string("\\s") + static_cast<char>(242) + "\\n";

class PlotTextDialogTest : public ::testing::Test {
 protected:
  // Runs before each test, so variables added to MainBlock or items left in the plot by one test
  // cannot reach the next.
  void SetUp() override {
    test::MakeAxisPlot(3);
    BlockList.clear();
    CurrentBlock = CreateMainBlock();
  }
  static TextItemList& texts() { return *WorkingPlot.PlotTextList; }
  // Curves are counted from 1: curve(1) takes no step, curve(2) follows next once. The walk has no
  // end check, so k must not exceed the three curves made in SetUp.
  static PlotInfoRec& curve(int k) {
    PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
    while (--k > 0) c = c->next;
    return *c;
  }
  // Items start with font 1 and size 12. Several expectations rest on these values, such as 12 + 2
  // = 14 in the multi-item test and the closing \fs12 and \fn1 codes.
  static PlotTextRec& AddText(const std::string& text, SmallInt style = 0) {
    PlotTextRec* item =
        NewText(CurrentPlotNo, text, OrientationType::Horizontal, 0, 1, 12, style, 0, false);
    return *item;
  }
  // Variables are numbered from 1 and slot 0 stays unused, hence the arrays of n + 1 entries: the
  // first variable gives n = 1 and a size of 2. AlphaVar receives insertion order, not
  // alphabetical order, so a test that needs sorting sets it itself.
  static void AddVariable(const std::string& name, Extended value, const std::string& units) {
    BlockRec* block = MainBlock;
    const int n = block->NVars + 1;
    block->Variable.resize(static_cast<std::size_t>(n) + 1);
    if (block->AlphaVar.size() < static_cast<std::size_t>(n) + 1)
      block->AlphaVar.resize(static_cast<std::size_t>(n) + 1);
    auto var = std::make_unique<VariableRec>();
    var->Name = name;
    var->Value = value;
    var->Units = units;
    // Ownership moves into the block here; var must not be used afterwards.
    block->Variable.Replace(static_cast<std::size_t>(n), std::move(var));
    block->AlphaVar[static_cast<std::size_t>(n)] = static_cast<SmallInt>(n);
    block->NVars = block->NAlphaVar = static_cast<SmallInt>(n);
  }
  // Opens the dialog for existing item index (Count 1 unless selected).
  static void OpenExisting(PlotTextDialog& dialog, int index) {
    // Both fields have to be set before FormActivate, which reads them. Without isNew = false the
    // activation would append a new item instead of opening the one at this zero-based index.
    dialog.isNew = false;
    dialog.TextItemNo = index;
    dialog.FormActivate();
  }
  // Also moves LastBeepTime 5000 ticks into the past, so it is more than a getter. Call it before
  // the action expected to beep, then compare with a second call.
  static std::size_t Sounds() {
    LastBeepTime = TickCount() - 5000;
    return test::CurrentFakeUI->sounds.size();
  }
  test::RecordingPlotView view;
};

TEST_F(PlotTextDialogTest, NewItemTakesDefaultsOrTheLastItemsFormat) {
  FormatInfo.AxisFontNo[1] = 3;
  AddText("one");
  AddText("two");
  PlotTextDialog dialog;
  // A dialog that is activated without further setup is in new-item mode and appends its item at
  // once: two items become three, and TextItemNo is the zero-based 2.
  dialog.FormActivate();
  ASSERT_EQ(texts().size(), 3u);
  const PlotTextRec& item = *texts().back();
  EXPECT_EQ(dialog.TextItemNo, 2);
  // Size 16 and font 3 are the defaults, the font coming from AxisFontNo[1]. The previous item
  // "two" has size 12 and font 1, so nothing was copied from it.
  EXPECT_EQ(item.SizeNo, 16);
  EXPECT_EQ(item.ColorNo, 0);
  EXPECT_EQ(item.StyleNo, 0);
  EXPECT_EQ(item.FontNo, 3);
  EXPECT_EQ(item.theText, "New Text");
  EXPECT_EQ(dialog.TextEdit.Text, "New Text");
  EXPECT_TRUE(item.Opaque);
  // A fresh item carries -1; after a successful OK the value is 0, as the OK test checks.
  EXPECT_EQ(item.MarkIt, -1);
  EXPECT_FALSE(dialog.DeleteBtn.Visible);
  EXPECT_TRUE(dialog.ApplyBtn.Visible);
  EXPECT_EQ(curve(3).PlotNo, 3);
  EXPECT_EQ(dialog.LegendItems, (std::vector<std::string>{"None", "1", "2", "3"}));
  EXPECT_FALSE(dialog.AnimationGroup.Visible);

  // This goes behind the first dialog's own item and so is the last in the list. The next dialog
  // copies its colour 5 and size 22, while style 1 turns into a pair of \b codes.
  PlotTextRec& third = AddText("three", 1);
  third.ColorNo = 5;
  third.SizeNo = 22;
  WorkingPlot.PlotWInfo.Animate = 1;
  PlotTextDialog next;
  next.FormActivate();
  const PlotTextRec& made = *texts().back();
  EXPECT_EQ(made.ColorNo, 5);
  EXPECT_EQ(made.SizeNo, 22);
  EXPECT_EQ(made.StyleNo, 0) << "moved into the edit's codes";
  EXPECT_EQ(next.TextEdit.Text, "\\bNew Text\\b");
  EXPECT_TRUE(next.AnimationGroup.Visible);
  EXPECT_EQ(next.SpinFrame.Value, 0);
  EXPECT_EQ(next.EqualGreaterCB.Value, 1) << ">=";
}

TEST_F(PlotTextDialogTest, ExistingItemsOpenWithTheirStyleAsCodes) {
  struct Case {
    std::string text;
    SmallInt style;
    std::string shown;
  };
  // Style 1 gives \b, and 2 | 4 gives \i nested inside \-. Text with an underscore gets one more
  // backslash before the closing code. Text already wrapped in \b is not wrapped twice, and its
  // trailing blanks are dropped.
  const Case cases[] = {
      {"x_1", 1, "\\bx_1\\\\b"},
      {"a", 2 | 4, "\\-\\ia\\i\\-"},
      {"\\bAx\\b  ", 1, "\\bAx\\b"},
  };
  for (const Case& c : cases) {
    texts().clear();
    PlotTextRec& item = AddText(c.text, c.style);
    PlotTextDialog dialog;
    OpenExisting(dialog, 0);
    EXPECT_EQ(dialog.TextEdit.Text, c.shown) << c.text;
    EXPECT_EQ(item.StyleNo, 0) << c.text;
  }
}

TEST_F(PlotTextDialogTest, LinkedIntegralVariableAndInclinedItemsOpen) {
  curve(2).NPts = 5;
  PlotTextRec& linked = AddText("p");
  // The sign tells the two links apart: -2 ties the item to a data point of curve 2, while +2
  // would make it that curve's legend. That is why LegendBox stays at 0 below.
  linked.LegendPlotNo = -2;
  linked.PointNo = 3;
  linked.PointOffsetX = 5;
  linked.PointOffsetY = -5;
  PlotTextDialog a;
  OpenExisting(a, 0);
  EXPECT_EQ(a.PlotListBox.Value, 2);
  EXPECT_EQ(a.SpinIndex.Value, 3);
  EXPECT_EQ(a.SpinX.Value, 5);
  EXPECT_EQ(a.SpinY.Value, -5);
  EXPECT_EQ(a.LegendBox.Value, 0);

  PlotTextRec& integral = AddText("stored = 3 [m]");
  // A negative VarNo means the integral of that curve, a positive one a variable, and 0 plain
  // text. The box counts from 0, so curve 2 shows as 1.
  integral.VarNo = -2;
  PlotTextDialog b;
  OpenExisting(b, 1);
  EXPECT_TRUE(b.IntegralRB.Checked);
  EXPECT_EQ(b.VariableBox.Value, 1);
  // Opening leaves the stored text alone; the integral is not worked out again.
  EXPECT_EQ(integral.theText, "stored = 3 [m]");
  EXPECT_TRUE(b.ShowVarNameCB.Checked && b.ShowVarUnitsCB.Checked);
  EXPECT_FALSE(b.SubscriptB.Enabled || b.SuperscriptB.Enabled || b.NewLineB.Enabled);

  AddVariable("T", 25, "C");
  AddVariable("P", 100, "kPa");
  MainBlock->AlphaVar[1] = 2;  // P before T
  MainBlock->AlphaVar[2] = 1;
  PlotTextRec& variable = AddText("~");
  variable.VarNo = 1;
  variable.ShowVarName = false;
  variable.AutoVarUpdate = true;
  PlotTextDialog c;
  OpenExisting(c, 2);
  EXPECT_TRUE(c.ZOLVarRB.Checked);
  EXPECT_EQ(c.VariableItems, (std::vector<std::string>{"P", "T"}));
  // This is the position in the sorted list, not VarNo. Variable 1 is T, which AlphaVar puts
  // second, at index 1.
  EXPECT_EQ(c.VariableBox.Value, 1);
  EXPECT_FALSE(c.ShowVarNameCB.Checked);
  EXPECT_TRUE(c.ShowVarUnitsCB.Checked && c.AutoUpdateCB.Checked);

  variable.VarNo = 77;  // no longer in the list
  PlotTextDialog gone;
  OpenExisting(gone, 2);
  // An unknown variable falls back to the first entry, and both check boxes come up set although
  // ShowVarName is still false in the item.
  EXPECT_EQ(gone.VariableBox.Value, 0);
  EXPECT_TRUE(gone.ShowVarNameCB.Checked && gone.ShowVarUnitsCB.Checked);
  EXPECT_EQ(variable.theText, "~");

  PlotTextRec& inclined = AddText("tilted");
  inclined.Orientation = OrientationType::Inclined;
  inclined.Angle = 120;
  PlotTextDialog d;
  OpenExisting(d, 3);
  // Activation changes the item itself, not just the control: the stored 120 becomes 0 before OK
  // is pressed.
  EXPECT_EQ(inclined.Angle, 0);
  EXPECT_TRUE(d.AngleRB.Checked && d.AngleRB.Enabled);
}

TEST_F(PlotTextDialogTest, SeveralSelectedItemsOpenTheMultiItemForm) {
  // The Selected flags, not the index passed on opening, bring up the multi-item form; the dialog
  // counts all three.
  for (const char* t : {"\\iA\\i", "B", "C"}) AddText(t).Selected = true;
  texts()[1]->StyleNo = 1;
  PlotTextDialog dialog;
  OpenExisting(dialog, 0);
  EXPECT_EQ(dialog.Caption, "Format Selected Text Items");
  EXPECT_EQ(dialog.Count, 3);
  EXPECT_FALSE(dialog.TextEdit.Visible);
  EXPECT_EQ(dialog.SizeL.Text, "Inc Size");
  EXPECT_EQ(dialog.SizeV.Text, "0");
  EXPECT_FALSE(dialog.DeleteBtn.Visible || dialog.ApplyBtn.Visible ||
               dialog.PointIndexGroup.Visible);
  EXPECT_TRUE(dialog.BoldCB.Visible);

  // In this form the size is an increment that starts at 0, so each item goes from 12 to 14.
  // Controls left untouched, such as the font, change nothing in the items.
  dialog.SizeUpDownClick(2);
  dialog.ColorBox.Value = 4;
  dialog.OKBtnClick();
  ASSERT_EQ(dialog.ModalResult, PlotTextDialog::Result::OK);
  for (const auto& item : texts()) {
    EXPECT_EQ(item->SizeNo, 14) << item->theText;
    EXPECT_EQ(item->ColorNo, 4) << item->theText;
    EXPECT_EQ(item->theRect.Bottom, 999) << item->theText;
    EXPECT_EQ(item->FontNo, 1) << "the font was not changed";
  }
}

// The action is a plain function pointer, so its lambda cannot capture anything and has to work
// through the dialog it is given.
struct MarkupCase {
  const char* name;
  std::string text;
  int selStart, selLength;
  void (*act)(PlotTextDialog&);
  std::string result;
};

TEST_F(PlotTextDialogTest, MarkupControlsWriteTheirCodes) {
  const MarkupCase cases[] = {
      {"subscript", "Ax", 1, 1, [](PlotTextDialog& d) { d.SubscriptBClick(); }, "A\\dx\\n"},
      {"superscript", "Ax", 1, 1, [](PlotTextDialog& d) { d.SuperscriptBClick(); }, "A\\ux\\n"},
      {"subscript, no selection", "Ax", 1, 0, [](PlotTextDialog& d) { d.SubscriptBClick(); }, "Ax"},
      {"bold all", "Ax", 0, 0, [](PlotTextDialog& d) { d.BoldButtonClick(); }, "\\bAx\\b"},
      {"bold off", "\\bAx\\b", 0, 0, [](PlotTextDialog& d) { d.BoldButtonClick(); }, "Ax"},
      {"italic subscript", "x_1", 0, 0, [](PlotTextDialog& d) { d.ItalicButtonClick(); },
       "\\ix_1\\\\i"},
      {"size 20", "ABC", 1, 1,
       [](PlotTextDialog& d) {
         // A code with the new size opens the span and one with the base size 12 closes it, so the
         // C keeps its look.
         d.SizeV.Text = "20";
         d.SizeVExit();
       },
       "A\\fs20B\\fs12C"},
      {"size 9", "ABC", 1, 1,
       [](PlotTextDialog& d) {
         // Size codes have exactly two digits, so 9 is padded to 09; for the same reason 100 is
         // refused further down.
         d.SizeV.Text = "9";
         d.SizeVExit();
       },
       "A\\fs09B\\fs12C"},
      {"resize span", "A\\fs20B\\fs12C", 1, 11,
       [](PlotTextDialog& d) {
         // The 11 selected characters are \fs20 (5), B (1) and \fs12 (5). The codes inside are
         // replaced, not wrapped in another pair.
         d.SizeV.Text = "14";
         d.SizeVExit();
       },
       "A\\fs14B\\fs12C"},
      {"size 100 refused", "ABC", 1, 1,
       [](PlotTextDialog& d) {
         d.SizeV.Text = "100";
         d.SizeVExit();
       },
       "ABC"},
      {"size not a number", "ABC", 1, 1,
       [](PlotTextDialog& d) {
         d.SizeV.Text = "1.5";
         d.SizeVExit();
       },
       "ABC"},
      {"colour 3", "ABC", 1, 1,
       [](PlotTextDialog& d) {
         // Colour codes use two digits, font codes a single one: \fc03 here against \fn2 in the
         // next case.
         d.ColorBox.Value = 3;
         d.ColorBoxChange();
       },
       "A\\fc03B\\fc00C"},
      {"font 2", "ABC", 1, 1,
       [](PlotTextDialog& d) {
         d.SFontBox.Value = 2;
         d.SFontBoxChange();
       },
       "A\\fn2B\\fn1C"},
      {"new line", "AB", 1, 0, [](PlotTextDialog& d) { d.NewLineBClick(); }, "A\\mB"},
  };
  for (const MarkupCase& c : cases) {
    texts().clear();
    PlotTextRec& item = AddText(c.text);
    item.FontNo = 1;
    item.PointNo = 2;
    PlotTextDialog d;
    OpenExisting(d, 0);
    // The selection is set after activation because opening the item loads the text the positions
    // refer to.
    d.TextEdit.SelStart = c.selStart;
    d.TextEdit.SelLength = c.selLength;
    c.act(d);
    EXPECT_EQ(d.TextEdit.Text, c.result) << c.name;
    // Formatting a selection must not move the base values: the three controls fall back to size
    // 12, colour 0 and font 1, whatever the case entered.
    EXPECT_EQ(d.LastFontSize, 12) << c.name;
    EXPECT_EQ(d.ColorBox.Value, 0) << c.name;
    EXPECT_EQ(d.SFontBox.Value, 1) << c.name;
  }
}

TEST_F(PlotTextDialogTest, WithoutASelectionFormatsBecomeTheBase) {
  PlotTextRec& item = AddText("ABC");
  item.PointNo = 2;
  PlotTextDialog d;
  OpenExisting(d, 0);
  // With nothing selected the same handlers write no codes. They store the new base in
  // LastFontSize, LastColorNo and LastFontNo.
  d.TextEdit.SelLength = 0;
  d.SizeV.Text = "30";
  d.SizeVExit();
  d.ColorBox.Value = 3;
  d.ColorBoxChange();
  d.SFontBox.Value = 2;
  d.SFontBoxChange();
  EXPECT_EQ(d.TextEdit.Text, "ABC");
  EXPECT_EQ(d.LastFontSize, 30);
  EXPECT_EQ(d.LastColorNo, 3);
  EXPECT_EQ(d.LastFontNo, 2);
  EXPECT_EQ(d.PlotListBox.Value, 0);
  EXPECT_EQ(item.PointNo, 0) << "a font change unlinks the item";

  const std::size_t before = Sounds();
  d.TextEdit.SelStart = 1;
  d.TextEdit.SelLength = 1;
  d.SizeV.Text = "100";
  d.SizeVExit();
  EXPECT_EQ(Sounds(), before + 1) << "a size code has two digits";

  PlotTextRec& variable = AddText("~");
  // VarNo -1 makes the text a computed integral, so the style buttons set their flags and leave
  // the text as it is.
  variable.VarNo = -1;
  PlotTextDialog v;
  OpenExisting(v, 1);
  v.BoldButtonClick();
  v.UnderlineButtonClick();
  EXPECT_TRUE(v.BoldOn && v.UnderlineOn && !v.ItalicOn);
  EXPECT_EQ(v.TextEdit.Text, "~");
}

TEST_F(PlotTextDialogTest, CodesCutOffAtTheEndEditWithoutReadingPast) {
  // The font code at the end lacks its digit. Parsing has to stop at the end of the string instead
  // of fetching the missing character.
  AddText("AB\\fn", 1);
  PlotTextDialog d;
  OpenExisting(d, 0);
  EXPECT_EQ(d.TextEdit.Text, "\\bAB\\fn\\b");
  d.TextEdit.Text = "AB\\fn";
  d.TextEdit.SelStart = 1;
  d.TextEdit.SelLength = 1;
  d.SFontBox.Value = 2;
  d.SFontBoxChange();
  // Compares just the six characters up to B, since what follows contains the incomplete code.
  EXPECT_EQ(d.TextEdit.Text.substr(0, 6), "A\\fn2B");
  d.TextEdit.Text = "AB\\f";
  d.TextEdit.SelStart = 40;  // a selection the text no longer holds
  d.TextEdit.SelLength = 9;
  // Position 40 lies beyond the four characters of the text. The subscript finds nothing to wrap,
  // and the line break lands at the end.
  d.SubscriptBClick();
  d.NewLineBClick();
  EXPECT_EQ(d.TextEdit.Text, "AB\\f\\m");
}

TEST_F(PlotTextDialogTest, SymbolGridInsertsCharactersAndAccents) {
  EXPECT_EQ(PlotTextDialog::GridCellSize(96), 18);
  EXPECT_EQ(PlotTextDialog::GridCellSize(192), 36);
  AddText("A");
  PlotTextDialog d;
  OpenExisting(d, 0);
  const auto cellPoint = [](int cell) {
    // Cells count from 1, six to a row and 18 pixels wide at 96 dpi; the 5 moves the point inside
    // the cell. Cell 7 gives (5, 23), the start of the second row.
    return std::pair{((cell - 1) % 6) * 18 + 5, ((cell - 1) / 6) * 18 + 5};
  };
  const auto release = [&](int tag, int cell) {
    // Follows the order of a mouse gesture: pressing shows the grid for the tag, moving tracks the
    // cell, and releasing inserts the symbol and hides the grid.
    d.SymbolButtonDown(tag);
    EXPECT_TRUE(d.SymbolGrid.Visible);
    const auto [x, y] = cellPoint(cell);
    d.SymbolGridMove(x, y, 96);
    d.SymbolButtonUp(x, y, 96);
    EXPECT_FALSE(d.SymbolGrid.Visible);
  };
  d.SymbolButtonDown(1);
  // x = 20 lies in the second column, as 20 / 18 is 1. A point off the grid yields a rectangle
  // whose Left is -1.
  EXPECT_EQ(d.SymbolGridMove(20, 2, 96), (TRect{17, 0, 34, 17}));
  EXPECT_EQ(d.SymbolGridMove(500, 2, 96).Left, -1);

  d.TextEdit.SelStart = 1;
  release(1, 1);
  EXPECT_EQ(d.TextEdit.Text, "A\\sa\\n");
  // A, \, s and a make 4, so the caret stops inside the symbol run, before its closing \n.
  EXPECT_EQ(d.TextEdit.SelStart, 4) << "behind the a";

  d.TextEdit.Text = "";
  d.TextEdit.SelStart = 0;
  release(3, 5);
  EXPECT_EQ(d.TextEdit.Text, Integral242);
  d.TextEdit.Text = "";
  d.TextEdit.SelStart = 0;
  release(3, 7);
  // This character goes in bare, without the \s and \n that surround the integral sign from the
  // same grid.
  EXPECT_EQ(d.TextEdit.Text, std::string(1, static_cast<char>(176)));

  d.TextEdit.Text = "x";
  d.TextEdit.SelStart = 0;
  d.TextEdit.SelLength = 1;
  // An accent cell wraps the selection instead of inserting a character, which is why the same
  // cell without a selection only raises the alert below.
  release(3, 24);
  EXPECT_EQ(d.TextEdit.Text, std::string("\\") + '\x01' + "x\\^");

  d.TextEdit.Text = "x";
  d.TextEdit.SelStart = 1;
  d.TextEdit.SelLength = 0;
  // Emptied so that the count of 1 below can come only from the next release.
  test::CurrentFakeUI->alerts.clear();
  release(3, 24);
  EXPECT_EQ(d.TextEdit.Text, "x");
  ASSERT_EQ(test::CurrentFakeUI->alerts.size(), 1u);
  EXPECT_EQ(test::CurrentFakeUI->alerts[0].text,
            "Please first select the text that is to receive the hat.");

  d.SymbolButtonDown(1);
  // Six cells of 18 pixels end at 108, so x = 200 is off the grid: nothing is inserted, yet the
  // grid still closes.
  d.SymbolButtonUp(200, 5, 96);
  EXPECT_EQ(d.TextEdit.Text, "x") << "outside the grid";
  EXPECT_FALSE(d.SymbolGrid.Visible);
}

TEST_F(PlotTextDialogTest, IntegralTextNamesTheCurveAndItsUnits) {
  PlotInfoRec& c = curve(2);
  c.NPts = 5;
  // The points lie on q = t from 0 to 4, so the area is 4 * 4 / 2 = 8. Index 1 holds x and index 2
  // holds y.
  c.XYData[1] = std::vector<Extended>{0, 1, 2, 3, 4};
  c.XYData[2] = std::vector<Extended>{0, 1, 2, 3, 4};
  c.AxisName = {"", "t", "q"};
  c.AxisUnits = {"", "s", "kJ/kg"};
  c.TableNo = 3;
  EXPECT_EQ(IntegralText(c, true, true), Integral242 + " q\\n d(t) = 8 [(kJ/kg)-s]");
  EXPECT_EQ(IntegralText(c, true, false), Integral242 + " q\\n d(t) = 8");
  EXPECT_EQ(IntegralText(c, false, true), "8 [(kJ/kg)-s]");
  // Brackets around the unit are removed first, so the result matches the plain kJ/kg. The
  // parentheses come from the slash; J below gets none.
  c.AxisUnits[2] = "[kJ/kg]";
  EXPECT_EQ(IntegralText(c, false, true), "8 [(kJ/kg)-s]");

  AddVariable("t", 0, "min");
  AddVariable("q", 0, "J");
  c.TableNo = 1;
  // With TableNo 1 the units come from the variables instead of AxisUnits: x is variable 1 (min),
  // y is variable 2 (J). Entry 0 is unused.
  c.AxisVar = {0, 1, 2};
  EXPECT_EQ(IntegralText(c, false, true), "8 [J-min]");

  c.TableNo = 3;
  AddText("x");
  PlotTextDialog d;
  OpenExisting(d, 0);
  d.VariableBox.Value = 1;
  // The click writes VarNo, the update flag and the text into the item straight away, without OK.
  // Box value 1 is curve 2, hence -2.
  d.IntegralRBClick();
  const PlotTextRec& item = *texts()[0];
  EXPECT_EQ(item.VarNo, -2);
  EXPECT_TRUE(item.AutoVarUpdate);
  EXPECT_EQ(item.theText, Integral242 + " q\\n d(t) = 8 [(kJ/kg)-s]");
}

TEST_F(PlotTextDialogTest, CheckInclinedDisablesTheAngleForFormattedText) {
  AddText("plain").Orientation = OrientationType::Inclined;
  PlotTextDialog d;
  OpenExisting(d, 0);
  EXPECT_TRUE(d.AngleRB.Checked && d.AngleRB.Enabled && d.OrientationEdit.Enabled);
  for (const char* formatted : {"a\\b", "x_1"}) {
    // Set again on each pass because the previous formatted text switched from the angle to
    // vertical.
    d.AngleRB.Checked = true;
    d.VerticalBox.Checked = false;
    d.TextEdit.Text = formatted;
    d.TextEditChange();
    EXPECT_TRUE(d.VerticalBox.Checked) << formatted;
    EXPECT_FALSE(d.AngleRB.Checked || d.AngleRB.Enabled || d.OrientationEdit.Enabled);
  }
}

TEST_F(PlotTextDialogTest, OkWritesTheItemAndRefusesABadSize) {
  PlotTextDialog d;
  d.FormActivate();
  PlotTextRec& item = *texts().back();
  d.TextEdit.Text = "Hi\\mthere";
  d.AngleRB.Checked = true;
  d.HorizontalBox.Checked = false;
  d.OrientationEdit.Value = 30;
  d.LegendBox.Value = 2;
  d.ColorBox.Value = 6;
  d.SizeV.Text = "x";
  // Starts as true so that the check at the end shows that OK cleared it.
  DocumentSaved = true;
  const std::size_t before = Sounds();
  d.OKBtnClick();
  EXPECT_TRUE(d.HasError);
  EXPECT_EQ(d.ModalResult, PlotTextDialog::Result::None);
  EXPECT_EQ(d.FocusRequest, PlotTextDialog::Focus::SizeV);
  EXPECT_EQ(Sounds(), before + 1);
  // A refused OK is not free of effects: text and colour are already in the item when the size
  // fails. Cancel is what takes them back, as a later test shows.
  EXPECT_EQ(item.theText, "Hi\\mthere") << "written before the size";
  EXPECT_EQ(item.ColorNo, 6);

  for (const char* bad : {"0", "-3"}) {
    d.SizeV.Text = bad;
    d.OKBtnClick();
    EXPECT_TRUE(d.HasError) << bad;
  }
  d.SizeV.Text = "18";
  d.OKBtnClick();
  ASSERT_EQ(d.ModalResult, PlotTextDialog::Result::OK);
  // The \m is taken out because the angle is in use; it survived the failed attempt above, so the
  // removal comes after the size check.
  EXPECT_EQ(item.theText, "Hithere") << "an inclined item has one line";
  EXPECT_EQ(item.SizeNo, 18);
  EXPECT_EQ(item.Angle, 30);
  EXPECT_EQ(item.MarkIt, 0);
  EXPECT_EQ(item.VarNo, 0);
  EXPECT_EQ(item.LegendPlotNo, 2);
  EXPECT_EQ(item.theRect.Right, 999);
  EXPECT_EQ(item.theRect.Bottom, 999);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(PlotList[0]->PlotTextList.size(), 1u) << "stored in the plot";
}

TEST_F(PlotTextDialogTest, ALinkToADataPointPlacesTheItem) {
  PlotInfoRec& c = curve(2);
  c.NPts = 4;
  c.XYData[1] = std::vector<Extended>{0, 2, 4, 6};
  c.XYData[2] = std::vector<Extended>{0, 20, 40, 60};
  PlotTextDialog d;
  d.FormActivate();
  d.PlotListBox.Value = 2;
  d.PlotListBoxChange();
  // Points count from 1 although the vector starts at 0, so 3 picks x = 4 and y = 40.
  d.SpinIndex.Value = 3;
  d.SpinX.Value = 5;
  d.SpinY.Value = -5;
  d.OKBtnClick();
  const PlotTextRec& item = *texts().back();
  EXPECT_EQ(item.LegendPlotNo, -2);
  EXPECT_EQ(item.PointNo, 3);
  EXPECT_EQ(item.PointOffsetX, 5);
  EXPECT_EQ(item.PointOffsetY, -5);
  // Point 3 is (4, 40): pixel (50 + 160, 350 - 120).
  EXPECT_EQ(item.theRect.Left, 210 + 6 + 5);
  // Pixel rows grow downwards: y is subtracted from 350, and the offset of -5 moves the item up.
  EXPECT_EQ(item.theRect.Top, 230 - 10 - 5);
}

TEST_F(PlotTextDialogTest, ApplyCancelAndDeleteManageTheItems) {
  AddText("kept");
  {
    PlotTextDialog d;
    d.FormActivate();
    d.TextEdit.Text = "first";
    // Apply keeps the edited item and adds a fresh one 20 pixels lower: "kept", "first" and the
    // new one make 3.
    d.ApplyBtnClick();
    EXPECT_EQ(d.ModalResult, PlotTextDialog::Result::None);
    ASSERT_EQ(texts().size(), 3u);
    EXPECT_EQ(texts()[2]->theRect.Top, texts()[1]->theRect.Top + 20);
    d.OKBtnClick();
    ASSERT_EQ(texts().size(), 2u) << "OK right after Apply drops the fresh item";
    EXPECT_EQ(texts()[1]->theText, "first");
  }
  {
    PlotTextDialog d;
    d.FormActivate();
    d.ApplyBtnClick();
    // Stands for an edit of the fresh item between the two Apply clicks. Activation and both
    // clicks add one item each, so 2 becomes 5, and Cancel removes all three.
    d.TextEditChange();
    d.ApplyBtnClick();
    EXPECT_EQ(texts().size(), 5u);
    d.CancelBtnClick();
    EXPECT_EQ(texts().size(), 2u) << "every item of this dialog goes";
  }
  {
    PlotTextRec& kept = *texts()[0];
    kept.ColorNo = 2;
    PlotTextDialog d;
    OpenExisting(d, 0);
    d.ColorBox.Value = 7;
    d.TextEdit.Text = "changed";
    d.SizeV.Text = "x";
    // Fails on the size after colour and text were written, so Cancel has real changes to undo.
    d.OKBtnClick();
    d.CancelBtnClick();
    EXPECT_EQ(kept.theText, "kept");
    EXPECT_EQ(kept.ColorNo, 2);
  }
  PlotTextDialog d;
  OpenExisting(d, 0);
  d.DeleteBtnClick();
  EXPECT_EQ(d.ModalResult, PlotTextDialog::Result::OK);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0]->theText, "first");
}

TEST_F(PlotTextDialogTest, PreviewDrawsTheItemAsThePlotWould) {
  PlotTextRec& item = AddText("A\\ux\\n", 1);
  item.SizeNo = 20;
  item.ColorNo = 3;
  PlotTextDialog d;
  OpenExisting(d, 0);
  PlotTextRec preview = d.PreviewItem();
  EXPECT_EQ(preview.SizeNo, 20);
  EXPECT_EQ(preview.ColorNo, 3);
  EXPECT_EQ(preview.theText, "\\bA\\ux\\n\\b");

  // The same text drawn in the plot at the same place gives the same runs.
  PlotTextRec inPlot = item;
  // Text, rectangle, Opaque and Box are taken from the preview; the comparison then rests on the
  // remaining fields, such as font, size and colour.
  inPlot.theText = preview.theText;
  inPlot.theRect = preview.theRect;
  inPlot.Opaque = preview.Opaque;
  inPlot.Box = preview.Box;
  RecordingCanvas a, b;
  DrawFormattedText(a, false, preview);
  DrawFormattedText(b, false, inPlot);
  EXPECT_EQ(a.Lines, b.Lines);
  // Two empty recordings would also be equal, so this makes sure that something was drawn.
  EXPECT_FALSE(a.Lines.empty());

  // The preview falls back to 12 here, not to the item's own size of 20, and raises no error as OK
  // would.
  d.SizeV.Text = "big";
  EXPECT_EQ(d.PreviewItem().SizeNo, 12) << "a size that is not a number";
}

}  // namespace
}  // namespace zol
