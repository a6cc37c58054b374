/*
 * Writes the report's tables as LaTeX longtables. WriteTablesOfKind goes through the chosen tables
 * of one kind, a TableForReport is filled from the table's record or from the Integral window,
 * WriteTable writes the heading and cuts the columns into slices, and WriteTableColumns writes one
 * slice: a heading row, a units row and the data rows, with cell texts from TableCellText. A
 * TableForReport borrows the column chain and the row colours, so it must be used before the
 * window or the record changes them. An Integral tab must be made current before it is read,
 * because the window's own links are the table.
 */
#include "reports/latex_tables.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "reports/latex_call_passes.h"
#include "reports/latex_line_writer.h"
#include "reports/latex_name_passes.h"
#include "reports/latex_report.h"
#include "tables/table_form.h"
#include "reports/latex_text_helpers.h"

namespace zol {

namespace {

// Ends the slicing loop of WriteTable, which goes on while the next first column is within the
// table's column count.
constexpr std::int32_t NoMoreColumns = 32766;

int ColumnsOfKind(int kind, const LatexReportOptions& options) {
  int n = 8;
  switch (kind) {
    case ParametricKind: n = options.NParTableCols; break;
    case LookupKind: n = options.NLookupCols; break;
    case ArraysKind: n = options.NArrayCols; break;
    case IntegralKind: n = options.NIntegralCols; break;
  }
  // The lower limit of 1 matters: with n = 0 WriteTableColumns would answer the same first column
  // again and WriteTable would not end.
  return std::clamp(n, 1, 20);
}

// Parametric and Integral columns show a main-program variable.
const VariableRec* ReportColumnVariable(int kind, std::int32_t varNo) {
  // Lookup and Arrays columns get null here, and TableCellText then takes the display format from
  // the column itself.
  if (kind != ParametricKind && kind != IntegralKind) return nullptr;
  if (MainBlock == nullptr || varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  return MainBlock->Var(varNo);
}

// The title up to its first carriage return is the name. Each pass works on the result of the one
// before, so the order is fixed: the name's own backslashes are replaced before a pass adds LaTeX
// commands, and accents go before subscripts because a suffix such as _dot begins with the same
// underscore.
std::string HeadingText(const TDataLink& column) {
  const LatexLineContext context = ReportLineContext();
  std::string name = column.Title.substr(0, column.Title.find('\r'));
  name = ReplaceAllNoCase("\\", "\\backslash ", name);
  std::replace(name.begin(), name.end(), '`', '\'');
  name = EscapeSpecialChars(name);
  name = TranslatePrimes(name);
  for (const char* accent : {"dot", "ddot", "bar", "hat", "tilde"})
    name = TranslateAccent(name, std::string("_") + accent, std::string("\\") + accent + " ",
                           LatexMode::Math, context);
  name = TranslateSubscripts(name, LatexMode::Math);
  name = TranslateArrayIndices(name, context);
  name = TranslateSuperscripts(name, LatexMode::Math, '|', context);
  name = TranslateGreekNames(name, LatexMode::Math, context);
  name = TranslateFractions(name, context);
  // Two one-character marks stand for the argument separator and for infinity. They are resolved
  // last, so that no pass takes the separator or the letters of \infty for part of the name.
  std::string resolved;
  for (char c : name) {
    if (c == LatexListSeparator)
      resolved += context.ArgSeparator;
    else if (c == LatexInfinity)
      resolved += "\\infty";
    else
      resolved += c;
  }
  return "$" + resolved + "$";
}

// Parametric and Integral columns take the units of their variable, Lookup and Arrays columns the
// part of the title after the carriage return. For an Arrays column, units of a variable with
// AutoSetUnits replace those of the title.
std::string UnitsCellText(const TableForReport& table, const TDataLink& column) {
  std::string units;
  if (const VariableRec* v = ReportColumnVariable(table.Kind, column.VarNo)) {
    units = TrimBlanks(v->Units);
    if (!units.empty()) units = "{\\color{blue} \\left[" + units + "\\right] }";
  } else if (table.Kind == LookupKind || table.Kind == ArraysKind) {
    const std::size_t cr = column.Title.find('\r');
    if (cr == std::string::npos) {
      units = " ";
    } else {
      units = column.Title.substr(cr + 1);
      // The first and last characters enclose the units and are cut off: a title of P, a carriage
      // return and [kPa] gives kPa. Fewer than two characters leave no units.
      units = units.size() >= 2 ? units.substr(1, units.size() - 2) : std::string();
      if (table.Kind == ArraysKind && MainBlock != nullptr && column.VarNoCopy >= 1 &&
          column.VarNoCopy <= MainBlock->NVars) {
        const VariableRec& v = *MainBlock->Var(column.VarNoCopy);
        if (v.AutoSetUnits && !v.Units.empty()) units = v.Units;
      }
      units = "{\\color{blue} \\left[" + units + "\\right] }";
    }
  }
  units = ReplaceAllNoCase("%", "\\%", units);
  units = ReplaceAllNoCase("$", "\\$", units);
  units = ReplaceAllNoCase("ohm", "\\Omega", units);
  // In math mode a hyphen would be set as a minus sign, so it goes into an \mbox: N-m becomes N
  // \mbox{-} m.
  if (units.find_first_not_of(' ') != std::string::npos)
    units = ReplaceAllNoCase("-", " \\mbox{-} ", units);
  return "$\\rm " + units + "$";
}

// The separator after the cell at position `index` (from 1) of m.
void CellSeparator(int index, int m, std::string& out) { out += index < m ? " & " : " \\\\\r\n"; }

TableForm* WindowOfKind(int kind) {
  // The range is tested first because kind is an index into the window array. Callers take null as
  // "no table".
  return kind >= ParametricKind && kind <= IntegralKind ? TableWindows[kind] : nullptr;
}

// The Integral window's table as it shows it now.
TableForReport ShownIntegralTable(TableForm& form) {
  TableForReport table;
  table.Kind = IntegralKind;
  table.FirstLink = form.FirstDataLink;
  table.Rows = std::max(TableNR[IntegralKind], 0);
  // The highest column number in the chain is used when the stored count is lower, so that the
  // slices reach the last linked column.
  std::int32_t columns = 0;
  for (const TDataLink* link = form.FirstDataLink; link; link = link->Next)
    columns = std::max(columns, link->Column);
  table.Columns = std::max(TableNC[IntegralKind], columns);
  table.RowInfo = &form.RowInfo;
  return table;
}

}  // namespace

std::string DescriptionText(const std::string& description) {
  // The source is read once and the result is built apart, so the backslashes added here are not
  // escaped again: 5% of x_1 becomes 5\% of x\_1.
  std::string text;
  for (char c : description) {
    if (c == '\\')
      text += "$\\backslash$";
    else if (c == '^')
      text += "\\^{}";
    else if (std::string_view("$%#&{}_").find(c) != std::string_view::npos)
      text += std::string("\\") + c;
    else
      text += c;
  }
  return text;
}

TableForReport LoadTableForReport(int kind, std::int32_t n) {
  TableForReport table;
  table.Kind = kind;
  TableForm* form = WindowOfKind(kind);
  if (form == nullptr) return table;
  // The Integral window's current contents are its table, so n plays no part for this kind.
  if (kind == IntegralKind) return ShownIntegralTable(*form);
  // The shown table's record takes what the window holds of it.
  form->MultipleTableRefresh();
  auto& list = TableLists[kind];
  if (n == 0) n = form->MultipleTableID;
  // A number out of range leaves zero columns, for which WriteTable writes the heading but no
  // longtable.
  if (n < 1 || static_cast<std::size_t>(n) > list.size()) return table;
  const MultipleTableRec& record = *list[n - 1];
  table.FirstLink = record.FirstLink;
  table.Rows = std::max(record.NR, 0);
  table.Columns = record.NC;
  table.RowInfo = &record.RowInfo;
  // Rows of an Arrays table are labelled by array index: with a lowest index of 0 the first row is
  // labelled 0 and the second 1.
  if (kind == ArraysKind) table.RowOffset = record.MinArrayNumber;
  if (kind == ParametricKind) table.ShowUncertainty = record.ShowMTRUncertainty;
  return table;
}

// Data rows count from 1, and the Sum row is asked for as row Rows + 1. A row outside the data and
// an unset value both give a single blank.
std::string TableCellText(const TableForReport& table, const TDataLink& column, std::int32_t row,
                          bool& entered) {
  const VariableRec* v = ReportColumnVariable(table.Kind, column.VarNo);
  const DecForm format = v ? v->DisplayF : column.LForm;
  entered = false;
  if (row < 0 || static_cast<std::size_t>(row) >= column.Data.size()) return " ";
  const Extended value = column.Data[static_cast<std::size_t>(row)];
  if (value == UnsetValue) return " ";
  std::string text;
  if (column.isStrVar) {
    const Extended id = std::round(value);
    text = id >= 1 && id <= StringValuesCount() ? GetPoolString(static_cast<std::int32_t>(id))
                                                : std::string("??");
  } else {
    text = ValueToText(format, value);
  }
  // Entered marks and uncertainties belong to Parametric tables; the other kinds leave here with
  // entered still false.
  if (table.Kind != ParametricKind) return text;
  entered = static_cast<std::size_t>(row) < column.TableConst.size() &&
            column.TableConst[static_cast<std::size_t>(row)] == 1;
  if (column.UncertaintyPos >= 0 && !column.UncertData.empty() && table.ShowUncertainty &&
      text != " ") {
    // The Sum row has an uncertainty of its own. The cell turns to math mode for the sign: the
    // texts 12.5 and 0.3 become ${12.5\pm 0.3}$.
    Extended u = UnsetValue;
    if (row > table.Rows)
      u = column.SumUncertainty;
    else if (static_cast<std::size_t>(row) < column.UncertData.size())
      u = column.UncertData[static_cast<std::size_t>(row)];
    if (u != UnsetValue) text = "${" + text + "\\pm " + ValueToText(format, u) + "}$";
  }
  return text;
}

std::int32_t WriteTableColumns(const TableForReport& table, int n, std::int32_t first,
                               std::int32_t last, const LatexReportOptions& options,
                               std::string& out) {
  const TDataLink* start = table.FirstLink;
  while (start != nullptr && start->Column != first) start = start->Next;
  // A longtable with no column is not opened at all.
  if (start == nullptr) return NoMoreColumns;
  std::vector<const TDataLink*> columns;
  for (const TDataLink* link = start; link != nullptr; link = link->Next)
    if (link->Column >= first && link->Column <= last) columns.push_back(link);
  // For columns 9 to 12 with n = 8, m is 4: the layout is c|cccc and the rule below the units runs
  // from 1 to 5, since the label column counts too.
  const int m = std::min<int>(n, last - first + 1);
  WriteLine(out, "\\setlength\\LTleft{0pt}");
  WriteLine(out, "\\setlength\\LTright{0pt}");
  WriteLine(out, "\\begin{longtable}{c|" + std::string(static_cast<std::size_t>(m), 'c') + "}");

  out += table.Kind == ParametricKind ? "Run & " : "Row & ";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    out += HeadingText(*columns[i]);
    CellSeparator(static_cast<int>(i) + 1, static_cast<int>(columns.size()), out);
  }
  // The units row has no label, but its first cell must still be there to keep the units under
  // their columns.
  out += " & ";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    out += UnitsCellText(table, *columns[i]);
    CellSeparator(static_cast<int>(i) + 1, static_cast<int>(columns.size()), out);
  }
  WriteLine(out, "\\cline{1-" + std::to_string(m + 1) + "}");

