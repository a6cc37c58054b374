/*
 * Carries the settings of a check box between the dialog's fields and its entries, with the shared
 * part in ControlDialogFields for other control dialogs. FormActivate fills the entries, from
 * defaults for a new box or from the fields for an existing one. OKBtnClick then checks place,
 * caption and name in that order and stops at the first refusal with ErrorField set.
 */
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

// DialogActive is a plain flag, not a count: if two of these dialogs existed at once, the first
// destroyed would clear it for both.
ControlDialogFields::ControlDialogFields() { DialogActive = true; }

ControlDialogFields::~ControlDialogFields() { DialogActive = false; }

bool ControlDialogFields::NameUnderlined() const { return !TrimBlanks(NameEdit).empty(); }

void ControlDialogFields::ShowNewEntries() {
  LeftE = TopE = "10";
  TextColorBox = 0;
  BoldB = true;
  ItalicB = HideB = ExecuteB = false;
  NameEdit.clear();
}

void ControlDialogFields::ShowFieldEntries() {
  LeftE = std::to_string(theLeft);
  TopE = std::to_string(theTop);
  TextColorBox = theFontColor;
  BoldB = Bold;
  ItalicB = Italic;
  HideB = Hide;
  NameEdit = Name;
  ExecuteB = ExecuteonChange;
  // For a bound control the name comes from the variable itself and replaces the stored Name.
  if (VarNo[0] > 0) NameEdit = ControlNameOfLeftVariable(VarNo[0]);
}

bool ControlDialogFields::TakeLocation() {
  ErrorField = ReadLocation(LeftE, TopE, theLeft, theTop);
  return ErrorField == ControlDialogField::None;
}

void ControlDialogFields::TakeEntries() {
  theFontColor = TextColorBox;
  Hide = HideB;
  Name = CutName(NameEdit);
  Bold = BoldB;
  Italic = ItalicB;
  ExecuteonChange = ExecuteB;
}

bool ControlDialogFields::TakeBinding(SmallInt* colorVarNo) {
  // The name is bound from the entry as typed, not from the cut Name that TakeEntries stored.
  if (BindDialogName(NameEdit, VarNo, HideVarNo, colorVarNo)) return true;
  ErrorField = ControlDialogField::Name;
  return false;
}

void TCheckBoxDlg::FormActivate() {
  if (isNew) {
    ShowNewEntries();
    SpinSize = 12;
    return;
  }
  ShowFieldEntries();
  myCaption = theCaption;
  SpinSize = FontSize;
}

void TCheckBoxDlg::TextColorBoxClick() {
  if (const auto color = ColorChoosers().Get().ChooseColor(TextColorBox)) TextColorBox = *color;
}

bool TCheckBoxDlg::OKBtnClick() {
  DocumentSaved = false;
  if (!TakeLocation()) return false;
  // The caption is cut before the test for empty, and blanks count as text, since nothing is
  // trimmed here.
  theCaption = myCaption.substr(0, MaxItemText);
  if (theCaption.empty()) {
    PlayErrorSound();
    ErrorField = ControlDialogField::Caption;
    return false;
  }
  FontSize = SpinSize;
  TakeEntries();
  // Clearing the name unbinds the box, as in the other control dialogs.
  return TakeBinding(nullptr);
}

}  // namespace zol
