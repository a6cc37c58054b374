#include "app/command_line.h"

#include "app/help_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/interrupt_signal.h"
#include "app/command_line_switches.h"
#include "app/distributable_start.h"
#include "app/macro_command_line.h"
#include "app/preferences_include.h"
#include "files/preferences_file.h"
#include "app/print_command_line.h"
#include "app/solution_printout.h"
#include "compiler/unit_check_switches.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "windows/debug/debug_listing_services.h"
#include "windows/formatted/formatted_picture_writer.h"
#include "windows/formatted/formatted_headless_window.h"
#include "windows/report/headless_report.h"
#include "compiler/directive_parser.h"
#include "windows/residuals/residual_listing_services.h"
#include "core/program_flags.h"
#include "core/equations_text.h"
#include "compiler/solve_command.h"
#include "compiler/solve_model.h"
#include "compiler/table_run.h"
#include "core/alerts.h"
#include "core/check_summary.h"
#include "core/error_place.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/held_value.h"
#include "core/headless_user_interface.h"
#include "diagram/diagram_picture_writer.h"
#include "compiler/model_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "app/program_state.h"
#include "app/user_libraries.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "macros/macro_helpers.h"
#include "plot/picture_kinds.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"
#include "core/settings.h"
#include "core/types.h"
#include "core/user_interrupt.h"
#include "core/warning_list.h"
#include "core/window_commands.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/warnings_window.h"
#include "files/distributable_program.h"
#include "files/export_file.h"
#include "files/mdi_file.h"
#include "files/model_document.h"
#include "files/model_text.h"
#include "windows/tables/table_print.h"
#include "files/solution_text.h"
#include "info/constants_file.h"
#include "platform/codepage.h"
#include "plot/plot_tables.h"
#include "reports/latex_options_file.h"
#include "reports/latex_pdf_build.h"
#include "reports/latex_report.h"
#include "solver/solve_summary.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "units/model_unit_check.h"
#include "windows/debug/debug_listing.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// Where the last reported error lies, as "Line n: text"; empty when unknown.
std::string ErrorPlace;

// Where each line of the Equations text starts: entry n - 1 for line n.
std::vector<size_t> EquationsLineStarts() {
  std::vector<size_t> starts{0};
  for (size_t p = EquationsText.find("\r\n"); p != std::string::npos;
       p = EquationsText.find("\r\n", p + 2))
    starts.push_back(p + 2);
  return starts;
}

// Line n (1-based) of the Equations text, found through its line starts.
std::string EquationsLine(std::int32_t n, const std::vector<size_t>& starts) {
  if (n < 1) n = 1;  // as the search from the text's start takes it
  if (static_cast<size_t>(n) > starts.size()) return {};
  const size_t start = starts[static_cast<size_t>(n) - 1];
  return EquationsText.substr(start, EquationsText.find("\r\n", start) - start);
}

// The line where the selected text starts: an unclosed comment is selected
// from its start to the end of the text, and a statement continued with "&"
// starts on its first line.  Without a selection (lines from outside the
// Equations text, an empty one) the line the pass was reading; in the
// "$DOLAST" pass that counts the section's own lines.
void RememberErrorPlace(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) {
  const bool selected =
      selBeg >= 0 && selEnd > selBeg + 1 && static_cast<size_t>(selBeg) <= EquationsText.size();
  if (!selected && DoLastPassRunning && DoLastLines) {
    ErrorPlace.clear();
    if (lineNo >= 1 && static_cast<size_t>(lineNo) <= DoLastLines->size())
      ErrorPlace = "$DOLAST line " + std::to_string(lineNo) + ": " + (*DoLastLines)[lineNo - 1];
    return;
  }
  ErrorPlace = EquationsLinePlace(selBeg, selEnd, lineNo);
}

// The headless run's Equations window only notes where an error lies.
struct ErrorPlaceWindow : EquationsWindow {
  void ShowErrorPlace(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) override {
    RememberErrorPlace(selBeg, selEnd, lineNo);
  }
} HeadlessEquationsWindow;

// Without a display the Residuals window offered after a failed solve is its
// listing as plain text on standard error.
struct HeadlessResidualsWindow : ResidualsWindow {
  void Show() override {
    CompiledModelResiduals services;
    ResidualListing listing;
    listing.Build(services);
    std::fputs(Cp1252ToUtf8(listing.PlainText()).c_str(), stderr);
  }
} ResidualsListing;

