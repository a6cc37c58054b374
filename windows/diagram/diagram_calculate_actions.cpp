#include "windows/diagram/diagram_calculate_actions.h"

#include "compiler/table_run.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "core/windows/formatted_equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/hot_wire.h"
#include "solver/single_unknown.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_shell.h"

namespace zol {

namespace {

TableForm* ParametricTable() { return TableWindows[ParametricKind]; }

// Message 361: a table run without a Parametric table.
void NoParametricTable() {
  ErrorState = ErrSolveTableWithoutTable;
  ShowAlert(GetMessageText(ErrSolveTableWithoutTable), AlertError, true);
}

// One table run of the selected tab with the Diagram's inputs taking part,
// as in the menu's table commands.
bool RunTabWithInputs(bool minMax) {
  const Held<bool> inputs(UseDiagramInput, true);
  return RunTableFromDiagram(minMax);
}

// Selects each tab that the button names (every tab for 0) in tab order,
// running run after each when given; stops at an error.  False when there
// is no table to run.
template <typename Run>
bool WalkTabs(std::int32_t tableID, Run run) {
  TableForm* table = ParametricTable();
  const auto tabs = static_cast<std::int32_t>(table->Tabs.size());
  if (tabs == 0) return false;
  for (std::int32_t tab = 1; tab <= tabs && ErrorState <= 0; ++tab) {
    if (tableID != 0 && tableID != tab) continue;
    WindowOf<ParametricTableWindow>().SelectTab(tab - 1);
    if (!run()) break;
    // A run may close the table window.
    if (!ParametricTable()) break;
  }
  return true;
}

// The run's first or last row from its variable: a value outside from to
// runs asks whether to go on with the default.  False: abandoned.
bool RunBoundFromVariable(std::int32_t varNo, std::int32_t from, std::int32_t runs,
                          std::int32_t fallback, std::int32_t& bound) {
  const auto value = RoundedVariable(varNo);
  if (!value) return true;
  if (*value >= from && *value <= runs) {
    bound = static_cast<std::int32_t>(*value);
    return true;
  }
  if (FormatInfo.ShowWarnings) {
    SetErrorArg(1, MainBlock->Variable[varNo]->Name);
    SetErrorArg(2, IntToText(from));
    SetErrorArg(3, IntToText(runs));
    SetErrorArg(4, IntToText(*value));
    if (ShowAlert(GetMessageText(MsgUseDefaultValue), AlertWarningYesNo, true) != mrYes)
      return false;
  }
  bound = fallback;
  return true;
}

// Shows the bar stopped when the scope ends, for an animated calculation.
struct EndsAnimation {
  DiagramModel& model;
  bool animated;
  ~EndsAnimation() {
    if (animated) model.Animation().AnimationEnded();
  }
};

}  // namespace

bool RunTableFromDiagram(bool minMax) {
  ErrorState = 0;
  ErrorHelpContext = 0;
  InterruptRequested = false;
  TableForm* table = ParametricTable();
  if (!table || !table->RegisterEdit()) return false;
  WindowOf<FormattedEquationsWindow>().Hide();
  MinMaxActive = minMax;
  const std::int32_t runs = TableNR[ParametricKind];
  if (!RunBoundFromVariable(table->FirstVarNo, 1, runs, 1, FirstRun)) return false;
  if (!RunBoundFromVariable(table->LastVarNo, FirstRun, runs, runs, LastRun)) return false;
  SolveParametricTable();
  if (TableForm* shown = ParametricTable(); shown && shown->Screen) shown->Screen->Repaint();
  AnimationRunning = false;
  if (ErrorState == 0 && WindowOf<PlotWindow>().IsVisible()) CheckHotWire();
  return true;
}

void doCalcButtonSolve(DiagramModel& model, DiagramWindowState& window, std::int32_t kind,
                       std::int32_t tableID, bool skipConfirmations) {
  ErrorState = 0;
  ErrorHelpContext = 0;
  AnimationRunning = model.AnimationBarVisible;
  DiagramShell& shell = DiagramShells().Get();
  const int front = shell.FrontSlot();
  if (!window.DesignMode()) {
    // The bar's own animation keeps the bar when a press comes inside it.
    const bool animated = AnimationRunning && !model.Animation().Animating();
    if (animated) model.Animation().CalculationAnimates();
    // However the action ends, the bar shows it stopped.
    const EndsAnimation end{model, animated};
    const Held<bool> fromButton(DiagramButtonRun, true);
    const auto walk = [&](auto run) {
      if (!ParametricTable() || !WalkTabs(tableID, run)) {
        NoParametricTable();
        return false;
      }
      return true;
    };
    switch (static_cast<CalcButtonKind>(kind)) {
      case CalcButtonKind::Solve:
      case CalcButtonKind::MinMax:
      case CalcButtonKind::Uncertainty: {
        const Held<bool> skip(SkipConfirmations, skipConfirmations);
        if (kind == 0) shell.Solve();
        if (kind == 2) shell.MinMax();
        if (kind == 4) shell.UncertaintyPropagation();
        break;
      }
      case CalcButtonKind::SolveTable:
        if (!skipConfirmations || !ParametricTable()) {
          SkipConfirmations = false;
          if (!walk([] { return true; })) return;
          shell.SolveTable();
        } else {
          const Held<bool> skip(SkipConfirmations, true);
          if (!walk([] { return RunTabWithInputs(false); })) return;
        }
        break;
      case CalcButtonKind::MinMaxTable:
      case CalcButtonKind::UncertaintyTable: {
        const bool minMax = kind == 3;
        if (!skipConfirmations) {
          SkipConfirmations = false;
          if (minMax) {
            shell.MinMaxTable();
          } else {
            shell.UncertaintyPropagationTable();
          }
          break;
        }
        const Held<bool> skip(SkipConfirmations, true);
        MinMaxActive = minMax;
        UncertaintyActive = !minMax;
        UncertaintyTableRun = !minMax;
        if (!walk([minMax] { return RunTabWithInputs(minMax); })) return;
        break;
      }
      default: break;
    }
  }
  // The window in front comes back, unless the Residuals window took it.
  const int now = shell.FrontSlot();
  if (now != ResidualsWindowSlot) {
    if (front >= 0) {
      shell.BringToFront(front);
    } else {
      model.Show(window, true);
    }
  }
  shell.CheckShowWindow();
  shell.CheckHideWindow();
}

}  // namespace zol
