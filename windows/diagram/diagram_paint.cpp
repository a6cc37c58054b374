// The paint pass of a diagram window: the background picture's place, the
// graphic objects, the controls placed and shown by their variables, the
// text items in list order, the hot-area frames, the design grid, and the
// extent that the scroll ranges follow.
#include <cmath>

#include "core/distributable_switches.h"
#include "core/drawing_state.h"
#include "core/program_flags.h"
#include "core/model_status.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/plot_canvas.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/diagram_text_drawing.h"
#include "windows/diagram/diagram_text_frames.h"

namespace zol {

namespace {

constexpr Extended ButtonShownWithin = 0.001L;
// The zoom value that fits the diagram to the client area.
constexpr std::int32_t FitZoom = -100;

// Check boxes and radio groups hide while their rounded hide value is not 0.
template <class Control>
void ShowByHideVariable(Control& control, bool design) {
  if (design) {
    control.Visible = true;
    return;
  }
  if (const auto value = RoundedVariable(control.HideVarNo)) control.Hidden = *value != 0;
  control.Visible = !control.Hidden;
}

// A control's place: its stored one, or in use mode the values of its first
// two variables; both less the scroll positions.
template <class Control>
void PlaceControl(DiagramWindowState& window, Control& control, bool design) {
  control.Left = control.HoldLeft;
  control.Top = control.HoldTop;
  if (!design) {
    if (const auto left = RoundedVariable(control.VarNo[0]))
      control.Left = static_cast<std::int32_t>(*left);
    if (const auto top = RoundedVariable(control.VarNo[1]))
      control.Top = static_cast<std::int32_t>(*top);
  }
  control.Left -= window.ScrollX;
  control.Top -= window.ScrollY;
  SetMinMaxRect(window, {control.HoldLeft, control.HoldTop, control.HoldLeft + control.Width,
                         control.HoldTop + control.Height});
}

// Lines every spacing pixels from spacing on, up to the first one at or past
// the end; a spacing of 0 or below draws none.
template <class DrawLine>
void GridLines(std::int32_t spacing, std::int32_t end, DrawLine draw) {
  if (spacing <= 0) return;
  std::int32_t at = spacing;
  do {
    draw(at);
    at += spacing;
  } while (at - spacing < end);
}

// The design grid over the client area, in the grid colour.
void DrawDesignGrid(const DiagramWindowState& window, PlotCanvas& canvas) {
  const DiagramWindowRec& record = *window.Record;
  canvas.SetPen(ColorNoToTColor(record.DiagramGridColorNo), 1, PenStyle::Solid);
  const std::int32_t top = window.ScrollY;
  const std::int32_t bottom = top + record.ClientHeight;
  const std::int32_t left = window.ScrollX;
  const std::int32_t right = left + record.ClientWidth;
  GridLines(record.DiagramGridSpacing[0], right, [&](int x) { canvas.Line(x, top, x, bottom); });
  GridLines(record.DiagramGridSpacing[1], bottom, [&](int y) { canvas.Line(left, y, right, y); });
  PenNormal(canvas);
}

}  // namespace

void DiagramModel::FitToScreenOnce(DiagramWindowState& window) {
  const int modelNo = ModelSwitches.ModelNo;
  if (!DistributableMode || modelNo < 1 || modelNo >= static_cast<int>(AllowFittoScreen.size()))
    return;
  const auto n = static_cast<std::size_t>(modelNo);
  if (!AllowFittoScreen[n] || !ModelSwitches.FitDiagramToScreen) return;
  if (view_ == nullptr || !view_->ActiveAndMaximized(window)) return;
  Zoom(window, FitZoom);
  // Fitted once something was drawn.
  if (window.MinMax.Left < window.MinMax.Right) AllowFittoScreen[n] = false;
}

void DiagramModel::FormPaint(DiagramWindowState& window, PlotCanvas& canvas, PaintKeys keys) {
  if (Printing) return;
  FitToScreenOnce(window);
  const bool design = window.DesignMode();
  const TRect oldMinMax = window.MinMax;
  window.MinMax = EmptyExtent;
  PenNormal(canvas);

  if (window.IsMain) {
    for (auto& button : Diagram.ButtonList) {
      if (button->ButtonType == TButtonType::SaveBButton)
        button->Enabled = design || (CalcsDone && HasInput(window));
      if (button->ButtonType == TButtonType::LoadBButton && !design)
        button->Enabled = HasInput(window);
    }
  }

  // The background picture lies under everything.
  PrepareMetaFile(window);
  const DiagramWindowRec& record = *window.Record;
  if (record.DWidth > 0 || record.DHeight > 0) {
    window.MinMax = {record.DiagramOffset.X, record.DiagramOffset.Y,
                     record.DiagramOffset.X + record.DWidth,
                     record.DiagramOffset.Y + record.DHeight};
    canvas.Picture(window.MinMax, Diagram.BackgroundPicture);
  }
  DrawObjects(window, canvas, false);

  for (auto& box : Diagram.CheckButtonList)
    if (window.Holds(box->WindowNo)) ShowByHideVariable(*box, design);
  for (auto& group : Diagram.RadioGroupList) {
    if (!window.Holds(group->WindowNo)) continue;
    if (!design) {
      const auto color = RoundedVariable(group->FillColorVarNo);
      group->Color = color ? ColorFromValue(*color, group->NativeColor) : group->NativeColor;
    }
    ShowByHideVariable(*group, design);
  }

  CheckUnitsOfShownOutputs(window);
  for (auto& item : Diagram.TextList) {
    if (!window.Holds(item->WindowNo)) continue;
    DrawTextItem(window, canvas, *item);
    if (item->Slider) {
      // The slider frames itself when selected.
      const DiagramSlider& slider = *item->Slider;
      SetMinMax(window, slider.HoldLeft + slider.Width, slider.HoldTop + slider.Height);
      continue;
    }
    // Prints and copied pictures show no selection.
    if (item->Selected && !CopyingPicture) {
      const SmallRect& r = item->theRect;
      FrameSelectedText(canvas, {r.Left, r.Top, r.Right, r.Bottom});
    }
  }

  if (!window.IsMain) {
    if (record.UpaLevelRect.Left != 0) SetMinMaxRect(window, record.UpaLevelRect);
    if (record.GotoDRect.Left != 0) SetMinMaxRect(window, record.GotoDRect);
  }

  for (auto& button : Diagram.ButtonList) {
    if (!window.Holds(button->WindowNo)) continue;
    if (design) {
      button->Visible = true;
    } else if (const auto hide = VariableValue(button->HideVarNo)) {
      button->Visible = std::fabs(*hide) <= ButtonShownWithin;
    } else {
      button->Visible = !button->Hidden;
    }
    PlaceControl(window, *button, design || !button->Visible);
  }
  for (auto& box : Diagram.CheckButtonList)
    if (window.Holds(box->WindowNo) && box->Visible) PlaceControl(window, *box, design);
  for (auto& group : Diagram.RadioGroupList)
    if (window.Holds(group->WindowNo) && group->Visible) PlaceControl(window, *group, design);

  if (keys.Ctrl && keys.Shift) {
    canvas.SetBrush(BrushStyle::None, 0);
    for (const auto& area : Diagram.HotAreaList) {
      if (area->inWindowNo != window.DiagramWindowNo()) continue;
      const TRect placed = PlacedHotArea(*area);
      canvas.Rectangle(placed);
      SetMinMaxRect(window, placed);
    }
    PenNormal(canvas);
  }

  // The animation bar of the main window is part of what scrolls into view.
  if (window.IsMain && AnimationBarVisible) {
    SetMinMax(window, AnimationBarPlace.X + AnimationBarSize.X,
              AnimationBarPlace.Y + AnimationBarSize.Y);
  }

  if (design && record.DrawGrid) DrawDesignGrid(window, canvas);
  DrawGestureOverlay(window, canvas);

  if (window.MinMax.Right != oldMinMax.Right || window.MinMax.Bottom != oldMinMax.Bottom)
    SetScrolls(window);
}

}  // namespace zol