// Without a display the Debug window offered for an unbalanced block is its
// listing as plain text rows on standard error, after the question.
struct HeadlessDebugWindow : DebugWindow {
  void ShowBlock(BlockRec* block) override {
    if (!block) return;
    DebugWindowBlock = block;
    CompiledModelDebugServices services;
    DebugListing listing;
    listing.CharWidth = listing.LineHeight = 1;
    listing.Paint(
        *block, [](const std::string& text, int) { return static_cast<std::int32_t>(text.size()); },
        services);
    for (const std::string& row : listing.ColumnRowTexts())
      std::fprintf(stderr, "%s\n", Cp1252ToUtf8(row).c_str());
  }
} DebugListingWindow;

// After a failed compile the message is on standard error already; the line
// it concerns follows.
void PrintWarnings();

int ReportCompileFailure() {
  if (!ErrorPlace.empty()) std::fprintf(stderr, "%s\n", Cp1252ToUtf8(ErrorPlace).c_str());
  PrintWarnings();
  return 1;
}

// The headless interface of a command-line run: it notes whether an error
// was shown, takes Ctrl+C as the stop request (as Esc in the windows) and
// keeps where a stopped set-up pass stood.
class CommandLineUI : public InterruptibleUserInterface {
 public:
  bool errorShown = false;
  bool setUpStopped = false;
  std::string stopPlace;  // "Line n: text" of the stopped set-up; may be empty

  int ShowMessageBox(const std::string& text, AlertIcon icon, unsigned buttons,
                     int helpContext) override {
    if (icon == AlertIcon::Error && !AlertLetsWorkGoOn) errorShown = true;
    return HeadlessUserInterface::ShowMessageBox(text, icon, buttons, helpContext);
  }
  int ShowErrorDialog(const std::string& text, bool hasWarnings, bool showWarnings,
                      int helpContext) override {
    errorShown = true;
    return HeadlessUserInterface::ShowErrorDialog(text, hasWarnings, showWarnings, helpContext);
  }
  // Every set-up pass ends here: a stop pending now stopped the set-up.
  void HideCompilingWindow() override {
    if (setUpStopped || (!InterruptRequested && ErrorState != ErrUserCancelled)) return;
    setUpStopped = true;
    const std::string kept = ErrorPlace;
    RememberErrorPlace(StatementSelBeg, StatementSelEnd, SetUpLineNo);
    stopPlace = ErrorPlace;
    ErrorPlace = kept;
  }
};

void PrintMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
}

// The Warnings window of a run without a display: its lines, once, after the
// calculation (a warning raised in each set-up pass or each iteration is one
// line of the list).
void PrintWarnings() {
  for (const std::string& line : WarningLines) PrintMessage("Warning: " + line);
}

// A stopped run (Ctrl+C, a declined question, a cancel inside the model):
// what it was doing, and no Solution.
int ReportStop(const CommandLineUI& ui) {
  PrintMessage(CancelledWhileText(ui.setUpStopped));
  if (ui.setUpStopped && !ui.stopPlace.empty()) PrintMessage(ui.stopPlace);
  return InterruptSignalled() ? InterruptedExitCode : 1;
}

// After a solve, while automatic unit checking is on: the equations whose
// units look wrong, with their findings, and the variables that received
// units automatically, on standard error.  They are warnings: the exit code
// stays 0.
// The findings take at most MaxWarningLines lines, as the Warnings do; a
// last line counts the findings left out.
void ReportUnitWarnings() {
  if (!FormatInfo.AutoCheckUnits) return;
  ClearUnitsCheck();
  const std::vector<UnitFinding> findings = CheckModelUnits();
  const std::vector<size_t> lineStarts =
      findings.empty() ? std::vector<size_t>{} : EquationsLineStarts();
  size_t lines = 0;
  size_t printed = 0;
  for (const UnitFinding& finding : findings) {
    const size_t needed = 2 + std::count(finding.Text.begin(), finding.Text.end(), '\n');
    if (lines + needed > MaxWarningLines) break;
    lines += needed;
    ++printed;
    PrintMessage("Unit problem, line " + std::to_string(finding.Equation->LineNo) + ": " +
                 EquationsLine(finding.Equation->LineNo, lineStarts));
    PrintMessage(finding.Text);
  }
  if (printed < findings.size()) {
    const size_t more = findings.size() - printed;
    SetErrorArg(1, std::to_string(more));
    SetErrorArg(2, more == 1 ? " was" : "s were");
    PrintMessage(GetMessageText(MsgUnitProblemsNotPrinted));
  }
  if (!findings.empty()) {
    SetErrorArg(1, std::to_string(findings.size()));
    SetErrorArg(2, findings.size() == 1 ? " was" : "s were");
    PrintMessage(GetMessageText(MsgUnitProblems));
  }
  const std::string autoSet = HasAutoSetUnits(SolveSucceeded);
  if (!autoSet.empty()) {
    SetErrorArg(1, autoSet);
    PrintMessage(GetMessageText(MsgUnitsSetAutomatically));
  }
}

