// Stand-ins of the windows the menus read: tabs by caption, a shown tab,
// and a note of what the commands asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/windows/diagram_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/solution_window.h"
#include "windows/pending_dialogs.h"

namespace zol::test {

// What a window was asked, in order: "show", "tab 2", ...
struct CallLog {
  std::vector<std::string> calls;
};

// Adds tabs and a call log to either table window interface. Table numbers count from 1 and tab
// indexes from 0; the log uses numbers, so SelectTab(1) is noted as "tab 2".
template <class Kind>
struct FakeTableWindow : Kind, CallLog {
  std::vector<std::string> tabs;
  std::int32_t shown = 0;

  std::int32_t TableCount() override { return static_cast<std::int32_t>(tabs.size()); }
  std::string TableCaption(std::int32_t n) override {
    return n >= 1 && n <= TableCount() ? tabs[n - 1] : std::string();
  }
  // -1 means that there is no tab at all, whatever shown holds.
  std::int32_t TabIndex() override { return tabs.empty() ? -1 : shown; }
  void SelectTab(std::int32_t index) override {
    shown = index;
    calls.push_back("tab " + std::to_string(index + 1));
  }
  void ShowFocus() override { calls.push_back("show"); }
};
using FakeParametricWindow = FakeTableWindow<ParametricTableWindow>;
using FakeLookupWindow = FakeTableWindow<LookupTableWindow>;

// The selected tab and the current plot number are kept apart: SelectPlot(2) sets selected to 1
// and leaves current alone. SetCurrentPlotNumber changes current without a log entry, so a test
// reads the field instead.
struct FakePlotWindow : PlotWindow, CallLog {
  std::vector<std::string> plots;
  std::int32_t selected = 0;
  FirstCurveKind first = FirstCurveKind::Plain;
  bool points3D = false, toolBar = false;
  std::int32_t current = -1;

  std::int32_t PlotCount() override { return static_cast<std::int32_t>(plots.size()); }
  // n must be from 1 to PlotCount().
  std::string PlotCaption(std::int32_t n) override { return plots[n - 1]; }
  std::int32_t CurrentPlotNumber() override { return current; }
  void SelectPlot(std::int32_t n) override {
    selected = n - 1;
    calls.push_back("plot " + std::to_string(n));
  }
  std::int32_t SelectedTab() override { return plots.empty() ? -1 : selected; }
  // Without plots the answer is None, so a test need not set first for that case.
  FirstCurveKind FirstCurve() override { return plots.empty() ? FirstCurveKind::None : first; }
  bool Has3DPoints() override { return points3D; }
  bool ToolBarVisible() override { return toolBar; }
  void SetCurrentPlotNumber(std::int32_t n) override { current = n; }
  void ShowFocus() override { calls.push_back("show"); }
};

struct FakeSolutionWindow : SolutionWindow, CallLog {
  std::vector<SolutionTabChoice> tabs;
  std::vector<SolutionTabChoice> ReportTabs() override { return tabs; }
  void SelectTab(std::int32_t index) override {
    // Only the log changes; ReportTabs goes on giving the tabs as the test set them.
    calls.push_back("tab " + std::to_string(index + 1));
  }
  void ShowFocus() override { calls.push_back("show"); }
};

struct FakeDiagramWindow : DiagramWindow, CallLog {
  bool toolBar = false;
  bool ToolBarVisible() override { return toolBar; }
  void HideorShowToolBar() override {
    // Switches the state as well as noting the call, so ToolBarVisible gives the new state from
    // then on.
    toolBar = !toolBar;
    calls.push_back("tool bar");
  }
  void ShowFocus() override { calls.push_back("show"); }
};

// Stands in for the openers of the given dialogs while it lives, noting
// each request.
struct RecordingOpeners : DialogOpener {
  std::vector<PendingDialog> kinds;
  std::vector<DialogRequest> requests;
  explicit RecordingOpeners(std::vector<PendingDialog> dialogs) : kinds(std::move(dialogs)) {
    // Walks kinds, since dialogs has been moved from. The registration holds this object's
    // address, so the object must stay in place until its destructor takes it out for the same
    // kinds.
    for (PendingDialog kind : kinds) RegisterDialogOpener(kind, this);
  }
  ~RecordingOpeners() override {
    // Leaves these dialogs with no opener, not with one registered earlier.
    for (PendingDialog kind : kinds) RegisterDialogOpener(kind, nullptr);
  }
  void Open(const DialogRequest& request) override { requests.push_back(request); }
};

}  // namespace zol::test
