/*
 * Draws a table on the current print page in fonts that are switched in only while it prints.
 * PrintTable sets the fonts, then a TablePrintout picks rows and columns, measures each column,
 * packs as many columns as fit across the page and prints those groups one after another. The
 * drawing pass places the widths and cell texts gathered while measuring, so measuring must come
 * first and under the same fonts. Line position, page number and stop flags belong to the print
 * job and can change when a line is advanced. PrintTableSelection wraps the same path in its own
 * job.
 */
#include "windows/tables/table_print.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_state.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/page_range.h"
#include "core/palette.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/user_interrupt.h"
#include "tables/table_back_colors.h"
#include "tables/table_printer.h"
#include "windows/tables/table_grid.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

namespace {

constexpr RgbColor Black{0, 0, 0};
constexpr std::size_t DescriptionBreakFrom = 49;  // the 50th character

// The comparison relies on the order of the PreviewAction values: PreviewCancel and whatever ranks
// above it ends the print.
bool Stopped() { return InterruptRequested || PreviewAction >= PreviewCancel; }

int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

// An empty result means the number is outside 1..7; TablePrintFonts then keeps the job's own face.
std::string TablePrintFace(int fontNo) {
  switch (fontNo) {
    case 1: return "Arial";
    case 2: return "Times New Roman";
    case 3: return "Courier New";
    case 4: return "Symbol";
    case 5: return "MS Sans Serif";
    case 6: return "Century SchoolBook";
    case 7: return "Bookman Old Style";
    default: return {};
  }
}

// Zero means the number is outside 0..6, which TablePrintFonts takes as "keep the job's size"; 0
// and 2 both give 10 points.
int TablePrintPoints(int sizeNo) {
  switch (sizeNo) {
    case 0:
    case 2: return 10;
    case 1: return 9;
    case 3: return 11;
    case 4: return 12;
    case 5: return 14;
    case 6: return 16;
    default: return 0;
  }
}

// The face "Symbol" draws its texts as Symbol-font bytes.
bool SymbolFace() { return TablePrintFace(FormatInfo.PFontNo) == "Symbol"; }

// Picks the symbol font slot by the chosen face, so cells, labels and headings drawn through here
// all follow the same setting.
PrintTextStyle Style(bool bold = false, RgbColor color = Black) {
  PrintTextStyle style;
  style.Font = SymbolFace() ? PrintSymbolFont : PrintNormalFont;
  style.Bold = bold;
  style.Color = color;
  return style;
}

// The name and units drawers of the grid, measuring and drawing with the
// print fonts: a font 2 points below the normal one is the small one.
class PrintTableMetrics : public TableMetrics {
 public:
  // A nominal size, not real points: only the comparison with it matters. Whatever the name and
  // units drawers shrink below 100 is drawn in the small print font.
  static constexpr int NormalPoints = 100;
  static TableFont Font(bool bold) {
    TableFont font;
    font.Points = NormalPoints;
    font.Bold = bold;
    font.Symbol = SymbolFace();
    return font;
  }
  // Used for measuring as well as drawing, so a run takes exactly the width that the layout
  // reserved for it.
  static PrintTextStyle StyleOf(const TableFont& font, RgbColor color) {
    PrintTextStyle style;
    const bool small = font.Points < NormalPoints;
    if (font.Symbol) {
      style.Font = small ? PrintSmallSymbolFont : PrintSymbolFont;
    } else {
      style.Font = small ? PrintSmallFont : PrintNormalFont;
    }
    style.Bold = font.Bold;
    style.Italic = font.Italic;
    style.Color = color;
    return style;
  }
  int TextWidth(std::string_view text, const TableFont& font) const override {
    return JobPage().TextWidth(std::string(text), StyleOf(font, Black));
  }
  int TextHeight(const TableFont&) const override { return PrintTextHeight; }
};

void DrawRuns(const std::vector<TableRun>& runs, const std::vector<TableMark>& marks) {
  PrintPage& page = JobPage();
  for (const TableRun& run : runs)
    page.Text(run.X, run.Y, run.Text, PrintTableMetrics::StyleOf(run.Font, run.Color));
  // At least one pixel, because a small print scale would round the stroke to zero.
  const int stroke = std::max(1, RoundToInt(PrintScale()));
  for (const TableMark& mark : marks) {
    const TRect& r = mark.Rect;
    switch (mark.Kind) {
      case TableMarkKind::Bar:
        page.Line({r.Left, r.Top}, {r.Right, r.Top}, stroke, mark.Color);
        break;
      case TableMarkKind::Hat:
        page.PolyLine({{r.Left, r.Bottom}, {(r.Left + r.Right) / 2, r.Top}, {r.Right, r.Bottom}},
                      stroke, mark.Color);
        break;
      case TableMarkKind::Dot: {
        const int cx = (r.Left + r.Right) / 2;
        // The dot is centred on the top edge of the mark's rectangle and reaches one stroke to
        // each side; the rectangle's height plays no part.
        page.Ellipse({cx - stroke, r.Top - stroke, cx + stroke, r.Top + stroke}, 0, mark.Color,
                     &mark.Color);
        break;
      }
      default: break;
    }
  }
}

// The table a print reads: the shown one from the window, another from its
// record.
struct PrintedTable {
  // The pointers are borrowed from the window or from a record, so neither may be changed or freed
  // while the print runs.
  TDataLink* First = nullptr;
  std::int32_t NR = 0, NC = 0, NExtra = 0;
  const std::vector<TRowInfoItem>* RowInfo = nullptr;
  std::string Caption;
  const MultipleTableRec* Record = nullptr;  // null for the Integral window
  bool ShowUncertainty = false;
  std::int32_t MinArrayNumber = 1;
};

PrintedTable TableToPrint(const TableForm& table, std::int32_t tableID) {
  const int kind = table.TN;
  const auto& records = TableLists[static_cast<std::size_t>(kind)];
  PrintedTable p;
  // An id is read from its record only if it names a different, existing table; 0, the shown
  // table's id and an id beyond the list all fall back to the shown table. Ids count from 1, so
  // table 3 is records[2].
  const bool other = kind != IntegralKind && tableID > 0 && tableID != table.MultipleTableID &&
                     static_cast<std::size_t>(tableID) <= records.size();
  if (other) {
    const MultipleTableRec& q = *records[static_cast<std::size_t>(tableID - 1)];
    // The values are positional and must follow the declaration order of PrintedTable; a field
    // inserted there shifts them here.
    p = {q.FirstLink,     q.NR, q.NC, q.NExtra, &q.RowInfo, q.Name, &q, q.ShowMTRUncertainty,
         q.MinArrayNumber};
    return p;
  }
  p.First = table.FirstDataLink;
  p.NR = TableNR[static_cast<std::size_t>(kind)];
  p.NC = TableNC[static_cast<std::size_t>(kind)];
  p.NExtra = table.NExtraRows;
  p.RowInfo = &table.RowInfo;
  p.Caption = table.TableName;
  p.ShowUncertainty = table.ShowUncertainty;
  p.MinArrayNumber = MinArrayNumber;
  // The shown table's data comes from the window, but its description is kept in the record, so
  // the record is attached too when the id is valid.
  const auto shown = static_cast<std::size_t>(table.MultipleTableID);
  if (kind != IntegralKind && shown >= 1 && shown <= records.size())
    p.Record = records[shown - 1].get();
  return p;
}

// With tableID 0 the Parametric and Lookup titles leave out the table's name; the Arrays title
// always carries it.
std::string Title(int kind, std::int32_t tableID, const std::string& caption) {
  switch (kind) {
    case ParametricKind: return tableID == 0 ? "Parametric Table" : "Parametric Table: " + caption;
    case LookupKind: return tableID == 0 ? "Lookup Table" : "Lookup Table: " + caption;
    case ArraysKind: return "Arrays Table: " + caption;
    default: return "Integral Table";
  }
}

// One printed column: its record, what it prints above its cells, its
// cells' texts and its printed width.
struct PrintedColumn {
  TDataLink* Link = nullptr;
  std::string Name;
  std::string Units;  // with its brackets; empty: none
  bool AutoUnits = false;
  std::vector<std::string> Cells;  // the rows of the range, in order
  int Width = 0;
};

class TablePrintout {
 public:
  TablePrintout(TableForm& table, std::int32_t tableID)
      : table_(table), tableID_(tableID), kind_(table.TN), t_(TableToPrint(table, tableID)) {}

