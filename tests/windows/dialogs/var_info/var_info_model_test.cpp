// The Variable Information dialog's model: the block box, the rows, every
// column's drawing rules as cell descriptions, the menus, key marks, Update
// and Cancel, on models compiled and solved in-process.
#include "windows/dialogs/var_info/var_info_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/model_status.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/dialogs/var_info/var_info_variables.h"
#include "windows/solution/key_variables.h"

namespace zol {
namespace {

// One Module, one Function and one Procedure, each called once from the main program, so the block
// box has four entries. Solving gives y = 6, z = 4, p1 = 1 and p2 = 2; the cell and Update tests
// below count on z being 4.
const char* const ModuleModel =
    "MODULE M(a : b)\r\nb = a*2\r\nEND\r\n"
    "FUNCTION F(x)\r\nF = x^2\r\nEND\r\n"
    "PROCEDURE P(u : v, w)\r\nv = u\r\nw = 2*u\r\nEND\r\n"
    "CALL M(3 : y)\r\nz = F(2)\r\nCALL P(1 : p1, p2)\r\ns$ = 'text'";

// The names follow whatever block is chosen and whether arrays and strings are shown at that
// moment, so a test calls this again after each change of the list.
std::vector<std::string> RowNames(const VarInfoModel& model) {
  std::vector<std::string> names;
  for (int r = 0; r < model.NVarNoArray(); ++r) names.push_back(model.Cell(NameColumn, r).text);
  return names;
}

std::vector<std::string> ItemCaptions(const VarInfoModel& model) {
  std::vector<std::string> captions;
  for (const VarInfoItem& item : model.Items()) captions.push_back(item.caption);
  return captions;
}

// Turns a caption into the index ChooseItem takes. A caption that is not in the box gives the
// number of items, one past the last valid index, so callers must pass a caption the box holds.
int ItemNamed(const VarInfoModel& model, const std::string& caption) {
  const std::vector<std::string> captions = ItemCaptions(model);
  return static_cast<int>(std::find(captions.begin(), captions.end(), caption) - captions.begin());
}

using test::MainVar;

TEST(VarInfoRows, MainProgramOnly) {
  test::SolveText("X[1] = 1\r\nX[2] = 2\r\nX[3] = 3\r\nb = 4\r\n@h = 1\r\nt$ = 'a'");
  VarInfoModel model;
  EXPECT_FALSE(model.BlocksBoxVisible());
  EXPECT_EQ(model.ColumnCount(), 10);
  EXPECT_TRUE(model.ArraysEnabled());
  EXPECT_TRUE(model.StringsEnabled());
  // Arrays collapsed and strings hidden at the first opening.
  EXPECT_EQ(RowNames(model), (std::vector<std::string>{"b", "X[]"}));
  // With the array collapsed into the single row X[], its first element has UCXTra 1 and the
  // second has 0.
  EXPECT_EQ(MainVar("X[1]").UCXTra, 1);
  EXPECT_EQ(MainVar("X[2]").UCXTra, 0);
  model.SetShowArrays(true);
  model.SetShowStrings(true);
  // The order ignores case: in plain byte order the capital X would come before b. @h stays out of
  // the list even with both switches on.
  EXPECT_EQ(RowNames(model), (std::vector<std::string>{"b", "t$", "X[1]", "X[2]", "X[3]"}));
}

TEST(VarInfoRows, BlocksAndRoutines) {
  test::SolveText(ModuleModel);
  VarInfoModel model;
  ASSERT_TRUE(model.BlocksBoxVisible());
  EXPECT_EQ(ItemCaptions(model),
            (std::vector<std::string>{"MAIN program", "Module M", "Function F", "Procedure P"}));
  // Items are chosen by caption, so the test depends on the order of the box just in the caption
  // check above and in the final ChooseItem(0).
  model.ChooseItem(ItemNamed(model, "Module M"));
  EXPECT_EQ(model.ColumnCount(), 8);
  EXPECT_EQ(RowNames(model), (std::vector<std::string>{"a", "b"}));
  model.ChooseItem(ItemNamed(model, "Function F"));
  EXPECT_TRUE(model.ShowsRoutine());
  EXPECT_FALSE(model.UpdateEnabled());
  // A Function's own name is a row of its own, ahead of its argument, because the body assigns the
  // result to that name.
  EXPECT_EQ(RowNames(model), (std::vector<std::string>{"F", "x"}));
  model.ChooseItem(ItemNamed(model, "Procedure P"));
  EXPECT_EQ(RowNames(model), (std::vector<std::string>{"u", "v", "w"}));
  // Going back to the main program must bring back its ten columns after the narrower Module list.
  model.ChooseItem(0);
  EXPECT_EQ(model.ColumnCount(), 10);
}

// One table of cells: column, variable, the cell expected.
TEST(VarInfoCells, DrawingRules) {
  // The records are changed between the solve and the construction of the model, so the model
  // opens on solved values with these units, formats and marks already in place.
  test::SolveText(ModuleModel);
  MainVar("z").Units = "m";
  MainVar("z").AutoSetUnits = true;
  MainVar("y").DisplayF = {TimeForm, 5};
  MainVar("y").KeyVarNo = 1;
  // The comments are indexed directly by the number FindVariable returns, which counts from 1; the
  // extra element keeps the last variable's index in range.
  VariableComments.assign(static_cast<std::size_t>(MainBlock->NVars) + 1, "");
  VariableComments[static_cast<std::size_t>(FindVariable("y"))] = "Outlet";
  MainVar("p1").Show = 2;   // underlined
  MainVar("p2").Show = 0;   // hidden
  MainVar("p2").InUse = 1;  // known to the model, not yet solved
  // Although the solve gave p2 = 2, its cell must read 0.5: with InUse at 1 the guess is shown in
  // place of the solved value.
  MainVar("p2").Guess = 0.5;
  VarInfoModel model;
  model.SetShowStrings(true);
  // The row is looked up through the variable's index, so the table below does not depend on the
  // sort order. This works while the main program is the chosen item and the main block is
  // current.
  const auto cell = [&](int col, const std::string& name) {
    return model.Cell(col, model.RowOfVariable(FindVariable(name)));
  };
  struct Case {
    int col;
    const char* name;
    VarInfoCell expected;
  };
  // Fields left out of an expected cell are still compared, at their defaults. The p2 guess row
  // therefore also checks that an unsolved value is drawn differently from the bold z.
  const Case cases[] = {
      {NameColumn, "z", {"z", VarInfoPlace::Centred}},
      {GuessColumn, "z", {"4", VarInfoPlace::Right, 0, VarInfoBlack, true}},  // solved: bold
      {GuessColumn, "p2", {"0.5", VarInfoPlace::Right}},
      {LowerColumn, "p2", {"-infinity", VarInfoPlace::Right}},
      {UpperColumn, "p2", {"infinity", VarInfoPlace::Right}},
      {GuessColumn, "s$", {"text", VarInfoPlace::Right, 0, VarInfoGrey, true}},
      {LowerColumn, "s$", {" ", VarInfoPlace::Right}},
      {StyleColumn, "s$", {"S", VarInfoPlace::Left, 3, VarInfoGrey}},
      {StyleColumn, "y", {"T", VarInfoPlace::Left, 3}},
      {DigitsColumn, "y", {"S", VarInfoPlace::Left, 3}},               // time digits kept at 2
      {DigitsColumn, "z", {"4", VarInfoPlace::Left, 3, VarInfoGrey}},  // Auto: grey
      {ModeColumn, "z", {"N", VarInfoPlace::Left, 4}},
      {ModeColumn, "p1", {"U", VarInfoPlace::Left, 4, VarInfoBlack, false, true}},
      {ModeColumn, "p2", {"", VarInfoPlace::Left, 4}},
      {UnitsColumn, "z", {"m", VarInfoPlace::Left, 3, VarInfoPurple}},
      {KeyColumn, "y", {"X", VarInfoPlace::Left, 4}},
      {KeyColumn, "z", {" ", VarInfoPlace::Left, 4}},
      {CommentColumn, "y", {"Outlet", VarInfoPlace::Left, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " column " + std::to_string(c.col));
    EXPECT_EQ(cell(c.col, c.name), c.expected);
  }
  // The digits are corrected in the variable's record as well as in the cell: the 5 set above has
  // become 2.
  EXPECT_EQ(MainVar("y").DisplayF.Digits, 2);

  // "  Value": every value in grey.
  model.ShowValue = true;
  EXPECT_EQ(cell(GuessColumn, "p2").color, VarInfoGrey);
  // While values are shown the cell cannot be selected, so it cannot be edited either.
  EXPECT_FALSE(model.GridSelectCell(GuessColumn, model.RowOfVariable(FindVariable("p2"))));
  model.ShowValue = false;

  // A Module's input, and a routine's rows.
  model.ChooseItem(ItemNamed(model, "Module M"));
  // Row 0 of the Module is a, which stands before the colon in its header. Guess and both limits
  // are replaced by the same grey word.
  for (int col : {GuessColumn, LowerColumn, UpperColumn})
    EXPECT_EQ(model.Cell(col, 0), (VarInfoCell{"Input", VarInfoPlace::Right, 0, VarInfoGrey}));
  model.ChooseItem(ItemNamed(model, "Function F"));
  EXPECT_EQ(model.Cell(LowerColumn, 0),
            (VarInfoCell{"not appl.", VarInfoPlace::Left, 6, VarInfoLightGrey}));
  // For a routine's row the units can still be selected, but the guess cannot, since it does not
  // apply there.
  EXPECT_TRUE(model.GridSelectCell(UnitsColumn, 0));
  EXPECT_FALSE(model.GridSelectCell(GuessColumn, 0));
}

TEST(VarInfoMenus, ChoicesAndCopyDown) {
  // With three numeric variables, b has one row above it and one below, which lets the copy steps
  // show that rows above stay untouched.
  test::CheckLines({"a = 1", "b = 2", "c = 3", "d$ = 'x'"});
  VarInfoModel model;
  EXPECT_EQ(model.MenuOfCell(StyleColumn, 0), VarInfoMenu::Style);
  EXPECT_EQ(model.MenuOfCell(DigitsColumn, 0), VarInfoMenu::None);  // Auto
  EXPECT_EQ(model.MenuOfCell(ModeColumn, 0), VarInfoMenu::Display);
  model.ChooseStyle(0, 5);  // Time with digits 4
  EXPECT_EQ(MainVar("a").DisplayF, (DecForm{TimeForm, 2}));
  // The digits menu depends on the style: none for Auto, and a menu of its own once the style is
  // Time.
  EXPECT_EQ(model.MenuOfCell(DigitsColumn, 0), VarInfoMenu::Time);
  model.ChooseDisplayMode(1, 0);  // b hidden
  model.ChooseStyle(1, 2);        // a style makes it normal again
  EXPECT_EQ(MainVar("b").Show, 1);
  // The checked item has the same index that was passed to ChooseStyle, so menu positions and
  // choices can be compared directly.
  EXPECT_EQ(model.CheckedItem(VarInfoMenu::Style, 1), 2);
  // Digits and display mode are set after the style so that b differs from c in all three
  // properties before copying starts. Choosing a style later would put Show back to 1.
  model.ChooseDigits(1, 7);
  model.ChooseDisplayMode(1, 3);
  // From b down: the style byte, the digits, the whole display code.
  model.CopyToRowsBelow(VarInfoMenu::Style, 1);
  // The style alone was copied: c keeps its own 4 digits although b has 7.
  EXPECT_EQ(MainVar("c").DisplayF, (DecForm{FixedDecimal, 4}));
  EXPECT_EQ(MainVar("a").DisplayF.Style, TimeForm);
  model.CopyToRowsBelow(VarInfoMenu::Digits, 1);
  EXPECT_EQ(MainVar("c").DisplayF, (DecForm{FixedDecimal, 7}));
  MainVar("c").Show = -1021;  // selected in the Solution window
  model.CopyToRowsBelow(VarInfoMenu::Display, 1);
  // The code of b replaces the whole of c's value, so nothing of -1021 is left in the result.
  EXPECT_EQ(MainVar("c").Show, 3);
}

TEST(VarInfoKeys, MarkUnmarkAndTheListLimit) {
  test::CheckLines({"a = 1", "b = 2", "c = 3"});
  // The mark is set before the model is built, and the count is expected to be 1 right after
  // construction.
  MainVar("c").KeyVarNo = 1;
  VarInfoModel model;
  ASSERT_EQ(KeyVarCount, 1);
  ASSERT_TRUE(model.ToggleKey(0));
  EXPECT_EQ(MainVar("a").KeyVarNo, 2);  // after the existing key variable
  ASSERT_TRUE(model.ToggleKey(0));
  // Unmarking negates the number instead of clearing it, so marking the same variable again gives
  // back its place: 2, then -2, then 2.
  EXPECT_EQ(MainVar("a").KeyVarNo, -2);
  EXPECT_EQ(model.Cell(KeyColumn, 0).text, " ");
  ASSERT_TRUE(model.ToggleKey(0));
  EXPECT_EQ(MainVar("a").KeyVarNo, 2);
  // Setting the count to the limit directly avoids building a model with that many key variables.
  KeyVarCount = VarInfoMaxKeyVariables;
  // Earlier sounds are dropped, so one found at the end must come from the refused mark.
  test::FakeUI().sounds.clear();
  EXPECT_FALSE(model.ToggleKey(1));
  EXPECT_EQ(MainVar("b").KeyVarNo, 0);
  EXPECT_FALSE(test::FakeUI().sounds.empty());
}

TEST(VarInfoUpdate, EnabledRuleAndGuesses) {
  test::SolveText(ModuleModel);
  VarInfoModel model;
  // The flag is set by hand so that the main program's answer rests on it, here and when it is
  // turned off below.
  SolveSucceeded = true;
  EXPECT_TRUE(model.UpdateEnabled());
  model.Update();
  // Update takes the solved value as the new guess: z = F(2) = 4.
  EXPECT_EQ(MainVar("z").Guess, 4);
  model.ChooseItem(ItemNamed(model, "Module M"));
  // For a Module a successful solve is not enough; the expected answer also depends on its CallNo
  // being 1.
  EXPECT_EQ(model.UpdateEnabled(), BlockList[1]->CallNo == 1);
  SolveSucceeded = false;
  model.ChooseItem(0);
  EXPECT_FALSE(model.UpdateEnabled());
}

TEST(VarInfoCancel, RestoresEveryListedRecord) {
  test::SolveText(ModuleModel);
  // The tuple holds copies of the fields, so edits made through the model do not reach the saved
  // state.
  const auto fields = [](const VariableRec& v) {
    return std::tuple(v.Guess, v.Lower, v.Upper, v.DisplayF, v.Show, v.Units, v.KeyVarNo,
                      v.GuessVarNo, v.AutoSetUnits);
  };
  const auto before = fields(MainVar("z"));
  const auto moduleBefore = fields(*BlockList[1]->Var(1));
  // The parameter list starts with the Function's own name, so x is the second entry, matching row
  // 1 of the routine's list. This is a reference to the live record; xBefore is the copy to
  // compare with.
  ParRec& x = *UserFunctions[1]->FirstParHndl->next;
  const ParRec xBefore = x;
  const std::vector<std::string> commentsBefore = VariableComments;
  test::TempFolder folder;
  const std::string file = folder.Text() + "/z.var";
  // The fields are separated by tabs except at the end, where a digit is joined directly to the
  // comment. The checks after OpenFile expect the comment without that digit.
  std::ofstream(file) << "z\t7.0000E+00\t-infinity\tinfinity\tF3\t1\tm\t1Read from a file\r\n";
  // OpenFile gets this path from the fake file dialog, so it must be queued before the call.
  test::FakeUI().chosenFiles.push_back(file);
  {
    VarInfoModel model;
    model.OpenFile();
    // Proves that the file was really read. Without a change to undo, the comparisons after Cancel
    // would hold without testing anything.
    ASSERT_EQ(MainVar("z").Units, "m");
    ASSERT_EQ(VariableComments[static_cast<std::size_t>(FindVariable("z"))], "Read from a file");
    SolveSucceeded = true;
    model.Update();
    model.ChooseStyle(model.RowOfVariable(FindVariable("z")), 3);
    model.ToggleKey(model.RowOfVariable(FindVariable("z")));
    // Edits in a second and a third block follow, so the undo has to cover more than one kind of
    // record: variables of two blocks and the parameters of a routine.
    model.ChooseItem(ItemNamed(model, "Module M"));
    model.ChooseDigits(0, 9);
    model.SetUnits(0, "kg");
    model.ChooseItem(ItemNamed(model, "Function F"));
    model.ChooseStyle(1, 4);
    model.SetUnits(1, "m");
    // Cancel is called while Function F is the chosen item, yet the main program's and the
    // Module's records must return to their old state too.
    model.Cancel();
    model.Close();
  }
  EXPECT_EQ(fields(MainVar("z")), before);
  EXPECT_EQ(VariableComments, commentsBefore);
  EXPECT_EQ(fields(*BlockList[1]->Var(1)), moduleBefore);
  EXPECT_EQ(x.DisplayF, xBefore.DisplayF);
  EXPECT_EQ(x.Units, xBefore.Units);
  EXPECT_EQ(x.SetUnits, xBefore.SetUnits);
  EXPECT_EQ(x.AutoSetUnits, xBefore.AutoSetUnits);
}

TEST(VarInfoOpening, FromTheEditorOnTheSelectedName) {
  std::vector<std::string> lines;
  // The names a to n all sort before T_out, so the start row cannot be right just by being the
  // first one.
  for (char c = 'a'; c <= 'n'; ++c) lines.push_back(std::string(1, c) + " = 1");
  lines.push_back("T_out = 2");
  test::CheckLines(lines);
  VarInfoFromEquations = true;
  // The blanks around the name must not prevent the match.
  VarInfoModel model(VarInfoOpening{5, " T_out ", {}});
  EXPECT_EQ(model.Cell(NameColumn, model.StartRow()).text, "T_out");
  EXPECT_EQ(model.StartColumn(), GuessColumn);
}

TEST(VarInfoOpening, UnitsModeListsTheEquationsVariables) {
  test::CheckLines({"a = 1", "b = a", "c = 3"});
  VarInfoUnitsMode = true;
  // FindVariable searches the current block, so it must be the main block before the two indexes
  // are looked up.
  CurrentBlock = MainBlock;
  VarInfoModel model(VarInfoOpening{-1, "", {FindVariable("a"), FindVariable("b")}});
  // The list holds just the variables handed over; c belongs to the main program but is left out.
  EXPECT_EQ(RowNames(model), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(model.StartColumn(), UnitsColumn);
  EXPECT_FALSE(model.GridSelectCell(NameColumn, 0));
}

// After units were set, every block's equations wait for a new check; a
// user routine's only while units are checked automatically.
TEST(VarInfoUnits, ChangedUnitsAreCheckedAgain) {
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    test::CheckLines({"FUNCTION F(x)", "F = 2*x", "END", "y = F(3)"});
    FormatInfo.AutoCheckUnits = automatic;
    // The Function sits at index 1, so the list needs at least two entries before it is read.
    ASSERT_GT(UserFunctions.size(), 1u);
    EquationRec* main = MainBlock->FirstEqnHndl;
    EquationRec* routine = UserFunctions[1]->FirstEqnHndl;
    ASSERT_TRUE(main != nullptr && routine != nullptr);
    // Both equations start at 0, so a later -9 can only come from the call under test, and a
    // routine left alone still shows 0.
    main->UnitsOK = routine->UnitsOK = 0;
    MarkUnitsUnchecked();
    EXPECT_EQ(main->UnitsOK, -9);
    EXPECT_EQ(routine->UnitsOK, automatic ? -9 : 0);
  }
}

}  // namespace
}  // namespace zol
