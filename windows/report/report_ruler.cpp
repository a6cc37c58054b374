#include "windows/report/report_ruler.h"

#include <algorithm>
#include <cmath>

namespace zol {

namespace {

int TwipsToPixels(std::int32_t twips) {
  return static_cast<int>(std::lround(twips * 4.0 / 3.0 / TwipsPerPoint));
}

std::int32_t PixelsToTwips(int pixels) {
  return static_cast<std::int32_t>(std::lround(pixels * 3.0 / 4.0)) * TwipsPerPoint;
}

}  // namespace

// The paragraph keeps its indents as rich text does: LeftIndent for the
// lines after the first, FirstIndent from there to the first line's start.
// The ruler's markers stand at the two lines' starts.
RulerMarks PlaceRulerMarks(const ParagraphFormat& paragraph, int rulerWidth) {
  RulerMarks marks;
  marks.First = TwipsToPixels(paragraph.LeftIndent + paragraph.FirstIndent) + 2;
  marks.Left = TwipsToPixels(paragraph.LeftIndent) + 2;
  marks.Tab = (paragraph.TabStops.empty() ? 0 : TwipsToPixels(paragraph.TabStops.back())) + 7;
  marks.Right = rulerWidth - (TwipsToPixels(paragraph.RightIndent) + 6) - 6;
  return marks;
}

void DropRulerMarker(ParagraphFormat& paragraph, RulerMarker marker, const RulerMarks& marks,
                     int markerWidth, int rulerWidth) {
  const int half = markerWidth / 2;
  switch (marker) {
    case RulerMarker::FirstIndent:
    case RulerMarker::LeftIndent: {
      // Either line start moves alone: the other stays where its marker is.
      const std::int32_t firstLine = marker == RulerMarker::FirstIndent
                                         ? PixelsToTwips(marks.First + half - 6)
                                         : paragraph.LeftIndent + paragraph.FirstIndent;
      paragraph.LeftIndent = PixelsToTwips(marks.Left + half - 6);
      paragraph.FirstIndent = firstLine - paragraph.LeftIndent;
      break;
    }
    case RulerMarker::RightIndent:
      paragraph.RightIndent = PixelsToTwips(rulerWidth + half - marks.Right - 2 - 12);
      break;
    case RulerMarker::Tab: {
      const std::int32_t stop = std::max(0, PixelsToTwips(marks.Tab - 6));
      if (paragraph.TabStops.empty())
        paragraph.TabStops.push_back(stop);
      else
        paragraph.TabStops.front() = stop;
      std::sort(paragraph.TabStops.begin(), paragraph.TabStops.end());
      break;
    }
  }
}

}  // namespace zol
