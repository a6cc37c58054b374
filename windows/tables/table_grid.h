// The table window's grid as numbers and text: the font and the sizes of
// rows and columns, where each cell lies for a scroll position, what a point
// hits, and what each cell draws (text runs, fill, border, marks).  The
// layout measures through TableMetrics, so tests use a fixed-width fake and
// the window measures with its fonts; the window paints the items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/palette.h"
#include "core/types.h"
#include "tables/table_form.h"

namespace zol {

struct TableFont {
  std::string Face = "Arial";
  int Points = 10;  // at 96 pixels per inch
  bool Bold = false;
  bool Italic = false;
  bool Symbol = false;  // the Symbol face: its letters are Greek
  bool operator==(const TableFont&) const = default;
};

class TableMetrics {
 public:
  virtual ~TableMetrics() = default;
  virtual int TextWidth(std::string_view text, const TableFont& font) const = 0;
  virtual int TextHeight(const TableFont& font) const = 0;
};

// A text at (X, Y), Y the top of the text.
struct TableRun {
  int X = 0;
  int Y = 0;
  std::string Text;
  TableFont Font;
  RgbColor Color;
};

enum class TableMarkKind {
  Bar,           // a line over Rect's width at Rect.Top
  Hat,           // a hat over Rect
  Dot,           // a dot centred in Rect
  BottomBorder,  // a black line 2 pixels wide along Rect's bottom
  Triangle,      // the green Solve Table triangle in Rect
  Frame,         // a frame around Rect in Color
  AlterIcon,     // the Alter Values picture with its top left at Rect's
};

struct TableMark {
  TableMarkKind Kind = TableMarkKind::Bar;
  TRect Rect;
  RgbColor Color;
};

struct TableCellDrawing {
  TRect Rect;
  bool Filled = false;
  RgbColor Fill{255, 255, 255};
  bool SelectionColors = false;  // drawn as selected in a multi-cell selection
  std::vector<TableRun> Runs;
  std::vector<TableMark> Marks;
  // The texts of the runs joined, for reading back.
  std::string Text() const;
};

enum class TableHitKind {
  Outside,
  Corner,
  GoSquare,
  PasteSpecial,
  ColumnHeader,
  HeaderIcon,
  RowHeader,
  DataCell
};

struct TableHit {
  TableHitKind Kind = TableHitKind::Outside;
  std::int32_t Col = -1, Row = -1;
};

inline constexpr RgbColor TableDarkGreen{0, 128, 0};
inline constexpr RgbColor TableBlue{0, 0, 255};
inline constexpr RgbColor TablePurple{128, 0, 128};
inline constexpr RgbColor TableBlack{0, 0, 0};

// Face and size of the table font numbers; "" and 0 keep the previous one.
std::string TableFaceName(int sFontNo);
int TableFontPoints(int sFontSizeNo);

class TableGrid {
 public:
  TableGrid(TableForm& table, const TableMetrics& metrics) : Table(table), Metrics(metrics) {}

  TableForm& Table;
  const TableMetrics& Metrics;
  std::string FontName = "Arial";
  int FontPoints = 10;
  int FontSize = 10;  // FontPoints at the screen's pixels per inch
  int DefaultRowHeight = 20;
  int DefaultColWidth = DefaultColumnWidth;
  int HeaderHeight = 48;
  TRect GoSquare{-1, -1, -1, -1};
  TRect PasteSpecialRect{-1, -1, -1, -1};
  std::int32_t FirstTableRun = 1, LastTableRun = 1;
  // What the view knows at the moment of drawing.
  bool ShiftHeld = false;
  bool ClipboardHasText = false;
  std::int32_t LastBorderRow = 0;
  RgbColor UnitsColor = TableBlue;
  bool Editing = true;  // the grid's editing option

  // The table font from FormatInfo.SFontNo and SFontSizeNo, the row height,
  // the fixed column and the header row; with ResetWidth also the default
  // column width.
  void SetFont(bool ResetWidth);
  // Applies the sizes to the grid's present columns (new ones take the
  // default width).
  int RowHeight(std::int32_t row) const { return row == 0 ? HeaderHeight : DefaultRowHeight; }
  int ColWidth(std::int32_t col) const { return Table.Grid.ColWidth(col); }
  // Left (top) edge of a column (row) at the present scroll position; -1
  // when it lies left of (above) the scrolled part.
  int ColumnX(std::int32_t col) const;
  int RowY(std::int32_t row) const;
  TRect CellRect(std::int32_t col, std::int32_t row) const;
  // Whole columns (rows) after the fixed one that fit in width (height).
  std::int32_t FullyVisibleCols(int width) const;
  std::int32_t FullyVisibleRows(int height) const;
  // The last column (row) at least partly in width (height).
  std::int32_t LastVisibleCol(int width) const;
  std::int32_t LastVisibleRow(int height) const;
  // Total width and height of all columns and rows (with their grid lines).
  int FullWidth() const;
  int FullHeight() const;
  TableHit HitTest(int x, int y) const;
  // The hint over a point: "Alter Values", "Solve Table" or empty.
  std::string HintAt(int x, int y) const;

