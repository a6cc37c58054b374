// The tables as the layers below tables/ read them: the tabs of the
// Parametric and Lookup table windows (their window interfaces derive from
// TableTabs) and the lookup files that equations name, which their owner
// registers here.  Reads only: nothing here changes a table or the tab shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

inline constexpr std::int32_t ParametricTableReference = -1001;
// A table held by a string variable: its number moved away from zero by this.
inline constexpr std::int32_t TableVariableOffset = 36001;
// TABLEVALUE and statistics columns: a name's string id plus
// ColumnNameOffset, a string variable's number plus ColumnVariableOffset.
inline constexpr std::int32_t ColumnNameOffset = 32766;
inline constexpr std::int32_t ColumnVariableOffset = 65532;

// One column of a table.
struct TableColumnFacts {
  std::int32_t Column = 0;
  // Window tables: the name, a carriage return and the bracketed units
  // (Parametric: the variable's name).  Lookup files: the name.
  std::string Title;
  std::int32_t VarNo = 0;            // Parametric: the main-program variable shown
  std::string Units;                 // lookup files: the units stored with the column
  Extended FirstValue = UnsetValue;  // row 1
};

// One table: its row and column counts and its columns in list order.
struct TableFacts {
  std::int32_t Rows = 0;
  std::int32_t Columns = 0;
  std::vector<TableColumnFacts> ColumnList;
};

// The tables of a window, one a tab, numbered from 1.
class TableTabs {
 public:
  virtual ~TableTabs() = default;
  virtual std::int32_t TableCount() { return 0; }
  virtual std::string TableCaption(std::int32_t /*n*/) { return {}; }
  // The tab whose caption equals the name, compared upper-case; 0 when none.
  virtual std::int32_t FindTab(const std::string& /*name*/) { return 0; }
  // Table n (0: the table shown); false when there is no such table.
  virtual bool ReadTableColumns(std::int32_t /*n*/, TableFacts& /*table*/) { return false; }
};

// The lookup files loaded for equations.  Until their owner registers
// itself no file is loaded: names resolve to the Lookup tabs and the
// Parametric table only.
class LookupFileTables {
 public:
  virtual ~LookupFileTables() = default;
  // The table reference of a table's name: -1001 the Parametric table, -k
  // tab k of the Lookup table window, k loaded lookup file k; 0 with the
  // error set when there is no such table.
  virtual std::int32_t FindTable(const std::string& name);
  // Loaded lookup file k, reloaded when its file changed; false when none
  // has that number.
  virtual bool ReadFileColumns(std::int32_t /*k*/, TableFacts& /*table*/) { return false; }
};

// A column named "#n" by its number: true when text starts with "#", with
// number n, or UnsetValue and error 326 when n is no number.
bool ColumnNumberAfterHash(const std::string& text, Extended& number);

LookupFileTables& LookupFileReader();
// Registers the owner of the lookup files (not owned; nullptr: none).
void SetLookupFileReader(LookupFileTables* reader);

}  // namespace zol
