/*
 * Turns table names used in equations into signed references and keeps the files behind them
 * loaded. FindLookupTable tries the open tabs, the Parametric table, the loaded files and finally
 * the disk, so an open tab hides a file of the same name. A file from disk joins LookupFiles only
 * after LoadLookupFile has read it whole. Later requests by name or number first pass through
 * ReloadLookupFileIfChanged, which refreshes the existing record in place. The reference and
 * record then go to FindTableColumn, which finds a column by name. Failures travel through
 * ErrorState, so callers must test it as well as the result.
 */
#include "tables/lookup_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/table_columns.h"
#include "core/ticks.h"
#include "core/binary_io.h"
#include "tables/lookup_file_io.h"
#include "tables/table_block.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

// Each record has its own allocation, so pointers handed out stay good when the list grows; they
// end when the record is erased.
std::vector<std::unique_ptr<LookupFileRec>> LookupFiles;

namespace {

constexpr std::uint32_t ReloadGateMs = 100;
constexpr int HeaderBytes = 16;
constexpr int FileUnreadableCode = 5;

// A ".LKT" file: its header (not checked) and the table block.
bool ReadLookupTableFile(const std::string& name, LookupFileRec& file) {
  std::string bytes;
  // Found as the text files are, without moving the current folder.
  const std::optional<std::filesystem::path> path = FoundFilePath(name);
  if (!path) {
    SetError(ErrLookupTableNotFound, name);
    return false;
  }
  if (!ReadPlainFile(PathText(*path), bytes)) {
    SetError(ErrFileReadIO, std::to_string(FileUnreadableCode), name);
    return false;
  }
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // Steps over the header so that the reader stands at the start of the table block.
  for (int i = 0; i < HeaderBytes; ++i) in.GetByte();
  ReadTableBlock(in, LookupFileTarget, &file, 1.0);
  // A short file is reported only when the block reader has set no error of its own, which keeps
  // the more exact message.
  if (ErrorState == 0 && in.Failed()) SetError(ErrLookupRead);
  return ErrorState <= 0;
}

HandlerSlot<TableNameReader> NameReader;

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool NamesStringVariable(const std::string& name) {
  return (!name.empty() && name.back() == '$') || name.find("$[") != std::string::npos;
}

// The name with ".LKT" unless it ends with a three-letter extension.
std::string WithLookupExtension(const std::string& name) {
  // The dot must be fourth from the end: AB.CSV stays as it is, while DATA.TX becomes DATA.TX.LKT.
  const bool hasExtension = name.size() >= 4 && name[name.size() - 4] == '.';
  return hasExtension ? name : name + ".LKT";
}

// The full path of a file found under name, or empty when none exists.
// The current folder is left as it was.
std::string FindLookupFilePath(const std::string& name) {
  // The search may move the current folder, so it is put back at the single exit. The path is made
  // absolute before that, while a relative name still refers to the folder where it was found.
  const std::string remembered = CurrentFolder;
  std::string found;
  if (LocateFile(name)) {
    found = LocatedFileName(name);
  } else if (FolderPart(name).empty()) {
    // Only a bare name is looked for here, in the data folder first and then in the preference
    // folders in their order; the first hit wins.
    std::vector<std::string> folders{DataFolder};
    folders.insert(folders.end(), PreferenceFolders.begin(), PreferenceFolders.end());
    for (const std::string& folder : folders) {
      if (folder.empty()) continue;
      const std::string candidate = folder + "\\" + name;
      if (FileExistsOnSearchPath(candidate)) {
        found = candidate;
        break;
      }
    }
  }
  std::string path;
  if (!found.empty()) {
    std::error_code ec;
    // One normalized spelling lets FindLookupTable recognize a file that is already loaded. If no
    // absolute path can be made, the resolved one is used.
    const std::filesystem::path full = std::filesystem::absolute(ResolveFilePath(found), ec);
    path = ec ? PathText(ResolveFilePath(found)) : PathText(full.lexically_normal());
  }
  CurrentFolder = remembered;
  return path;
}

std::string FilePartUpper(const std::string& path) { return UpperCase(FilePart(path)); }

// The column list of a Parametric or Lookup table: tab k for the Lookup
// reference -k, else the shown table.
TDataLink* TableColumns(int kind, std::int32_t tableRef) {
  TableForm* form = TableWindows[kind];
  if (!form) return nullptr;
  // Reference -3 gives k = 3 and so the list at index 2. The tab being shown is read from the
  // form's own list instead.
  const std::int32_t k = -tableRef;
  const auto& tables = TableLists[kind];
  if (kind == LookupKind && k >= 1 && static_cast<std::size_t>(k) <= tables.size() &&
      k != form->MultipleTableID) {
    return tables[k - 1]->FirstLink;
  }
  return form->FirstDataLink;
}

// Drops all files, including those with Keep set, unlike DisposeLookupFiles.
void ResetLookupFiles() { LookupFiles.clear(); }
ZOL_RESET_HOOK(ResetLookupFiles)
// Runs after core's reset, which clears the registration.
ZOL_RESET_HOOK_ORDERED(RegisterLookupFileTables, 1)

}  // namespace

