// The Arrays tables: after a solve, one table per block or routine that asks
// for one, one column per array, one row per value of the first index.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

struct BlockRec;
struct UserFunctionRec;

// Rebuilds every Arrays table from the solved model; with show (and the
// Arrays window in use) the window would come to the front.
void FillArraysTables(bool show);
// Writes the values of a block's array elements into its table (in calls
// mode the table of one call of a block expanded into the main program).
void RefreshArraysTableValues(const BlockRec& block, bool callsMode, std::int32_t callNo);
void RefreshRoutineArraysTable(const UserFunctionRec& routine);
// The column (1-based) of an array element in the shown Arrays table and
// its row count; position 1 and 0 rows when there is none.
std::int32_t FindArrayColumn(const std::string& name, std::int32_t& rows);
// The 1-based tab of the Arrays table named S, 0 when none.  For a block
// expanded into the main program, a tab "S\n" matches S too.
std::int32_t ArrayTablePosition(const std::string& S, const BlockRec* theBlockPtr);
// Deletes Arrays table n; deleting the last one frees the window.
void DeleteArraysTable(std::int32_t n);

}  // namespace zol