  void Run() {
    Range();
    // The gap between columns must be set before Measure, which builds the label width from it.
    g_ = 4 * PrintCharWidth;
    Measure();
    const int available = PrintPageWidth - PrintLeftMargin - PrintRightMargin - labelWidth_;
    std::size_t s = 0;
    while (s < columns_.size() && !Stopped()) {
      std::size_t c = s;
      // The first column of a group is taken without a width test, so one wider than the page
      // still prints and the loop always moves on. With 1000 available and columns of 400, 400 and
      // 300, gaps included, the first two form a group (800) and the third starts the next, as
      // 1100 would not fit.
      int used = columns_[s].Width + g_;
      while (c + 1 < columns_.size() && used + columns_[c + 1].Width + g_ <= available)
        used += columns_[++c].Width + g_;
      PrintGroup(s, c);
      PrintAdvanceLine(1);
      s = c + 1;
    }
    // A table without columns still gets its title, and its description where the kind prints one.
    if (columns_.empty()) Heading({}, true);
  }

 private:
  TableForm& table_;
  std::int32_t tableID_;
  int kind_;
  PrintedTable t_;
  std::int32_t firstRow_ = 1, lastRow_ = 0;
  std::vector<PrintedColumn> columns_;
  int g_ = 0;
  int labelWidth_ = 0;
  bool firstHeading_ = true;

