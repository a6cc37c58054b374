/*
 * Holds the table that describes the tool bar's buttons, works out which of them are enabled for
 * the present state of the program, and carries out the window buttons whose effect depends on
 * what is open. The table and the enabled array share one index, the value of the ToolButton
 * enumerator. IdleToolBarState returns a fresh ToolBarState by value: it enables everything, then
 * overrides single entries from the Edit menu's state, the front window and global flags, with
 * later assignments winning over earlier ones. The button functions at the end act on the windows
 * directly and return false, or do nothing, when their window has nothing to show.
 */
#include "app/tool_bar.h"

#include "app/calculate_commands.h"
#include "app/table_plot_menus.h"
#include "core/clipboard_formats.h"
#include "core/dialog_state.h"
#include "core/macro_recording.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "windows/pending_dialogs.h"

namespace zol {

using B = ToolButton;

// The rows must stand in the order of the enumeration, because ToolButtonOf indexes by value and
// does not compare the first field: B::Cut has the value 3 and so has to be the fourth row. A row
// too many fails to compile, but a missing one leaves a zeroed last entry with null strings.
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

// The order of the test matters: CalculateStopRequested is reached just for a guarded button, so
// pressing an unguarded one such as Hilite never asks a running calculation to stop.
bool ToolButtonRefused(ToolButton button) {
  return ToolButtonOf(button).guarded && CalculateStopRequested();
}

namespace {

// The Diagram window's editing buttons: Cut and Copy take selected text
// items and objects; Paste takes the Diagram's own items or a picture, and
// text only into the in-place editor.
void DiagramEditingButtons(ToolBarState& bar, const EditFacts& facts) {
  const auto set = [&bar](ToolButton button, bool enabled) {
    bar.enabled[static_cast<std::size_t>(button)] = enabled;
  };
  // The two counts are added before the comparison, so one selected text and no object is enough.
  const bool selected = facts.selectedTexts + facts.selectedObjects > 0 && !DistributableMode;
  set(B::Cut, selected);
  set(B::Copy, selected);
  UserInterface& ui = UI();
  bool paste = false;
  // The first format found ends the clipboard queries, since the || no longer evaluates its right
  // side. Text is looked at afterwards, and only when none of these formats is there.
  for (const char* format : {DiagramObjectsClipboardFormat, DiagramItemsClipboardFormat,
                             MetafileClipboardFormat, SvgClipboardFormat, BitmapClipboardFormat})
    paste = paste || ui.ClipboardHolds(format);
  if (!paste) paste = facts.inPlaceEditorActive && ui.ClipboardHolds(TextClipboardFormat);
  set(B::Paste, paste && !DistributableMode);
}

}  // namespace

ToolBarState IdleToolBarState(FrontWindowRef front, const EditMenuState& edit,
                              MacroWindowFacts macro) {
  ToolBarState bar;
  // Buttons not named below, such as Open, Print and Solve, keep this true. A button added to the
  // enumeration is therefore enabled in every state until it gets a line here.
  bar.enabled.fill(true);
  const auto set = [&bar](ToolButton button, bool enabled) {
    bar.enabled[static_cast<std::size_t>(button)] = enabled;
  };
  // Editing: Cut, Copy and Paste as the Edit menu has them; the highlight
  // acts on a selection in the Equations window.
  set(B::Cut, edit.cut.enabled);
  set(B::Copy, edit.copy.enabled);
  set(B::Paste, edit.paste.enabled);
  // A front tag is one above the window's slot number. The null test has to come before EditState
  // is called on the window.
  const bool equationsSelection = front.tag == EquationsWindowSlot + 1 && front.window != nullptr &&
                                  front.window->EditState().selection;
  set(B::Hilite, equationsSelection && !DistributableMode);
  // This has to follow the Edit menu's assignments: with the Diagram window in front it overwrites
  // Cut, Copy and Paste, which otherwise keep the menu's states.
  if (front.tag == DiagramWindowSlot + 1 && front.window != nullptr)
    DiagramEditingButtons(bar, front.window->EditState());
  set(B::Save, !DocumentSaved && !DistributableMode);
  bar.englishUnits = UnitSettings.Units == Eng;

  // Commands whose dialogs or windows are still to come.
  set(B::VariableInfo, DialogOpenerRegistered(PendingDialog::VariableInfo));
  set(B::FunctionInfo, DialogOpenerRegistered(PendingDialog::FunctionInfo));
  set(B::FormattedEquations, DialogOpenerRegistered(PendingDialog::FormattedEquations));

  // Calculations.
  set(B::SolveTable, WindowOpen<ParametricTableWindow>());
  set(B::UpdateGuesses,
      !DialogActive && MainBlock != nullptr && MainBlock->NVars > 0 && SolveSucceeded);

  // Plots: a new plot needs a table to take its columns from.
  const bool tables = AnyTableWindow();
  // Plots and tables count separately: with two plots and no table, New Plot and Overlay Plot are
  // off while the plot tool bar and Plot Window buttons stay on.
  const bool plots = WindowOf<PlotWindow>().PlotCount() > 0;
  set(B::NewPlot, tables);
  set(B::OverlayPlot, tables && plots && OverlayPlotAvailable());
  set(B::PlotToolBar, plots);

  // Windows.  Without a Lookup window its button makes a new Lookup table,
  // as the Parametric button makes a Parametric one, so both stay enabled.
  set(B::SolutionWindow, SolutionCommandEnabled());
  set(B::ResidualsWindow, ResidualsCommandEnabled());
  set(B::ArraysTable, WindowOpen<ArraysTableWindow>());
  set(B::IntegralTable, WindowOpen<IntegralTableWindow>());
  set(B::PlotWindow, plots);
  // These two flags are kept apart from the enabled array, where the Macro Window and Play Macro
  // entries stay true whatever the flags hold.
  bar.macroWindowShown = !DistributableMode;
  bar.playMacroShown = macro.exists && macro.visible;
  return bar;
}

// The test comes before any action, so a false result has neither shown a window nor added a line
// to the macro, and the caller can open its dialog instead.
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
  // With plots present, a first press brings the window to the front; a press while it is in front
  // switches its tool bar instead.
  if (front.tag == PlotWindowSlot + 1)
    plots.ToggleToolBar();
  else
    plots.ShowFocus();
}

}  // namespace zol
