/*
 * Paints through a real QPainter onto a recording device and compares the recorded items, with
 * their kind, points, pen and brush, against values worked out by hand. DrawArrow and DrawSample
 * each build a fresh device, paint once and hand back what was recorded, so no case sees the items
 * of another. In both, the painter sits in an inner block: it has to be destroyed, which ends the
 * painting, before the items are read and before the device goes.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "core/qt/line_drawing.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_paint_device.h"

namespace zol {
namespace {

using test::DrawnItem;

const QColor kRed(255, 0, 0);  // palette colour 2

std::vector<DrawnItem> DrawArrow(QPoint start, QPoint end, int width, ArrowHeadType kind,
                                 double scale) {
  test::RecordingPaintDevice device;
  {
    QPainter painter(&device);
    // The 2 after the width is the colour, which the cases expect back as kRed in the pen and,
    // except for the open head, in the brush.
    DrawArrowHead(painter, start, end, width, 2, kind, scale);
  }
  return device.Items();
}

// Polygons compare point by point in order, so the expected corners have to start at the tip and
// follow the drawing's own sequence; the same shape listed from another corner fails.
QPolygonF Corners(std::initializer_list<QPointF> points) { return QPolygonF(points); }

TEST(LineDrawing, ArrowHeadsOnAHorizontalLine) {
  test::EnsureQtApplication();
  // Width 2 at scale 1: length 6, half-width 2; the tip is the end (20, 10).
  const struct {
    const char* what;
    ArrowHeadType kind;
    DrawnItem::Kind drawn;
    QPolygonF corners;
    QColor fill;
  } cases[] = {
      {"filled", ArrowHeadType::Filled, DrawnItem::Kind::Polygon,
       Corners({{20, 10}, {14, 8}, {14, 12}}), kRed},
      {"open", ArrowHeadType::Open, DrawnItem::Kind::Polygon,
       Corners({{20, 10}, {14, 8}, {14, 12}}), Qt::white},
      {"notched", ArrowHeadType::Stick, DrawnItem::Kind::Polygon,
       Corners({{20, 10}, {14, 8}, {17, 10}, {14, 12}}), kRed},
      {"round", ArrowHeadType::Simple, DrawnItem::Kind::Ellipse, {}, kRed},
  };
  for (const auto& c : cases) {
    const auto items = DrawArrow({0, 10}, {20, 10}, 2, c.kind, 1);
    ASSERT_EQ(items.size(), 1u) << c.what;
    EXPECT_EQ(items[0].What, c.drawn) << c.what;
    if (c.drawn == DrawnItem::Kind::Polygon) {
      EXPECT_EQ(items[0].Points, c.corners) << c.what;
    } else {
      EXPECT_EQ(items[0].Bounds, QRectF(18, 8, 4, 4)) << c.what;  // radius 2 around the tip
    }
    EXPECT_EQ(items[0].Brush.color(), c.fill) << c.what;
    EXPECT_EQ(items[0].Pen.color(), kRed) << c.what;
  }
  EXPECT_TRUE(DrawArrow({0, 10}, {20, 10}, 2, ArrowHeadType::none, 1).empty());
  // A stored byte beyond the kinds draws nothing either.
  EXPECT_TRUE(DrawArrow({0, 10}, {20, 10}, 2, static_cast<ArrowHeadType>(7), 1).empty());
}

// The corner order does not turn with the line: the leftward head lists its upper corner (3, 9)
// before (3, 11), just as the rightward one lists (14, 8) before (14, 12).
TEST(LineDrawing, ArrowHeadsPointAlongTheLine) {
  test::EnsureQtApplication();
  // Leftwards and upwards the head turns round; a width below 1 counts as 1
  // (length 3, half-width 1, the notch 3 / 2 = 1 back).
  EXPECT_EQ(DrawArrow({20, 10}, {0, 10}, 0, ArrowHeadType::Stick, 1)[0].Points,
            Corners({{0, 10}, {3, 9}, {1, 10}, {3, 11}}));
  EXPECT_EQ(DrawArrow({5, 20}, {5, 0}, 1, ArrowHeadType::Stick, 1)[0].Points,
            Corners({{5, 0}, {4, 3}, {5, 1}, {6, 3}}));
  // Slanted 3-4-5 line, width 1 at scale 10/3: length 10, half-width 3; the
  // notch lies 7 (0.7 of the length) back from the tip.
  const auto slanted = DrawArrow({0, 0}, {30, 40}, 1, ArrowHeadType::Stick, 10.0 / 3);
  // The direction is (0.6, 0.8), so the base centre is (24, 32); 3 to either side adds or takes
  // (2.4, -1.8), giving (26.4, 30.2) and (21.6, 33.8). The notch is (25.8, 34.4). The expected
  // corners are these rounded to whole pixels.
  EXPECT_EQ(slanted[0].Points, Corners({{30, 40}, {26, 30}, {26, 34}, {22, 34}}));
}

struct Sample {
  std::vector<DrawnItem> items;
};

Sample DrawSample(int style, bool showNone, int itemState) {
  test::RecordingPaintDevice device;
  {
    QPainter painter(&device);
    // A colour other than black, since a selected line is expected to turn black and an unselected
    // one to keep the painter's pen.
    painter.setPen(QPen(kRed));
    DrawLineStyleSample(painter, style, QRect(0, 0, 100, 20), showNone, itemState);
  }
  return {device.Items()};
}

TEST(LineDrawing, LineStyleSamples) {
  test::EnsureQtApplication();
  const struct {
    int style;
    int width;
    QVector<qreal> dashes;  // pixels
  } cases[] = {{1, 1, {}},      {3, 2, {}},      {2, 1, {5, 3}},        {5, 2, {5, 3}},
               {4, 1, {12, 4}}, {6, 2, {12, 4}}, {7, 1, {12, 4, 4, 4}}, {8, 2, {12, 4, 4, 4}}};
  for (const auto& c : cases) {
    const auto items = DrawSample(c.style, false, 0).items;
    ASSERT_EQ(items.size(), 2u) << c.style;
    EXPECT_EQ(items[0].What, DrawnItem::Kind::Rect) << c.style;
    EXPECT_EQ(items[0].Brush.color(), QColor(Qt::white)) << c.style;
    const DrawnItem& line = items[1];
    EXPECT_EQ(line.What, DrawnItem::Kind::Line) << c.style;
    EXPECT_EQ(line.Points, Corners({{5, 10}, {95, 10}})) << c.style;
    EXPECT_EQ(line.Pen.width(), c.width) << c.style;
    EXPECT_EQ(line.Pen.color(), kRed) << c.style;
    QVector<qreal> dashes;
    if (line.Pen.style() != Qt::SolidLine) {
      // Qt keeps dash lengths in units of the pen width, so they are scaled back to pixels: style
      // 5 at width 2 has to hold 2.5 and 1.5 to give 5 and 3.
      for (qreal d : line.Pen.dashPattern()) dashes << d * c.width;
    }
    EXPECT_EQ(dashes, c.dashes) << c.style;
  }
}

TEST(LineDrawing, NoneSampleAndSelectedItem) {
  test::EnsureQtApplication();
  EXPECT_TRUE(DrawSample(0, false, 0).items.empty());
  const auto none = DrawSample(0, true, 0).items;
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].Text, "None");
  EXPECT_EQ(none[0].Points[0].x(), 10);
  // Selected, "None" keeps the item's text colour: only a line turns black.
  EXPECT_EQ(DrawSample(0, true, 17).items[0].Pen.color(), kRed);

  const auto selected = DrawSample(4, false, 17).items;
  EXPECT_EQ(selected.back().Pen.color(), QColor(Qt::black));
  EXPECT_EQ(DrawSample(9, false, 0).items.size(), 1u);  // no such style: only the white fill
  EXPECT_TRUE(DrawSample(-1, true, 0).items.empty());
}

TEST(LineDrawing, MoveToAndLineTo) {
  test::EnsureQtApplication();
  test::RecordingPaintDevice device;
  {
    QPainter painter(&device);
    // Moving records nothing: three calls leave two items, and the second line starts at (10, 2),
    // where the first one ended.
    DrawMoveTo(painter, 1, 2);
    DrawLineTo(painter, 10, 2);
    DrawLineTo(painter, 10, 20);
  }
  ASSERT_EQ(device.Items().size(), 2u);
  EXPECT_EQ(device.Items()[0].Points, Corners({{1, 2}, {10, 2}}));
  EXPECT_EQ(device.Items()[1].Points, Corners({{10, 2}, {10, 20}}));
}

}  // namespace
}  // namespace zol
