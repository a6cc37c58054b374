/*
 * Turns a point in plot coordinates into the text item or object beneath it, and turns items into
 * the outlines drawn during a drag. OnObject walks the object list from its end and hands each
 * object to the test for its kind. That test sets ObjectID to the part that was hit and clears
 * other selections where needed. OnObject then stores the result in SelectedObjectNo and
 * SelectedObjectPtr. FrameObject reads ObjectID, so it relies on the latest hit test. Text items
 * have their own path through InTextRect, which leaves these globals alone.
 */
#include "windows/plot/plot_hit_test.h"

#include <algorithm>
#include <cstdlib>

#include "core/global_reset.h"
#include "core/poly_hit_test.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_rects.h"

namespace zol {

std::int32_t SelectedObjectNo = -1;
TObjectID ObjectID = TObjectID::Line;
PlotPoint LastPt{NoCrossHair, 0};

namespace {

// Repeats the initial values of the three globals above, so a changed start value must be changed
// in both places.
void ResetHitTest() {
  SelectedObjectNo = -1;
  ObjectID = TObjectID::Line;
  LastPt = {NoCrossHair, 0};
}
ZOL_RESET_HOOK(ResetHitTest)

TRect Grown(TRect r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// Rectangles exclude their right and bottom edges, so the box is 6 pixels wide and high: a handle
// at x = 100 takes 97 to 102.
TRect HandleBox(int x, int y) { return {x - 3, y - 3, x + 3, y + 3}; }

TRect ToRect(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// NearMiss differs from Miss for HitsLine alone, which sounds a cue; OnLineBody and the poly-line
// test count both as no hit.
enum class BodyHit { Miss, Hit, NearMiss };

// The body of a line from a to b: a thin rectangle around it, then the
// distance from the line (a near-vertical line by x, any other by y).
BodyHit LineBody(PlotPoint pt, PlotPoint a, PlotPoint b) {
  // An upright or level line has a rectangle without width or height, which could hold no point,
  // so it is widened first. A vertical line at x = 50 then accepts x from 47 to 52.
  TRect r = Normalised({a.X, a.Y, b.X, b.Y});
  if (r.Right - r.Left < 6) r = {r.Left - 3, r.Top, r.Right + 3, r.Bottom};
  if (a.Y == b.Y) r = {r.Left, r.Top - 3, r.Right, r.Bottom + 3};
  if (!InRect(pt, r)) return BodyHit::Miss;
  const std::int64_t dx = b.X - a.X;
  // This must come before the division below, which would otherwise meet a dx of 0. The distance
  // is taken from a alone: for a line from x = 50 to 53 the rectangle reaches 55, and a point at
  // 54 or 55 is a NearMiss.
  if (std::abs(dx) < 4) return std::abs(pt.X - a.X) < 4 ? BodyHit::Hit : BodyHit::NearMiss;
  // The height of the line at the point's x, computed in 64 bits so that the product cannot
  // overflow. For a line from (10, 20) to (110, 70) and a point (50, 44), yl is 50 * 40 / 100 + 20
  // = 40; the distance of 4 is a hit.
  const std::int64_t yl = static_cast<std::int64_t>(b.Y - a.Y) * (pt.X - a.X) / dx + a.Y;
  return std::abs(yl - pt.Y) < 7 ? BodyHit::Hit : BodyHit::Miss;
}

// Inside the rectangle with corners rounded by ellipses c wide and high.
bool InRoundRect(PlotPoint pt, const TRect& r, int c) {
  if (!InRect(pt, r)) return false;
  const double rx = std::min(c, r.Right - r.Left) / 2.0, ry = std::min(c, r.Bottom - r.Top) / 2.0;
  // A curvature of 0 means square corners, and leaving here also avoids dividing by zero below.
  if (rx <= 0 || ry <= 0) return true;
  const double x = pt.X + 0.5, y = pt.Y + 0.5;
  // The point is measured from the nearest corner centre; along the straight sides the difference
  // is 0 in one direction. With r = (0, 0, 100, 60) and c = 20, point (1, 1) gives 0.85² + 0.85² =
  // 1.445 and misses, while (50, 1) gives 0.7225 and hits.
  const double cx = x < r.Left + rx ? r.Left + rx : x > r.Right - rx ? r.Right - rx : x;
  const double cy = y < r.Top + ry ? r.Top + ry : y > r.Bottom - ry ? r.Bottom - ry : y;
  const double ex = (x - cx) / rx, ey = (y - cy) / ry;
  return ex * ex + ey * ey <= 1;
}

bool InEllipse(PlotPoint pt, const TRect& r) {
  if (!InRect(pt, r)) return false;
  // Passing InRect proves that the rectangle is at least one pixel wide and high, so neither a nor
  // b is 0.
  const double a = (r.Right - r.Left) / 2.0, b = (r.Bottom - r.Top) / 2.0;
  const double ex = (pt.X + 0.5 - (r.Left + a)) / a, ey = (pt.Y + 0.5 - (r.Top + b)) / b;
  return ex * ex + ey * ey <= 1;
}

std::vector<PlotPoint> PolyPoints(const PlotObjectRec& object) {
  if (!object.Pts) return {};
  const int n = std::clamp<int>(object.NPts, 0, MaxPolyPoints);
  return {object.Pts->begin(), object.Pts->begin() + n};
}

// Pressing an object that is already selected keeps the whole selection, so that a group can be
// dragged by one of its members.
void UnselectUnless(const PlotObjectRec& object, bool shift) {
  if (!object.Selected && !shift) UnselectAll();
}

// The test of one box, ellipse or picture.
bool HitsBoxLike(PlotObjectRec& object, PlotPoint pt, bool shift) {
  SmallRect& s = object.theRect;
  // s refers to the record itself, so the swap lasts. It also makes handle 0 the top-left corner
  // whichever way the box was drawn.
  if (s.Right < s.Left) std::swap(s.Left, s.Right);
  if (s.Bottom < s.Top) std::swap(s.Top, s.Bottom);
  const TRect r = ToRect(s);
  const int midX = (r.Left + r.Right) / 2, midY = (r.Top + r.Bottom) / 2;
  const PlotPoint handles[8] = {{r.Left, r.Top},    {midX, r.Top},       {r.Right, r.Top},
                                {r.Right, midY},    {r.Right, r.Bottom}, {midX, r.Bottom},
                                {r.Left, r.Bottom}, {r.Left, midY}};
  // The handles run clockwise from the top left, and the TObjectID values from Box1 on must keep
  // that order: h = 4, the bottom-right corner, gives Box1 + 4.
  for (int h = 0; h < 8; ++h) {
    if (!InRect(pt, HandleBox(handles[h].X, handles[h].Y))) continue;
    UnselectAll();
    ObjectID = static_cast<TObjectID>(static_cast<int>(TObjectID::Box1) + h);
    return true;
  }
  bool body = false;
  // ObjectID is written even when the body is missed, so it has a meaning only after a test that
  // returned true.
  switch (object.ObjectType) {
    case PlotObjecttype::PBox:
      body = InRoundRect(pt, r, object.Curvature);
      ObjectID = TObjectID::Box;
      break;
    case PlotObjecttype::PCircle:
      body = InEllipse(pt, r);
      ObjectID = TObjectID::Circle;
      break;
    default:
      body = InRect(pt, r);
      ObjectID = TObjectID::Meta;
      break;
  }
  if (body) UnselectUnless(object, shift);
  return body;
}

bool HitsLine(PlotObjectRec& object, PlotPoint pt, bool shift) {
  const SmallRect& s = object.theRect;
  // Here theRect holds two end points, not a normalised box. Swapping its sides as HitsBoxLike
  // does could turn a rising line into a falling one.
  const PlotPoint a{s.Left, s.Top}, b{s.Right, s.Bottom};
  if (InRect(pt, HandleBox(a.X, a.Y)) || InRect(pt, HandleBox(b.X, b.Y))) {
    UnselectAll();
    ObjectID = InRect(pt, HandleBox(a.X, a.Y)) ? TObjectID::Corner1 : TObjectID::Corner2;
    return true;
  }
  const BodyHit hit = LineBody(pt, a, b);
  // A near miss sounds but still returns false, so OnObject goes on to the objects behind.
  if (hit == BodyHit::NearMiss) PlaySoundNumber(FormatInfo.Sounds[1]);
  if (hit != BodyHit::Hit) return false;
  UnselectUnless(object, shift);
  ObjectID = TObjectID::Line;
  return true;
}

bool HitsPolyLine(PlotObjectRec& object, PlotPoint pt, bool shift) {
  object.theRect = PolyBounds(object);
  // SelectedPt counts vertices from 1; 0 stands for the whole figure and -1 for no mark. An old
  // mark is dropped before the bounds test, so a press that misses this poly-line clears it too.
  if (object.SelectedPt > 0) {
    myInvalidate(ObjectArea(object));
    object.SelectedPt = -1;
    UpdatePolyBounds(object);
  }
  // Growing by 3 matches the reach of HandleBox, so the handle of a vertex on the very edge can
  // still be pressed.
  if (!InRect(pt, Grown(Normalised(ToRect(object.theRect)), 3))) return false;
  UnselectUnless(object, shift);
  const std::vector<PlotPoint> points = PolyPoints(object);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!InRect(pt, HandleBox(points[i].X, points[i].Y))) continue;
    UnselectAll();
    myInvalidate(ObjectArea(object));
    ObjectID = TObjectID::PolyLinePt;
    object.SelectedPt = static_cast<SmallInt>(i + 1);
    object.Selected = true;
    return true;
  }
  bool hit = false;
  // SingleArrow marks an open line, which is hit on its segments; without it the figure is closed
  // and its inside counts.
  if (object.SingleArrow) {
    for (std::size_t i = 1; i < points.size() && !hit; ++i)
      hit = LineBody(pt, points[i - 1], points[i]) == BodyHit::Hit;
  } else {
    hit = InsidePolyObject(object, pt);
  }
  if (!hit) return false;
  ObjectID = TObjectID::PolyLinePt;
  object.SelectedPt = 0;
  return true;
}

}  // namespace

// The object's theRect is passed on as the bounds, so it must be up to date with the points;
// HitsPolyLine refreshes it first.
bool InsidePolyObject(const PlotObjectRec& object, PlotPoint pt) {
  std::vector<SmallPoint> small;
  for (const PlotPoint& p : PolyPoints(object))
    small.push_back({static_cast<SmallInt>(p.X), static_cast<SmallInt>(p.Y)});
  return PointInPolyObject({static_cast<SmallInt>(pt.X), static_cast<SmallInt>(pt.Y)}, small,
                           object.theRect);
}

bool OnLineBody(PlotPoint pt, PlotPoint a, PlotPoint b) {
  return LineBody(pt, a, b) == BodyHit::Hit;
}

TRect TextHitRect(const PlotTextRec& text) {
  TRect r = ToRect(text.theRect);
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  // With Top 100, Bottom 80 and SizeNo 12, the swap gives 80 to 100 and the shift 92 to 112.
  if (r.Bottom < r.Top) {
    std::swap(r.Top, r.Bottom);
    r.Top += text.SizeNo;
    r.Bottom += text.SizeNo;
  }
  return r;
}

std::int32_t InTextRect(PlotPoint pt, bool shift) {
  std::int32_t result = -1;
  TextItemList& texts = *WorkingPlot.PlotTextList;
  // The loop does not stop at a hit. If unselected items 2 and 5 overlap under a plain press, 2 is
  // selected first, then 5 clears it and is returned; with shift both toggle.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    PlotTextRec& text = *texts[i];
    if (!InRect(pt, TextHitRect(text))) continue;
    if (shift) {
      text.Selected = !text.Selected;
    } else {
      if (!text.Selected) UnselectAll();
      text.Selected = true;
    }
    result = static_cast<std::int32_t>(i);
  }
  return result;
}