// What a run does after its compile: print the Solution, print the Check
// summary (no solve), write the LaTeX report (and build its PDF), or print
// the windows into a PDF file.
enum class RunKind { Solve, Check, Report, ReportAndPdf, PrintToPdf, SaveDiagram };

// The "/PRINT" of the command line.
std::optional<PdfPrintRequest> PdfPrint;
// The picture file of "/SAVEDIAGRAM".
std::string DiagramPictureFile;

int SaveDiagramPicture(const std::string& file);

int WriteReport(bool buildPdf);

// A run without windows: its Equations window notes where errors lie.
void StartHeadlessRun(bool check) {
  ErrorPlace.clear();
  SetWindow<ReportWindow>(&HeadlessReport());
  SetWindow<EquationsWindow>(&HeadlessEquationsWindow);
  SetWindow<ResidualsWindow>(&ResidualsListing);
  SetWindow<DebugWindow>(&DebugListingWindow);
  HiddenRun = true;
  CheckOnlyMode = check;
  // As the Solve and Check commands: a Diagram window that the document
  // stored shown gives its inputs.
  UseDiagramInput = true;
  ErrorState = 0;
}

// "/SOLVE" compiles and solves, then prints the Solution as solution text
// lines; "/CHECK" compiles without solving and prints the Check summary;
// "/LATEX" and "/PDF" solve and write the report.  Errors are on standard
// error by then.
int RunModel(RunKind kind) {
  const bool check = kind == RunKind::Check;
  StartHeadlessRun(check);
  CommandLineUI ui;
  SetUserInterface(&ui);
  {
    InterruptSignalCatcher catcher;
    // A solve is a calculation, as the Solve command's is: window commands
    // that change the model wait, and the solver reports what only a
    // calculation reports.  A check compiles without calculating.
    std::optional<CalculationScope> calculation;
    if (!check) calculation.emplace();
    // A check asks for its summary, which comes on standard output below.
    SetUpEquations(check, !check);
    // The window skips the same unit checks after its compile.
    if (const auto switches = FindUnitCheckSwitches(EquationsText))
      SwitchOffUnitChecks(switches->lines);
  }
  SetUserInterface(nullptr);
  if (ui.errorShown) return ReportCompileFailure();
  const bool stopped = ui.setUpStopped || InterruptRequested || InterruptSignalled() ||
                       ErrorState == ErrUserCancelled;
  // An error nobody reported still has its message.
  if (ErrorState > 0 && !stopped) {
    PrintMessage(ErrorReportText(ErrorState));
    return ReportCompileFailure();
  }
  PrintWarnings();
  // Only a cancel ends a solve unfinished without a message of its own.
  const bool unfinished = !check && (!ModelReady || DegreesOfFreedom != 0);
  if (stopped || unfinished) return ReportStop(ui);
  if (check) {
    std::printf("%s\n", Cp1252ToUtf8(CheckSummaryText(MainBlock, 0)).c_str());
    return 0;
  }
  ReportUnitWarnings();
  // As the Report window's activation after a solve.
  WindowOf<ReportWindow>().RefreshLiveFields();
  if (kind == RunKind::PrintToPdf) return PrintModelToPdf(*PdfPrint);
  // The picture is the run's only output: no Solution lines.
  if (kind == RunKind::SaveDiagram) return SaveDiagramPicture(DiagramPictureFile);
  if (kind != RunKind::Solve) return WriteReport(kind == RunKind::ReportAndPdf);
  // Without a display no Arrays window shows the array elements: they stay
  // among the solution lines.
  SolutionTextFilter filter = CurrentSolutionTextFilter();
  filter.writeArrayElements = true;
  // The model corpus checks more digits than the display shows.
  const char* fullDigits = std::getenv("ZOL_FULL_DIGITS");
  filter.roundTripDigits = fullDigits != nullptr && *fullDigits != '\0';
  std::string text = SolutionText(*MainBlock, filter);
  // Lines end the terminal's way on standard output.
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  std::fputs(Cp1252ToUtf8(text).c_str(), stdout);
  return 0;
}

