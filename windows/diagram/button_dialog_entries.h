// What the button dialogs share: the face with its caption or picture box,
// the location and size boxes, and the name with "Hide", with the checks
// of OK.  The dialog models derive from it; their views show the entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"
#include "windows/diagram/bounds_boxes.h"

namespace zol {

class ButtonDialogEntries {
 public:
  // The entry that refused OK, to focus and select.
  enum class Field { None, Left, Top, Width, Height, Name };
  static constexpr int NameEditLength = 20;
  static constexpr int StandardFace = 1;
  static constexpr int PictureFace = 2;

  // The face (GlyphIndB): 0 plain, 1 standard icon, 2 picture; and the
  // picture file.
  int GlyphInd = 0;
  std::string GlyphFileName;

  // The entries.
  std::string Label1 = "Caption:";
  std::string Edit1, LeftE, TopE, WidthE, HeightE, NameEdit;
  bool HideB = false;
  Field ErrorField = Field::None;

  // With the picture face Edit1 shows the picture file.
  void FixCaption();
  // The face chosen: the picture face asks for the picture file.
  void GlyphIndBChange(int face);
  // Entering or clicking Edit1 with the picture face asks for the file too.
  void Edit1Enter();
  // The file chosen: its size goes into the size boxes.
  void PictureChosen(const std::string& fileName);
  // A name makes "Left", "Top" and "Hide" underlined: variables give them.
  bool NameUnderlined() const;

 protected:
  void ShowBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  // OK's checks: the four boxes' numbers, and the name's variables (all
  // cleared for an empty name).  False, after the Error sound, with
  // ErrorField, when a box holds no whole number or the name is refused.
  bool CheckEntries(BoundsValues& bounds, std::array<SmallInt, 4>& varNo, SmallInt& hideVarNo);
  // True from the dialog's creation until its activation has finished.
  bool activating_ = true;
  int LastInd = 0;
};

}  // namespace zol
