/*
 * Holds the state behind the LaTeX report dialog: the options, a caption and enabled flag for each
 * group, and the actions of its controls. Open must run first, since it loads the options and
 * derives the groups from the windows that exist. Click then changes one group and rebuilds its
 * caption. The ticks of tables and plots live in the shared table records and the plot window, not
 * in Options, which is why Cancel has to put them back. Create writes the report, builds the PDF
 * if wanted, and stores the options only after success.
 */
#include "windows/dialogs/latex_report/latex_dialog_model.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/alerts.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/report_window.h"
#include "core/windows/solution_window.h"
#include "files/solution_text.h"
#include "reports/latex_options_file.h"
#include "reports/latex_pdf_build.h"
#include "reports/latex_report.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

namespace fs = std::filesystem;

constexpr double CmPerInch = 2.54;

// The result is used as an index into TableWindows and TableLists, so callers pass table groups
// only; 0 stands for the others.
int KindOfGroup(LatexGroup group) {
  switch (group) {
    case LatexParametricGroup: return ParametricKind;
    case LatexLookupGroup: return LookupKind;
    case LatexArraysGroup: return ArraysKind;
    default: return 0;
  }
}

// Without its window a table group reads as none chosen.
std::string DisabledTableCaption(int kind) {
  switch (kind) {
    case ParametricKind: return "[ ] Parametric Tables";
    case LookupKind: return "[ ] Lookup Table";
    default: return "[ ] Array Tables";
  }
}

std::string Mark(bool on) { return on ? "X" : " "; }

// The error code is dropped on purpose of the call: a file that is not there, or cannot be
// removed, does not stop the clean-up.
void RemoveIfExists(const std::string& name) {
  std::error_code error;
  fs::remove(fs::path(name), error);
}

// Anything other than "in" counts as centimetres and switches to inches.
std::string SwitchedUnit(const std::string& unit) { return unit == "in" ? "cm" : "in"; }

}  // namespace

// The mark is either a tick or a count, and only a count above 1 makes a plural: "3" and "Plot"
// give "[3] Plots", "X" and "Plot" give "[X] Plot", "0" and "Plot" give "[0] Plot".
std::string GroupCaption(const std::string& mark, const std::string& name) {
  std::int32_t n = 0;
  const bool plural = TextToInt(mark, n) && n > 1;
  return "[" + mark + "] " + name + (plural ? "s" : "");
}

void LatexDialogModel::Open(const std::string& modelFileName) {
  Options = LatexReportOptions{};
  Options.doColor = true;
  Options.LandScape = false;
  Options.UncertaintyResultsReady = UncertaintyResultsShown();
  // Groups that get only a caption below, such as Equations, keep the enabled flag of a fresh
  // LatexGroupFacts, and Click relies on that flag.
  for (LatexGroupFacts& group : Groups) group = {};
  // File name, title, Solution tabs, the tables of the last report, and
  // the options file.
  PrepareReportChoices(modelFileName, Options);

  // Set after PrepareReportChoices, so the report window's present text decides and not a loaded
  // choice. A text of one character or none counts as empty.
  Options.doReport = WindowOf<ReportWindow>().TextLength() > 1;
  Groups[LatexReportGroup] = {GroupCaption(Mark(Options.doReport), "Report"), Options.doReport};

  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  // The tick needs both the diagram's own print choice and some content. The group is enabled by
  // content alone, so the user can still tick it.
  Options.doDiagram = diagram.DoPrint() && diagram.HasContent();
  Groups[LatexDiagramGroup] = {GroupCaption(Mark(Options.doDiagram), "Diagram"),
                               diagram.HasContent()};

  Groups[LatexEquationsGroup].Caption = GroupCaption(Mark(Options.doEquations), "Equations");

  SetSolutionCaption();
  Groups[LatexSolutionGroup].Enabled = SolveSucceeded;

  for (LatexGroup group : {LatexArraysGroup, LatexParametricGroup, LatexLookupGroup}) {
    const int kind = KindOfGroup(group);
    const TableForm* table = TableWindows[static_cast<std::size_t>(kind)];
    // A window without tables is treated like no window at all.
    if (table == nullptr || TableLists[static_cast<std::size_t>(kind)].empty()) {
      Groups[group] = {DisabledTableCaption(kind), false};
    } else {
      SetTableCaption(group);
    }
  }

  // With run tabs the caption shows how many are chosen, otherwise a plain tick. The option is on
  // as soon as one table is chosen.
  const int integralChosen = ChosenIntegralTables();
  Groups[LatexIntegralGroup].Caption = GroupCaption(
      IntegralWithRunTabs() ? std::to_string(integralChosen) : Mark(integralChosen > 0),
      "Integral Table");
  Options.doIntegralTable = integralChosen > 0;
  Groups[LatexIntegralGroup].Enabled = TableWindows[IntegralKind] != nullptr;

  PlotWindow& plots = WindowOf<PlotWindow>();
  if (plots.PlotCount() <= 0) {
    Groups[LatexPlotsGroup] = {"[ ] Plots", false};
  } else {
    // Each plot starts from its held choice, the same value Cancel returns to. The code here only
    // reads the held choices.
    for (std::int32_t n = 1; n <= plots.PlotCount(); ++n)
      plots.SetPrintSelected(n, plots.HoldPrintSelected(n));
    SetPlotsCaption();
  }
  ShowPdfEnabled = Options.doPDF;
}

