// Where the text item dialog's controls stand, in pixels of its client area
// at 96 dots per inch.  The form is designed with the slider box open; the
// dialog moves the buttons, the appearance box and the tab order controls
// as the kind, the slider box and the multi-selection need.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zol {

struct TextDialogLayout {
  TRect GroupBox1, VariableList, aRichEdit;
  TRect ShowVarNameB, ShowUnitsB, EditButton, DrawSubsB, SliderCB, TabLabel, TabEdit;
  TRect textL, TextEdit, TextFormatBox;
  TRect GroupBox3, PositionBox, ObjectNameGroup, SliderBox;
  TRect OKBtn, Apply, DeleteBtn, CancelBtn;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
};

// The form as designed.
TextDialogLayout DesignedTextDialogLayout();

// The caption and frame that the form's height counts beyond its client.
inline constexpr std::int32_t TextDialogFrameHeight = 26;

inline std::int32_t RectHeight(const TRect& r) { return r.Bottom - r.Top; }

// Moves r to top, keeping its height.
inline void MoveTop(TRect& r, std::int32_t top) {
  r.Bottom = top + RectHeight(r);
  r.Top = top;
}

}  // namespace zol
