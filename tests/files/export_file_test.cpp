// Export files: a fixture laid out line by line, its round trip through the
// writer, and the damaged and edge forms.
#include "files/export_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "solver/minmax_settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// One variable's 8 lines.
std::vector<std::string> Variable(const std::string& name, const std::string& lower,
                                  const std::string& units, int style) {
  // The order is the file's own: after the name and one number come the guess (2.5), the lower and
  // upper limit, the units and the display style, which the tests below read back from these
  // places.
  return {name, "9.99E+3998", "2.5", lower, "1E+3999", units, std::to_string(style), "3"};
}

// A whole export file: 3 variables and a Parametric table of 5 rows over 4
// columns (the 4th column shows variable 1 again), with row r's first cell
// entered as r.
std::string Fixture(const std::string& equationLine = "a = b + c", const std::string& eol = "\r\n",
                    bool withTable = true) {
  std::vector<std::string> lines = {
      "-854", "1", "1", "1",   "1",    "2", "1.74532925199433E-0002", "1E-7", "1E-10", "120",
      "60",   "1", "3", "500", "1E-5", "0"};
  for (int i = 0; i < 20; ++i) lines.push_back("0");
  lines.push_back("4");
  lines.push_back("2");
  lines.push_back(equationLine);
  // The NUL is part of the line in the file, yet the reader must drop it: the equations are
  // expected to end in "b = 2" with nothing behind.
  lines.push_back(std::string("b = 2") + '\0');
  lines.push_back("3");
  for (const auto& v : {Variable("a", "-1E+3999", "kJ", 3), Variable("b", "0", "m", 1),
                        Variable("c", "-1E+98", "", 7)})
    lines.insert(lines.end(), v.begin(), v.end());
  if (withTable) {
    // Rows and columns, then the variable number of each column. Cells follow row by row as a flag
    // and a value, with flag 1 for an entered cell. In row 3 the second cell is "1 3", so column 2
    // gets Data[3] = 3 with TableConst[3] set, while column 1 has it clear.
    lines.insert(lines.end(), {"5 4", "1", "2", "3", "1"});
    for (int r = 1; r <= 5; ++r) {
      lines.push_back("0 9.99E+3998");
      lines.push_back("1 " + std::to_string(r));
      lines.push_back("0 9.99E+3998");
      lines.push_back("0 9.99E+3998");
    }
  } else {
    lines.push_back("0 0");
  }
  // The Lookup table has its own size line even when there is none, and ReadsEveryPart expects no
  // Lookup window from it.
  lines.push_back("0 0");
  std::string text;
  for (const auto& line : lines) text += line + eol;
  return text;
}

class ExportFile : public ::testing::Test {
 protected:
  const VariableRec& Var(const std::string& name) {
    // The lookup is made with the main block current, because the number it returns is then used
    // as an index into MainBlock.
    CurrentBlock = MainBlock;
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return *MainBlock->Variable[n];
  }
  test::TempFolder folder;
};

TEST_F(ExportFile, ReadsEveryPart) {
  // The second argument only has to be a name to show in messages; the text is already in memory
  // and no such file exists.
  ASSERT_TRUE(ReadExportText(Fixture(), "model.xpt"));
  EXPECT_EQ(2, UnitSettings.Trig);
  EXPECT_EQ(120, StopCriteria.Iterations);
  EXPECT_EQ(500, MinMaxSettings.MaxFunctionCalls);
  EXPECT_EQ(4, MinMaxSettings.Method);
  EXPECT_EQ("a = b + c\r\nb = 2", EquationsText);
  ASSERT_EQ(3, MainBlock->NVars);
  EXPECT_EQ(2.5, Var("a").Guess);
  EXPECT_EQ("kJ", Var("a").Units);
  EXPECT_EQ(-InfinityValue, Var("a").Lower);
  EXPECT_EQ(0, Var("b").Lower);
  EXPECT_EQ(FixedDecimal, Var("b").DisplayF.Style);
  EXPECT_EQ(-InfinityValue, Var("c").Lower);  // -1E+98 counts as no limit
  TableForm* table = TableWindows[ParametricKind];
  ASSERT_NE(nullptr, table);
  EXPECT_EQ("Table 1", table->TableName);
  EXPECT_EQ(5, TableNR[ParametricKind]);
  EXPECT_EQ(2, table->theDataLink(2)->VarNo);
  EXPECT_EQ(3, table->theDataLink(2)->Data[3]);
  EXPECT_TRUE(table->theDataLink(2)->TableConst[3]);
  EXPECT_FALSE(table->theDataLink(1)->TableConst[3]);
  EXPECT_EQ(nullptr, TableWindows[LookupKind]);
}

TEST_F(ExportFile, EdgeForms) {
  // LF line ends read alike.
  ASSERT_TRUE(ReadExportText(Fixture("a = b + c", "\n"), "lf.xpt"));
  EXPECT_EQ("a = b + c\r\nb = 2", EquationsText);
  // A long Equations line is cut to 255 characters.
  ASSERT_TRUE(ReadExportText(Fixture("a = b + c {" + std::string(300, 'x') + "}"), "long.xpt"));
  // The first line is 11 + 300 + 1 = 312 characters long, so its line end is found at 255 only if
  // the rest was cut off.
  EXPECT_EQ(255u, EquationsText.find("\r\n"));
  // "0 0" makes no table.
  ASSERT_TRUE(ReadExportText(Fixture("a = b + c", "\r\n", false), "none.xpt"));
  // The reads above did make a Parametric table, so this also shows that a new read leaves none
  // behind from the model before.
  EXPECT_EQ(nullptr, TableWindows[ParametricKind]);
}

