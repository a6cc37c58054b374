/*
 * Draws a scrollable table of model cells and turns mouse, wheel and key input into cell moves,
 * edits and fill-down copies. Cell contents stay in the model: painting asks it for each cell's
 * look, and typed or pasted text goes straight back to it. SetCurrent is the gate for moving the
 * current cell, because the model may refuse the new cell or send the user back to a rejected one.
 * Relayout must run after the model's rows or columns change, since painting, hit testing and
 * scrolling rely on the widths and scroll range it computes. The model's calls take the column
 * first, while this widget's own take the row first.
 */
#include "windows/dialogs/var_info/qt/var_info_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QScrollBar>
#include <algorithm>

#include "core/equation_fonts.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

QColor ColorOf(std::uint32_t rgb) { return QColor::fromRgb(rgb); }

// Columns 1, 2, 3 and 7 show their current cell in a white box with the fill
// handle.
bool HasFocusBox(int col) {
  return col == GuessColumn || col == LowerColumn || col == UpperColumn || col == UnitsColumn;
}

}  // namespace

// Integer arithmetic drops the fraction: 18 pixels at 120 dots per inch give 18 * 120 / 96 = 22.
int VarInfoScaled(int pixels) { return pixels * ScreenDpi() / 96; }

TVarInfoGrid::TVarInfoGrid(VarInfoModel& model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model) {
  setObjectName(QStringLiteral("Grid"));
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(VarInfoScaled(13));
  setFont(font);
  rowHeight_ = VarInfoScaled(18);
  // The pointer's shape follows it over the fill handle.
  viewport()->setMouseTracking(true);
  verticalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
          [this] { viewport()->update(); });
  editor_ = new QLineEdit(viewport());
  editor_->setObjectName(QStringLiteral("CellEditor"));
  editor_->setFrame(false);
  editor_->hide();
  // textEdited fires for the user's typing but not for setText, so code that sets the editor's
  // text must tell the model itself, as OpenEditor does.
  connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.GridSetEditText(col_, row_, FromQString(text));
    viewport()->update();
  });
  clock_.start();
}

// The floor of one keeps the Page keys moving even when the viewport is shorter than a row.
int TVarInfoGrid::VisibleRows() const { return std::max(1, viewport()->height() / rowHeight_); }

int TVarInfoGrid::TopRow() const { return verticalScrollBar()->value(); }