SmallRect PolyBounds(const PlotObjectRec& object) {
  // The reversed extremes let the first point replace all four sides.
  SmallRect r{32766, 32766, -32766, -32766};
  for (const PlotPoint& p : PolyPoints(object)) {
    r.Left = static_cast<SmallInt>(std::min<int>(r.Left, p.X));
    r.Top = static_cast<SmallInt>(std::min<int>(r.Top, p.Y));
    r.Right = static_cast<SmallInt>(std::max<int>(r.Right, p.X));
    r.Bottom = static_cast<SmallInt>(std::max<int>(r.Bottom, p.Y));
  }
  return r;
}

std::int32_t OnObject(PlotPoint pt, bool shift) {
  SelectedObjectNo = -1;
  ObjectItemList& objects = *WorkingPlot.PlotObjectList;
  // Testing i before decrementing keeps the unsigned index from wrapping, also for an empty list.
  for (std::size_t i = objects.size(); i-- > 0;) {
    PlotObjectRec& object = *objects[i];
    bool hit = false;
    switch (object.ObjectType) {
      case PlotObjecttype::PLine: hit = HitsLine(object, pt, shift); break;
      case PlotObjecttype::PBox:
      case PlotObjecttype::PCircle:
      case PlotObjecttype::PMeta: hit = HitsBoxLike(object, pt, shift); break;
      case PlotObjecttype::PPolyLine: hit = HitsPolyLine(object, pt, shift); break;
      default: break;
    }
    if (hit) {
      SelectedObjectNo = static_cast<std::int32_t>(i);
      break;
    }
  }
  // The pointer is cleared along with the index, so that no earlier object stays current after a
  // miss.
  if (SelectedObjectNo < 0) {
    SelectedObjectPtr = nullptr;
    return -1;
  }
  PlotObjectRec& object = *objects[static_cast<std::size_t>(SelectedObjectNo)];
  SelectedObjectPtr = &object;
  object.Selected = shift ? !object.Selected : true;
  return SelectedObjectNo;
}

