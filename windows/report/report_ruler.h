// The Report window's ruler: where its markers stand for a paragraph, and
// the paragraph format a dropped marker gives.  Positions are pixels of the
// ruler at 96 per inch (points × 4/3); the paragraph keeps twips.
#pragma once

#include <cstdint>

#include "core/rich_text.h"

namespace zol {

enum class RulerMarker { FirstIndent, LeftIndent, RightIndent, Tab };

// A marker's width: a marker placed from a paragraph and dropped where it
// stands gives the paragraph back.
inline constexpr int RulerMarkerWidth = 9;

// The left edges of the markers.
struct RulerMarks {
  int First = 0;
  int Left = 0;
  int Right = 0;
  int Tab = 0;
};

RulerMarks PlaceRulerMarks(const ParagraphFormat& paragraph, int rulerWidth);

// The marker dropped, marks holding every marker's left edge after the drag
// (markers markerWidth pixels wide).
void DropRulerMarker(ParagraphFormat& paragraph, RulerMarker marker, const RulerMarks& marks,
                     int markerWidth, int rulerWidth);

}  // namespace zol
