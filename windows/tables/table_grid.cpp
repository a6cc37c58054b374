/*
 * Turns the cells of the shown table into lists of text runs and marks, and answers questions
 * about the same layout: cell rectangles, visible ranges and what lies under a point. SetFont sets
 * the row and header heights that both sides work with. Drawing also leaves state behind: the
 * corner cell stores the rectangles that HitTest checks, so they are only as fresh as the last
 * drawing. A DrawingPass held around many DrawCell calls gives ColumnLink an index by column
 * instead of a search. Names and units are cut into pieces, measured together, centred and emitted
 * side by side.
 */
#include "windows/tables/table_grid.h"

#include <algorithm>
#include <cctype>

#include "core/display_names.h"
#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "tables/table_back_colors.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

namespace {

constexpr int LongestDrawnName = 255;
// The header corner that HitTest takes for the icon; it reaches one pixel further left and down
// than the mark DrawHeader places there.
constexpr int IconWidth = 15;
constexpr int IconHeight = 12;

bool IsAccentCode(char c) { return c == '_' || c == '.' || c == '^' || c == '~' || c == ':'; }

TableFont Smaller(TableFont font) {
  font.Points -= 2;
  return font;
}

// A stretch of text in one font; a positive Dy moves it down from the line's y.
struct Piece {
  std::string Text;
  TableFont Font;
  int Dy = 0;
};

// Emits pieces side by side from x; answers the end.
int EmitPieces(const TableMetrics& metrics, const std::vector<Piece>& pieces, int x, int y,
               RgbColor color, std::vector<TableRun>& runs) {
  for (const Piece& p : pieces) {
    if (p.Text.empty()) continue;
    runs.push_back({x, y + p.Dy, p.Text, p.Font, color});
    x += metrics.TextWidth(p.Text, p.Font);
  }
  return x;
}

int PiecesWidth(const TableMetrics& metrics, const std::vector<Piece>& pieces) {
  int w = 0;
  for (const Piece& p : pieces) w += metrics.TextWidth(p.Text, p.Font);
  return w;
}

// A subscript part: Greek when it spells a letter; from a "[" on, full size
// on the baseline.
void AddSubscriptPart(std::string part, const TableFont& font, int drop,
                      std::vector<Piece>& pieces) {
  std::string tail;
  // The bracket is cut off before the Greek check, so "alpha[2]" is tested as "alpha" and "[2]"
  // follows in the full-size font.
  const std::size_t bracket = part.find('[');
  if (bracket != std::string::npos) {
    tail = part.substr(bracket);
    part.erase(bracket);
  }
  TableFont small = Smaller(font);
  if (GreekDisplayName(part, LongestDrawnName)) small.Symbol = true;
  if (part.size() >= 2 && part.compare(part.size() - 2, 2, "_@") == 0) part.resize(part.size() - 2);
  pieces.push_back({part, small, drop});
  if (!tail.empty()) pieces.push_back({tail, font, 0});
}

}  // namespace

std::string TableCellDrawing::Text() const {
  // Runs are joined in drawing order, so a column header's text begins with its column number,
  // then name and units.
  std::string text;
  for (const TableRun& run : Runs) text += run.Text;
  return text;
}

std::string TableFaceName(int sFontNo) {
  switch (sFontNo) {
    case 0:
    case 1: return "Arial";
    case 2: return "Times New Roman";
    case 3: return "Courier New";
    case 4: return "MS Sans Serif";
    case 5: return "Century SchoolBook";
    case 6: return "Bookman Old Style";
    case 7: return "Symbol";
    default: return {};
  }
}

int TableFontPoints(int sFontSizeNo) {
  switch (sFontSizeNo) {
    case 0:
    case 2: return 10;
    case 1: return 8;
    case 3: return 12;
    case 4: return 14;
    case 5: return 16;
    case 6: return 18;
    default: return 0;
  }
}

