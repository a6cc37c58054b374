// The main window's tool bar: made below the menu bar, its buttons' states
// and the command of each button.
#include <QAction>
#include <QToolButton>

#include "app/calculate_commands.h"
#include "app/help_commands.h"
#include "app/plots_menu.h"
#include "app/qt/highlight_button.h"
#include "app/qt/main_window.h"
#include "app/qt/speedbar.h"
#include "compiler/compile_driver.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "windows/diagram/diagram_window_menu.h"
#include "windows/calculator/qt/calculator_form.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/macro/qt/macro_window_form.h"
#include "windows/pending_dialogs.h"
#include "windows/plot/qt/plot_setup_dialog.h"
#include "windows/plot/qt/property_plot_dialog.h"
#include "windows/tables/qt/table_dialogs.h"

namespace zol {

// HiliteButton has to be made before this runs, as a null one would give the table's plain button
// instead. The callback may keep this because the bar is a child of the main window and does not
// outlive it.
void TZOL_D::BuildSpeedbar() {
  speedbar_ =
      new TSpeedbar([this](ToolButton button) { ToolButtonClick(button); }, HiliteButton, this);
  addToolBar(Qt::TopToolBarArea, speedbar_);
  speedbar_->setVisible(!FormatInfo.HideSpeedbar);
}

void TZOL_D::Calculator1Click() {
  // The calculator is made at the first click and found again by its object name, so later clicks
  // show the same one. The static_cast relies on no other child dialog bearing that name.
  auto* calculator = static_cast<TCalculator*>(findChild<QDialog*>(TCalculator::ObjectName));
  if (!calculator) calculator = new TCalculator(this, [this] { Solve1Click(); });
  calculator->ShowCalculator();
}

void TZOL_D::DiagramWindowButtonClick() { DiagramWindowButton(); }

// Each button click other than the highlight widget's arrives here from TSpeedbar.
// ToolButtonRefused is asked before any command starts. Buttons with a menu twin trigger the
// menu's action, so that both ways run the same code; the others call their command directly.
void TZOL_D::ToolButtonClick(ToolButton button) {
  if (ToolButtonRefused(button)) return;
  switch (button) {
    case ToolButton::Open: return menu_.open->trigger();
    case ToolButton::Save: return menu_.save->trigger();
    case ToolButton::Print: return menu_.print->trigger();
    case ToolButton::Cut: return menu_.cut->trigger();
    case ToolButton::Copy: return menu_.copy->trigger();
    case ToolButton::Paste: return menu_.paste->trigger();
    case ToolButton::Hilite: return HiliteButton->doHiliteBtnClick();
    case ToolButton::FunctionInfo: return menu_.functionInfo->trigger();
    case ToolButton::VariableInfo: return menu_.variableInfo->trigger();
    case ToolButton::FormattedEquations:
      return OpenPendingDialog(PendingDialog::FormattedEquations);
    case ToolButton::UnitSystem: return UnitSystem1Click();
    case ToolButton::CheckEquations: return CheckFormat1Click();
    case ToolButton::Solve: return Solve1Click();
    case ToolButton::SolveTable: return SolveTable1Click();
    case ToolButton::MinMax: return MinMax1Click();
    case ToolButton::UpdateGuesses: return UpdateGuesses1Click();
    case ToolButton::NewTable: return NewParametricTable1Click();
    case ToolButton::NewPlot: ShowPlotSetup(false, false, false, this); return;
    case ToolButton::OverlayPlot: return OverlayPlot1Click();
    case ToolButton::PlotToolBar: return ShowToolBar1Click(FrontIsPlot());
    case ToolButton::PropertyPlot: return ShowPropertyPlotDialog(this);
    case ToolButton::EquationsWindow: return ShowWindowItem(WindowItem::Equations);
    case ToolButton::SolutionWindow: return ShowWindowItem(WindowItem::Solution);
    case ToolButton::ResidualsWindow: return ShowWindowItem(WindowItem::Residuals);
    case ToolButton::ArraysTable: return ShowWindowItem(WindowItem::Arrays);
    case ToolButton::ParametricTable:
      // A new table is begun only if ShowParametricWindowButton answers false. The stop request is
      // tested after that call, so one raised during it still prevents the new table.
      if (!ShowParametricWindowButton() && !CalculateStopRequested()) NewParametricTable1Click();
      return;
    case ToolButton::IntegralTable: return ShowWindowItem(WindowItem::Integral);
    case ToolButton::PlotWindow: return PlotWindowButton(Front());
    case ToolButton::LookupTable:
      // As for the Parametric table, either a true answer or a stop request ends the command
      // before the dialog for a new table opens.
      if (ShowLookupWindowButton() || CalculateStopRequested()) return;
      if (OpenNewLookupTable(this)) NewLookupTableAccepted();
      DocumentSaved = false;
      return;
    case ToolButton::DiagramWindow: return DiagramWindowButtonClick();
    case ToolButton::ReportWindow: return ShowWindowItem(WindowItem::Report);
    case ToolButton::MacroWindow:
      // An existing macro window is brought to the front; only without one does the menu's command
      // make it.
      if (TMacroWindow* macro = MacroWindow()) return macro->ShowInFront();
      return menu_.makeMacro->trigger();
    case ToolButton::HelpIndex: return HelpIndexClick();
    case ToolButton::Calculator: return Calculator1Click();
    case ToolButton::PlayMacro: {
      TMacroWindow* macro = MacroWindow();
      // Play works through the macro window's own button, so a disabled button ignores the click.
      // MacroWindowRun keeps a second run from starting inside the first.
      if (macro && macro->isVisible() && !MacroWindowRun) macro->PlayB->click();
      return;
    }
  }
}

}  // namespace zol