  void Range() {
    std::int32_t firstCol = 1, lastCol = t_.NC;
    lastRow_ = t_.NR + t_.NExtra;
    // The selection is clipped to the table: row and column 0 are fixed grid cells, and the sum
    // rows after the last run remain selectable. A selection wholly outside leaves an empty range,
    // which prints no rows.
    if (table_.PrintSelection) {
      const TRect& s = table_.Grid.Selection;
      firstCol = std::max(s.Left, 1);
      lastCol = std::min(s.Right, t_.NC);
      firstRow_ = std::max(s.Top, 1);
      lastRow_ = std::min(s.Bottom, lastRow_);
    }
    for (std::int32_t col = firstCol; col <= lastCol; ++col) {
      TDataLink* found = nullptr;
      // The list is searched by column number because its order need not match the grid; if two
      // links claim one column, the later one wins. A number without a link is skipped.
      for (TDataLink* link = t_.First; link; link = link->Next)
        if (link->Column == col) found = link;
      if (!found) continue;
      columns_.emplace_back();
      columns_.back().Link = found;
    }
  }

  // Rows above NR are the extra ones: with 10 runs, row 11 is the sum row.
  bool SumRow(std::int32_t row) const { return row > t_.NR; }

  // Parametric and Integral columns show a variable, whose own display format takes precedence;
  // the link's format serves other kinds and columns without a variable.
  DecForm FormOf(const TDataLink& link) const {
    if (kind_ == ParametricKind || kind_ == IntegralKind) {
      if (const VariableRec* v = ColumnMainVariable(link.VarNo)) return v->DisplayF;
    }
    return link.LForm;
  }

  // Rows index Data directly, counting from 1. An unset value or a row beyond the data gives an
  // empty text, which PrintGroup skips.
  std::string CellText(const TDataLink& link, std::int32_t row) const {
    if (row < 0 || row >= static_cast<std::int32_t>(link.Data.size())) return {};
    const Extended value = link.Data[static_cast<std::size_t>(row)];
    if (value == UnsetValue) return {};
    // A string cell stores a pool id as its number, so it has to be resolved before any number
    // formatting.
    if (link.isStrVar || link.LForm.Style == StrVar)
      return GetPoolString(static_cast<std::int32_t>(value));
    const DecForm form = FormOf(link);
    std::string text = ValueToText(form, value);
    const bool hasUncertainty = link.UncertaintyPos >= 0 && !link.UncertData.empty();
    if (kind_ == ParametricKind && t_.ShowUncertainty && hasUncertainty) {
      // An unset or absent uncertainty prints as zero, so each number in such a column keeps its
      // plus-minus part.
      Extended u = 0;
      if (SumRow(row)) {
        u = link.SumUncertainty;
      } else if (row < static_cast<std::int32_t>(link.UncertData.size()) &&
                 link.UncertData[static_cast<std::size_t>(row)] != UnsetValue) {
        u = link.UncertData[static_cast<std::size_t>(row)];
      }
      // B1 is the plus-minus sign in Windows-1252, the single-byte encoding of these texts.
      text += "\xB1" + ValueToText(form, u);
    }
    return text;
  }

