/*
 * Carries the File menu's commands from the user's click to the document on disk and back, working
 * on shared globals such as DocumentFileName, DocumentSaved, ErrorState and ModelCompiled. Opening
 * runs from CanClear through the file dialog to ReadaFile and then CompileOpened, which also takes
 * the unit-check directive out of the text. Saving compiles first in CompiledForSave and then
 * writes with SaveDocument; a document without a name is sent to Save As. ReadaFile and
 * OpenFileName do not ask about unsaved changes, so a caller that replaces a document has to ask
 * CanClear before them.
 */
#include "app/file_commands.h"

#include <algorithm>
#include <map>

#include "app/calculate_commands.h"
#include "app/distributable_models.h"
#include "app/kept_solution.h"
#include "files/preferences_file.h"
#include "app/recent_files.h"
#include "app/shell_state.h"
#include "app/user_libraries.h"
#include "compiler/compile_driver.h"
#include "compiler/unit_check_switches.h"
#include "core/alerts.h"
#include "core/drawing_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/handler_slot.h"
#include "core/macro_recording.h"
#include "core/main_window_shell.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/printer_orientation.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "core/routine_disposal.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "core/windows/equations_window.h"
#include "files/distributable_model.h"
#include "files/document_reader.h"
#include "files/document_tables.h"
#include "files/document_writer.h"
#include "files/model_document.h"
#include "files/text_file_losses.h"
#include "macros/macro_window_seam.h"

