/*
 * Builds the state of the Windows menu from the windows and tables that exist, and carries out the
 * commands its items give. Items with several tabs get sub-items whose 1-based tags come back to
 * the Show functions, which select the tab, bring the window forward and, for tables and plots,
 * pass a line to MacroMemoAdd. In distributable mode the model's switches are applied after the
 * ordinary state is filled in.
 */
#include "app/windows_menu.h"

#include "core/distributable_switches.h"
#include "core/macro_recording.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/report_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/solution_window.h"

namespace zol {

namespace {

// One sub-item per caption when there is more than one; the first nine get
// the modifier and their digit.  With at most one the item itself takes
// the modifier and 1.
void FillSubMenu(WindowMenuItem& item, const std::vector<std::string>& captions,
                 const std::string& modifiers) {
  item.subItems.clear();
  item.shortcut.clear();
  if (captions.size() <= 1) {
    // An empty list also gets this shortcut; whether the item can be used is decided by the
    // enabled flag the caller sets.
    item.shortcut = modifiers + "1";
    return;
  }
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const auto tag = static_cast<std::int32_t>(i + 1);
    // With ten captions and "Ctrl+", tags 1 to 9 get "Ctrl+1" to "Ctrl+9", and the tenth has an
    // empty shortcut.
    item.subItems.push_back({captions[i], tag, tag <= 9 ? modifiers + std::to_string(tag) : ""});
  }
}

std::vector<std::string> TableCaptions(TableTabs& tabs) {
  std::vector<std::string> captions;
  for (std::int32_t n = 1; n <= tabs.TableCount(); ++n) captions.push_back(tabs.TableCaption(n));
  return captions;
}

std::vector<std::string> PlotCaptions(PlotWindow& plots) {
  std::vector<std::string> captions;
  for (std::int32_t n = 1; n <= plots.PlotCount(); ++n) captions.push_back(plots.PlotCaption(n));
  return captions;
}

// The caption of the tab a table window shows (empty without one).
template <class Kind>
std::string ShownTableCaption() {
  // TabIndex counts from 0 and TableCaption from 1, hence the added 1.
  Kind& window = WindowOf<Kind>();
  return window.TableCaption(window.TabIndex() + 1);
}

// Does nothing when the window is not open. The caller is not told, so a command that must not
// record a line in that case has to test WindowOpen itself.
template <class Kind>
void ShowInFront() {
  if (WindowOpen<Kind>()) WindowOf<Kind>().ShowFocus();
}

// A table window's sub-menu item: the tab shown, the window in front.
template <class Kind>
bool ShowTableWindowTab(std::int32_t tag) {
  // False means that nothing was selected or shown, and the callers then record no line.
  if (!WindowOpen<Kind>()) return false;
  Kind& window = WindowOf<Kind>();
  if (tag < 1 || tag > window.TableCount()) return false;
  window.SelectTab(tag - 1);
  window.ShowFocus();
  return true;
}

// A distributable program's model offers only the windows it allows.
void FollowMenuModelSwitches(WindowsMenuState& menu) {
  menu.equations = DistributableSwitch(SwitchRow::EquationsVisible);
  menu.formatted = DistributableSwitch(SwitchRow::FormattedVisible);
  menu.lookup.enabled =
      DistributableSwitch(SwitchRow::LookupTables) && WindowOpen<LookupTableWindow>();
  menu.solution.enabled =
      DistributableSwitch(SwitchRow::SolutionResiduals) && SolutionCommandEnabled();
  // Residuals takes over the Solution item's result here, replacing what ResidualsCommandEnabled
  // gave.
  menu.residuals = menu.solution.enabled;
  const bool tables = DistributableSwitch(SwitchRow::ArraysIntegral);
  menu.arrays = tables && WindowOpen<ArraysTableWindow>();
  menu.integral = tables && WindowOpen<IntegralTableWindow>();
  // The tests run left to right, so the text length is asked only of a report window that is open.
  menu.report = DistributableSwitch(SwitchRow::Report) && WindowOpen<ReportWindow>() &&
                WindowOf<ReportWindow>().TextLength() > 0;
}

}  // namespace

WindowsMenuState OpenWindowsMenu(bool macroWindowExists) {
  WindowsMenuState menu;
  menu.solution.enabled = SolutionCommandEnabled();
  if (menu.solution.enabled && WindowOpen<SolutionWindow>()) {
    std::vector<std::string> captions;
    for (const SolutionTabChoice& tab : WindowOf<SolutionWindow>().ReportTabs())
      captions.push_back(tab.Caption);
    // A single tab makes no sub-menu, so the item keeps its own command. The sub-items carry no
    // shortcuts; Ctrl+U stays on the item itself.
    if (captions.size() > 1)
      for (std::size_t i = 0; i < captions.size(); ++i)
        menu.solution.subItems.push_back({captions[i], static_cast<std::int32_t>(i + 1), ""});
  }
  menu.solution.shortcut = "Ctrl+U";
  menu.residuals = ResidualsCommandEnabled();

  auto& parametric = WindowOf<ParametricTableWindow>();
  FillSubMenu(menu.parametric, TableCaptions(parametric), "Ctrl+");
  // The shortcut and sub-items are filled in even when the item ends up disabled.
  menu.parametric.enabled = WindowOpen<ParametricTableWindow>() && parametric.TableCount() > 0;
  menu.arrays = WindowOpen<ArraysTableWindow>();
  auto& lookup = WindowOf<LookupTableWindow>();
  FillSubMenu(menu.lookup, TableCaptions(lookup), "Ctrl+Shift+");
  menu.lookup.enabled = WindowOpen<LookupTableWindow>() && lookup.TableCount() > 0;
  menu.integral = WindowOpen<IntegralTableWindow>();
  auto& plots = WindowOf<PlotWindow>();
  FillSubMenu(menu.plots, PlotCaptions(plots), "Ctrl+Alt+");
  menu.plots.enabled = plots.PlotCount() > 0;

  menu.debug = WindowOpen<DebugWindow>();
  menu.debugCaption = menu.debug ? WindowOf<DebugWindow>().Caption() : "Debug Window";
  menu.warnings = WarningsExist;
  menu.macroWindow = MacroRecording && macroWindowExists;
  // Must come after the assignments above, because it overwrites several of them; run earlier, its
  // results would be lost.
  if (DistributableMode) FollowMenuModelSwitches(menu);
  return menu;
}

