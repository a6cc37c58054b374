/*
 * Holds a state for each printable window and turns those states into a print job or a preview.
 * Activate refills the states while doReset is set, Click changes a state together with the flags
 * beneath it, and Run checks the page range before PrintJob starts. The choice of single tables,
 * plots, hot areas and solution tabs lives as flags in their own windows and stores, so a box's
 * state is mostly a count of those flags. PrintWindows records what it printed in
 * PrintWindowChoice, which the next Fill reads back. Printing, PreviewMode, PreviewAction and
 * Aborted are shared by the whole job.
 */
#include "windows/dialogs/print/print_dialog_model.h"

#include <algorithm>

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/macro_recording.h"
#include "core/model_status.h"
#include "core/page_range.h"
#include "core/print_choices.h"
#include "core/print_job.h"
#include "core/distributable_switches.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/window_places.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/formatted_equations_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/report_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/solution_window.h"
#include "tables/table_events.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// A job's title longer than this keeps only the file's name.
constexpr std::size_t LongTitle = 72;
// Lines a table and the Integral table want free before they start.
constexpr int TableLines = 7;
constexpr int IntegralLines = 6;

// Window numbers start at 1 and this table at 0, so window 7 is entry 6. PrintWindowChoice
// differs: it is indexed by the window number itself.
bool WindowExists(int windowNo) { return WindowTable[static_cast<std::size_t>(windowNo - 1)]; }
bool WindowVisible(int windowNo) { return WindowExists(windowNo) && Places().IsVisible(windowNo); }

int TableKindOfBox(PrintBox box) {
  switch (box) {
    case PrintParametricBox: return ParametricKind;
    case PrintLookupBox: return LookupKind;
    case PrintArraysBox: return ArraysKind;
    default: return 0;
  }
}

// The three table boxes have no selection mode of their own: the window number of their table kind
// serves as the mode.
int ModeOfBox(PrintBox box) {
  switch (box) {
    case PrintSolutionBox: return SelectSolutionTabs;
    case PrintDiagramBox: return SelectDiagramWindows;
    case PrintPlotsBox: return SelectPlots;
    default: return TableKindToWindowNo(TableKindOfBox(box));
  }
}

int ChosenTables(int kind) {
  return static_cast<int>(std::count_if(TableLists[kind].begin(), TableLists[kind].end(),
                                        [](const auto& record) { return record->PrintSelected; }));
}

// Plots are numbered from 1, and each flag adds 0 or 1 to the sum.
int ChosenPlots() {
  PlotWindow& plots = WindowOf<PlotWindow>();
  int n = 0;
  for (std::int32_t j = 1; j <= plots.PlotCount(); ++j) n += plots.PrintSelected(j);
  return n;
}

std::vector<SolutionTabChoice> SolutionTabs() { return WindowOf<SolutionWindow>().ReportTabs(); }

int ChosenSolutionTabCount(const std::vector<SolutionTabChoice>& tabs) {
  return static_cast<int>(
      std::count_if(tabs.begin(), tabs.end(), [](const auto& tab) { return tab.PrintSelected; }));
}

// The Diagram box counts its main window and hot areas as the selection
// lists them, so hot areas chosen without the main window show grey and
// are still printed.
PrintBoxState DiagramState() {
  // With three hot areas there are four items, so the main window alone gives 1 of 4 and a grey
  // box; without hot areas it gives 1 of 1 and a checked box.
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  int chosen = diagram.DoPrint();
  for (std::int32_t n = 1; n <= diagram.HotAreaCount(); ++n)
    chosen += diagram.HotAreaPrintSelected(n);
  return StateByCount(chosen, diagram.HotAreaCount() + 1);
}

// The Integral window's first column carries the integral tables of a
// table run, one tab a run.
bool IntegralRunTabs(const TableForm& integral) {
  return integral.FirstDataLink != nullptr && !integral.FirstDataLink->IntegralDataList.empty();
}

