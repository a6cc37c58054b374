// Writing the shown table of a table window as a lookup file: ".LKT" through
// the table block, ".CSV" and every other extension as text.
#include <filesystem>
#include <sstream>

#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_version.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "tables/lookup_file_io.h"
#include "tables/table_block.h"
#include "tables/table_form.h"
#include "tables/table_model_links.h"

namespace zol {

namespace {

// The letter leads a column's line in the counted text form, followed by the digits: fixed decimal
// with 2 digits becomes F2. Auto and every style without a case of its own share the letter A.
char FormLetter(DisplayStyle style) {
  switch (style) {
    case FloatDecimal: return 'E';
    case FixedDecimal: return 'F';
    case NoShow: return 'N';
    case StrVar: return 'S';
    case EngDecimal: return 'G';
    case TimeForm: return 'T';
    default: return 'A';
  }
}

// Null means the caller falls back on what the link itself holds. Lookup columns never have a
// variable, and VarNo is checked against 1 to NVars because it indexes the main block's variables
// directly.
const VariableRec* LinkedColumnVariable(const TableForm& table, const TDataLink& link) {
  if (table.TN == LookupKind || !MainBlock || link.VarNo < 1 || link.VarNo > MainBlock->NVars)
    return nullptr;
  return MainBlock->Variable[link.VarNo];
}

// The name and units parts of a column's title.
void NameAndUnits(const TableForm& table, const TDataLink& link, std::string& name,
                  std::string& units) {
  // A Parametric title is the name alone and its units come from the variable, while the other
  // tables keep both in the title, split at a carriage return.
  if (table.TN == ParametricKind) {
    name = link.Title;
    const VariableRec* v = LinkedColumnVariable(table, link);
    units = v && !v->Units.empty() ? " [" + v->Units + "]" : "";
    return;
  }
  const std::size_t cr = link.Title.find('\r');
  name = link.Title.substr(0, cr);
  units = cr == std::string::npos ? "" : link.Title.substr(cr + 1);
}

// A Lookup title of T, carriage return, [C] becomes 'T [C]'. Blanks at the end of the name are
// dropped only when units follow; without units the name is quoted as it stands.
std::string QuotedName(const TableForm& table, const TDataLink& link) {
  std::string name, units;
  NameAndUnits(table, link, name, units);
  if (units.empty()) return "'" + name + "'";
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return "'" + name + " " + units + "'";
}

std::string CellText(TableForm& table, TDataLink& link, std::int32_t row, bool timeAsAuto,
                     bool noQuotes) {
  const bool stringColumn = link.isStrVar || link.LForm.Style == StrVar;
  const DecForm saved = link.LForm;
  // The format is changed in the link itself because the cell is read through the table. It must
  // be put back straight after the read, or the window's column would stay in Auto form.
  if (timeAsAuto && link.LForm.Style == TimeForm) link.LForm = {Auto, 3};
  bool entered = false;
  std::string text;
  table.GetMyCell(table.MultipleTableID, row, stringColumn ? 1 : 0, entered, text, link.Column);
  link.LForm = saved;
  return stringColumn && !noQuotes ? "'" + text + "'" : text;
}

// The parts follow one another without tags, so their order is the file format: version string,
// table block, four bounds, then the description. Everything is gathered in memory first, and the
// file on disk is touched only by the last call.
bool SaveLookupTableFile(const std::string& fileName, int kind) {
  TableForm* table = TableWindows[kind];
  ByteWriter out;
  out.PutShortString("W" + std::string(ProgramVersion), VersionHeaderCapacity);
  WriteTableBlock(out, TableKindToWindowNo(kind), false, true);
  // The window's bounds: left, top, right, bottom.
  const std::int32_t left = table ? table->WindowLeft : 0;
  const std::int32_t top = table ? table->WindowTop : 0;
  out.PutInt16(static_cast<std::int16_t>(left));
  out.PutInt16(static_cast<std::int16_t>(top));
  // Right and bottom are sums, not sizes: left 100 and width 400 store 500. Without a window all
  // four bounds are 0.
  out.PutInt16(static_cast<std::int16_t>(left + (table ? table->WindowWidth : 0)));
  out.PutInt16(static_cast<std::int16_t>(top + (table ? table->WindowHeight : 0)));
  const MultipleTableRec* record = nullptr;
  // Only Lookup tabs carry a description; the record is the one whose ID is that of the tab shown
  // now.
  if (kind == LookupKind && table) {
    for (const auto& r : TableLists[LookupKind])
      if (r->ID == table->MultipleTableID) record = r.get();
  }
  if (record) {
    // Cut before its length is written, so that the count and the stored text agree.
    const std::string description = record->Description.substr(0, LookupDescriptionCapacity);
    out.PutInt32(static_cast<std::int32_t>(description.size()));
    out.PutBool(record->ShowDescriptionHint);
    out.PutBool(record->PrintDescription);
    out.PutShortString(description, LookupDescriptionCapacity);
  } else {
    // A zero count stands alone here; neither the two flags nor a text follows it.
    out.PutInt32(0);
  }
  return ReplaceFile(ExactFilePath(fileName), out.Bytes());
}

bool SaveTextFile(const std::string& fileName, TableForm& table, bool commaForm, bool lookupFormat,
                  bool columnNames, bool transpose, bool doAppend, bool noQuotes) {
  std::ostringstream text;
  WriteTableText(text, table, commaForm, lookupFormat, columnNames, transpose, noQuotes);
  const TextFileTarget target = TextFileTargetFor(fileName, doAppend);
  return ReplaceFile(target.path, text.str(),
                     target.append ? WriteMode::Append : WriteMode::Replace);
}

}  // namespace

// Comma form off with lookup format on gives the counted form, which opens with a line of sizes;
// the other combinations give plain rows. The thousands separator is a program-wide setting,
// switched off while cells are written and restored on the last line, so a return added in between
// would leave it off.
void WriteTableText(std::ostream& out, TableForm& table, bool CommaForm, bool LookupFormat,
                    bool ColumnNames, bool Transpose, bool NoQuotes) {
  const bool thousands = FormatInfo.DoThousandsSeparator;
  FormatInfo.DoThousandsSeparator = false;
  // One grid row holds headings, and the Parametric sum row is not data: 12 grid rows with the sum
  // shown leave 10.
  const std::int32_t rows =
      table.Grid.RowCount - 1 - (table.TN == ParametricKind && FormatInfo.ShowSum ? 1 : 0);
  const std::int32_t columns = table.Grid.ColCount - 1;
  const char separator = CommaForm ? ArgSeparator : '\t';
  const bool timeAsAuto = LookupFormat && Transpose;
  if (!CommaForm && LookupFormat) {
    // A negative column count tells that names are stored: 10 rows and 5 named columns give "10
    // -5".
    out << rows << ' ' << (ColumnNames ? -columns : columns) << "\r\n";
    if (ColumnNames && !Transpose) {
      for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
        const VariableRec* v = LinkedColumnVariable(table, *link);
        // A Parametric column is described by its variable's display format; the link's own format
        // serves when no variable is linked.
        const DecForm form = v ? v->DisplayF : link->LForm;
        const std::size_t cr = link->Title.find('\r');
        const std::string name = link->Title.substr(0, cr);
        const std::string units = cr == std::string::npos ? "" : link->Title.substr(cr + 1);
        // A fixed 2-digit column titled T, carriage return, [C] gives "F2 T [C]".
        out << FormLetter(form.Style) << form.Digits << ' ' << name << ' ' << units << "\r\n";
      }
    }
  } else if (ColumnNames && !Transpose) {
    bool first = true;
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
      if (!first) out << ArgSeparator;
      out << QuotedName(table, *link);
      first = false;
    }
    out << "\r\n";
  }
  if (!Transpose) {
    for (std::int32_t r = 1; r <= rows; ++r) {
      std::int32_t c = 0;
      // c counts positions in the list, not column numbers, and stops the walk at the grid's width
      // even if more links follow.
      for (TDataLink* link = table.FirstDataLink; link && c < columns; link = link->Next, ++c) {
        if (c > 0) out << separator;
        out << CellText(table, *link, r, timeAsAuto, NoQuotes);
      }
      out << "\r\n";
    }
  } else {
    std::int32_t c = 0;
    // Each table column becomes one line, so its name leads that line instead of standing in a
    // heading row.
    for (TDataLink* link = table.FirstDataLink; link && c < columns; link = link->Next, ++c) {
      if (ColumnNames) out << QuotedName(table, *link) << separator;
      for (std::int32_t r = 1; r <= rows; ++r) {
        if (r > 1) out << separator;
        out << CellText(table, *link, r, timeAsAuto, NoQuotes);
      }
      out << "\r\n";
    }
  }
  FormatInfo.DoThousandsSeparator = thousands;
}

