// The File menu's commands without their windows: New, Open, the recent-file
// items, Save, Save As, Merge, auto-save, Load Library, Print Setup, the
// model steps of Print, the LaTeX report and Make Distributable, and the
// question before a changed document is dropped.  They reach the Equations
// editor through its window interface, the user through the file dialogs
// and alerts of the user interface, and the rest of the main window through
// FileCommandShell.  During a calculation or a diagram animation New, Open,
// Save, Save As, Merge and the dialog commands only ask it to stop
// (ErrorState 58).
#pragma once

#include <string>
#include <vector>

namespace zol {

// What the commands ask of the main window beyond the Equations window; the
// defaults do nothing, so the commands run without windows.
class FileCommandShell {
 public:
  virtual ~FileCommandShell() = default;
  // The recent-file items of the File menu are rebuilt.
  virtual void FixFileNameList() {}
  // A Plot window's animation runs: it is stopped, and true answered.
  virtual bool StopPlotAnimation() { return false; }
  // The Diagram window's values after an opening.
  virtual void UpdateDiagram() {}
  // The Equations window shows no part of a line at its foot after an
  // opening: its client height becomes whole lines of the equation font
  // and 8 pixels.
  virtual void CutEquationsWindowToLines() {}
  // The front window is noted, and brought to the front again.
  virtual void KeepFrontWindow() {}
  virtual void BringBackFrontWindow() {}
  virtual void StopAutoSaveTimer() {}
  virtual void StartAutoSaveTimer() {}
  // The auto-save dialog of an untitled model: true for "Save File As...",
  // false for "Disable Autosave".
  virtual bool AskAutoSaveSaveAs() { return false; }
  // The Solution or the Residuals window is shown.
  virtual bool ResultWindowsShown() { return false; }
  // The Solution and the Residuals window are hidden.
  virtual void HideResultWindows() {}
  // The dialogs that Print, the LaTeX report and Make Distributable open;
  // the shown windows are repainted after Print's.
  virtual void ShowPrintDialog() {}
  virtual void ShowLatexReportDialog() {}
  virtual void ShowDistributableDialog() {}
  // A distributable program opened another of its models: the Calculate,
  // Tables and Plots menus and the window items follow its switches.
  virtual void FollowModelSwitches() {}
  // The printer set-up dialog on the print services' printer; true on OK,
  // which has stored the printer, its orientation and the copies.
  virtual bool RunPrintSetupDialog() { return false; }
};
FileCommandShell& FileShell();
// Registers shell (not owned; nullptr: the defaults again).
void SetFileCommandShell(FileCommandShell* shell);

// The filters of the dialogs.
inline constexpr const char* OpenFilter =
    "ZOL (*.ZOL)|*.ZOL|Text (*.TXT)|*.TXT|Import (*.XPT)|*.XPT|Library file (*.LIB)|*.LIB|"
    "Compressed ZOL file (*.ZOZ)|*.ZOZ|All types (*.*)|*.*";
inline constexpr const char* SaveAsFilter =
    "ZOL file (*.ZOL)|*.ZOL|Library file (*.LIB)|*.LIB|Export file (*.XPT)|*.XPT|"
    "Text files (*.TXT)|*.TXT|Compressed ZOL file (*.ZOZ)|*.ZOZ";
inline constexpr const char* MergeFilter =
    "ZOL (*.ZOL)|*.ZOL|Library file (*.LIB)|*.LIB|Text (*.TXT)|*.TXT|Import (*.XPT)|*.XPT|"
    "All types (*.*)|*.*";
inline constexpr const char* LibraryFilter =
    "ZOL library files (*.LIB)|*.LIB|Fortran DLL files (*.FDL)|*.FDL|"
    "C/Pascal functions (*.DLF)|*.DLF|C/Pascal procs (*.DLP)|*.DLP|"
    "External library (*.DLL)|*.DLL|Real fluid property files (*.MHE)|*.MHE|"
    "Ideal gas property files (*.IDG)|*.IDG|All Types (*.*)|*.*";
inline constexpr const char* MacroFilter =
    "ZOL Macro Files (*.emf)|*.emf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

// Save As keeps at most this many recent files.
inline constexpr int SaveAsRecentFiles = 6;

// Whether the open document may be dropped: asks to save a changed one.
// After Yes only a document that was saved may go.
bool CanClear();
// An edit: the document has changes that are not saved.
void MarkChanged();

// Opens the document by name: the model is read, the name becomes the newest
// recent file, and the editor starts without undo history.  A distributable
// program reads the open document's model again from its own file instead.
void ReadaFile(const std::string& fileName);
// ReadaFile, then (unless Ctrl is held) the compile with evaluation, keeping
// the front window.
void OpenFileName(const std::string& fileName);
// Applies the "{$NC$" line list of the Equations text to the compiled model
// and takes the directive out of the editor; the document counts as saved.
void FixNoUnitCheckInfo();

// The application's title for a document: its file name without the folder
// and a final ".ZOL", at most 30 characters.
std::string DocumentInstanceName(const std::string& fileName);
// The filter entry of Save As for a file's extension.
int SaveAsFilterIndex(const std::string& fileName);

void New1Click();
void Open1Click();
// A recent-file item: its index in RecentFiles.  In a distributable
// program a tag below its slot count is the models' menu item of slot
// tag + 1, which is opened from the program's file.
void OpenFileItem(int tag);
void Save1Click();
// True when the document was written under a chosen name.
bool SaveAs1Click();
// Save As with the dialog proposing this name and its folder.
bool SaveAsProposing(const std::string& proposedName);
void Merge1Click();
void AutoSaveTimerTimer();

// The File menu as it opens.
struct FileMenuState {
  bool saveChecked = false;
  bool open = true, newItem = true, merge = true, save = true, saveAs = true;
  bool loadLibrary = true, loadTextbook = true, makeMacro = true, distributable = true;
  bool latexReport = true;
  std::string makeMacroCaption;
};
// False (ErrorState 58) during a calculation: the menu stays as it was.
bool File1Click(FileMenuState& state);

// Loads one library file: a ".LIB" keeps the Equations text, its selection
// and DocumentSaved as they were.  False when it did not load (the loader
// has said why).
bool LoadOneLibraryFile(const std::string& fileName);
void LoadLibrary1Click();
void PrintSetup1Click();
void Print1Click();
void CreateLaTEXreport1Click();
void StandAlone1Click();
// "Open or Create Macro File", and "Close Macro" while recording.
void MakeMacro1Click();

}  // namespace zol