std::string JobTitleOfDocument() {
  // A name of exactly 72 characters is still kept whole; from 73 on, only the file part remains.
  if (DocumentFileName.empty()) return "(Untitled)";
  if (DocumentFileName.size() > LongTitle) return FilePart(DocumentFileName);
  return DocumentFileName;
}

}  // namespace

PrintDialogModel::PrintDialogModel() {
  struct BoxDesign {
    int WindowNo;
    const char* Caption;
    bool GreyAllowed;
  };
  // The rows must stay in the order of PrintBox, because the loop below copies them by position.
  // The window number is not the position: PrintSolutionBox is row 3 but window 2.
  static constexpr BoxDesign Design[PrintBoxCount] = {
      {7, "Diagram", true},
      {1, "Equations", false},
      {5, "Formatted Equations", false},
      {2, "Solution", true},
      {8, "Arrays", true},
      {3, "Residuals", false},
      {4, "Parametric Tables", true},
      {6, "Lookup Tables", true},
      {9, "Plots", true},
      {12, "Report", false},
      {10, "Integral Tables", false},
  };
  for (int b = 0; b < PrintBoxCount; ++b)
    Boxes[static_cast<std::size_t>(b)] = {Design[b].WindowNo, Design[b].Caption,
                                          Design[b].GreyAllowed};
  // Fill can only clear this box and never checks it, so its checked start has to be set here.
  Boxes[PrintReportBox].State = BoxChecked;
  PageNumber = 0;
  PagePrinted = true;
  PrintColor = FormatInfo.PrintColor;
}

// Called whenever the dialog becomes active, also on the return from a preview. TargetPage and
// PreviewMode are reset each time, so a later job does not inherit the preview's position.
void PrintDialogModel::Activate() {
  TargetPage = 0;
  AllPagesChosen = AllPages;
  // Run stores an empty text when all pages were chosen; the edit then keeps the range it already
  // showed.
  if (!PageRangeText.empty()) PageRangeEdit = PageRangeText;
  PreviewMode = false;
  // The flag is not cleared here, so each activation refills the boxes until a finished preview
  // clears it in Run.
  if (doReset) Fill();
  if (Boxes[PrintReportBox].Printed()) WindowOf<ReportWindow>().RefreshLiveFields();
}

