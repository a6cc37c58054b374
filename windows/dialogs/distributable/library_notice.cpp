/*
 * Lists the sub-folders of the USERLIB folder, lets single files be added to that list, and copies
 * the checked lines into a UserLib folder beside the program to be written. ListLibraryFolders
 * runs first, as it empties FileList and sets NDirectories; Include then appends, and Ok tells
 * folders from files by their index alone. Folders go through CopyDirectory, which walks the tree
 * with CopyTree, while included files are copied by Ok itself. What was made or copied is noted in
 * the two StandAlone lists, and failures go to ReportIOError.
 */
#include "windows/dialogs/distributable/library_notice.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/user_interface.h"

namespace zol {

namespace fs = std::filesystem;

const char LibraryNoticeText[] =
    "The folders listed below exist in the UserLib folder of ZOL.  External library files used "
    "by the models of a distributable program must be located in a ..\\UserLib sub-folder of "
    "the distributable program's folder so that they are loaded when it starts.  Check the "
    "sub-folders that should be copied there.  Further files can be added with the Include "
    "button.";

namespace {

// The number ReportIOError knows for a file system error.
int IOErrorNumber(const std::error_code& error) {
  if (error.value() == ENOENT) return 2;
  if (error.value() == EACCES || error.value() == EPERM || error.value() == EROFS) return 5;
  if (error.value() == ENOSPC) return 101;
  // Any other error ends here, and so does a code that holds no error, which MakeFolder passes
  // when create_directories answers false without setting one.
  return 105;
}

fs::path LibraryRoot() { return ResolveFilePath(ProgramFolder + "/USERLIB"); }

// Answers true when the folder is there afterwards. Only a folder made here is added to made, and
// parents created on the way are not listed separately.
bool MakeFolder(const fs::path& folder, std::vector<std::string>& made) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  if (!fs::create_directories(folder, error) || error) {
    ReportIOError(IOErrorNumber(error), PathText(folder));
    return false;
  }
  made.push_back(PathText(folder));
  return true;
}

}  // namespace

void LibraryNotice::ListLibraryFolders() {
  FileList.clear();
  std::vector<std::string> names;
  std::error_code error;
  for (auto entry = fs::directory_iterator(LibraryRoot(), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = PathText(entry->path().filename());
    if (!name.starts_with(".") && entry->is_directory(error)) names.push_back(name);
  }
  // A directory is read in no set order, so the names are sorted to give a stable list.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) FileList.push_back({name, false});
  // Counted before Include can append anything: from here on, an index below NDirectories means a
  // folder line.
  NDirectories = static_cast<int>(FileList.size());
}

void LibraryNotice::Include() {
  FileDialogRequest request;
  request.title = "Include File in UserLib folder";
  request.filter = "All files (*.*)|*.*";
  request.several = true;
  const std::optional<FileDialogAnswer> answer = UI().OpenFileDialog(request);
  if (!answer) return;
  for (const std::string& file : answer->files) FileList.push_back({file, true});
}

void LibraryNotice::Ok() {
  // With nothing checked, not even an empty UserLib folder is made.
  if (std::none_of(FileList.begin(), FileList.end(),
                   [](const NoticeLine& line) { return line.checked; }))
    return;
  const fs::path target =
      fs::absolute(ExactFilePath(ForwardSlashes(FolderPart(theExeName)))) / "UserLib";
  if (!MakeFolder(target, StandAloneDirectoryList)) return;
  // The set lasts for one run of Ok and is shared by its checked folders, so a folder reached from
  // two of them is copied once, while a later Ok starts afresh.
  copied_.clear();
  for (std::size_t i = 0; i < FileList.size(); ++i) {
    const NoticeLine& line = FileList[i];
    if (!line.checked) continue;
    if (static_cast<int>(i) < NDirectories) {
      CopyDirectory(PathText(LibraryRoot() / line.text), PathText(target / line.text));
      continue;
    }
    const fs::path source = ResolveFilePath(ForwardSlashes(line.text));
    const fs::path copy = target / source.filename();
    std::error_code error;
    // An included file replaces one of the same name, unlike the files of a folder tree, where the
    // existing one is kept.
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error);
    if (error)
      ReportIOError(IOErrorNumber(error), line.text);
    else
      StandAloneFileList.push_back(PathText(copy));
  }
}

void LibraryNotice::CopyDirectory(const std::string& from, const std::string& to) {
  if (from == to) return;
  CopyTree(from, to);
}

void LibraryNotice::CopyTree(const std::string& from, const std::string& to) {
  std::error_code error;
  // A link back up the tree would copy forever: each folder goes once.
  const std::string real = PathText(fs::canonical(ResolveFilePath(from), error));
  if (error || !copied_.insert(real).second) return;
  const fs::path target = ExactFilePath(to);
  if (!MakeFolder(target, StandAloneDirectoryList)) return;
  std::vector<fs::path> folders;
  for (auto entry = fs::directory_iterator(real, error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const fs::path& path = entry->path();
    if (path.filename().string().starts_with(".")) continue;
    std::error_code kind;
    if (entry->is_directory(kind)) {
      folders.push_back(path);
      continue;
    }
    if (!entry->is_regular_file(kind)) continue;
    const fs::path copy = target / path.filename();
    std::error_code copyError;
    if (fs::exists(copy, copyError)) continue;
    fs::copy_file(path, copy, copyError);
    if (copyError)
      ReportIOError(IOErrorNumber(copyError), PathText(path));
    else
      StandAloneFileList.push_back(PathText(copy));
  }
  // Holds only the outcome of walking this folder: the entries use kind and copyError, so a file
  // that fails neither stops the walk nor is reported again here.
  if (error) ReportIOError(IOErrorNumber(error), from);
  // Sub-folders wait until the walk is over, so no directory stays open during the recursion, and
  // they are copied in sorted order.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders)
    CopyTree(PathText(folder), PathText(target / folder.filename()));
}

}  // namespace zol