// Besides the caption this settles Options.NSolnWindows. After a failed solve it is 0; with one
// tab it is an on/off value that Click sets to 0 or 1; with several it is recounted from the
// chosen tabs, so 2 chosen gives "[2] Solution Windows".
void LatexDialogModel::SetSolutionCaption() {
  if (!SolveSucceeded) {
    Options.NSolnWindows = 0;
    Groups[LatexSolutionGroup].Caption = "[ ] Solution";
    return;
  }
  if (!SeveralSolutionTabs()) {
    Groups[LatexSolutionGroup].Caption = GroupCaption(Mark(Options.NSolnWindows > 0), "Solution");
    return;
  }
  Options.NSolnWindows = ChosenSolutionTabs();
  Groups[LatexSolutionGroup].Caption =
      Options.NSolnWindows == 0
          ? "[ ] Solution"
          : GroupCaption(std::to_string(Options.NSolnWindows), "Solution Window");
}

void LatexDialogModel::SetTableCaption(LatexGroup group) {
  // Indexed by table kind, so the order must follow the kind values; the empty first entry fills
  // the place of 0.
  static const char* const Names[] = {"", "Parametric Table", "Lookup Table", "Arrays Table"};
  const int kind = KindOfGroup(group);
  const auto& records = TableLists[static_cast<std::size_t>(kind)];
  const auto chosen = std::count_if(records.begin(), records.end(),
                                    [](const auto& record) { return record->PrintSelected; });
  // A single table shows a tick, several show the count even when it is 0, as in "[0] Lookup
  // Table".
  const std::string mark = records.size() == 1 ? Mark(chosen == 1) : std::to_string(chosen);
  Groups[group].Caption = GroupCaption(mark, Names[kind]);
}

void LatexDialogModel::SetPlotsCaption() {
  PlotWindow& plots = WindowOf<PlotWindow>();
  int chosen = 0;
  for (std::int32_t n = 1; n <= plots.PlotCount(); ++n) chosen += plots.PrintSelected(n);
  const std::string mark = plots.PlotCount() == 1 ? Mark(chosen == 1) : std::to_string(chosen);
  Groups[LatexPlotsGroup].Caption = GroupCaption(mark, "Plot");
}

// Unlike the table and plot captions, a count of 0 shows as an empty box.
void LatexDialogModel::SetIntegralCaption(int chosen) {
  Groups[LatexIntegralGroup].Caption =
      GroupCaption(chosen == 0 ? " " : std::to_string(chosen), "Integral Table");
}

