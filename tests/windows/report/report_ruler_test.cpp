#include "windows/report/report_ruler.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

constexpr int RulerWidth = 700;
constexpr int Half = RulerMarkerWidth / 2;

// The paragraph keeps rich text's indents: LeftIndent for the lines after
// the first, FirstIndent from there to the first line.
TEST(ReportRuler, DroppedMarkersSetTheParagraphInPoints) {
  ParagraphFormat paragraph;
  paragraph.FirstIndent = 18 * TwipsPerPoint;
  paragraph.TabStops = {24 * TwipsPerPoint, 100 * TwipsPerPoint};
  RulerMarks marks = PlaceRulerMarks(paragraph, RulerWidth);
  EXPECT_EQ(marks.First, 24 + 2);
  EXPECT_EQ(marks.Left, 0 + 2);
  EXPECT_EQ(marks.Tab, 133 + 7);
  EXPECT_EQ(marks.Right, RulerWidth - 12);

  // The left-indent marker's middle at 1 inch (96 pixels, 6 of them the
  // ruler's own margin): the other lines start at 72 points, the first line
  // stays at 18, 72 points less the first indent from them.
  marks.Left = 96 + 6 - Half;
  DropRulerMarker(paragraph, RulerMarker::LeftIndent, marks, RulerMarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.LeftIndent, 72 * TwipsPerPoint);
  EXPECT_EQ(paragraph.FirstIndent, (18 - 72) * TwipsPerPoint);

  // The tab marker sets the first tab stop, kept in order.
  marks.Tab = 48 + 6;
  DropRulerMarker(paragraph, RulerMarker::Tab, marks, RulerMarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.TabStops,
            (std::vector<std::int32_t>{36 * TwipsPerPoint, 100 * TwipsPerPoint}));
  marks.Tab = 200 + 6;
  DropRulerMarker(paragraph, RulerMarker::Tab, marks, RulerMarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.TabStops,
            (std::vector<std::int32_t>{100 * TwipsPerPoint, 150 * TwipsPerPoint}));

  // The first-line marker moves the first line alone.
  marks = PlaceRulerMarks(paragraph, RulerWidth);
  marks.First = 8 + 6 - Half;  // 8 pixels: 6 points
  DropRulerMarker(paragraph, RulerMarker::FirstIndent, marks, RulerMarkerWidth, RulerWidth);
  EXPECT_EQ(paragraph.LeftIndent, 72 * TwipsPerPoint);
  EXPECT_EQ(paragraph.FirstIndent, (6 - 72) * TwipsPerPoint);
}

// A marker dropped where it stands changes nothing, for hanging and
// indented first lines alike.
TEST(ReportRuler, AMarkerDroppedInPlaceKeepsTheParagraph) {
  for (const std::int32_t first : {-36, 0, 27}) {
    SCOPED_TRACE(first);
    ParagraphFormat paragraph;
    paragraph.LeftIndent = 54 * TwipsPerPoint;
    paragraph.FirstIndent = first * TwipsPerPoint;
    paragraph.RightIndent = 0;
    for (const RulerMarker marker : {RulerMarker::FirstIndent, RulerMarker::LeftIndent}) {
      ParagraphFormat dropped = paragraph;
      DropRulerMarker(dropped, marker, PlaceRulerMarks(paragraph, RulerWidth), RulerMarkerWidth,
                      RulerWidth);
      EXPECT_EQ(dropped, paragraph);
    }
  }
}

}  // namespace
}  // namespace zol