  bool Entered(const TDataLink& link, std::int32_t row) const {
    return row >= 0 && row < static_cast<std::int32_t>(link.TableConst.size()) &&
           link.TableConst[static_cast<std::size_t>(row)] != 0;
  }

  // Only the Parametric table distinguishes its cells: slot 0 of the highlight settings is for
  // entered values, slot 1 for the others, and sums are plain bold. Style number 1 means bold, 2
  // italic, anything else regular.
  PrintTextStyle CellStyle(const TDataLink& link, std::int32_t row) const {
    if (kind_ != ParametricKind) return Style();
    if (SumRow(row)) return Style(true);
    const std::size_t which = Entered(link, row) ? 0 : 1;
    PrintTextStyle style = Style();
    const int styleNo = FormatInfo.PrintHiliteTable[which];
    style.Bold = styleNo == 1;
    style.Italic = styleNo == 2;
    if (FormatInfo.PrintColor) style.Color = ColorNoToRGB(FormatInfo.HiliteTableColorNo[which]);
    return style;
  }

  void Describe(PrintedColumn& column) const {
    const TDataLink& link = *column.Link;
    if (kind_ == ParametricKind || kind_ == IntegralKind) {
      const VariableRec* v = ColumnMainVariable(link.VarNo);
      column.Name = v ? v->Name : DataLinkColumnName(&link);
      if (v && !v->Units.empty()) column.Units = "[" + v->Units + "]";
      return;
    }
    column.Name = DataLinkColumnName(&link);
    // A title may hold two lines, with the units after the first carriage return; a line feed
    // right behind it is dropped, so "T\r\n[C]" gives "[C]".
    const std::size_t cr = link.Title.find('\r');
    if (cr != std::string::npos) {
      column.Units = link.Title.substr(cr + 1);
      if (!column.Units.empty() && column.Units[0] == '\n') column.Units.erase(0, 1);
    }
    // An Arrays column with no units of its own borrows those of its variable, if that variable
    // sets units automatically; AutoUnits then makes the heading draw them in purple.
    if (kind_ != ArraysKind || !column.Units.empty()) return;
    const VariableRec* copy = ColumnMainVariable(link.VarNoCopy);
    if (copy && copy->AutoSetUnits && !copy->Units.empty()) {
      column.Units = "[" + copy->Units + "]";
      column.AutoUnits = true;
    }
  }

  // Everything is measured in the heading's bold font, the font set while
  // the widths are taken: a cell in any of its styles fits its column.
  void Measure() {
    const PrintTextStyle bold = Style(true);
    // The label column is sized by the digits of the last run number: 250 runs reserve three.
    const int digits = t_.NR >= 1000 ? 4 : t_.NR >= 100 ? 3 : t_.NR >= 10 ? 2 : 1;
    // One of the two gaps ends up on each side of the vertical rule, which is drawn one gap before
    // the first column.
    labelWidth_ = PrintedTextWidth("Run ", bold) + digits * PrintedTextWidth("9", bold) + 2 * g_;
    for (PrintedColumn& column : columns_) {
      Describe(column);
      const TDataLink& link = *column.Link;
      const std::size_t cr = link.Title.find('\r');
      int width = PrintedTextWidth(link.Title.substr(0, cr), bold);
      if (cr != std::string::npos)
        width = std::max(width, PrintedTextWidth(link.Title.substr(cr + 1), bold));
      if (kind_ == ParametricKind && !column.Units.empty())
        width = std::max(width, PrintedTextWidth(column.Units, bold));
      // An empty range gives a negative count, which would turn into a huge size without the lower
      // bound of zero.
      column.Cells.reserve(static_cast<std::size_t>(std::max(lastRow_ - firstRow_ + 1, 0)));
      for (std::int32_t row = firstRow_; row <= lastRow_; ++row) {
        column.Cells.push_back(CellText(link, row));
        width = std::max(width, PrintedTextWidth(column.Cells.back(), bold));
      }
      // The sum is measured even when a selection leaves its row out.
      if (kind_ == ParametricKind && t_.NExtra > 0)
        width = std::max(width, PrintedTextWidth(CellText(link, t_.NR + 1), bold));
      column.Width = width;
    }
  }

