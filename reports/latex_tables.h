// The tables of the LaTeX report: each chosen Parametric, Lookup, Arrays and
// Integral table under a subsection of its kind and name, its columns cut
// into longtables of at most N columns with the row labels repeated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/latex_report_options.h"
#include "tables/table_store.h"

namespace zol {

// One table as the writer reads it: its own columns and counts.
struct TableForReport {
  int Kind = 0;
  TDataLink* FirstLink = nullptr;
  std::int32_t Rows = 0;
  std::int32_t Columns = 0;
  const std::vector<TRowInfoItem>* RowInfo = nullptr;  // by grid row; may be null
  std::int32_t RowOffset = 1;                          // the first row's label (Arrays tables)
  bool ShowUncertainty = false;
};

// Every chosen table of a kind (1 Parametric .. 4 Integral); HoldPrintSelected
// keeps the choice.  The windows show what they showed before, except that
// the Integral window stays on the last tab written.
void WriteTablesOfKind(int kind, const LatexReportOptions& options, std::string& out);

// Table n (1-based, tab order) of a kind; the table the window shows for
// n = 0.  Empty (no columns) when there is no such table.
TableForReport LoadTableForReport(int kind, std::int32_t n);

// A table's or plot's description as text of the document: every character
// LaTeX would read as a command or as math is written as itself, a final "&"
// included, and the backslash symbol, a math-mode command, in math mode.
std::string DescriptionText(const std::string& description);

void WriteTable(const TableForReport& table, int n, const std::string& kindName, std::string name,
                const std::string& description, const LatexReportOptions& options,
                std::string& out);

// One longtable of the columns first to last; answers the next first column
// (32766 when column first does not exist).
std::int32_t WriteTableColumns(const TableForReport& table, int n, std::int32_t first,
                               std::int32_t last, const LatexReportOptions& options,
                               std::string& out);

// The text of row `row` of a column, and whether the user entered it.
std::string TableCellText(const TableForReport& table, const TDataLink& column, std::int32_t row,
                          bool& entered);

}  // namespace zol
