#include "windows/diagram/button_dialog_fields.h"

#include "core/dialog_state.h"
#include "core/text_helpers.h"
#include "diagram/button_glyph.h"
#include "windows/diagram/diagram_bindings.h"
#include "windows/diagram/dialog_box_validation.h"

namespace zol {

HandlerSlot<ButtonPictureMeasurer>& ButtonPictureMeasurers() {
  static HandlerSlot<ButtonPictureMeasurer> slot;
  return slot;
}

std::uint8_t ButtonFaceOf(const DiagramButtonRec& button) {
  const bool mayBeTransparent = button.ButtonType == TButtonType::PlotBButton ||
                                button.ButtonType == TButtonType::LinkBButton;
  if (mayBeTransparent && button.GlyphInd == TransparentGlyph) return TransparentGlyph;
  if (!button.ShowsGlyph) return PlainGlyph;
  return button.GlyphFileName.empty() ? StandardGlyph : FileGlyph;
}

void SetButtonFace(DiagramButtonRec& button, std::uint8_t face, const std::string& glyphFileName) {
  button.Glyph.reset();
  if (face == FileGlyph) {
    // A picture that is not found now still names the face when the dialog
    // opens again.
    button.ShowsGlyph = true;
    button.GlyphFileName = glyphFileName;
    AssignGlyph(button);
    return;
  }
  button.ShowsGlyph = face == StandardGlyph;
  button.GlyphFileName.clear();
}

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

bool ButtonDialogFields::GlyphIndBChange(std::uint8_t face) {
  GlyphIndB = face;
  FixCaption();
  if (LastInd == FileGlyph && face != FileGlyph) Edit1.clear();
  LastInd = face;
  return face == FileGlyph && !activating;
}

bool ButtonDialogFields::Edit1Enter() {
  FixCaption();
  return GlyphIndB == FileGlyph && !activating;
}

void ButtonDialogFields::PictureChosen(const std::string& fileName) {
  GlyphFileName = fileName.substr(0, MaxShortString);
  GetPictureInfo(GlyphFileName);
}

void ButtonDialogFields::GetPictureInfo(const std::string& fileName) {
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
  LastInd = GlyphIndB;
}

void ButtonDialogFields::TakeCaption() { theCaption = Edit1.substr(0, MaxShortString); }

void ButtonDialogFields::TakePictureFile() {
  if (GlyphIndB != FileGlyph) GlyphFileName.clear();
}

bool ButtonDialogFields::TakeBounds() {
  const struct {
    const std::string& box;
    std::int32_t& value;
    ButtonDialogField field;
  } boxes[] = {{LeftE, LB, ButtonDialogField::Left},
               {TopE, TB, ButtonDialogField::Top},
               {WidthE, WB, ButtonDialogField::Width},
               {HeightE, HB, ButtonDialogField::Height}};
  for (const auto& entry : boxes) {
    if (!ReadWholeNumberBox(entry.box, entry.value)) {
      ErrorField = entry.field;
      return false;
    }
  }
  return true;
}

bool ButtonDialogFields::TakeName(bool clearOthers, SmallInt* fileNameVarNo) {
  ControlBinding binding;
  if (!TrimBlanks(NameEdit).empty()) {
    const auto bound = BindControlName(NameEdit, false, fileNameVarNo != nullptr);
    if (!bound) {
      ErrorField = ButtonDialogField::Name;
      return false;
    }
    binding = *bound;
  }
  VarNo[0] = static_cast<SmallInt>(binding.Left);
  VarNo[1] = static_cast<SmallInt>(binding.Top);
  HideVarNo = static_cast<SmallInt>(binding.Hide);
  if (clearOthers) VarNo[2] = VarNo[3] = 0;
  if (fileNameVarNo) *fileNameVarNo = static_cast<SmallInt>(binding.FileName);
  return true;
}

}  // namespace zol