  // The run range the corner shows: the selected rows while Shift is held,
  // else FirstRun to LastRun.
  void TakeRunRange();
  // Everything a cell draws, at CellRect.
  TableCellDrawing DrawCell(std::int32_t col, std::int32_t row, bool selected);
  // While one exists, DrawCell finds each column in a list made once, not
  // by a walk of the column list per cell (a wide table's repaint).  The
  // columns must not change while it lives.
  class DrawingPass {
   public:
    explicit DrawingPass(TableGrid& grid);
    ~DrawingPass();
    DrawingPass(const DrawingPass&) = delete;
    DrawingPass& operator=(const DrawingPass&) = delete;

   private:
    TableGrid& grid_;
  };

  bool MultiCellSelection() const;

  // --- selection, keys and the mouse (table_grid_input.cpp)
  std::int32_t LastRow = 0;   // the row of the last mouse-down
  std::uint32_t LastHit = 0;  // tick count of the last wheel step
  std::uint32_t ActivateTime = 0;
  // Selects a data cell (the current cell); false when refused: Ctrl held
  // outside a paste, a header cell, or a pending edit that does not commit.
  bool SelectCell(std::int32_t col, std::int32_t row, bool ctrlHeld);
  // Whole rows (all columns); with extend, a row adjacent to a selection of
  // all columns joins it.
  void SelectRow(std::int32_t row, bool extend);
  // Whole columns (all rows); with shift, from the current column, or a
  // column adjacent to a selection of all rows joins it.
  void SelectColumn(std::int32_t col, bool shift);
  // Dragging over the headers: one row or column more toward (col, row).
  void DragOverHeaders(const TableHit& hit);
  // Home and End (with Ctrl also the first or last row); visibleCols and
  // visibleRows: whole columns and rows the view shows.
  void KeyHome(bool ctrl);
  void KeyEnd(bool ctrl, std::int32_t visibleCols, std::int32_t visibleRows);
  // Shift pressed or released: editing, the corner's run range; true when
  // the range changed.
  bool ShiftChanged(bool down);
  // Enter in the grid: the next row, or the commit on the last row.
  void KeyEnter();
  // A wheel step over the run numbers at tick now; false when ignored.
  bool WheelStep(bool down, bool shift, std::uint32_t now);
  // A mouse press is ignored within 100 ms of the activation.
  bool TooSoonAfterActivation(std::uint32_t now) const { return now - ActivateTime < 100; }
  // Activation: the run range, the widest texts forgotten, editing off in
  // the Arrays and Integral windows.
  void Activate(std::uint32_t now);
  // The grid's editing option follows a one-row selection in Parametric and
  // Lookup windows without Shift or a paste.
  void FollowSelection(bool pasting);

 private:
  void DrawData(TableCellDrawing& cell, std::int32_t col, std::int32_t row, bool selected);
  void DrawHeader(TableCellDrawing& cell, std::int32_t col);
  void DrawRowHeader(TableCellDrawing& cell, std::int32_t row);
  void DrawCorner(TableCellDrawing& cell);
  TableFont Font(int points, bool bold = false, bool italic = false) const;
  // Column col's link: from the drawing pass's list while one lives.
  TDataLink* ColumnLink(std::int32_t col) const;

  // The links by column number while a DrawingPass lives (entry 0 unused;
  // empty outside a pass).
  std::vector<TDataLink*> passLinks_;
};

// The runs of a header name, centred on centerX with its top at y.
void DrawSubscriptName(const TableMetrics& metrics, const TableFont& font, int lineHeight,
                       std::string name, int centerX, int y, RgbColor color,
                       std::vector<TableRun>& runs, std::vector<TableMark>& marks);
// The runs of a units text ("[" + units + "]"), centred on centerX (at
// least left + 1), y the top of the text.
void DrawUnits(const TableMetrics& metrics, const TableFont& font, const std::string& units,
               int left, int centerX, int y, RgbColor color, std::vector<TableRun>& runs);
// The units with "^" before every exponent, as the units drawer reads them.
std::string MarkUnitExponents(const std::string& units);

}  // namespace zol