  const LatexLineContext context = ReportLineContext();
  const bool sumRow = table.Kind == ParametricKind && FormatInfo.ShowSum;
  // The sum is written like one more data row just after the last run.
  const std::int32_t rows = table.Rows + (sumRow ? 1 : 0);
  for (std::int32_t i = 1; i <= rows; ++i) {
    const bool isSum = i > table.Rows;
    if (isSum)
      out += "Sum &";
    else
      out += std::to_string(table.Kind == ArraysKind ? i + table.RowOffset - 1 : i) + " & ";
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const TDataLink& column = *columns[c];
      bool entered = false;
      std::string text = TableCellText(table, column, i, entered);
      // The cell's own characters are escaped before font and colour commands are put round it, so
      // the escapes cannot change those commands.
      text = ReplaceAllNoCase("_", "\\_", ReplaceAllNoCase("%", "\\%", text));
      text = TranslateExponentNumbers(text, true, context);
      if (table.Kind == ParametricKind && !isSum) {
        // Entered cells use highlight setting 0 and calculated cells setting 1. Style 1 is bold
        // and 2 is italic; any other value leaves the font alone.
        const int which = entered ? 0 : 1;
        const int style = FormatInfo.PrintHiliteTable[which];
        if (style == 1) text = "\\bf " + text + " \\rm";
        if (style == 2) text = "\\it " + text + " \\rm";
        if (options.doColor)
          text =
              "{\\color{" + TextColorName(FormatInfo.HiliteTableColorNo[which]) + "} " + text + "}";
      }
      if (options.doColor) {
        // A row's colour wins over the column's. RowInfo is indexed by grid row, so row i reads
        // entry i, and a number of 0 or less draws no box.
        int back = column.BackColorIndex;
        if (table.RowInfo != nullptr && static_cast<std::size_t>(i) < table.RowInfo->size() &&
            (*table.RowInfo)[static_cast<std::size_t>(i)].ColorNo > 0)
          back = (*table.RowInfo)[static_cast<std::size_t>(i)].ColorNo;
        if (back > 0) text = "\\colorbox{" + CellColorName(back) + "}{" + text + "}";
      }
      out += text;
      // The last row ends without a row break, which is why CellSeparator is not used for data
      // rows.
      if (c + 1 < columns.size())
        out += " & ";
      else if (i < rows)
        out += " \\\\\r\n";
    }
  }
  out += "\r\n";
  WriteLine(out, "");
  WriteLine(out, "\\end{longtable}");
  const std::int32_t next = last + 1;
  return next;
}