void TableGrid::SetFont(bool ResetWidth) {
  // An unknown face or size number answers empty or 0, and the grid then keeps the font it has.
  if (std::string face = TableFaceName(FormatInfo.SFontNo); !face.empty()) FontName = face;
  if (int points = TableFontPoints(FormatInfo.SFontSizeNo); points > 0) FontPoints = points;
  // Whole-number scaling from 96 dots per inch: 10 points give 15 at 144, and 12 at 120, where
  // 12.5 is cut down.
  FontSize = FontPoints * ScreenPPI / 96;
  DefaultRowHeight = std::max(EquationLineHeight + 2, 19);
  if (ResetWidth) DefaultColWidth = std::max(13 * EquationCharWidth, DefaultColumnWidth);
  const int fixedChars = Table.TN == ArraysKind ? 9 : Table.TN == IntegralKind ? 12 : 11;
  Table.Grid.SetColWidth(0, fixedChars * EquationCharWidth);
  HeaderHeight = 2 * DefaultRowHeight + 8;
}

TableFont TableGrid::Font(int points, bool bold, bool italic) const {
  TableFont font;
  font.Face = FontName;
  font.Symbol = FontName == "Symbol";
  font.Points = points;
  font.Bold = bold;
  font.Italic = italic;
  return font;
}

int TableGrid::ColumnX(std::int32_t col) const {
  if (col == 0) return 0;
  // -1 means scrolled out to the left. Columns beyond the right edge still get a position, so
  // callers have to compare with the window's width themselves.
  if (col < Table.Grid.LeftCol) return -1;
  int x = ColWidth(0) + 1;
  for (std::int32_t c = Table.Grid.LeftCol; c < col; ++c) x += ColWidth(c) + 1;
  return x;
}

int TableGrid::RowY(std::int32_t row) const {
  if (row == 0) return 0;
  if (row < Table.Grid.TopRow) return -1;
  // A grid line one pixel wide follows the header and each row. With a header of 46, rows of 19
  // and TopRow 5, row 7 starts at 47 + 2 * 20 = 87.
  return HeaderHeight + 1 + (row - Table.Grid.TopRow) * (DefaultRowHeight + 1);
}

TRect TableGrid::CellRect(std::int32_t col, std::int32_t row) const {
  const int x = ColumnX(col), y = RowY(row);
  return {x, y, x + ColWidth(col), y + RowHeight(row)};
}

std::int32_t TableGrid::FullyVisibleCols(int width) const {
  std::int32_t n = 0;
  int x = ColWidth(0) + 1;
  for (std::int32_t c = Table.Grid.LeftCol; c < Table.Grid.ColCount; ++c) {
    x += ColWidth(c) + 1;
    // x already includes the line after the column, which may fall outside. With a fixed column of
    // 80 and columns of 100, a width of 282 holds two: x is 283 after the second, and 282 still
    // fits.
    if (x - 1 > width) break;
    ++n;
  }
  return n;
}

std::int32_t TableGrid::FullyVisibleRows(int height) const {
  const int space = height - HeaderHeight - 1;
  // The added 1 lets the last row's grid line fall outside: 59 pixels hold three rows of 19, as 60
  // / 20.
  return space <= 0 ? 0 : (space + 1) / (DefaultRowHeight + 1);
}

std::int32_t TableGrid::LastVisibleCol(int width) const {
  int x = ColWidth(0) + 1;
  std::int32_t last = 0;
  for (std::int32_t c = Table.Grid.LeftCol; c < Table.Grid.ColCount && x < width; ++c) {
    last = c;
    x += ColWidth(c) + 1;
  }
  return last;
}

std::int32_t TableGrid::LastVisibleRow(int height) const {
  const int space = height - HeaderHeight - 1;
  if (space <= 0) return 0;
  // Rounds up so that a partly visible row counts. With rows of 19, a space of 41 gives 60 / 20 =
  // 3, the third showing one pixel; a space of 40 gives 2.
  const std::int32_t rows = (space + DefaultRowHeight) / (DefaultRowHeight + 1);
  return std::min(Table.Grid.TopRow + rows - 1, Table.Grid.RowCount - 1);
}

int TableGrid::FullWidth() const {
  int w = 0;
  for (std::int32_t c = 0; c < Table.Grid.ColCount; ++c) w += ColWidth(c) + 1;
  return w;
}

int TableGrid::FullHeight() const {
  return HeaderHeight + 1 + std::max(Table.Grid.RowCount - 1, 0) * (DefaultRowHeight + 1);
}