// "/SAVEDIAGRAM": the main Diagram window, showing the solved values,
// written as a picture; only a failure is printed, on standard error.
int SaveDiagramPicture(const std::string& file) {
  std::fflush(stdout);
  HeadlessUserInterface ui;
  SetUserInterface(&ui);
  const int message = DiagramPictureWriters().Get().WriteDiagramPicture(Utf8ToCp1252(file));
  SetUserInterface(nullptr);
  if (message == 0) return 0;
  // A print job's failure has been shown already.
  if (message != ErrUserCancelled) PrintMessage(GetMessageText(message));
  return 1;
}

// The report and the files the PDF build replaces or deletes are named after
// the model: a model of one of their extensions would be lost.
bool ReportWouldReplaceModel(bool buildPdf) {
  const std::string extension = std::filesystem::path(DocumentFileName).extension().string();
  if (extension == ".tex") return true;
  return buildPdf && (extension == ".pdf" || extension == ".aux" || extension == ".log");
}

// The report of the solved model beside it, with the report options' defaults;
// its path is printed, then the PDF's.
int WriteReport(bool buildPdf) {
  if (ReportWouldReplaceModel(buildPdf)) {
    SetErrorArg(1, DocumentFileName);
    PrintMessage(GetMessageText(ErrReportWouldReplaceModel));
    return 1;
  }
  // The dialog's choices as it opens, the options file included; without
  // the dialog every table is reported and, once solved, every tab the
  // Solution window would show (the Key Variables among them).
  SolutionPrintout solution;
  solution.everyTabChosen = true;
  const Held<WindowModel*> solutionWindow(WindowTable[SolutionWindowSlot], &solution);
  LatexReportOptions options;
  PrepareReportChoices(DocumentFileName, options);
  ChooseEveryTable(options);
  options.doReport = WindowOf<ReportWindow>().TextLength() > 1;
  options.NSolnWindows = SolveSucceeded ? std::max(options.NSolnWindows, 1) : 0;
  options.UncertaintyResultsReady = UncertaintyResultsShown();
  LatexReport(options, false, EquationsText);
  if (ErrorState != 0) return 1;
  std::printf("%s\n", Cp1252ToUtf8(options.LatexFileName).c_str());
  if (!buildPdf) return 0;
  const PdfBuildResult result = BuildPdf(options.LatexFileName, FindPdfEngine(options.pdfLatexEXE));
  if (result.Outcome != PdfBuildOutcome::Built) {
    PrintMessage(PdfBuildMessage(options.LatexFileName, result));
    return 1;
  }
  std::printf("%s\n", Cp1252ToUtf8(result.PdfFileName).c_str());
  return 0;
}

// "/VERBOSE": one line per solver block of the last solve, on standard error
// after everything else the run printed there.
void PrintBlockSummaries() {
  for (const BlockSolveSummary& summary : LastSolveSummaries())
    PrintMessage(BlockSummaryLine(summary));
}

// "/SOLVETABLE": the shown Parametric table is solved over its run range and
// printed as a text file with column names would hold it (unless a report
// follows, which prints only its paths).  Exit 0 when every run solved.
int RunTable(bool printTable) {
  TableForm* table = TableWindows[ParametricKind];
  if (!table) {
    SetErrorArg(1, "Parametric");
    PrintMessage(GetMessageText(ErrTableMissing));
    return 1;
  }
  StartHeadlessRun(false);
  CommandLineUI ui;
  SetUserInterface(&ui);
  // Runs that fail are listed in a warning: count them as it is written.
  struct CountingWarnings : WarningsWindow {
    bool runsFailed = false;
    void AddWarning(const std::string& text) override {
      if (text.find("One or more errors") != std::string::npos) runsFailed = true;
      WarningsWindow::AddWarning(text);
    }
  } warnings;
  SetWindow<WarningsWindow>(&warnings);
  {
    InterruptSignalCatcher catcher;
    SolveParametricTable();
  }
  const bool stopped = InterruptRequested || InterruptSignalled();
  SetUserInterface(nullptr);
  SetWindow<WarningsWindow>(nullptr);
  if (SetUpReportedError) return ReportCompileFailure();
  for (const std::string& line : FailedRunLines) PrintMessage(line);
  PrintWarnings();
  if (ErrorState == ErrPreparedText) PrintMessage(ErrorMessageText);
  if (printTable) {
    std::ostringstream out;
    WriteTableText(out, *table, false, false, true, false, false);
    std::string text = out.str();
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::fputs(Cp1252ToUtf8(text).c_str(), stdout);
  }
  const bool failed = ui.errorShown || warnings.runsFailed || stopped || ErrorState > 0;
  return failed ? 1 : 0;
}