void SetTableNameReader(TableNameReader* reader) { NameReader.Set(reader); }

std::int32_t FindOpenLookupTab(const std::string& name) {
  const TableForm* form = TableWindows[LookupKind];
  if (!form) return 0;
  const std::string wanted = TrimmedRight(UpperCase(name));
  for (std::size_t i = 0; i < form->Tabs.size(); ++i) {
    // Tabs count from 1 in references, so the second tab, at index 1, answers -2 and 0 stays free
    // for "none".
    if (TrimmedRight(UpperCase(form->Tabs[i])) == wanted) return -static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

std::int32_t FindLookupTable(const std::string& given, LookupFileRec** out) {
  if (out) *out = nullptr;
  std::string name = UpperCase(given);
  if (const std::int32_t tab = FindOpenLookupTab(name)) return tab;
  if (name == "PARAMETRIC") return ParametricTableRef;
  if (NamesStringVariable(name)) {
    // The reader gets the name as the caller wrote it, not the upper-case copy.
    name = UpperCase(NameReader.Get().StringVariableText(given));
    if (ErrorState > 0) return 0;
    if (const std::int32_t tab = FindOpenLookupTab(name)) return tab;
  }
  name = WithLookupExtension(name);

  for (const auto& file : LookupFiles) {
    // Either the bare file name or the full path may match. DATA, extended to DATA.LKT, therefore
    // finds a loaded file of that name from whatever folder, without a disk search.
    if (FilePartUpper(file->FileName) != name && UpperCase(file->FileName) != name) continue;
    ReloadLookupFileIfChanged(*file);
    if (out) *out = file.get();
    return ErrorState > 0 ? 0 : file->Number;
  }

  const std::string path = FindLookupFilePath(name);
  if (path.empty()) {
    SetError(ErrLookupTableNotFound, given);
    return 0;
  }
  // A file named once by its name and once by its path is loaded once.
  for (const auto& file : LookupFiles) {
    if (UpperCase(file->FileName) != UpperCase(path)) continue;
    ReloadLookupFileIfChanged(*file);
    if (out) *out = file.get();
    return ErrorState > 0 ? 0 : file->Number;
  }
  std::int32_t number = 1;
  // One above the highest number in use, not the count: with files 1 and 4 loaded the next is 5,
  // so files that survived a model reset never share a number with a new one.
  for (const auto& file : LookupFiles) number = std::max(number, file->Number + 1);
  auto file = std::make_unique<LookupFileRec>();
  // A failed read discards the record, so the next request for the name tries the disk again.
  if (!LoadLookupFile(*file, path, number) || ErrorState > 0) return 0;
  LookupFiles.push_back(std::move(file));
  if (out) *out = LookupFiles.back().get();
  return number;
}

// A reload that fails still returns the record with its earlier values, and only ErrorState tells
// of it.
LookupFileRec* LookupFileNumbered(std::int32_t n) {
  for (const auto& file : LookupFiles) {
    if (file->Number != n) continue;
    ReloadLookupFileIfChanged(*file);
    return file.get();
  }
  return nullptr;
}

bool LoadLookupFile(LookupFileRec& file, const std::string& name, std::int32_t number) {
  std::string extension = UpperCase(std::filesystem::path(name).extension().string()).substr(0, 4);
  if (extension.empty()) extension = ".LKT";
  // The old columns go before the read, so a failure leaves the record without any. A caller that
  // must keep its values has to load into another record, as ReloadLookupFileIfChanged does.
  FreeLookupFileColumns(file);
  if (extension == ".LKT") {
    if (!ReadLookupTableFile(name, file)) return false;
  } else if (!ReadLookupTextFile(name, file)) {
    return false;
  }
  file.Number = number;
  file.FileName = name;
  file.Keep = LoadingLibrary;
  file.FileDate = FileDateTime(name);
  return true;
}

void ReloadLookupFileIfChanged(LookupFileRec& file) {
  // Both clocks count from the same start; a few ms either way do not matter.
  const std::uint32_t now = CoarseTickCount();
  const std::uint32_t since = now - file.LastCheck;
  // Taking the smaller of the two unsigned differences copes with a coarse clock slightly behind
  // the stored tick. With now 1000 and LastCheck 1005, the first difference wraps to a huge value
  // but the second is 5, so the check is skipped.
  if (std::min(since, file.LastCheck - now) < ReloadGateMs) return;
  const double date = FileDateTime(file.FileName);
  // Any different date counts, an older one too; a date of 0 never starts a reload.
  if (date != file.FileDate && date != 0) {
    // Read into a fresh record: a failed read keeps the values loaded before.
    LookupFileRec fresh;
    fresh.Keep = file.Keep;
    if (LoadLookupFile(fresh, file.FileName, file.Number) && ErrorState <= 0) {
      // Only contents and date are taken over; number, name and Keep stay, so references already
      // given out still hold. After a failed read the old date remains, and a later check tries
      // again.
      file.NR = fresh.NR;
      file.NC = fresh.NC;
      file.Columns = std::move(fresh.Columns);
      file.FileDate = fresh.FileDate;
    }
  }
  // Set after failures as well, so a file that cannot be read is not tried on every call.
  file.LastCheck = TickCount();
}

void FreeLookupFileColumns(LookupFileRec& file) { file.Columns.clear(); }

// The result is the column number stored with the match, not its place in the list. With equal
// names the first one wins.
std::int32_t FindTableColumn(const std::string& name, const LookupFileRec* file,
                             std::int32_t tableRef) {
  const std::string wanted = UpperCase(name);
  if (file) {
    for (const LookupFileColumnRec& column : file->Columns) {
      if (UpperCase(column.Name) == wanted) return column.Column;
    }
  } else {
    const bool parametric = tableRef == ParametricTableRef;
    const int kind = parametric ? ParametricKind : LookupKind;
    if (!TableWindows[kind]) {
      ErrorHelpContext = parametric ? 6 : 8;
      SetError(ErrTableMissing, parametric ? "Parametric" : "Lookup");
      return 0;
    }
    for (TDataLink* link = TableColumns(kind, tableRef); link; link = link->Next) {
      if (UpperCase(DataLinkColumnName(link)) == wanted) return link->Column;
    }
  }
  SetError(ErrColumnNameNotFound, name);
  return 0;
}

Extended ColumnNumberFromString(std::int32_t id, const LookupFileRec* file, std::int32_t tableRef) {
  const std::string text = GetPoolString(id);
  Extended number = 0;
  // A number given this way is returned without being compared with the table's column count.
  if (ColumnNumberAfterHash(text, number)) return number;
  return FindTableColumn(text, file, tableRef);
}

void DisposeLookupFiles() {
  // Pointers to the erased records end here. The kept files are not renumbered, so gaps in the
  // numbers are normal.
  std::erase_if(LookupFiles, [](const auto& file) { return !file->Keep; });
}

}  // namespace zol
