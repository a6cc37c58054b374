// The VARINFO lines that the Variable Information dialog records, played
// back through VAR on the model as it was at opening, give the same guesses,
// limits, formats and units as the edits did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/model_reset.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "macros/variable_commands.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {
namespace {

// Both the main program and subprogram S have an X, so a played-back line that reached the wrong
// block would show up in the comparison. S$ adds a string variable.
const char* const Model =
    "SUBPROGRAM S(a : X)\r\nX = a\r\nEND\r\nCALL S(1 : b)\r\nX = 0.5\r\nS$ = 'a'";

// The comparison is case-sensitive, and a name that matches no block yields the main block rather
// than an error.
BlockRec& BlockNamed(const std::string& name) {
  for (BlockRec* block : BlockList)
    if (block != nullptr && block->Name == name) return *block;
  return *MainBlock;
}

// What VAR sets, of one variable.
struct VarInfoState {
  Extended guess, lower, upper;
  DecForm form;
  std::string units;
  bool operator==(const VarInfoState&) const = default;
};

// FindVariable searches the block in CurrentBlock, so that is switched for the lookup and then set
// to MainBlock, whatever it was before. The variable must exist in the block, because the result
// is dereferenced.
VarInfoState StateOf(BlockRec& block, const std::string& name) {
  CurrentBlock = &block;
  const VariableRec& v = *block.Var(FindVariable(name));
  CurrentBlock = MainBlock;
  return {v.Guess, v.Lower, v.Upper, v.DisplayF, v.Units};
}

// The order is fixed: 0 is the main X, 1 is S$ and 2 is the X of S. A failing comparison at the
// end of the test traces these indexes.
std::vector<VarInfoState> States() {
  return {StateOf(*MainBlock, "X"), StateOf(*MainBlock, "S$"), StateOf(BlockNamed("S"), "X")};
}

int RowOf(const VarInfoModel& model, BlockRec& block, const std::string& name) {
  CurrentBlock = &block;
  const int row = model.RowOfVariable(FindVariable(name));
  CurrentBlock = MainBlock;
  return row;
}

TEST(VarInfoPlayback, RecordedLinesRepeatTheEdits) {
  test::SolveText(Model);
  const std::vector<VarInfoState> atOpening = States();
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  {
    VarInfoModel model;
    // Strings are shown before any row is looked up, so that S$ has a row and the row numbers fit
    // the list being edited.
    model.SetShowStrings(true);
    const int x = RowOf(model, *MainBlock, "X");
    model.GridSetEditText(GuessColumn, x, "0.123456");
    model.GridSetEditText(LowerColumn, x, "-2.5");
    model.GridSetEditText(UpperColumn, x, "1e3");
    model.GridSetEditText(UnitsColumn, x, "kJ/kg");
    model.ChooseStyle(x, 1);  // automatic
    model.ChooseDigits(x, 2);
    model.ChooseDigits(RowOf(model, *MainBlock, "S$"), 3);
    // The item of block S is chosen first, so that the rows looked up below are those of S and not
    // of the main program.
    for (int item = 0; item < static_cast<int>(model.Items().size()); ++item)
      if (model.Items()[static_cast<std::size_t>(item)].block == &BlockNamed("S"))
        model.ChooseItem(item);
    model.GridSetEditText(GuessColumn, RowOf(model, BlockNamed("S"), "X"), "5");
    model.GridSetEditText(UnitsColumn, RowOf(model, BlockNamed("S"), "X"), "m");
    ASSERT_TRUE(model.ApplyChanges(false));
    model.Close();
  }
  MacroRecording = false;
  const std::vector<VarInfoState> edited = States();
  // If the edits had changed nothing, the playback below would pass without proving anything.
  ASSERT_NE(edited, atOpening);
  // Nine edits on three variables give three lines: the edits of one variable share a line.
  ASSERT_EQ(recorded.lines.size(), 3u);

  // The model as it was at opening.
  ResetModel();
  test::SolveText(Model);
  ASSERT_EQ(States(), atOpening);
  for (const std::string& line : recorded.lines) {
    bool handled = false;
    VarCommand(line, handled);
    EXPECT_TRUE(handled) << line;
    EXPECT_EQ(ErrorState, 0) << line;
  }
  const std::vector<VarInfoState> played = States();
  for (std::size_t i = 0; i < edited.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(played[i].guess, edited[i].guess);
    EXPECT_EQ(played[i].lower, edited[i].lower);
    EXPECT_EQ(played[i].upper, edited[i].upper);
    EXPECT_EQ(played[i].form, edited[i].form);
    EXPECT_EQ(played[i].units, edited[i].units);
  }
}

}  // namespace
}  // namespace zol
