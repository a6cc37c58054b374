// Typing into the Variable Information grid and applying it with OK and
// Apply: numbers, links and expressions, the fill handle, renames carried
// into the Equations text, array propagation and the VARINFO macro lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "tests/windows/dialogs/var_info/var_info_variables.h"
#include "tables/arrays_tables.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {
namespace {

using test::MainVar;

// FindVariable looks a name up in CurrentBlock, so the helper switches to the main program for the
// lookup and puts the caller's block back. The row it returns fits the model only while the model
// lists the main program.
int Row(const VarInfoModel& model, const std::string& name) {
  const BlockRec* held = CurrentBlock;
  CurrentBlock = MainBlock;
  const int row = model.RowOfVariable(FindVariable(name));
  CurrentBlock = const_cast<BlockRec*>(held);
  return row;
}

TEST(VarInfoEntry, NumbersAndLinks) {
  test::SolveText("X = 1\r\nT = 4\r\nW = X + T");
  struct Case {
    int col;
    const char* typed;
    const char* shown;  // the cell afterwards; nullptr: the cell is rejected
    bool linked;
  };
  // An entry is taken as a number, as infinity in upper or lower case, or as the name of a
  // variable, which becomes a link. Blanks around a name are dropped and the cell shows the
  // variable's own spelling: "t" typed comes back as "T". Q names no variable here and 1.5.5 is
  // neither number nor name, so both are rejected.
  const Case cases[] = {
      {UpperColumn, "inf", "infinity", false}, {LowerColumn, "-INF", "-infinity", false},
      {GuessColumn, "1e3", "1000", false},     {GuessColumn, " T ", "T", true},
      {LowerColumn, "t", "T", true},           {GuessColumn, "Q", nullptr, false},
      {GuessColumn, "1.5.5", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    VarInfoModel model;
    model.ShowValue = false;
    const int row = Row(model, "X");
    model.GridSetEditText(c.col, row, c.typed);
    if (c.shown == nullptr) {
      // ErrRow and ErrCol hold the position of the rejected cell. An accepted entry leaves ErrCol
      // at 0, so that column alone tells whether a cell is waiting to be corrected.
      EXPECT_EQ(model.ErrRow, row);
      EXPECT_EQ(model.ErrCol, c.col);
      continue;
    }
    EXPECT_EQ(model.ErrCol, 0);
    EXPECT_EQ(model.Cell(c.col, row).text, c.shown);
    const VariableRec& x = MainVar("X");
    const SmallInt link = c.col == GuessColumn ? x.GuessVarNo : x.LowerVarNo;
    EXPECT_EQ(link != 0, c.linked);
    // A link copies the supplier's current value.
    if (c.linked) {
      EXPECT_EQ(c.col == GuessColumn ? x.Guess : x.Lower, MainVar("T").Value);
    }
    // The block is solved once for the whole table, so Cancel has to take the entry back;
    // otherwise a link made by one case would still be there in the next.
    model.Cancel();
  }
}

// After a solve InUse is negative and the guess cell is bold. Typing a guess sets InUse to 1,
// which takes the variable out of the solved state, so the cell loses its bold and Guess holds the
// typed 7.
TEST(VarInfoEntry, SolvedVariableShowsItsGuessOnceTypedInto) {
  test::SolveText("X = 2");
  VarInfoModel model;
  ASSERT_LT(MainVar("X").InUse, 0);
  EXPECT_TRUE(model.Cell(GuessColumn, 0).bold);
  model.GridSetEditText(GuessColumn, 0, "7");
  EXPECT_EQ(MainVar("X").InUse, 1);
  EXPECT_FALSE(model.Cell(GuessColumn, 0).bold);
  EXPECT_EQ(MainVar("X").Guess, 7);
}

// An expression is settled in two steps: typing it leaves the cell marked in ErrCol, and the click
// on another cell checks it. GridClick returns nothing when the move may go ahead, or else the
// cell to return to.
TEST(VarInfoEntry, Expressions) {
  test::SolveText("X = 1\r\nXY = 2\r\nT = 4");
  VarInfoModel model;
  const int x = Row(model, "X");
  const int xy = Row(model, "XY");
  model.GridSetEditText(GuessColumn, xy, "T+1");
  ASSERT_FALSE(model.GridClick(UnitsColumn, xy).has_value());
  model.GridSetEditText(GuessColumn, x, "2*T");
  EXPECT_EQ(model.ErrCol, GuessColumn);
  ASSERT_FALSE(model.GridClick(UnitsColumn, x).has_value());
  // Typing a second expression replaces the first: the list ends with one equation for X, 3*T, and
  // none for 2*T. XY was entered before it because its name begins with X; its equation must
  // survive the replacement.
  model.GridSetEditText(GuessColumn, x, "3*T");
  ASSERT_FALSE(model.GridClick(UnitsColumn, x).has_value());
  EXPECT_EQ(MainBlock->VarInfoEqnList, (std::vector<std::string>{"@1_XY=T+1", "@1_X=3*T"}));
  EXPECT_EQ(model.Cell(GuessColumn, x).text, "3*T");
  // The guess is linked to the variable that the stored equation defines. Its name is built from a
  // number for the column and the variable's name: @1_X for the guess of X, @3_X for its upper
  // limit.
  EXPECT_EQ(MainVar("X").GuessVarNo, FindVariable("@1_X"));

  // "+5" is no number: an expression too.
  model.GridSetEditText(UpperColumn, x, "+5");
  // The equation is already in the list here, before any click has left the cell.
  EXPECT_TRUE(model.isEqn());
  EXPECT_EQ(MainBlock->VarInfoEqnList.back(), "@3_X=+5");

  // A name the block lacks: message 3420, the cell stays rejected and the
  // error state is clear.
  test::FakeUI().alerts.clear();
  model.GridSetEditText(LowerColumn, x, "2*Q");
  const std::optional<std::pair<int, int>> back = model.GridClick(UnitsColumn, x);
  ASSERT_TRUE(back.has_value());
  // The pair is row first, then column, the reverse of the order in which GridClick takes its
  // arguments.
  EXPECT_EQ(*back, std::make_pair(x, static_cast<int>(LowerColumn)));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "The expression 2*Q uses Q, which is not a variable of the main program.");
  EXPECT_EQ(ErrorState, 0);
}

TEST(VarInfoEntry, CollapsedArrays) {
  test::SolveText("X[1]=1\r\nX[2]=2\r\nX[3]=3\r\nY[1]=5\r\nY[2]=6\r\nZ[1]=0\r\nZ[2]=0");
  VarInfoModel model;
  ASSERT_FALSE(model.ShowArrays());
  const int x = Row(model, "X[1]");
  // The array has a single row, that of its first element, and Y[] links element by element: X[1]
  // to Y[1] and X[2] to Y[2]. X[3] has no partner, so it keeps link number 0, and the entry is
  // still accepted.
  model.GridSetEditText(GuessColumn, x, "Y[]");
  EXPECT_EQ(model.ErrCol, 0);
  EXPECT_EQ(MainVar("X[1]").GuessVarNo, FindVariable("Y[1]"));
  EXPECT_EQ(MainVar("X[2]").GuessVarNo, FindVariable("Y[2]"));
  EXPECT_EQ(MainVar("X[3]").GuessVarNo, 0);  // Y[3] is missing
  model.GridSetEditText(LowerColumn, x, "-2");
  for (const char* name : {"X[1]", "X[2]", "X[3]"}) EXPECT_EQ(MainVar(name).Lower, -2) << name;

  // The fill handle passes a value on to every element of a collapsed row.
  model.GridSetEditText(UpperColumn, x, "9");
  // The target is the row of Z[1], the only one its array has, so Z[2] can get the 9 only by being
  // reached through that row.
  model.FillDown(UpperColumn, x, Row(model, "Z[1]"));
  EXPECT_EQ(MainVar("Z[2]").Upper, 9);
}

TEST(VarInfoEntry, UnitsCommentsAndFillHandle) {
  test::SolveText("a = 1\r\nb = 2\r\nc = 3\r\nd = 4\r\ne = 5");
  VarInfoModel model;
  // Plain row numbers do here, as a to e are listed in that order from row 0; row 1 is b.
  model.GridSetEditText(UnitsColumn, 1, "kJ/kg");
  model.GridSetEditText(CommentColumn, 1, "the b");
  EXPECT_EQ(model.Cell(CommentColumn, 1).text, "the b");
  // Set beforehand so that the check below shows the fill clearing the flag: units copied by hand
  // no longer count as set automatically.
  MainVar("d").AutoSetUnits = true;
  // The last argument is the final row filled, itself included: rows 2 to 4 receive the units of
  // row 1, and row 0 is left as it was.
  model.FillDown(UnitsColumn, 1, 4);
  for (const char* name : {"b", "c", "d", "e"}) {
    EXPECT_EQ(MainVar(name).Units, "kJ/kg") << name;
    EXPECT_FALSE(MainVar(name).AutoSetUnits) << name;
  }
  EXPECT_EQ(MainVar("a").Units, "");
  model.GridSetEditText(GuessColumn, 0, "b");
  // A link is passed down as a link and not as the number it supplied, so the guess of c ends up
  // pointing at b too.
  model.FillDown(GuessColumn, 0, 2);
  EXPECT_EQ(MainVar("c").GuessVarNo, FindVariable("b"));
}

TEST(VarInfoApply, RenameCarriedIntoTheText) {
  // The letter y also stands in places that must not change: inside a comment, within the longer
  // name yy, and as the unit argument of CONVERT.
  test::SolveText("x = 2*y\r\ny = 3 {y is the input}\r\nyy = CONVERT(y, ft)");
  VarInfoModel model;
  model.GridSetEditText(NameColumn, Row(model, "y"), "height");
  // The answer has to be queued first, because the question is asked from within ApplyChanges. The
  // argument false is the dialog's OK, true is Apply.
  test::FakeUI().answers.push_back(mrYes);
  ASSERT_TRUE(model.ApplyChanges(false));
  EXPECT_EQ(EquationsText, "x = 2*height\r\nheight = 3 {y is the input}\r\nyy = CONVERT(y, ft)");
  EXPECT_EQ(test::FakeUI().alerts.back().text, "Change every occurrence of variable y to height?");
  EXPECT_EQ(MainVar("height").Name, "height");
}

// The second rename of one OK finds the comments where the first rename's
// longer names moved them, also past occurrences behind a comment.
TEST(VarInfoApply, ASecondRenameKeepsOutOfMovedComments) {
  // Renaming a lengthens the text by seven characters before the comment, so {b} moves from offset
  // 6 to 13. With the old offsets, the b in the comment would pass for an occurrence of the
  // variable.
  test::SolveText("b = a {b} + a\r\na = 1");
  VarInfoModel model;
  model.GridSetEditText(NameColumn, Row(model, "a"), "abcdefgh");
  model.GridSetEditText(NameColumn, Row(model, "b"), "c");
  test::FakeUI().answers = {mrYes, mrYes};
  ASSERT_TRUE(model.ApplyChanges(false));
  EXPECT_EQ(EquationsText, "c = abcdefgh {b} + abcdefgh\r\nabcdefgh = 1");
}

TEST(VarInfoApply, AllRenamesTheRestOfTheBlockAndTheNextBlockAsks) {
  test::SolveText(
      "MODULE M(a : b)\r\nb = a*k\r\nk = 2\r\nEND\r\nCALL M(3 : y)\r\nk = 5\r\nw = k + y");
  VarInfoModel model;
  ASSERT_EQ(model.Items()[1].caption, "Module M");
  model.ChooseItem(1);
  const BlockRec& module = *model.Items()[1].block;
  // Row searches the main program only, so the module's rows are found by comparing the names in
  // the module's own block. A name that is not listed gives -1.
  auto rowOf = [&](const std::string& name) {
    for (int row = 0; row < model.NVarNoArray(); ++row)
      if (module.Var(model.VariableOfRow(row))->Name == name) return row;
    return -1;
  };
  model.GridSetEditText(NameColumn, rowOf("b"), "c");
  model.GridSetEditText(NameColumn, rowOf("k"), "q");
  // Entries go to the block that is listed, so the main program must be chosen again before its k
  // is renamed. The names typed for the module are kept across the switch.
  model.ChooseItem(0);
  model.GridSetEditText(NameColumn, Row(model, "k"), "z");
  test::FakeUI().alerts.clear();
  // The answers are used in block order, not typing order: Yes goes to k in the main program, All
  // to b in the module. All then covers the module's k as well, so three renames ask only two
  // questions.
  test::FakeUI().answers = {mrYes, mrAll};
  ASSERT_TRUE(model.ApplyChanges(false));
  EXPECT_EQ(EquationsText,
            "MODULE M(a : c)\r\nc = a*q\r\nq = 2\r\nEND\r\nCALL M(3 : y)\r\nz = 5\r\nw = z + y");
  ASSERT_EQ(test::FakeUI().alerts.size(), 2u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "Change every occurrence of variable k in the main program to z?");
  EXPECT_EQ(test::FakeUI().alerts[1].text,
            "Change every occurrence of variable b in Module M to c?");
}

TEST(VarInfoApply, RefusedNamesKeepTheDialogOpen) {
  struct Case {
    const char* newName;
    const char* message;
  };
  const Case cases[] = {
      {"Z", "Variable X cannot be changed to Z because variable Z is already defined."},
      {"a+b", "a+b is not a legal variable name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newName);
    test::SolveText("X = 1\r\nZ = 2");
    VarInfoModel model;
    model.GridSetEditText(NameColumn, Row(model, "X"), c.newName);
    // A refused name makes ApplyChanges return false, and the text stays as it was.
    EXPECT_FALSE(model.ApplyChanges(false));
    EXPECT_EQ(test::FakeUI().alerts.back().text, c.message);
    EXPECT_EQ(EquationsText, "X = 1\r\nZ = 2");
  }
}

// An OK stopped by a refused name keeps the renames it carried out before:
// Cancel then leaves names and text in agreement.
TEST(VarInfoApply, CancelAfterARefusedNameKeepsEarlierRenames) {
  test::SolveText("a = 1\r\nw = a\r\nZ = 2");
  VarInfoModel model;
  model.GridSetEditText(NameColumn, Row(model, "a"), "q");
  model.GridSetEditText(NameColumn, Row(model, "w"), "Z");
  // This Yes is for a to q; the attempt to turn w into Z ends in the refusal instead.
  test::FakeUI().answers.push_back(mrYes);
  EXPECT_FALSE(model.ApplyChanges(false));
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "Variable w cannot be changed to Z because variable Z is already defined.");
  model.Cancel();
  EXPECT_EQ(EquationsText, "q = 1\r\nw = q\r\nZ = 2");
  CurrentBlock = MainBlock;
  const std::int32_t q = FindVariable("q");
  ASSERT_GT(q, 0);
  EXPECT_EQ(MainBlock->Var(q)->Name, "q");
  EXPECT_EQ(MainVar("w").Name, "w");
}

TEST(VarInfoApply, NoKeepsTheOldNameAndApplyThenCancelAgrees) {
  test::SolveText("x = 1\r\nw = x");
  {
    VarInfoModel model;
    model.GridSetEditText(NameColumn, Row(model, "x"), "q");
    test::FakeUI().answers.push_back(mrNo);
    // Answering No still counts as success, unlike a refused name: the typed name is dropped and
    // ApplyChanges returns true.
    ASSERT_TRUE(model.ApplyChanges(false));
    EXPECT_EQ(MainVar("x").Name, "x");
    EXPECT_EQ(EquationsText, "x = 1\r\nw = x");
  }
  VarInfoModel model;
  model.GridSetEditText(NameColumn, Row(model, "x"), "q");
  model.GridSetEditText(UnitsColumn, Row(model, "w"), "m");
  test::FakeUI().answers.push_back(mrYes);
  ASSERT_TRUE(model.ApplyChanges(true));
  model.Cancel();
  // The rename stays, the units go back.
  EXPECT_EQ(EquationsText, "q = 1\r\nw = q");
  // The test does not depend on which of the two variable numbers the renamed variable has, so it
  // accepts either.
  EXPECT_EQ(MainBlock->Var(1)->Name == "q" || MainBlock->Var(2)->Name == "q", true);
  EXPECT_EQ(MainVar("w").Units, "");
}

TEST(VarInfoApply, ArrayElementsFollowTheFirst) {
  test::SolveText("A[1]=1\r\nA[2]=2\r\nA[3]=3");
  VarInfoModel model;
  const int row = Row(model, "A[1]");
  // Only the row of the first element is edited; the checks on A[2] and A[3] come after
  // ApplyChanges, which has by then carried units and format to them.
  model.GridSetEditText(UnitsColumn, row, "K");
  model.ChooseStyle(row, 2);  // fixed decimal
  ASSERT_TRUE(model.ApplyChanges(false));
  for (const char* name : {"A[2]", "A[3]"}) {
    EXPECT_EQ(MainVar(name).Units, "K") << name;
    EXPECT_EQ(MainVar(name).DisplayF.Style, FixedDecimal) << name;
  }
}

// The row of a collapsed array, given a new base name, renames the whole array.
TEST(VarInfoApply, ACollapsedRowRenamesTheArray) {
  test::SolveText("X[1]=1\r\nX[2]=X[1]+1\r\nAX[1]=3\r\nw = X[2]");
  VarInfoModel model;
  ASSERT_FALSE(model.ShowArrays());
  // The base name is typed without an index, and the elements keep theirs. AX[1] ends in the same
  // characters as X[1] and must stay untouched.
  model.GridSetEditText(NameColumn, Row(model, "X[1]"), "Y");
  test::FakeUI().answers.push_back(mrYes);
  ASSERT_TRUE(model.ApplyChanges(false));
  EXPECT_EQ(test::FakeUI().alerts.back().text, "Change every occurrence of array X[] to Y[]?");
  EXPECT_EQ(EquationsText, "Y[1]=1\r\nY[2]=Y[1]+1\r\nAX[1]=3\r\nw = Y[2]");
  CurrentBlock = MainBlock;
  for (const char* name : {"Y[1]", "Y[2]"}) {
    const std::int32_t n = FindVariable(name);
    ASSERT_GT(n, 0) << name;
    EXPECT_EQ(MainBlock->Var(n)->Name, name);
  }
  // FindVariable gives 0 for a name the block does not have, so this shows that the old name is
  // gone.
  EXPECT_EQ(FindVariable("X[1]"), 0);
  EXPECT_GT(FindVariable("AX[1]"), 0);
}

TEST(VarInfoApply, AFormatChangeReachesTheArraysTable) {
  FormatInfo.UseArrayWindow = true;
  test::SolveText("$ARRAYS ON\r\nA[1..3] = [1, 2, 3]\r\nB[1..3] = [4, 5, 6]");
  // The tables must exist before the format changes, so that ApplyChanges has a column to pass the
  // new format to.
  FillArraysTables(true);
  ASSERT_NE(TableWindows[ArraysKind], nullptr);
  VarInfoModel model;
  const int row = Row(model, "A[1]");
  model.ChooseStyle(row, 2);  // fixed decimal
  model.ChooseDigits(row, 5);
  ASSERT_TRUE(model.ApplyChanges(false));
  // The tables are filled again after a solve: the column keeps the format.
  FillArraysTables(false);
  std::vector<DecForm> forms;
  // The list has one link for each of the two arrays. The one for A must carry the five fixed
  // digits, while the one for B still matches its own variable, so the change stayed with A.
  for (const TDataLink* link = TableWindows[ArraysKind]->FirstDataLink; link != nullptr;
       link = link->Next)
    forms.push_back(link->LForm);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0], (DecForm{FixedDecimal, 5}));
  EXPECT_EQ(forms[1], MainVar("B[1]").DisplayF);
}