TEST_F(ExportFile, ADamagedLineStopsTheReaderAndLoadsNothing) {
  std::string text = Fixture();
  // The replaced piece is 7 characters, the number and the line ends on both sides, which keeps
  // the match to a whole line and the line count unchanged.
  text.replace(text.find("\r\n120\r\n"), 7, "\r\n1x0\r\n");  // line 10
  EXPECT_FALSE(ReadExportText(text, "bad.xpt"));
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ("IO error in line 10 encountered while trying to read file bad.xpt.",
            test::FakeUI().alerts.back().text);
  EXPECT_EQ(0, MainBlock->NVars);
  EXPECT_TRUE(EquationsText.empty());
  // A file cut short in its table.
  text = Fixture();
  // The last 40 characters are the Lookup size line (5), two cells (28), the entered cell (5) and
  // one line end (2). The text thus stops after the first cell of row 5, when all variables have
  // been read, and still none may remain in the model.
  EXPECT_FALSE(ReadExportText(text.substr(0, text.size() - 40), "short.xpt"));
  EXPECT_EQ(nullptr, TableWindows[ParametricKind]);
  EXPECT_EQ(0, MainBlock->NVars);
}

TEST_F(ExportFile, WritingAndReadingBackKeepsTheModel) {
  ASSERT_TRUE(ReadExportText(Fixture(), "model.xpt"));
  const std::string path = folder.Text() + "/back.xpt";
  ASSERT_TRUE(WriteExportFile(path));
  ASSERT_TRUE(ReadExportFile(path));
  EXPECT_EQ("a = b + c\r\nb = 2", EquationsText);
  EXPECT_EQ(2.5, Var("a").Guess);
  EXPECT_EQ(0, Var("b").Lower);
  EXPECT_EQ(InfinityValue, Var("b").Upper);
  EXPECT_EQ("m", Var("b").Units);
  EXPECT_EQ(1E-10L, StopCriteria.VarChangeTol);
  EXPECT_EQ(3, TableWindows[ParametricKind]->theDataLink(2)->Data[3]);
  EXPECT_TRUE(TableWindows[ParametricKind]->theDataLink(2)->TableConst[3]);

  // A Lookup column keeps its name apart from its units, and its cells.
  TableNR[LookupKind] = 2;
  TableNC[LookupKind] = 1;
  TableForm& lookup = NewTable(LookupKind);
  // The carriage return divides name from units inside the title. It must come back in place
  // although the file itself is made of lines.
  lookup.FirstDataLink->Title = "P\r[kPa]";
  lookup.FirstDataLink->Data[2] = 101.3L;
  ASSERT_TRUE(WriteExportFile(path));
  ASSERT_TRUE(ReadExportFile(path));
  ASSERT_NE(nullptr, TableWindows[LookupKind]);
  const TDataLink* column = TableWindows[LookupKind]->FirstDataLink;
  EXPECT_EQ("P\r[kPa]", column->Title);
  // The value passes through decimal text, so it is compared within a tolerance and not for
  // equality.
  EXPECT_NEAR(101.3L, column->Data[2], 1E-12L);
}

TEST_F(ExportFile, ACompiledModelWritesOnlyItsUsedVariablesRenumbered) {
  ASSERT_TRUE(ReadExportText(Fixture(), "model.xpt"));
  // Only a and b are in use; c (variable 3) is a column only.
  MainBlock->Variable[1]->InUse = 1;
  MainBlock->Variable[2]->InUse = -1;
  ParametricColumnVars = {2, 3};
  ModelCompiled = true;
  const std::string path = folder.Text() + "/used.xpt";
  ASSERT_TRUE(WriteExportFile(path));
  // Renumbering is for the file alone: the writer must leave the model's own column list as it
  // was.
  EXPECT_EQ((std::vector<SmallInt>{2, 3}), ParametricColumnVars);
  const std::string text = test::ReadFileBytes(path);
  // The line before the first variable's name is the variable count. It is 3, not 2, because being
  // a table column is enough for c to be written.
  EXPECT_NE(std::string::npos, text.find("\r\n3\r\na\r\n"));
  ParametricColumnVars = {3, 1};
  ModelCompiled = false;
  ASSERT_TRUE(WriteExportFile(path));
  EXPECT_NE(std::string::npos, test::ReadFileBytes(path).find("\r\n3\r\na\r\n"));

  // The Min/Max problem names its variables by the numbers they are written under.
  ASSERT_TRUE(ReadExportText(Fixture("a = b + c", "\r\n", false), "model.xpt"));
  // With a left out, b moves from 2 to 1 and c from 3 to 2. An objective still written as 3 would
  // point past the two variables, and an independent variable still written as 2 would name c
  // instead of b.
  MainBlock->Variable[2]->InUse = MainBlock->Variable[3]->InUse = 1;
  MinMaxSettings.ObjectiveVarNo = 3;
  MinMaxSettings.NIndependent = 1;
  MinMaxSettings.IndependentVarNos[1] = 2;
  ModelCompiled = true;
  ASSERT_TRUE(WriteExportFile(path));
  ASSERT_TRUE(ReadExportFile(path));
  ASSERT_EQ(2, MainBlock->NVars);
  EXPECT_EQ("c", MainBlock->Variable[MinMaxSettings.ObjectiveVarNo]->Name);
  EXPECT_EQ("b", MainBlock->Variable[MinMaxSettings.IndependentVarNos[1]]->Name);
}

}  // namespace
}  // namespace zol