namespace zol {

namespace {

// The slot does not own the shell put into it, so a registered shell has to outlive its
// registration.
HandlerSlot<FileCommandShell> shellSlot;

// The file name's folder is cut off a proposed name; a name longer than this
// is cut in the question before a document is dropped.
constexpr std::size_t LongestNameInQuestion = 120;
constexpr std::size_t LongestInstanceName = 30;
// More unused variables than this offer a purge on Save As.
constexpr int PurgeOfferAbove = 200;

// The last dot of the file part decides, so "pump.v2.zol" gives ".ZOL" and a dot in a folder name
// does not count. A name without a dot gives an empty string.
std::string UpperExtension(const std::string& fileName) {
  const std::string file = FilePart(fileName);
  const std::size_t dot = file.rfind('.');
  return dot == std::string::npos ? std::string() : UpperCase(file.substr(dot));
}

bool CtrlHeld() { return UI().ModifierKeyDown(ModifierKey::Ctrl); }

EquationsWindow& Equations() { return WindowOf<EquationsWindow>(); }

// A chosen file's folder is remembered and becomes the current one.
void UseFolderOf(const std::string& fileName) {
  const std::string folder = FolderPart(fileName);
  // A bare file name such as "pump.zol" has no folder; the remembered and the current folder then
  // stay as they are.
  if (folder.empty()) return;
  RememberFolder(folder);
  CurrentFolder = folder;
}

void ShowInstanceNameOf(const std::string& fileName) {
  InstanceName = DocumentInstanceName(fileName);
  MainShell().ShowInstanceName();
}

// Save's compile: an error asks whether to write all the same.
bool CompiledForSave() {
  // A model that is already compiled is not set up again, so ErrorState stays 0 and the save goes
  // on without a question. The answer is true when there was no error or the user chose to write
  // all the same.
  CheckOnlyMode = true;
  CompileOnlyMode = true;
  ErrorState = 0;
  if (!ModelCompiled) SetUpEquations(false, false);
  CompileOnlyMode = false;
  CalcInProgress = false;
  // A cancelled compile does not count as an error and raises no question.
  if (ErrorState == ErrUserCancelled) ErrorState = 0;
  const bool failed = ErrorState > 0;
  // The result is already held in failed, so the save that follows starts with no error pending.
  ErrorState = 0;
  return !failed ||
         ShowAlert(GetMessageText(MsgContinueSaveAfterError), AlertErrorYesNo, true) == mrYes;
}

// Counts the variables that Save As may offer to purge. A variable with a column in a parametric
// table is not counted even when InUse is 0, because the table still refers to it.
int UnusedMainVariables() {
  const std::vector<int> columns = ParametricTableVariables();
  int count = 0;
  // Variables are numbered from 1. The second bound keeps the index inside the vector should NVars
  // be larger than what it holds.
  for (int n = 1; n <= MainBlock->NVars && n < static_cast<int>(MainBlock->Variable.size()); ++n) {
    const VariableRec* v = MainBlock->Variable[n];
    if (v && v->InUse == 0 && std::find(columns.begin(), columns.end(), n) == columns.end())
      ++count;
  }
  return count;
}

// A new name goes to the end of the list and the front is cut, so with six names kept a seventh
// pushes out the first. A name already listed keeps its place, and names of three characters or
// fewer are not added.
void RememberSavedAs(const std::string& fileName) {
  if (std::find(RecentFiles.begin(), RecentFiles.end(), fileName) == RecentFiles.end() &&
      fileName.size() > 3)
    RecentFiles.push_back(fileName);
  if (RecentFiles.size() > static_cast<std::size_t>(SaveAsRecentFiles))
    RecentFiles.erase(RecentFiles.begin(),
                      RecentFiles.end() - static_cast<std::ptrdiff_t>(SaveAsRecentFiles));
  FileShell().FixFileNameList();
}

// The compile after an opening, keeping the front window.
void CompileOpened(bool keepSolved) {
  // Ctrl held during an opening skips everything here, so the directive also stays in the text and
  // its unit-check switches are not applied.
  if (CtrlHeld()) return;
  ErrorState = 0;
  CompileOnlyMode = true;
  // Noted before the compile so that a recent-file opening, which passes keepSolved, can put the
  // same value back after it.
  const bool solved = SolveSucceeded;
  FileShell().KeepFrontWindow();
  // Ctrl is asked again because it may have been pressed since the first test. With keepSolved, a
  // model that is already compiled, or a pending interrupt, also skips the compile, but the steps
  // below still run.
  if (!CtrlHeld() && !(keepSolved && (ModelCompiled || InterruptRequested))) CompileIfChanged(true);
  // This comes after the compile because it switches off unit checks in the compiled model.
  FixNoUnitCheckInfo();
  if (keepSolved) SolveSucceeded = solved;
  FileShell().BringBackFrontWindow();
  CompileOnlyMode = false;
}

// The name with its extension, if any, replaced.
std::string WithExtension(const std::string& fileName, const std::string& extension) {
  // Only the last extension is replaced: "pump.v2.txt" with ".ZOL" becomes "pump.v2.ZOL", and
  // "pump" becomes "pump.ZOL". The folder is joined again only when there is one, so a bare name
  // does not gain a leading slash.
  const std::string file = FilePart(fileName);
  const std::size_t dot = file.rfind('.');
  const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
  const std::string folder = FolderPart(fileName);
  return (folder.empty() ? std::string() : folder + "/") + stem + extension;
}

}  // namespace

FileCommandShell& FileShell() { return shellSlot.Get(); }
void SetFileCommandShell(FileCommandShell* shell) { shellSlot.Set(shell); }

// "pump.zol" becomes "pump", in either letter case, while "pump.txt" keeps its extension. The cut
// to 30 characters comes after the extension is removed, so the extension uses up none of them.
std::string DocumentInstanceName(const std::string& fileName) {
  std::string name = FilePart(fileName);
  if (UpperExtension(name) == ".ZOL") name.erase(name.size() - 4);
  return name.substr(0, LongestInstanceName);
}

// The numbers are the places of the entries in SaveAsFilter, counted from 1, so the two have to
// change together. "pump.txt" gives 4; an unknown or missing extension gives 1, the ZOL entry.
int SaveAsFilterIndex(const std::string& fileName) {
  const std::string extension = UpperExtension(fileName);
  for (const auto& [ext, index] :
       {std::pair{".ZOL", 1}, {".LIB", 2}, {".XPT", 3}, {".TXT", 4}, {".ZOZ", 5}})
    if (extension == ext) return index;
  return 1;
}

// Macro runs and library loading pass without a question, as does a document with no unsaved
// changes. Otherwise No drops the changes, and Yes runs Save1Click and lets DocumentSaved decide.
bool CanClear() {
  if (MacroRunning || MacroWindowRun || LoadingLibrary || DocumentSaved) return true;
  std::string question;
  if (DocumentFileName.empty()) {
    question = GetMessageText(MsgSaveUntitled);
  } else {
    // The argument is set before the message is fetched, since the text is built with it.
    SetErrorArg(1, DocumentFileName.substr(0, LongestNameInQuestion));
    question = GetMessageText(MsgNamedFileChanged);
  }
  const int answer =
      UI().ShowTitledMessageBox(GetMessageText(MsgFileChanged), question, AlertIcon::Question,
                                ButtonYes | ButtonNo | ButtonCancel);
  if (answer == mrNo) return true;
  // Cancel and any other answer that is neither Yes nor No keep the document.
  if (answer != mrYes) return false;
  // Only a document that was written may go: a failed or cancelled save keeps it.
  Save1Click();
  return DocumentSaved;
}

void MarkChanged() { DocumentSaved = false; }

// Replaces the open document without asking about unsaved changes, so callers ask CanClear first.
// DocumentSaved and the recent files change only when the read succeeded or the document was
// damaged; the undo history is cleared in either case.
void ReadaFile(const std::string& fileName) {
  if (DistributableMode) {
    // Its models come only from its own file, whatever name is asked.
    FileShell().StopAutoSaveTimer();
    DistributableFileIndex = static_cast<std::int16_t>(SlotOfOpenDocument());
    OpenDistributableModel(DistributableFileIndex);
    return;
  }
  DropAutoSaveFile();
  // The reader shows what went wrong.
  const bool read = OpenModelDocument(fileName);
  if (!CtrlHeld()) FileShell().UpdateDiagram();
  FileShell().CutEquationsWindowToLines();
  // A damaged document still counts as opened: it is marked saved and enters the recent files like
  // a good one.
  if (read || ErrorState == ErrDocumentDamaged) {
    DocumentSaved = true;
    RememberRecentFile(DocumentFileName);
    FileShell().FixFileNameList();
  }
  Equations().ClearUndo();
}

void OpenFileName(const std::string& fileName) {
  ReadaFile(fileName);
  CompileOpened(false);
  // Cleared a second time because taking out the directive may have set the editor's content again
  // after ReadaFile.
  Equations().ClearUndo();
}

// Ends by marking the document saved and the editor unmodified even when no directive is found, so
// it belongs right after an opening; called after an edit, it would hide unsaved changes from
// CanClear.
void FixNoUnitCheckInfo() {
  EquationsWindow& equations = Equations();
  // The editor shows EquationsText: a text without the directive leaves it
  // undisturbed.
  const std::optional<UnitCheckSwitches> found = FindUnitCheckSwitches(EquationsText);
  if (found) {
    equations.FreezeDrawing();
    // Without an end the directive's extent is unknown, so the text is left alone, but the lines
    // it lists still have their checks switched off.
    if (found->end) {
      std::string text;
      std::vector<HighlightRun> highlights;
      // Text and highlights are fetched together from the editor so that they match each other
      // when the directive is cut out and both are set again.
      equations.GetContent(text, highlights);
      EquationsText = text;
      EquationsHighlights = highlights;
      // The second argument is a length: a directive from 10 to 25 erases 15 characters.
      EraseEquationsText(found->start, *found->end - found->start);
      equations.SetContent(EquationsText, EquationsHighlights);
    }
    SwitchOffUnitChecks(found->lines);
  }
  DocumentSaved = true;
  equations.SetSelection(0, 0);
  equations.SetModified(false);
  // Drawing was frozen only when a directive was found, so it is released under the same
  // condition.
  if (found) equations.ReleaseDrawing();
}

void New1Click() {
  if (CalculateStopRequested()) return;
  // Cancel keeps the document and the title that names it.
  if (!MacroRunning && !MacroWindowRun && !CanClear()) return;
  NewModelDocument();
  EquationsWindow& equations = Equations();
  equations.SetContent(std::string(), {});
  equations.ClearUndo();
  equations.SetModified(false);
  equations.ShowFocus();
  DocumentSaved = true;
  // An untitled document: the Save item names no file.
  std::string saveItem = GetMessageText(MsgSave);
  while (!saveItem.empty() && saveItem.back() == ' ') saveItem.pop_back();
  // SaveAsProposing puts a file name straight after the same message, so its trailing blanks are
  // removed when it stands alone.
  MainShell().SetSaveItemText(saveItem);
  InstanceName = "ZOL (New)";
  MainShell().ShowInstanceName();
}

void Open1Click() {
  if (CalculateStopRequested()) return;
  // A click that finds a plot animation running only stops it; the dialog needs another click.
  if (FileShell().StopPlotAnimation()) return;
  if (!CanClear()) return;
  SolveSucceeded = false;
  FileDialogRequest request;
  request.title = "Open ZOL file";
  request.filter = OpenFilter;
  request.startFolder = PreferenceFolders.empty() ? std::string() : PreferenceFolders[0];
  request.defaultExtension = "ZOL";
  const std::optional<FileDialogAnswer> chosen = UI().OpenFileDialog(request);
  // A cancelled dialog leaves the open document in place, as nothing has been read yet.
  if (!chosen || chosen->files.empty()) return;
  const std::string& fileName = chosen->files.front();
  DropAutoSaveFile();
  UseFolderOf(fileName);
  OpenFileName(fileName);
}

void OpenFileItem(int tag) {
  if (DistributableMode && tag >= 0 && tag < RunningProgramRecord().FileSlots) {
    OpenProgramModel(tag + 1, false);
    return;
  }
  if (tag < 0 || tag >= static_cast<int>(RecentFiles.size())) return;
  if (!CanClear()) return;
  SolveSucceeded = false;
  // A copy, not a reference: the erase below and the opening both change RecentFiles, which could
  // move or destroy the element while its name is still needed.
  const std::string name = RecentFiles[static_cast<std::size_t>(tag)];
  if (!FileExistsOnSearchPath(name)) {
    SetErrorArg(1, name.substr(0, LongestNameInQuestion));
    ShowAlert(GetMessageText(ErrNoLongerExists), AlertWarning, true);
    // The missing file's name is taken out of the list and the menu is rebuilt, so the item is not
    // offered again.
    std::erase(RecentFiles, name);
    FileShell().FixFileNameList();
    return;
  }
  UseFolderOf(name);
  // A library opened as the document itself is no longer external, so the mark is taken off the
  // blocks before the file is read. Empty entries are skipped, and entry 0 is not touched.
  if (UpperExtension(name) == ".LIB")
    for (std::size_t b = 1; b < BlockList.size(); ++b)
      if (BlockList[b]) BlockList[b]->isExternal = false;
  ReadaFile(name);
  CompileOpened(true);
  Equations().ClearUndo();
}

void Save1Click() {
  if (CalculateStopRequested()) return;
  if (DocumentFileName.empty()) {
    SaveAs1Click();
    return;
  }
  // A text file keeps the equations alone: losing more is the user's choice.
  if (IsTextFileName(DocumentFileName)) {
    const std::string lost = PartsATextFileCannotHold();
    if (!lost.empty()) {
      SetErrorArg(1, lost);
      const int answer = UI().ShowCaptionedMessageBox(
          "Save", GetMessageText(MsgSaveAsDocumentNotText), AlertIcon::Question,
          ButtonYes | ButtonNo | ButtonCancel,
          {{ButtonYes, "Save as ZOL &document..."}, {ButtonNo, "Save as &text"}});
      if (answer == mrYes) SaveAsProposing(WithExtension(DocumentFileName, ".ZOL"));
      // Yes has been dealt with by Save As and Cancel writes nothing; only No goes on to write the
      // text file.
      if (answer != mrNo) return;
    }
  }
  if (!CompiledForSave()) return;
  EquationsWindow& equations = Equations();
  // The selection is noted before the write and set again after it, so the user's place in the
  // text is kept.
  const std::int32_t start = equations.SelectionStart();
  const std::int32_t length = equations.SelectionLength();
  SaveDocument(DocumentFileName);
  ShowInstanceNameOf(DocumentFileName);
  equations.SetSelection(start, length);
}

bool SaveAs1Click() { return SaveAsProposing(DocumentFileName); }

bool SaveAsProposing(const std::string& proposedName) {
  if (CalculateStopRequested()) return false;
  bool purge = false;
  const int unused = UnusedMainVariables();
  // The count must exceed 200, so 200 unused variables raise no question and 201 do. It also needs
  // a compiled model, or a compile that stopped for too many variables, which is when a purge
  // helps.
  if (unused > PurgeOfferAbove && (ModelCompiled || ErrorState == ErrTooManyVariables)) {
    SetErrorArg(1, std::to_string(unused));
    purge =
        ShowAlert(GetMessageText(MsgPurgeUnusedVariables), AlertInformationYesNo, false) == mrYes;
  }
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = SaveAsFilter;
  request.filterIndex = SaveAsFilterIndex(proposedName);
  request.initialName = FilePart(proposedName);
  // The dialog starts in the proposed name's folder; for an untitled document it starts in the
  // first entry of FolderList, or with no folder when that list is empty.
  request.startFolder = !proposedName.empty() ? FolderPart(proposedName)
                        : FolderList.empty()  ? std::string()
                                              : FolderList.front();
  request.defaultExtension = "ZOL";
  const std::optional<FileDialogAnswer> chosen = UI().SaveFileDialog(request);
  if (!chosen || chosen->files.empty()) return false;
  const std::string fileName = chosen->files.front();
  UseFolderOf(fileName);
  // The compile comes after the dialog, so cancelling the dialog costs no compile. Declining to
  // save after an error leaves the document's name as it was, though the chosen folder is already
  // the current one.
  if (!CompiledForSave()) return false;
  // The document takes the new name only once it was written there.
  if (!SaveDocument(fileName, purge)) return false;
  DocumentFileName = fileName;
  DocumentSaved = true;
  ShowInstanceNameOf(fileName);
  MainShell().ShowDocumentCaption(fileName);
  MainShell().SetSaveItemText(GetMessageText(MsgSave) + FilePart(fileName));
  RememberSavedAs(fileName);
  if (purge) {
    // The model in memory takes the purged numbering from the file.
    OpenModelFile(false, fileName);
    // The model was just read back with its new numbering, so the equations are set up again for
    // it.
    CheckOnlyMode = true;
    ErrorState = 0;
    SetUpEquations(true, false);
  }
  return true;
}

void Merge1Click() {
  if (CalculateStopRequested()) return;
  SolveSucceeded = false;
  FileDialogRequest request;
  request.title = "Merge ZOL file at cursor position";
  request.filter = MergeFilter;
  request.defaultExtension = "ZOL";
  const std::optional<FileDialogAnswer> chosen = UI().OpenFileDialog(request);
  if (chosen && !chosen->files.empty()) {
    const std::string& fileName = chosen->files.front();
    // The caret is written behind the file name, as in "  /42", and is read before the merge,
    // which may move it.
    MacroMemoAdd(GetMessageText(MsgMerge) + fileName + "  /" + std::to_string(Equations().Caret()));
    UseFolderOf(fileName);
    OpenModelFile(true, fileName);
  }
  DocumentSaved = false;
}

// Writes the copy beside the document under its own name with "~" in front, so "pump.zol" is
// copied to "~pump.zol" and the document's file is left alone. An editor without changes writes
// nothing.
void AutoSaveTimerTimer() {
  // A copy written while a solve lets events through would hold half the values.
  if (MacroRunning || MacroWindowRun || MacroRecording || DDECommandRunning || DistributableMode ||
      DialogActive || CalcInProgress || AnimationRunning)
    return;
  EquationsWindow& equations = Equations();
  if (!equations.Modified()) return;
  if (DocumentFileName.empty()) {
    // The timer rests while the question is open. It starts again only once the document has a
    // name; when the user declines, it stays stopped.
    FileShell().StopAutoSaveTimer();
    // A Save As that was cancelled leaves the name empty, so the question comes again until a name
    // is given or auto-save is declined.
    while (FileShell().AskAutoSaveSaveAs()) {
      SaveAs1Click();
      if (!DocumentFileName.empty()) {
        FileShell().StartAutoSaveTimer();
        return;
      }
    }
    return;
  }
  const std::int32_t start = equations.SelectionStart();
  const std::int32_t length = equations.SelectionLength();
  const std::int32_t firstLine = equations.FirstVisibleLine();
  const std::string folder = FolderPart(DocumentFileName);
  AutoSaveFileName = (folder.empty() ? "" : folder + "/") + "~" + FilePart(DocumentFileName);
  equations.FreezeDrawing();
  // The destructor restores the view on leaving the function, also when the write throws, so the
  // editor cannot stay frozen. The first visible line is set before the selection, and drawing is
  // released last so that the steps in between do not show.
  struct Restore {
    EquationsWindow& equations;
    std::int32_t start, length, firstLine;
    ~Restore() {
      equations.SetSelection(0, 0);
      equations.SetFirstVisibleLine(firstLine);
      equations.SetSelection(start, length);
      equations.ReleaseDrawing();
    }
  } restore{equations, start, length, firstLine};
  SaveDocument(AutoSaveFileName, false, true);
}

bool File1Click(FileMenuState& state) {
  if (CalcInProgress) {
    ErrorState = ErrUserCancelled;
    return false;
  }
  // Starts from the defaults, with the command items enabled, so switches from an earlier opening
  // of the menu do not linger.
  state = FileMenuState{};
  state.saveChecked = DocumentSaved;
  if (DistributableMode) {
    state.latexReport = state.open = state.newItem = state.distributable = state.save =
        state.saveAs = state.merge = state.loadLibrary = state.makeMacro = state.loadTextbook =
            false;
  }
  if (MacroRecording) {
    state.makeMacroCaption = GetMessageText(MsgCloseMacro);
    // The macro item itself stays enabled here, since it is the way to close the recording.
    state.distributable = state.loadTextbook = false;
  } else {
    state.makeMacroCaption = GetMessageText(MsgOpenOrCreateMacro);
  }
  return true;
}

// Other extensions go straight to the loader. For a ".LIB" the editor's content, selection,
// current folder and DocumentSaved are put back whether or not the load succeeded, so a failed
// library leaves the user's text as it was.
bool LoadOneLibraryFile(const std::string& fileName) {
  if (UpperExtension(fileName) != ".LIB") return LoadLibraryFile(fileName, false);
  EquationsWindow& equations = Equations();
  std::string text;
  std::vector<HighlightRun> highlights;
  equations.GetContent(text, highlights);
  const std::int32_t caret = equations.SelectionStart();
  const std::int32_t length = equations.SelectionLength();
  const std::string folder = CurrentFolder;
  const bool saved = DocumentSaved;
  // The library's own folder is the current one only while it loads.
  if (!FolderPart(fileName).empty()) CurrentFolder = FolderPart(fileName);
  const bool loaded = LoadLibraryFile(fileName, false);
  CurrentFolder = folder;
  equations.SetContent(text, highlights);
  equations.SetSelection(caret, length);
  // Set after the content is put back, so that loading a library neither marks the document
  // changed nor hides changes it already had.
  DocumentSaved = saved;
  SortLibraryFunctions(1, NUserFunctions);
  equations.Show();
  LoadingLibrary = false;
  return loaded;
}

void LoadLibrary1Click() {
  if (CalculateStopRequested()) return;
  FileDialogRequest request;
  request.title = "Load Library";
  request.filter = LibraryFilter;
  request.defaultExtension = "lib";
  request.several = true;
  const std::optional<FileDialogAnswer> chosen = UI().OpenFileDialog(request);
  if (!chosen || chosen->files.empty()) return;
  UseFolderOf(chosen->files.front());
  SolveSucceeded = false;
  FileShell().HideResultWindows();
  // While this is set CanClear asks nothing, so it has to be cleared on leaving; both breaks below
  // lead to the line that does so.
  LoadingLibrary = true;
  ErrorState = 0;
  for (const std::string& fileName : chosen->files) {
    MacroMemoAdd("LoadLib " + fileName);
    const std::string extension = UpperExtension(fileName);
    bool loaded = true;
    if (extension == ".MHE" || extension == ".IDG") {
      AddPropertyFile(fileName);
    } else {
      loaded = LoadOneLibraryFile(fileName);
      // LoadOneLibraryFile clears the flag after a ".LIB", so it is set again for the files that
      // follow.
      LoadingLibrary = true;
    }
    // The first failure ends the loop: files chosen after it are not loaded, while those before it
    // stay loaded.
    if (ErrorState > 0) {
      ShowAlert(ErrorReportText(ErrorState), AlertError, true);
      break;
    }
    // The loader has said why it stopped.
    if (!loaded) break;
  }
  // The model was compiled without the new libraries, so it is dropped and the next command that
  // needs it compiles again.
  ClearCompiledModel(0);
  DisposeUserFunctions();
  LoadingLibrary = false;
  Equations().Show();
  BuildLibraryHelpMenu();
}

void PrintSetup1Click() {
  if (CalculateStopRequested()) return;
  if (!FileShell().RunPrintSetupDialog()) return;
  const PrinterOrientation& printer = CurrentPrinter();
  // Without a printer there is nothing to record, so no macro line is added.
  if (!printer.PrinterInstalled()) return;
  const std::string line =
      "PRINTSETUP  PRINTER='" + printer.PrinterName() + "'" +
      (printer.Landscape() ? "  ORIENTATION=LANDSCAPE" : "  ORIENTATION=PORTRAIT") +
      "  COPIES=" + std::to_string(std::max(printer.Copies(), 1));
  // The line is cut to 255 characters. A printer that reports 0 copies is written as "COPIES=1".
  MacroMemoAdd(line.substr(0, 255));
}

void Print1Click() {
  if (CalculateStopRequested()) return;
  {
    // The inner block ends this object's life before the undo history is cleared and the dialog
    // opens.
    const KeptSolution kept;
    Printing = true;
    // With the Solution or Residuals window shown the compile is left out, so the results on
    // screen are the ones printed.
    if (!FileShell().ResultWindowsShown()) CompileIfChanged(false);
    Printing = false;
    InterruptRequested = false;
  }
  Equations().ClearUndo();
  FileShell().ShowPrintDialog();
}

void CreateLaTEXreport1Click() {
  if (CalculateStopRequested()) return;
  {
    const KeptSolution kept;
    InterruptRequested = false;
    CompileIfChanged(false);
  }
  // An error in the compile opens no report dialog and writes no copy.
  if (ErrorState == 0) {
    // The copy uses the same "~" name as auto-save. An untitled document has no folder or name to
    // build it from, so it gets no copy, but the dialog still opens.
    if (!DocumentFileName.empty()) {
      const std::string folder = FolderPart(DocumentFileName);
      AutoSaveFileName = (folder.empty() ? "" : folder + "/") + "~" + FilePart(DocumentFileName);
      SaveDocument(AutoSaveFileName, false, true);
    }
    FileShell().ShowLatexReportDialog();
  }
  Equations().ClearUndo();
}

void StandAlone1Click() {
  if (CalculateStopRequested()) return;
  // Dropped first so that the compile starts afresh and does not reuse an earlier one.
  ClearCompiledModel(0);
  CompileIfChanged(false);
  Equations().ClearUndo();
  FileShell().ShowDistributableDialog();
}

// One item serves as a switch: while recording it saves and closes, otherwise it asks for a file
// and starts. A cancelled dialog starts nothing.
void MakeMacro1Click() {
  if (CalculateStopRequested()) return;
  if (MacroRecording) {
    // The recorded lines are kept in the file before the window goes.
    MacroWindow().SaveMacroFile();
    MacroWindow().Free();
    MacroRecording = false;
    return;
  }
  FileDialogRequest request;
  request.title = "Enter filename of new or existing macro file";
  request.filter = MacroFilter;
  request.startFolder = PreferenceFolders.size() > 2 ? PreferenceFolders[2] : std::string();
  request.defaultExtension = "emf";
  // An existing macro file is opened, not replaced.
  request.confirmOverwrite = false;
  const std::optional<FileDialogAnswer> chosen = UI().SaveFileDialog(request);
  if (!chosen || chosen->files.empty()) return;
  std::string fileName = chosen->files.front();
  // A name typed without an extension gets ".emf"; one with another extension, such as ".txt", is
  // kept.
  if (UpperExtension(fileName).empty()) fileName += ".emf";
  MacroFileName = fileName;
  UseFolderOf(fileName);
  MacroWindow().Create();
  MacroWindow().LoadMacroFile(fileName);
  // Set only after the existing lines are loaded, so the recording begins once the window is
  // ready.
  MacroRecording = true;
}

}  // namespace zol