TableHit TableGrid::HitTest(int x, int y) const {
  TableHit hit;
  if (x < 0 || y < 0) return hit;
  std::int32_t col = -1;
  // The pixel of a grid line belongs to the cell on its left, and for rows to the cell above, so
  // no point between two cells falls through.
  if (x < ColWidth(0) + 1) {
    col = 0;
  } else {
    int left = ColWidth(0) + 1;
    for (std::int32_t c = Table.Grid.LeftCol; c < Table.Grid.ColCount; ++c) {
      if (x < left + ColWidth(c) + 1) {
        col = c;
        break;
      }
      left += ColWidth(c) + 1;
    }
  }
  std::int32_t row = -1;
  if (y < HeaderHeight + 1) {
    row = 0;
  } else {
    row = Table.Grid.TopRow + (y - HeaderHeight - 1) / (DefaultRowHeight + 1);
    if (row >= Table.Grid.RowCount) row = -1;
  }
  if (col < 0 || row < 0 || col >= Table.Grid.ColCount) return hit;
  hit.Col = col;
  hit.Row = row;
  const auto inside = [x, y](const TRect& r) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
  };
  if (col == 0 && row == 0) {
    hit.Kind = TableHitKind::Corner;
    // Both rectangles come from the last DrawCorner; they are tested only in the table kind that
    // draws them.
    if (Table.TN == ParametricKind && inside(GoSquare)) hit.Kind = TableHitKind::GoSquare;
    if (Table.TN == LookupKind && ClipboardHasText && inside(PasteSpecialRect))
      hit.Kind = TableHitKind::PasteSpecial;
  } else if (row == 0) {
    const TRect cell = CellRect(col, 0);
    // In Arrays and Integral tables the same spot counts as plain column header.
    const bool icon = (Table.TN == ParametricKind || Table.TN == LookupKind) &&
                      x >= cell.Right - IconWidth && y < cell.Top + IconHeight;
    hit.Kind = icon ? TableHitKind::HeaderIcon : TableHitKind::ColumnHeader;
  } else if (col == 0) {
    hit.Kind = TableHitKind::RowHeader;
  } else {
    hit.Kind = TableHitKind::DataCell;
  }
  return hit;
}

std::string TableGrid::HintAt(int x, int y) const {
  switch (HitTest(x, y).Kind) {
    case TableHitKind::HeaderIcon: return "Alter Values";
    case TableHitKind::GoSquare: return "Solve Table";
    default: return {};
  }
}

void TableGrid::TakeRunRange() {
  const TRect& s = Table.Grid.Selection;
  // With Shift held the selected rows become the runs to solve, since row n is run n; a selection
  // that starts in the header row does not count. Otherwise the range set in FirstRun and LastRun
  // applies.
  if (ShiftHeld && Table.TN == ParametricKind && s.Top >= 1) {
    FirstTableRun = s.Top;
    LastTableRun = s.Bottom;
  } else {
    FirstTableRun = FirstRun;
    LastTableRun = LastRun;
  }
}

bool TableGrid::MultiCellSelection() const {
  const TRect& s = Table.Grid.Selection;
  return s.Right > s.Left || s.Bottom > s.Top;
}

void TableGrid::FollowSelection(bool pasting) {
  const TRect& s = Table.Grid.Selection;
  // More than one selected row ends editing. A selection within one row starts it, but only in
  // Parametric and Lookup windows; with Shift held or during a paste Editing stays as it was.
  if (s.Bottom > s.Top) {
    Editing = false;
  } else if ((Table.TN == ParametricKind || Table.TN == LookupKind) && !ShiftHeld && !pasting) {
    Editing = true;
  }
}

TableCellDrawing TableGrid::DrawCell(std::int32_t col, std::int32_t row, bool selected) {
  TableCellDrawing cell;
  cell.Rect = CellRect(col, row);
  if (col > 0 && row > 0) {
    DrawData(cell, col, row, selected);
  } else if (col > 0) {
    DrawHeader(cell, col);
  } else if (row > 0) {
    DrawRowHeader(cell, row);
  } else {
    DrawCorner(cell);
  }
  return cell;
}