// Equations, Solution and Residuals record their line even when the window is not open, while
// Arrays, Parametric, Integral and Lookup return first. Report and Debug record nothing.
void ShowWindowItem(WindowItem item) {
  switch (item) {
    case WindowItem::Equations:
      ShowInFront<EquationsWindow>();
      return MacroMemoAdd("ShowWindow EquationWindow");
    case WindowItem::Solution:
      ShowInFront<SolutionWindow>();
      return MacroMemoAdd("ShowWindow Solution");
    case WindowItem::Residuals:
      ShowInFront<ResidualsWindow>();
      return MacroMemoAdd("ShowWindow Residuals");
    case WindowItem::Arrays:
      if (!WindowOpen<ArraysTableWindow>()) return;
      ShowInFront<ArraysTableWindow>();
      return MacroMemoAdd("ShowWindow Arrays");
    case WindowItem::Parametric:
      // With two or more tables the item is a sub-menu, and ShowParametricTable does the work
      // instead.
      if (!WindowOpen<ParametricTableWindow>() ||
          WindowOf<ParametricTableWindow>().TableCount() > 1)
        return;
      ShowInFront<ParametricTableWindow>();
      return MacroMemoAdd("ShowWindow Parametric '" + ShownTableCaption<ParametricTableWindow>() +
                          "'");
    case WindowItem::Integral:
      if (!WindowOpen<IntegralTableWindow>()) return;
      ShowInFront<IntegralTableWindow>();
      return MacroMemoAdd("ShowWindow IntegralTable");
    case WindowItem::Lookup:
      if (!WindowOpen<LookupTableWindow>() || WindowOf<LookupTableWindow>().TableCount() > 1)
        return;
      ShowInFront<LookupTableWindow>();
      return MacroMemoAdd("Show LookupTable '" + ShownTableCaption<LookupTableWindow>() + "'");
    case WindowItem::Plots:
      // Two or more plots are reached through ShowPlotWindow.
      if (WindowOf<PlotWindow>().PlotCount() > 1) return;
      ShowInFront<PlotWindow>();
      return MacroMemoAdd("Show Plot");
    case WindowItem::Report: return ShowInFront<ReportWindow>();
    case WindowItem::Debug: return ShowInFront<DebugWindow>();
  }
}

void ShowSolutionWindow(std::int32_t tag) {
  if (!WindowOpen<SolutionWindow>()) return;
  SolutionWindow& solution = WindowOf<SolutionWindow>();
  // Tags count from 1 and tabs from 0: tag 3 selects tab 2.
  solution.SelectTab(tag - 1);
  solution.ShowFocus();
}

void ShowParametricTable(std::int32_t tag) {
  // The caption is read after the tab has been selected, so the line names the table just chosen
  // and not the one shown before.
  if (ShowTableWindowTab<ParametricTableWindow>(tag))
    MacroMemoAdd("ShowWindow Parametric '" + ShownTableCaption<ParametricTableWindow>() + "'");
}

void ShowLookupTable(std::int32_t tag) {
  if (ShowTableWindowTab<LookupTableWindow>(tag))
    MacroMemoAdd("ShowWindow LookupTable '" + ShownTableCaption<LookupTableWindow>() + "'");
}

void ShowPlotWindow(std::int32_t tag) {
  PlotWindow& plots = WindowOf<PlotWindow>();
  // With no plots every tag is refused, since a tag of 1 or more exceeds the count of 0.
  if (tag < 1 || tag > plots.PlotCount()) return;
  // SelectPlot takes the 1-based tag as it is, unlike SelectTab of the table windows.
  plots.SelectPlot(tag);
  plots.ShowFocus();
  MacroMemoAdd("ShowWindow Plot " + std::to_string(tag));
}

int SelectPlot(bool& is3DPoints, bool plotInFront) {
  PlotWindow& plots = WindowOf<PlotWindow>();
  // On this path is3DPoints keeps the caller's value, so it may be read only after a return of 1.
  if (plots.PlotCount() == 0) {
    plots.SetCurrentPlotNumber(0);
    return 2;
  }
  if (!plotInFront) plots.ShowFocus();
  is3DPoints = plots.Has3DPoints();
  // SelectedTab counts from 0 and plot numbers from 1: the first tab gives plot 1, which leaves 0
  // free to mean no current plot.
  plots.SetCurrentPlotNumber(plots.SelectedTab() + 1);
  return 1;
}

}  // namespace zol