// Derives every box from the present windows and from the last job. In PrintWindowChoice 1 means
// printed and 0 not printed, as PrintWindows writes them; a negative value means no choice is
// recorded, and the defaults of each window apply.
void PrintDialogModel::Fill() {
  const auto choice = [](int windowNo) {
    return PrintWindowChoice[static_cast<std::size_t>(windowNo)];
  };
  for (PrintBoxFacts& box : Boxes) {
    const int c = choice(box.WindowNo);
    box.Enabled = true;
    // The state is cleared along with Enabled, so a box enabled again later does not come back
    // with an old check.
    const auto disable = [&box] {
      box.Enabled = false;
      box.State = BoxUnchecked;
    };
    // A box checked by its visible window, then by the last choice.
    const auto applyChoice = [&box, c] {
      // A negative choice passes both tests and leaves the state set before the call.
      if (c == 0) box.State = BoxUnchecked;
      if (c == 1) box.State = BoxChecked;
    };
    switch (box.WindowNo) {
      case 4:
      case 6:
      case 8: {
        const int kind = WindowNoToTableKind(box.WindowNo);
        const TableForm* table = TableWindows[static_cast<std::size_t>(kind)];
        const bool switchedOff =
            DistributableMode && ((kind == LookupKind && !ModelSwitches.Lookup) ||
                                  (kind == ArraysKind && !ModelSwitches.ArraysIntegral));
        if (table == nullptr || switchedOff) {
          disable();
          break;
        }
        auto& records = TableLists[static_cast<std::size_t>(kind)];
        // Without a recorded choice, a visible table window adds its open tab to the selected
        // tables. The range test comes first because TabIndex may be negative or past the end of
        // the list.
        if (WindowVisible(box.WindowNo) && c < 0 && table->TabIndex >= 0 &&
            table->TabIndex < static_cast<std::int32_t>(records.size()))
          records[static_cast<std::size_t>(table->TabIndex)]->PrintSelected = true;
        box.State = StateByCount(ChosenTables(kind), static_cast<int>(records.size()));
        // Only the box is cleared; the tables keep their flags.
        if (c == 0) box.State = BoxUnchecked;
        break;
      }
      case 7: {
        DiagramWindow& diagram = WindowOf<DiagramWindow>();
        if (!WindowExists(7) || !diagram.HasContent()) {
          disable();
          break;
        }
        // The flags alone decide from here on; a recorded 0 or 1 is not consulted for the diagram.
        if (c < 0 && WindowVisible(7)) diagram.SetDoPrint(true);
        box.State = DiagramState();
        break;
      }
      case 9: {
        PlotWindow& plots = WindowOf<PlotWindow>();
        if (plots.PlotCount() <= 0) {
          disable();
          break;
        }
        // Without a recorded choice all plots are selected, whether or not the plot window is
        // visible.
        if (c < 0)
          for (std::int32_t j = 1; j <= plots.PlotCount(); ++j) plots.SetPrintSelected(j, true);
        box.State = StateByCount(ChosenPlots(), plots.PlotCount());
        if (c == 0) box.State = BoxUnchecked;
        break;
      }
      case 10: {
        const TableForm* integral = TableWindows[IntegralKind];
        if (integral == nullptr || (DistributableMode && !ModelSwitches.ArraysIntegral)) {
          disable();
          break;
        }
        box.State = BoxChecked;
        applyChoice();
        // TabIndex counts from 0 and FirstPRun is the run of the first tab: tab 2 with a first run
        // of 5 reads "Run 7". A negative TabIndex counts as the first tab.
        box.Caption =
            IntegralRunTabs(*integral)
                ? "Integral Table (Run " +
                      std::to_string(std::max(integral->TabIndex, 0) + integral->FirstPRun) + ")"
                : "Integral Table";
        break;
      }
      case 12:
        // A report that can print keeps the state it had, from the constructor or from a click.
        if (WindowOf<ReportWindow>().TextLength() <= 0 ||
            (DistributableMode && !ModelSwitches.Report))
          disable();
        break;
      case 2:
      case 3: {
        // Solution and Residuals are offered under the same condition, and both look at the
        // visibility of window 2, the Solution window.
        const bool offered = (SolveSucceeded || SolutionWindowHasValues || WindowVisible(2)) &&
                             (!DistributableMode || ModelSwitches.SolutionResiduals);
        if (!offered) {
          disable();
          break;
        }
        if (box.WindowNo == 3) {
          box.State = WindowVisible(3) ? BoxChecked : BoxUnchecked;
          applyChoice();
          break;
        }
        SolutionWindow& solution = WindowOf<SolutionWindow>();
        // The first tab is flagged before the count, so with three tabs and no other flag the box
        // shows 1 of 3, grey.
        solution.SetPrintSelected(0, true);
        const std::vector<SolutionTabChoice> tabs = SolutionTabs();
        // A hidden strip shows the first tab only: flags of later tabs go.
        if (tabs.empty()) solution.ClearLaterPrintSelected();
        box.State = tabs.empty()
                        ? BoxChecked
                        : StateByCount(ChosenSolutionTabCount(tabs), static_cast<int>(tabs.size()));
        if (c == 0) box.State = BoxUnchecked;
        break;
      }
      default: {  // Equations and Formatted Equations
        const bool switchedOff =
            DistributableMode && ((box.WindowNo == 1 && !ModelSwitches.EquationsVisible) ||
                                  (box.WindowNo == 5 && !ModelSwitches.FormattedVisible));
        if (!WindowExists(box.WindowNo) || switchedOff) {
          disable();
          break;
        }
        // Visibility is the default and a recorded choice overrides it, so applyChoice has to come
        // second.
        box.State = WindowVisible(box.WindowNo) ? BoxChecked : BoxUnchecked;
        applyChoice();
        break;
      }
    }
  }
}

