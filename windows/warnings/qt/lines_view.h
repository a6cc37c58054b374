// A read-only view of a long text: the text is kept as one string with the
// start of each line, and only the lines in sight are laid out and drawn,
// so a listing of many megabytes opens at once.  Lines wrap at the view's
// width and the vertical scroll bar counts lines.  The mouse selects text
// (a double click a word), Ctrl+A selects all and Ctrl+C copies.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <memory>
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
  int TopLine() const;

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
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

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
  // The lines in sight, laid out when first needed after a change.
  mutable std::vector<ShownLine> shown_;
  mutable bool shownValid_ = false;

  qreal WrapWidth() const;
  std::unique_ptr<QTextLayout> LayOutLine(int line) const;
  const std::vector<ShownLine>& Shown() const;
  void Invalidate();
  void UpdateScrollBar();
  void MoveCaret(int position, bool keepAnchor);
};

}  // namespace zol
