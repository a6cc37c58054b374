// What the Calculate, plot, help, link, print and load or save button
// dialogs share: the caption or picture box, the face, the location and
// size boxes, the name that binds the button to variables and "Hide".
// Parameter dialogs: the caller fills the public fields and the face,
// FormActivate puts them into the entries, and OKBtnClick takes the entries
// back (false keeps the dialog open, with ErrorField naming the entry to
// focus and select).  Every one sets DialogActive while it exists.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/handler_slot.h"
#include "core/types.h"
#include "diagram/diagram_records.h"

namespace zol {

// The modal results: OK and Cancel; Delete is each dialog's own.
inline constexpr int ButtonDialogOK = 1;
inline constexpr int ButtonDialogCancel = 2;

// The entry that refused OK.
enum class ButtonDialogField { None, Left, Top, Width, Height, Name };

// The width and height of a picture file.
struct PictureDimensions {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// Measures picture files for the dialogs' picture boxes.  The windowed
// program registers its reader; without it no picture is measured.
class ButtonPictureMeasurer {
 public:
  virtual ~ButtonPictureMeasurer() = default;
  virtual std::optional<PictureDimensions> Measure(const std::string& /*fileName*/) {
    return std::nullopt;
  }
};

HandlerSlot<ButtonPictureMeasurer>& ButtonPictureMeasurers();

// The face a button's dialog shows: transparent (plot and link buttons),
// plain without a picture, the picture file's, else the standard icon.
std::uint8_t ButtonFaceOf(const DiagramButtonRec& button);

// The face the dialog chose, on the button: the kind's standard icon, the
// picture file (fitted to the button), or none.
void SetButtonFace(DiagramButtonRec& button, std::uint8_t face, const std::string& glyphFileName);

class ButtonDialogFields {
 public:
  ButtonDialogFields();
  virtual ~ButtonDialogFields();
  ButtonDialogFields(const ButtonDialogFields&) = delete;
  ButtonDialogFields& operator=(const ButtonDialogFields&) = delete;

  // The fields.
  std::string theCaption;
  std::string GlyphFileName;
  std::int32_t LB = 0, TB = 0, WB = 0, HB = 0;
  std::array<SmallInt, 4> VarNo{};
  SmallInt HideVarNo = 0;
  bool isHidden = false;

  // The entries.  GlyphIndB is the face (PlainGlyph .. TransparentGlyph).
  std::string Label1 = "Caption:";
  std::string Edit1;
  std::uint8_t GlyphIndB = PlainGlyph;
  std::string LeftE, TopE, WidthE, HeightE;
  std::string NameEdit;
  static constexpr int NameEditLength = 20;
  bool HideB = false;
  ButtonDialogField ErrorField = ButtonDialogField::None;

  // "Left", "Top" and "Hide" are underlined while a name is typed: the
  // name's variables give them.
  bool NameUnderlined() const;
  // The caption box shows the picture file with the picture face.
  virtual void FixCaption();
  // A new face; the picture face asks for the picture file.
  virtual void GlyphIndBChange(std::uint8_t face);
  // Entering or clicking the caption box with the picture face asks for the
  // picture file too.
  void Edit1Enter();
  // The file chosen in the picture dialog.
  void PictureChosen(const std::string& fileName);
  // The picture's size into the size boxes and its name into the caption
  // box; only ".JPG" and ".BMP" files are measured, others show 0 by 0.
  void GetPictureInfo(const std::string& fileName);
  // OK: false keeps the dialog open, with ErrorField naming the entry to
  // focus and select.
  virtual bool OKBtnClick() = 0;
  // Delete's own step before the dialog closes.
  virtual void DeleteBtnClick() {}

 protected:
  // The location, size, name and Hide entries from the fields.
  void ShowEntries();
  // Activation ends: the caption label, and the face as the last one.
  void EndActivation();
  // OK of the shared entries: the boxes must hold whole numbers and the
  // name a variable name (an empty one clears the bindings); then the
  // caption, the picture file (kept only with the picture face), the place
  // and size, "Hide" and the name's variables are taken.  With clearOthers
  // the third and fourth VarNo become 0; fileNameVarNo takes the
  // ".filename$" variable.  False, after the Error sound, with ErrorField,
  // and nothing taken, when an entry is refused.
  bool TakeEntries(bool clearOthers, SmallInt* fileNameVarNo);

  bool activating = true;
  std::uint8_t LastInd = PlainGlyph;

 private:
  // "Select the picture that will appear on the button".
  void ChoosePicture();
};

}  // namespace zol
