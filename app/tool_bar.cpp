#include "app/tool_bar.h"

#include "app/calculate_commands.h"
#include "core/macro_recording.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"

namespace zol {

using B = ToolButton;

const std::array<ToolButtonSpec, ToolButtonCount> ToolButtons = {{
    {B::Open, "OpenButton", "Open", "", true, false},
    {B::Save, "SaveButton1", "Save file", "", true, false},
    {B::Print, "Printbutton1", "Print", "", true, false},
    {B::Cut, "Cutbutton1", "Cut", "", true, true},
    {B::Copy, "CopyButton1", "Copy", "", true, false},
    {B::Paste, "PasteButton1", "Paste", "", true, false},
    {B::Hilite, "doHiliteBtn", "Hilite text", "", false, false},
    {B::VariableInfo, "VariableInfo1", "Variable Info", "", true, true},
    {B::FunctionInfo, "FunctionInfo", "Function Info", "", true, false},
    {B::UnitSystem, "UnitSystemButton1", "Unit System", "", true, false},
    {B::CheckEquations, "CheckButton1", "Check Equations", "", true, true},
    {B::Solve, "SolveButton1", "Solve", "", true, false},
    {B::SolveTable, "SolveTableButton1", "Solve Table", "", true, false},
    {B::MinMax, "MinMaxButton1", "Min/Max", "", true, false},
    {B::UpdateGuesses, "UpdateGuessesButton1", "Update Guesses", "", true, false},
    {B::NewTable, "NewTableButton1", "New Parametric Table", "", true, true},
    {B::NewPlot, "NewPlotButton1", "New Plot Window", "", true, false},
    {B::OverlayPlot, "OverlayPlotButton1", "Overlay Plot", "", true, false},
    {B::PlotToolBar, "AddPlotTextButton1", "Show/Hide Tool Bar", "", true, false},
    {B::PropertyPlot, "PropertyPlotButton1", "Property Plot", "", true, false},
    {B::EquationsWindow, "EqnWindowButton1", "Equations Window", "", false, true},
    {B::FormattedEquations, "FmtEqnsWindowButton1", "Formatted Equations", "", false, false},
    {B::SolutionWindow, "SolnWindowButton1", "Solution Window", "", false, false},
    {B::ResidualsWindow, "ResButton", "Residuals Window", "", false, false},
    {B::ArraysTable, "ArraysButton", "Arrays Table", "", false, false},
    {B::ParametricTable, "ParametricWindowButton1", "Parametric Table", "", false, false},
    {B::IntegralTable, "IntegralButton", "Integral Table", "", false, false},
    {B::PlotWindow, "PlotWindowButton", "Plot Window", "", false, false},
    {B::LookupTable, "LookupButton", "Lookup Table", "", false, false},
    {B::DiagramWindow, "DiagramWindowButton1", "Diagram Window", "", true, false},
    {B::ReportWindow, "ReportButton", "Report Window", "", false, false},
    {B::MacroWindow, "MacrowW", "Macro Window", "", false, false},
    {B::HelpIndex, "HelpButton1", "Help Index", "", false, true},
    {B::Calculator, "CalcButton", "Calculator", "", false, false},
    {B::PlayMacro, "PlayMacroButton", "", "Play Macro", false, false},
}};

const ToolButtonSpec& ToolButtonOf(ToolButton button) {
  return ToolButtons[static_cast<std::size_t>(button)];
}

bool ToolButtonRefused(ToolButton button) {
  return ToolButtonOf(button).guarded && CalculateStopRequested();
}

bool ShowParametricWindowButton() {
  if (!WindowOpen<ParametricTableWindow>()) return false;
  WindowOf<ParametricTableWindow>().ShowFocus();
  MacroMemoAdd("ShowWindow Parametric");
  return true;
}

bool ShowLookupWindowButton() {
  if (!WindowOpen<LookupTableWindow>()) return false;
  WindowOf<LookupTableWindow>().ShowFocus();
  return true;
}

void PlotWindowButton(FrontWindowRef front) {
  PlotWindow& plots = WindowOf<PlotWindow>();
  if (plots.PlotCount() == 0) return;
  if (front.tag == PlotWindowSlot + 1)
    plots.ToggleToolBar();
  else
    plots.ShowFocus();
}

}  // namespace zol
