// Picking the shown plot's text items and graphic objects with the mouse,
// and the outlines drawn over items and the plot rectangle while they are
// dragged.  Points are plot coordinates (client coordinates plus the scroll
// positions).  A point lies in a rectangle when Left <= x < Right and
// Top <= y < Bottom.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "plot/object_handle.h"
#include "plot/plot_records.h"

namespace zol {

// The object last hit (-1: none) and the part of it.
extern std::int32_t SelectedObjectNo;
extern TObjectID ObjectID;
// Where the crosshair is drawn now (client coordinates); X -9999: none.
extern PlotPoint LastPt;
inline constexpr int NoCrossHair = -9999;

// The index of the last text item under pt (-1: none).  Every item under
// the point is treated: with shift its selection toggles, otherwise an
// unselected item clears the rest of the selection and becomes selected.
std::int32_t InTextRect(PlotPoint pt, bool shift);
// The front-most object under pt (-1: none), with SelectedObjectNo,
// SelectedObjectPtr and ObjectID; the selection changes as a press asks.
// A box, ellipse or picture tried is normalised in its record.
std::int32_t OnObject(PlotPoint pt, bool shift);

// The point lies on the body of the line from a to b (within 3 pixels of a
// near-vertical line's x, else within 6 pixels of its y).
bool OnLineBody(PlotPoint pt, PlotPoint a, PlotPoint b);
// The point lies inside the poly-line's figure, closed from its last point
// to its first (a miss outside its rectangle).
bool InsidePolyObject(const PlotObjectRec& object, PlotPoint pt);

// The rectangle a text item is hit in: normalised, an upside-down one moved
// down by its size.
TRect TextHitRect(const PlotTextRec& text);
// A poly-line's bounds from its points; without points the empty bounds
// (32766, 32766, -32766, -32766).
SmallRect PolyBounds(const PlotObjectRec& object);

// The outline of an item as the overlay draws it, in plot coordinates.
struct ItemOutline {
  enum class Shape : std::uint8_t { None, Line, RoundRect, Rect, Ellipse, PolyLine };
  Shape shape = Shape::None;
  TRect rect;
  int curvature = 0;
  std::vector<PlotPoint> points;
  TColor color = 0;
};
// The ObjectID of the object's body (the whole object, no handle);
// otherwise for a kind without one.
TObjectID BodyOf(const PlotObjectRec& object, TObjectID otherwise);
// More than one object, or any text item, is selected: a drag moves the
// objects whole.
bool GroupSelected();
// An object's outline by ObjectID, in its line colour; of the whole object
// when a group is selected.
ItemOutline FrameObject(const PlotObjectRec& object);
// The dotted frame of a text rectangle: normalised (an upside-down one moved
// 6 pixels down) and widened when thin.
TRect FrameText(const SmallRect& rect);
// The outline of the plot rectangle: a circle of diameter HMax - H0 (even)
// at its top-left corner on a polar plot, else the rectangle.
ItemOutline Frameit(const TRect& plotRect, bool polar);
// The area of an object that a change repaints: normalised, grown by 3.
TRect ObjectArea(const PlotObjectRec& object);
// A repaint of the area (normalised, grown by 4); the crosshair is gone.
void myInvalidate(const TRect& area);

}  // namespace zol