TObjectID BodyOf(const PlotObjectRec& object, TObjectID otherwise) {
  switch (object.ObjectType) {
    case PlotObjecttype::PLine: return TObjectID::Line;
    case PlotObjecttype::PBox: return TObjectID::Box;
    case PlotObjecttype::PCircle: return TObjectID::Circle;
    case PlotObjecttype::PMeta: return TObjectID::Meta;
    case PlotObjecttype::PPolyLine: return TObjectID::PolyLinePt;
    default: return otherwise;
  }
}

bool GroupSelected() { return NObjectItemsSelected() > 1 || NTextItemsSelected() > 0; }

ItemOutline FrameObject(const PlotObjectRec& object) {
  // ObjectID describes the pressed object alone, so in a group the shape must come from each
  // object's own type.
  const TObjectID id = GroupSelected() ? BodyOf(object, ObjectID) : ObjectID;
  ItemOutline outline;
  outline.color = object.LineColor;
  outline.rect = ToRect(object.theRect);
  outline.curvature = object.Curvature;
  using Shape = ItemOutline::Shape;
  switch (id) {
    case TObjectID::Line:
    case TObjectID::Corner1:
    case TObjectID::Corner2: outline.shape = Shape::Line; break;
    case TObjectID::Box: outline.shape = Shape::RoundRect; break;
    case TObjectID::Circle: outline.shape = Shape::Ellipse; break;
    case TObjectID::Meta: outline.shape = Shape::Rect; break;
    case TObjectID::PolyLinePt:
      outline.shape = Shape::PolyLine;
      outline.points = PolyPoints(object);
      break;
    case TObjectID::RTF: break;
    // The eight box handles are shared by boxes, pictures and ellipses, so the object's type
    // decides the shape.
    default:
      outline.shape = object.ObjectType == PlotObjecttype::PBox    ? Shape::RoundRect
                      : object.ObjectType == PlotObjecttype::PMeta ? Shape::Rect
                                                                   : Shape::Ellipse;
      break;
  }
  return outline;
}