TEST(VarInfoApply, MacroLines) {
  test::SolveText("SUBPROGRAM S(a : X)\r\nX = a\r\nEND\r\nCALL S(1 : b)\r\nX = 0.5\r\nS$ = 'a'");
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  // This comes before the model is built, so 0 is the value it opens with and the later lower
  // limit counts as a change.
  MainVar("X").Lower = 0;
  VarInfoModel model;
  model.SetShowStrings(true);
  VariableRec& x = MainVar("X");
  x.Units = "kJ/kg";
  // The value lies far beyond the range of a double, and the macro line writes it as -infinity.
  x.Lower = -1E3999L;
  x.Guess = 0.123456L;
  x.DisplayF = {Auto, 3};
  MainVar("S$").DisplayF.Digits = 3;
  BlockRec* s = nullptr;
  for (BlockRec* block : BlockList)
    if (block != nullptr && block->Name == "S") s = block;
  ASSERT_NE(s, nullptr);
  // The subprogram has an X of its own. FindVariable must search there, or the guess of 5 would be
  // set through the number of the main program's X.
  CurrentBlock = s;
  s->Var(FindVariable("X"))->Guess = 5;
  ASSERT_TRUE(model.ApplyChanges(true));
  // Only settings that changed since the model was built are written, so the upper limit of X does
  // not appear. Variables of the main program stand under their bare name, those of the subprogram
  // behind S/. The A in A3 is the automatic style, and the string variable has digits alone.
  const std::vector<std::string> expected = {
      "VARINFO  S$   DISPLAY=3",
      "VARINFO  X   GUESS=0.123456 LOWER=-infinity DISPLAY=A3 UNITS='kJ/kg'",
      "VARINFO  S/X   GUESS=5",
  };
  EXPECT_EQ(recorded.lines, expected);
  // OK after Apply records the same lines again; nothing while not recording.
  ASSERT_TRUE(model.ApplyChanges(false));
  EXPECT_EQ(recorded.lines.size(), 6u);
  MacroRecording = false;
  ASSERT_TRUE(model.ApplyChanges(false));
  EXPECT_EQ(recorded.lines.size(), 6u);
}

}  // namespace
}  // namespace zol
