/*
 * Fills the list of allowable strings from a text file, named by hand or picked in the open
 * dialog. Both ways end in LoadMemo, which replaces theChoices whole. DialogActive stays set while
 * the object lives.
 */
#include "windows/diagram/diagram_strings_dialog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/dialog_state.h"
#include "core/folders.h"
#include "core/types.h"
#include "core/user_interface.h"

namespace zol {

namespace {

// A folder's name without a trailing separator, upper-cased.
std::string FolderKey(const std::filesystem::path& folder) {
  // Stopping at one character keeps the root "/"; "/prog/" and "/Prog" both give "/PROG".
  std::string name = folder.lexically_normal().string();
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return UpperCase(name);
}

}  // namespace

TGetDiagramStrings::TGetDiagramStrings() { DialogActive = true; }

TGetDiagramStrings::~TGetDiagramStrings() { DialogActive = false; }

void TGetDiagramStrings::LoadMemo(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  std::string line;
  bool first = true;
  // Breaks go only between lines, so a final line break in the file is dropped; a file that cannot
  // be opened leaves the list empty.
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!first) text << "\r\n";
    text << line;
    first = false;
  }
  theChoices = text.str();
}

void TGetDiagramStrings::SetReadFromFile(bool checked) {
  CB1 = checked;
  if (!checked) return;
  theChoices.clear();
  // A bare name may be one of the program's folder.
  std::optional<std::filesystem::path> found = FoundFilePath(FileNameEdit);
  const std::filesystem::path beside = std::filesystem::path(ProgramFolder) / FileNameEdit;
  // The program's folder is tried only when FoundFilePath finds nothing; if both fail, the list
  // stays empty.
  if (!found && !FileNameEdit.empty() && std::filesystem::is_regular_file(beside)) found = beside;
  if (found) LoadMemo(*found);
}

void TGetDiagramStrings::FileChosen(const std::string& path) {
  const std::filesystem::path chosen(path);
  const bool programFolder = FolderKey(chosen.parent_path()) == FolderKey(ProgramFolder);
  // The bare name still loads later, since SetReadFromFile also looks in ProgramFolder.
  FileNameEdit = programFolder ? chosen.filename().string() : path;
  CB1 = true;
  theChoices.clear();
  LoadMemo(path);
}

void TGetDiagramStrings::Browse() {
  FileDialogRequest request;
  request.title = BrowseTitle;
  request.filter = BrowseFilter;
  request.initialName = FileNameEdit;
  request.confirmOverwrite = false;
  const std::optional<FileDialogAnswer> answer = UI().OpenFileDialog(request);
  // A cancelled dialog leaves name, tick and list unchanged.
  if (answer && !answer->files.empty()) FileChosen(answer->files.front());
}

}  // namespace zol