// Needs a model with at least one column, because the last width is replaced through back(). Until
// the first call widths_ is empty and ColumnWidth answers 0.
void TVarInfoGrid::Relayout() {
  const int columns = model_.ColumnCount();
  widths_.assign(static_cast<std::size_t>(columns), 0);
  for (int c = 0; c < columns; ++c) {
    int width = 16;
    if (c == NameColumn) width = 150;
    if (c >= GuessColumn && c <= UpperColumn) width = 94;
    if (c == UnitsColumn) width = screen() != nullptr && screen()->size().width() < 660 ? 120 : 140;
    widths_[static_cast<std::size_t>(c)] = VarInfoScaled(width);
  }
  // The last column takes the rest of the row.
  int others = 0;
  // Each column is followed by a one-pixel grid line, so a 94-pixel column uses up 95.
  for (int c = 0; c + 1 < columns; ++c) others += widths_[static_cast<std::size_t>(c)] + 1;
  widths_.back() = std::max(VarInfoScaled(16), viewport()->width() - others - 1);
  // The range ends where the last page is full: 30 rows with 20 visible let the top row run from 0
  // to 10.
  verticalScrollBar()->setRange(0, std::max(0, model_.NVarNoArray() - VisibleRows()));
  verticalScrollBar()->setPageStep(VisibleRows());
  // Showing or hiding the bar changes the viewport's width; resizeEvent then runs Relayout again
  // and the last column is fitted to the new width.
  setVerticalScrollBarPolicy(model_.NVarNoArray() > VisibleRows() ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
  // A shorter list may have dropped the current row, so it moves to the last one, or to 0 when the
  // list is empty.
  row_ = std::clamp(row_, 0, std::max(0, model_.NVarNoArray() - 1));
  if (col_ >= columns) col_ = GuessColumn;
  viewport()->update();
}

// Counts the grid lines too: after widths of 150 and 94, column 2 starts at 151 + 95 = 246.
int TVarInfoGrid::ColumnLeft(int col) const {
  int left = 0;
  for (int c = 0; c < col && c < static_cast<int>(widths_.size()); ++c)
    left += widths_[static_cast<std::size_t>(c)] + 1;
  return left;
}

int TVarInfoGrid::ColumnWidth(int col) const {
  return col >= 0 && col < static_cast<int>(widths_.size()) ? widths_[static_cast<std::size_t>(col)]
                                                            : 0;
}

// Rows repeat every rowHeight_ + 1 pixels. With height 18 and top row 3, row 5 starts at y = 38; a
// row above the top one gets a negative y.
QRect TVarInfoGrid::CellRect(int row, int col) const {
  return QRect(ColumnLeft(col), (row - TopRow()) * (rowHeight_ + 1), ColumnWidth(col), rowHeight_);
}

bool TVarInfoGrid::LeaveRejectedCell(int row, int col) {
  // An ErrCol below 1 means that no cell is rejected and any move may go on.
  if (model_.ErrCol < 1) return true;
  // The model answers with the row and column to return to, in that order, or with nothing when
  // the move may go on.
  const std::optional<std::pair<int, int>> back = model_.GridClick(col, row);
  if (!back) return true;
  row_ = back->first;
  col_ = back->second;
  EnsureVisible(row_);
  viewport()->update();
  return false;
}

// The model is asked before anything changes. Staying on the same cell succeeds early and leaves
// an open editor open. Otherwise the editor closes before the check for a rejected cell, so a
// false result can still mean that the editor was closed and the current cell moved back to the
// rejected one.
bool TVarInfoGrid::SetCurrent(int row, int col) {
  if (!model_.GridSelectCell(col, row)) return false;
  if (row == row_ && col == col_) return true;
  CloseEditor();
  if (!LeaveRejectedCell(row, col)) return false;
  row_ = row;
  col_ = col;
  EnsureVisible(row);
  viewport()->update();
  return true;
}

void TVarInfoGrid::SetTopRow(int row) { verticalScrollBar()->setValue(row); }

// Scrolls no further than needed: with top row 0 and 10 visible rows, row 12 makes the top row 3.
void TVarInfoGrid::EnsureVisible(int row) {
  if (row < TopRow()) SetTopRow(row);
  if (row >= TopRow() + VisibleRows()) SetTopRow(row - VisibleRows() + 1);
}

void TVarInfoGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), Qt::white);
  painter.setPen(QColor(Qt::lightGray));
  // One row more than fits, so that a partly visible row at the bottom is drawn as well.
  const int rows = VisibleRows() + 1;
  const int bottom = viewport()->height();
  for (int r = 0; r <= rows; ++r) {
    const int y = r * (rowHeight_ + 1) + rowHeight_;
    painter.drawLine(0, y, viewport()->width(), y);
  }
  for (int c = 0; c < static_cast<int>(widths_.size()); ++c) {
    const int x = ColumnLeft(c) + ColumnWidth(c);
    painter.drawLine(x, 0, x, bottom);
  }
  for (int r = TopRow(); r < std::min(model_.NVarNoArray(), TopRow() + rows); ++r)
    for (int c = 0; c < static_cast<int>(widths_.size()); ++c) GridDrawCell(painter, r, c);
  // The cells a fill-handle drag will copy into.
  if (dragging_ && dragTarget_ > row_) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        CellRect(row_, col_).united(CellRect(dragTarget_, col_)).adjusted(0, 0, -1, -1));
  }
}

// Expects the painter to be on the viewport and row to be a listed row. Backgrounds go first, then
// the text, then the focus box and fill handle, so that the text cannot cover these.
void TVarInfoGrid::GridDrawCell(QPainter& painter, int row, int col) {
  const QRect rect = CellRect(row, col);
  const bool current = row == row_ && col == col_;
  const bool focused = current && hasFocus();
  const VarInfoCell cell = model_.Cell(col, row, focused);
  if (current && !focused) painter.fillRect(rect, QColor(0xE8, 0xE8, 0xF0));
  if (focused && HasFocusBox(col)) painter.fillRect(rect, Qt::white);
  QFont font = this->font();
  font.setBold(cell.bold);
  font.setUnderline(cell.underline);
  painter.setFont(font);
  painter.setPen(ColorOf(cell.color));
  const QString text = ToQString(cell.text);
  // Measured after setFont, since bold text is wider and would otherwise be placed wrongly.
  const int textWidth = painter.fontMetrics().horizontalAdvance(text);
  int x = rect.left() + cell.offset;
  if (cell.place == VarInfoPlace::Centred) x = rect.left() + (rect.width() - textWidth) / 2;
  if (cell.place == VarInfoPlace::Right)
    x = std::max(rect.right() - textWidth - 8, rect.left() + 2);
  const QRect textRect(x, rect.top() + 2, rect.right() - x, rect.height() - 2);
  painter.save();
  // Text too long for its cell is cut at the cell's edge instead of running into the neighbouring
  // one.
  painter.setClipRect(rect);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
  painter.restore();
  if (focused && HasFocusBox(col)) {
    painter.setPen(Qt::black);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.fillRect(FillHandleRect(), Qt::black);
  }
}