void WriteTable(const TableForReport& table, int n, const std::string& kindName, std::string name,
                const std::string& description, const LatexReportOptions& options,
                std::string& out) {
  if (!name.empty()) name = TranslateColumnHeading(" " + name, LatexHeadingLimit, LatexMode::Math);
  name = SubscriptInText(name, LatexHeadingLimit);
  WriteLine(out, "\\subsection*{" + kindName + ":" + name + "}");
  if (!description.empty()) {
    WriteLine(out, DescriptionText(description));
    WriteLine(out, "\\newline");
  }
  // With 20 columns and n = 8 the slices are 1 to 8, 9 to 16 and 17 to 20; the next first column
  // is then 21 and the loop ends.
  std::int32_t first = 1;
  std::int32_t last = std::min(n, table.Columns);
  while (table.Columns >= first) {
    first = WriteTableColumns(table, n, first, last, options, out);
    last = std::min(first + n - 1, table.Columns);
  }
}

void WriteTablesOfKind(int kind, const LatexReportOptions& options, std::string& out) {
  TableForm* form = WindowOfKind(kind);
  if (form == nullptr) return;
  const int n = ColumnsOfKind(kind, options);
  if (kind == IntegralKind) {
    // Separate runs are written tab by tab when the first column holds a list of integral data and
    // the window has more than one tab. Otherwise the shown table is written once, without a name.
    const bool runTabs = form->FirstDataLink != nullptr &&
                         !form->FirstDataLink->IntegralDataList.empty() && form->Tabs.size() > 1;
    if (!runTabs) {
      WriteTable(ShownIntegralTable(*form), n, "Integral Table", "", "", options, out);
      return;
    }
    const int tabs = std::min<int>(static_cast<int>(form->Tabs.size()), MaxIntegralPrintTabs);
    for (int i = 1; i <= tabs; ++i) {
      // The print choices count tabs from 1, while Tabs and TabIndex count from 0.
      if (!IntegralPrintSelected[static_cast<std::size_t>(i)]) continue;
      form->TabIndex = i - 1;
      // The change handler is called here because ShownIntegralTable reads the window's links, and
      // these must be the ones of this tab.
      form->TabControl1Change();
      WriteTable(ShownIntegralTable(*form), n, "Integral Table",
                 form->Tabs[static_cast<std::size_t>(i - 1)], "", options, out);
    }
    return;
  }
  auto& list = TableLists[kind];
  for (std::size_t i = 0; i < list.size(); ++i) {
    MultipleTableRec& record = *list[i];
    // Kept for the unchosen tables as well, so it stands before the skip.
    record.HoldPrintSelected = record.PrintSelected;
    if (!record.PrintSelected) continue;
    // Numbers start at 1, because 0 would ask for the table the window shows.
    const TableForReport table = LoadTableForReport(kind, static_cast<std::int32_t>(i + 1));
    // The record's own name and description, taken before the write.
    const std::string name = record.Name;
    const std::string description = record.Description;
    WriteTable(table, n, TableKindName(kind), name, description, options, out);
  }
}

}  // namespace zol
