// Tables named by text in equations: the Parametric table, a tab of the
// Lookup table window, or a lookup file on disk that no window shows.  The
// lookup files that equations name are kept loaded in LookupFiles (read on
// first use, read again when the file changes on disk), and a column name or
// "#n" turns into a column number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/table_columns.h"
#include "core/types.h"

namespace zol {

// Table references as FindLookupTable answers them: ParametricTableRef, -k
// for tab k of the Lookup table window, k for the lookup file numbered k, 0
// when not resolved (an error is set).
inline constexpr std::int32_t ParametricTableRef = ParametricTableReference;

struct LookupFileColumnRec {
  std::int32_t Column = 0;     // 1-based
  std::vector<Extended> Data;  // NR values, row r at index r - 1
  std::string Name;
  std::string Units;
  DecForm Format{Auto, 3};
  bool IsString = false;  // the values are string ids
};

struct LookupFileRec {
  std::string FileName;  // the full path
  std::int32_t Number = 0;
  std::int32_t NR = 0;
  std::int32_t NC = 0;
  std::vector<LookupFileColumnRec> Columns;
  bool Keep = false;  // loaded while a library loaded: a model reset keeps it
  double FileDate = 0;
  std::uint32_t LastCheck = 0;  // tick count of the last change check
};

// The loaded lookup files, in the order they were first loaded.
extern std::vector<std::unique_ptr<LookupFileRec>> LookupFiles;

// Resolves a table name into a table reference, loading the lookup file
// when needed; file is set only for a lookup file.
std::int32_t FindLookupTable(const std::string& name, LookupFileRec** file = nullptr);
// The loaded lookup file numbered n, reloaded first when it changed; null
// when there is none.
LookupFileRec* LookupFileNumbered(std::int32_t n);
// Reads the file again when its date changed (at most once per 100 ms); a
// read that fails keeps the values loaded before and leaves its error.
void ReloadLookupFileIfChanged(LookupFileRec& file);
// The column of that name (any case) in the file or, without one, in the
// Parametric (tableRef -1001) or Lookup table; 0 when not found (error 356,
// or 304 when the table window does not exist).
std::int32_t FindTableColumn(const std::string& name, const LookupFileRec* file,
                             std::int32_t tableRef);
// "#n" gives n (error 326 and UnsetValue when n is no number), a name its
// column (FindTableColumn).
Extended ColumnNumberFromString(std::int32_t id, const LookupFileRec* file, std::int32_t tableRef);
// -k for the tab of the Lookup table window captioned name (any case,
// trailing blanks ignored); 0 when none.
std::int32_t FindOpenLookupTab(const std::string& name);
// Fills the record from its file (found as named); false with ErrorState
// set when it cannot.
bool LoadLookupFile(LookupFileRec& file, const std::string& name, std::int32_t number);
// The text forms: the counted form, and ".CSV" files.
bool ReadLookupTextFile(const std::string& name, LookupFileRec& file);
void FreeLookupFileColumns(LookupFileRec& file);
// The model reset: frees the files whose Keep is not set; the others keep
// their numbers.
void DisposeLookupFiles();

// The text of a string variable named in place of a table (name ending in
// "$" or holding "$["); the compiler registers the reader, which knows the
// variables being compiled.  Without one the name stands as written.
class TableNameReader {
 public:
  virtual ~TableNameReader() = default;
  virtual std::string StringVariableText(const std::string& name) { return name; }
};
// Registers reader (not owned; nullptr: none).
void SetTableNameReader(TableNameReader* reader);

// Makes the loaded lookup files the ones that core/table_columns.h reads.
// Every reset registers them again, after the seam's own reset.
void RegisterLookupFileTables();

}  // namespace zol