TableGrid::DrawingPass::DrawingPass(TableGrid& grid) : grid_(grid) {
  std::vector<TDataLink*>& links = grid.passLinks_;
  // At least one slot, because ColumnLink takes an empty index to mean that no pass is running.
  // Slot 0 stays null. The index holds bare pointers, so columns must not be freed or renumbered
  // during a pass.
  links.assign(static_cast<std::size_t>(std::max(grid.Table.Grid.ColCount, 1)), nullptr);
  // The last link of a number wins, as theDataLink finds it.
  for (TDataLink* link = grid.Table.FirstDataLink; link; link = link->Next) {
    if (link->Column < 1) continue;
    const auto col = static_cast<std::size_t>(link->Column);
    if (col >= links.size()) links.resize(col + 1, nullptr);
    links[col] = link;
  }
}

TableGrid::DrawingPass::~DrawingPass() { grid_.passLinks_.clear(); }

TDataLink* TableGrid::ColumnLink(std::int32_t col) const {
  if (passLinks_.empty()) return Table.theDataLink(col);
  const auto i = static_cast<std::size_t>(col);
  return col >= 1 && i < passLinks_.size() ? passLinks_[i] : nullptr;
}

void TableGrid::DrawData(TableCellDrawing& cell, std::int32_t col, std::int32_t row,
                         bool selected) {
  TDataLink* link = ColumnLink(col);
  if (!link) return;
  // StrVarType without a second walk of the column list.
  if (Table.TN == LookupKind) link->isStrVar = link->LForm.Style == StrVar;
  const bool stringColumn = link->isStrVar;
  bool entered = false;
  std::string text;
  Table.GetLinkCell(*link, row, stringColumn ? 1 : 0, entered, text);
  if ((stringColumn && text == "??") || text == "not defined") text.clear();
  const int which = entered ? 0 : 1;
  const int style = FormatInfo.HiliteTableStyleNo[which];
  TableFont font = Font(FontSize, style == 2, style == 1);
  RgbColor color = ColorNoToRGB(FormatInfo.HiliteTableColorNo[which]);
  const int width = Metrics.TextWidth(text, font);
  // Only grows here: it records the widest text drawn so far, measured in the font the cell really
  // uses.
  link->MaxColWidth = std::max(link->MaxColWidth, width);
  const bool sumRow =
      Table.TN == ParametricKind && Table.NExtraRows > 0 && row == Table.Grid.RowCount - 1;
  if (sumRow) color = TableBlack;
  // A single selected cell keeps its normal colours; the selection colours need a block of at
  // least two cells.
  cell.SelectionColors = selected && MultiCellSelection();
  if (!cell.SelectionColors) {
    if (link->BackColorIndex < 0 || link->BackColorIndex > 7) link->BackColorIndex = 0;
    int colorNo = link->BackColorIndex;
    // A row colour of 0..7 wins over the column's colour; other values, such as -1 for none, leave
    // the column's. RowInfo starts at index 0 for row 1 and may be shorter than the table.
    if (row - 1 < Table.NRowInfo()) {
      const int rowColor = Table.RowInfo[row - 1].ColorNo;
      if (rowColor >= 0 && rowColor <= 7) colorNo = rowColor;
    }
    cell.Filled = true;
    cell.Fill = TableBackColors[colorNo].Color;
  }
  if (row - 1 < Table.NRowInfo() && Table.RowInfo[row - 1].Border)
    cell.Marks.push_back({TableMarkKind::BottomBorder, cell.Rect, TableBlack});
  if (text.empty()) return;
  // Right-aligned with 8 pixels to spare: in a cell from 100 to 200 a text of 40 starts at 152. A
  // text of 120 would start at 72 and is moved to the left edge, so its beginning stays readable.
  const int x = std::max(cell.Rect.Right - width - 8, cell.Rect.Left);
  cell.Runs.push_back({x, cell.Rect.Top + 2, text, font, color});
}

