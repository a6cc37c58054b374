/*
 * Checks how LaTeX report options turn into the 15 lines of ZOL_TEX.ini and back, and how the
 * choices for an open model are prepared. The reading tests feed lines into a LatexReportOptions
 * and compare what LatexOptionLines writes back, so a line's position, counted from 1, matters as
 * much as its content. The fixture points XDG_CONFIG_HOME at a temporary folder, which lets the
 * store and load calls work on a real file in its zol subfolder. Alerts are collected by the fake
 * user interface, where the tests count them.
 */
#include "reports/latex_options_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model_status.h"
#include "core/windows/solution_window.h"
#include "core/settings.h"
#include "tests/support/fixture.h"
#include "tests/tables/table_fixture.h"

namespace zol::test {
namespace {

namespace fs = std::filesystem;

class LatexOptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    // The process id keeps test processes that run at the same time out of each other's folders,
    // since TearDown deletes the whole folder.
    folder_ = fs::temp_directory_path() / ("zol_tex_ini_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // The old value is copied before setenv replaces it, because the pointer from getenv need not
    // stay valid after that call.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    saved_ = old ? old : "";
    // Tells an unset variable from one set to an empty string: saved_ is empty in both cases, but
    // TearDown has to unset the first and restore the second.
    hadConfig_ = old != nullptr;
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (hadConfig_)
      ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(folder_);
    // LinesReadOneByOne switches to the decimal comma, and the other tests expect the point.
    DecimalChar = '.';
  }
  fs::path folder_;
  std::string saved_;
  bool hadConfig_ = false;
};

TEST_F(LatexOptionsFileTest, TheDefaultsAndTheirRoundTrip) {
  LatexReportOptions options;
  options.NSolnWindows = 1;  // a solved model
  options.pdfLatexEXE = "/usr/bin/pdflatex";
  options.LatexFileName = "/w/pump.tex";
  options.Title = "pump";
  const std::vector<std::string> expected = {"1   //Version number: do not change",
                                             "/usr/bin/pdflatex",
                                             "/w/pump.tex",
                                             "pump",
                                             "5.0 in",
                                             "1 1 1 0 1 ",
                                             "1 2",
                                             "1 8",
                                             "8",
                                             "8",
                                             "0 8",
                                             "5.0 in",
                                             "10 0 1 75",
                                             "in 6.5 9 1.0 1.0",
                                             "1 1 1 "};
  EXPECT_EQ(LatexOptionLines(options), expected);

  // Every setting changed survives the file (CR LF lines).
  LatexReportOptions changed = options;
  changed.doEquations = false;
  changed.CommentsSeparate = true;
  changed.LeftJustified = false;
  changed.NSolnCols = 3;
  changed.NArrayCols = 4;
  changed.NParTableCols = 5;
  changed.NLookupCols = 6;
  changed.NIntegralCols = 7;
  changed.FontSize = 11;
  changed.doColor = true;
  changed.PageNumbers = false;
  changed.JPGQuality = 60;
  changed.MarginUnit = "cm";
  changed.LandScape = true;
  changed.PlotWidth = "4";
  changed.PlotWidthUnit = "cm";
  changed.DeleteTEX = false;
  StoreLatexOptionsFile(changed);
  std::ifstream file(folder_ / "zol" / "ZOL_TEX.ini", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("0 1 1 1 0 \r\n1 3\r\n"), std::string::npos) << text;
  // Loading starts from the unchanged options, so a setting lost on the way would keep its old
  // value and show in the comparison.
  LatexReportOptions read = options;
  LoadLatexOptionsFile(read);
  EXPECT_EQ(LatexOptionLines(read), LatexOptionLines(changed));
  EXPECT_TRUE(FakeUI().alerts.empty());
}

TEST_F(LatexOptionsFileTest, LinesReadOneByOne) {
  struct Case {
    int Line;
    const char* Text;
    const char* Expected;  // the line as the options write it back
  } cases[] = {
      {13, "12 1 0 90", "12 1 0 90"},
      {13, "12 1 0", "12 1 1 75"},
      {7, "1 3", "0 3"},
      {7, "120 3", "0 3"},
      {11, "1 12", "0 12"},
      {5, "2.5 cm", "2.5 cm"},
      {6, "0 0 0 1 0", "0 0 0 1 0 "},
      {15, "0 0", "0 0 1 "},
  };
  for (const Case& c : cases) {
    LatexReportOptions options;
    // The list ends at the line under test, so it also shows that a text may stop at that line.
    std::vector<std::string> lines(static_cast<std::size_t>(c.Line), "");
    lines[0] = "1   //Version";
    lines[static_cast<std::size_t>(c.Line - 1)] = c.Text;
    // The lines in front say nothing: only the line of the case counts.
    LatexReportOptions read = options;
    ReadLatexOptionLines(lines, read);
    EXPECT_EQ(LatexOptionLines(read)[static_cast<std::size_t>(c.Line - 1)], c.Expected) << c.Text;
  }

  // Margins under the decimal comma, centimetres and landscape.
  DecimalChar = ',';
  LatexReportOptions options;
  std::vector<std::string> lines(14, "");
  lines[13] = "cm 16.51 22.86 2.54 2.54 L";
  ReadLatexOptionLines(lines, options);
  // The file keeps the decimal point, while the options hold the text with the current
  // DecimalChar: 16.51 becomes "16,51".
  EXPECT_EQ(options.TextWidth, "16,51");
  EXPECT_EQ(options.TextHeight, "22,86");
  EXPECT_EQ(options.LeftMargin, "2,54");
  EXPECT_EQ(options.TopMargin, "2,54");
  EXPECT_EQ(options.MarginUnit, "cm");
  EXPECT_TRUE(options.LandScape);
}

TEST_F(LatexOptionsFileTest, TitleOnlyForTheSameReportAndDamagedLines) {
  LatexReportOptions options;
  options.LatexFileName = "/w/pump.tex";
  ReadLatexOptionLines({"1", "", "/w/other.tex", "Other"}, options);
  EXPECT_EQ(options.Title, "");
  // The name is compared with the one already in the options, which the read before must have left
  // at /w/pump.tex.
  ReadLatexOptionLines({"1", "", "/w/pump.tex", "Pump"}, options);
  EXPECT_EQ(options.Title, "Pump");
  // Values beyond the dialog's limits keep what was there.
  EXPECT_EQ(ReadLatexOptionLines({"1", "", "", "", "5.0 in", "1 1 1 0 1 ", "1 9", "1 21", "0", "8",
                                  "0 8", "5.0 in", "13 1 0 100"},
                                 options),
            7);
  EXPECT_EQ(LatexOptionLines(options)[6], "0 2");
  EXPECT_EQ(LatexOptionLines(options)[7], "1 8");
  EXPECT_EQ(LatexOptionLines(options)[8], "8");
  EXPECT_EQ(LatexOptionLines(options)[12], "10 0 1 75");

  // Three lines set what they hold; a bad line 13 keeps the font size and
  // is named once.
  fs::create_directories(folder_ / "zol");
  // The unnamed stream is destroyed at the end of the statement, so the text is on disk before the
  // load below.
  std::ofstream(folder_ / "zol" / "ZOL_TEX.ini", std::ios::binary)
      << "1   //Version number: do not change\n/opt/tex/pdflatex\nx.tex\n";
  LatexReportOptions three;
  LoadLatexOptionsFile(three);
  EXPECT_EQ(three.pdfLatexEXE, "/opt/tex/pdflatex");
  // Lines ended by a carriage return alone read the same.
  LatexReportOptions returns;
  EXPECT_EQ(
      ReadLatexOptionsText("1\r/opt/tex/pdflatex\rx.tex\r\r5.0 in\r1 1 1 0 1 \r1 3\r", returns), 0);
  EXPECT_EQ(returns.pdfLatexEXE, "/opt/tex/pdflatex");
  EXPECT_EQ(returns.NSolnCols, 3);
  EXPECT_EQ(LatexOptionLines(three)[12], "10 0 1 75");
  EXPECT_TRUE(FakeUI().alerts.empty());

  std::ofstream(folder_ / "zol" / "ZOL_TEX.ini", std::ios::binary)
      << "1\r\n\r\nx.tex\r\n\r\n5.0 in\r\n1 1 1 0 1 \r\n1 3\r\n1 8\r\n8\r\n8\r\n0 8\r\n5.0 in\r\n"
         "big 1 0\r\nin 6.5 9 1.0 1.0\r\n1 1 1 \r\n";
  LatexReportOptions damaged;
  // A size other than the default 10 shows that a bad line keeps the present value and does not
  // fall back to the default.
  damaged.FontSize = 11;
  LoadLatexOptionsFile(damaged);
  EXPECT_EQ(damaged.FontSize, 11);
  EXPECT_EQ(damaged.NSolnCols, 3);
  // Stops the test here if no alert came, because the next check indexes the first one.
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text,
            "Line 13 of " + (folder_ / "zol" / "ZOL_TEX.ini").string() +
                " could not be read; its settings were left as they were.");
}