// A box that cannot be grey just toggles. The others stand for flags kept elsewhere, so a click
// must change those flags as well, either directly or through the selection dialog.
void PrintDialogModel::Click(PrintBox box, const PrintSelectionDialog& choose) {
  PrintBoxFacts& facts = Boxes[static_cast<std::size_t>(box)];
  if (!facts.Enabled) return;
  if (!facts.GreyAllowed) {
    facts.State = facts.State == BoxUnchecked ? BoxChecked : BoxUnchecked;
    if (box == PrintReportBox && facts.State == BoxChecked)
      WindowOf<ReportWindow>().RefreshLiveFields();
    return;
  }
  if (!WindowExists(facts.WindowNo)) return;
  if (box == PrintSolutionBox && !SolveSucceeded) return;
  // The one item's flag follows the box.
  const bool on = facts.State != BoxChecked;
  // Counts what the box stands for. An empty list of solution tabs gives 0 and is handled below
  // like a single item.
  int items = 0;
  switch (box) {
    case PrintSolutionBox: items = static_cast<int>(SolutionTabs().size()); break;
    case PrintDiagramBox: items = WindowOf<DiagramWindow>().HotAreaCount() + 1; break;
    case PrintPlotsBox: items = WindowOf<PlotWindow>().PlotCount(); break;
    default:
      items = static_cast<int>(TableLists[static_cast<std::size_t>(TableKindOfBox(box))].size());
  }
  if (items >= 2) {
    // Ok, All and None write the flags themselves and Cancel leaves them alone, so only the
    // resulting state is taken over here.
    PrintSelection selection(ModeOfBox(box));
    choose(selection);
    facts.State = selection.cbState;
    return;
  }
  switch (box) {
    case PrintSolutionBox: WindowOf<SolutionWindow>().SetPrintSelected(0, on); break;
    case PrintDiagramBox: WindowOf<DiagramWindow>().SetDoPrint(on); break;
    case PrintPlotsBox: WindowOf<PlotWindow>().SetPrintSelected(1, on); break;
    default:
      for (auto& record : TableLists[static_cast<std::size_t>(TableKindOfBox(box))])
        record->PrintSelected = on;
  }
  facts.State = on ? BoxChecked : BoxUnchecked;
}

// Returns false for a preview, a refused page range or a job already running, which keeps the
// dialog open.
bool PrintDialogModel::Run(bool preview) {
  // A second job would share Printing, PreviewAction and the page counters with the one still
  // running.
  if (Printing) return false;
  AllPages = AllPagesChosen;
  PageRangeText = AllPagesChosen ? std::string() : PageRangeEdit;
  ErrorState = 0;
  // Called only to have the range text checked: the result is dropped and ErrorState tells whether
  // the text was refused. It is zeroed first so that an older error is not taken for a bad range.
  PageInRange(1);
  if (ErrorState != 0) {
    PreviewMode = false;
    ReportError(ErrorState, 0, 0, 0);
    ErrorState = 0;
    return false;
  }
  if (preview) {
    PreviewMode = true;
    const bool done = PrintJob(true);
    // PrintJob ends by setting doReset, so this must follow it; otherwise the activation after the
    // preview would refill the boxes and lose the user's clicks.
    if (done) doReset = false;
    return false;
  }
  PrintJob(false);
  return true;
}

// Once set, Aborted stays set for the rest of the pass, so every loop that polls it stops;
// PrintJob clears it before the next pass.
bool PrintDialogModel::PollAborted() {
  if (PrintProgressWindow().Get().Aborted()) Aborted = true;
  return Aborted;
}

