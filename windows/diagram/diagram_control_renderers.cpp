/*
 * Paints buttons, check boxes, radio groups and sliders with plain canvas calls.
 * DrawControlsOnDevice walks the global Diagram lists, passes over what belongs to another window
 * or is hidden, takes a rectangle in diagram coordinates through the mapping and hands it to the
 * renderer of that kind. A renderer works from the look or position it is given, not from the
 * record. Rectangles arrive in device units while the fixed sizes are in screen pixels and must go
 * through Scaled first; the two must not be mixed.
 */
#include "windows/diagram/diagram_control_renderers.h"

#include <algorithm>
#include <cmath>

#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/line_styles.h"
#include "plot/plot_canvas.h"
#include "plot/plot_colors.h"
#include "windows/diagram/diagram_output_mapping.h"
#include "windows/diagram/standard_button_pictures.h"
#include "windows/diagram/diagram_window_state.h"

namespace zol {

namespace {

// Sizes at the screen's scale.
// Captions are 8 points high on the screen.
constexpr int ControlFontSize = 11;
// Buttons are silver rounded rectangles.
constexpr TColor ButtonSilver = 12632256;
constexpr int ButtonCorner = 5;
// A button's picture from its top-left corner.
constexpr int GlyphMargin = 5;
// The square of a check box and the circle of a radio item.
constexpr int MarkSide = 13;
constexpr int CheckCaptionGap = 2;
// A radio item's circle and caption from the left of its column, and the
// lift of its circle above its row's line.
constexpr int RadioMarkLeft = 10;
constexpr int RadioCaptionLeft = 30;
constexpr int RadioRowLift = 5;
// The caption of a radio group stands on its frame's top line.
constexpr int GroupCaptionLeft = 8;
// Half the width of a slider's thumb.
constexpr int SliderThumbHalfWidth = 5;
// A button's hide value shows it within this of 0.
constexpr Extended ButtonShownWithin = 0.001L;

int Rounded(Extended v) { return static_cast<int>(std::nearbyint(v)); }

// Each length is rounded on its own, and under the default rounding mode a half goes to the even
// neighbour. At scale 1.5, 5 gives 8 and 13 gives 20, so the parts add up to 28 where their sum,
// 18, would give 27.
int Scaled(int pixels, Extended scale) { return Rounded(pixels * scale); }

void CaptionFont(PlotCanvas& canvas, Extended scale) {
  canvas.SelectFont(ControlFontNo, static_cast<double>(scale), ControlFontSize, 0, 0, 0, 0);
}

void OutlinePen(PlotCanvas& canvas, Extended scale) {
  canvas.SetPen(BlackTColor, std::max(1, Rounded(scale)), PenStyle::Solid);
}

// The check box's square or the radio item's circle, side × side at (x, y).
void DrawMark(PlotCanvas& canvas, int x, int y, int side, bool round, bool marked, Extended scale) {
  OutlinePen(canvas, scale);
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
  const TRect box{x, y, x + side, y + side};
  if (round) {
    canvas.Ellipse(box);
    if (!marked) return;
    // The chosen item's dot.
    const int inset = side * 4 / MarkSide;
    // The inset is in proportion to the side: a side of 13 gives 4 and a dot 5 wide, a side of 26
    // gives 8 and a dot 10 wide.
    canvas.SetBrush(BrushStyle::Solid, BlackTColor);
    canvas.Ellipse({x + inset, y + inset, x + side - inset, y + side - inset});
    return;
  }
  canvas.Rectangle(box);
  if (!marked) return;
  // The tick: down from the left third, then up to the top right.
  canvas.SetPen(BlackTColor, std::max(1, Scaled(2, scale)), PenStyle::Solid);
  // The points lie on a 13-unit grid stretched to the side, multiplying before dividing so that
  // the integer division loses little. A side of 14 puts them at (3, 6), (6, 9) and (10, 3).
  canvas.Line(x + side * 3 / 13, y + side * 6 / 13, x + side * 6 / 13, y + side * 9 / 13);
  canvas.Line(x + side * 6 / 13, y + side * 9 / 13, x + side * 10 / 13, y + side * 3 / 13);
}

// A hide variable that has a value overrules the stored Hidden flag in both directions; the flag
// counts only when there is no value. Design mode shows hidden controls too, so that they can be
// edited.
bool ShownOnDevice(const DiagramControlRec& control, bool design) {
  if (design) return true;
  if (const auto hide = RoundedVariable(control.HideVarNo)) return *hide == 0;
  return !control.Hidden;
}

// Follows the order of ShownOnDevice, but compares the unrounded value: 0.0005 shows the button
// and 0.4 hides it.
bool ButtonShownOnDevice(const DiagramButtonRec& button, bool design) {
  if (design) return true;
  if (const auto hide = VariableValue(button.HideVarNo))
    return std::fabs(*hide) <= ButtonShownWithin;
  return !button.Hidden;
}

}  // namespace

// Both pictures may be filled in; DrawButtonOnDevice looks at Standard only when Glyph is null.
ButtonLook LookOf(const DiagramButtonRec& button) {
  return {button.Caption, button.Glyph, StandardPictureOf(button)};
}

CheckBoxLook LookOf(const DiagramCheckBoxRec& box) { return {box.Caption, box.Checked}; }

RadioGroupLook LookOf(const DiagramRadioGroupRec& group) {
  return {group.Caption, group.Items, group.ItemIndex, group.Columns, group.Color};
}

// Worked example: 5 items in 2 columns over 200 × 100 need 3 rows. Item 4 falls in column 1, row
// 2, so X is 100 and Y is 100 * 2 / 4 - 5 = 45. The clamp and the minimum of one row keep both
// divisors above zero for an empty group or a column count of 0.
PlotPoint RadioItemPlace(int k, int count, int columns, int width, int height) {
  columns = std::clamp(columns, 1, std::max(count, 1));
  // Enough rows for every item: the last column may hold fewer.
  const int rows = std::max((count + columns - 1) / columns, 1);
  const int column = k / rows;
  const int row = k % rows + 1;
  return {column * width / columns, height * row / (rows + 1) - RadioRowLift};
}

void DrawButtonOnDevice(PlotCanvas& canvas, const TRect& r, const ButtonLook& look,
                        Extended scale) {
  const int corner = Scaled(ButtonCorner, scale);
  OutlinePen(canvas, scale);
  canvas.SetBrush(BrushStyle::Solid, ButtonSilver);
  canvas.RoundRect(r, corner, corner);
  int captionLeft = r.Left;
  const int margin = Scaled(GlyphMargin, scale);
  // Width and height are capped separately by the room left inside the margins, so a picture too
  // big for the button is squeezed and may lose its proportions.
  const auto glyphBox = [&](int width, int height) {
    return TRect{r.Left + margin, r.Top + margin,
                 r.Left + margin + std::min(Scaled(width, scale), r.Right - r.Left - 2 * margin),
                 r.Top + margin + std::min(Scaled(height, scale), r.Bottom - r.Top - 2 * margin)};
  };
  if (look.Glyph) {
    const TRect box = glyphBox(look.Glyph->Width, look.Glyph->Height);
    // A button smaller than its two margins leaves an empty or negative box. The picture is then
    // left out and the caption is centred over the whole button.
    if (box.Right > box.Left && box.Bottom > box.Top) {
      canvas.Bitmap(box.Left, box.Top,
                    StretchBitmap(*look.Glyph, box.Right - box.Left, box.Bottom - box.Top), false);
      captionLeft = box.Right;
    }
  } else if (look.Standard) {
    const TRect box = glyphBox(StandardPictureSide, StandardPictureSide);
    DrawStandardPicture(canvas, *look.Standard, box);
    captionLeft = box.Right;
  }
  CaptionFont(canvas, scale);
  // With a button from 100 to 200 and a picture 16 wide at scale 1, the picture ends at 121 and
  // the caption is centred on 160.
  canvas.Text((captionLeft + r.Right) / 2, (r.Top + r.Bottom) / 2, look.Caption, {2, 2}, false);
  PenNormal(canvas);
}

void DrawCheckBoxOnDevice(PlotCanvas& canvas, const TRect& r, const CheckBoxLook& look,
                          Extended scale) {
  const int side = Scaled(MarkSide, scale) + 1;
  // The square is centred on the same middle line that the caption uses, so the two stay level
  // whatever the height of the rectangle.
  const int top = (r.Top + r.Bottom - side) / 2;
  DrawMark(canvas, r.Left, top, side, false, look.Checked, scale);
  if (!look.Caption.empty()) {
    CaptionFont(canvas, scale);
    canvas.Text(r.Left + side + Scaled(CheckCaptionGap, scale), (r.Top + r.Bottom) / 2,
                look.Caption, {1, 2}, false);
  }
  PenNormal(canvas);
}

void DrawRadioGroupOnDevice(PlotCanvas& canvas, const TRect& r, const RadioGroupLook& look,
                            Extended scale) {
  const TColor background = DrawnObjectColor(look.Color);
  // The background is filled first because the frame, the captions and the marks are all drawn
  // over it.
  canvas.SetPen(BlackTColor, 1, PenStyle::None);
  canvas.SetBrush(BrushStyle::Solid, background);
  canvas.Rectangle({r.Left, r.Top, r.Right + 1, r.Bottom + 1});

  // The frame, its top line through the caption's middle.
  CaptionFont(canvas, scale);
  // The font must already be selected here, since the height measured decides where the frame's
  // top line goes.
  const int captionHeight = canvas.TextHeight("Hg");
  const int frameTop = r.Top + captionHeight / 2;
  OutlinePen(canvas, scale);
  canvas.SetBrush(BrushStyle::None, 0);
  canvas.Rectangle({r.Left, frameTop, r.Right, r.Bottom});
  if (!look.Caption.empty()) {
    const int x = r.Left + Scaled(GroupCaptionLeft, scale);
    canvas.SetPen(BlackTColor, 1, PenStyle::None);
    canvas.SetBrush(BrushStyle::Solid, background);
    // This patch in the background colour breaks the frame line behind the caption. With a caption
    // 14 high and the group's top at 50, the line runs at 57 and the patch covers 50 to 64.
    canvas.Rectangle({x, r.Top, x + canvas.TextWidth(look.Caption), r.Top + captionHeight});
    canvas.Text(x, r.Top, look.Caption, {1, 1}, false);
  }

  // The items, laid out at the screen's scale and taken to the device.
  const int width = Rounded((r.Right - r.Left) / scale);
  const int height = Rounded((r.Bottom - r.Top) / scale);
  const int count = static_cast<int>(look.Items.size());
  const int side = Scaled(MarkSide, scale);
  for (int k = 0; k < count; ++k) {
    // RadioItemPlace subtracts a fixed lift in screen pixels, so it must get the unscaled size. At
    // scale 2 a group 200 high is laid out as 100; a single item gets Y 45, which becomes 90 on
    // the device.
    const PlotPoint at = RadioItemPlace(k, count, look.Columns, width, height);
    const int x = r.Left + Scaled(at.X, scale);
    const int y = r.Top + Scaled(at.Y, scale);
    DrawMark(canvas, x + Scaled(RadioMarkLeft, scale), y, side, true, k == look.ItemIndex, scale);
    CaptionFont(canvas, scale);
    canvas.Text(x + Scaled(RadioCaptionLeft, scale), y + side / 2,
                look.Items[static_cast<std::size_t>(k)], {1, 2}, false);
  }
  PenNormal(canvas);
}

void DrawSliderOnDevice(PlotCanvas& canvas, const TRect& r, std::int32_t position, Extended scale) {
  // The groove across the middle, and the thumb where the position puts it.
  const int middle = (r.Top + r.Bottom) / 2;
  const int half = Scaled(SliderThumbHalfWidth, scale);
  OutlinePen(canvas, scale);
  canvas.SetBrush(BrushStyle::Solid, 0x00E0E0E0);
  canvas.Rectangle(
      {r.Left + half, middle - Scaled(2, scale), r.Right - half, middle + Scaled(2, scale)});
  // The thumb's centre can travel the width less half a thumb at each end, so the thumb stays
  // inside the rectangle at both limits. A slider 110 wide at scale 1 has a travel of 100:
  // position -100 puts the centre at 5, 0 at 55 and 100 at 105.
  const int travel = r.Right - r.Left - 2 * half;
  const int x = r.Left + half + travel * (position - SliderMin) / (SliderMax - SliderMin);
  canvas.SetBrush(BrushStyle::Solid, 0x00F0F0F0);
  canvas.Rectangle({x - half, r.Top + Scaled(2, scale), x + half, r.Bottom - Scaled(2, scale)});
  PenNormal(canvas);
}

// Starts from HoldLeft and HoldTop, which do not depend on scrolling, unlike Left and Top. Each
// coordinate is replaced on its own, so one variable may drive the left edge while the top stays
// as stored.
TRect PlacedControl(const DiagramControlRec& control, bool design) {
  PlotPoint p{control.HoldLeft, control.HoldTop};
  if (!design) {
    if (const auto left = RoundedVariable(control.VarNo[0])) p.X = static_cast<int>(*left);
    if (const auto top = RoundedVariable(control.VarNo[1])) p.Y = static_cast<int>(*top);
  }
  return {p.X, p.Y, p.X + control.Width, p.Y + control.Height};
}

// Controls are drawn in list order, kind after kind, so where they overlap a later one covers an
// earlier one and sliders end up on top.
void DrawControlsOnDevice(const DiagramWindowState& window, PlotCanvas& canvas,
                          const OutputMapping& mapping, bool withButtons) {
  const bool design = window.DesignMode();
  const Extended scale = mapping.Scale;
  if (withButtons) {
    for (const auto& button : Diagram.ButtonList) {
      if (!window.Holds(button->WindowNo) || !ButtonShownOnDevice(*button, design)) continue;
      DrawButtonOnDevice(canvas, mapping.Map(PlacedControl(*button, design)), LookOf(*button),
                         scale);
    }
  }
  for (const auto& box : Diagram.CheckButtonList) {
    if (!window.Holds(box->WindowNo) || !ShownOnDevice(*box, design)) continue;
    DrawCheckBoxOnDevice(canvas, mapping.Map(PlacedControl(*box, design)), LookOf(*box), scale);
  }
  for (const auto& group : Diagram.RadioGroupList) {
    if (!window.Holds(group->WindowNo) || !ShownOnDevice(*group, design)) continue;
    DrawRadioGroupOnDevice(canvas, mapping.Map(PlacedControl(*group, design)), LookOf(*group),
                           scale);
  }
  for (const auto& item : Diagram.TextList) {
    // A slider belongs to a text item and follows that item's Hidden flag alone; its place comes
    // from the slider's own fields, not from PlacedControl.
    if (!window.Holds(item->WindowNo) || !item->Slider || (!design && item->Hidden)) continue;
    const DiagramSlider& slider = *item->Slider;
    const TRect place{slider.HoldLeft, slider.HoldTop, slider.HoldLeft + slider.Width,
                      slider.HoldTop + slider.Height};
    DrawSliderOnDevice(canvas, mapping.Map(place), slider.Position, scale);
  }
}

}  // namespace zol
