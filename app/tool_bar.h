// The main window's tool bar "Speedbar": its 35 buttons in order with their
// hints and groups, which of them only ask a running calculation to stop,
// and the window buttons whose command depends on the windows that exist.
#pragma once

#include <array>
#include <string>

#include "app/edit_menu.h"

namespace zol {

enum class ToolButton {
  Open,
  Save,
  Print,
  Cut,
  Copy,
  Paste,
  Hilite,
  VariableInfo,
  FunctionInfo,
  UnitSystem,
  CheckEquations,
  Solve,
  SolveTable,
  MinMax,
  UpdateGuesses,
  NewTable,
  NewPlot,
  OverlayPlot,
  PlotToolBar,
  PropertyPlot,
  EquationsWindow,
  FormattedEquations,
  SolutionWindow,
  ResidualsWindow,
  ArraysTable,
  ParametricTable,
  IntegralTable,
  PlotWindow,
  LookupTable,
  DiagramWindow,
  ReportWindow,
  MacroWindow,
  HelpIndex,
  Calculator,
  PlayMacro,
};

struct ToolButtonSpec {
  ToolButton button;
  const char* name;  // the component's name
  const char* hint;  // empty: the caption below instead
  const char* caption;
  // During a calculation the button only asks it to stop.
  bool guarded;
  // A divider stands before the button.
  bool groupStart;
};

inline constexpr int ToolButtonCount = 35;
extern const std::array<ToolButtonSpec, ToolButtonCount> ToolButtons;

const ToolButtonSpec& ToolButtonOf(ToolButton button);

// A guarded button during a calculation or an animation: ErrorState 58 and
// true (the button does nothing else).
bool ToolButtonRefused(ToolButton button);

// What the idle pass knows of the Macro window, which the main window holds.
struct MacroWindowFacts {
  bool exists = false, visible = false;
};

// The buttons' states as each idle pass sets them from the window in front
// and the program's state.  Cut, Copy and Paste take the Edit items' states.
struct ToolBarState {
  // By ToolButton.
  std::array<bool, ToolButtonCount> enabled{};
  // The Unit System button shows the picture of English units.
  bool englishUnits = false;
  bool macroWindowShown = true, playMacroShown = false;
  bool operator==(const ToolBarState&) const = default;

  bool Enabled(ToolButton button) const { return enabled[static_cast<std::size_t>(button)]; }
};

ToolBarState IdleToolBarState(FrontWindowRef front, const EditMenuState& edit,
                              MacroWindowFacts macro);

// "Parametric Table": false when there is no Parametric window (the caller
// opens New Parametric Table); else the window is shown and "ShowWindow
// Parametric" recorded.
bool ShowParametricWindowButton();
// "Lookup Table": false when there is no Lookup window (the caller opens New
// Lookup Table); else the window is shown, nothing recorded.
bool ShowLookupWindowButton();
// "Plot Window": nothing without plots; the Plot window in front has its
// tool bar shown or hidden, else it is shown.
void PlotWindowButton(FrontWindowRef front);

}  // namespace zol
