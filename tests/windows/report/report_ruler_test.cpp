#include "windows/report/report_ruler.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

constexpr int MarkerWidth = 10, RulerWidth = 700;

TEST(ReportRuler, DroppedMarkersSetTheParagraphInPoints) {
  ParagraphFormat paragraph;
  paragraph.FirstIndent = 18 * TwipsPerPoint;
  paragraph.TabStops = {24 * TwipsPerPoint, 100 * TwipsPerPoint};
  RulerMarks marks = PlaceRulerMarks(paragraph, RulerWidth);
  EXPECT_EQ(marks.First, 24 + 2);
  EXPECT_EQ(marks.Left, 24 + 2);
  EXPECT_EQ(marks.Tab, 133 + 7);
  EXPECT_EQ(marks.Right, RulerWidth - 12);

  // The left-indent marker's middle at 1 inch (96 pixels, 6 of them the
  // ruler's own margin): 72 points less the first indent.
  marks.Left = 96 + 6 - MarkerWidth / 2;
  DropRulerMarker(paragraph, RulerMarker::LeftIndent, marks, MarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.LeftIndent, (72 - 18) * TwipsPerPoint);
  EXPECT_EQ(paragraph.FirstIndent, 18 * TwipsPerPoint);

  // The tab marker sets the first tab stop, kept in order.
  marks.Tab = 48 + 6;
  DropRulerMarker(paragraph, RulerMarker::Tab, marks, MarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.TabStops,
            (std::vector<std::int32_t>{36 * TwipsPerPoint, 100 * TwipsPerPoint}));
  marks.Tab = 200 + 6;
  DropRulerMarker(paragraph, RulerMarker::Tab, marks, MarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.TabStops,
            (std::vector<std::int32_t>{100 * TwipsPerPoint, 150 * TwipsPerPoint}));

  // The first-line marker moves the first indent and keeps the other lines
  // where the left marker stands.
  marks.First = 8 + 6 - MarkerWidth / 2;  // 8 pixels: 6 points
  DropRulerMarker(paragraph, RulerMarker::FirstIndent, marks, MarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.FirstIndent, 6 * TwipsPerPoint);
  EXPECT_EQ(paragraph.LeftIndent, (72 - 6) * TwipsPerPoint);
}

}  // namespace
}  // namespace zol
