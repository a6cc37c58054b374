// A Min/Max table run as the Min/Max Table command runs it: the model and
// its Parametric table come from an export file, the problem is set up in
// table mode, and every row of the table is optimised in turn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "compiler/model_reset.h"
#include "compiler/table_run.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/windows/warnings_window.h"
#include "files/export_file.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_log.h"
#include "solver/minmax_run_state.h"
#include "solver/minmax_settings.h"
#include "tables/lookup_file_io.h"
#include "tables/table_run_settings.h"
#include "tests/compiler/minmax_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

class MinMaxTableRun : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Writes "f = (x - a)^2 + a" (and extra lines) with x in [-10, 10] and a
  // table of a, x and f, a entered 1, 2 and 3, to an export file, and reads
  // it back into a fresh model set up for the Min/Max Table command.
  TableForm& Load(const std::vector<std::string>& extra, bool stopOnError) {
    std::vector<std::string> lines = {"f = (x - a)^2 + a"};
    lines.insert(lines.end(), extra.begin(), extra.end());
    test::CheckLines(lines);
    CurrentBlock = MainBlock;
    VariableRec& x = *MainBlock->Variable[FindVariable("x")];
    x.Lower = -10;
    x.Upper = 10;
    MinMaxSettingsRec& s = MinMaxSettings;
    s.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
    s.NIndependent = 1;
    s.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
    s.Method = QuadraticMethod;
    TableForm& made = test::MakeParametricTable(
        3, {SmallInt(FindVariable("a")), SmallInt(FindVariable("x")), SmallInt(FindVariable("f"))},
        "Table 1");
    for (std::int32_t r = 1; r <= 3; ++r) made.SetmyCell(0, r, ParametricKind, r, 1, 1);
    const std::string path = folder.Text() + "/minmax_table.xpt";
    EXPECT_TRUE(WriteExportFile(path));

    ResetModel();
    ResetMinMaxSettings();
    EXPECT_TRUE(ReadExportFile(path));
    MinMaxSettings.StopOnError = stopOnError;
    test::CheckLines(test::SplitCrLf(EquationsText, true));
    MinMaxActive = true;
    EXPECT_TRUE(SetUpMinMax(true));
    FirstRun = 1;
    LastRun = 3;
    return *TableWindows[ParametricKind];
  }

  test::TempFolder folder;
  test::RecordingWarningsWindow warnings;
};

TEST_F(MinMaxTableRun, EveryRowIsOptimisedAndLogged) {
  TableForm& table = Load({}, false);
  MinMaxSettings.LogMode = LogAllPoints;
  MinMaxSettings.LogFileName = folder.Text() + "/log.txt";
  CreateMinMaxLog();
  SolveParametricTable();
  ASSERT_EQ(0, ErrorState) << ErrorMessageText;
  EXPECT_TRUE(MinMaxLog.empty());
  std::ostringstream out;
  WriteTableText(out, table, false, false, true, false, false);
  EXPECT_EQ("'a','x','f'\r\n1\t1\t1\r\n2\t2\t2\r\n3\t3\t3\r\n", out.str());

  // Each row's section starts with its "Run" line and its first call.
  const std::string log = test::ReadFileBytes(folder.Path() / "log.txt");
  for (int run = 1; run <= 3; ++run) {
    const std::string mark = "\r\nRun " + std::to_string(run) + "\r\n";
    const size_t at = log.find(mark);
    ASSERT_NE(std::string::npos, at) << log;
    const size_t lineEnd = log.find("\r\n", at + mark.size());
    const std::string first = log.substr(at + mark.size(), lineEnd - at - mark.size());
    EXPECT_EQ("\t1", first.substr(first.rfind('\t'))) << first;
  }
}

TEST_F(MinMaxTableRun, TrialErrorsNameTheirRun) {
  Load({"g = sqrt(x - a)"}, true);
  SolveParametricTable();
  // Every row failed on a trial; the last one's text stays, with its run.
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_NE(std::string::npos, warnings.lines[0].find("runs 1 2 3")) << warnings.lines[0];
  EXPECT_EQ(0u, ErrorMessageText.find("Run 3, Call 1: A square root")) << ErrorMessageText;
}

}  // namespace
}  // namespace zol
