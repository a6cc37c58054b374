// PRINT and PRINTSETUP run through RunMacro, printing on recording targets.
#include "macros/print_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/drawing_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "core/printer_orientation.h"
#include "core/program_flags.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/solution_window.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "plot/plot_list.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_plot_view.h"
#include "tests/support/recording_print_page.h"
#include "windows/diagram/diagram_model.h"
#include "windows/plot/plot_window_model.h"

namespace zol {
namespace {

// Stands in for the system's printers. The default is "Lab", the second in the list, so a test can
// tell a fall back to the default from taking the first printer found.
class FakePrinter : public PrinterOrientation {
 public:
  bool PrinterInstalled() const override { return true; }
  bool Landscape() const override { return landscape; }
  void SetLandscape(bool on) override { landscape = on; }
  std::vector<std::string> InstalledPrinters() const override { return {"Office", "Lab"}; }
  std::string DefaultPrinterName() const override { return "Lab"; }
  bool landscape = false;
};

// Windows that print one line naming themselves.
void PrintLine(const std::string& text) {
  JobPage().Text(PrintLeftMargin, CurrentLineY(), text, {});
  PrintAdvanceLine(1);
}
struct PrintingEquations : EquationsWindow {
  void Print() override { PrintLine("equations"); }
};
struct PrintingSolution : SolutionWindow {
  void Print(std::int32_t index) override { PrintLine("solution tab " + std::to_string(index)); }
};
struct PrintingParametric : ParametricTableWindow {
  void Print(std::int32_t n) override { PrintLine("table " + std::to_string(n)); }
};
struct PrintingIntegral : IntegralTableWindow {
  void Print() override { PrintLine("integral table"); }
};

// The windows print a line naming themselves onto recorded sheets, so a test can read which
// windows were printed, in which order and in how many jobs.
class PrintCommands : public ::testing::Test {
 protected:
  test::TempFolder folder;
  test::RecordedPrint record;
  test::RecordingPrintTargets targets{record};
  FakePrinter printer;
  PrintingEquations equations;
  PrintingSolution solution;

