// The lookup files as the layers below tables/ read them: the unit check of
// table-function calls finds a file by its name and reads the names and
// units stored with its columns.
#include "core/table_columns.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

class LoadedLookupFiles : public LookupFileTables {
 public:
  std::int32_t FindTable(const std::string& name) override { return FindLookupTable(name); }

  bool ReadFileColumns(std::int32_t k, TableFacts& table) override {
    const LookupFileRec* file = LookupFileNumbered(k);
    if (!file) return false;
    table = TableFacts{file->NR, file->NC, {}};
    for (const LookupFileColumnRec& column : file->Columns) {
      TableColumnFacts facts;
      facts.Column = column.Column;
      facts.Title = column.Name;
      facts.Units = column.Units;
      if (!column.IsString && !column.Data.empty()) facts.FirstValue = column.Data.front();
      table.ColumnList.push_back(std::move(facts));
    }
    return true;
  }
};

LoadedLookupFiles Owner;

}  // namespace

void RegisterLookupFileTables() { SetLookupFileReader(&Owner); }

}  // namespace zol
