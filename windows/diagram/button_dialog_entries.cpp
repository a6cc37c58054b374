/*
 * Keeps the shared entries of the button dialogs consistent and takes them over on OK. Edit1
 * serves two purposes, caption or picture file name, and GlyphInd decides which; LastInd remembers
 * the previous face so that a file name is not left behind as a caption. Choosing a picture also
 * refills the size boxes, which TakeSharedEntries later reads.
 */
#include "windows/diagram/button_dialog_entries.h"

#include "core/text_helpers.h"
#include "diagram/diagram_records.h"
#include "windows/diagram/button_picture_file.h"
#include "windows/diagram/check_box_dialog.h"
#include "windows/diagram/dialog_box_validation.h"

namespace zol {

void ButtonDialogEntries::FixCaption() {
  if (GlyphInd == PictureFace) {
    Edit1 = GlyphFileName;
    Label1 = "Picture:";
  } else {
    Label1 = "Caption:";
  }
}

void ButtonDialogEntries::GlyphIndBChange(int face) {
  GlyphInd = face;
  FixCaption();
  if (face == PictureFace) {
    if (const auto chosen = ChooseButtonPicture()) PictureChosen(*chosen);
  } else if (LastInd == PictureFace) {
    // Only leaving the picture face clears the box; a switch between faces 0 and 1 keeps the typed
    // caption.
    Edit1.clear();
  }
  LastInd = face;
}

void ButtonDialogEntries::Edit1Enter() {
  FixCaption();
  // While activating_ is set, focus reaching the box does not open the file chooser.
  if (GlyphInd != PictureFace || activating_) return;
  if (const auto chosen = ChooseButtonPicture()) PictureChosen(*chosen);
}

void ButtonDialogEntries::PictureChosen(const std::string& fileName) {
  GlyphFileName = fileName.substr(0, MaxItemText);
  const ButtonPictureSize size = MeasureButtonPicture(GlyphFileName);
  WidthE = std::to_string(size.Width);
  HeightE = std::to_string(size.Height);
  Edit1 = GlyphFileName;
}

bool ButtonDialogEntries::NameUnderlined() const { return !TrimBlanks(NameEdit).empty(); }

void ButtonDialogEntries::ShowBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                                     std::int32_t height) {
  LeftE = std::to_string(left);
  TopE = std::to_string(top);
  WidthE = std::to_string(width);
  HeightE = std::to_string(height);
}

bool ButtonDialogEntries::TakeSharedEntries() {
  const std::string* boxes[] = {&LeftE, &TopE, &WidthE, &HeightE};
  static constexpr Field boxFields[] = {Field::Left, Field::Top, Field::Width, Field::Height};
  // The numbers wait in a local array until every check has passed. The name comes last because
  // its binding works directly on VarNo and HideVarNo.
  std::int32_t bounds[4] = {};
  for (std::size_t k = 0; k < 4; ++k) {
    if (!ReadWholeNumberBox(*boxes[k], bounds[k])) {
      ErrorField = boxFields[k];
      return false;
    }
  }
  // Clearing the name unbinds the button, as in the control dialogs.
  if (!BindDialogName(NameEdit, VarNo, HideVarNo, nullptr)) {
    ErrorField = Field::Name;
    return false;
  }
  ErrorField = Field::None;
  theCaption = Edit1.substr(0, MaxItemText);
  if (GlyphInd != PictureFace) GlyphFileName.clear();
  LB = bounds[0];
  TB = bounds[1];
  WB = bounds[2];
  HB = bounds[3];
  isHidden = HideB;
  return true;
}

}  // namespace zol