QRect TVarInfoGrid::FillHandleRect() const {
  const QRect rect = CellRect(row_, col_);
  // QRect's right() and bottom() are the last pixels inside, so 5 pixels from right() - 4 and 6
  // from bottom() - 5 end exactly in the cell's corner.
  return QRect(rect.right() - 4, rect.bottom() - 5, 5, 6);
}

void TVarInfoGrid::GridMouseMove(QPoint at) {
  const bool overHandle =
      col_ >= GuessColumn && row_ < model_.NVarNoArray() && FillHandleRect().contains(at);
  viewport()->setCursor(overHandle ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void TVarInfoGrid::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    FillHandleDrag(event->position().toPoint(), clock_.elapsed());
    return;
  }
  GridMouseMove(event->position().toPoint());
  QAbstractScrollArea::mouseMoveEvent(event);
}

// A usual notch of 120 moves three rows, while a small touchpad step of 15 divides to 0 and is
// raised to one row.
void TVarInfoGrid::ScrollByWheel(int angle) {
  setFocus();
  // One row for every 40 eighths of a degree, at least one a notch.
  int rows = angle / 40;
  if (rows == 0 && angle != 0) rows = angle > 0 ? 1 : -1;
  SetTopRow(TopRow() - rows);
  // TopRow is read again because the scroll bar limits the value it was given. If a rejected cell
  // refuses the move, the grid scrolls back to that cell.
  if (angle < 0 && row_ < TopRow()) SetCurrent(TopRow(), col_);
}

// GridMouseWheelDown and the wheel's turn up.
void TVarInfoGrid::wheelEvent(QWheelEvent* event) {
  ScrollByWheel(event->angleDelta().y());
  event->accept();
}

// Opening without text writes nothing to the model, so just looking at a cell leaves it alone.
// Given text replaces the cell's and is sent on at once.
void TVarInfoGrid::OpenEditor(const std::optional<QString>& text) {
  if (!model_.GridSelectCell(col_, row_)) return;
  editor_->setGeometry(CellRect(row_, col_));
  editor_->setFont(font());
  editor_->setText(ToQString(model_.GridGetEditText(col_, row_)));
  editor_->show();
  editor_->setFocus();
  if (text) {
    editor_->setText(*text);
    model_.GridSetEditText(col_, row_, FromQString(*text));
  } else {
    editor_->selectAll();
  }
}

// Has nothing to save, as each edit has already reached the model; for the same reason closing
// does not undo typing.
void TVarInfoGrid::CloseEditor() {
  if (!editor_->isVisible()) return;
  // Read before hide(), which takes the focus from the editor; without handing it back the arrow
  // keys would stop working in the grid.
  const bool hadFocus = editor_->hasFocus();
  editor_->hide();
  if (hadFocus) setFocus();
  viewport()->update();
}

// With top row 3 and row height 18, y = 40 gives 3 + 40 / 19 = row 5. Points above the viewport
// count as the top row.
int TVarInfoGrid::RowAt(QPoint at) const {
  const int row = TopRow() + std::max(0, at.y()) / (rowHeight_ + 1);
  return std::clamp(row, 0, std::max(0, model_.NVarNoArray() - 1));
}

// Outside the viewport it scrolls first, so that the target is taken from the new top row. The
// start value of -1000 for lastScrollTime_ lets the first scroll happen without a wait.
void TVarInfoGrid::FillHandleDrag(QPoint at, qint64 now) {
  const bool below = at.y() >= viewport()->height();
  const bool above = at.y() < 0;
  if ((below || above) && now - lastScrollTime_ >= 40) {
    lastScrollTime_ = now;
    SetTopRow(TopRow() + (below ? 1 : -1));
  }
  if (below) {
    dragTarget_ = std::min(TopRow() + VisibleRows() - 1, model_.NVarNoArray() - 1);
  } else if (above) {
    dragTarget_ = TopRow();
  } else {
    dragTarget_ = RowAt(at);
  }
  viewport()->update();
}

void TVarInfoGrid::FillHandleRelease(QPoint at) {
  dragging_ = false;
  // A release near the grid's bottom without a target takes the last row.
  if (dragTarget_ < 0 && at.y() > viewport()->height() - rowHeight_ / 2)
    dragTarget_ = model_.NVarNoArray() - 1;
  // A target of -1, left when the pointer never moved, is below any row, so a plain click on the
  // handle normally copies nothing. Dragging upwards copies nothing either.
  if (dragTarget_ >= row_) model_.FillDown(col_, row_, dragTarget_);
  dragTarget_ = -1;
  CloseEditor();
  viewport()->update();
}

void TVarInfoGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) FillHandleRelease(event->position().toPoint());
  QAbstractScrollArea::mouseReleaseEvent(event);
}

void TVarInfoGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QRect current = CellRect(row_, col_);
  // Qt delivers the first click as an ordinary press, which may already have made this cell
  // current; a double click elsewhere is ignored.
  if (current.contains(event->position().toPoint())) OpenEditor();
}

void TVarInfoGrid::mousePressEvent(QMouseEvent* event) {
  setFocus();
  const QPoint at = event->position().toPoint();
  // A press on the handle starts a drag and does not reach onPress, so the source cell stays
  // current. While a cell is rejected no drag starts, and the press counts as an ordinary one.
  if (event->button() == Qt::LeftButton && col_ >= GuessColumn &&
      (col_ <= UpperColumn || col_ == UnitsColumn) && FillHandleRect().contains(at) &&
      model_.ErrCol < 1) {
    CloseEditor();
    dragging_ = true;
    dragTarget_ = -1;
    return;
  }
  // Not limited to the listed rows, unlike RowAt, so the receiver of onPress must check the row. A
  // press on a grid line belongs to the column on its left, and one beyond the last column is
  // dropped.
  const int row = TopRow() + at.y() / (rowHeight_ + 1);
  int col = -1;
  for (int c = 0; c < static_cast<int>(widths_.size()); ++c)
    if (at.x() >= ColumnLeft(c) && at.x() < ColumnLeft(c) + ColumnWidth(c) + 1) col = c;
  if (col >= 0 && onPress) onPress(row, col, event->button());
}

void TVarInfoGrid::keyPressEvent(QKeyEvent* event) { GridKeyDown(event); }

void TVarInfoGrid::GridKeyDown(QKeyEvent* event) {
  const int key = event->key();
  if (event->matches(QKeySequence::Copy)) {
    // Copies the text as it would be edited, which need not be the text drawn in the cell.
    QApplication::clipboard()->setText(ToQString(model_.GridGetEditText(col_, row_)));
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    if (model_.GridSelectCell(col_, row_)) {
      model_.GridSetEditText(col_, row_, FromQString(QApplication::clipboard()->text()));
      viewport()->update();
    }
    return;
  }
  switch (key) {
    // Both keys toggle the editor. Esc is used up here, so it does not reach the dialog while the
    // grid has the focus.
    case Qt::Key_F2:
    case Qt::Key_Escape:
      if (Editing()) {
        CloseEditor();
      } else {
        OpenEditor();
      }
      return;
    case Qt::Key_Right:
    case Qt::Key_Tab: SetCurrent(row_, model_.NextColumn(col_, true)); return;
    case Qt::Key_Left:
    case Qt::Key_Backtab: SetCurrent(row_, model_.NextColumn(col_, false)); return;
    // The explicit close matters in the last row, where no move follows that would close the
    // editor.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter ends an entry (the editor passes it on) and goes to the next row.
      CloseEditor();
      if (row_ + 1 < model_.NVarNoArray()) SetCurrent(row_ + 1, col_);
      return;
    case Qt::Key_Down:
      if (row_ + 1 < model_.NVarNoArray()) SetCurrent(row_ + 1, col_);
      return;
    case Qt::Key_Up:
      if (row_ > 0) SetCurrent(row_ - 1, col_);
      return;
    case Qt::Key_PageDown:
      // Scrolling before moving keeps the row's place on the page: with 30 rows, 10 visible, top
      // row 0 and row 5 current, the result is top row 10 and row 15. Moving first would scroll
      // only as far as top row 6.
      SetTopRow(TopRow() + VisibleRows());
      SetCurrent(std::min(row_ + VisibleRows(), model_.NVarNoArray() - 1), col_);
      return;
    case Qt::Key_PageUp:
      SetTopRow(TopRow() - VisibleRows());
      SetCurrent(std::max(row_ - VisibleRows(), 0), col_);
      return;
    default:
      // Typing starts the in-place editor with the character typed.
      if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        OpenEditor(event->text());
        return;
      }
      // Keys without a printable character, such as Shift alone, and combinations with Ctrl or Alt
      // are left to the base class.
      QAbstractScrollArea::keyPressEvent(event);
  }
}

// Tab stays in the grid: it moves between its columns.
bool TVarInfoGrid::focusNextPrevChild(bool) { return false; }

void TVarInfoGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

// Also runs when the in-place editor takes the focus, not just when the user leaves the grid.
void TVarInfoGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  GridExit();
}

void TVarInfoGrid::GridExit() { viewport()->update(); }

}  // namespace zol
