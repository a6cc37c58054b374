// Buttons, check boxes, radio groups and sliders drawn onto a device that cannot
// hold the controls themselves (the printed page, a picture): each kind has
// its own small renderer that draws what the control shows at the device's
// scale.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "diagram/button_glyph.h"
#include "diagram/diagram_records.h"
#include "plot/plot_records.h"

namespace zol {

// The controls' captions are in font 1, Arial.
inline constexpr int ControlFontNo = 1;

class PlotCanvas;
struct DiagramWindowState;
struct OutputMapping;

// What a button shows: its caption and its picture, a picture file's or a
// built-in one.
struct ButtonLook {
  std::string Caption;
  std::shared_ptr<const RgbBitmap> Glyph;
  std::optional<StandardPicture> Standard;
};

// What a check box shows.
struct CheckBoxLook {
  std::string Caption;
  bool Checked = false;
};

// What a radio group shows: its caption, its items in columns, the chosen
// item (-1 none) and its background colour.
struct RadioGroupLook {
  std::string Caption;
  std::vector<std::string> Items;
  int ItemIndex = -1;
  int Columns = 1;
  TColor Color = 0x00F0F0F0;
};

ButtonLook LookOf(const DiagramButtonRec& button);
CheckBoxLook LookOf(const DiagramCheckBoxRec& box);
RadioGroupLook LookOf(const DiagramRadioGroupRec& group);

// Where item k (from 0) of a radio group of width × height at the screen's
// scale has its top-left corner, relative to the group's: the items fill
// the columns top to bottom, each column width / columns wide, and the rows
// are spread evenly over the height.
PlotPoint RadioItemPlace(int k, int count, int columns, int width, int height);

// The renderers: r is the control's rectangle on the device, scale the
// device's pixels per screen pixel.
// A button's picture stands 5 pixels from its top-left corner, kept inside
// the button, and its caption is centred right of it.
void DrawButtonOnDevice(PlotCanvas& canvas, const TRect& r, const ButtonLook& look, Extended scale);
void DrawCheckBoxOnDevice(PlotCanvas& canvas, const TRect& r, const CheckBoxLook& look,
                          Extended scale);
void DrawRadioGroupOnDevice(PlotCanvas& canvas, const TRect& r, const RadioGroupLook& look,
                            Extended scale);

// A slider: its groove and its thumb at the position (-100 to 100).
void DrawSliderOnDevice(PlotCanvas& canvas, const TRect& r, std::int32_t position, Extended scale);

// Where a control stands: its stored place, in use mode the place its
// position variables give when they have values.
TRect PlacedControl(const DiagramControlRec& control, bool design);

// The window's visible controls drawn at their places taken through the
// mapping: check boxes and radio groups, and buttons too when withButtons
// (pictures leave them out).
void DrawControlsOnDevice(const DiagramWindowState& window, PlotCanvas& canvas,
                          const OutputMapping& mapping, bool withButtons);

}  // namespace zol
