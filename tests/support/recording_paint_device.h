// A paint device that keeps a list of what was drawn on it (lines, polygons,
// ellipses, rectangles, text) with the pen, brush and transform of each, so
// that drawing code is tested by its calls rather than by pixels.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <vector>

namespace zol::test {

struct DrawnItem {
  enum class Kind { Line, Polygon, Ellipse, Rect, Text, Path };
  Kind What = Kind::Line;
  QPolygonF Points;  // a line's two ends, a polygon's corners, a text's origin
  QRectF Bounds;     // an ellipse's or rectangle's box
  QString Text;
  QFont Font;
  QPen Pen;
  QBrush Brush;
  QTransform Transform;
};

class RecordingPaintEngine : public QPaintEngine {
 public:
  RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<DrawnItem> Items;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    const auto dirty = state.state();
    if (dirty & DirtyPen) pen_ = state.pen();
    if (dirty & DirtyBrush) brush_ = state.brush();
    if (dirty & DirtyTransform) transform_ = state.transform();
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i)
      Add(DrawnItem::Kind::Line).Points << lines[i].p1() << lines[i].p2();
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    DrawnItem& item = Add(DrawnItem::Kind::Polygon);
    for (int i = 0; i < count; ++i) item.Points << points[i];
  }
  void drawEllipse(const QRectF& rect) override { Add(DrawnItem::Kind::Ellipse).Bounds = rect; }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) Add(DrawnItem::Kind::Rect).Bounds = rects[i];
  }
  void drawPath(const QPainterPath& path) override {
    Add(DrawnItem::Kind::Path).Bounds = path.boundingRect();
  }
  void drawTextItem(const QPointF& origin, const QTextItem& text) override {
    DrawnItem& item = Add(DrawnItem::Kind::Text);
    item.Points << origin;
    item.Text = text.text();
    item.Font = text.font();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

 private:
  DrawnItem& Add(DrawnItem::Kind kind) {
    Items.push_back({kind, {}, {}, {}, {}, pen_, brush_, transform_});
    return Items.back();
  }
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

// A 400 × 300 device of 96 dots per inch.
class RecordingPaintDevice : public QPaintDevice {
 public:
  const std::vector<DrawnItem>& Items() const { return engine_.Items; }
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return 400;
      case PdmHeight: return 300;
      case PdmWidthMM: return 106;
      case PdmHeightMM: return 79;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmNumColors: return 0x7fffffff;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  mutable RecordingPaintEngine engine_;
};

}  // namespace zol::test
