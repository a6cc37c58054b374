// "Check Box Characteristics": the settings of a new or an existing check
// box of a Diagram window.  A parameter dialog: the caller fills the public
// fields, FormActivate puts them into the entries, and OKBtnClick checks
// the entries and takes them back (false keeps the dialog open, with
// ErrorField naming the entry to focus and select).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/palette.h"
#include "core/types.h"

namespace zol {

// The entry that refused a dialog's OK.
enum class ControlDialogField { None, Left, Top, Caption, Name };

// The modal results: OK, Cancel, and Delete (the caller deletes the control).
inline constexpr int ControlDialogOK = 1;
inline constexpr int ControlDialogCancel = 2;
inline constexpr int ControlDialogDelete = 3;

// What the check-box and radio-group dialogs share: the place, font, name,
// hide and execute settings with their entries, and the variables the name
// binds.  Either dialog sets DialogActive while it exists.
class ControlDialogFields {
 public:
  ControlDialogFields();
  ~ControlDialogFields();
  ControlDialogFields(const ControlDialogFields&) = delete;
  ControlDialogFields& operator=(const ControlDialogFields&) = delete;

  // The fields.
  bool isNew = true;
  std::int32_t theLeft = 10;
  std::int32_t theTop = 10;
  TColor theFontColor = 0;
  bool Hide = false;
  bool Bold = true;
  bool Italic = false;
  std::string Name;
  std::array<SmallInt, 4> VarNo{};
  SmallInt HideVarNo = 0;
  bool ExecuteonChange = false;

  // The entries.
  std::string LeftE = "10";
  std::string TopE = "10";
  TColor TextColorBox = 0;
  bool BoldB = true;
  bool ItalicB = false;
  bool HideB = false;
  bool ExecuteB = false;
  std::string NameEdit;
  static constexpr int NameEditLength = 20;

  // A name makes "Left", "Top" and "Hide" underlined: variables give them.
  bool NameUnderlined() const;
  ControlDialogField ErrorField = ControlDialogField::None;

 protected:
  // The shared entries of a new control, and of an existing one from the
  // fields (the name from its left-position variable).
  void ShowNewEntries();
  void ShowFieldEntries();
  // Left and top from their entries; false (with ErrorField) when refused.
  bool TakeLocation();
  // The shared entries back into the fields.
  void TakeEntries();
  // The name's variables (with ".color" when colorVarNo is given); false
  // (with ErrorField) when the name is refused.
  bool TakeBinding(SmallInt* colorVarNo);
};

class TCheckBoxDlg : public ControlDialogFields {
 public:
  std::int32_t theWidth = 0;
  std::int32_t FontSize = 12;
  std::string theCaption;

  std::string myCaption;
  std::int32_t SpinSize = 12;
  // The statements when unchecked and when checked, as the memos hold them.
  std::string Memo1;
  std::string Memo2;
  static constexpr std::int32_t MinSize = 5;
  static constexpr std::int32_t MaxSize = 44;

  // A new box shows the defaults, an existing one its fields.
  void FormActivate();
  // The colour dialog on the text colour.
  void TextColorBoxClick();
  bool OKBtnClick();
};

// The left and top entries of a control dialog as whole numbers of 0 or
// more; the first that is not plays the Error sound and is answered.
ControlDialogField ReadLocation(const std::string& leftE, const std::string& topE,
                                std::int32_t& left, std::int32_t& top);

}  // namespace zol