  // Positions are relative to the group's first column s, so every group starts at the same left
  // edge. With j one past the last column this gives the group's right end, its closing gap
  // included.
  int ColumnX(std::size_t s, std::size_t j) const {
    int x = PrintLeftMargin + labelWidth_;
    for (std::size_t i = s; i < j; ++i) x += columns_[i].Width + g_;
    return x;
  }

  std::string RowLabel(std::int32_t row) const {
    if (SumRow(row)) return "Sum";
    switch (kind_) {
      case ParametricKind: return "Run " + std::to_string(row);
      // Array rows are numbered from the table's lowest index: with MinArrayNumber 0, row 1 is
      // labelled 0.
      case ArraysKind: return " " + std::to_string(row + t_.MinArrayNumber - 1);
      default: return "Row " + std::to_string(row);
    }
  }

  std::string Description() const {
    if (!t_.Record || !t_.Record->PrintDescription) return {};
    return t_.Record->Description;
  }

  // Advances after each line, so the column names that follow start on a fresh line whether or not
  // a description was printed.
  void PrintDescription() {
    const std::string text = Description();
    if (text.empty()) return;
    const PrintTextStyle normal = Style();
    const auto measure = [&normal](const std::string& s) { return PrintedTextWidth(s, normal); };
    for (const std::string& line :
         DescriptionLines(text, PrintPageWidth - 3 * PrintLeftMargin, measure)) {
      JobPage().Text(PrintLeftMargin, CurrentLineY(), line, normal);
      PrintAdvanceLine(1);
    }
  }

  // The heading of the group s..c (an empty group: the title only).
  void Heading(std::pair<std::size_t, std::size_t> group, bool empty = false) {
    PrintPage& page = JobPage();
    const bool first = firstHeading_;
    firstHeading_ = false;
    if (first) PrintAdvanceLine(1);
    PrintTextStyle title = Style(true);
    title.Underline = true;
    page.Text(PrintLeftMargin, CurrentLineY(), Title(kind_, tableID_, t_.Caption), title);
    PrintAdvanceLine(1);
    // The Parametric description appears once per printout, while the Lookup one is repeated under
    // each heading, including those after a page break.
    if ((first && kind_ == ParametricKind) || kind_ == LookupKind) PrintDescription();
    // The group indexes are meaningless for an empty table, so nothing below may be reached with
    // them.
    if (empty) return;
    const auto [s, c] = group;
    const int right = ColumnX(s, c + 1);
    PrintTableMetrics metrics;
    for (std::size_t j = s; j <= c; ++j) {
      const PrintedColumn& column = columns_[j];
      const int x = ColumnX(s, j);
      const int centre = x + column.Width / 2;
      if (FormatInfo.ShowSubscripts) {
        std::vector<TableRun> runs;
        std::vector<TableMark> marks;
        DrawSubscriptName(metrics, PrintTableMetrics::Font(true), PrintLineHeight, column.Name,
                          centre, CurrentLineY(), Black, runs, marks);
        DrawRuns(runs, marks);
      } else {
        const PrintTextStyle bold = Style(true);
        page.Text(centre - page.TextWidth(column.Name, bold) / 2, CurrentLineY(), column.Name,
                  bold);
      }
    }
    // The units share one line, which is opened by the first column that has any; without units no
    // blank line appears.
    bool unitsAdvanced = false;
    for (std::size_t j = s; j <= c; ++j) {
      const PrintedColumn& column = columns_[j];
      if (column.Units.empty()) continue;
      if (!unitsAdvanced) PrintAdvanceLine(1);
      unitsAdvanced = true;
      const int x = ColumnX(s, j);
      const int centre = x + column.Width / 2;
      if (FormatInfo.ShowSubscripts) {
        std::vector<TableRun> runs;
        // Own units are blue here but black in the plain branch below; borrowed ones are purple in
        // both.
        DrawUnits(metrics, PrintTableMetrics::Font(false), column.Units, x, centre, CurrentLineY(),
                  column.AutoUnits ? TablePurple : TableBlue, runs);
        DrawRuns(runs, {});
      } else {
        const PrintTextStyle units = Style(false, column.AutoUnits ? TablePurple : Black);
        page.Text(centre - page.TextWidth(column.Units, units) / 2, CurrentLineY(), column.Units,
                  units);
      }
    }
    // The rule goes below the names also when no units were printed: it
    // would cross them on their own line.
    PrintAdvanceLine(1);
    const int y = CurrentLineY();
    const int pen = std::max(1, RoundToInt(PrintScale()));
    page.Line({PrintLeftMargin, y + PrintLineHeight / 2}, {right, y + PrintLineHeight / 2}, pen,
              Black);
    // PrintGroup computes the same x and draws one line height per row, so the pieces join into
    // one continuous vertical rule.
    const int ruleX = PrintLeftMargin + labelWidth_ - g_;
    page.Line({ruleX, y}, {ruleX, y + PrintLineHeight}, pen, Black);
  }

