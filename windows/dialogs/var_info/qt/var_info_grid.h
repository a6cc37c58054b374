// The Variable Information dialog's grid on screen: one widget that draws the
// model's cell descriptions with QPainter, row by row, and keeps only the
// view's state (the top row and the current cell).  Presses, keys and the
// wheel go to the dialog through the callbacks it sets.
#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QLineEdit>
#include <functional>

#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {

// Pixels of a 96 per inch screen on this one.
int VarInfoScaled(int pixels);

class TVarInfoGrid : public QAbstractScrollArea {
 public:
  TVarInfoGrid(VarInfoModel& model, QWidget* parent);

  // The model's rows or columns changed: column widths and scroll range again.
  void Relayout();
  int CurrentRow() const { return row_; }
  int CurrentColumn() const { return col_; }
  int TopRow() const;
  // Makes the cell current when the model lets it be; false otherwise.
  bool SetCurrent(int row, int col);
  // Shows the row as the first one.
  void SetTopRow(int row);
  int ColumnLeft(int col) const;
  int ColumnWidth(int col) const;
  int RowHeight() const { return rowHeight_; }
  // The cell's rectangle in the viewport's coordinates.
  QRect CellRect(int row, int col) const;
  // The rows that fit in the viewport.
  int VisibleRows() const;
  // The 5 x 6 square at the current cell's bottom-right corner, from which
  // values are dragged down the rows.
  QRect FillHandleRect() const;
  // Takes the focus and scrolls by a wheel's turn (angle in eighths of a
  // degree, negative down); turning down keeps the current row among the
  // visible ones.
  void ScrollByWheel(int angle);
  // The pointer at a point of the viewport: a vertical-resize cursor over
  // the fill handle of a current cell in column 1 and up, else an arrow.
  void GridMouseMove(QPoint at);

  // The keys: moves between the columns and rows, pages, F2 and Esc for the
  // in-place editor, Ctrl+C and Ctrl+V.
  void GridKeyDown(QKeyEvent* event);

  // The in-place editor over the current cell, starting with text (the
  // model's text for the cell when none is given); every change of its text
  // goes to the model.
  void OpenEditor(const std::optional<QString>& text = std::nullopt);
  void CloseEditor();
  QLineEdit* Editor() const { return editor_; }
  bool Editing() const { return editor_->isVisible(); }

  // The fill-handle drag: started by a press on the handle, the target row
  // follows the pointer (scrolling below or above the grid at most every
  // 40 ms), the release copies the source cell down.
  void FillHandleDrag(QPoint at, qint64 now);
  void FillHandleRelease(QPoint at);
  bool Dragging() const { return dragging_; }
  int DragTarget() const { return dragTarget_; }

  // A press in a cell (row may lie past the listed rows).
  std::function<void(int row, int col, Qt::MouseButton button)> onPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void GridDrawCell(QPainter& painter, int row, int col);
  // The grid lost the focus: the current cell is drawn without its focus box.
  void GridExit();
  void EnsureVisible(int row);
  // Leaving a rejected cell for another one: false (back to the rejected
  // cell) when its text is no expression either.
  bool LeaveRejectedCell(int row, int col);
  // The row under a point of the viewport, limited to the listed rows.
  int RowAt(QPoint at) const;
  VarInfoModel& model_;
  QLineEdit* editor_ = nullptr;
  bool dragging_ = false;
  int dragTarget_ = -1;
  qint64 lastScrollTime_ = -1000;
  QElapsedTimer clock_;
  int row_ = 0;
  int col_ = GuessColumn;
  int rowHeight_ = 18;
  std::vector<int> widths_;
};

}  // namespace zol