// "/SAVEPLOT": the plot, by number or caption, written as a picture; its
// failure is printed on standard error.
int SavePlotPicture(const SavePlotRequest& request) {
  const std::string plot = Utf8ToCp1252(request.Plot);
  std::int32_t n = 0;
  const bool number = TextToInt(plot, n);
  if (!number) n = MacroPlotNumber("'" + plot + "'");
  int message = ErrNotFound;
  SetErrorArg(1, "Plot " + plot);
  if (n >= 1 && n <= static_cast<std::int32_t>(PlotList.size())) {
    HeadlessUserInterface ui;
    SetUserInterface(&ui);
    message = PlotPictureWriters().Get().WritePlotPicture(n, Utf8ToCp1252(request.File),
                                                          SavedJpegQuality);
    SetUserInterface(nullptr);
  }
  if (message == 0) return 0;
  PrintMessage(GetMessageText(message));
  return 1;
}

// "/FORMATTED": the model compiled as the Formatted Equations command does
// (not solved) and its whole view written as a picture; the file's path is
// printed.
int SaveFormattedPicture(const std::string& file) {
  {
    CommandLineUI ui;
    SetUserInterface(&ui);
    ErrorState = 0;
    CompileIfChanged(false);
    SetUserInterface(nullptr);
    if (ErrorState != 0 || ui.errorShown) return 1;
  }
  HeadlessUserInterface ui;
  SetUserInterface(&ui);
  const int message = FormattedPictureWriters().Get().WriteFormattedPicture(Utf8ToCp1252(file));
  SetUserInterface(nullptr);
  if (message != 0) {
    PrintMessage(GetMessageText(message));
    return 1;
  }
  std::printf("%s\n", file.c_str());
  return 0;
}

// The switches of the command line; every other argument is (part of) the
// model's file name.  Without windows "/HIDE", "/NOSPLASH" and "/MULT" change
// nothing.
bool IsSwitch(const std::string& upper) {
  for (const char* known : {"/SOLVE", "/CHECK", "/VERBOSE", "/SOLVETABLE", "/HIDE", "/NOSPLASH",
                            "/MULT", "/LATEX", "/PDF", "/VERSION", "/MAKEDIST"})
    if (upper == known) return true;
  return false;
}

// The model file becomes the open document: ZOLFILENAME$ names it and names
// in the model count from its folder, as when the windows open a file named
// on the command line.
void OpenAsDocument(const std::string& name) {
  DocumentFileName = PathText(ResolveFilePath(name).lexically_normal());
  const std::string folder = FolderPart(DocumentFileName);
  if (folder.size() > 1) CurrentFolder = folder;
}

}  // namespace

bool DisplayPresent() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

bool RunsHeadless(const std::vector<std::string>& args) {
  if (!DisplayPresent()) return true;
  return std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    const std::string upper = UpperCase(arg);
    return upper == "/SOLVE" || upper == "/CHECK" || upper == "/LATEX" || upper == "/PDF" ||
           upper == "/PRINT" || upper == "/VERSION" || upper == "/SAVEPLOT" ||
           upper == "/FORMATTED" || upper == "/SAVEDIAGRAM" || upper == "/MAKEDIST";
  });
}

bool PrintsToPdf(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return UpperCase(arg) == "/PRINT"; });
}

void StartHeadlessProgram() {
  ResetAllGlobalState();
  SetProgramFolders(RunningProgramFile());
  InitProgramState(nullptr);
  // A distributable program's settings come from its own file alone.
  if (!DistributableMode) {
    const std::string preferences = FindPreferencesFile();
    if (preferences.empty() || !ReadPreferencesFile(preferences)) SetFactoryDefaults();
  }
  // As the main window's creation does: the main block's Arrays table
  // follows the Arrays window setting.
  MainBlock->UseArrayTable = FormatInfo.UseArrayWindow;
  LoadConstants(DataFolder);
  // The user's libraries come before the model, and outlive its reset.
  LoadUserLibrariesAtStart();
  // Plot curves follow their tables; the tables print through their layout.
  InstallPlotTableEvents();
  InstallTablePrinter();
  // The Diagram answers the core without a display too.
  InstallDiagramModel();
  // "/PRINT ... FOR" prints the formatted view without its window.
  InstallHeadlessFormattedWindow();
  ResetModel();
}

