// The "Format Selected Variables" dialog's model (TFormatSolnDlg): style,
// digits, units, highlight, colours, complex display and key-variable status
// of the variable under the mouse and of every other variable selected in
// the Solution window, or of the selected local variables of a routine.
// Apply leaves the former values in the Solution window's format undo list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/solution_format_codes.h"

namespace zol {

// One entry of the Solution window's format undo list: what a variable held
// before an Apply.
struct FormatBackupRec {
  BlockRec* Block = nullptr;  // nullptr for a local variable
  // The variable's number in its block; for a local variable its position
  // (from 1) in its routine's list.
  std::int32_t VarNo = 0;
  std::int32_t FuncNo = 0;  // the routine of a local variable, else 0
  std::int32_t Show = 0;    // the format code, never negative
  DecForm DisplayF;
  std::string Units;
  SmallInt KeyVarNo = 0;  // block variables only
  bool AutoSetUnits = false;
};

// The Solution window's format undo list, rebuilt by every Apply.
extern std::vector<FormatBackupRec> FormatBackupList;

// The Solution window's Undo of a format change: every entry of the list
// and its variable exchange their values, so a second call redoes.
void SwapFormatBackups();

// The number of key variables of the main program.
std::int32_t KeyVariableCount();

// Units as typed into the dialog: trimmed, every blank the middle dot
// (byte B7), at most 30 characters.
std::string DialogUnits(const std::string& typed);

class FormatSolnForm {
 public:
  static constexpr int HelpContext = 170;
  static constexpr const char* DesignedCaption = "Format Selected Variables";
  static constexpr int MemoMaxLength = 1024;

  // Set by the caller before Activate.
  std::int32_t VarNo = 0;      // variable of CurrentBlock, or the local's number
  std::int32_t FuncNo = 0;     // user routine of a local variable; 0 a block variable
  ParRec* SParHndl = nullptr;  // the local variable under the mouse
  std::string theCaption;      // replaces the designed caption when not empty
  bool HideHilite = false;     // no highlight and colour controls
  bool FromEqnWindow = false;
  std::string SolutionTabName = "Main";  // caption of the Solution window's tab

  // The opening: the working fields from the variable, which is no longer
  // selected in the Solution window.
  void Activate();

  // Working fields: the four digits of the code, the format, the units edit.
  DecForm Form;
  int FC = 0, BC = 0, Hilite = 1, CS = 0;
  std::string UnitStr;
  VariableRec SelVar;  // the variable as it was at the opening
  // The key-variable box and its comment memo (lines joined by CR LF).
  bool KeyVisible = true;
  bool KeyChecked = false;
  bool MemoVisible = false;
  std::string MemoText;
  bool ComplexVisible = true;

  std::string Caption() const;
  // The displays: highlight, style, digits and complex boxes.
  std::string HiliteText() const;
  std::string StyleText() const;
  std::string DigitText() const;
  std::string ComplexText() const;
  bool DigitBoxWide() const { return Form.Style == TimeForm; }
  // Which controls can be used (disabled ones are drawn grey).
  bool StyleEnabled() const;
  bool FormatLabelEnabled() const { return Hilite != 0; }
  bool DigitsEnabled() const;
  bool ComplexEnabled() const;

  // The menus: the style items in menu order, the digits 0..9, the time items
  // (1 "Hr:Min", 2 "Hr:Min:Sec"), the highlight items (1..4, 0 "Hidden"),
  // the complex items 0..2.
  static constexpr DisplayStyle StyleItems[5] = {Auto, FixedDecimal, FloatDecimal, EngDecimal,
                                                 TimeForm};
  void StyleMenuClick(DisplayStyle style);
  void DigitMenuClick(int digits) { Form.Digits = static_cast<SmallInt>(digits); }
  void HiliteMenuClick(int hilite) { Hilite = hilite; }
  void ComplexMenuClick(int style) { CS = style; }
  // Pressing the digit box opens the time menu in the time style.
  bool DigitBoxOpensTimeMenu() const { return Form.Style == TimeForm; }
  // The checked item of a menu when it opens (-1 none).
  int CheckedStyleItem() const;

  // The key-variable box clicked.
  void KeyVariableClick(bool checked);

  // OK: Apply, the document changed, the Solution window drawn anew.
  void OKBtnClick();
  void Apply();

 private:
  void ApplyToBlockVariables();
  void ApplyToLocalVariables();
  std::string KeyComment() const;
};

}  // namespace zol