void TableGrid::DrawHeader(TableCellDrawing& cell, std::int32_t col) {
  TDataLink* link = ColumnLink(col);
  if (!link) return;
  const TRect& r = cell.Rect;
  std::string name;
  std::string units;
  const VariableRec* variable = nullptr;
  if (Table.TN == ParametricKind || Table.TN == IntegralKind) {
    variable = ColumnMainVariable(link->VarNo);
    name = variable ? variable->Name : link->Title;
    if (variable) units = variable->Units;
    // In complex mode a complex variable's real part "Z_r" stands for Z.
    if (Table.TN == ParametricKind && variable && MainBlock->doComplex && variable->PVarNo != 0 &&
        variable->EType == realPart && name.size() > 2 && UpperCase(name).ends_with("_R"))
      name.resize(name.size() - 2);
    // Drawing a header also renews the column's entry in ParametricColumnVars, growing the list
    // when the column is beyond its end.
    if (Table.TN == ParametricKind && link->VarNo > 0) {
      if (ParametricColumnVars.size() < static_cast<std::size_t>(col))
        ParametricColumnVars.resize(col);
      ParametricColumnVars[col - 1] = static_cast<SmallInt>(link->VarNo);
    }
  } else {
    name = DataLinkColumnName(link);
    // Units are what follows the carriage return in the title, so "x\r[m/s]" gives "m/s". The
    // brackets come off here because DrawUnits is handed the units with a new pair around them.
    const std::size_t cr = link->Title.find('\r');
    if (cr != std::string::npos) {
      units = link->Title.substr(cr + 1);
      if (!units.empty() && units[0] == '\n') units.erase(0, 1);
      if (units.size() >= 2 && units.front() == '[' && units.back() == ']')
        units = units.substr(1, units.size() - 2);
    }
    if (Table.TN == ArraysKind) {
      const VariableRec* copy = ColumnMainVariable(link->VarNoCopy);
      // Units set automatically on the variable replace those in the title, and only then is
      // variable set, which turns their colour purple below.
      if (copy && copy->AutoSetUnits) {
        variable = copy;
        units = copy->Units;
      }
    }
  }
  if (Table.TN != IntegralKind)
    cell.Marks.push_back(
        {TableMarkKind::AlterIcon, {r.Right - 14, r.Top - 1, r.Right, r.Top + 11}, TableBlack});
  cell.Runs.push_back({r.Left + 2, r.Top + 2, std::to_string(col), Font(7), TableDarkGreen});

  const TableFont font = Font(FontSize);
  const int center = (r.Left + r.Right) / 2;
  if (FormatInfo.ShowSubscripts) {
    DrawSubscriptName(Metrics, font, EquationLineHeight, name, center, r.Top + 10, TableBlack,
                      cell.Runs, cell.Marks);
  } else {
    const int x = std::max(center - Metrics.TextWidth(name, font) / 2, r.Left + 1);
    cell.Runs.push_back({x, r.Top + HeaderHeight / 4, name, font, TableBlack});
  }

  if (link->LForm.Style == TimeForm) units = link->LForm.Digits == 1 ? "hr:min" : "hr:min:sec";
  if (units.empty()) return;
  const bool autoSet = variable && variable->AutoSetUnits;
  const int y = r.Bottom - Metrics.TextHeight(font) * 5 / 4;
  DrawUnits(Metrics, font, "[" + units + "]", r.Left, center, y, autoSet ? TablePurple : UnitsColor,
            cell.Runs);
}

void TableGrid::DrawRowHeader(TableCellDrawing& cell, std::int32_t row) {
  std::string text;
  bool bold = false;
  switch (Table.TN) {
    case ParametricKind:
      if (Table.NExtraRows > 0 && row == Table.Grid.RowCount - 1) {
        text = "Sum";
      } else {
        text = "Run " + std::to_string(row);
        // The run a Diagram animation is solving stands out.
        if (AnimationRunning && row == TableRunNumber) {
          bold = true;
          LastBorderRow = row;
        }
      }
      break;
    // Array rows are labelled by index, not position: with MinArrayNumber 0 the first row reads
    // "[0]".
    case ArraysKind: text = "[" + std::to_string(row + MinArrayNumber - 1) + "]"; break;
    default: text = "Row " + std::to_string(row); break;
  }
  cell.Runs.push_back(
      {cell.Rect.Left + 10, cell.Rect.Top + 2, text, Font(FontSize, bold), TableBlack});
}

