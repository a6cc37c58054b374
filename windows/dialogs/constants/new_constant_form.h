// The Add New Constant dialog (TNewConstDlg) without its widgets: a name, a
// description and either a value in SI and English units (one converted
// from the other) or a string.  OK checks the name and the values and
// leaves the new constant in ConstantV.
#pragma once

#include <string>

#include "core/types.h"
#include "info/constants.h"

namespace zol {

class NewConstantForm {
 public:
  static constexpr const char* Caption = "Add New Constant";
  static constexpr int HelpContext = 307;

  // The edits as typed.
  std::string NameE, DescriptE, SIValueE, SIUnitsE, EngValueE, EngUnitsE, StringEdit;
  // The String radio button is checked (else Value).
  bool StringChosen = false;

  // Convert is offered when exactly one of the two values is typed.
  bool ConvertEnabled() const;
  // Convert: the missing value computed from the other; the edits show both.
  void ConvertClick();
  // Reads both sides, checks the units and converts (or checks that both
  // values agree); false after a message, with Focus on the edit to fix.
  bool ApplyConvert();
  // OK: true when the constant is accepted into ConstantV.
  bool OKClick();

  enum class Field { None, Name, SIValue, EngValue };
  // The edit to select and focus after a refusal.
  Field Focus = Field::None;
  ConstantRec ConstantV;

  // The trimmed texts and values ApplyConvert read.
  std::string TextVSI, TextVEng, UnitsSI, UnitsEng;
  Extended VSI = UnsetValue, VEng = UnsetValue;

 private:
  bool ReadValue(const std::string& typed, std::string& text, Extended& value, Field field);
  bool Refuse(int message, Field focus);
};

}  // namespace zol
