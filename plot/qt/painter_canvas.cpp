/*
 * Carries out plot drawing calls on a borrowed QPainter and converts between the program's bitmaps
 * and QImage. The wanted pen, brush, font and text colour live in state_, and UseFigurePen copies
 * pen and brush to the painter. The line and shape methods draw with what the painter holds, so
 * methods that let text or a helper change it either call UseFigurePen again or restore the
 * painter. Built fonts, measured widths and laid-out texts are cached in the canvas. Rectangles
 * exclude their right and bottom edges.
 */
#include "plot/qt/painter_canvas.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QImage>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/drawing_state.h"
#include "core/qt/accent_strokes.h"
#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "core/qt/rich_text_document.h"
#include "core/settings.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/picture_player.h"

namespace zol {

namespace {

// The last point of a line is not painted: the end moves one step back
// towards the start along the line's longer direction.
QPoint EndBeforeLast(QPoint start, QPoint end) {
  // From (0, 0) to (10, 4) there are 10 steps, so x goes back by 1 and y by lround(0.4) = 0,
  // giving (9, 4).
  const int dx = end.x() - start.x();
  const int dy = end.y() - start.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  // Coinciding points have no direction and would divide by zero below; PolyLine can pass them.
  if (steps == 0) return end;
  return {end.x() - static_cast<int>(std::lround(static_cast<double>(dx) / steps)),
          end.y() - static_cast<int>(std::lround(static_cast<double>(dy) / steps))};
}

QPolygon ToPolygon(const std::vector<PlotPoint>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const PlotPoint& p : points) polygon << QPoint(p.X, p.Y);
  return polygon;
}

// (left, top, right, bottom) covers left .. right - 1 and top .. bottom - 1.
QRect Covered(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
// The same area for a figure with an outline, which Qt draws one pixel
// right of and below the rectangle it is given.
QRect Outlined(const TRect& r) {
  // (0, 0, 10, 10) gives a width and height of 9, and a thin outline then reaches columns and rows
  // 0 to 9.
  return QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
}

Qt::BrushStyle QtBrushStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::None: return Qt::NoBrush;
    case BrushStyle::Solid: return Qt::SolidPattern;
    case BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case BrushStyle::FDiagonal: return Qt::FDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::Horizontal: return Qt::HorPattern;
  }
  return Qt::NoBrush;
}

Qt::PenStyle QtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::None: return Qt::NoPen;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
  }
  return Qt::SolidLine;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // Black, solid and the thinnest line: the canvas pen {black, 1, solid}.
  state_.Pen = QPen(Qt::black, 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  state_.Brush = QBrush(Qt::NoBrush);
  // previousCanvas_ starts as a default CanvasPen like state_.Canvas, so its QPen must start equal
  // as well: SetPen swaps the two as a pair.
  previousPen_ = state_.Pen;
  UseFigurePen();
}

// Has to run after a change of state_.Brush or state_.OutlineOnly, and after anything else that
// touched the painter's pen or brush. OutlineOnly holds the brush back on the painter only;
// state_.Brush keeps it for later.
void PainterCanvas::UseFigurePen() {
  painter_.setPen(state_.Pen);
  painter_.setBrush(state_.OutlineOnly ? QBrush(Qt::NoBrush) : state_.Brush);
}

void PainterCanvas::SetPen(TColor color, int width, PenStyle style) {
  // Dashed lines switch between two pens at every segment: the pen before
  // is kept ready, and the brush stays as it is.
  const CanvasPen wanted{color, width, style};
  // Returning without touching the painter is right only while the painter still holds state_.Pen;
  // hence UseFigurePen after text, arrows and pictures.
  if (wanted == state_.Canvas) return;
  // Alternating pens A, B, A, B are built once each: the third call finds A in previousCanvas_ and
  // swaps. Description and QPen have to move together, or a later match would bring back the wrong
  // pen.
  if (wanted == previousCanvas_) {
    std::swap(state_.Canvas, previousCanvas_);
    std::swap(state_.Pen, previousPen_);
  } else {
    previousCanvas_ = state_.Canvas;
    previousPen_ = state_.Pen;
    state_.Canvas = wanted;
    state_.Pen.setColor(TColorToColor(color));
    // Width 1 (and 0) is the device's thinnest line, as 0 is to Qt.
    state_.Pen.setWidth(width <= 1 ? 0 : width);
    state_.Pen.setStyle(QtPenStyle(style));
  }
  painter_.setPen(state_.Pen);
}