// The job, run again from the start after Back in the preview; false when
// it could not open.
bool PrintDialogModel::PrintJob(bool preview) {
  // A preview makes one copy whatever was typed; for printing, 0 becomes 1 and 1500 becomes 999.
  Copies = preview ? 1 : std::clamp(CopyCount, 1, 999);
  FormatInfo.PrintColor = PrintColor;
  std::string line;
  for (;;) {
    PreviewAction = 0;
    Printing = true;
    // On failure the job flags are taken back before leaving, since Run refuses to start while
    // Printing is set. MacroLine and doReset keep their values.
    if (!InitPrinter(JobTitleOfDocument(), Copies)) {
      Aborted = true;
      Printing = false;
      PrintingActive = false;
      PreviewMode = false;
      PrintProgressWindow().Get().Hide();
      return false;
    }
    PageBreaks = PageBreaksChecked;
    Aborted = false;
    // Started afresh on each pass, so going back in the preview does not repeat the words.
    line = "PRINT ";
    PrintWindows(line);
    // The preview's last page: nothing follows it.
    if (PreviewMode) PreviewAtLastPage = true;
    FinishPrinting();
    if (PreviewAction != PreviewBack) break;
    // Back from page 5 aims the next pass at page 4; from page 1 it stays at page 1.
    TargetPage = std::max(1, PageNumber - 1);
    PreviewMode = true;
    PreviewAction = 0;
  }
  // An aborted job gets here too. A preview keeps its line in MacroLine but does not add it to the
  // macro memo.
  MacroLine = line;
  if (!preview) MacroMemoAdd(line);
  Printing = false;
  PrintingActive = false;
  PrintProgressWindow().Get().Hide();
  doReset = true;
  return true;
}

void PrintDialogModel::PrintWindows(std::string& line) {
  // The diagram fills the page when nothing else prints (a grey Arrays box
  // does not count) and no hot area is chosen.
  bool others = false;
  for (int b = 0; b < PrintBoxCount; ++b) {
    const PrintBoxFacts& facts = Boxes[static_cast<std::size_t>(b)];
    if (b == PrintDiagramBox || !facts.Printed()) continue;
    if (b == PrintArraysBox && facts.State == BoxGrey) continue;
    others = true;
  }
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  // A chosen hot area counts as something else to print, so the main diagram then no longer takes
  // the whole page.
  for (std::int32_t n = 1; n <= diagram.HotAreaCount(); ++n)
    if (diagram.HotAreaPrintSelected(n)) others = true;

  bool printedBefore = false;
  // The poll is part of the loop condition: after an abort the remaining boxes keep their earlier
  // entries in PrintWindowChoice.
  for (int b = 0; b < PrintBoxCount && !PollAborted(); ++b) {
    const PrintBoxFacts& facts = Boxes[static_cast<std::size_t>(b)];
    std::int16_t& choice = PrintWindowChoice[static_cast<std::size_t>(facts.WindowNo)];
    choice = 0;
    if (!facts.Printed()) continue;
    choice = 1;
    // Breaks come between windows, so the first one printed gets none before it.
    if (printedBefore && PageBreaks) PrintNewPage();
    printedBefore = true;
    // The remaining windows are skipped without leaving the loop, so their choices are still
    // recorded for the next Fill.
    if (PreviewAction > 1) continue;
    PrintBoxWindow(static_cast<PrintBox>(b), !others, line);
  }
}

