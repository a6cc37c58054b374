// A read-only view of a long text: the text is kept as one string with the
// start of each line, and only the lines in sight are laid out and drawn,
// so a listing of many megabytes opens at once.  Lines wrap at the view's
// width and the vertical scroll bar counts wrapped rows: a line's rows are
// estimated from its length until it is first laid out, so a line taller
// than the view still scrolls a row at a time.  The mouse selects text (a
// double click a word, a drag past an edge scrolls), Ctrl+A selects all
// and Ctrl+C copies.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zol {

class LinesView : public QAbstractScrollArea {
 public:
  explicit LinesView(QWidget* parent = nullptr);
  ~LinesView() override;

  // Lines end at "\n"; the view scrolls back to its first line.  A line
  // longer than MaxLineLength characters is held as several lines of the
  // view, so that no single line costs a long layout.
  void SetText(const QString& text);
  static constexpr int MaxLineLength = 4096;
  const QString& Text() const { return text_; }
  int LineCount() const { return static_cast<int>(starts_.size()); }
  QString LineText(int line) const;
  int LineStart(int line) const { return starts_[static_cast<std::size_t>(line)]; }
  // The line that holds a text position.
  int LineOf(int position) const;
  // Where the line ends, before its "\n".
  int LineEnd(int line) const;

  // Scrolls so that the line is the first in sight, as far as it can.
  void ScrollToLine(int line);
  // The line at the top and its wrapped row shown first.
  int TopLine() const { return topLine_; }
  int TopRow() const { return topRow_; }

  bool HasSelection() const { return anchor_ != caret_; }
  QString SelectedText() const;
  void Select(int from, int to);
  void SelectAll() { Select(0, static_cast<int>(text_.size())); }
  // Copies the selection to the clipboard.
  void Copy() const;
  // Called whenever the selection changes.
  std::function<void()> OnSelectionChanged;

  // The text position under a point of the viewport; -1 below the text.
  int PositionAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // A line in sight, laid out at the viewport's width.
  struct ShownLine {
    int line;
    qreal top;
    std::unique_ptr<QTextLayout> layout;
  };
  QString text_;
  std::vector<int> starts_{0};
  int anchor_ = 0;
  int caret_ = 0;
  // The first row in sight: a line and its wrapped row.
  int topLine_ = 0;
  int topRow_ = 0;
  // The rows of each line (estimated until laid out, then exact), summed
  // in a Fenwick tree so that the row at a scroll value and the first row
  // of a line are found in logarithmic time.
  mutable std::vector<int> rows_;
  mutable std::vector<char> exact_;
  mutable std::vector<int> rowSums_;
  // Rows that fill the view at the end of the text.
  int tailRows_ = 1;
  // The width the rows were counted for.
  qreal rowsWidth_ = -1;
  // Set while the view moves the scroll bar itself.
  bool syncing_ = false;
  // A laid-out line changed its row count: the scroll bar follows soon.
  mutable bool barPending_ = false;
  // The lines in sight, laid out when first needed after a change.
  mutable std::vector<ShownLine> shown_;
  mutable bool shownValid_ = false;
  // Scrolls while a drag is held past the top or bottom edge.
  QBasicTimer dragScroll_;
  QPoint dragPoint_;

  qreal WrapWidth() const;
  std::unique_ptr<QTextLayout> LayOutLine(int line) const;
  const std::vector<ShownLine>& Shown() const;
  void Invalidate();
  // Counts the rows anew (estimates) after the text, width or font changed.
  void CountRows();
  void SetRows(int line, int rows) const;
  int RowsOf(int line) const;
  int RowsBefore(int line) const;
  int TotalRows() const { return RowsBefore(LineCount()); }
  // The line and row at a count of rows from the top of the text.
  std::pair<int, int> RowAt(int value) const;
  // Moves the top by rows, laying out the lines passed.
  void MoveTop(int rows);
  // Sets the scroll bar's range, page and value from the rows and the top.
  void SyncScrollBar();
  void UpdateScrollBar();
  void MoveCaret(int position, bool keepAnchor);
  // Extends the selection to a point, held inside the viewport.
  void DragTo(QPoint point);
};

}  // namespace zol