void PainterCanvas::SetBrush(BrushStyle style, TColor color) {
  state_.Brush = QBrush(TColorToColor(color), QtBrushStyle(style));
  UseFigurePen();
}

void PainterCanvas::SetRasterMode(RasterMode mode) {
  // The raster engine and the metafile writer keep raster operations.
  const QPaintEngine* engine = painter_.paintEngine();
  const bool raster =
      engine && (engine->type() == QPaintEngine::Raster || engine->type() == EmfEngineType);
  QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
  if (raster && mode == RasterMode::Mask) composition = QPainter::RasterOp_SourceAndDestination;
  if (raster && mode == RasterMode::NotXor)
    composition = QPainter::RasterOp_NotSourceXorDestination;
  painter_.setCompositionMode(composition);
  state_.OutlineOnly = mode == RasterMode::NotXor && !raster;
  UseFigurePen();
}

void PainterCanvas::SelectFont(int fontNo, double scale, int size, double angle, int orientation,
                               int colorNo, int style) {
  // The print globals are part of the key, so a font built under one print setting is not handed
  // out under another.
  const FontSettings settings{fontNo,  scale, size,     angle,           orientation,
                              colorNo, style, Printing, PrintCanvasMode, FormatInfo.PrintColor};
  auto found = fonts_.find(settings);
  if (found == fonts_.end()) {
    SelectedFont font =
        SelectFontNo(painter_, fontNo, scale, size, angle, orientation, colorNo, style);
    const QFontMetrics metrics(font.Font, painter_.device());
    found =
        fonts_.emplace(settings, BuiltFont{std::move(font), metrics, metrics.height(), {}}).first;
  }
  // The pointer stays valid as other fonts are added, since std::map does not move its nodes.
  // state_, saved_ and the keys of laidOut_ depend on that, so entries must not be erased while
  // the canvas lives.
  state_.Font = &found->second;
  // A colour from SetTextColor lasts only until here, so it has to be set after the font.
  state_.TextColor.reset();
  UseFigurePen();
}

void PainterCanvas::SetTextColor(TColor color) { state_.TextColor = TColorToColor(color); }

PainterCanvas::BuiltFont& PainterCanvas::CurrentFont() {
  if (state_.Font == nullptr) {
    // The default-valued key holds the painter's own font as it was at first use, so later calls
    // find the same entry.
    const FontSettings none{};
    auto found = fonts_.find(none);
    if (found == fonts_.end()) {
      SelectedFont font;
      font.Font = painter_.font();
      font.Color = Qt::black;
      const QFontMetrics metrics(font.Font, painter_.device());
      found = fonts_.emplace(none, BuiltFont{std::move(font), metrics, metrics.height(), {}}).first;
    }
    state_.Font = &found->second;
  }
  return *state_.Font;
}

