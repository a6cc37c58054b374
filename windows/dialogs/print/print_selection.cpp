/*
 * Lets the user choose among the items of one window kind by working on a copy of their print
 * flags. The constructor fills Items and Checked in parallel, Toggle changes only the copy, and
 * Ok, All and None write it back through WriteBack. Cancel writes nothing. Each of these four
 * leaves in cbState the state that the Print dialog's box takes over.
 */
#include "windows/dialogs/print/print_selection.h"

#include <algorithm>

#include "core/windows/diagram_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/solution_window.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int LookupHelpTopic = 174;

int KindOfMode(int mode) {
  switch (mode) {
    case SelectParametricTables: return ParametricKind;
    case SelectLookupTables: return LookupKind;
    case SelectArraysTables: return ArraysKind;
    default: return 0;
  }
}

}  // namespace

// The test for none comes first, so an empty list (0 of 0) is unchecked rather than checked. 2 of
// 3 is grey, 3 of 3 checked.
PrintBoxState StateByCount(int n, int count) {
  if (n <= 0) return BoxUnchecked;
  return n >= count ? BoxChecked : BoxGrey;
}

// The position of an item in the list is what WriteBack later uses to find its flag, so both must
// follow the same order. An unknown mode leaves the list empty.
PrintSelection::PrintSelection(int windowID) : WindowID(windowID) {
  const auto add = [this](std::string item, bool checked) {
    Items.push_back(std::move(item));
    Checked.push_back(checked);
  };
  switch (windowID) {
    case SelectSolutionTabs:
      Caption = "Select Solution Windows to print";
      for (const SolutionTabChoice& tab : WindowOf<SolutionWindow>().ReportTabs())
        add(tab.Caption, tab.PrintSelected);
      break;
    case SelectParametricTables:
    case SelectLookupTables:
    case SelectArraysTables: {
      // Indexed by the table kind, so the captions must follow the order of the kind values; entry
      // 0 belongs to no kind.
      static const char* const Captions[] = {"", "Select Parametric Tables to print",
                                             "Select Lookup Tables to print",
                                             "Select Arrays Tables to print"};
      const int kind = KindOfMode(windowID);
      Caption = Captions[kind];
      if (kind == LookupKind) HelpTopic = LookupHelpTopic;
      for (auto& record : TableLists[kind]) add(record->Name, record->PrintSelected);
      break;
    }
    case SelectDiagramWindows: {
      Caption = "Select Diagram Windows to print";
      DiagramWindow& diagram = WindowOf<DiagramWindow>();
      // The main window takes position 0, which puts hot area n at position n.
      add("Main Diagram Window", diagram.DoPrint());
      for (std::int32_t n = 1; n <= diagram.HotAreaCount(); ++n)
        add(diagram.HotAreaName(n), diagram.HotAreaPrintSelected(n));
      break;
    }
    case SelectPlots: {
      Caption = "Select Plots to print";
      PlotWindow& plots = WindowOf<PlotWindow>();
      for (std::int32_t n = 1; n <= plots.PlotCount(); ++n) {
        std::string caption = plots.PlotCaption(n);
        // A plot without a caption is listed by its number, such as "Plot 3".
        if (caption.empty()) caption = "Plot " + std::to_string(n);
        add(caption, plots.PrintSelected(n));
      }
      break;
    }
    case SelectIntegralTables:
      Caption = "Select Integral Tables to print";
      // Only the first tabs have print flags: later ones could not be chosen.
      if (const TableForm* integral = TableWindows[IntegralKind]) {
        // The print flags are indexed from 1, so tab 0 uses entry 1; the limit keeps i + 1 within
        // the tabs that have a flag.
        const std::size_t listed =
            std::min(integral->Tabs.size(), static_cast<std::size_t>(MaxIntegralPrintTabs));
        for (std::size_t i = 0; i < listed; ++i)
          add(integral->Tabs[i], IntegralPrintSelected[i + 1]);
      }
      break;
    default: break;
  }
  // Counted before the user can toggle anything, because Cancel needs the number as it was on
  // opening.
  HoldNSelected = static_cast<int>(std::count(Checked.begin(), Checked.end(), true));
}

// A position outside the list is ignored.
void PrintSelection::Toggle(std::size_t item) {
  if (item < Checked.size()) Checked[item] = !Checked[item];
}

void PrintSelection::Ok() {
  WriteBack();
  const int n = static_cast<int>(std::count(Checked.begin(), Checked.end(), true));
  cbState = StateByCount(n, static_cast<int>(Checked.size()));
}

void PrintSelection::All() {
  std::fill(Checked.begin(), Checked.end(), true);
  Ok();
}

void PrintSelection::None() {
  std::fill(Checked.begin(), Checked.end(), false);
  Ok();
}

// The flags were not touched, so the state is worked out from the opening count: opened with 2 of
// 5 and then fully checked, Cancel still gives grey.
void PrintSelection::Cancel() {
  cbState = StateByCount(HoldNSelected, static_cast<int>(Checked.size()));
}

// The reverse of the constructor's listing. Solution tabs count from 0, while plots, hot areas and
// integral flags count from 1, hence the different offsets.
void PrintSelection::WriteBack() {
  const auto count = static_cast<std::int32_t>(Checked.size());
  switch (WindowID) {
    case SelectSolutionTabs:
      for (std::int32_t i = 0; i < count; ++i)
        WindowOf<SolutionWindow>().SetPrintSelected(i, Checked[static_cast<std::size_t>(i)]);
      break;
    case SelectParametricTables:
    case SelectLookupTables:
    case SelectArraysTables: {
      auto& records = TableLists[KindOfMode(WindowID)];
      // Stops at the shorter of the two lists, so neither is read past its end if their lengths
      // differ.
      for (std::size_t i = 0; i < records.size() && i < Checked.size(); ++i)
        records[i]->PrintSelected = Checked[i];
      break;
    }
    case SelectDiagramWindows:
      // Item 0 is the main window and has its own setter; the hot areas follow from 1.
      if (count > 0) WindowOf<DiagramWindow>().SetDoPrint(Checked[0]);
      for (std::int32_t n = 1; n < count; ++n)
        WindowOf<DiagramWindow>().SetHotAreaPrintSelected(n, Checked[static_cast<std::size_t>(n)]);
      break;
    case SelectPlots:
      for (std::int32_t n = 1; n <= count; ++n)
        WindowOf<PlotWindow>().SetPrintSelected(n, Checked[static_cast<std::size_t>(n - 1)]);
      break;
    case SelectIntegralTables:
      for (std::size_t i = 0; i < Checked.size(); ++i) IntegralPrintSelected[i + 1] = Checked[i];
      break;
    default: break;
  }
}

}  // namespace zol
