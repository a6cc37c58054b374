// The zoom of a diagram window: every item of the window is scaled by one
// factor and shifted so that the scaled extent starts where the scaled
// extent's corner lies; fonts keep a readable size and lines a drawable
// width.  Buttons, controls and hot areas are not part of the undo copy,
// so Undo takes back the text items, objects and picture only.
#include <algorithm>
#include <cmath>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// The margin that a fit leaves at the right and bottom.
constexpr std::int32_t FitMargin = 15;
constexpr std::int32_t SmallestFont = 6;
constexpr std::int32_t ThinnestLine = 1;
constexpr std::int32_t ThickestLine = 10;

// One scale and the shift that follows it.
struct Scaling {
  Extended s = 1;
  std::int32_t dx = 0, dy = 0;

  std::int32_t Size(std::int32_t v) const { return static_cast<std::int32_t>(std::lround(v * s)); }
  std::int32_t X(std::int32_t v) const { return Size(v) - dx; }
  std::int32_t Y(std::int32_t v) const { return Size(v) - dy; }
  std::int32_t Font(std::int32_t v) const { return std::max(SmallestFont, Size(v)); }
  SmallRect Rect(const SmallRect& r) const {
    return {static_cast<SmallInt>(X(r.Left)), static_cast<SmallInt>(Y(r.Top)),
            static_cast<SmallInt>(X(r.Right)), static_cast<SmallInt>(Y(r.Bottom))};
  }
  TRect Rect(const TRect& r) const { return {X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)}; }
};

void ZoomTexts(const DiagramWindowState& window, const Scaling& z) {
  for (auto& item : Diagram.TextList) {
    if (!window.Holds(item->WindowNo)) continue;
    item->theRect.Left = static_cast<SmallInt>(z.X(item->theRect.Left));
    item->theRect.Top = static_cast<SmallInt>(z.Y(item->theRect.Top));
    // The next paint measures the item in its new size.
    item->theRect.Right = item->theRect.Bottom = NotMeasured;
    item->SizeNo = static_cast<SmallInt>(z.Font(item->SizeNo));
  }
}

void ZoomObjects(const DiagramWindowState& window, const Scaling& z) {
  for (auto& object : DiagramObjects.ObjectList) {
    if (!window.Holds(object->WindowNo)) continue;
    object->theRect = z.Rect(object->theRect);
    if (object->ObjectType == PlotObjecttype::PLine)
      object->Curvature =
          static_cast<SmallInt>(std::clamp(z.Size(object->Curvature), ThinnestLine, ThickestLine));
    if (object->ObjectType == PlotObjecttype::PPolyLine && object->Pts) {
      for (int i = 0; i < object->NPts; ++i) {
        PlotPoint& p = (*object->Pts)[static_cast<std::size_t>(i)];
        p = {z.X(p.X), z.Y(p.Y)};
      }
    }
  }
}

void ZoomHotAreas(const DiagramWindowState& window, const Scaling& z) {
  for (auto& area : Diagram.HotAreaList)
    if (area->inWindowNo == window.DiagramWindowNo()) area->theRect = z.Rect(area->theRect);
}

// A shown and placed Home or Up-a-level button keeps its place and size in
// scale.
void ZoomNavButton(bool shown, TRect& place, const Scaling& z) {
  if (shown && place.Left != 0) place = z.Rect(place);
}

void ZoomNavButtons(DiagramWindowState& window, const Scaling& z) {
  ZoomNavButton(window.GotoDBtnVisible, window.Record->GotoDRect, z);
  ZoomNavButton(window.UpaLevelBtnVisible, window.Record->UpaLevelRect, z);
}

void ZoomControl(DiagramControlRec& control, const Scaling& z) {
  control.Width = z.Size(control.Width);
  control.Height = z.Size(control.Height);
  control.HoldLeft = control.Left = std::max(0, z.X(control.HoldLeft));
  control.HoldTop = control.Top = std::max(0, z.Y(control.HoldTop));
}

void ZoomButtons(const DiagramWindowState& window, const Scaling& z) {
  for (auto& button : Diagram.ButtonList)
    if (window.Holds(button->WindowNo)) ZoomControl(*button, z);
}

template <class List>
void ZoomChoiceControls(const DiagramWindowState& window, List& list, const Scaling& z) {
  for (auto& control : list) {
    if (!window.Holds(control->WindowNo)) continue;
    ZoomControl(*control, z);
    control->FontSize = static_cast<SmallInt>(z.Font(control->FontSize));
  }
}

void ZoomControls(const DiagramWindowState& window, const Scaling& z) {
  ZoomChoiceControls(window, Diagram.CheckButtonList, z);
  ZoomChoiceControls(window, Diagram.RadioGroupList, z);
}

}  // namespace

void DiagramModel::Zoom(DiagramWindowState& window, std::int32_t zoom) {
  ZoomWindow(window, zoom / Extended{100});
}

void DiagramModel::ZoomWindow(DiagramWindowState& window, Extended ScaleFactor, bool ctrlHeld) {
  MakeBackup(window);
  window.ScrollX = window.ScrollY = 0;
  TRect& extent = window.MinMax;
  if (ScaleFactor < 0) {
    const std::int32_t width = extent.Right - extent.Left;
    const std::int32_t height = extent.Bottom - extent.Top;
    if (width <= 0 || height <= 0) return;
    ScaleFactor = std::min(Extended(window.ClientWidth() - FitMargin) / width,
                           Extended(window.ClientHeight() - FitMargin) / height);
  }
  Scaling z{ScaleFactor};
  extent.Left = z.Size(extent.Left);
  extent.Top = z.Size(extent.Top);
  if (window.IsMain && !Diagram.BackgroundPicture.empty()) {
    PictureExtentX = z.Size(PictureExtentX);
    PictureExtentY = z.Size(PictureExtentY);
    SmallPoint& offset = window.Record->DiagramOffset;
    offset = {static_cast<SmallInt>(z.Size(offset.X) - extent.Left),
              static_cast<SmallInt>(z.Size(offset.Y) - extent.Top)};
  }
  if (!ctrlHeld) {
    z.dx = extent.Left;
    z.dy = extent.Top;
    ZoomTexts(window, z);
    ZoomObjects(window, z);
    ZoomHotAreas(window, z);
    ZoomNavButtons(window, z);
    ZoomButtons(window, z);
    ZoomControls(window, z);
  }
  DocumentSaved = false;
  Refresh(window);
}

void DiagramModel::doResize(DiagramWindowState& window) {
  if (view_ == nullptr) return;
  const std::optional<std::int32_t> percent = view_->AskWindowScale(window);
  if (!percent) return;
  ZoomWindow(window, *percent / Extended{100});
}

}  // namespace zol