void PainterCanvas::Text(int x, int y, const std::string& text, TextAlignment align, bool opaque) {
  const BuiltFont& font = CurrentFont();
  painter_.setFont(font.Font.Font);
  const QString shown = DrawingText(text, font.Font.Symbol);
  const int width = TextWidth(text);
  const int height = font.Height;
  // The top-left corner of the unturned text, relative to (x, y).
  const PlotPoint corner =
      TurnedTextCorner(x, y, AlignmentShift(align, width, height), font.Font.Angle);
  const QPoint origin(corner.X, corner.Y);
  if (opaque) {
    painter_.save();
    painter_.translate(origin);
    // QPainter turns clockwise for a positive angle, so the font's angle is negated to turn the
    // other way.
    painter_.rotate(-font.Font.Angle);
    painter_.fillRect(QRect(0, 0, width, height), Qt::white);
    painter_.restore();
  }
  painter_.setPen(state_.TextColor.value_or(font.Font.Color));
  if (font.Font.Angle == 0) {
    constexpr std::size_t KeptTexts = 4096;
    // Emptied before the search, since clearing afterwards would invalidate the iterator found.
    if (laidOut_.size() > KeptTexts) laidOut_.clear();
    auto found = laidOut_.find({&font, shown});
    if (found == laidOut_.end()) {
      QStaticText laid(shown);
      // Without this QStaticText guesses the format, and a text that looks like markup would be
      // read as rich text.
      laid.setTextFormat(Qt::PlainText);
      laid.prepare(QTransform(), font.Font.Font);
      found = laidOut_.emplace(std::make_pair(&font, shown), std::move(laid)).first;
    }
    painter_.drawStaticText(origin, found->second);
  } else {
    DrawTextAt(painter_, origin, shown, font.Font.Angle);
  }
  UseFigurePen();
}

// Cached by the text before DrawingText changes it. The symbol flag belongs to the font, and each
// font has its own map, so one key cannot mean two widths.
int PainterCanvas::TextWidth(const std::string& text) {
  BuiltFont& font = CurrentFont();
  if (const auto found = font.Widths.find(text); found != font.Widths.end()) return found->second;
  const int width = font.Metrics.horizontalAdvance(DrawingText(text, font.Font.Symbol));
  constexpr std::size_t KeptWidths = 1024;
  if (font.Widths.size() >= KeptWidths) font.Widths.clear();
  font.Widths.emplace(text, width);
  return width;
}

int PainterCanvas::TextHeight(const std::string& /*text*/) { return CurrentFont().Height; }

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
  const QPoint start(x1, y1);
  const QPoint end(x2, y2);
  // Without its end point such a line has no pixels; EndBeforeLast would return the point itself
  // and it would be painted.
  if (start == end) return;
  painter_.drawLine(start, EndBeforeLast(start, end));
}

void PainterCanvas::PolyLine(const std::vector<PlotPoint>& points) {
  if (points.size() < 2) return;
  QPolygon line = ToPolygon(points);
  const int last = static_cast<int>(line.size()) - 1;
  // Only the final point moves, in the local copy; the inner corners are painted in full.
  line[last] = EndBeforeLast(line[last - 1], line[last]);
  painter_.drawPolyline(line);
}

void PainterCanvas::Polygon(const std::vector<PlotPoint>& points) {
  if (points.size() < 2) return;
  painter_.drawPolygon(ToPolygon(points));
}

void PainterCanvas::Rectangle(const TRect& rect) {
  if (state_.Pen.style() == Qt::NoPen) {
    // Without an outline the fill alone has to cover the area. The painter's brush is used, not
    // state_.Brush, so that OutlineOnly still holds.
    painter_.fillRect(Covered(rect), painter_.brush());
  } else {
    painter_.drawRect(Outlined(rect));
  }
}

void PainterCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
  const QRect area = state_.Pen.style() == Qt::NoPen ? Covered(rect) : Outlined(rect);
  // A painter hands its device a rounded rectangle as a path: a metafile
  // keeps it as one.
  if (EmfDevice* metafile = Metafile())
    return metafile->DrawRoundedRect(area, cornerWidth, cornerHeight);
  // Qt takes radii, while the arguments are the full width and height of the corner ellipse: 10
  // becomes 5.0. The metafile above gets them unhalved.
  painter_.drawRoundedRect(area, cornerWidth / 2.0, cornerHeight / 2.0, Qt::AbsoluteSize);
}

void PainterCanvas::Ellipse(const TRect& rect) {
  painter_.drawEllipse(state_.Pen.style() == Qt::NoPen ? Covered(rect) : Outlined(rect));
}