// Offers three solution tabs of which two are marked, so a solved model should count 2 windows.
struct TabsWindow : SolutionWindow {
  std::vector<SolutionTabChoice> ReportTabs() override {
    return {{0, "Main", true}, {1, "S", false}, {991, "Key Variables", true}};
  }
};

TEST_F(LatexOptionsFileTest, ChoicesForTheOpenModel) {
  TabsWindow tabs;
  SetWindow<SolutionWindow>(&tabs);
  const SmallInt x = static_cast<SmallInt>(AddMainVariable("x"));
  MakeParametricTable(2, {x}, "Table 1");
  MakeParametricTable(2, {x}, "Table 2");
  // Marks the second table alone; PrepareReportChoices is expected to carry this held mark over
  // into PrintSelected.
  TableLists[ParametricKind][1]->HoldPrintSelected = true;
  FormatInfo.ShowLocal = true;
  LatexReportOptions options;
  // Without a successful solve the window count must be 0 even though two tabs are marked.
  SolveSucceeded = false;
  PrepareReportChoices("/w/pump.ZOL", options);
  EXPECT_EQ(options.LatexFileName, "/w/pump.tex");
  EXPECT_EQ(options.Title, "pump");
  EXPECT_EQ(options.NSolnWindows, 0);
  EXPECT_FALSE(TableLists[ParametricKind][0]->PrintSelected);
  EXPECT_TRUE(TableLists[ParametricKind][1]->PrintSelected);
  SolveSucceeded = true;
  // An empty model path gives an empty report name, not a bare ".tex".
  PrepareReportChoices("", options);
  EXPECT_EQ(options.LatexFileName, "");
  EXPECT_EQ(options.NSolnWindows, 2);
  ChooseEveryTable(options);
  EXPECT_TRUE(TableLists[ParametricKind][0]->PrintSelected);
  // The registered window is a local object, so the pointer has to be cleared before the test
  // returns.
  SetWindow<SolutionWindow>(nullptr);
}

}  // namespace
}  // namespace zol::test
