// Fake document windows for the Print and LaTeX dialogs: each prints one
// line naming itself on the job's page and notes what it was asked; the
// test sets which windows exist and which are shown.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/print_job.h"
#include "core/printer_orientation.h"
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

namespace zol::test {

// What the windows printed, in order, as one list for every window.
inline std::vector<std::string>& PrintedWindows() {
  // The list is a static inside an inline function, so the whole test program shares one. Nothing
  // here empties it; entries stay until a test clears them.
  static std::vector<std::string> printed;
  return printed;
}

inline void PrintWindowLine(const std::string& text) {
  PrintedWindows().push_back(text + " p" + std::to_string(PageNumber) + " l" +
                             std::to_string(CurrentLine));
  JobPage().Text(PrintLeftMargin, CurrentLineY(), text, {});
  // Moving on last puts the next window's line below this one instead of over it.
  PrintAdvanceLine(1);
}

struct PrintingEquations : EquationsWindow {
  void Print() override { PrintWindowLine("equations"); }
};
struct PrintingFormatted : FormattedEquationsWindow {
  void Print() override { PrintWindowLine("formatted"); }
};
struct PrintingResiduals : ResidualsWindow {
  void Print() override { PrintWindowLine("residuals"); }
};
struct PrintingSolution : SolutionWindow {
  // Empty: the tab strip is hidden; first holds tab 0's flag then.
  std::vector<SolutionTabChoice> tabs;
  bool first = false;
  // The flags of later tabs, kept from a strip of several tabs.
  bool laterFlags = true;
  void ClearLaterPrintSelected() override { laterFlags = false; }
  // The tabs go out as a copy, so a caller's changes reach this window through SetPrintSelected
  // and not through the list.
  std::vector<SolutionTabChoice> ReportTabs() override { return tabs; }
  // The index is a position in the tabs, not the number a tab carries. Index 0 sets both first and
  // the first tab, so it also works while the strip is hidden and tabs is empty. A negative index
  // or one past the end changes nothing.
  void SetPrintSelected(std::int32_t index, bool on) override {
    if (index == 0) first = on;
    if (index >= 0 && index < static_cast<std::int32_t>(tabs.size()))
      tabs[static_cast<std::size_t>(index)].PrintSelected = on;
  }
  void Print(std::int32_t index) override { PrintWindowLine("solution " + std::to_string(index)); }
};
// Plots are numbered from 1 and the vectors from 0, hence n - 1 throughout. A number outside 1 to
// PlotCount makes at() throw, so a caller's off-by-one fails the test instead of reading stray
// memory.
struct PrintingPlots : PlotWindow {
  std::vector<std::string> captions;
  std::vector<bool> flags, hold;
  std::int32_t current = 1;
  // Captions, flags and holds are sized together, so that each plot number is valid in all three.
  // Earlier choices are lost, so a test sets its flags after this call.
  void Make(const std::vector<std::string>& names) {
    captions = names;
    flags.assign(names.size(), false);
    hold.assign(names.size(), false);
  }
  std::int32_t PlotCount() override { return static_cast<std::int32_t>(captions.size()); }
  std::string PlotCaption(std::int32_t n) override { return captions.at(n - 1); }
  std::int32_t CurrentPlotNumber() override { return current; }
  void SelectPlot(std::int32_t n) override { current = n; }
  bool PrintSelected(std::int32_t n) override { return flags.at(n - 1); }
  void SetPrintSelected(std::int32_t n, bool on) override { flags.at(n - 1) = on; }
  bool HoldPrintSelected(std::int32_t n) override { return hold.at(n - 1); }
  void SetHoldPrintSelected(std::int32_t n, bool on) override { hold.at(n - 1) = on; }
  void Print(std::int32_t n) override {
    // Printing moves the current plot, so a caller that wants the former one shown again has to
    // select it afterwards.
    current = n;
    PrintWindowLine("plot " + std::to_string(n));
  }
};
struct PrintingReport : ReportWindow {
  std::string text;
  int refreshes = 0;
  std::string Text() override { return text; }
  std::int32_t TextLength() override { return static_cast<std::int32_t>(text.size()); }
  // Counts the calls and leaves the text as it is, so a test can tell how often a refresh was
  // asked for.
  void RefreshLiveFields() override { ++refreshes; }
  void Print() override { PrintWindowLine("report"); }
};
struct PrintingParametric : ParametricTableWindow {
  void Print(std::int32_t n) override { PrintWindowLine("parametric " + std::to_string(n)); }
};
struct PrintingLookup : LookupTableWindow {
  void Print(std::int32_t n) override { PrintWindowLine("lookup " + std::to_string(n)); }
};
struct PrintingArrays : ArraysTableWindow {
  void Print(std::int32_t n) override { PrintWindowLine("arrays " + std::to_string(n)); }
};
struct PrintingIntegral : IntegralTableWindow {
  void Print() override { PrintWindowLine("integral"); }
};
struct PrintingDiagram : DiagramWindow {
  bool content = true;
  bool doPrint = false;
  std::vector<std::string> areas;
  // One flag for each entry of areas, kept in step by the test: a shorter list makes at() throw
  // for the later areas. The main diagram's flag is doPrint and has no place here.
  std::vector<bool> areaFlags;
  bool HasContent() override { return content; }
  bool DoPrint() override { return doPrint; }
  void SetDoPrint(bool on) override { doPrint = on; }
  std::int32_t HotAreaCount() override { return static_cast<std::int32_t>(areas.size()); }
  std::string HotAreaName(std::int32_t n) override { return areas.at(n - 1); }
  bool HotAreaPrintSelected(std::int32_t n) override { return areaFlags.at(n - 1); }
  void SetHotAreaPrintSelected(std::int32_t n, bool on) override { areaFlags.at(n - 1) = on; }
  void PrintArea(std::int32_t area, bool wholePage) override {
    // Area 2 on a whole page is noted as "diagram 2 whole", followed by its page and line. The
    // area number is not checked against areas.
    PrintWindowLine("diagram " + std::to_string(area) + (wholePage ? " whole" : ""));
  }
};
// The plots' curves brought up to date before they print.
struct HotWireCheck : TableEvents {
  // Goes straight into the shared list, with no page or line since nothing is printed. Its
  // position among the entries shows whether the check came before the plots.
  void CheckHotWire() override { PrintedWindows().push_back("hot wire"); }
};

// The Integral window of a table run: three runs, one tab each, the third
// shown.
inline TableForm& MakeIntegralRunTabs() {
  // The sizes must be in the globals before NewTable, which takes the kind alone.
  TableNR[IntegralKind] = 3;
  TableNC[IntegralKind] = 2;
  TableForm& table = NewTable(IntegralKind);
  table.FirstDataLink->IntegralDataList.push_back({1, 2, 3});
  table.Tabs = {"Run 1", "Run 2", "Run 3"};
  // Tabs count from 0, so 2 is "Run 3".
  table.TabIndex = 2;
  table.FirstPRun = 1;
  return table;
}

// A printer that is there, while it lives.
struct InstalledPrinter : PrinterOrientation {
  InstalledPrinter() { SetPrinterOrientation(this); }
  // Leaves no printer registered rather than bringing back an earlier one, so two of these should
  // not overlap in a test.
  ~InstalledPrinter() override { SetPrinterOrientation(nullptr); }
  bool PrinterInstalled() const override { return true; }
  bool Landscape() const override { return false; }
  // The request is dropped, so Landscape keeps answering false after it.
  void SetLandscape(bool) override {}
};

// Which windows are shown.
struct ShownWindows : WindowPlaces {
  // Holds window numbers. It starts empty, so no window counts as shown until the test adds its
  // number.
  std::set<int> shown;
  ShownWindows() { SetWindowPlaces(this); }
  // Unregisters the object, as the program would otherwise keep a pointer to it after its end.
  ~ShownWindows() override { SetWindowPlaces(nullptr); }
  bool IsVisible(int windowNo) override { return shown.count(windowNo) > 0; }
};

}  // namespace zol::test