void PainterCanvas::PolyBezier(const std::vector<PlotPoint>& points) {
  if (points.empty()) return;
  QPainterPath path(QPointF(points[0].X, points[0].Y));
  // Each curve takes three more points: 7 points give curves at i = 1 and i = 4, and one or two
  // left over at the end are ignored.
  for (std::size_t i = 1; i + 2 < points.size(); i += 3)
    path.cubicTo(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, points[i + 2].X,
                 points[i + 2].Y);
  painter_.save();
  // drawPath would otherwise also fill the area between an open curve and its chord.
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
  painter_.restore();
}

void PainterCanvas::ArrowHead(PlotPoint start, PlotPoint end, int width, TColor color,
                              ArrowHeadType kind, double scale) {
  DrawArrowHead(painter_, QPoint(start.X, start.Y), QPoint(end.X, end.Y), width,
                TColorToColor(color), kind, scale);
  UseFigurePen();
}

void PainterCanvas::Accent(AccentKind kind, int x, int y, int width, const std::string& letter,
                           double scale) {
  painter_.setFont(CurrentFont().Font.Font);  // the hat's height follows the text
  const QString shown = DrawingText(letter, false);
  if (kind == AccentKind::Bar) {
    DrawOverBar(painter_, shown, x, scale, width, y);
  } else {
    DrawHatAccent(painter_, shown, x, scale, width, y);
  }
  UseFigurePen();
}

void PainterCanvas::Picture(const TRect& rect, const std::vector<std::uint8_t>& metafile) {
  DrawPicture(painter_, Covered(rect), metafile);
  UseFigurePen();
}

void PainterCanvas::RichText(const TRect& rect, const RichDocument& text, double scale) {
  // Written this way round to turn away NaN as well as zero and negative values; scale is a
  // divisor below.
  if (!(scale > 0)) return;
  // Laid out as the item's editor lays it out on a screen of 96 dots per
  // inch, then drawn at the scale on this device.
  static QImage screen = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    constexpr int DotsPerMeterAt96 = 3780;
    image.setDotsPerMeterX(DotsPerMeterAt96);
    image.setDotsPerMeterY(DotsPerMeterAt96);
    return image;
  }();
  QTextDocument document;
  document.documentLayout()->setPaintDevice(&screen);
  LoadRichDocument(document, text);
  const QRect area = Covered(rect);
  // An area 300 wide at scale 2 is laid out 150 wide, which the painter's scaling brings back to
  // 300.
  document.setTextWidth(area.width() / scale);
  painter_.save();
  // Set before translating and scaling, as area is in canvas coordinates; intersecting keeps a
  // clip already set by SetClip.
  painter_.setClipRect(area, Qt::IntersectClip);
  painter_.translate(area.topLeft());
  painter_.scale(scale, scale);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  document.documentLayout()->draw(&painter_, context);
  painter_.restore();
}

void PainterCanvas::SetClip(const CanvasClip& clip) {
  switch (clip.Kind) {
    case ClipKind::None: painter_.setClipping(false); break;
    case ClipKind::Rect: painter_.setClipRect(Covered(clip.Rect)); break;
    case ClipKind::Ellipse: {
      // As a path: the raster engine keeps an elliptic region that was
      // switched off, and set again it clips nothing.
      QPainterPath ellipse;
      ellipse.addEllipse(QRectF(Covered(clip.Rect)));
      painter_.setClipPath(ellipse);
      break;
    }
  }
}

RgbBitmap ImageBitmap(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  RgbBitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < bitmap.Height; ++y) {
    const uchar* row = rgb.constScanLine(y);
    for (int x = 0; x < bitmap.Width; ++x) {
      const std::size_t at = bitmap.At(x, y);
      // Format_RGB888 stores red first and the bitmap blue first, so bytes 0 and 2 change places.
      bitmap.Pixels[at] = row[3 * x + 2];
      bitmap.Pixels[at + 1] = row[3 * x + 1];
      bitmap.Pixels[at + 2] = row[3 * x];
    }
  }
  return bitmap;
}

