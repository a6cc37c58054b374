/*
 * Finds the user's library files at start-up, loads them, and serves later single loads through
 * LoadLibraryFile. ReadExternals prepares the shared Scan state, walks the library folders with
 * ScanLibraryFolder, then rebuilds the help list and writes the manager list back if needed. Each
 * folder's files go by kind through LoadFilesOfKind, which passes ".lib" files to LoadLibraryFile
 * and the others to LoadDynamicLibrary. Linked folders met on the walk are remembered beyond it,
 * so that InUserLibraryFolders accepts them in later loads. Much of the work runs under global
 * flags that are set for a load and put back afterwards, so an added early return must not bypass
 * the restoring lines.
 */
#include "app/user_libraries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

#include "app/external_libraries.h"
#include "app/library_include.h"
#include "app/library_manager.h"
#include "compiler/compile_driver.h"
#include "core/alerts.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "files/document_reader.h"
#include "macros/diagram_macro_runner.h"
#include "macros/macro_shell.h"
#include "solver/external_routines.h"

namespace zol {

std::vector<std::string> LoadedLibraryFiles;
std::vector<std::string> LibraryHelpFiles;
std::vector<std::string> TextBookFiles;
std::string TextBookFileName;
bool SystemFolderScanned = false;
bool LibraryManagerInUse = false;

namespace fs = std::filesystem;

namespace {

// What one start-up's walk shares between its nested scans.
struct ScanState {
  std::set<std::string> scanned;  // resolved folders, each scanned once
  LibraryManagerList manager;
  // ReadExternals clears the global DistributableMode while the folders are walked, so code that
  // needs the real mode during the walk, as TakeTextBookFile does, has to read this copy.
  bool distributable = false;  // the start's kept DistributableMode
};
// The set of scanned folders outlives the walk: a later ScanLibraryFolder call on the same folder
// does nothing until ReadExternals or the reset hook replaces this object.
ScanState Scan;
// Folders outside the user library folders that their symbolic links lead
// to (resolved): libraries there count as the user's too.
std::vector<std::string> LinkedLibraryFolders;

// ReadExternals renews just part of this state; in this file LoadedLibraryFiles,
// LinkedLibraryFolders and SystemFolderScanned go back to their starting values only here. A new
// file-level variable needs a line here too.
void ResetUserLibraries() {
  LoadedLibraryFiles.clear();
  LibraryHelpFiles.clear();
  TextBookFiles.clear();
  TextBookFileName.clear();
  SystemFolderScanned = false;
  LibraryManagerInUse = false;
  Scan = ScanState{};
  LinkedLibraryFolders.clear();
}
ZOL_RESET_HOOK(ResetUserLibraries)

std::string Resolved(const std::string& path) {
  std::error_code error;
  // weakly_canonical follows the links in the part of the path that exists and appends the rest as
  // given. An empty result stands for failure, and the callers take it as a folder to skip or a
  // path that lies in no library folder.
  const fs::path resolved = fs::weakly_canonical(ResolveFilePath(path), error);
  return error ? std::string{} : PathText(resolved);
}

// A bare prefix test would not do: "/a/lib2/x" starts with "/a/lib", but the character after the
// prefix is "2" and not "/", so it is not under it. The folder itself counts as under itself, and
// an empty folder holds nothing. The comparison is exact in letter case, so both arguments should
// be resolved first.
bool IsUnder(const std::string& path, const std::string& folder) {
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
  return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

// An empty folder gives the bare name, not "/name", which would point at the root; a folder that
// already ends in "/" gets no second one.
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The sub-folder of folder named name in any letter case, as spelled on
// disk; folder + "/" + name when none exists.
std::string SubFolder(const std::string& folder, const std::string& name) {
  return PathText(ResolveFilePath(JoinPath(folder, name)));
}

std::string SystemLibraryFolder() { return SubFolder(ProgramFolder, "USERLIB/ZOL_System"); }

struct FolderEntries {
  std::vector<std::string> files;    // ordinary files, and links to files
  std::vector<std::string> folders;  // real sub-folders
  std::vector<std::string> links;    // links to folders
};

// The folder's entries in name order, compared upper-case, so that the load
// does not depend on the listing order of the file system.
FolderEntries ListFolder(const std::string& folder) {
  FolderEntries entries;
  std::error_code error;
  // An error ends the loop and keeps the entries gathered so far; a folder that cannot be opened
  // gives three empty lists.
  for (fs::directory_iterator it(ResolveFilePath(folder), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = PathText(it->path().filename());
    std::error_code statError;
    // is_symlink looks at the entry itself, while is_regular_file and is_directory follow the
    // link. That is why a link to a file lands among the files and a link to a folder can be told
    // from a real one. A broken link is neither and is left out.
    const bool link = it->is_symlink(statError);
    if (it->is_regular_file(statError)) {
      entries.files.push_back(name);
    } else if (it->is_directory(statError) && name.front() != '.') {
      (link ? entries.links : entries.folders).push_back(name);
    }
  }
  for (auto* list : {&entries.files, &entries.folders, &entries.links}) {
    std::sort(list->begin(), list->end(), [](const std::string& a, const std::string& b) {
      return UpperCase(a) < UpperCase(b);
    });
  }
  return entries;
}

// upperExtension must be given in upper case, dot included. The name has to be longer than the
// extension: "a.lib" matches ".LIB", a file named just ".lib" does not.
bool HasExtension(const std::string& name, const char* upperExtension) {
  const std::string upper = UpperCase(name);
  const std::string extension = upperExtension;
  return upper.size() > extension.size() &&
         upper.compare(upper.size() - extension.size(), extension.size(), extension) == 0;
}

// A dynamic library of a folder known to be the user's, or the JANAF data
// file.
bool LoadDynamicLibrary(const std::string& folder, const std::string& name, LibraryKind kind) {
  // The folder is not checked here; a caller with a path from outside the scan must have checked
  // it, as LoadLibraryFile does. A kind without a case loads nothing and gives false.
  switch (kind) {
    case LibraryKind::General: return LoadDllRoutines(folder, name);
    case LibraryKind::Function: return AddExternalFunction(folder, name, name, true, nullptr, "");
    case LibraryKind::ListProcedure:
      // JANAF.DLP is the program's data file, no code.
      if (UpperCase(name) == "JANAF.DLP") {
        // A second JANAF.DLP in another folder is turned away here, so the procedure is registered
        // once and keeps the folder it was first found in.
        if (std::any_of(ExternalProcedures.begin(), ExternalProcedures.end(),
                        [](const ExternalProcedureRec& rec) { return rec.Name == "JANAF"; }))
          return false;
        ++NExternalProcedures;
        RegisterJanafProcedure(folder);
        // back() needs a list that is not empty, so this must stay after the registration. It
        // keeps the count from ending below the number of the last routine in the list.
        NExternalProcedures = std::max(NExternalProcedures, ExternalProcedures.back().RoutineNo);
        return true;
      }
      return AddExternalProcedure(folder, name, name, true, false, nullptr, "");
    case LibraryKind::ArrayProcedure:
      return AddExternalProcedure(folder, name, name, true, true, nullptr, "");
    default: return false;
  }
}

// One pass of a scan for one kind of file.
void LoadFilesOfKind(const std::string& folder, const std::vector<std::string>& files,
                     const std::vector<const char*>& extensions) {
  // The first extension decides the whole pass, so the list must not be empty and ".LIB" has to be
  // passed by itself.
  const bool equations = std::string(extensions.front()) == ".LIB";
  // The flag is set after the system folder's own scan, so that scan does load its ".lib" files,
  // and later ones skip each folder whose path contains ZOL_SYSTEM in any letter case. The passes
  // for dynamic libraries are not affected.
  if (equations && SystemFolderScanned && UpperCase(folder).find("ZOL_SYSTEM") != std::string::npos)
    return;
  const bool keptAllowEqual = FormatInfo.AllowEqual;
  const bool keptLoading = LoadingLibrary;
  if (equations) {
    FormatInfo.AllowEqual = true;
    LoadingLibrary = true;
  }
  for (const std::string& name : files) {
    if (std::none_of(extensions.begin(), extensions.end(),
                     [&](const char* extension) { return HasExtension(name, extension); }))
      continue;
    const std::string path = JoinPath(folder, name);
    if (LibraryManagerInUse && Scan.manager.ChoiceFor(path) == LibraryChoice::Skip) continue;
    const LibraryKind kind = LibraryKindOf(name);
    const bool loaded =
        equations ? LoadLibraryFile(path, false) : LoadDynamicLibrary(folder, name, kind);
    // A general library that did not load gets no line: it may load later.
    if (LibraryManagerInUse && (loaded || kind != LibraryKind::General))
      Scan.manager.AddLoaded(path);
    // Emptied after each ".lib" file, loaded or not, so that nothing left in it carries over to
    // the next file.
    if (equations) EquationsText.clear();
  }
  if (equations) {
    // Sorting once after the whole pass is enough, but it moves entries of UserFunctions: an index
    // into the list taken before this pass may name another routine afterwards.
    SortLibraryFunctions(1, NUserFunctions);
    // Loading libraries must not make the document count as changed.
    DocumentSaved = true;
    LoadingLibrary = keptLoading;
    FormatInfo.AllowEqual = keptAllowEqual;
  }
}

void TakeTextBookFile(const std::string& folder, const std::vector<std::string>& files) {
  if (Scan.distributable) return;
  const auto first = std::find_if(files.begin(), files.end(), [](const std::string& name) {
    return HasExtension(name, ".TXB");
  });
  // The files arrive in name order, so the first match is the first by name. If the manager list
  // says to skip it, the folder's other textbook files are not tried. Since each folder overwrites
  // TextBookFileName, the last folder scanned that offers a file decides the one shown.
  if (first == files.end()) return;
  const std::string path = JoinPath(folder, *first);
  if (LibraryManagerInUse) {
    if (Scan.manager.ChoiceFor(path) == LibraryChoice::Skip) return;
    TextBookFileName = path;
    Scan.manager.AddLoaded(path);
  } else {
    TextBookFileName = path;
    if (std::find(TextBookFiles.begin(), TextBookFiles.end(), path) == TextBookFiles.end())
      TextBookFiles.push_back(path);
  }
}

// LOADLIB loads every kind of library file.
class LibraryFiles : public MacroLibraryLoader {
 public:
  bool Loads() override { return true; }
  void Load(const std::string& fileName) override { LoadLibraryFile(fileName, false); }
};

}  // namespace

std::vector<std::string> UserLibraryRoots() {
  // ReadExternals uses these by position: 0 is the program's folder, 1 the data folder's, and 2
  // exists only when the preference is not blank.
  std::vector<std::string> roots = {SubFolder(ProgramFolder, "USERLIB"),
                                    SubFolder(DataFolder, "USERLIB")};
  if (PreferenceFolders.size() > 1 && !TrimBlanks(PreferenceFolders[1]).empty())
    roots.push_back(TrimBlanks(PreferenceFolders[1]));
  return roots;
}

bool InUserLibraryFolders(const std::string& path) {
  const std::string file = Resolved(path);
  if (file.empty()) return false;
  // Both sides are compared in resolved form, so a path spelled through a link or ".." is judged
  // by where it really leads. The roots are worked out anew on each call, so a changed preference
  // folder counts at once.
  std::vector<std::string> folders = LinkedLibraryFolders;
  for (const std::string& root : UserLibraryRoots()) folders.push_back(Resolved(root));
  return std::any_of(folders.begin(), folders.end(),
                     [&](const std::string& folder) { return IsUnder(file, folder); });
}

LibraryManagerList ReadLibraryManager(const std::string& path) {
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  return LibraryManagerList::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

bool WriteLibraryManager(const std::string& path, const std::string& text,
                         bool quietWithoutFolder) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  // The temporary file lies in the same folder as the target, so the rename stays within one file
  // system.
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush comes before the test of the stream, because a full disk may not show until the
    // buffered text is really written. A folder that could not be made shows up here too, as a
    // stream that did not open.
    out.flush();
    if (out)
      fs::rename(temporary, path, error);
    else
      error = std::make_error_code(std::errc::io_error);
  }
  if (!error) return true;
  // This call overwrites error, so the cause of the failure is gone afterwards; the alert names
  // just the path.
  fs::remove(temporary, error);
  if (quietWithoutFolder && !fs::is_directory(fs::path(path).parent_path(), error)) return false;
  SetErrorArg(1, path);
  AlertLetsWorkGoOn = true;
  ShowAlert(GetMessageText(ErrSaveFailed), AlertError, true);
  AlertLetsWorkGoOn = false;
  return false;
}

std::string LibraryManagerFileToRead() {
  for (const std::string& path : {UserConfigFolder() + "/LibraryManager.txt",
                                  SubFolder(DataFolder, "USERLIB") + "/LibraryManager.txt"}) {
    if (FileExistsAnyCase(path)) return PathText(ResolveFilePath(path));
  }
  return {};
}

std::string LibraryManagerFileToWrite() { return UserConfigFolder() + "/LibraryManager.txt"; }

void ScanLibraryFolder(const std::string& path) {
  if (path.empty()) return;
  const std::string resolved = Resolved(path);
  // The folder is entered in the set before its contents are read, so a link inside it that leads
  // back to it stops here instead of recursing without end.
  if (resolved.empty() || !fs::is_directory(resolved) || !Scan.scanned.insert(resolved).second)
    return;
  const std::string folder = PathText(ResolveFilePath(path));
  const FolderEntries entries = ListFolder(folder);
  // Ctrl held loads nothing, but the walk still finds the folders that links
  // lead to: they stay user library folders for a later load.
  if (!UI().ModifierKeyDown(ModifierKey::Ctrl)) {
    // A folder's own files come before those of its sub-folders, and its dynamic libraries before
    // its ".lib" files.
    TakeTextBookFile(folder, entries.files);
    LoadFilesOfKind(folder, entries.files, {".DLL", ".SO"});
    LoadFilesOfKind(folder, entries.files, {".DLP"});
    LoadFilesOfKind(folder, entries.files, {".DLF"});
    LoadFilesOfKind(folder, entries.files, {".FDL"});
    LoadFilesOfKind(folder, entries.files, {".LIB"});
  }
  for (const std::string& sub : entries.folders) ScanLibraryFolder(JoinPath(folder, sub));
  // Links last, as shortcuts are followed after the real sub-folders; a
  // loop of links ends at a folder scanned already.
  for (const std::string& link : entries.links) {
    const std::string target = Resolved(JoinPath(folder, link));
    if (target.empty()) continue;
    // Added before the target is scanned, so that links nested in it find it covered. Once
    // "/x/libs" is listed, a link to "/x/libs/sub" adds no entry of its own.
    if (!InUserLibraryFolders(target)) LinkedLibraryFolders.push_back(target);
    ScanLibraryFolder(target);
  }
}

void ReadExternals() {
  NExternalFunctions = 0;
  NExternalProcedures = 0;
  LibraryHelpFiles.clear();
  Scan = ScanState{};
  // The copy has to be taken before the global is cleared two lines below. The global is put back
  // only at the end of this function, so a return in between would leave it false.
  Scan.distributable = DistributableMode;
  const bool keptDistributable = DistributableMode;
  DistributableMode = false;
  LibraryManagerInUse = DefaultsWritable;
  if (LibraryManagerInUse) {
    const std::string managerFile = LibraryManagerFileToRead();
    if (!managerFile.empty()) Scan.manager = ReadLibraryManager(managerFile);
  }
  // A snapshot taken before the walk, to tell at the end whether the list changed.
  const std::vector<std::string> managerRead = Scan.manager.Lines();
  TextBookFiles.clear();

  const std::string system = SystemLibraryFolder();
  if (FolderExistsAnyCase(system)) {
    // The system folder lies below the program's USERLIB but is scanned first. The walk of USERLIB
    // then finds it in the scanned set and passes over it.
    ScanLibraryFolder(system);
    SystemFolderScanned = true;
  }
  const std::vector<std::string> roots = UserLibraryRoots();
  ScanLibraryFolder(roots[0]);
  // The data folder is another folder here, and holds the property files.
  if (FolderExistsAnyCase(roots[1])) ScanLibraryFolder(roots[1]);
  if (roots.size() > 2 && FolderExistsAnyCase(roots[2])) ScanLibraryFolder(roots[2]);

  AddCurveFit1DProcedure();
  RegisterSolidLiquidFolders();
  BuildLibraryHelpMenu();

  if (LibraryManagerInUse) {
    Scan.manager.DropMissingFiles();
    const std::string target = LibraryManagerFileToWrite();
    // An unchanged list is still written when it has lines and the configuration folder has no
    // file yet. A list of three lines read from the data folder is thus copied there on the first
    // start, while an empty unchanged one creates no file.
    if (Scan.manager.Lines() != managerRead ||
        (!Scan.manager.Lines().empty() && !FileExistsAnyCase(target)))
      WriteLibraryManager(target, Scan.manager.Text());
    Scan.manager = LibraryManagerList{};
  }
  DistributableMode = keptDistributable;
}

bool LoadLibraryFile(const std::string& fileName, bool quiet) {
  const bool keptLoading = LoadingLibrary;
  LoadingLibrary = true;
  // The destructor puts LoadingLibrary back on each of the returns below, including those for
  // refused and failed loads.
  struct Restore {
    bool kept;
    ~Restore() { LoadingLibrary = kept; }
  } restore{keptLoading};

  std::error_code error;
  const std::string fullPath =
      PathText(fs::absolute(ResolveFilePath(fileName), error).lexically_normal());
  const std::string folder = FolderPart(fullPath);
  const std::string name = FilePart(fullPath);
  RememberFolder(folder);
  const LibraryKind kind = LibraryKindOf(name);
  if (IsDynamicLibrary(kind)) {
    const bool dataFile = UpperCase(name) == "JANAF.DLP";
    // The start-up scan calls LoadDynamicLibrary directly, so this test concerns loads by name,
    // such as those of LOADLIB.
    if (!dataFile && !InUserLibraryFolders(fullPath)) {
      SetErrorArg(1, fullPath);
      ShowAlert(GetMessageText(ErrLibraryOutsideUserFolders), AlertError, true);
      return false;
    }
    return LoadDynamicLibrary(folder, name, kind);
  }

  const std::string upperPath = UpperCase(fullPath);
  bool loadedBefore = false;
  // UserFunctions is used from index 1, and NUserFunctions may be larger than the list, hence the
  // double bound. A file counts as loaded before if a routine or a block still carries its path in
  // any letter case.
  for (int n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n) {
    if (UserFunctions[n] && UpperCase(UserFunctions[n]->LibraryFile) == upperPath)
      loadedBefore = true;
  }
  for (size_t b = 1; b < BlockList.size(); ++b) {
    if (BlockList[b] && UpperCase(BlockList[b]->inFileName) == upperPath) loadedBefore = true;
  }
  const size_t dot = fullPath.rfind('.');
  const std::string help = FindHelpFile(fullPath.substr(0, dot), {".CHM", ".HTM", ".PDF", ".HLP"});
  if (loadedBefore) {
    if (quiet) return false;
    const std::string question = "Library file " + name + " has been previously loaded.  Reload?";
    if (ShowAlert(question, -AlertWarningOkCancel, true) != mrOk) return false;
  }

  // Entries from this index on are those the read below adds.
  const size_t blocksBefore = BlockList.size();
  // Kept and put back, so that a load started within another one returns the outer file's name.
  const std::string keptFile = LoadingLibraryFile;
  LoadingLibraryFile = fullPath;
  SetUpPassNo = 1;
  NeedSecondPass = false;
  bool read = OpenModelFile(false, fullPath);
  if (read) {
    const bool keptCheckOnly = CheckOnlyMode;
    CheckOnlyMode = true;
    SetUpEquations(false, false);
    CheckOnlyMode = keptCheckOnly;
  }
  SetUpPassNo = 1;
  NeedSecondPass = false;
  LoadingLibraryFile = keptFile;
  // The globals changed for the read are back in place by now, and a failed read adds no entry to
  // LoadedLibraryFiles.
  if (!read) return false;

  const std::string entry = help.size() > 1 ? fullPath + '\x01' + help : fullPath;
  if (std::find(LoadedLibraryFiles.begin(), LoadedLibraryFiles.end(), entry) ==
      LoadedLibraryFiles.end())
    LoadedLibraryFiles.push_back(entry);
  for (int n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n) {
    UserFunctionRec* routine = UserFunctions[n];
    if (!routine || !routine->FromLibrary || UpperCase(routine->LibraryFile) != upperPath) continue;
    routine->LibraryFile = fullPath;
    // "$" stands for no help file; BuildLibraryHelpMenu drops it because it takes only paths
    // longer than three characters.
    routine->HelpText = help.empty() ? "$" : help;
    routine->TextStart = -1;
    routine->TextEnd = -1;
  }
  for (size_t b = 1; b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    // With a list size of 5 before the read, blocks 5 and up are marked, and one of 1 to 4 only if
    // it has no file name yet. An earlier block that names a file keeps it.
    if (!block || (b < blocksBefore && !block->inFileName.empty())) continue;
    block->isExternal = true;
    block->StartPos = block->EndPos = -1;
    block->inFileName = fullPath;
    block->HelpFile = help;
  }
  return true;
}

void SortLibraryFunctions(int first, int last) {
  last = std::min(last, static_cast<int>(UserFunctions.size()) - 1);
  if ((first + last) / 2 <= 0 || first >= last) return;
  // An empty slot counts as an empty name and so sorts to the front.
  auto nameAt = [](int n) { return UserFunctions[n] ? UpperCase(UserFunctions[n]->Name) : ""; };
  const std::string pivot = nameAt((first + last) / 2);
  int left = first;
  int right = last;
  while (left <= right) {
    while (nameAt(left) < pivot) ++left;
    while (pivot < nameAt(right)) --right;
    // Both indexes move past the swapped pair, so each remaining part is smaller and the recursion
    // ends. C, A, B in slots 1 to 3 has the pivot A: slots 1 and 2 are swapped, left becomes 2 and
    // right 1, and the second call sorts C, B.
    if (left <= right) UserFunctions.Swap(left++, right--);
  }
  SortLibraryFunctions(first, right);
  SortLibraryFunctions(left, last);
}

void BuildLibraryHelpMenu() {
  // The set gives both the sorted order and the removal of duplicates when several routines share
  // one help file.
  std::set<std::string> help;
  auto add = [&](const std::string& path) {
    if (path.size() > 3) help.insert(path);
  };
  for (int n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n) {
    if (UserFunctions[n] && UserFunctions[n]->FromLibrary) add(UserFunctions[n]->HelpText);
  }
  for (const ExternalFunctionRec& function : ExternalFunctions) add(function.HelpFile);
  for (const ExternalProcedureRec& procedure : ExternalProcedures) {
    // CURVEFIT1D is added by the program itself in ReadExternals and comes from no user library.
    if (procedure.Name != "CURVEFIT1D") add(procedure.HelpFile);
  }
  LibraryHelpFiles.assign(help.begin(), help.end());
}

std::string LibraryHelpCaption(const std::string& helpPath) {
  const std::string name = FilePart(helpPath);
  const std::string upper = UpperCase(name);
  for (const char* extension : {".CHM", ".HTM", ".HLP", ".PDF"}) {
    // The name is cut at the first place the extension occurs, not only at its end, so
    // "guide.html" gives "guide" through ".HTM". The search uses the upper-case copy, the caption
    // keeps the file's spelling.
    const size_t at = upper.find(extension);
    if (at != std::string::npos) return name.substr(0, at);
  }
  return name;
}

void RegisterSolidLiquidFolders() {
  const std::string folder = SubFolder(ProgramFolder, "USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS");
  if (!FolderExistsAnyCase(folder)) return;
  // Only real sub-folders one level down are registered; links and names starting with a dot are
  // left out.
  for (const std::string& sub : ListFolder(folder).folders) RememberFolder(JoinPath(folder, sub));
}

void LoadUserLibrariesAtStart() {
  // The hooks go in before ReadExternals, so they are in place when the first library file is
  // read.
  InstallLibraryIncludeHook();
  InstallDiagramMacroRunner();
  // Static, because SetMacroLibraryLoader gets a bare pointer to it that has to stay valid after
  // this function returns.
  static LibraryFiles loader;
  SetMacroLibraryLoader(&loader);
  ReadExternals();
}

}  // namespace zol