  void PrintGroup(std::size_t s, std::size_t c) {
    PrintPage& page = JobPage();
    Heading({s, c});
    const int right = ColumnX(s, c + 1);
    const int ruleX = PrintLeftMargin + labelWidth_ - g_;
    const int pen = std::max(1, RoundToInt(PrintScale()));
    // Row borders are half as thick as the heading's rules, but never thinner than one pixel.
    const int borderPen = std::max(1, RoundToInt(PrintScale() / 2));
    for (std::int32_t row = firstRow_; row <= lastRow_ && PreviewAction < PreviewCancel; ++row) {
      // Advancing can turn the page, which shows only as a changed page number. The heading is
      // then repeated, and one more advance steps off its rule line onto the row's own line.
      const int page0 = PageNumber;
      PrintAdvanceLine(1);
      if (PageNumber != page0 && PagePrinted) {
        Heading({s, c});
        PrintAdvanceLine(1);
      }
      // RowInfo counts from 0, so run 1 is entry 0; rows beyond its end have no border or colour.
      const std::size_t info = static_cast<std::size_t>(row - 1);
      if (info < t_.RowInfo->size() && (*t_.RowInfo)[info].Border) {
        const int y = CurrentLineY() + PrintLineHeight * 9 / 10;
        // The colour applies only to rows with a border. The band is filled first, so that the
        // border line and the texts lie on top of it.
        const int colorNo = (*t_.RowInfo)[info].ColorNo;
        if (colorNo >= 0 && colorNo <= 7)
          page.FillBand({PrintLeftMargin, CurrentLineY(), right, y},
                        TableBackColors[static_cast<std::size_t>(colorNo)].Color);
        page.Line({PrintLeftMargin, y}, {right, y}, borderPen, Black);
      }
      page.Text(PrintLeftMargin, CurrentLineY(), RowLabel(row), Style(SumRow(row)));
      for (std::size_t j = s; j <= c; ++j) {
        const PrintedColumn& column = columns_[j];
        // Cells holds only the printed range, so the index is relative to firstRow_: with a
        // selection from row 5, row 7 is entry 2.
        const std::string& text = column.Cells[static_cast<std::size_t>(row - firstRow_)];
        if (text.empty()) continue;
        const PrintTextStyle style = CellStyle(*column.Link, row);
        const std::string shown = text + " ";
        const int x = ColumnX(s, j);
        // Right-aligned, with the trailing blank counted in the width so that the digits end a
        // little before the column's edge.
        page.Text(x + column.Width + 10 - page.TextWidth(shown, style), CurrentLineY(), shown,
                  style);
      }
      page.Line({ruleX, CurrentLineY()}, {ruleX, CurrentLineY() + PrintLineHeight}, pen, Black);
    }
  }
};

// Adapts PrintTable to the interface through which the table windows reach a printer.
class TablePrintoutPrinter : public TablePrinter {
 public:
  void Print(TableForm& table, std::int32_t tableID) override { PrintTable(table, tableID); }
};

}  // namespace