void PrintDialogModel::PrintBoxWindow(PrintBox box, bool wholePage, std::string& line) {
  switch (box) {
    case PrintEquationsBox:
      WindowOf<EquationsWindow>().Print();
      PrintAdvanceLine(1);
      line += " Equ";
      break;
    case PrintFormattedBox:
      WindowOf<FormattedEquationsWindow>().Print();
      PrintAdvanceLine(1);
      line += " For";
      break;
    case PrintResidualsBox:
      WindowOf<ResidualsWindow>().Print();
      PrintAdvanceLine(1);
      line += " Res";
      break;
    case PrintSolutionBox: {
      const std::vector<SolutionTabChoice> tabs = SolutionTabs();
      bool printed = false;
      for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].PrintSelected) continue;
        WindowOf<SolutionWindow>().Print(static_cast<std::int32_t>(i));
        line += " Sol";
        printed = true;
      }
      // With an empty tab list or no flagged tab the first tab prints, so a checked Solution box
      // does not come out empty.
      if (!printed) {
        WindowOf<SolutionWindow>().Print(0);
        line += " Sol";
      }
      break;
    }
    case PrintParametricBox: PrintTables(ParametricKind, " PAR", line); break;
    case PrintLookupBox: PrintTables(LookupKind, " LOOK", line); break;
    case PrintArraysBox: PrintTables(ArraysKind, " Arr", line); break;
    case PrintIntegralBox:
      PrintWaitForLines(IntegralLines);
      WindowOf<IntegralTableWindow>().Print();
      line += " Int";
      break;
    case PrintPlotsBox: {
      PlotWindow& plots = WindowOf<PlotWindow>();
      // Remembered so that the same plot can be selected again after the loop.
      const std::int32_t current = plots.CurrentPlotNumber();
      for (std::int32_t j = 1; j <= plots.PlotCount(); ++j) {
        if (!plots.PrintSelected(j)) continue;
        TableEventHandlers().Get().CheckHotWire();
        plots.Print(j);
        PrintAdvanceLine(1);
        line += " PLOT" + std::to_string(j);
      }
      plots.SelectPlot(current);
      break;
    }
    case PrintReportBox:
      // The line advance comes before the report, not after it, and the report adds no word to the
      // PRINT line.
      PrintAdvanceLine(1);
      WindowOf<ReportWindow>().Print();
      break;
    case PrintDiagramBox: PrintDiagram(wholePage, line); break;
    default: break;
  }
}

// Prints the flagged tables of one kind. The number after the word is the table's position counted
// from 1, so the second lookup table adds " LOOK2".
void PrintDialogModel::PrintTables(int kind, const char* word, std::string& line) {
  if (TableWindows[static_cast<std::size_t>(kind)] == nullptr) return;
  const auto& records = TableLists[static_cast<std::size_t>(kind)];
  for (std::size_t j = 1; j <= records.size() && !PollAborted(); ++j) {
    if (!records[j - 1]->PrintSelected) continue;
    PrintAdvanceLine(1);
    PrintWaitForLines(TableLines);
    const auto n = static_cast<std::int32_t>(j);
    if (kind == ParametricKind) WindowOf<ParametricTableWindow>().Print(n);
    if (kind == LookupKind) WindowOf<LookupTableWindow>().Print(n);
    if (kind == ArraysKind) WindowOf<ArraysTableWindow>().Print(n);
    line += word + std::to_string(j);
  }
}

// Prints the main window first and then the chosen hot areas, each after the first on a new page.
// With only areas 2 and 3 chosen, area 2 starts at once and area 3 follows a page break.
void PrintDialogModel::PrintDiagram(bool wholePage, std::string& line) {
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  bool printed = false;
  if (diagram.DoPrint()) {
    diagram.PrintArea(0, wholePage);
    PrintAdvanceLine(1);
    printed = true;
  }
  for (std::int32_t n = 1; n <= diagram.HotAreaCount() && !PollAborted(); ++n) {
    if (!diagram.HotAreaPrintSelected(n)) continue;
    if (printed) PrintNewPage();
    // Tested after the page break and before drawing, so a cancelled preview does not draw this
    // area. Aborted also ends the loop over the boxes in PrintWindows.
    if (PreviewMode && PreviewAction == PreviewCancel) {
      Aborted = true;
      break;
    }
    diagram.PrintArea(n, wholePage);
    printed = true;
  }
  // One word stands for the whole diagram, however many areas were printed.
  line += " Diag";
}

}  // namespace zol
