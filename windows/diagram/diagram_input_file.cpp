/*
 * Writes the model's inputs to a text file, reads them back, and brings the diagram's items into
 * line with their variables. Saving collects one tab-separated line per variable, followed by
 * lines for the radio groups and check boxes. Loading lets ReadVarInfoFile set the variables, then
 * ApplyControlLines the controls, and then UpdateInputs the items. RefreshItems does that last
 * step in two passes, since a changed drop-down choice runs further work. Both directions keep the
 * file name in the button and in the variable linked to it.
 */
#include "windows/diagram/diagram_input_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "compiler/compile_driver.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/held_value.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "core/variable_services.h"
#include "diagram/diagram_items.h"
#include "info/var_info_file.h"
#include "windows/diagram/diagram_drop_down.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

constexpr const char* InputsFilter = "Variable information files (*.VAR)|*.VAR|All types (*.*)|*.*";

// The fields are name, guess, bounds, number format, Show and units, parted by tabs. A string
// variable's Value is a number in the string pool, so its text is written instead, in single
// quotes.
std::string InputLine(const std::string& prefix, const VariableRec& var) {
  const std::string guess = var.isStringVar
                                ? "'" + GetPoolString(static_cast<std::int32_t>(var.Value)) + "'"
                                : VarInfoNumberText(var.Guess);
  return prefix + var.UCName + '\t' + guess + '\t' + VarInfoNumberText(var.Lower) + '\t' +
         VarInfoNumberText(var.Upper) + '\t' + StyleLetter(var.DisplayF.Style) +
         std::to_string(var.DisplayF.Digits) + '\t' + std::to_string(var.Show) + '\t' + var.Units;
}

// Finds the first match in any letter case, so "tank.zol" gives 4. Callers cut the original path
// at this position, which relies on UpperCase keeping the length.
std::size_t ZolExtensionAt(const std::string& path) { return UpperCase(path).find(".ZOL"); }