namespace {

// A white bitmap with what paint draws on the canvas over it.
RgbBitmap WhiteBitmap(int width, int height, const std::function<void(PainterCanvas&)>& paint) {
  if (width <= 0 || height <= 0) return RgbBitmap(std::max(width, 0), std::max(height, 0));
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::white);
  {
    // The inner scope ends the painter before the image is read.
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    paint(canvas);
  }
  return ImageBitmap(image);
}

}  // namespace

RgbBitmap FigureBitmap(int width, int height, CanvasPen pen, BrushStyle brush, TColor brushColor,
                       const std::function<void(PlotCanvas&)>& draw) {
  return WhiteBitmap(width, height, [&](PainterCanvas& canvas) {
    canvas.SetPen(pen.Color, pen.Width, pen.Style);
    canvas.SetBrush(brush, brushColor);
    draw(canvas);
  });
}

RgbBitmap PainterCanvas::DrawIntoBitmap(int width, int height,
                                        const std::function<void(PlotCanvas&)>& draw) {
  return WhiteBitmap(width, height, [&](PainterCanvas& canvas) {
    // The new canvas takes over pen and brush only; font, text colour, raster mode and clip start
    // at their defaults.
    canvas.SetPen(state_.Canvas.Color, state_.Canvas.Width, state_.Canvas.Style);
    // Where not-xor becomes an outline, the figure keeps its outline only.
    canvas.state_.Brush = state_.OutlineOnly ? QBrush(Qt::NoBrush) : state_.Brush;
    canvas.UseFigurePen();
    draw(canvas);
  });
}

QImage BitmapImage(const RgbBitmap& bitmap, bool whiteTransparent) {
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.Height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width; ++x) {
      const std::size_t at = bitmap.At(x, y);
      const int blue = bitmap.Pixels[at], green = bitmap.Pixels[at + 1],
                red = bitmap.Pixels[at + 2];
      const bool white = red == 0xFF && green == 0xFF && blue == 0xFF;
      row[x] = whiteTransparent && white ? qRgba(0, 0, 0, 0) : qRgb(red, green, blue);
    }
  }
  return image;
}

void PainterCanvas::Bitmap(int x, int y, const RgbBitmap& bitmap, bool whiteTransparent) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0) return;
  // Raster operations ignore alpha: a clear pixel would count as black.
  // White leaves the destination as it is under not-xor and mask, so it
  // is drawn as white there.
  const QPainter::CompositionMode mode = painter_.compositionMode();
  const bool whiteKeeps = mode == QPainter::RasterOp_NotSourceXorDestination ||
                          mode == QPainter::RasterOp_SourceAndDestination;
  // For a destination byte 0x35 and white 0xFF, not-xor gives ~(0xFF ^ 0x35) = 0x35 and mask gives
  // 0xFF & 0x35 = 0x35.
  painter_.drawImage(QPoint(x, y), BitmapImage(bitmap, whiteTransparent && !whiteKeeps));
}

void PainterCanvas::Save() {
  // The metafile is told separately from the painter, so Save and Restore must come in pairs to
  // keep both level with saved_.
  if (EmfDevice* metafile = Metafile()) metafile->SaveDC();
  painter_.save();
  saved_.push_back(state_);
}

void PainterCanvas::Restore() {
  // An unmatched call stops before painter_.restore(), which would otherwise undo a save made by
  // the painter's owner.
  if (saved_.empty()) return;
  if (EmfDevice* metafile = Metafile()) metafile->RestoreDC();
  painter_.restore();
  // No UseFigurePen is needed, because the painter has restored the matching pen and brush.
  // previousCanvas_ and previousPen_ are not rolled back, but they still form a pair.
  state_ = saved_.back();
  saved_.pop_back();
}

EmfDevice* PainterCanvas::Metafile() { return dynamic_cast<EmfDevice*>(painter_.device()); }

int PainterCanvas::DotsPerInch() {
  return painter_.device() ? painter_.device()->logicalDpiX() : 96;
}

}  // namespace zol
