// Program-wide state that alerts and other services read: macro runs, the
// front document window and the warnings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

class TGForm;  // base of the document windows (windows layer)

// A macro file runs (started from the command line, a data-exchange request
// or a diagram button): alerts go to the macro log only.
extern bool MacroRunning;
// The running macro was started by a diagram button.
extern bool DiagramMacroRunning;
// A macro runs from the Macro window: alerts go to the macro log and show.
extern bool MacroWindowRun;
// The macro file last run (at most 255 characters), as its name was given.
extern std::string MacroFileName;
// The main-program variables that the macro commands ASSIGN and IMPORT set,
// each once with its variable number; every set-up pass of a macro run
// gives them their values back.  The numbers belong to one model: every
// model reset empties the list.
struct AssignedMacroVariable {
  std::string Name;
  std::int32_t VarNo = 0;
};
extern std::vector<AssignedMacroVariable> AssignedMacroVariables;
// The open document has no unsaved changes; cleared by every edit of the
// model, its tables or its windows, set when the document is saved or opened.
extern bool DocumentSaved;
// A model document is being read: the Equations editor's changes are the
// reader's, not the user's.
extern bool ReadingModel;
// The Macro window records the commands the user gives as macro lines.
extern bool MacroRecording;
// A request of the automation server is being carried out.
extern bool DDECommandRunning;
// The active document window; empty while an alert is up.
extern TGForm* FrontWindow;
// The Warnings window holds a warning; its "Always display warnings" setting.
extern bool WarningsExist;
extern bool AlwaysDisplayWarnings;
// A calculation runs: calculation, file and dialog commands only ask it to stop.
extern bool CalcInProgress;
// Program modes: compile without solving; a minimisation is set up or
// solved; an uncertainty propagation is set up or runs.
extern bool CompileOnlyMode;
extern bool MinMaxActive;
extern bool UncertaintyActive;
// A table run or solve takes the Diagram window's input values.
extern bool UseDiagramInput;
// The Calculator window is the active window: the main window's key
// handling leaves its keys alone.
extern bool CalculatorActive;
// A one-line statement of the Calculator or of a table column's equation is
// being prepared and compiled.
extern bool CalculatorLine;
// The program runs as a distributable copy with its models appended.
extern bool DistributableMode;
// The number of the distributable program's model to open (1 to 100): the
// "/n" switch at start, LOAD #n in a macro.
extern std::int16_t DistributableFileIndex;
// A distributable program whose current model hides its equations (its
// "Equations Window visible" switch is off): the windows then show and
// print nothing of the equations' texts.
bool EquationsHiddenFromUser();
// A trigonometric or property function was evaluated since the set-up pass
// began: results then depend on the unit system.
extern bool UnitDependentCall;
// The statement being compiled comes from the Diagram window's input items;
// a Diagram window's Calculate button runs Solve or Solve Table.  Errors then
// name the input and leave the Equations window where it is.
extern bool CompilingDiagramInput;
extern bool DiagramButtonRun;
// A Diagram window's Calculate button asks to run without the set-up
// dialogs and confirmations of its command.
extern bool SkipConfirmations;
// An ERROR or WARNING of a user routine (not a library one) stopped or
// warned; read by the set-up pass and table runs.
extern bool UserErrorFlag;
// A Lookup assignment of a routine may ask before it adds rows to its
// table; a Yes clears it, and later growth goes on without asking.
extern bool AskBeforeAddingLookupRows;

}  // namespace zol