std::array<PrintFontSpec, PrintFontCount> TablePrintFonts(int ppi) {
  std::array<PrintFontSpec, PrintFontCount> fonts = PrintFonts;
  std::string face = TablePrintFace(FormatInfo.PFontNo);
  if (face.empty()) face = PrintFonts[PrintNormalFont].Face;
  const int points = TablePrintPoints(FormatInfo.PFontSizeNo);
  // Points become pixels at 72 to the inch: at 600 ppi, 10 points are drawn as 8, giving 67
  // pixels, and the small font as 6, giving 50. An unlisted size keeps the job's pixels and makes
  // the small font four fifths of them.
  const int normal =
      points > 0 ? RoundToInt(ppi * (points - 2) / 72.0) : PrintFonts[PrintNormalFont].Size;
  const int small = points > 0 ? RoundToInt(ppi * (points - 4) / 72.0) : normal * 4 / 5;
  fonts[PrintNormalFont] = {face, normal, false, false, false};
  fonts[PrintBoldFont] = {face, normal, false, true, false};
  fonts[PrintItalicFont] = {face, normal, false, false, true};
  fonts[PrintSmallFont] = {face, small, false, false, false};
  fonts[PrintSymbolFont] = {"Symbol", normal, false, false, false};
  fonts[PrintSmallSymbolFont] = {"Symbol", small, false, false, false};
  return fonts;
}

int PrintedTextWidth(const std::string& text, const PrintTextStyle& style) {
  PrintPage& page = JobPage();
  if (!FormatInfo.ShowSubscripts) return page.TextWidth(text, style);
  const std::size_t marker = text.find_first_of("_^");
  if (marker == std::string::npos) return page.TextWidth(text, style);
  int width = page.TextWidth(text.substr(0, marker), style);
  for (std::size_t i = marker + 1; i < text.size(); ++i) {
    if (text[i] == '_' || text[i] == '^') continue;
    // Each character is scaled and rounded by itself: with characters 10 wide, "T_in" measures 10
    // + 8 + 8 = 26.
    width += RoundToInt(0.8 * page.TextWidth(std::string(1, text[i]), style));
  }
  return width;
}

std::vector<std::string> DescriptionLines(const std::string& text, int width,
                                          const std::function<int(const std::string&)>& measure) {
  if (measure(text) < width) return {text};
  // The end of a line cut from the front of rest.
  const auto cut = [&](const std::string& rest) {
    std::size_t wide = std::string::npos;
    // No cut falls before the 50th character, even if the text is too wide earlier. Once it is too
    // wide, the scan goes on to the next break character, which stays at the end of its line, so a
    // line can exceed the width.
    for (std::size_t i = DescriptionBreakFrom; i < rest.size(); ++i) {
      if (wide == std::string::npos && measure(rest.substr(0, i + 1)) > width) wide = i;
      if (wide == std::string::npos) continue;
      const char ch = rest[i];
      if (ch == ' ' || ch == '+' || ch == '-' || ch == '^') return i + 1;
    }
    // Without a later break character the line ends just before the character that overflowed; a
    // text that never overflows is taken whole.
    return wide == std::string::npos ? rest.size() : std::max<std::size_t>(wide, 1);
  };
  std::vector<std::string> lines;
  std::string rest = text;
  // Two cuts at most: what remains becomes the third line at whatever width it has.
  for (int k = 0; k < 2 && !rest.empty(); ++k) {
    const std::size_t end = cut(rest);
    lines.push_back(rest.substr(0, end));
    rest.erase(0, end);
  }
  // A remainder of blanks only is erased entirely, so it adds no empty line.
  rest.erase(0, rest.find_first_not_of(' '));
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

void PrintTable(TableForm& table, std::int32_t tableID) {
  // Must precede the printout, whose measuring uses the current fonts; the job's fonts are
  // restored afterwards for whatever it prints next.
  UsePrintFonts(TablePrintFonts(OutputPPI));
  TablePrintout(table, tableID).Run();
  UseJobFonts();
}

void PrintTableSelection(TableForm& table) {
  // Whatever ends the job, the flag and the job's state are cleared.
  struct JobEnd {
    TableForm& table;
    ~JobEnd() {
      table.PrintSelection = false;
      EndPrintJob();
    }
  };
  // Has to come before the JobEnd object exists, or its destructor would end the job already
  // running.
  if (PrintingActive) return;  // one job at a time
  table.PrintSelection = true;
  PreviewMode = false;
  const JobEnd end{table};
  // A failed start also runs JobEnd, so the selection flag does not linger and narrow a later full
  // print.
  if (!BeginPrintJob(DocumentPrintTitle(), 1)) return;
  PrintAdvanceLine(1);
  PrintTable(table, table.MultipleTableID);
}

void InstallTablePrinter() {
  // Static, because only its address is registered and it must outlive this call.
  static TablePrintoutPrinter printer;
  TablePrinters().Set(&printer);
}

}  // namespace zol
