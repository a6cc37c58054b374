// The formatted view drawn through a QPainter: on the window, and on the
// pictures of copies and of the headless export (QImage, QSvgGenerator, the
// metafile writer, QPdfWriter).  Symbol-font characters are drawn as their
// Unicode letters in the ordinary face.
#pragma once

#include <QColor>
#include <QFont>

#include "windows/formatted/formatted_draw.h"

class QPainter;

namespace zol {

class PainterFormattedCanvas : public FormattedCanvas {
 public:
  explicit PainterFormattedCanvas(QPainter& painter);

  void TextSizeStyle(int size, int style) override;
  void SelectFace(int fontNo) override;
  int StringWidth(std::string_view text) override;
  int GetFontHeight(std::string_view text) override;
  void DrawText(int x, int y, std::string_view text) override;
  void SetColor(RgbColor color) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawHalfEllipse(const TRect& box, bool leftHalf) override;
  void FillCircle(int centreX, int centreY, int radius) override;
  void DrawOverBar(std::string_view letter, int x, int size, int width, int y) override;
  void DrawHatAccent(std::string_view letter, int x, int size, int width, int y) override;
  void InvertRect(const TRect& rect) override;

 private:
  QString Shown(std::string_view text) const;
  QPainter& painter_;
  QString face_ = QStringLiteral("Arial");
  QFont font_;
  bool symbol_ = false;
  QColor color_ = Qt::black;
};

}  // namespace zol