// A group with one item is toggled directly; one with several hands a PrintSelection to choose.
// The caption is rebuilt afterwards from the shared state, so choose must have finished its
// changes when it returns.
void LatexDialogModel::Click(LatexGroup group, const PrintSelectionDialog& choose) {
  if (!Groups[group].Enabled) return;
  switch (group) {
    case LatexEquationsGroup:
      Options.doEquations = !Options.doEquations;
      Groups[group].Caption = GroupCaption(Mark(Options.doEquations), "Equations");
      break;
    case LatexDiagramGroup:
      Options.doDiagram = !Options.doDiagram;
      Groups[group].Caption = GroupCaption(Mark(Options.doDiagram), "Diagram");
      break;
    case LatexReportGroup:
      Options.doReport = !Options.doReport;
      Groups[group].Caption = GroupCaption(Mark(Options.doReport), "Report");
      break;
    case LatexSolutionGroup:
      if (SeveralSolutionTabs()) {
        PrintSelection selection(SelectSolutionTabs);
        choose(selection);
      } else {
        Options.NSolnWindows = Options.NSolnWindows > 0 ? 0 : 1;
      }
      SetSolutionCaption();
      break;
    case LatexParametricGroup:
    case LatexLookupGroup:
    case LatexArraysGroup: {
      const int kind = KindOfGroup(group);
      // The enabled flag dates from Open, so the window is looked up again before its tables are
      // touched.
      if (TableWindows[static_cast<std::size_t>(kind)] == nullptr) break;
      auto& records = TableLists[static_cast<std::size_t>(kind)];
      // The list is counted at the time of the click, and a lone table is flipped without asking.
      if (records.size() < 2) {
        for (auto& record : records) record->PrintSelected = !record->PrintSelected;
      } else {
        PrintSelection selection(TableKindToWindowNo(kind));
        choose(selection);
      }
      SetTableCaption(group);
      break;
    }
    case LatexPlotsGroup: {
      PlotWindow& plots = WindowOf<PlotWindow>();
      // Plots are numbered from 1, so the only plot is number 1.
      if (plots.PlotCount() < 2) {
        plots.SetPrintSelected(1, !plots.PrintSelected(1));
      } else {
        PrintSelection selection(SelectPlots);
        choose(selection);
      }
      SetPlotsCaption();
      break;
    }
    case LatexIntegralGroup: {
      // The option is flipped first, and the branches below depend on the new value. Without run
      // tabs the single tick is copied to IntegralPrintSelected[1]. With several tabs, switching
      // on asks which ones to print; switching off asks nothing.
      Options.doIntegralTable = !Options.doIntegralTable;
      Groups[group].Caption = GroupCaption(Mark(Options.doIntegralTable), "Integral Table");
      const TableForm* integral = IntegralWithRunTabs();
      if (integral == nullptr) {
        IntegralPrintSelected[1] = Options.doIntegralTable;
      } else if (Options.doIntegralTable && integral->Tabs.size() > 1) {
        PrintSelection selection(SelectIntegralTables);
        choose(selection);
        // The tables chosen now; none chosen leaves the group off.
        const int chosen = ChosenIntegralTables();
        Options.doIntegralTable = chosen > 0;
        SetIntegralCaption(chosen);
      }
      break;
    }
    default: break;
  }
}

void LatexDialogModel::SwitchMarginUnit() {
  // Taken before the unit is switched, because the conversion needs the old unit.
  const bool toCm = Options.MarginUnit == "in";
  Options.MarginUnit = SwitchedUnit(Options.MarginUnit);
  for (std::string* edit :
       {&Options.TextWidth, &Options.TextHeight, &Options.LeftMargin, &Options.TopMargin}) {
    Extended value = 0;
    // Text that is not a number stays as typed, although the unit beside it changes.
    if (!TryTextToReal(*edit, value)) continue;
    // A margin of 6.5 in becomes 16.51 before formatting. The formatted text replaces the old one,
    // so the next switch starts from the rounded number.
    value = toCm ? value * CmPerInch : value / CmPerInch;
    *edit = ValueToText(DecForm{Auto, 2}, value);
  }
}

// Only the unit changes here; unlike SwitchMarginUnit, the width number is left alone.
// SwitchDiagramWidthUnit works the same way.
void LatexDialogModel::SwitchPlotWidthUnit() {
  Options.PlotWidthUnit = SwitchedUnit(Options.PlotWidthUnit);
}

void LatexDialogModel::SwitchDiagramWidthUnit() {
  Options.DiagramWidthUnit = SwitchedUnit(Options.DiagramWidthUnit);
}

// The swap does not look at checked, so this must run once per real change of the box; a second
// call with the same value would turn the text area back. Page numbers go off with landscape and
// do not come back when it is cleared.
void LatexDialogModel::LandscapeClicked(bool checked) {
  Options.LandScape = checked;
  if (checked) Options.PageNumbers = false;
  std::swap(Options.TextWidth, Options.TextHeight);
}

