/*
 * Edits a working copy of the default units list. The constructor copies the shared list, file
 * name and flags, the click methods change the copy, and KeepChanges writes it back, so a dialog
 * that skips KeepChanges leaves the shared data as it was. The list stays sorted without regard to
 * case, which AddUnits relies on to find the place of a new entry. Each command enables Exit, even
 * when it is cancelled or changes nothing.
 */
#include "windows/dialogs/units/unit_list_dialog.h"

#include <algorithm>
#include <iterator>

#include "core/file_names.h"
#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "units/default_units.h"

namespace zol {

namespace {

// The one order used for sorting and for inserting; the two must agree.
bool LessNoCase(const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); }

FileDialogRequest UnitsFileRequest(const char* title) {
  FileDialogRequest request;
  request.title = title;
  request.filter = SelUnitsForm::FileFilter;
  request.defaultExtension = "unt";
  request.helpTopic = SelUnitsForm::HelpContext;
  return request;
}

}  // namespace

SelUnitsForm::SelUnitsForm()
    : List(DefaultUnitsList),
      Caption(DefaultUnitsFileName),
      fileName_(DefaultUnitsFileName),
      changed_(DefaultUnitsChanged),
      fromFile_(DefaultUnitsFromFile) {
  std::stable_sort(List.begin(), List.end(), LessNoCase);
}

void SelUnitsForm::PasteClick() {
  Units = Selected >= 0 && Selected < static_cast<int>(List.size()) ? List[Selected] : "";
}

void SelUnitsForm::AddUnits(const std::string& units) {
  const std::string trimmed = TrimBlanks(units);
  if (trimmed.empty()) return;
  const std::string upper = UpperCase(trimmed);
  if (std::any_of(List.begin(), List.end(),
                  [&](const std::string& each) { return UpperCase(each) == upper; }))
    return;
  // upper_bound needs the list sorted by LessNoCase. Adding J to ft, K, m puts it between ft and
  // K.
  List.insert(std::upper_bound(List.begin(), List.end(), trimmed, LessNoCase), trimmed);
}

void SelUnitsForm::AddNewClick(const std::optional<std::string>& answer) {
  ExitEnabled = true;
  if (!answer) return;
  const std::size_t before = List.size();
  AddUnits(*answer);
  // AddUnits does not report whether it added anything, so the length tells: a blank or already
  // listed string leaves it unchanged.
  if (List.size() != before) changed_ = true;
}

void SelUnitsForm::MergeClick() {
  ExitEnabled = true;
  changed_ = true;
  for (const BlockRec* block : BlockList) {
    if (!block || !block->inUse) continue;
    // Variables are numbered from 1 up to and including NVars, and a slot may be null.
    for (std::int32_t n = 1; n <= block->NVars; ++n)
      if (const VariableRec* v = block->Variable[static_cast<std::size_t>(n)]) AddUnits(v->Units);
  }
}

void SelUnitsForm::RemoveClick() {
  ExitEnabled = true;
  if (Selected < 0 || Selected >= static_cast<int>(List.size())) return;
  List.erase(List.begin() + Selected);
  // The entry that moves up becomes the selected one. Removing the last of three (2) selects 1,
  // and removing the sole entry gives -1.
  Selected = std::min(Selected, static_cast<int>(List.size()) - 1);
  changed_ = true;
}

void SelUnitsForm::ClearAllClick() {
  ExitEnabled = true;
  List.clear();
  Selected = -1;
  changed_ = true;
}

void SelUnitsForm::LoadClick() {
  ExitEnabled = true;
  const std::optional<FileDialogAnswer> answer =
      UI().OpenFileDialog(UnitsFileRequest("Open Units List File"));
  if (!answer || answer->files.empty()) return;
  const std::string& file = answer->files.front();
  // A file that cannot be read leaves the list as it was.
  std::vector<std::string> loaded;
  int ioError = 0;
  if (!ReadUnitsListFile(file, loaded, ioError)) {
    ReportIOError(ioError);
    return;
  }
  // Replaced only after a complete read. The file's order is not relied on, so the list is sorted
  // again.
  List = std::move(loaded);
  std::stable_sort(List.begin(), List.end(), LessNoCase);
  Selected = -1;
  fileName_ = file;
  Caption = file;
  // The list now equals the file's contents, so nothing is left to save.
  changed_ = false;
  fromFile_ = false;
  RememberFolder(PathText(ResolveFilePath(file).parent_path()));
}

bool SelUnitsForm::SaveClick() {
  ExitEnabled = true;
  FileDialogRequest request = UnitsFileRequest("Save Units List File as");
  request.startFolder = DataFolder;
  // The dialog proposes the current file's name without its folder and starts in DataFolder.
  request.initialName = FilePart(fileName_);
  const std::optional<FileDialogAnswer> answer = UI().SaveFileDialog(request);
  if (!answer || answer->files.empty()) return false;
  const std::string& file = answer->files.front();
  // A failed write has said why and changes nothing.
  if (!ReplaceFile(ResolveFilePath(file), UnitsListText(List))) {
    // The failure ends here, so no error is left pending for later code; returning false keeps the
    // dialog open.
    ErrorState = 0;
    return false;
  }
  fileName_ = file;
  Caption = file;
  changed_ = false;
  fromFile_ = false;
  RememberFolder(PathText(ResolveFilePath(file).parent_path()));
  return true;
}

// Const because it writes the shared defaults and not the form. All four values go together, so
// that the name and flags keep describing the stored list.
void SelUnitsForm::KeepChanges() const {
  DefaultUnitsList = List;
  DefaultUnitsFileName = fileName_;
  DefaultUnitsChanged = changed_;
  DefaultUnitsFromFile = fromFile_;
}

}  // namespace zol