std::string FolderOf(const std::string& name) {
  const std::size_t slash = name.find_last_of("/\\");
  // The slash itself is dropped: "data/tank.var" gives "data", and a bare name gives an empty
  // folder.
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

// The button's variable of the main block takes the file's name.
void GiveFileNameToVariable(const DiagramButtonRec& button) {
  // Variable numbers start at 1; a button whose number lies outside the main block has no variable
  // to set.
  if (button.LinkButtonNo < 1 || !MainBlock || button.LinkButtonNo > MainBlock->NVars) return;
  VariableRec& var = *MainBlock->Var(button.LinkButtonNo);
  var.Value = InternString(button.LinkButtonFileName);
  var.InUse = -1;
  CompileIfChanged(false);
}

// "//RG2=3" gives 3. Without an equals sign or a readable number there is no value, and the caller
// leaves its control as it was.
std::optional<std::int32_t> LineInteger(const std::string& line) {
  const std::size_t equals = line.find('=');
  std::int32_t value = 0;
  if (equals == std::string::npos || !TextToInt(TrimBlanks(line.substr(equals + 1)), value))
    return std::nullopt;
  return value;
}

// A file that is not found gives no lines. Binary mode hands the line ends to SplitLines
// unaltered.
std::vector<std::string> FileLines(const std::string& name) {
  const std::optional<std::filesystem::path> path = FoundFilePath(name);
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  return SplitLines({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// The item shows its variable: a string variable's value, or the guess,
// which becomes the variable's value too.
void RefreshItem(DiagramTextRec& item, bool outputs, std::vector<DiagramTextRec*>& queued) {
  const bool output = outputs && item.TextType == DiagTextType::outputvar;
  if (item.TextType != DiagTextType::inputvar && !output) return;
  if (!MainBlock || item.VarNo < 1 || item.VarNo > MainBlock->NVars) return;
  VariableRec& var = *MainBlock->Var(item.VarNo);
  if (var.isStringVar) {
    item.Value = var.Value;
  } else {
    item.Value = var.Value = var.Guess;
  }
  // An output item gets only its Value here; its text stays as it is.
  if (item.TextType != DiagTextType::inputvar) return;
  if (!item.DropDown) {
    item.SetText(ValueToTextPlain(var.DisplayF, var.Value));
    return;
  }
  std::string text = GetPoolString(static_cast<std::int32_t>(std::llround(var.Value)));
  // The part before the slashes is kept as it is. Only the commands after them have their
  // separators converted, before the text is compared with the list's entry.
  if (const std::size_t at = text.find("//"); at != std::string::npos) {
    std::string commands = text.substr(at + 2);
    ConvertSeparators(commands);
    text = text.substr(0, at + 2) + commands;
  }
  item.SetText(text);
  // Only noted here; RefreshItems makes the change once all items have been walked.
  if (text != item.DropDown->ChosenText()) queued.push_back(&item);
}

}  // namespace

std::vector<std::string> DiagramInputsFileLines() {
  std::vector<std::string> lines;
  if (MainBlock) {
    const std::string prefix =
        CurrentBlock && CurrentBlock->Tag >= 1 ? UpperCase(CurrentBlock->Name) + "/" : "";
    // AlphaVar lists variable numbers and is counted from 1.
    for (int i = 1; i <= MainBlock->NAlphaVar; ++i)
      lines.push_back(InputLine(prefix, *MainBlock->Var(MainBlock->AlphaVar[i])));
  }
  // Sorting must come before the model and control lines are added, or they would be mixed in
  // among the variables. Letter case is ignored, and equal lines keep their order.
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return UpperCase(a) < UpperCase(b);
  });
  // The model line stands first: readers look for it on line 1 only.
  if (ZolExtensionAt(DocumentFileName) != std::string::npos)
    lines.insert(lines.begin(), "//" + DocumentFileName);
  // The number in the line starts at 1, so a second group with ItemIndex 0 gives "//RG2=0".
  for (std::size_t i = 0; i < Diagram.RadioGroupList.size(); ++i)
    lines.push_back("//RG" + std::to_string(i + 1) + "=" +
                    std::to_string(Diagram.RadioGroupList[i]->ItemIndex));
  for (std::size_t i = 0; i < Diagram.CheckButtonList.size(); ++i)
    lines.push_back("//CB" + std::to_string(i + 1) + "=" +
                    (Diagram.CheckButtonList[i]->Checked ? "1" : "0"));
  return lines;
}

std::string DefaultDiagramInputsFile() {
  if (DocumentFileName.empty()) return {};
  std::size_t end = ZolExtensionAt(DocumentFileName);
  if (end == std::string::npos) {
    // The model's own extension (".txt", ".var" ...) gives way: proposing
    // the model file would replace the model by its inputs.
    const std::size_t dot = DocumentFileName.rfind('.');
    const std::size_t folder = DocumentFileName.find_last_of("/\\");
    // A dot counts only after the last slash: "run/tank.txt" becomes "run/tank.VAR", while
    // "run.1/tank" keeps its folder and becomes "run.1/tank.VAR".
    end = dot != std::string::npos && (folder == std::string::npos || dot > folder)
              ? dot
              : DocumentFileName.size();
  }
  return DocumentFileName.substr(0, end) + ".VAR";
}

bool IsOpenModelFile(const std::string& file) {
  if (DocumentFileName.empty()) return false;
  std::error_code error;
  // The file system compares the files themselves, so another spelling of the same path is
  // recognised. With the error argument a file that does not exist yet gives false instead of an
  // exception.
  return std::filesystem::equivalent(ExactFilePath(file), ResolveFilePath(DocumentFileName), error);
}

void WriteDiagramInputsFile(DiagramModel& model, DiagramButtonRec& button) {
  // Must come before the lines are built, because they write each number variable's Guess.
  UpdateGuesses(-1);
  FileDialogRequest request;
  request.title = "Save Inputs";
  request.filter = InputsFilter;
  request.defaultExtension = "VAR";
  request.initialName =
      button.LinkButtonFileName.empty() ? DefaultDiagramInputsFile() : button.LinkButtonFileName;
  if (const std::optional<FileDialogAnswer> answer = UI().SaveFileDialog(request);
      answer && !answer->files.empty()) {
    // Tested before the button takes the name, so a refusal leaves button, folder and file as they
    // were.
    if (IsOpenModelFile(answer->files.front())) {
      SetErrorArg(1, DocumentFileName);
      ShowAlert(GetMessageText(ErrInputsWouldReplaceModel), AlertError, true);
      return;
    }
    button.LinkButtonFileName = answer->files.front().substr(0, MaxItemText);
    RememberFolder(FolderOf(button.LinkButtonFileName));
    // The whole text is put together first and handed over in one call.
    std::string text;
    for (const std::string& line : DiagramInputsFileLines()) text += line + "\r\n";
    ReplaceFile(ExactFilePath(button.LinkButtonFileName), text);
    GiveFileNameToVariable(button);
  }
  // Reached after a cancelled dialog too, since the guesses were already updated.
  model.InvalidateAllWindows();
}

// Lines are matched to controls by their order of appearance; the number after RG or CB is not
// read.
void ApplyControlLines(const std::vector<std::string>& lines) {
  std::size_t groups = 0;
  std::size_t boxes = 0;
  // Starts at the second line, as the first is the model line's place.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with("//RG")) {
      // Counted even if the line proves unreadable, so that the lines after it still meet their
      // own groups.
      const std::size_t k = groups++;
      if (k >= Diagram.RadioGroupList.size()) continue;
      if (const std::optional<std::int32_t> index = LineInteger(line))
        Diagram.RadioGroupList[k]->ItemIndex = Diagram.RadioGroupList[k]->LastButtonChecked =
            *index;
    } else if (line.starts_with("//CB")) {
      const std::size_t k = boxes++;
      if (k >= Diagram.CheckButtonList.size()) continue;
      if (const std::optional<std::int32_t> checked = LineInteger(line))
        Diagram.CheckButtonList[k]->Checked = *checked >= 1;
    }
  }
}

