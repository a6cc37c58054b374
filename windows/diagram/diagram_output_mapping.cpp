/*
 * Moves a window's objects and text items into another device's coordinates and back. The
 * constructor saves each rectangle in the record itself, overwrites the original with the mapped
 * one and keeps a pointer to the record. The destructor follows those pointers and copies the
 * saved values back. There is one saved copy per record, so two lifetimes must not overlap on the
 * same window, and a recorded item must not be deleted in between.
 */
#include "windows/diagram/diagram_output_mapping.h"

#include <algorithm>
#include <cmath>

#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/diagram_window_state.h"

namespace zol {

namespace {

// Stored rectangles hold 16-bit numbers: a place far off the device stays
// far off.
SmallInt Small(std::int32_t v) {
  // Without the clamp the cast would wrap: 40000 would become -25536, on the other side of the
  // page.
  return static_cast<SmallInt>(std::clamp<std::int32_t>(v, -32767, 32767));
}

SmallRect ToSmall(const TRect& r) {
  return {Small(r.Left), Small(r.Top), Small(r.Right), Small(r.Bottom)};
}

// The object's rectangle where the window shows it: in use mode its left
// and top may follow variables (keeping its size), and a line's end too.
TRect PlacedObject(const PlotObjectRec& object, bool design) {
  TRect r{object.theRect.Left, object.theRect.Top, object.theRect.Right, object.theRect.Bottom};
  if (design) return r;
  const bool line = object.ObjectType == PlotObjecttype::PLine;
  // The width is taken before Left changes: 10 to 50 with a value of 100 becomes 100 to 140. A
  // line keeps its right end here, because its end has variables of its own.
  if (const auto left = RoundedVariable(object.VarNo[1])) {
    const int width = r.Right - r.Left;
    r.Left = static_cast<int>(*left);
    if (!line) r.Right = r.Left + width;
  }
  if (const auto top = RoundedVariable(object.VarNo[2])) {
    const int height = r.Bottom - r.Top;
    r.Top = static_cast<int>(*top);
    if (!line) r.Bottom = r.Top + height;
  }
  if (line) {
    if (const auto x = RoundedVariable(object.VarNo[3])) r.Right = static_cast<int>(*x);
    if (const auto y = RoundedVariable(object.VarNo[4])) r.Bottom = static_cast<int>(*y);
  }
  return r;
}

}  // namespace

PlotPoint OutputMapping::Map(PlotPoint p) const {
  const auto along = [&](int v, int from, int to) {
    // Clamped before the cast, since converting a value that does not fit an int is undefined.
    // With From 10, To 20 and Scale 1.5, 110 gives 150 + 20 = 170.
    const Extended scaled = std::nearbyint((v - from) * Scale);
    return static_cast<int>(std::clamp<Extended>(scaled, -1e9L, 1e9L)) + to;
  };
  return {along(p.X, From.X, To.X), along(p.Y, From.Y, To.Y)};
}

// The corners are mapped one by one, so rectangles that share an edge still share it after
// rounding.
TRect OutputMapping::Map(const TRect& r) const {
  const PlotPoint a = Map(PlotPoint{r.Left, r.Top});
  const PlotPoint b = Map(PlotPoint{r.Right, r.Bottom});
  return {a.X, a.Y, b.X, b.Y};
}

ItemsOnDevice::ItemsOnDevice(DiagramWindowState& window, const OutputMapping& mapping)
    : window_(window), mapping_(mapping) {
  // Points to the member copy, not the parameter, so it stays valid until the destructor clears
  // it.
  window.Device = &mapping_;
  const bool design = window.DesignMode();
  for (auto& object : DiagramObjects.ObjectList) {
    if (!window.Holds(object->WindowNo)) continue;
    object->myCopyRect = object->theRect;
    if (object->ObjectType == PlotObjecttype::PPolyLine && object->Pts) {
      object->CopyPts = object->Pts;
      // Moved where the window shows it before it is taken onto the device.
      const PlotPoint shift = PolyLineShift(*object, design);
      ShiftPolyLine(*object, shift.X, shift.Y);
      const int n = PolyPointCount(*object);
      for (int i = 0; i < n; ++i) (*object->Pts)[i] = mapping.Map((*object->Pts)[i]);
    }
    object->theRect = ToSmall(mapping.Map(PlacedObject(*object, design)));
    objects_.push_back(object.get());
  }
  for (auto& item : Diagram.TextList) {
    if (!window.Holds(item->WindowNo)) continue;
    item->CopyRect = item->theRect;
    const PlotPoint corner = mapping.Map(PlotPoint{item->theRect.Left, item->theRect.Top});
    item->theRect = {Small(corner.X), Small(corner.Y), NotMeasured, NotMeasured};
    if (item->Slider) {
      const DiagramSlider& slider = *item->Slider;
      // The mapped place goes into separate fields and HoldLeft and HoldTop stay as they are, so
      // the destructor has nothing to restore here.
      const PlotPoint at = mapping.Map(PlotPoint{slider.HoldLeft, slider.HoldTop});
      item->Slider->PrintLeft = at.X;
      item->Slider->PrintTop = at.Y;
    }
    items_.push_back(item.get());
  }
}

ItemsOnDevice::~ItemsOnDevice() {
  for (PlotObjectRec* object : objects_) {
    object->theRect = object->myCopyRect;
    // CopyPts is filled only for poly-lines that were moved. It is emptied after use so that a
    // later pass cannot bring back old points.
    if (object->CopyPts) {
      object->Pts = object->CopyPts;
      object->CopyPts.reset();
    }
  }
  for (DiagramTextRec* item : items_) item->theRect = item->CopyRect;
  window_.Device = nullptr;
}

}  // namespace zol