// "/VERSION": the Version Information text on standard output, before
// anything else of the program starts.
static bool AsksForVersion(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return UpperCase(arg) == "/VERSION"; });
}

static int PrintVersion() {
  ResetAllGlobalState();
  SetProgramFolders(RunningProgramFile());
  std::printf("%s\n", Cp1252ToUtf8(VersionInformationText()).c_str());
  return 0;
}

// "/MAKEDIST FILE.MDI": the program the ".MDI" file describes is written
// without a dialog; its path is printed.  Names in the file count from the
// file's folder.
static int MakeDistributableProgram(const std::string& mdiFile) {
  if (mdiFile.empty()) {
    std::fprintf(stderr, "usage: zol /MAKEDIST FILE.MDI\n");
    return 2;
  }
  CommandLineUI ui;
  SetUserInterface(&ui);
  const std::string name = Utf8ToCp1252(mdiFile);
  std::string programName;
  DistributableRec record;
  std::string written;
  bool made = ReadMDIFile(name, programName, record);
  if (made) {
    CurrentFolder = PathText(std::filesystem::absolute(ResolveFilePath(name)).parent_path());
    made = WriteDistributableProgram(record, programName, DistributableCompanionFiles(), written);
  }
  SetUserInterface(nullptr);
  if (!made) {
    // A refusal without words (a picture of another kind, no model found)
    // still says what did not happen.
    if (!ui.errorShown) PrintMessage(programName + ": the program was not written.");
    return 1;
  }
  std::printf("%s\n", Cp1252ToUtf8(written).c_str());
  return 0;
}

