// The LaTeX report dialog's model over fake windows: the choices it opens
// with, its clicks and unit panels, and Create with a stand-in pdflatex.
#include "windows/dialogs/latex_report/latex_dialog_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "reports/latex_options_file.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/dialogs/print/print_windows.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// The members are public because the setup lambdas of OpenCase sit outside the class and reach the
// windows through a LatexDialogTest reference.
class LatexDialogTest : public ::testing::Test {
 public:
  test::PrintingSolution solution;
  test::PrintingPlots plots;
  test::PrintingReport report;
  test::PrintingDiagram diagram;
  LatexDialogModel model;

  // The registry gets pointers to this fixture's own members, so the windows live just as long as
  // one test.
  void SetUp() override {
    SetWindow<SolutionWindow>(&solution);
    SetWindow<PlotWindow>(&plots);
    SetWindow<ReportWindow>(&report);
    SetWindow<DiagramWindow>(&diagram);
    // Without content the diagram group opens disabled. A case that wants it sets content, and
    // doPrint to have it checked too.
    diagram.content = false;
  }
  void TearDown() override {
    // Tables live in global lists and would turn up in the next test's captions, so each kind used
    // here is destroyed.
    for (int kind : {ParametricKind, LookupKind, ArraysKind, IntegralKind})
      DestroyTableWindow(kind);
    // The table still points at windows that die with this fixture, so it is emptied before they
    // do.
    WindowTable.fill(nullptr);
    // Open reads the stored options back, so a file left here would hand its title and choices to
    // the next test. An empty name means none was stored.
    if (const std::string file = FindLatexOptionsFile(); !file.empty()) fs::remove(file);
  }

  // Parametric tables, each chosen for the last report or not.
  static void ParametricTables(const std::vector<bool>& hold) {
    // All the tables share the one column x, since just their number and their hold flags matter.
    // hold[i] belongs to table "T" + (i + 1), which is the last in the list right after it is
    // made. With {true, false, true}, T1 and T3 are held and the caption reads "[2] Parametric
    // Tables".
    const std::int32_t x = test::AddMainVariable("x");
    for (std::size_t i = 0; i < hold.size(); ++i) {
      test::MakeParametricTable(2, {static_cast<SmallInt>(x)}, "T" + std::to_string(i + 1));
      TableLists[ParametricKind].back()->HoldPrintSelected = hold[i];
    }
  }
  const std::string& Caption(LatexGroup group) const { return model.Groups[group].Caption; }
};

// What one group should look like right after Open: the whole caption with its mark or count, and
// whether it can be clicked.
struct GroupShown {
  LatexGroup group;
  const char* caption;
  bool enabled;
};