  void SetUp() override {
    MacroRunning = true;
    SetPrinterOrientation(&printer);
  }
  void TearDown() override {
    // The printer is a member of the fixture, so the global pointer to it must be cleared before
    // the fixture is destroyed. The table windows are removed so that tables made by one test do
    // not reach the next.
    SetPrinterOrientation(nullptr);
    for (int kind : {ParametricKind, IntegralKind}) DestroyTableWindow(kind);
  }
  test::MacroRun Run(const std::string& text) {
    CurrentFolder = folder.Text();
    // Registers the windows again for every macro, so that PRINT EQU and PRINT SOL find the
    // printing versions.
    SetWindow<EquationsWindow>(&equations);
    SetWindow<SolutionWindow>(&solution);
    return test::RunMacroText(folder, text);
  }
  // Leaves out whatever stands in the first three line heights of a sheet, so that text at the
  // head of the page does not mix with what the windows print.
  std::vector<std::string> Printed() const {
    std::vector<std::string> texts;
    for (const auto& sheet : record.Sheets)
      for (const test::PrintedItem& item : sheet)
        if (item.Y > 3 * PrintLineHeight) texts.push_back(item.Text);
    return texts;
  }
  static bool Logged(const test::MacroRun& run, const std::string& line) {
    return std::find(run.log.begin(), run.log.end(), line) != run.log.end();
  }
};

TEST_F(PrintCommands, PrintsTheNamedWindowsInOneJob) {
  folder.Write("model.txt", "x = 3\r\n");
  // SOLVE has to come before PRINT, since SOL is an error without a solution. Both words share one
  // job, whose title joins the file name and the macro name.
  const test::MacroRun run = Run("OPEN model.txt\nSOLVE\nPRINT EQU SOL");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(Logged(run, "Printing  EQU SOL"));
  EXPECT_EQ(record.Jobs, 1);
  EXPECT_EQ(record.Title, "model.txt from m.emf");
  EXPECT_EQ(targets.printers, std::vector<std::string>{""});
  EXPECT_EQ(Printed(), (std::vector<std::string>{"equations", "solution tab 0"}));
  EXPECT_FALSE(Printing);
  EXPECT_FALSE(PrintingActive);
}

TEST_F(PrintCommands, DiagPrintsTheDiagramWindow) {
  DiagramModel& diagram = TheDiagramModel();
  SetWindow<DiagramWindow>(&diagram);
  auto item = std::make_unique<DiagramTextRec>();
  item->TextType = DiagTextType::justtext;
  item->SetText("Pump");
  item->Hidden = false;
  item->theRect = {20, 20, NotMeasured, NotMeasured};
  Diagram.TextList.push_back(std::move(item));
  const test::MacroRun run = Run("PRINT DIAG");
  // The diagram and the window registration are global, so both are put back right after the run
  // and before the checks.
  Diagram.TextList.clear();
  SetWindow<DiagramWindow>(nullptr);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(Logged(run, "Printing  DIAG"));
  EXPECT_EQ(Printed(), std::vector<std::string>{"Pump"});
}

TEST_F(PrintCommands, SolutionBeforeASolveIsAnError) {
  // The solution window is registered here too, so the error comes from the lack of a solution and
  // not from the lack of a window.
  const test::MacroRun run = Run("PRINT SOL");
  EXPECT_TRUE(
      Logged(run,
             "*** Error *** Error encountered while attempting to print the Solution.  Perhaps the "
             "Solution does not exist."));
  EXPECT_TRUE(Printed().empty());
}

TEST_F(PrintCommands, TablesByNumber) {
  Run("NEWTABLE 'T1' 2 X");
  PrintingParametric table;
  SetWindow<ParametricTableWindow>(&table);
  // Only table 1 exists. Asking for table 2 prints nothing and raises no error.
  Run("PRINT PAR2");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(Printed().empty());
  Run("PRINT PAR1");
  EXPECT_EQ(Printed(), std::vector<std::string>{"table 1"});
  SetWindow<ParametricTableWindow>(nullptr);

  // Empties the recorded sheets, or the line of table 1 would still be among the texts compared
  // below.
  record.Sheets.clear();
  NewTable(IntegralKind);
  PrintingIntegral integral;
  SetWindow<IntegralTableWindow>(&integral);
  const test::MacroRun run = Run("PRINT INT");
  EXPECT_TRUE(Logged(run, "Printing  INT"));
  EXPECT_EQ(Printed(), std::vector<std::string>{"integral table"});
  SetWindow<IntegralTableWindow>(nullptr);
}

TEST_F(PrintCommands, PrintSetupChoosesThePrinter) {
  // The name is matched without the " on cups" after it, which gives the installed printer
  // "Office". The second line names an unknown printer and gets the default, "Lab"; it gives no
  // COPIES, so the 2 from before stays.
  Run("PRINTSETUP PRINTER='Office on cups' ORIENTATION=LANDSCAPE COPIES=2");
  EXPECT_EQ(printer.PrinterName(), "Office");
  EXPECT_TRUE(printer.Landscape());
  EXPECT_EQ(printer.Copies(), 2);
  Run("PRINTSETUP PRINTER='No such printer' ORIENTATION=PORTRAIT");
  EXPECT_EQ(printer.PrinterName(), "Lab");
  EXPECT_FALSE(printer.Landscape());
  EXPECT_EQ(printer.Copies(), 2);

  // Without a closing quote the name runs to the end of the line and takes in the word
  // ORIENTATION, so no orientation is read.
  const PrintSetupRequest open = ParsePrintSetup("PRINTER='OFFICE ORIENTATION=PORTRAIT");
  EXPECT_FALSE(open.PrinterClosed);
  EXPECT_FALSE(open.Landscape.has_value());
}

// The first two lines a macro logged between its start and stop lines.
std::vector<std::string> FirstTwo(const test::MacroRun& run) {
  std::vector<std::string> body = run.Body();
  // A shorter log is filled up with empty strings, so a missing line fails the comparison instead
  // of reading past the end.
  body.resize(2);
  return body;
}

// PRINT PLOT2 prints the document's second plot through the Plot window's
// model; without a printer the word is still logged, after the warning.
TEST_F(PrintCommands, PlotsByNumber) {
  ASSERT_TRUE(OpenModelFile(false, test::FixturePath("documents/plots.zol")));
  test::RecordingPlotView view;
  PlotWindowModel plots(view);
  SetWindow<PlotWindow>(&plots);
  // The number 4 finds no plot, so its log line ends after "Printing " without a word, yet it
  // still counts as a job. That makes two jobs, and plot 2 remains the current one.
  test::MacroRun run = Run("PRINT PLOT2\nPRINT PLOT4");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(FirstTwo(run), (std::vector<std::string>{"Printing  PLOT2", "Printing "}));
  EXPECT_EQ(record.Jobs, 2);
  EXPECT_EQ(CurrentPlotNo, 2);

  // Without a print target the job count must stay at 2. The run still ends without an error.
  PrintTargets().Set(nullptr);
  run = Run("PRINT PLOT2");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(FirstTwo(run), (std::vector<std::string>{"Warning: " + GetMessageText(MsgNoPrinter),
                                                     "Printing  PLOT2"}));
  EXPECT_EQ(record.Jobs, 2);
  // The model is a local object, so its registration has to be cleared before the test returns.
  SetWindow<PlotWindow>(nullptr);
}

}  // namespace
}  // namespace zol
