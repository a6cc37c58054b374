/*
 * Handles a diagram slider: its position sets the variable's value, and dragging in design mode
 * moves the control. A drag starts in LeftButtonDown, advances with each MouseMove through HoldAt,
 * and is written to the item's rectangle in LeftButtonUp. Until then the place exists only in the
 * item's slider state, as window coordinates in Left and Top and as diagram coordinates in
 * HoldLeft and HoldTop.
 */
#include "windows/diagram/diagram_slider.h"

#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/variable_services.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_sliders.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_shell.h"

namespace zol {

TSlider::TSlider(DiagramModel& model, DiagramWindowState& window, DiagramTextRec& item)
    : model_(model), window_(window), item_(item) {
  // Existing state is kept, so making another TSlider for the same item does not lose its
  // position. The references are held, not copied, so model, window and item must outlive this
  // object.
  if (!item_.Slider) item_.Slider.emplace(NewSlider(item_, item_.VarNo));
}

void TSlider::Setup(std::int32_t varNo) {
  DiagramSlider& slider = State();
  // Replaces the whole state, including any position set before.
  slider = NewSlider(item_, varNo, window_.ScrollX, window_.ScrollY);
  SetMinMax(window_, slider.Left, slider.Top);
  SetMinMax(window_, slider.Left + slider.Width, slider.Top + slider.Height);
}

void TSlider::DoChange(std::int32_t position) {
  DiagramSlider& slider = State();
  slider.Position = position;
  slider.ShowHint = !item_.SliderShowValue;
  if (!ValidMainVarNo(item_.VarNo)) return;
  VariableRec& var = *MainBlock->Var(item_.VarNo);
  // Limits that come from other variables are read again at each change, since those values may
  // have changed meanwhile.
  if (ValidMainVarNo(var.LowerVarNo)) var.Lower = MainBlock->Var(var.LowerVarNo)->Value;
  if (ValidMainVarNo(var.UpperVarNo)) var.Upper = MainBlock->Var(var.UpperVarNo)->Value;
  const auto value = SliderValueAt(position, var.Lower, var.Upper, slider.IntegersOnly);
  // Without a value for this position, the variable and the hint stay as they were.
  if (!value) return;
  var.Value = *value;
  slider.Hint = ValueToText(var.DisplayF, var.Value);
  model_.InvalidateAllWindows();
}

void TSlider::LeftButtonDown(const ControlPress& press) {
  DiagramSlider& slider = State();
  // In use mode a press starts no drag but brings the diagram's results up to date.
  if (!window_.DesignMode()) {
    DiagramShells().Get().DoDiagramUpdate();
    model_.InvalidateAllWindows();
    return;
  }
  if (ValidMainVarNo(item_.VarNo))
    window_.ActionPanel = MainBlock->Var(item_.VarNo)->Name + " slider ";
  // Must come before the item is marked, because it clears the selection of the window's text
  // items, this one included.
  model_.UnselectAll(window_);
  window_.ActiveControl = &item_;
  item_.Selected = true;
  slider.MoveSlider = true;
  HoldAt(press);
}

DiagramCursor TSlider::MouseMove(const ControlPress& press) {
  DiagramSlider& slider = State();
  if (window_.DesignMode()) {
    slider.ShowHint = false;
    // The press is relative to the slider, so its Left and Top are added to get the place in the
    // window.
    window_.CursorPanel = " Cursor: " + std::to_string(press.X + slider.Left) + ", " +
                          std::to_string(press.Y + slider.Top);
  }
  if (slider.MoveSlider) {
    // Screen coordinates are used because the slider moves under the mouse. HoldAt resets the
    // start point, so each move adds only the last step: from DownX 100 to ScreenX 104, Left grows
    // by 4.
    slider.Left += press.ScreenX - slider.DownX;
    slider.Top += press.ScreenY - slider.DownY;
    HoldAt(press);
    return DiagramCursor::Arrow;
  }
  const bool corner =
      slider.Width - press.X <= SizingCornerReach && slider.Height - press.Y <= SizingCornerReach;
  return corner ? DiagramCursor::SizeNWSE : DiagramCursor::Arrow;
}

void TSlider::HoldAt(const ControlPress& press) {
  DiagramSlider& slider = State();
  // Adds the scrolling to get diagram coordinates: Left 40 with ScrollX 200 gives 240.
  slider.HoldLeft = slider.Left + window_.ScrollX;
  slider.HoldTop = slider.Top + window_.ScrollY;
  slider.DownX = press.ScreenX;
  slider.DownY = press.ScreenY;
  SetMinMaxRect(window_, {slider.HoldLeft, slider.HoldTop, slider.HoldLeft + slider.Width,
                          slider.HoldTop + slider.Height});
  model_.InvalidateAllWindows();
}

void TSlider::LeftButtonUp() {
  DiagramSlider& slider = State();
  if (!slider.MoveSlider) return;
  slider.MoveSlider = false;
  DocumentSaved = false;
  // The stored place is in diagram coordinates, whatever the scrolling.
  SmallRect& r = item_.theRect;
  // Right and Bottom are shifted first, while r still holds the old Left and Top. With Left 10,
  // Right 110 and HoldLeft 60, Right becomes 160 and the width stays 100. A side not yet measured
  // keeps its mark.
  if (r.Right != NotMeasured) r.Right = static_cast<SmallInt>(r.Right + slider.HoldLeft - r.Left);
  if (r.Bottom != NotMeasured) r.Bottom = static_cast<SmallInt>(r.Bottom + slider.HoldTop - r.Top);
  r.Left = static_cast<SmallInt>(slider.HoldLeft);
  r.Top = static_cast<SmallInt>(slider.HoldTop);
  model_.InvalidateAllWindows();
}

void TSlider::RightButtonDown() { model_.OpenTextItemDialog(window_, item_); }

}  // namespace zol