// One opening of the dialog. Only the groups listed are checked, so an empty list tests just the
// derived file name and title.
struct OpenCase {
  const char* name;
  std::string modelFile;
  std::function<void(LatexDialogTest&)> setup;
  std::string latexFile;
  std::string title;
  std::vector<GroupShown> groups;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name on a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class LatexDialogOpen : public LatexDialogTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(LatexDialogOpen, ChoosesFromTheModelAndTheLastReport) {
  const OpenCase& c = GetParam();
  // The setup must come before Open: the captions are compared straight after it, with no later
  // call that would pick up a new table, plot or solve result.
  c.setup(*this);
  model.Open(c.modelFile);
  EXPECT_EQ(model.Options.LatexFileName, c.latexFile);
  EXPECT_EQ(model.Options.Title, c.title);
  for (const GroupShown& shown : c.groups) {
    EXPECT_EQ(Caption(shown.group), shown.caption);
    EXPECT_EQ(model.Groups[shown.group].Enabled, shown.enabled) << shown.caption;
  }
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters and digits, so a new case must not have spaces in its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LatexDialogOpen,
    ::testing::Values(
        OpenCase{"UnsolvedWithoutWindows",
                 "/m/pump.ZOL",
                 [](LatexDialogTest& t) { t.report.text = "a"; },
                 "/m/pump.tex",
                 "pump",
                 {{LatexReportGroup, "[ ] Report", false},
                  {LatexDiagramGroup, "[ ] Diagram", false},
                  {LatexEquationsGroup, "[X] Equations", true},
                  {LatexSolutionGroup, "[ ] Solution", false},
                  {LatexParametricGroup, "[ ] Parametric Tables", false},
                  {LatexArraysGroup, "[ ] Array Tables", false},
                  {LatexLookupGroup, "[ ] Lookup Table", false},
                  {LatexPlotsGroup, "[ ] Plots", false}}},
        OpenCase{"Untitled", "", [](LatexDialogTest&) {}, "", "", {}},
        OpenCase{"ATextModelKeepsItsExtension",
                 "pump.txt",
                 [](LatexDialogTest&) {},
                 "pump.tex",
                 "pump.txt",
                 {}},
        OpenCase{"SolvedWithTablesAndPlots",
                 "/m/pump.ZOL",
                 [](LatexDialogTest& t) {
                   SolveSucceeded = true;
                   // Two characters of report text go with an enabled, checked group here. The
                   // unsolved case above has a single character and expects the group disabled.
                   t.report.text = "ab";
                   t.diagram.content = true;
                   t.diagram.doPrint = true;
                   LatexDialogTest::ParametricTables({true, false, true});
                   t.plots.Make({"A", "B", "C", "D"});
                   // One of four plots is held, and the caption is "[1] Plot". The noun follows
                   // the number chosen, not the number available: two chosen tables out of three
                   // give the plural.
                   t.plots.hold = {false, false, true, false};
                 },
                 "/m/pump.tex",
                 "pump",
                 {{LatexReportGroup, "[X] Report", true},
                  {LatexDiagramGroup, "[X] Diagram", true},
                  {LatexSolutionGroup, "[X] Solution", true},
                  {LatexParametricGroup, "[2] Parametric Tables", true},
                  {LatexPlotsGroup, "[1] Plot", true}}},
        OpenCase{"OneTableOnePlotThreeSolutionTabs",
                 "/m/pump.ZOL",
                 [](LatexDialogTest& t) {
                   SolveSucceeded = true;
                   FormatInfo.ShowLocal = true;
                   // Three tabs, of which two carry true, give "[2] Solution Windows". With a
                   // single solution the same group shows a plain [X] mark instead.
                   t.solution.tabs = {{0, "Main", true}, {-1, "Pump", true}, {-2, "Valve", false}};
                   // A lone table is shown with [X] or [ ], not with a count. The lone plot below
                   // is not held, hence "[ ] Plot".
                   LatexDialogTest::ParametricTables({true});
                   t.plots.Make({"A"});
                 },
                 "/m/pump.tex",
                 "pump",
                 {{LatexSolutionGroup, "[2] Solution Windows", true},
                  {LatexParametricGroup, "[X] Parametric Table", true},
                  {LatexPlotsGroup, "[ ] Plot", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LatexDialogTest, TheStoredTitleComesBackForTheSameReportOnly) {
  model.Open("/w/pump.ZOL");
  model.Options.Title = "Pump sizing";
  model.Options.doPDF = false;
  // Storing writes the options under the report name that Open derived, /w/pump.tex. That name
  // decides below whether the title is taken back.
  StoreLatexOptionsFile(model.Options);
  // A fresh model has nothing in memory, so the title and the switched-off PDF can reach it only
  // through the stored file.
  LatexDialogModel same;
  same.Open("/w/pump.ZOL");
  EXPECT_EQ(same.Options.Title, "Pump sizing");
  EXPECT_FALSE(same.ShowPdfEnabled);
  LatexDialogModel other;
  other.Open("/w/fan.ZOL");
  // The stored report is pump.tex and this one is fan.tex, so the title falls back to the model's
  // base name.
  EXPECT_EQ(other.Options.Title, "fan");
}

TEST_F(LatexDialogTest, GroupClicksUnitsAndPageSettings) {
  // This must be set before Open, or the solution group would open disabled and its click below
  // would prove nothing.
  SolveSucceeded = true;
  plots.Make({"A", "B", "C", "D"});
  model.Open("/m/pump.ZOL");
  // The equations group is a plain flag, so its click needs no selection callback and an empty one
  // is passed.
  model.Click(LatexEquationsGroup, {});
  EXPECT_EQ(Caption(LatexEquationsGroup), "[ ] Equations");
  model.Click(LatexEquationsGroup, {});
  EXPECT_EQ(Caption(LatexEquationsGroup), "[X] Equations");

  // A selection updates its own group and keeps the other choices.
  model.Options.Title = "Typed title";
  // The solution opens checked, so this click turns it off. The plot selection that follows must
  // leave it off.
  model.Click(LatexSolutionGroup, {});
  int mode = 0;
  // The callback plays the user in the selection list. No plot is held at first, so toggling rows
  // 1 and 3 chooses two, and Ok accepts them. The mode is copied out because the selection is gone
  // once Click returns.
  model.Click(LatexPlotsGroup, [&mode](PrintSelection& selection) {
    mode = selection.WindowID;
    selection.Toggle(1), selection.Toggle(3), selection.Ok();
  });
  EXPECT_EQ(mode, SelectPlots);
  EXPECT_EQ(Caption(LatexPlotsGroup), "[2] Plots");
  EXPECT_EQ(Caption(LatexSolutionGroup), "[ ] Solution");
  EXPECT_EQ(model.Options.Title, "Typed title");

  // Text that is not a number must survive the unit switch as typed, while the fields beside it
  // are converted.
  model.Options.LeftMargin = "abc";
  model.SwitchMarginUnit();
  EXPECT_EQ(model.Options.MarginUnit, "cm");
  // One inch is 2.54 cm: 6.5 * 2.54 = 16.51 and 9 * 2.54 = 22.86.
  EXPECT_EQ(model.Options.TextWidth, "16.51");
  EXPECT_EQ(model.Options.TextHeight, "22.86");
  EXPECT_EQ(model.Options.LeftMargin, "abc");
  model.SwitchMarginUnit();
  EXPECT_EQ(model.Options.MarginUnit, "in");
  // Going back gives "6.5" and "9" again, so a round trip leaves no rounding digits in the text.
  EXPECT_EQ(model.Options.TextWidth, "6.5");
  EXPECT_EQ(model.Options.TextHeight, "9");

  model.SwitchPlotWidthUnit();
  model.SwitchDiagramWidthUnit();
  EXPECT_EQ(model.Options.PlotWidthUnit, "cm");
  EXPECT_EQ(model.Options.DiagramWidthUnit, "cm");
  // The fields are text, so this also fixes the form of the number: "5" would not pass.
  EXPECT_EQ(model.Options.PlotWidth, "5.0");

  model.LandscapeClicked(true);
  // Landscape swaps the text width and height, 6.5 by 9 becoming 9 by 6.5, and switches page
  // numbers off. Leaving landscape swaps them back.
  EXPECT_EQ(model.Options.TextWidth, "9");
  EXPECT_EQ(model.Options.TextHeight, "6.5");
  EXPECT_FALSE(model.Options.PageNumbers);
  model.LandscapeClicked(false);
  EXPECT_EQ(model.Options.TextWidth, "6.5");

  model.PdfClicked(false);
  EXPECT_FALSE(model.ShowPdfEnabled);
  // Without a PDF there is nothing to show, so switching it off clears ShowPDF as well as
  // disabling its box. Switching it on again is checked just for the box.
  EXPECT_FALSE(model.Options.ShowPDF);
  model.PdfClicked(true);
  EXPECT_TRUE(model.ShowPdfEnabled);
}

TEST_F(LatexDialogTest, TheIntegralGroupChoosesRunsOrItsOneTable) {
  // One Integral table: the group's click is its flag.
  TableNR[IntegralKind] = TableNC[IntegralKind] = 2;
  NewTable(IntegralKind);
  // The flags are global, so they are cleared before Open to give the group a known unchecked
  // start.
  IntegralPrintSelected = {};
  model.Open("/m/pump.ZOL");
  EXPECT_EQ(Caption(LatexIntegralGroup), "[ ] Integral Table");
  model.Click(LatexIntegralGroup, {});
  EXPECT_EQ(Caption(LatexIntegralGroup), "[X] Integral Table");
  // The single table's flag sits at index 1, not 0.
  EXPECT_TRUE(IntegralPrintSelected[1]);
  // The single table has to go before the run's tabs are made, so that the second half counts the
  // tabs alone.
  DestroyTableWindow(IntegralKind);

  // The tables of a run, one tab each: switching on asks which.
  test::MakeIntegralRunTabs();
  IntegralPrintSelected = {};
  // One flag already set makes the group open switched on, with a count of 1.
  IntegralPrintSelected[2] = true;
  model.Open("/m/pump.ZOL");
  EXPECT_EQ(Caption(LatexIntegralGroup), "[1] Integral Table");
  EXPECT_TRUE(model.Options.doIntegralTable);
  // Switching off asks nothing, so an empty callback will do. Only the click that switches the
  // group on opens the selection.
  model.Click(LatexIntegralGroup, {});
  EXPECT_EQ(Caption(LatexIntegralGroup), "[ ] Integral Table");
  int mode = 0;
  model.Click(LatexIntegralGroup, [&mode](PrintSelection& selection) {
    mode = selection.WindowID;
    // The flag set before Open outlived the switching off: adding row 0 to it gives 2. Had the
    // earlier choice been dropped, the caption would show 1.
    selection.Toggle(0), selection.Ok();
  });
  EXPECT_EQ(mode, SelectIntegralTables);
  EXPECT_EQ(Caption(LatexIntegralGroup), "[2] Integral Tables");
  EXPECT_TRUE(model.Options.doIntegralTable);

  // Toggled off, then on with none chosen: the group stays off.
  model.Click(LatexIntegralGroup, {});
  // None takes effect without a call to Ok, as All does in the cancel test.
  model.Click(LatexIntegralGroup, [](PrintSelection& selection) { selection.None(); });
  EXPECT_EQ(Caption(LatexIntegralGroup), "[ ] Integral Table");
  EXPECT_FALSE(model.Options.doIntegralTable);
}

TEST_F(LatexDialogTest, CancelPutsTheLastReportsChoiceBack) {
  ParametricTables({true, false});
  plots.Make({"A", "B"});
  // Tables start as {true, false} and plots as {false, true}. The clicks below turn both around,
  // so Cancel has something to undo in each flag.
  plots.hold = {false, true};
  model.Open("/m/pump.ZOL");
  // Chosen twice: the second list must not take the first as the last
  // report's choice.
  model.Click(LatexParametricGroup, [](PrintSelection& s) { s.All(); });
  // The list starts from the present choice, both tables, so toggling row 0 leaves just the
  // second. Starting from the last report's choice, {true, false}, it would leave none and the
  // caption would not read [1].
  model.Click(LatexParametricGroup, [](PrintSelection& s) { s.Toggle(0), s.Ok(); });
  model.Click(LatexPlotsGroup, [](PrintSelection& s) { s.None(); });
  model.Click(LatexPlotsGroup, [](PrintSelection& s) { s.Toggle(0), s.Ok(); });
  EXPECT_EQ(Caption(LatexParametricGroup), "[1] Parametric Table");
  model.Cancel();
  EXPECT_TRUE(TableLists[ParametricKind][0]->PrintSelected);
  EXPECT_FALSE(TableLists[ParametricKind][1]->PrintSelected);
  // The clicks left the plots at {true, false}; Cancel brings back what was held before Open.
  EXPECT_EQ(plots.flags, (std::vector<bool>{false, true}));
  EXPECT_TRUE(FindLatexOptionsFile().empty());
}

// Create with a stand-in pdflatex on PATH.
class LatexCreate : public LatexDialogTest {
 protected:
  test::TempFolder folder;
  // Read while the fixture is being constructed, before SetUp replaces PATH. The test for null is
  // needed because a std::string must not be built from a null pointer.
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

  void SetUp() override {
    // The base registers the windows and must run before Open below, which looks at them.
    LatexDialogTest::SetUp();
    // PATH is cut down to this one folder, so a real pdflatex on the machine is not found through
    // it, and a test that writes no engine has none on PATH.
    folder.MakeFolder("bin");
    ::setenv("PATH", (folder.Text() + "/bin").c_str(), 1);
    // The held table puts its name T1 into the report, which the test of a good build looks for in
    // the .tex file.
    ParametricTables({true});
    EquationsText = "x = 3\r\n";
    model.Open(folder.Text() + "/pump.ZOL");
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    // The environment belongs to the whole process, so PATH is put back first, for whatever test
    // comes next.
    LatexDialogTest::TearDown();
  }
  void Engine(const std::string& body) {
    const std::string name = folder.Write("bin/pdflatex", "#!/bin/sh\n" + body);
    // A newly written file is not executable, and without this the engine could not be started.
    fs::permissions(name, fs::perms::owner_all);
  }
  bool Exists(const std::string& name) const { return fs::exists(folder.Path() / name); }
  std::vector<std::string> Alerts() const {
    std::vector<std::string> texts;
    for (const auto& alert : test::CurrentFakeUI->alerts) texts.push_back(alert.text);
    return texts;
  }
};

TEST_F(LatexCreate, WritesBuildsTidiesAndStoresTheOptions) {
  // The script takes the .tex name from its fourth argument and strips the extension to name its
  // outputs. It writes ran_in.txt by a relative name, so finding that file beside the report shows
  // which folder the engine ran in.
  Engine(
      "pwd > ran_in.txt\nb=${4%.tex}\necho '%PDF-1.5' > \"$b.pdf\"; echo a > \"$b.aux\"; echo l > "
      "\"$b.log\"\n");
  // The .tex file has to stay for its contents to be read below; the second Create checks that it
  // is deleted.
  model.Options.DeleteTEX = false;
  EXPECT_TRUE(model.Create());
  EXPECT_NE(test::ReadFileBytes(folder.Path() / "pump.tex").find("T1"), std::string::npos);
  // The newline comes from pwd itself.
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "ran_in.txt"), folder.Text() + "\n");
  EXPECT_TRUE(Exists("pump.pdf"));
  EXPECT_FALSE(Exists("pump.aux"));
  EXPECT_FALSE(Exists("pump.log"));
  EXPECT_EQ(model.PdfToShow, folder.Text() + "/pump.pdf");
  const std::string stored = test::ReadFileBytes(FindLatexOptionsFile());
  // Counting line ends pins the length of the stored file. A new option line changes this number.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 15);
  EXPECT_NE(stored.find(folder.Text() + "/pump.tex\r\n"), std::string::npos);

  model.Options.DeleteTEX = true;
  // The first Create left a name in PdfToShow. The second must clear it, or the caller would open
  // a PDF nobody asked for.
  model.Options.ShowPDF = false;
  EXPECT_TRUE(model.Create());
  EXPECT_FALSE(Exists("pump.tex"));
  EXPECT_TRUE(model.PdfToShow.empty());
  EXPECT_TRUE(Alerts().empty());
}

TEST_F(LatexCreate, WithoutAnEngineOrWithAFailedBuildTheDialogStays) {
  // Gives the failed runs a stored file to leave alone, so that its bytes can be compared before
  // and after.
  StoreLatexOptionsFile(model.Options);
  const std::string storedBefore = test::ReadFileBytes(FindLatexOptionsFile());
  // A PDF from an earlier report, which must survive both the missing engine and the failed build.
  folder.Write("pump.pdf", "%PDF-1.4 older");
  // A choice stored by a Create that went through would show in the file.
  model.Options.Title = "Changed";
  EXPECT_FALSE(model.Create());
  EXPECT_EQ(Alerts(), std::vector<std::string>{
                          "No pdflatex was found.  Click Setup to choose the pdflatex program, or "
                          "install the Debian packages texlive-latex-base and "
                          "texlive-fonts-recommended."});
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "pump.pdf"), "%PDF-1.4 older");
  EXPECT_EQ(test::ReadFileBytes(FindLatexOptionsFile()), storedBefore);

  // The engine now exists but fails, which takes Create past the search and into the build.
  Engine("exit 1\n");
  EXPECT_FALSE(model.Create());
  // Alerts pile up over the test, so the missing engine's text is still at 0 and this one is at 1.
  ASSERT_EQ(Alerts().size(), 2u);
  // rfind with position 0 matches only at the start of the text, so whatever follows the file name
  // is left open.
  EXPECT_EQ(Alerts()[1].rfind("pdflatex could not build " + folder.Text() + "/pump.pdf", 0), 0u);
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "pump.pdf"), "%PDF-1.4 older");
  EXPECT_EQ(test::ReadFileBytes(FindLatexOptionsFile()), storedBefore);
}

