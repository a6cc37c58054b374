/*
 * Carries a button's values between its record and the text boxes of the shared button dialog.
 * ShowEntries turns the public fields into box text, EndActivation closes the opening phase, and
 * TakeEntries checks the boxes and copies them back on OK. While activating is true, a face change
 * does not open the file dialog. ButtonFaceOf and SetButtonFace translate between the glyph fields
 * of a button and one face number.
 */
#include "windows/diagram/button_dialog_fields.h"

#include "core/dialog_state.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "diagram/button_glyph.h"
#include "windows/diagram/diagram_bindings.h"
#include "windows/diagram/dialog_box_validation.h"

namespace zol {

HandlerSlot<ButtonPictureMeasurer>& ButtonPictureMeasurers() {
  static HandlerSlot<ButtonPictureMeasurer> slot;
  return slot;
}

// GlyphInd counts just for plot and link buttons; other kinds go by ShowsGlyph and the file name,
// so ShowsGlyph with an empty name gives StandardGlyph.
std::uint8_t ButtonFaceOf(const DiagramButtonRec& button) {
  const bool mayBeTransparent = button.ButtonType == TButtonType::PlotBButton ||
                                button.ButtonType == TButtonType::LinkBButton;
  if (mayBeTransparent && button.GlyphInd == TransparentGlyph) return TransparentGlyph;
  if (!button.ShowsGlyph) return PlainGlyph;
  return button.GlyphFileName.empty() ? StandardGlyph : FileGlyph;
}

void SetButtonFace(DiagramButtonRec& button, std::uint8_t face, const std::string& glyphFileName) {
  // Dropped before the branch, so no new face keeps the bitmap of the previous one.
  button.Glyph.reset();
  if (face == FileGlyph) {
    // A picture that is not found now still names the face when the dialog
    // opens again.
    button.ShowsGlyph = true;
    button.GlyphFileName = glyphFileName;
    AssignGlyph(button);
    return;
  }
  // Plain and transparent end up alike here. GlyphInd is not written, so a caller that offers the
  // transparent face must store it, as SetLinkFace does.
  button.ShowsGlyph = face == StandardGlyph;
  button.GlyphFileName.clear();
}

// DialogActive is a flag and not a count: if two of these objects overlapped, the first one
// destroyed would clear it for both.
ButtonDialogFields::ButtonDialogFields() { DialogActive = true; }

ButtonDialogFields::~ButtonDialogFields() { DialogActive = false; }

bool ButtonDialogFields::NameUnderlined() const { return !TrimBlanks(NameEdit).empty(); }

void ButtonDialogFields::FixCaption() {
  if (GlyphIndB == FileGlyph) {
    Edit1 = GlyphFileName;
    Label1 = "Picture:";
  } else {
    Label1 = "Caption:";
  }
}

void ButtonDialogFields::GlyphIndBChange(std::uint8_t face) {
  GlyphIndB = face;
  FixCaption();
  // LastInd still holds the previous face here. Leaving the picture face empties the box, so the
  // file name does not become the caption; going from plain to standard keeps the typed text.
  if (LastInd == FileGlyph && face != FileGlyph) Edit1.clear();
  LastInd = face;
  if (face == FileGlyph && !activating) ChoosePicture();
}

void ButtonDialogFields::Edit1Enter() {
  FixCaption();
  if (GlyphIndB == FileGlyph && !activating) ChoosePicture();
}

void ButtonDialogFields::ChoosePicture() {
  const std::optional<std::string> chosen =
      UI().ChooseFileToOpen("Select the picture that will appear on the button",
                            "Bitmap files (*.bmp)|*.bmp|JPEG files (*.jpg)|*.jpg", 1, "");
  // Cancelling leaves the file name, the boxes and the picture face as they are.
  if (chosen) PictureChosen(*chosen);
}

void ButtonDialogFields::PictureChosen(const std::string& fileName) {
  GlyphFileName = fileName.substr(0, MaxShortString);
  GetPictureInfo(GlyphFileName);
}

void ButtonDialogFields::GetPictureInfo(const std::string& fileName) {
  // Stays 0 by 0 when the extension does not match or the measurer answers nothing, so the old
  // size never remains beside a new file name.
  PictureDimensions size;
  const std::string extension = GlyphFileExtension(fileName);
  if (extension == ".JPG" || extension == ".BMP") {
    if (const auto measured = ButtonPictureMeasurers().Get().Measure(fileName)) size = *measured;
  }
  WidthE = std::to_string(size.Width);
  HeightE = std::to_string(size.Height);
  Edit1 = fileName;
}

void ButtonDialogFields::ShowEntries() {
  LeftE = std::to_string(LB);
  TopE = std::to_string(TB);
  WidthE = std::to_string(WB);
  HeightE = std::to_string(HB);
  HideB = isHidden;
  if (VarNo[0] > 0) NameEdit = CutName(ControlNameOfLeftVariable(VarNo[0]));
}

void ButtonDialogFields::EndActivation() {
  FixCaption();
  activating = false;
  // The user's first face change is compared with the face the dialog opened with.
  LastInd = GlyphIndB;
}

bool ButtonDialogFields::TakeEntries(bool clearOthers, SmallInt* fileNameVarNo) {
  const struct {
    const std::string& box;
    ButtonDialogField field;
  } boxes[] = {{LeftE, ButtonDialogField::Left},
               {TopE, ButtonDialogField::Top},
               {WidthE, ButtonDialogField::Width},
               {HeightE, ButtonDialogField::Height}};
  // The numbers wait here until every check has passed, so a refused box leaves LB, TB, WB and HB
  // unchanged. The first bad box in the order of the table is the one reported.
  std::int32_t bounds[4] = {};
  for (std::size_t k = 0; k < 4; ++k) {
    if (!ReadWholeNumberBox(boxes[k].box, bounds[k])) {
      ErrorField = boxes[k].field;
      return false;
    }
  }
  if (!BindDialogName(NameEdit, VarNo, HideVarNo, nullptr, fileNameVarNo)) {
    ErrorField = ButtonDialogField::Name;
    return false;
  }
  ErrorField = ButtonDialogField::None;
  if (clearOthers) VarNo[2] = VarNo[3] = 0;
  // With the picture face Edit1 shows the file name, so theCaption takes that text, while
  // GlyphFileName keeps the file set earlier.
  theCaption = Edit1.substr(0, MaxShortString);
  if (GlyphIndB != FileGlyph) GlyphFileName.clear();
  LB = bounds[0];
  TB = bounds[1];
  WB = bounds[2];
  HB = bounds[3];
  isHidden = HideB;
  return true;
}

}  // namespace zol
