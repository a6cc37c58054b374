// The Report window's ruler: inch marks and the markers of the paragraph at
// the caret (the first line's start above, the other lines' start and the
// right indent below, the tab marker between).  A marker dragged with the
// mouse tells the window where it was dropped; the arithmetic is the
// model's (windows/report/report_ruler.h).
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "windows/report/report_ruler.h"

namespace zol {

class TReportRulerBar : public QWidget {
 public:
  explicit TReportRulerBar(QWidget* parent = nullptr);

  void SetMarks(const RulerMarks& marks);
  const RulerMarks& Marks() const { return marks_; }
  // Where a marker is drawn and can be taken.
  QRect MarkerRect(RulerMarker marker) const;

  // A marker was dropped: the markers' places after the drag.
  std::function<void(RulerMarker, const RulerMarks&)> MarkerDropped;
  // The ruler's width changed: the right marker follows.
  std::function<void()> Resized;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  RulerMarks marks_;
  std::optional<RulerMarker> dragged_;
  int& LeftOf(RulerMarker marker);
  int LeftOf(RulerMarker marker) const;
};

}  // namespace zol
