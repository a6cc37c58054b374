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

namespace {

bool ReadLocationEntry(const std::string& entry, std::int32_t& value) {
  return TextToInt(TrimBlanks(entry), value) && value >= 0;
}

}  // namespace

ControlDialogField ReadLocation(const std::string& leftE, const std::string& topE,
                                std::int32_t& left, std::int32_t& top) {
  ControlDialogField refused = ControlDialogField::None;
  if (!ReadLocationEntry(leftE, left)) {
    refused = ControlDialogField::Left;
  } else if (!ReadLocationEntry(topE, top)) {
    refused = ControlDialogField::Top;
  }
  if (refused != ControlDialogField::None) PlayErrorSound();
  return refused;
}

bool BindDialogName(const std::string& nameEdit, std::array<SmallInt, 4>& varNo,
                    SmallInt& hideVarNo, SmallInt* colorVarNo) {
  ControlBinding binding;
  if (!TrimBlanks(nameEdit).empty()) {
    const auto bound = BindControlName(nameEdit, colorVarNo != nullptr);
    if (!bound) return false;
    binding = *bound;
  }
  varNo[0] = static_cast<SmallInt>(binding.Left);
  varNo[1] = static_cast<SmallInt>(binding.Top);
  hideVarNo = static_cast<SmallInt>(binding.Hide);
  if (colorVarNo) *colorVarNo = static_cast<SmallInt>(binding.Color);
  return true;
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
  ErrorField = ReadLocation(LeftE, TopE, theLeft, theTop);
  if (ErrorField != ControlDialogField::None) return false;
  theCaption = myCaption.substr(0, MaxItemText);
  if (theCaption.empty()) {
    PlayErrorSound();
    ErrorField = ControlDialogField::Caption;
    return false;
  }
  FontSize = SpinSize;
  theFontColor = TextColorBox;
  Hide = HideB;
  Name = CutName(NameEdit);
  Bold = BoldB;
  Italic = ItalicB;
  ExecuteonChange = ExecuteB;
  // Clearing the name unbinds the box, as in the other control dialogs.
  if (!BindDialogName(NameEdit, VarNo, HideVarNo, nullptr)) {
    ErrorField = ControlDialogField::Name;
    return false;
  }
  return true;
}

}  // namespace zol
