// "$SAVELOOKUP" and "$SAVETABLE": the arguments as read, and the files the
// tables are written to after a solve and during a table run.
#include "compiler/save_table_directive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "compiler/solve_step_services.h"
#include "compiler/table_run.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/windows/warnings_window.h"
#include "tables/table_form.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// CurrentFolder points at the temporary folder, so a file named without a path lands where Exists
// and File look for it. The window is registered by address and is a member of the fixture, so
// TearDown has to unregister it before the fixture is destroyed.
class SaveTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWindow<WarningsWindow>(&warnings);
    CurrentFolder = folder.Text();
  }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  bool Exists(const std::string& file) const {
    return std::filesystem::exists(folder.Path() / file);
  }
  std::string File(const std::string& file) const {
    return test::ReadFileBytes(folder.Path() / file);
  }

  test::TempFolder folder;
  test::RecordingWarningsWindow warnings;
};

// One table of each kind exists before the texts are parsed, so a refusal comes from the text and
// not from a missing table. The Parametric "Table 1" and the Lookup "Table1" differ only by a
// blank, which the cases with a tab name depend on.
TEST_F(SaveTableTest, ArgumentsGiveTheTableKindOptionsAndFile) {
  test::MakeParametricTable(2, {static_cast<SmallInt>(test::AddMainVariable("x"))}, "Table 1");
  test::MakeLookupTable(3, 1, "Table1");
  NewTableKind = ArraysKind;
  NewTable(ArraysKind);
  NewTable(IntegralKind);
  test::AddMainVariable("n$");
  // A kind of 0 says that parsing must fail. An empty error on such a case leaves the message
  // unchecked and tests the refusal only. Some flags are set without being typed: E for a Lookup
  // table with object 1, and F for the Parametric table.
  struct Case {
    std::string text;
    int object;
    int kind;  // 0: the error
    std::string file;
    std::string options;  // the flags set, in the order E N A Q F T
    std::string error;
  };
  // INT is one letter too short: the cases accept INTE, INTEGRAL and IntegralTable, while INT and
  // INTEGRALTABLES are refused. The message repeats the arguments as they were written.
  const std::string syntax647 =
      "Error encountered while trying to compile $SAVETABLE INT 'i.txt'.  Check to ensure that "
      "the format is correct";
  // clang-format off
  const Case cases[] = {
      {"INTE 'i.txt'", 2, IntegralKind, "'i.txt'", "", ""},
      {"INTEGRAL 'i.txt' /N /T", 2, IntegralKind, "'i.txt'", "NT", ""},
      {"IntegralTable 'i.txt'/E", 2, IntegralKind, "'i.txt'", "E", ""},
      {"INT 'i.txt'", 2, 0, "", "", syntax647},
      {"'Integral Table' 'i.txt'", 2, 0, "", "", "Error encountered while trying to compile "
       "$SAVETABLE 'Integral Table' 'i.txt'.  Check to ensure that the format is correct"},
      {"INTEGRALTABLES 'i.txt'", 2, 0, "", "", ""},
      {"ARRAYS a.csv /A /Q", 2, ArraysKind, "a.csv", "AQ", ""},
      {"Parametric 'out.csv'", 2, ParametricKind, "'out.csv'", "F", ""},
      {"Table1 data", 1, LookupKind, "data", "E", ""},
      {"Lookup 'c:/Tab.txt'", 2, LookupKind, "'c:/Tab.txt'", "", ""},
      {"Lookup 'x.txt' /t,/n", 2, LookupKind, "'x.txt' ,", "NT", ""},
      // An absolute name keeps its "/t", "/e", "/a" ...: only options standing alone count.
      {"Lookup /tmp/k_copy.csv", 2, LookupKind, "/tmp/k_copy.csv", "", ""},
      {"Table1 /tmp/k_copy.csv /t", 1, LookupKind, "/tmp/k_copy.csv", "ET", ""},
      {"ARRAYS /e/n/a/q/f/t.csv /Fast", 2, ArraysKind, "/e/n/a/q/f/t.csv /Fast", "", ""},
      {"Lookup 'x.txt' ,/N /F", 2, LookupKind, "'x.txt' ,", "NF", ""},
      {"'Lookup 'x.txt'", 2, LookupKind, "x.txt'", "", ""},
      {"'Lookup x.txt", 2, 0, "", "", "A quote character is missing."},
      {"Lookup", 2, 0, "", "", "End of data encountered while reading Lookup."},
      {"n$ 'x.txt'", 2, 0, "", "", ""},
      {"m$ 'x.txt'", 2, 0, "", "", "The table name provided to the $SAVETABLE directive (m$) "
       "either does not exist or is not a valid string variable"},
      {"Parametric:Run2 'p.txt'", 2, 0, "", "", "The $SaveTable directive could not be completed "
       "because the Parametric table Run2 does not exist."},
      // A blank ends the name: an empty tab keeps the table shown.
      {"parametric: table 1 'p.txt'", 2, ParametricKind, "table 1 'p.txt'", "F", ""},
      {"Parametric:Table 'p.txt'", 2, 0, "", "", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared for each case, so that an error left by one text cannot be taken for the outcome of
    // the next.
    ErrorState = 0;
    SaveTableArguments parsed;
    const bool ok = ParseSaveTableArguments(c.text, c.object, parsed);
    EXPECT_EQ(ok, c.kind != 0);
    if (!c.error.empty()) {
      // Errors come in two forms. With ErrPreparedText the finished message is in
      // ErrorMessageText; for other codes it is looked up by number.
      EXPECT_EQ(ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState),
                c.error);
    }
    if (!ok) continue;
    EXPECT_EQ(parsed.Kind, c.kind);
    EXPECT_EQ(parsed.FilePart, c.file);
    std::string options;
    // The letters are added in this fixed order, whatever the order in the text, so "/t,/n" is
    // expected as "NT". Writing std::pair on the first element gives the list its type, which the
    // plain braces after it then follow.
    for (const auto& [flag, letter] : {std::pair{parsed.LookupHeader, 'E'},
                                       {parsed.Names, 'N'},
                                       {parsed.Append, 'A'},
                                       {parsed.NoQuotes, 'Q'},
                                       {parsed.FinalOnly, 'F'},
                                       {parsed.Transposed, 'T'}})
      if (flag) options += letter;
    EXPECT_EQ(options, c.options);
  }
}