// Showing a PDF makes no sense without building one, so clearing the box clears ShowPDF too.
// Ticking it again only enables that choice.
void LatexDialogModel::PdfClicked(bool checked) {
  Options.doPDF = checked;
  ShowPdfEnabled = checked;
  if (!checked) Options.ShowPDF = false;
}

void LatexDialogModel::Browse() {
  FileDialogRequest request;
  request.title = "Select a filename for the LaTeX output";
  request.filter = "TeX files (*.tex)|*.tex|LaTeX files (*.ltx)|*.ltx|All files (*.*)|*.*";
  request.defaultExtension = ".tex";
  request.initialName = Options.LatexFileName;
  request.startFolder = FolderPart(Options.LatexFileName);
  // A cancelled dialog or an empty answer keeps the present name.
  if (const auto answer = UI().SaveFileDialog(request); answer && !answer->files.empty())
    Options.LatexFileName = answer->files.front();
}

void LatexDialogModel::Setup() {
  FileDialogRequest request;
  request.title = "Select the PDFLaTeX application";
  request.filter = "All files (*)|*";
  // Starts in the folder of the engine that FindPdfEngine finds for the present setting, or in
  // /usr/bin when it finds none.
  const std::string engine = FindPdfEngine(Options.pdfLatexEXE);
  request.startFolder = engine.empty() ? std::string("/usr/bin") : FolderPart(engine);
  request.initialName = "pdflatex";
  request.helpTopic = LatexHelpTopic;
  if (const auto answer = UI().OpenFileDialog(request); answer && !answer->files.empty())
    Options.pdfLatexEXE = answer->files.front();
}

// Returns true only when every wanted step worked. The steps depend on each other: the LaTeX file
// must be written before the PDF is built from it, and the sources may go only after the build.
// The early returns skip the clean-up and the storing of options.
bool LatexDialogModel::Create() {
  // Cleared first, so a failed attempt cannot leave the name of an earlier PDF behind.
  PdfToShow.clear();
  std::string equations;
  std::vector<HighlightRun> highlights;
  WindowOf<EquationsWindow>().GetContent(equations, highlights);
  LatexReport(Options, false, equations);
  if (ErrorState != 0) {
    // The writer has said why; the dialog stays for another name.
    ErrorState = 0;
    return false;
  }
  if (Options.doPDF) {
    const std::string engine = FindPdfEngine(Options.pdfLatexEXE);
    if (engine.empty()) {
      ShowAlert(GetMessageText(MsgNoPdfLatexSetup), AlertWarning, false);
      return false;
    }
    const PdfBuildResult result = BuildPdf(Options.LatexFileName, engine);
    if (result.Outcome != PdfBuildOutcome::Built) {
      ShowAlert(PdfBuildMessage(Options.LatexFileName, result), AlertError, true);
      return false;
    }
    if (Options.ShowPDF) PdfToShow = result.PdfFileName;
    // Inside the PDF branch, because without a PDF the LaTeX file is itself the result.
    if (Options.DeleteTEX) {
      RemoveIfExists(Options.LatexFileName);
      RemoveIfExists(DiagramPictureName(Options.LatexFileName));
      PlotWindow& plots = WindowOf<PlotWindow>();
      // Goes through every plot number, printed or not; names without a picture file are simply
      // passed over by RemoveIfExists.
      for (std::int32_t n = 1; n <= plots.PlotCount(); ++n)
        RemoveIfExists(PlotPictureName(Options.LatexFileName, n));
    }
  }
  StoreLatexOptionsFile(Options);
  return true;
}

// Undoes the table and plot ticks that Click changed directly in the shared records. Options needs
// no such step, since Open starts it afresh.
void LatexDialogModel::Cancel() {
  for (int kind : {ParametricKind, LookupKind, ArraysKind}) {
    if (TableWindows[static_cast<std::size_t>(kind)] == nullptr) continue;
    for (auto& record : TableLists[static_cast<std::size_t>(kind)])
      record->PrintSelected = record->HoldPrintSelected;
  }
  PlotWindow& plots = WindowOf<PlotWindow>();
  for (std::int32_t n = 1; n <= plots.PlotCount(); ++n)
    plots.SetPrintSelected(n, plots.HoldPrintSelected(n));
}

}  // namespace zol