// A report named in a folder that cannot be made (the writer makes only
// the last folder of the name): the writer says so, the dialog stays, and
// nothing is built or stored.
TEST_F(LatexCreate, AReportInAMissingFolderKeepsTheDialog) {
  // The engine would leave ran.txt behind, so the file's absence shows that it was not started.
  Engine("echo ran > ran.txt\n");
  model.Options.LatexFileName = folder.Text() + "/missing/deeper/pump.tex";
  EXPECT_FALSE(model.Create());
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_FALSE(Exists("ran.txt"));
  EXPECT_FALSE(Exists("missing"));
  EXPECT_TRUE(FindLatexOptionsFile().empty());
  // The failure was reported by its one alert and must not stay behind as an error for later work.
  EXPECT_EQ(ErrorState, 0);
}

// Browse names the report through a save dialog; Setup chooses the engine,
// starting in the folder of the one found, else in /usr/bin.  A cancelled
// dialog changes nothing.
TEST_F(LatexCreate, BrowseAndSetupAskForTheirFiles) {
  RecordingUserInterface& ui = *test::CurrentFakeUI;
  // One answer for two Browse calls: the first takes it, and the second finds none and counts as
  // cancelled.
  ui.chosenFiles = {folder.Text() + "/out/report.tex"};
  model.Browse();
  model.Browse();
  ASSERT_EQ(ui.saveRequests.size(), 2u);
  const FileDialogRequest& browse = ui.saveRequests[0];
  EXPECT_EQ(browse.title, "Select a filename for the LaTeX output");
  EXPECT_EQ(browse.filter, "TeX files (*.tex)|*.tex|LaTeX files (*.ltx)|*.ltx|All files (*.*)|*.*");
  EXPECT_EQ(browse.defaultExtension, ".tex");
  EXPECT_EQ(browse.initialName, folder.Text() + "/pump.tex");
  EXPECT_EQ(browse.startFolder, folder.Text());
  // The second dialog starts from the name chosen in the first, not from the one derived from the
  // model.
  EXPECT_EQ(ui.saveRequests[1].initialName, folder.Text() + "/out/report.tex");
  EXPECT_EQ(model.Options.LatexFileName, folder.Text() + "/out/report.tex") << "kept on cancel";

  struct SetupCase {
    bool engineOnPath;
    std::string startFolder;
  };
  ::setenv("PATH", (folder.Text() + "/bin").c_str(), 1);
  // The case without an engine has to come first: once written, the script stays in bin for the
  // rest of the test.
  for (const SetupCase& c :
       {SetupCase{false, "/usr/bin"}, SetupCase{true, folder.Text() + "/bin"}}) {
    if (c.engineOnPath) Engine("exit 0\n");
    // The previous round left /opt/tex/pdflatex here. Clearing it makes the start folder depend on
    // the search again.
    model.Options.pdfLatexEXE.clear();
    ui.chosenFiles = {"/opt/tex/pdflatex"};
    model.Setup();
    const FileDialogRequest& setup = ui.fileRequests.back();
    EXPECT_EQ(setup.title, "Select the PDFLaTeX application");
    EXPECT_EQ(setup.filter, "All files (*)|*");
    EXPECT_EQ(setup.startFolder, c.startFolder);
    EXPECT_EQ(setup.helpTopic, 368);
    EXPECT_EQ(model.Options.pdfLatexEXE, "/opt/tex/pdflatex");
  }
  // The loop has used up the chosen files, so this dialog is cancelled and the path stays.
  model.Setup();
  EXPECT_EQ(model.Options.pdfLatexEXE, "/opt/tex/pdflatex") << "kept on cancel";
}

}  // namespace
}  // namespace zol