// The three entries that cannot be carried out come first, so t.lkt can exist only if the list
// went on after each warning. The name "t" has no extension and receives ".lkt".
TEST_F(SaveTableTest, AMissingWindowOrTabIsAWarningAndTheNextEntryFollows) {
  test::MakeLookupTable(2, 1, "Table1");
  PostSolveSaveList = {{"Parametric 'p.txt'", SaveTableObject},
                       {"Integral 'i.txt'", SaveTableObject},
                       {"Lookup:Other 'o.txt'", SaveTableObject},
                       {"Table1 t", SaveLookupObject}};
  SaveTableDirective(0);
  EXPECT_EQ(warnings.lines,
            (std::vector<std::string>{"A Parametric table must exist to use this command.",
                                      "A Integral table must exist to use this command.",
                                      "The $SaveTable directive could not be completed because the "
                                      "Lookup table Other does not exist."}));
  EXPECT_TRUE(Exists("t.lkt"));
  EXPECT_FALSE(Exists("p.txt"));
  // Nothing runs with an error pending.
  std::filesystem::remove(folder.Path() / "t.lkt");
  // The file was removed just before, so finding it again would mean that this call had written
  // it.
  ErrorState = 5;
  SaveTableDirective(0);
  EXPECT_FALSE(Exists("t.lkt"));
}

// The solve leaves both directives in the list of saves, and the direct call further down works
// through that list again. F$ has a value and G$ never gets one, so one file and one alert are
// expected.
TEST_F(SaveTableTest, AStringVariableNamesTheFileOrFailsWith321) {
  test::SolveText("F$ = 'named.csv'\r\nx = 2\r\n$SAVETABLE Lookup F$\r\n$SAVETABLE Lookup G$");
  EXPECT_FALSE(Exists("named.csv"));  // no Lookup table yet: a warning
  test::MakeLookupTable(2, 1, "Table1");
  test::FakeUI().alerts.clear();
  // An error still pending would keep the next call from saving at all.
  ErrorState = 0;
  SaveTableDirective(0);
  EXPECT_TRUE(Exists("named.csv"));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "G$ has not been defined.");
}

