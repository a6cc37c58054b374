// Variable-information files: the lines the writer makes and what the reader
// does with each kind of line, on a small model built by hand.
#include "info/var_info_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/support/hand_model.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::AddModule;
using test::AddVariable;

// Each test builds its own variables in the main program while /m/Pump.ZOL is the open document,
// the name that goes on a file's model line and that a read with checkModel compares with.
class VarInfoFile : public ::testing::Test {
 protected:
  // ReadingLines also calls this by hand after each global reset, so it has to be repeatable and
  // to set every global the fixture relies on.
  void SetUp() override {
    CurrentBlock = MainBlock;
    DocumentFileName = "/m/Pump.ZOL";
  }
  // Writes the file's lines (CR LF) and reads it.
  bool Read(const std::vector<std::string>& lines, bool force = true, bool checkModel = false) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it.
    std::ofstream(file_) << text;
    return ReadVarInfoFile(file_.string(), force, checkModel);
  }
  // Declared before file_, whose initializer asks it for its path; members are built in the order
  // of their declaration.
  test::TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "g.var";
};

// Checks the text made for a main program, a Module and a routine, then feeds the main program's
// lines back through the reader to show that nothing but the selection mark is lost.
TEST_F(VarInfoFile, LinesOfTheWriter) {
  VariableRec& t = AddVariable(*MainBlock, "T");
  t.Guess = 300;
  t.Lower = 0;
  t.DisplayF = {FixedDecimal, 2};
  t.Units = "K";
  t.KeyVarNo = 1;
  // Comments are indexed by variable number, which starts at 1, so two entries are needed to hold
  // the one for T.
  VariableComments.assign(2, "");
  VariableComments[1] = "Inlet temperature";
  VariableRec& selected = AddVariable(*MainBlock, "u");
  // This limit needs more digits than the usual four decimals: 300 is written as 3.0000E+02, but
  // this one as 2.73156E+02, so that reading it back gives the identical long double.
  selected.Lower = 273.156L;
  // The minus sign is the selection mark on format 21. The writer puts out -21 as it stands, and
  // the reader stores 21.
  selected.Show = -21;
  // No line is expected for this variable: the list below holds T and U alone.
  AddVariable(*MainBlock, "@1_U");
  BlockRec& module = AddModule("M1");
  AddVariable(module, "T");
  UserFunctionRec* routine = UserFunctions.Replace(1, std::make_unique<UserFunctionRec>());
  routine->Name = "F";
  routine->FirstParHndl = new ParRec;
  routine->FirstParHndl->Name = "X";
  routine->FirstParHndl->ParVarNo = 1;
  routine->FirstParHndl->DisplayF = {EngDecimal, 3};
  routine->FirstParHndl->Units = "m";

  // The last field joins the key flag and the comment: T, with a key number, ends in 1 and its
  // text, while U ends in a bare 0. The infinite upper limits are written as a word.
  EXPECT_EQ(
      BlockVarInfoLines(*MainBlock),
      (std::vector<std::string>{"T\t3.0000E+02\t0.0000E+00\tinfinity\tF2\t1\tK\t1Inlet temperature",
                                "U\t1.0000E+00\t2.73156E+02\tinfinity\tA4\t-21\t\t0"}));
  // A Module's variable carries the Module's name and a slash. The other fields show the values of
  // a variable nobody has changed: guess 1, no limits, format A4.
  EXPECT_EQ(BlockVarInfoLines(module),
            (std::vector<std::string>{"M1/T\t1.0000E+00\t-infinity\tinfinity\tA4\t1\t\t0"}));
  // A routine's parameter has no guess or limits, so those three fields stay empty but keep their
  // tabs, and the line ends after the units.
  EXPECT_EQ(RoutineVarInfoLines(*routine), (std::vector<std::string>{"F/X\t\t\t\tG3\t1\tm"}));

  // Only the decimal sign of the numbers follows the language setting; the tabs and the word for
  // infinity stay the same.
  SetLanguageCharacters(',');
  EXPECT_EQ(VarInfoLine(*MainBlock, 1),
            "T\t3,0000E+02\t0,0000E+00\tinfinity\tF2\t1\tK\t1Inlet temperature");
  // The setting is global, so it goes back to the point before the lines for reading are made.
  SetLanguageCharacters('.');

  // Read back: the exact limit, and the selection mark dropped.
  const std::vector<std::string> lines = BlockVarInfoLines(*MainBlock);
  // Spoil the values first, so that the checks after the read can pass only if the file restored
  // them.
  selected.Lower = 5;
  selected.Show = 1;
  t.Units = "x";
  ASSERT_TRUE(Read(lines));
  EXPECT_EQ(t.Units, "K");
  EXPECT_EQ(selected.Lower, 273.156L);
  EXPECT_EQ(selected.Show, 21);
}

