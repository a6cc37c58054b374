#include "windows/diagram/check_box_dialog.h"

#include "core/dialog_state.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "diagram/diagram_records.h"
#include "windows/diagram/diagram_bindings.h"
#include "windows/dialogs/color/color_choice.h"

namespace zol {

bool ReadLocation(const std::string& entry, std::int32_t& value) {
  return TextToInt(TrimBlanks(entry), value) && value >= 0;
}

TCheckBoxDlg::TCheckBoxDlg() { DialogActive = true; }

TCheckBoxDlg::~TCheckBoxDlg() { DialogActive = false; }

void TCheckBoxDlg::FormActivate() {
  if (isNew) {
    LeftE = TopE = "10";
    TextColorBox = 0;
    SpinSize = 12;
    BoldB = true;
    ItalicB = HideB = ExecuteB = false;
    NameEdit.clear();
    return;
  }
  myCaption = theCaption;
  LeftE = std::to_string(theLeft);
  TopE = std::to_string(theTop);
  TextColorBox = theFontColor;
  SpinSize = FontSize;
  BoldB = Bold;
  ItalicB = Italic;
  HideB = Hide;
  NameEdit = Name;
  ExecuteB = ExecuteonChange;
  if (VarNo[0] > 0) NameEdit = ControlNameOfLeftVariable(VarNo[0]);
}

void TCheckBoxDlg::TextColorBoxClick() {
  if (const auto color = ColorChoosers().Get().ChooseColor(TextColorBox)) TextColorBox = *color;
}

bool TCheckBoxDlg::NameUnderlined() const { return !TrimBlanks(NameEdit).empty(); }

bool TCheckBoxDlg::OKBtnClick() {
  DocumentSaved = false;
  const auto refuse = [this](ControlDialogField field) {
    PlayErrorSound();
    ErrorField = field;
    return false;
  };
  if (!ReadLocation(LeftE, theLeft)) return refuse(ControlDialogField::Left);
  if (!ReadLocation(TopE, theTop)) return refuse(ControlDialogField::Top);
  theCaption = myCaption.substr(0, MaxItemText);
  if (theCaption.empty()) return refuse(ControlDialogField::Caption);
  FontSize = SpinSize;
  theFontColor = TextColorBox;
  Hide = HideB;
  Name = CutName(NameEdit);
  Bold = BoldB;
  Italic = ItalicB;
  ExecuteonChange = ExecuteB;
  // Clearing the name unbinds the box, as in the other control dialogs.
  if (TrimBlanks(NameEdit).empty()) {
    VarNo[0] = VarNo[1] = 0;
    HideVarNo = 0;
  } else {
    const auto binding = BindControlName(NameEdit, false);
    if (!binding) {
      ErrorField = ControlDialogField::Name;
      return false;
    }
    VarNo[0] = static_cast<SmallInt>(binding->Left);
    VarNo[1] = static_cast<SmallInt>(binding->Top);
    HideVarNo = static_cast<SmallInt>(binding->Hide);
  }
  ErrorField = ControlDialogField::None;
  return true;
}

}  // namespace zol