// Only the name that matches the loaded file, T.LKT, is sent back to the data folder. T.TXT is
// another file name and goes to the current folder, as does "noext", which is given ".lkt".
TEST_F(SaveTableTest, ALookupTableGoesBackToTheFileItWasLoadedFrom) {
  folder.MakeFolder("data");
  TableForm& table = test::MakeLookupTable(2, 1, "T");
  TableLists[LookupKind][0]->CopyLookupName = folder.Text() + "/data/T.LKT";
  PostSolveSaveList = {
      {"T T.LKT", SaveLookupObject}, {"T T.TXT", SaveLookupObject}, {"T noext", SaveLookupObject}};
  SaveTableDirective(0);
  EXPECT_TRUE(Exists("data/T.LKT"));
  EXPECT_FALSE(Exists("T.LKT"));
  EXPECT_TRUE(Exists("T.TXT"));
  EXPECT_TRUE(Exists("noext.lkt"));
  (void)table;
}

// One file is queued for two requests. The first directive takes it and has its question mark
// replaced by the quoted path; the second also asks, gets no file, and its line stays as it was.
TEST_F(SaveTableTest, AQuestionMarkAsksForTheFileAndWritesItIntoTheLine) {
  test::MakeLookupTable(2, 1, "Table1");
  const std::string chosen = folder.Text() + "/picked.txt";
  test::FakeUI().chosenFiles = {chosen};
  test::SolveText("x = 1\r\n$SAVELOOKUP Table1 ?\r\n$SAVELOOKUP Table1 ??");
  EXPECT_TRUE(Exists("picked.txt"));
  ASSERT_EQ(test::FakeUI().saveRequests.size(), 2u);
  for (const FileDialogRequest& request : test::FakeUI().saveRequests)
    EXPECT_EQ(request.title, "Save Lookup Table");
  EXPECT_EQ(EquationsText, "x = 1\r\n$SAVELOOKUP Table1 '" + chosen + "'\r\n$SAVELOOKUP Table1 ??");
}

// FIXED=2 divides the range 0 to 1 into two steps of 0.5, which are also the rows of the Integral
// table. With a = 3, x = 2*t*a gives 0, 3 and 6, and the integral of x is a itself, hence the
// equal columns in out.csv.
TEST_F(SaveTableTest, InATableRunFinalOnlyEntriesWaitForTheEndButTheIntegralTable) {
  const std::vector<std::string> lines = {"x = 2*t*a",
                                          "$INTEGRALAUTOSTEP FIXED=2",
                                          "y = INTEGRAL(x, t, 0, 1)",
                                          "$INTEGRALTABLE t:0.5 x",
                                          "$SAVETABLE Integral 'i.txt' /F /A",
                                          "$SAVETABLE Parametric 'out.csv' /A"};
  test::CheckLines(lines);
  ASSERT_EQ(ErrorState, 0);
  TableForm& table = test::MakeParametricTable(
      3, {static_cast<SmallInt>(FindVariable("a")), static_cast<SmallInt>(FindVariable("y"))},
      "Table 1");
  // Column 1 holds a and gets the run number as its value, so the rows written by the three runs
  // can be told apart. Column 2, y, is left for the solve to fill.
  for (std::int32_t r = 1; r <= 3; ++r) table.SetmyCell(0, r, ParametricKind, r, 1, 1);
  FirstRun = 1;
  LastRun = 3;
  ErrorState = 0;
  SolveParametricTable();
  EXPECT_EQ(ErrorState, 0);
  // The Integral table's three rows (t = 0, 0.5, 1) of each run, stepped
  // with the run's own a, and the last run's again at the end.
  EXPECT_EQ(File("i.txt"),
            "0\t0\r\n0.5\t1\r\n1\t2\r\n"
            "0\t0\r\n0.5\t2\r\n1\t4\r\n"
            "0\t0\r\n0.5\t3\r\n1\t6\r\n"
            "0\t0\r\n0.5\t3\r\n1\t6\r\n");
  // The Parametric table once, at the end.
  EXPECT_EQ(File("out.csv"), "1,1\r\n2,2\r\n3,3\r\n");
}

}  // namespace
}  // namespace zol
