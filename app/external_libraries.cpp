/*
 * Opens the user's libraries and turns their routines into numbered records in ExternalFunctions
 * and ExternalProcedures. A library with a single routine is opened by the Add function itself. A
 * general library is opened once by LoadDllRoutines, which reads its name lists and hands the
 * shared library to an Add function for each name. A library routine's record joins its list only
 * after its entry point was found, so a failure leaves no half-filled record behind. The two
 * built-in procedures get records without any library.
 */
#include "app/external_libraries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/types.h"
#include "solver/external_routines.h"

namespace zol {

std::int32_t NExternalFunctions = 0;
std::int32_t NExternalProcedures = 0;
std::vector<std::string> LoadedDllFiles;

// Resets the counters and file names but not the record lists. Should records remain there,
// CountRoutine still moves the counter past their numbers.
static void ResetExternalLibraries() {
  NExternalFunctions = 0;
  NExternalProcedures = 0;
  LoadedDllFiles.clear();
}
ZOL_RESET_HOOK(ResetExternalLibraries)

namespace {

constexpr size_t LongestRoutineName = 30;

// A failure while loading is told and the work goes on: a run from the
// command line keeps its exit code.
void ReportLoadFailure(int message, const std::string& arg1, const std::string& arg2 = {}) {
  SetErrorArg(1, arg1);
  SetErrorArg(2, arg2);
  // Raised for this one alert only; left on, it would also apply to alerts that have nothing to do
  // with loading.
  AlertLetsWorkGoOn = true;
  ShowAlert(GetMessageText(message), AlertError, true);
  AlertLetsWorkGoOn = false;
}

// Windows executables and DLLs begin with the letters "MZ". A file that is missing or shorter than
// two bytes gives false, and the loader is left to report it.
bool StartsWithMZ(const std::string& path) {
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  char head[2] = {0, 0};
  return in.read(head, 2) && head[0] == 'M' && head[1] == 'Z';
}

// The next routine number of a list: one more than the counter, and above
// every number in use (the built-in procedures take theirs uncounted).
template <typename Rec>
std::int32_t CountRoutine(std::int32_t& counter, const std::vector<Rec>& records) {
  // With the counter at 2 and a built-in record numbered 5, the counter rises to 5 and the new
  // routine gets 6.
  for (const Rec& record : records) counter = std::max(counter, record.RoutineNo);
  return ++counter;
}

// Only the records' names are converted here, so the caller must pass upperName in upper case
// already.
template <typename Rec>
bool NameTaken(const std::vector<Rec>& records, const std::string& upperName) {
  return std::any_of(records.begin(), records.end(),
                     [&](const Rec& record) { return UpperCase(record.Name) == upperName; });
}

// Without a dot, find returns npos and substr keeps the whole name.
std::string UpToFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

std::string JoinPath(const std::string& folder, const std::string& name) {
  // An empty folder must not add a slash, which would turn a relative name into a path from the
  // root.
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A general library's base name for its help file: its name without ".dll"
// or ".so"; fallback when it has neither.
std::string LibraryBaseName(const std::string& libraryName, const std::string& fallback) {
  // Only the copy is put in upper case, so the result keeps its spelling: "Fluids.dll" gives
  // "Fluids". The length test accepts an extension only at the very end, so "my.dll.so" gives
  // "my.dll".
  const std::string upper = UpperCase(libraryName);
  for (const char* extension : {".DLL", ".SO"}) {
    const size_t at = upper.rfind(extension);
    if (at != std::string::npos && at + std::string(extension).size() == upper.size())
      return libraryName.substr(0, at);
  }
  return fallback;
}

// Runs for each routine of a general library, so the search keeps a library with many routines to
// one entry.
void NoteDllFile(const std::string& libraryName) {
  if (std::find(LoadedDllFiles.begin(), LoadedDllFiles.end(), libraryName) == LoadedDllFiles.end())
    LoadedDllFiles.push_back(libraryName);
}

// The routine's name from a library file of its own: upper case, at most 30
// characters, cut before its extension.
std::string NameFromFile(const std::string& fileName, const std::string& upperExtension) {
  std::string name = UpperCase(fileName).substr(0, LongestRoutineName);
  const size_t at = name.find(upperExtension);
  return at == std::string::npos ? name : name.substr(0, at);
}

// A routine's record with where its library lies; its folder is remembered
// for the file search.
template <typename Rec>
Rec NewRecord(const std::string& folder, const std::string& fileName, bool ownsHandle) {
  Rec record;
  record.Folder = folder;
  record.FileName = fileName;
  record.LibraryPath = JoinPath(folder, fileName);
  record.OwnsHandle = ownsHandle;
  RememberFolder(folder);
  return record;
}

}  // namespace

LibraryKind LibraryKindOf(const std::string& fileName) {
  // Taking the file part first keeps a dot in a folder name from passing for an extension. The
  // last dot counts: "pump.v2.dlf" is a function library.
  const std::string name = FilePart(fileName);
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return LibraryKind::NotALibrary;
  const std::string extension = UpperCase(name.substr(dot));
  if (extension == ".DLF") return LibraryKind::Function;
  if (extension == ".DLP") return LibraryKind::ListProcedure;
  if (extension == ".FDL") return LibraryKind::ArrayProcedure;
  if (extension == ".DLL" || extension == ".SO") return LibraryKind::General;
  if (extension == ".LIB") return LibraryKind::Equations;
  return LibraryKind::NotALibrary;
}

std::shared_ptr<SharedLibrary> OpenUserLibrary(const std::string& path) {
  // Tested before the loader is tried, so that a Windows file gets a message of its own instead of
  // the loader's reason.
  if (StartsWithMZ(path)) {
    ReportLoadFailure(ErrWindowsLibrary, path);
    return nullptr;
  }
  std::shared_ptr<SharedLibrary> library = OpenRoutineLibrary(path);
  // A failed load still gives an object, because it carries the reason for the message.
  if (library->Loaded()) return library;
  ReportLoadFailure(ErrUnexpectedReading, "(" + library->FailureReason() + ")", path);
  return nullptr;
}

std::string FindHelpFile(const std::string& base, const std::vector<std::string>& extensions) {
  for (const std::string& extension : extensions) {
    if (FileExistsAnyCase(base + extension)) return PathText(ResolveFilePath(base + extension));
  }
  return {};
}

bool AddExternalFunction(const std::string& folder, const std::string& fileName,
                         const std::string& libraryName, bool ownsHandle,
                         std::shared_ptr<SharedLibrary> library, const std::string& routineName) {
  // A null library is what marks a file with one routine; the rest of the function follows that
  // choice.
  const bool ownFile = library == nullptr;
  const std::string candidate =
      ownFile ? UpToFirstDot(UpperCase(fileName)) : UpperCase(routineName);
  // Tested before a number is taken or a file opened, so a duplicate leaves no gap and loads
  // nothing.
  if (NameTaken(ExternalFunctions, candidate)) return false;
  const std::int32_t number = CountRoutine(NExternalFunctions, ExternalFunctions);
  ExternalFunctionRec record = NewRecord<ExternalFunctionRec>(folder, fileName, ownsHandle);
  std::string entryName;
  std::string helpBase;
  std::vector<std::string> helpExtensions;
  if (ownFile) {
    library = OpenUserLibrary(record.LibraryPath);
    if (!library) return false;
    record.Name = NameFromFile(fileName, ".DLF");
    // The entry is looked up under the upper-case name, so "pump.dlf" has to export "PUMP".
    entryName = record.Name;
    helpBase = JoinPath(folder, record.Name);
    helpExtensions = {".CHM", ".HTM", ".PDF", ".HLP"};
  } else {
    NoteDllFile(libraryName);
    record.Name = routineName.substr(0, LongestRoutineName);
    // The lookup uses the full name in its listed spelling; only the name kept in the record is
    // cut to 30 characters.
    entryName = routineName;
    helpBase = JoinPath(folder, LibraryBaseName(libraryName, libraryName));
    helpExtensions = {".CHM", ".HLP", ".PDF", ".HTM"};
  }
  // The entry has to be fetched before the library is moved into the record, which leaves this
  // pointer null.
  record.Entry = reinterpret_cast<ExternalFunctionEntry>(library->Symbol(entryName));
  if (!record.Entry) {
    ReportLoadFailure(ErrFunctionNotFound, record.Name + " in " + record.LibraryPath);
    return false;
  }
  record.Library = std::move(library);
  record.HelpFile = FindHelpFile(helpBase, helpExtensions);
  record.RoutineNo = number;
  ExternalFunctions.push_back(std::move(record));
  return true;
}

bool AddExternalProcedure(const std::string& folder, const std::string& fileName,
                          const std::string& libraryName, bool ownsHandle, bool arrayInterface,
                          std::shared_ptr<SharedLibrary> library, const std::string& routineName) {
  const bool ownFile = library == nullptr;
  const std::string candidate = UpToFirstDot(UpperCase(ownFile ? fileName : routineName));
  if (NameTaken(ExternalProcedures, candidate)) return false;
  const std::int32_t number = CountRoutine(NExternalProcedures, ExternalProcedures);
  ExternalProcedureRec record = NewRecord<ExternalProcedureRec>(folder, fileName, ownsHandle);
  std::string entryName;
  std::string helpBase;
  if (ownFile) {
    library = OpenUserLibrary(record.LibraryPath);
    if (!library) return false;
    // The file's extension decides here, and the arrayInterface value passed in is ignored.
    arrayInterface = LibraryKindOf(fileName) == LibraryKind::ArrayProcedure;
    record.Name = NameFromFile(fileName, arrayInterface ? ".FDL" : ".DLP");
    entryName = record.Name;
    helpBase = JoinPath(folder, record.Name);
  } else {
    NoteDllFile(libraryName);
    record.Name = routineName.substr(0, LongestRoutineName);
    entryName = routineName;
    // When the library name has no known extension, help is sought under the routine's name,
    // whereas a function falls back to the library's name.
    helpBase = JoinPath(folder, LibraryBaseName(libraryName, record.Name));
  }
  void* entry = library->Symbol(entryName);
  // Either interface: a procedure without its entry would fail only at its
  // first call, far from the cause.
  if (!entry) {
    ReportLoadFailure(ErrProcedureNotFound, record.Name + " in " + record.LibraryPath);
    return false;
  }
  // Interface tells which of the two entry pointers below was filled, so the two must be set
  // together.
  record.Interface = arrayInterface ? ProcedureInterface::Array : ProcedureInterface::List;
  if (arrayInterface)
    record.ArrayEntry = reinterpret_cast<ArrayProcedureEntry>(entry);
  else
    record.ListEntry = reinterpret_cast<ListProcedureEntry>(entry);
  record.Library = std::move(library);
  record.HelpFile = FindHelpFile(helpBase, {".CHM", ".HTM", ".HLP"});
  record.RoutineNo = number;
  ExternalProcedures.push_back(std::move(record));
  return true;
}

std::vector<std::string> SplitNameList(const std::string& names) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = names.find(',', start);
    // For the last item comma is npos, and substr limits the huge count to what is left. "A,,B"
    // gives "A", "" and "B"; an empty string gives one empty item.
    items.push_back(names.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

bool LoadDllRoutines(const std::string& folder, const std::string& fileName) {
  std::shared_ptr<SharedLibrary> library = OpenUserLibrary(JoinPath(folder, fileName));
  if (!library) return false;
  enum class Listed { Function, ListProcedure, ArrayProcedure };
  const std::pair<const char*, Listed> lists[] = {{"DLFNames", Listed::Function},
                                                  {"DLPNames", Listed::ListProcedure},
                                                  {"FDLNames", Listed::ArrayProcedure}};
  // The first item listed owns the library, even an empty one.
  bool owns = true;
  for (const auto& [listName, kind] : lists) {
    auto* list = reinterpret_cast<ZolNameList*>(library->Symbol(listName));
    // A library need not have all three lists; a missing one is skipped without a message.
    if (!list) continue;
    for (const std::string& item : SplitNameList(CallNameList(*library, list, listName))) {
      const bool first = std::exchange(owns, false);
      if (item.empty()) continue;
      // The results are not checked: a name already taken or an entry not found loses that one
      // routine, and the remaining names are still tried.
      if (kind == Listed::Function)
        AddExternalFunction(folder, fileName, fileName, first, library, item);
      else
        AddExternalProcedure(folder, fileName, fileName, first, kind == Listed::ArrayProcedure,
                             library, item);
    }
  }
  // Our reference goes here: a library no record holds closes now.
  return true;
}

// The name test makes repeated calls harmless. The record has no library or entry pointer, and
// LibraryPath just repeats the name.
void AddCurveFit1DProcedure() {
  if (NameTaken(ExternalProcedures, "CURVEFIT1D")) return;
  ExternalProcedureRec record;
  record.Name = record.LibraryPath = "CURVEFIT1D";
  record.Interface = ProcedureInterface::Array;
  record.RoutineNo = CountRoutine(NExternalProcedures, ExternalProcedures);
  ExternalProcedures.push_back(std::move(record));
}

// There is no test for an existing record here, so every call adds one; PrepareDistributableStart
// makes the call once per start.
void AddLegacyRefpropProcedure() {
  ExternalProcedureRec record;
  record.Name = record.LibraryPath = "REZODER6";
  record.Interface = ProcedureInterface::Array;
  // Not counted, but a number of its own that later routines stay above.
  record.RoutineNo = NextRoutineNumber();
  ExternalProcedures.push_back(std::move(record));
}

}  // namespace zol