void LoadDiagramInputsFile(DiagramModel& model, DiagramButtonRec& button) {
  FileDialogRequest request;
  request.title = "Load Inputs";
  request.filter = InputsFilter;
  request.initialName = button.LinkButtonFileName;
  const std::optional<FileDialogAnswer> answer = UI().OpenFileDialog(request);
  if (!answer || answer->files.empty()) return;
  // Stays set until the function returns, by whichever way.
  const Held<bool> loading(ReadingModel, true);
  button.LinkButtonFileName = answer->files.front().substr(0, MaxItemText);
  // The button has taken the new name by now and keeps it even if the file is not found.
  if (!FileExistsOnSearchPath(button.LinkButtonFileName)) return;
  RememberFolder(FolderOf(button.LinkButtonFileName));
  CurrentBlock = MainBlock;
  // A failed read ends here, before controls, items and linked variable are touched.
  if (!ReadVarInfoFile(button.LinkButtonFileName, true, true)) return;
  // The file is read a second time for the control lines, and only if the diagram has such
  // controls.
  if (!Diagram.RadioGroupList.empty() || !Diagram.CheckButtonList.empty())
    ApplyControlLines(FileLines(button.LinkButtonFileName));
  GiveFileNameToVariable(button);
  model.UpdateInputs();
  model.InvalidateAllWindows();
  // Every save button proposes the loaded file from now on.
  for (auto& each : Diagram.ButtonList)
    if (each->ButtonType == TButtonType::SaveBButton)
      each->LinkButtonFileName = button.LinkButtonFileName;
}

void DiagramModel::UpdateInputs() {
  // Commits an open edit in the main window first. A number committed this way goes into Value,
  // not Guess, so the refresh then overwrites it with the guess from the file.
  UnloadHide(main_);
  RefreshItems(true);
}

void DiagramModel::UpdateInputsAfterReading() {
  // An edit still open would point into the items the read replaced.
  for (DiagramWindowState* window : AllWindows()) window->ForgetItems();
  // Output items are left alone, unlike in UpdateInputs.
  RefreshItems(false);
}

void DiagramModel::RefreshItems(bool outputs) {
  std::vector<DiagramTextRec*> queued;
  for (auto& item : Diagram.TextList) RefreshItem(*item, outputs, queued);
  // Held from the first change on: a change that compiles must not ask for
  // a file while the lists only follow their variables.
  const Held<bool> updating(updatingInputs_, true);
  for (DiagramTextRec* item : queued) {
    // The change undoes the statements of the entry chosen so far.
    const std::string wanted = item->theText;
    // The item's text already names the new entry, so the old one is put back for DoChange to work
    // from.
    item->SetText(item->DropDown->ChosenText());
    DiagramWindowState* window = Window(item->WindowNo);
    const auto& entries = item->DropDown->Entries;
    const auto found = std::find(entries.begin(), entries.end(), wanted);
    // A text that matches no entry exactly gives -1: the list is left without a choice and
    // DoChange is not called.
    const std::int32_t index =
        found == entries.end() ? -1 : static_cast<std::int32_t>(found - entries.begin());
    item->DropDown->ItemIndex = index;
    if (window && index >= 0) TDropDown(*this, *window, *item).DoChange(index);
    // Read back from the list, so that the item shows the entry the list ended up with.
    item->SetText(item->DropDown->ChosenText());
  }
  CalcsDone = false;
  InvalidateAllWindows();
}

}  // namespace zol