void TableGrid::DrawCorner(TableCellDrawing& cell) {
  const TRect& r = cell.Rect;
  const TableFont small = Font(8);
  const auto centred = [&](const std::string& text, int y) {
    const int x = r.Left + (r.Right - r.Left - Metrics.TextWidth(text, small)) / 2;
    cell.Runs.push_back({x, y, text, small, TableDarkGreen});
  };
  if (Table.TN == ParametricKind) {
    const int x = r.Left + (r.Right - r.Left - 8) / 2;
    const int y = r.Top + 10;
    cell.Marks.push_back({TableMarkKind::Triangle, {x, y, x + 7, y + 14}, {0, 255, 0}});
    // Remembered for HitTest. Its right and bottom edges are exclusive, so they lie one pixel
    // beyond the triangle's own.
    GoSquare = {x, r.Top + 10, x + 8, r.Top + 25};
    // Renewed before the label is built, so the corner shows the range that the Shift key and
    // selection give at this moment.
    TakeRunRange();
    centred(std::to_string(FirstTableRun) + ".." + std::to_string(LastTableRun), r.Top + 25);
  } else if (Table.TN == LookupKind && ClipboardHasText) {
    PasteSpecialRect = {r.Left + 10, r.Top + 9, r.Right - 10, r.Bottom - 9};
    cell.Marks.push_back({TableMarkKind::Frame, PasteSpecialRect, TableDarkGreen});
    centred("Paste", r.Top + 12);
    centred("Special", r.Top + 25);
  } else {
    PasteSpecialRect = {-1, -1, -1, -1};
  }
}

void DrawSubscriptName(const TableMetrics& metrics, const TableFont& font, int lineHeight,
                       std::string name, int centerX, int y, RgbColor color,
                       std::vector<TableRun>& runs, std::vector<TableMark>& marks) {
  // An index is drawn as a subscript: "X[3]" becomes "X_3" and takes the path of any other
  // subscripted name.
  if (!name.empty() && name.back() == ']') {
    name.pop_back();
    const std::size_t bracket = name.find('[');
    if (bracket != std::string::npos) name[bracket] = '_';
  }
  ApplyPrimeSuffixes(name, LongestDrawnName);
  const bool greek = GreekDisplayName(name, LongestDrawnName);
  // An accent code ("\" and a code letter) follows the base.
  char accent = 0;
  const std::size_t slash = name.find('\\');
  // The code must stand before the first underscore, or directly on it as in "x\_"; with no
  // underscore find gives npos and the test holds. Both characters are erased before the name is
  // split, or the "_" of a bar would be taken for the start of a subscript.
  if (slash != std::string::npos && slash + 1 < name.size() && IsAccentCode(name[slash + 1]) &&
      slash <= name.find('_')) {
    accent = name[slash + 1];
    name.erase(slash, 2);
  }
  const std::size_t underscore = name.find('_');
  std::string base = name.substr(0, underscore);
  std::string rest = underscore == std::string::npos ? "" : name.substr(underscore + 1);
  // A called block's variable: its base is drawn without the "@".
  if (!base.empty() && base[0] == '@') base.erase(0, 1);
  TableFont baseFont = font;
  baseFont.Symbol = font.Symbol || greek;
  std::vector<Piece> pieces{{base, baseFont, 0}};
  // Text after "_@" is drawn at full size on the line, up to the next underscore: "a_@b_c" gives
  // "a" and "b" side by side with a lowered "c".
  if (!rest.empty() && rest[0] == '@') {
    rest.erase(0, 1);
    const std::size_t end = rest.find('_');
    pieces.push_back({rest.substr(0, end), font, 0});
    rest = end == std::string::npos ? "" : rest.substr(end + 1);
  }
  const int drop = lineHeight / 3;
  // Further parts follow at the same depth, not deeper: "T_in_2" shows "in" and "2" next to each
  // other, both lowered by a third of the line height.
  while (!rest.empty()) {
    const std::size_t end = rest.find('_');
    AddSubscriptPart(rest.substr(0, end), font, drop, pieces);
    rest = end == std::string::npos ? "" : rest.substr(end + 1);
  }
  const int left = centerX - PiecesWidth(metrics, pieces) / 2;
  EmitPieces(metrics, pieces, left, y, color, runs);
  if (accent == 0) return;
  // The accent spans the base alone, without the subscripts that were counted in the centring.
  const int w = metrics.TextWidth(base, baseFont);
  const TRect over{left, y - 2, left + w, y};
  switch (accent) {
    case '_': marks.push_back({TableMarkKind::Bar, over, color}); break;
    case '^': marks.push_back({TableMarkKind::Hat, over, color}); break;
    case '~':
      runs.push_back({left + w / 2 - metrics.TextWidth("~", font) / 2,
                      y - metrics.TextHeight(font) / 2, "~", font, color});
      break;
    case '.': marks.push_back({TableMarkKind::Dot, over, color}); break;
    case ':':
      marks.push_back(
          {TableMarkKind::Dot, {over.Left - 2, over.Top, over.Right - 2, over.Bottom}, color});
      marks.push_back(
          {TableMarkKind::Dot, {over.Left + 2, over.Top, over.Right + 2, over.Bottom}, color});
      break;
    default: break;
  }
}