TRect FrameText(const SmallRect& rect) {
  TRect r = ToRect(rect);
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) {
    std::swap(r.Top, r.Bottom);
    r.Top += 6;
    r.Bottom += 6;
  }
  if (r.Right - r.Left < 4) r = {r.Left - 3, r.Top, r.Right + 3, r.Bottom};
  if (r.Bottom - r.Top < 5) r = {r.Left, r.Top - 3, r.Right, r.Bottom + 3};
  return r;
}

ItemOutline Frameit(const TRect& plotRect, bool polar) {
  ItemOutline outline;
  outline.rect = plotRect;
  outline.shape = ItemOutline::Shape::Rect;
  if (polar) {
    // Halving in integers makes the diameter even: a span of 301 gives r = 150 and a circle 300
    // wide.
    const int r = (WorkingPlot.HMax - WorkingPlot.H0) / 2;
    outline.shape = ItemOutline::Shape::Ellipse;
    outline.rect = {plotRect.Left, plotRect.Top, plotRect.Left + 2 * r, plotRect.Top + 2 * r};
  }
  return outline;
}

TRect ObjectArea(const PlotObjectRec& object) {
  return Grown(Normalised(ToRect(object.theRect)), 3);
}

void myInvalidate(const TRect& /*area*/) {
  // The view repaints the whole client; the area only says what changed.
  LastPt.X = NoCrossHair;
  PlotView().Repaint();
}

}  // namespace zol
