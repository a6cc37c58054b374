/*
 * Decides which graphic object, part of an object or hot area lies under a point given in diagram
 * coordinates. OnObject walks the object list from its end, tries an object's handles or vertices
 * before its body, and stops at the first hit. It leaves the answer in the window's
 * SelectedObjectNo, SelectedObjectPtr and ObjectID, and for a poly-line also in the object's
 * SelectedPt and Selected. The helpers before it compare the point with rectangles, ellipses and
 * lines. The outlines of the two frames are drawn here too, moved from diagram to window
 * coordinates by the scroll positions.
 */
#include "windows/diagram/diagram_hit_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/drawing_state.h"
#include "core/poly_hit_test.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "diagram/diagram_items.h"
#include "plot/box_handles.h"
#include "plot/diagram_objects.h"
#include "plot/plot_canvas.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/diagram/diagram_object_drawing.h"

namespace zol {

namespace {

constexpr int HandleHalf = 3;
// A line narrower than this, or without height, is widened to be hit.
constexpr int NarrowLine = 6;
constexpr int LineWiden = 3;
// Measured straight up or down from the line at the point's X, not at right angles to it.
constexpr int LineDistance = 6;
// End points this close horizontally make a nearly vertical line.
constexpr int NearlyVertical = 3;
constexpr int PolyBoundsWiden = 2;
constexpr int LargestSmall = 32766;
constexpr int WarningSound = 2;

// Right and bottom edges are outside, as the window's rectangles have them.
bool Inside(const TRect& r, PlotPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// A handle reaches from 3 before its centre to 2 after it, because Inside leaves out the far
// edges: a handle at 100 is hit from 97 to 102.
bool OnHandle(PlotPoint handle, PlotPoint p) {
  return Inside(
      {handle.X - HandleHalf, handle.Y - HandleHalf, handle.X + HandleHalf, handle.Y + HandleHalf},
      p);
}

// Copies the corners without ordering them. For a line they are its two end points, so Left may
// exceed Right.
TRect Stored(const SmallRect& s) { return {s.Left, s.Top, s.Right, s.Bottom}; }

// Inside the ellipse that fills r, measured at the pixel's centre.
bool InEllipse(const TRect& r, double x, double y) {
  const double a = (r.Right - r.Left) / 2.0;
  const double b = (r.Bottom - r.Top) / 2.0;
  // An empty or reversed rectangle holds no ellipse, and the divisions below need half-axes above
  // zero.
  if (a <= 0 || b <= 0) return false;
  // Offsets are scaled so that the ellipse becomes a unit circle. In a 10 by 10 box at the origin,
  // pixel (0, 4) gives -0.9 and -0.1, sum of squares 0.82, inside; pixel (0, 0) gives 1.62,
  // outside.
  const double dx = (x + 0.5 - (r.Left + a)) / a;
  const double dy = (y + 0.5 - (r.Top + b)) / b;
  return dx * dx + dy * dy <= 1;
}

// Inside r with its corners rounded by ellipses of corner by corner.
bool InRoundRect(const TRect& r, int corner, PlotPoint p) {
  if (!Inside(r, p)) return false;
  // Limited to half of each side so that opposite corners never overlap; left and right, or top
  // and bottom, then cannot both be true below.
  const int radius = std::min({corner / 2, (r.Right - r.Left) / 2, (r.Bottom - r.Top) / 2});
  if (radius <= 0) return true;
  const bool left = p.X < r.Left + radius, right = p.X >= r.Right - radius;
  const bool top = p.Y < r.Top + radius, bottom = p.Y >= r.Bottom - radius;
  // Only the four corner squares are cut by an ellipse; a point elsewhere in the rectangle is
  // already a hit.
  if (!(left || right) || !(top || bottom)) return true;
  // The whole ellipse is rebuilt from its corner. With r 100 by 60 at the origin and corner 20,
  // the radius is 10 and the top left ellipse fills 0 to 20: point (2, 2) gives 1.125 and misses,
  // (3, 3) gives 0.845 and hits.
  const int cornerLeft = left ? r.Left : r.Right - 2 * radius;
  const int cornerTop = top ? r.Top : r.Bottom - 2 * radius;
  return InEllipse({cornerLeft, cornerTop, cornerLeft + 2 * radius, cornerTop + 2 * radius}, p.X,
                   p.Y);
}

// A line's rectangle, widened by 3 on each side when narrower than 6 and
// above and below when flat, so that a thin line can be hit.
TRect Widened(TRect r) {
  // Needs an ordered rectangle, since a negative width would count as narrow; both callers
  // normalize first.
  if (r.Right - r.Left < NarrowLine) {
    r.Left -= LineWiden;
    r.Right += LineWiden;
  }
  if (r.Bottom == r.Top) {
    r.Top -= LineWiden;
    r.Bottom += LineWiden;
  }
  return r;
}

// A line's body: its rectangle widened when narrow or flat, then the
// distance from the line at the point's X.  A nearly vertical line that the
// point misses sounds the warning when sound is true.
bool OnDiagramLineBody(PlotPoint a, PlotPoint b, PlotPoint p, bool sound) {
  if (!Inside(Widened(Normalized({a.X, a.Y, b.X, b.Y})), p)) return false;
  // More than 3 apart also means that the divisor below is not zero. For a line from (0, 0) to
  // (100, 50) and the point (40, 24), y is 20, the distance 4, and the line is hit.
  if (std::abs(b.X - a.X) > NearlyVertical) {
    const long long y =
        a.Y + static_cast<long long>(p.X - a.X) * (b.Y - a.Y) / static_cast<long long>(b.X - a.X);
    return std::llabs(y - p.Y) <= LineDistance;
  }
  // The widened rectangle can hold points further than 3 from a. With ends at X 10 and 13 it spans
  // 7 to 15, so X 14 and 15 miss here and reach the sound.
  if (std::abs(p.X - a.X) <= NearlyVertical) return true;
  if (sound) PlaySoundNumber(FormatInfo.Sounds[WarningSound]);
  return false;
}

// A poly-line segment: as a line body, measured from the end with the
// smaller Y.
bool OnSegment(PlotPoint a, PlotPoint b, PlotPoint p) {
  const TRect n = Normalized({a.X, a.Y, b.X, b.Y});
  if (!Inside(Widened(n), p)) return false;
  if (n.Right - n.Left <= NearlyVertical) return std::abs(p.X - n.Left) <= NearlyVertical;
  // Normalizing loses which end was on which side, so the X belonging to the smaller Y is picked
  // again.
  const int xa = b.Y < a.Y ? b.X : a.X;
  // The distance from xa serves lines falling to either side. From (100, 0) to (0, 50), the point
  // (60, 20) is 40 away from xa, which gives y = 20.
  const long long y =
      n.Top + static_cast<long long>(std::abs(p.X - xa)) * (n.Bottom - n.Top) / (n.Right - n.Left);
  return std::llabs(y - p.Y) <= LineDistance;
}

// Must keep the order of BoxHandlePoints, as OnObject uses one index for both.
const TObjectID HandleParts[] = {TObjectID::Box1, TObjectID::Box2, TObjectID::Box3,
                                 TObjectID::Box4, TObjectID::Box5, TObjectID::Box6,
                                 TObjectID::Box7, TObjectID::Box8};

void Outline(const DiagramWindowState& window, PlotCanvas& canvas, const TRect& r) {
  const int x = window.ScrollX, y = window.ScrollY;
  // The first corner is repeated to close the outline.
  canvas.PolyLine({{r.Left - x, r.Top - y},
                   {r.Left - x, r.Bottom - y},
                   {r.Right - x, r.Bottom - y},
                   {r.Right - x, r.Top - y},
                   {r.Left - x, r.Top - y}});
}

}  // namespace

void SetPolyLineRect(PlotObjectRec& object) {
  const int n = PolyPointCount(object);
  if (object.NPts <= 0 || n == 0) {
    object.theRect = {LargestSmall, LargestSmall, -LargestSmall, -LargestSmall};
    return;
  }
  // Starts inverted, so that the first point within the limits sets all four sides.
  int left = LargestSmall, top = LargestSmall, right = -LargestSmall, bottom = -LargestSmall;
  for (int i = 0; i < n; ++i) {
    const PlotPoint p = (*object.Pts)[i];
    left = std::min(left, p.X);
    top = std::min(top, p.Y);
    right = std::max(right, p.X);
    bottom = std::max(bottom, p.Y);
  }
  // Clamped before the conversion, so that a far point lands on the limit instead of wrapping
  // round.
  const auto small = [](int v) {
    return static_cast<SmallInt>(std::clamp(v, -LargestSmall, LargestSmall));
  };
  object.theRect = {small(left), small(top), small(right), small(bottom)};
}

void FrameIt(const DiagramWindowState& window, PlotCanvas& canvas) {
  Outline(window, canvas, window.DiagRect);
}

void FrameHotArea(const DiagramWindowState& window, PlotCanvas& canvas) {
  Outline(window, canvas, window.HotArea);
}

std::int32_t inHotArea(const DiagramWindowState& window, PlotPoint pt, bool ctrl, bool shift) {
  if (Printing) return -1;
  const auto& areas = Diagram.HotAreaList;
  // Searched from the front, so the earliest area wins where several overlap; areas that are
  // skipped do not end the search.
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const HotAreaRec& area = *areas[i];
    if (area.inWindowNo != window.DiagramWindowNo()) continue;
    if (!area.Enabled && !(ctrl && shift)) continue;
    if (Inside(PlacedHotArea(area), pt)) return static_cast<std::int32_t>(i + 1);
  }
  return -1;
}

// Returns the 0-based place in the object list, or -1. A miss unselects nothing, so clearing the
// selection on an empty spot is left to the caller.
std::int32_t DiagramModel::OnObject(DiagramWindowState& window, PlotPoint MPt, bool doClear,
                                    bool shift) {
  window.SelectedObjectNo = -1;
  auto& objects = DiagramObjects.ObjectList;
  // A body hit keeps the selection of an object already selected, so that
  // a drag moves all selected items together.
  const auto clearForBody = [&](const PlotObjectRec& object) {
    if (doClear && !object.Selected && !shift) UnselectAll(window);
  };
  // Unlike a body hit, a handle hit clears the selection even with Shift held or when the object
  // is already selected.
  const auto clearForHandle = [&] {
    if (doClear) UnselectAll(window);
  };
  for (std::int32_t i = static_cast<std::int32_t>(objects.size()) - 1;
       i >= 0 && window.SelectedObjectNo < 0; --i) {
    PlotObjectRec& object = *objects[static_cast<std::size_t>(i)];
    if (!window.Holds(object.WindowNo)) continue;
    const TRect stored = Stored(object.theRect);
    switch (object.ObjectType) {
      case PlotObjecttype::PLine: {
        // The stored corners are the line's ends in their own order; normalizing them would
        // exchange the ends of some lines.
        const PlotPoint first{stored.Left, stored.Top}, second{stored.Right, stored.Bottom};
        if (OnHandle(first, MPt) || OnHandle(second, MPt)) {
          window.ObjectID = OnHandle(first, MPt) ? TObjectID::Corner1 : TObjectID::Corner2;
          clearForHandle();
          window.SelectedObjectNo = i;
          Refresh(window);
        } else if (OnDiagramLineBody(first, second, MPt, true)) {
          window.ObjectID = TObjectID::Line;
          clearForBody(object);
          window.SelectedObjectNo = i;
        }
        break;
      }
      case PlotObjecttype::PBox:
      case PlotObjecttype::PCircle:
      case PlotObjecttype::PMeta:
      case PlotObjecttype::PRTF: {
        TRect r = Normalized(stored);
        // The part left of or above zero is cut off, and the rounded corners or the ellipse are
        // then fitted to what remains.
        r.Left = std::max(r.Left, 0);
        r.Top = std::max(r.Top, 0);
        const auto handles = BoxHandlePoints(stored);
        for (int k = 0; k < 8 && window.SelectedObjectNo < 0; ++k) {
          if (!OnHandle(handles[k], MPt)) continue;
          window.ObjectID = HandleParts[k];
          clearForHandle();
          window.SelectedObjectNo = i;
        }
        if (window.SelectedObjectNo >= 0) break;
        // ObjectID is set below whether or not the body is hit, so it has a meaning only when
        // SelectedObjectNo is not negative.
        bool body = false;
        if (object.ObjectType == PlotObjecttype::PBox) {
          body = InRoundRect(r, object.Curvature, MPt);
          window.ObjectID = TObjectID::Box;
        } else if (object.ObjectType == PlotObjecttype::PCircle) {
          body = Inside(r, MPt) && InEllipse(r, MPt.X, MPt.Y);
          window.ObjectID = TObjectID::Circle;
        } else {
          body = Inside(stored, MPt);
          window.ObjectID =
              object.ObjectType == PlotObjecttype::PMeta ? TObjectID::Meta : TObjectID::RTF;
        }
        if (body) {
          clearForBody(object);
          window.SelectedObjectNo = i;
        }
        break;
      }
      case PlotObjecttype::PPolyLine: {
        // The bounds are worked out afresh from the points, so this search writes to the object
        // even when it misses.
        SetPolyLineRect(object);
        if (object.SelectedPt > 0) Refresh(window);
        // -1 stands for no part, 0 for the whole line and k + 1 for the vertex at index k.
        object.SelectedPt = -1;
        const int n = PolyPointCount(object);
        const TRect bounds = Stored(object.theRect);
        // The bounds end on the outermost points, which Inside would leave out. With the rightmost
        // point at 100, X up to 101 still passes.
        const TRect widened{bounds.Left - PolyBoundsWiden, bounds.Top - PolyBoundsWiden,
                            bounds.Right + PolyBoundsWiden, bounds.Bottom + PolyBoundsWiden};
        if (n == 0 || !Inside(widened, MPt)) break;
        const auto& points = *object.Pts;
        for (int k = 0; k < n; ++k) {
          if (!OnHandle(points[k], MPt)) continue;
          // Clearing comes before the marks are set, so that it cannot undo them.
          clearForHandle();
          window.ObjectID = TObjectID::PolyLinePt;
          object.SelectedPt = static_cast<SmallInt>(k + 1);
          object.Selected = true;
          window.SelectedObjectNo = i;
          break;
        }
        if (window.SelectedObjectNo >= 0) break;
        bool body = false;
        // With SingleArrow the line is an open chain and is tested segment by segment; a lone
        // point has no segment and can be hit only by its handle. Otherwise the points go to
        // PointInPolyObject as one figure.
        if (object.SingleArrow) {
          for (int k = 1; k < n && !body; ++k) body = OnSegment(points[k - 1], points[k], MPt);
        } else {
          std::vector<SmallPoint> corners;
          for (int k = 0; k < n; ++k)
            corners.push_back(
                {static_cast<SmallInt>(points[k].X), static_cast<SmallInt>(points[k].Y)});
          body = PointInPolyObject({static_cast<SmallInt>(MPt.X), static_cast<SmallInt>(MPt.Y)},
                                   corners, object.theRect);
        }
        if (body) {
          clearForBody(object);
          window.ObjectID = TObjectID::PolyLinePt;
          object.SelectedPt = 0;
          object.Selected = true;
          window.SelectedObjectNo = i;
        }
        break;
      }
      default: break;
    }
  }
  // A borrowed pointer: the list owns the object, so it must not be used after the object leaves
  // the list.
  window.SelectedObjectPtr = window.SelectedObjectNo >= 0
                                 ? objects[static_cast<std::size_t>(window.SelectedObjectNo)].get()
                                 : nullptr;
  return window.SelectedObjectNo;
}

}  // namespace zol