std::string MarkUnitExponents(const std::string& units) {
  const auto digitLike = [&](std::size_t i) {
    return i < units.size() && (std::isdigit(static_cast<unsigned char>(units[i])) ||
                                units[i] == ' ' || units[i] == ']');
  };
  std::string marked;
  for (std::size_t i = 0; i < units.size(); ++i) {
    marked += units[i];
    if (!std::isalpha(static_cast<unsigned char>(units[i])) || i + 1 >= units.size()) continue;
    const char next = units[i + 1];
    // A digit, or a minus with a digit, blank or "]" after it, starts an exponent: "m2" becomes
    // "m^2" and "s-1" becomes "s^-1". In "kg-K" a letter follows the minus, so it remains a
    // separator.
    if (std::isdigit(static_cast<unsigned char>(next)) || (next == '-' && digitLike(i + 2)))
      marked += '^';
  }
  return marked;
}

void DrawUnits(const TableMetrics& metrics, const TableFont& font, const std::string& units,
               int left, int centerX, int y, RgbColor color, std::vector<TableRun>& runs) {
  const std::string marked = MarkUnitExponents(units);
  std::vector<Piece> pieces;
  const auto add = [&](const std::string& text, const TableFont& f, int dy) {
    // Neighbouring characters of the same font and height are joined, so widths are measured over
    // whole stretches rather than single letters.
    if (!pieces.empty() && pieces.back().Font == f && pieces.back().Dy == dy) {
      pieces.back().Text += text;
    } else {
      pieces.push_back({text, f, dy});
    }
  };
  TableFont symbol = font;
  symbol.Symbol = true;
  int mode = 0;  // 0 baseline, 1 raised, 2 lowered
  int depth = 0;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    const char c = marked[i];
    // Inside parentheses the separators do not end an exponent. In "m^(1/2)" the "/" stays raised;
    // the ")" brings depth back to 0 first, then ends the exponent and is itself drawn at full
    // size.
    if (c == '(') ++depth;
    if (c == ')') depth = std::max(depth - 1, 0);
    if (c == '^' || c == '_') {
      mode = c == '^' ? 1 : 2;
      continue;
    }
    // A minus directly after "^" is the exponent's sign; elsewhere it ends the exponent as the
    // other separators do.
    const bool ends = c == ' ' || c == ')' || c == '*' || c == '/' || c == ']' || c == '\xB7' ||
                      (c == '-' && !(i > 0 && marked[i - 1] == '^'));
    if (mode != 0 && ends && depth == 0) mode = 0;
    const TableFont f = mode == 0 ? font : Smaller(font);
    // A raised piece keeps the line's y and only shrinks; a lowered one also moves down by 4.
    const int dy = mode == 2 ? 4 : 0;
    // "ohm" in any case is drawn as the letter W, which the Symbol font shows as a capital omega.
    // The loop's own step takes the third letter, so i advances by 2.
    if (i + 2 < marked.size() && UpperCase(marked.substr(i, 3)) == "OHM") {
      TableFont s = mode == 0 ? symbol : Smaller(symbol);
      add("W", s, dy);
      i += 2;
      continue;
    }
    add(std::string(1, c), f, dy);
  }
  // Units wider than the column start just inside its left edge instead of running into the column
  // before it.
  const int x = std::max(centerX - PiecesWidth(metrics, pieces) / 2, left + 1);
  EmitPieces(metrics, pieces, x, y, color, runs);
}

}  // namespace zol