// A distributable program without windows: "/n" chooses its model, a macro
// file runs after it opens, "/SOLVE" (or no switch at all) solves it and
// "/CHECK" checks it.  It takes no model file.
static int RunDistributableCommandLine(const std::vector<std::string>& args) {
  bool check = false;
  bool solveTable = false;
  bool verbose = false;
  for (const std::string& arg : args) {
    const std::string upper = UpperCase(arg);
    check = check || upper == "/CHECK";
    solveTable = solveTable || upper == "/SOLVETABLE";
    verbose = verbose || upper == "/VERBOSE";
    const bool modelNumber = upper.size() >= 2 && upper.size() <= 4 && upper[0] == '/' &&
                             std::all_of(upper.begin() + 1, upper.end(),
                                         [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!arg.empty() && !IsSwitch(upper) && !modelNumber && MacroFileArgument({arg}).empty()) {
      std::fprintf(stderr, "usage: %s [/n] [/SOLVE | /SOLVETABLE | /CHECK | MACRO.emf]\n",
                   std::filesystem::path(RunningProgramFile()).filename().c_str());
      return 2;
    }
  }
  {
    CommandLineUI ui;
    SetUserInterface(&ui);
    PrepareDistributableStart();
    const bool opened = OpenChosenDistributableModel(args);
    SetUserInterface(nullptr);
    if (!opened) return 1;
  }
  if (const std::string macro = MacroFileArgument(args); !macro.empty())
    return RunMacroCommandLine(macro);
  // A program started to solve its table runs the table, as zol does.
  if (solveTable && !check) return RunTable(true);
  const int exitCode = RunModel(check ? RunKind::Check : RunKind::Solve);
  if (verbose) PrintBlockSummaries();
  return exitCode;
}

int RunCommandLine(const std::vector<std::string>& commandLine) {
  if (AsksForVersion(commandLine)) return PrintVersion();
  StartHeadlessProgram();
  std::vector<std::string> args = commandLine;
  if (const std::optional<std::string> mdi = TakeFileSwitch(args, "/MAKEDIST"))
    return MakeDistributableProgram(*mdi);
  if (DistributableMode) return RunDistributableCommandLine(commandLine);
  PdfPrint = TakePdfPrintRequest(args);
  if (PdfPrint && !PrintWordsComplete(*PdfPrint)) {
    std::fprintf(stderr, "%s\n", PdfPrintUsage);
    return 2;
  }
  if (PdfPrint && !CheckPdfPrintFile(*PdfPrint)) return 1;
  std::optional<SavePlotRequest> savePlot = TakeSavePlotRequest(args);
  if (savePlot && !savePlot->Complete) {
    std::fprintf(stderr, "usage: zol MODEL /SAVEPLOT PLOT FILE\n");
    return 2;
  }
  // The picture's name counts from the folder the program was started in.
  if (savePlot) savePlot->File = std::filesystem::absolute(savePlot->File).string();
  std::optional<std::string> formatted = TakeFormattedRequest(args);
  if (formatted && formatted->empty()) {
    std::fprintf(stderr, "usage: zol MODEL /FORMATTED FILE\n");
    return 2;
  }
  if (formatted) *formatted = std::filesystem::absolute(*formatted).string();
  const std::optional<std::string> saveDiagram = TakeSaveDiagramRequest(args);
  if (saveDiagram && saveDiagram->empty()) {
    std::fprintf(stderr, "usage: zol MODEL /SAVEDIAGRAM FILE\n");
    return 2;
  }
  if (saveDiagram) DiagramPictureFile = std::filesystem::absolute(*saveDiagram).string();
  // A macro file takes the headless road of its own; "/SOLVE" beside it
  // only chose that road.
  if (const std::string macro = MacroFileArgument(args); !macro.empty())
    return RunMacroCommandLine(macro);
  std::string model;
  bool solve = false;
  bool check = false;
  bool verbose = false;
  bool latex = false;
  bool pdf = false;
  // Preferences files named beside the model apply before it opens.
  std::vector<std::string> preferences;
  for (const auto& arg : args) {
    const std::string upper = UpperCase(arg);
    if (upper == "/SOLVE") {
      solve = true;
    } else if (upper == "/CHECK") {
      check = true;
    } else if (upper == "/LATEX") {
      latex = true;
    } else if (upper == "/PDF") {
      pdf = true;
    } else if (upper == "/VERBOSE") {
      verbose = true;
    } else if (IsPreferencesFile(arg)) {
      preferences.push_back(arg);
    } else if (!arg.empty() && !IsSwitch(upper)) {
      model = model.empty() ? arg : model + " " + arg;
    }
  }
  if (model.empty()) {
    std::fprintf(stderr, "usage: zol MODEL /SOLVE | /CHECK | /LATEX | /PDF\n");
    return 2;
  }
  const bool solveTable = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return UpperCase(arg) == "/SOLVETABLE";
  });
  const std::string name = Utf8ToCp1252(model);
  {
    CommandLineUI ui;
    SetUserInterface(&ui);
    bool read = true;
    for (const std::string& file : preferences)
      read = read && UsePreferencesFile(Utf8ToCp1252(file));
    read = read && OpenModelDocument(name);
    SetUserInterface(nullptr);
    // The readers have said why on standard error.
    if (!read) return 1;
  }
  OpenAsDocument(name);
  if (savePlot) return SavePlotPicture(*savePlot);
  if (formatted) return SaveFormattedPicture(*formatted);
  if (saveDiagram) return RunModel(RunKind::SaveDiagram);
  // The table's runs, then the printout of what they left.
  if (solveTable && !solve && !check && PdfPrint) {
    const int tableExit = RunTable(false);
    const int printExit = PrintModelToPdf(*PdfPrint);
    return tableExit != 0 ? tableExit : printExit;
  }
  if (solveTable && !solve && !check && !latex && !pdf) return RunTable(true);
  // The table's runs, then the report of what they left.
  if (solveTable && !solve && !check) {
    const int tableExit = RunTable(false);
    const int reportExit = WriteReport(pdf);
    return tableExit != 0 ? tableExit : reportExit;
  }
  // The Equations and the tables print as the document holds them.
  if (PdfPrint && !solve && !PrintWordsNeedSolve(*PdfPrint)) return PrintModelToPdf(*PdfPrint);
  RunKind kind = RunKind::Solve;
  if (PdfPrint) {
    kind = RunKind::PrintToPdf;
  } else if (check) {
    kind = RunKind::Check;
  } else if (pdf) {
    kind = RunKind::ReportAndPdf;
  } else if (latex) {
    kind = RunKind::Report;
  }
  const int exitCode = RunModel(kind);
  if (verbose) PrintBlockSummaries();
  return exitCode;
}

}  // namespace zol