// The file keeps lines of variables the model does not have, replaces those it does have, and
// stays sorted without regard to letter case.
TEST_F(VarInfoFile, SavingTwiceReplacesLinesUnderTheModelLine) {
  AddVariable(*MainBlock, "b").Guess = 2;
  AddVariable(*MainBlock, "C");
  const std::string path = (folder_.Path() / "p.var").string();
  // Lines of another variable in an order that differs by character code.
  std::ofstream(path) << "//old\r\nZ_\t1\t2\t3\tA4\t1\t\t0\r\na\t1\t2\t3\tA4\t1\t\t0\r\n";
  ASSERT_TRUE(SaveVarInfoFile(path, BlockVarInfoLines(*MainBlock)));
  // Only B changes between the two saves, so a second B line in the result would mean that the
  // save added instead of replacing.
  MainBlock->Var(1)->Guess = 7;
  ASSERT_TRUE(SaveVarInfoFile(path, BlockVarInfoLines(*MainBlock)));
  // By character code Z (90) would come before a (97); here a is first and Z_ last. Their numbers
  // keep the short form they had, so kept lines are copied as text and not written anew. The old
  // model line gives way to the current one.
  EXPECT_EQ(test::ReadFileBytes(path),
            "///m/Pump.ZOL\r\n"
            "a\t1\t2\t3\tA4\t1\t\t0\r\n"
            "B\t7.0000E+00\t-infinity\tinfinity\tA4\t1\t\t0\r\n"
            "C\t1.0000E+00\t-infinity\tinfinity\tA4\t1\t\t0\r\n"
            "Z_\t1\t2\t3\tA4\t1\t\t0\r\n");

  // With this document name no model line is written, and the one from the earlier saves goes too:
  // the file now starts with the line of a.
  DocumentFileName = "/m/notes.txt";
  ASSERT_TRUE(SaveVarInfoFile(path, BlockVarInfoLines(*MainBlock)));
  EXPECT_TRUE(test::ReadFileBytes(path).starts_with("a\t"));
}

