// What the button dialogs share: the face with its caption or picture box,
// the location and size boxes, and the name with "Hide", with the checks
// of OK.  The dialog models derive from it; their views show the entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

class ButtonDialogEntries {
 public:
  // The entry that refused OK, to focus and select.
  enum class Field { None, Left, Top, Width, Height, Name };
  static constexpr int NameEditLength = 20;
  static constexpr int StandardFace = 1;
  static constexpr int PictureFace = 2;

  // The fields every button dialog has: the caption, the face (GlyphIndB:
  // 0 plain, 1 standard icon, 2 picture) with the picture file, the place
  // and size, the variables the name binds and "Hide".
  std::string theCaption;
  int GlyphInd = 0;
  std::string GlyphFileName;
  std::int32_t LB = 0, TB = 0, WB = 0, HB = 0;
  std::array<SmallInt, 4> VarNo{};
  SmallInt HideVarNo = 0;
  bool isHidden = false;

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
  // OK of the shared entries: the boxes must hold whole numbers and the
  // name a variable name (an empty one clears the bindings); then the
  // caption (at most 255 characters), the picture file (kept only with the
  // picture face), the place and size, "Hide" and the name's variables are
  // taken.  False, after the Error sound, with ErrorField, and nothing
  // taken, when an entry is refused.
  bool TakeSharedEntries();
  // True from the dialog's creation until its activation has finished.
  bool activating_ = true;
  int LastInd = 0;
};

}  // namespace zol