// The extension alone picks the writer. For ".LKT" the layout switches have no effect, and text
// needs an existing table window. An error already pending stops the save before anything is
// written.
void SaveLookupFile(std::string FileName, int TableKind, bool SetCaption, bool LookupFormat,
                    bool ColumnNames, bool Transpose, bool DoAppend, bool NoQuotes) {
  StripQuoteMarks(FileName);
  if (ErrorState > 0) return;
  const std::string extension = FileExtension4(FileName);
  TableForm* table = TableKind >= 1 && TableKind <= 4 ? TableWindows[TableKind] : nullptr;
  bool written = false;
  if (extension == ".LKT") {
    written = SaveLookupTableFile(FileName, TableKind);
  } else if (table) {
    written = SaveTextFile(FileName, *table, extension == ".CSV", LookupFormat, ColumnNames,
                           Transpose, DoAppend, NoQuotes);
  } else {
    SetError(ErrTableMissing, TableKind == ParametricKind ? "Parametric" : "Lookup");
    return;
  }
  if (!written) return;  // the failed write has said why
  if (TableKind == LookupKind) {
    // Reached only after a successful write, so a failed save leaves both the equation marks and
    // the caption as they were.
    TableLinks().MarkLookupEquations();
    if (SetCaption && table) table->Caption = "Lookup Table: " + FileName;
  }
}

}  // namespace zol