// One table of lines, each read into a fresh fixture model.
TEST_F(VarInfoFile, ReadingLines) {
  // The function before runs when the model is built but the file not yet read, check after the
  // read. The flag force stands last so that rows can leave it out.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::function<void()> before;
    std::function<void()> check;
    bool force = true;
  };
  VariableRec* t = nullptr;  // main program: T, T[1;2], S$, unused
  VariableRec* e = nullptr;
  VariableRec* s = nullptr;
  VariableRec* unused = nullptr;
  VariableRec* mt = nullptr;  // Module M1: T
  // The table is built while the pointers above are still null. The lambdas capture them by
  // reference and so see the variables that the loop creates for their row.
  const std::vector<Case> cases = {
      {"numbers written under '.' read under ','",
       {"E[1,2]\t2.5E+00\t-1.0\t4\tF3\t1\tm\t0",
        "T\t3.0000E+02\t-INFINITY\tinfinity\tE2\t-21\tK\t1a"},
       [] { SetLanguageCharacters(','); },
       [&] {
         EXPECT_EQ(e->Guess, 2.5L);
         EXPECT_EQ(e->Lower, -1);
         EXPECT_EQ(e->Upper, 4);
         // The word for infinity is accepted in capitals too.
         EXPECT_EQ(t->Lower, -InfinityValue);
         EXPECT_EQ(t->Upper, InfinityValue);
         EXPECT_EQ(t->DisplayF, (DecForm{FloatDecimal, 2}));
         EXPECT_EQ(t->Show, 21);
       }},
      {"an empty upper limit ends the reading there",
       {"E[1,2]\t5\t0\t9\tA4\t1\t\t0", "T\t7\t0\t\tA4\t1\t\t0", "U\t8\t0\t1\tA4\t1\t\t0"},
       [] {},
       [&] {
         EXPECT_EQ(e->Guess, 5);
         // Fields are taken from left to right, so the guess 7 is already stored when the empty
         // upper limit stops the line; the line of U is never reached.
         EXPECT_EQ(t->Guess, 7);  // applied field by field up to the bad one
         EXPECT_EQ(t->Upper, InfinityValue);
         EXPECT_EQ(unused->Guess, 1);
         EXPECT_FALSE(test::FakeUI().sounds.empty());
       }},
      {"unreadable numbers end the reading",
       {"T\t1e99999\t0\t1\tA4\t1\t\t0", "U\t8\t0\t1\tA4\t1\t\t0"},
       [] {},
       [&] {
         // The exponent is beyond the range of a long double, so the guess keeps its 1, and the
         // next line is not read either.
         EXPECT_EQ(t->Guess, 1);
         EXPECT_EQ(unused->Guess, 1);
       }},
      {"a display digit that is no digit ends the reading",
       {"T\t2\t0\t1\tFx\t1\t\t0", "U\t8\t0\t1\tA4\t1\t\t0"},
       [] {},
       [&] { EXPECT_EQ(unused->Guess, 1); }},
      {"a format code that is no integer gives 1",
       {"T\t2\t0\t1\tA4\tx\tkg", "U\t8\t0\t1\tA4\t99999\t\t0"},
       [] {},
       [&] {
         // Unlike a bad number, a bad format code does not stop the reading: the units after it
         // are still taken, and so is the next line. A code as large as 99999 gives 1 as well.
         EXPECT_EQ(t->Show, 1);
         EXPECT_EQ(t->Units, "kg");
         EXPECT_EQ(unused->Show, 1);
       }},
      {"a quoted string guess keeps its tab",
       {"S$\t'a\tb'\t0\t1\tS0\t1\t\t0"},
       [] {},
       [&] { EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(s->Value)), "a\tb"); }},
      {"without force a variable not in use stays",
       {"U\t8\t0\t1\tA4\t1\t\t0", "T\t9\t0\t1\tA4\t1\t\t0"},
       [] {},
       [&] {
         EXPECT_EQ(unused->Guess, 1);
         EXPECT_EQ(t->Guess, 9);
       },
       false},
      {"Module lines apply only while the Module is current",
       {"M1/T\t4\t0\t1\tA4\t1\t\t0", "T\t6\t0\t1\tA4\t1\t\t0"},
       [] {},
       [&] {
         EXPECT_EQ(mt->Guess, 1);
         EXPECT_EQ(t->Guess, 6);
       }},
      {"Module lines, the Module current",
       {"M1/T\t4\t0\t1\tA4\t1\t\t1", "T\t6\t0\t1\tA4\t1\t\t0"},
       [&] { CurrentBlock = BlockList[1]; },
       [&] {
         EXPECT_EQ(mt->Guess, 4);
         EXPECT_EQ(mt->KeyVarNo, 0);  // key marks belong to the main program
         EXPECT_EQ(t->Guess, 1);
       }},
      {"Ctrl held clears the links of the values read",
       {"T\t6\t0\t1\tA4\t1\t\t0"},
       [&] {
         t->GuessVarNo = t->LowerVarNo = t->UpperVarNo = 2;
         test::FakeUI().ctrlDown = true;
       },
       [&] {
         EXPECT_EQ(t->GuessVarNo, 0);
         EXPECT_EQ(t->LowerVarNo, 0);
         EXPECT_EQ(t->UpperVarNo, 0);
       }},
      {"a key flag gives the next key position",
       {"T\t6\t0\t1\tA4\t1\t\t1 Inlet ", "U\t6\t0\t1\tA4\t1\t\t1"},
       [&] { e->KeyVarNo = 3; },
       [&] {
         // The flag only says that a variable is a key; its position is one more than the highest
         // in use. E has 3, so T gets 4 and U gets 5. The blanks around the comment are trimmed.
         EXPECT_EQ(t->KeyVarNo, 4);
         EXPECT_EQ(VariableComments[static_cast<std::size_t>(FindVariable("T"))], "Inlet");
         EXPECT_EQ(unused->KeyVarNo, 5);
         EXPECT_EQ(e->KeyVarNo, 3);
       }},
      {"lines without tabs, comments, odd names",
       {"//RG 1 2", "W\t1\t2", "nope/T\t5\t0\t1\tA4\t1\t\t0", "/\t\t", "T\t5\t0\t1\tA4\t1\t\t0",
        "no tab", "U\t8\t0\t1\tA4\t1\t\t0"},
       [] {},
       [&] {
         // An unknown variable, an unknown Module and a bare slash are passed over, so T is still
         // read. The line without a tab ends the reading, which leaves U at 1; the comment line
         // has no tab either but does not.
         EXPECT_EQ(t->Guess, 5);
         EXPECT_EQ(unused->Guess, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows must not see each other's variables, links, current block or decimal sign, so
    // everything is reset and the model built anew.
    ResetAllGlobalState();
    SetUp();
    test::FakeUI().sounds.clear();
    test::FakeUI().ctrlDown = false;
    e = &AddVariable(*MainBlock, "E[1,2]");
    s = &AddVariable(*MainBlock, "S$");
    t = &AddVariable(*MainBlock, "T");
    // The last argument marks U as not in use, which matters in the row read without force.
    unused = &AddVariable(*MainBlock, "U", 0);
    mt = &AddVariable(AddModule("M1"), "T");
    c.before();
    // The read answers true even in the rows where a bad line ends it early; only the checks show
    // how far it came.
    ASSERT_TRUE(Read(c.lines, c.force));
    c.check();
  }
}

TEST_F(VarInfoFile, ModelLineAndMissingFile) {
  VariableRec& t = AddVariable(*MainBlock, "T");
  // The answer must be queued before the read, which asks its question while running. No makes it
  // return false with T untouched.
  test::FakeUI().answers.push_back(mrNo);
  EXPECT_FALSE(Read({"///m/other.ZOL", "T\t5\t0\t1\tA4\t1\t\t0"}, true, true));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "This variable information file was saved with file /m/other.ZOL.  Continue?");
  EXPECT_EQ(t.Guess, 1);
  // The same model, in another letter case and folder: no question.
  EXPECT_TRUE(Read({"///x/PUMP.zol", "T\t5\t0\t1\tA4\t1\t\t0"}, true, true));
  EXPECT_EQ(t.Guess, 5);

  EXPECT_FALSE(ReadVarInfoFile("/m/x.var", false, false));
  // This is the second alert in all, which also proves that the matching model line above raised
  // none.
  ASSERT_EQ(test::FakeUI().alerts.size(), 2u);
  EXPECT_EQ(test::FakeUI().alerts[1].text, "File /m/x.var was not found.");
  EXPECT_EQ(test::FakeUI().alerts[1].icon, AlertIcon::Error);
}

}  // namespace
}  // namespace zol
