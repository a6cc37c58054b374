// Changing the shape of a shown table in its middle: Lookup columns inserted
// or deleted after a column, rows inserted or deleted after a row.  The
// macro commands and the Alter Values dialog call these.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

class TableForm;

// A table holds at most this many Lookup columns.
inline constexpr std::int32_t MaxLookupColumns = 1000;

// Inserts count columns (deletes -count) behind column afterCol of the
// shown Lookup table.  One inserted column takes columnName as its title
// (a backslash separates the units); otherwise columnName returns the last
// new column's title in quotes, cut to maxLen.  format's first letter
// chooses the display style (A, E, F, S for a string column) and its second
// character the digits.  With clearLookupRefs, equations using lookup
// operations are compiled again.  1 on success, 0 when nothing changed.
std::int32_t InsertTableColumns(std::int32_t afterCol, std::int32_t count, std::string& columnName,
                                std::int32_t maxLen, const std::string& format,
                                bool clearLookupRefs);

// Inserts count rows (deletes -count) behind row afterRow (limited to the
// table) of the shown table of the kind.  New rows are unset, entered in a
// Lookup table and not entered in the Parametric table, and unformatted;
// the rows behind them keep their borders and colours.
void InsertTableRows(int kind, std::int32_t count, std::int32_t afterRow);

// The Parametric window's run numbers: 11 average characters wide, 12 above
// 9999 grid rows, 13 above 99999.
void FitRunNumberColumn(TableForm& table);

}  // namespace zol
