/*
 * Loads one variable's format, units and key status into working fields, lets the menu handlers
 * change them and writes them back to the selected variables. Activate has to run first: it takes
 * the copy SelVar, and ApplyToBlockVariables hands on to the other selected variables just the
 * settings that differ from it. A negative Show marks a block variable as selected, so the format
 * code itself is its absolute value. Applying refills FormatBackupList before the model changes,
 * and SwapFormatBackups exchanges that list with the model.
 */
#include "windows/solution/format_variables_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "core/windows/solution_window.h"
#include "units/equation_unit_check.h"
#include "windows/solution/solution_texts.h"

namespace zol {

std::vector<FormatBackupRec> FormatBackupList;

namespace {

constexpr char MiddleDot = '\xB7';

bool IsKeyTab(const std::string& tab) { return tab == "Main" || tab == "Key Variables"; }

// Variables are numbered from 1 to NVars. Any other number gives nullptr, and an entry may itself
// be null, so callers test the result.
VariableRec* BlockVariable(const BlockRec* block, std::int32_t varNo) {
  if (!block || varNo < 1 || varNo > block->NVars) return nullptr;
  return block->Variable[static_cast<std::size_t>(varNo)];
}

UserFunctionRec* Routine(std::int32_t funcNo) {
  if (funcNo < 1 || funcNo >= static_cast<std::int32_t>(UserFunctions.size())) return nullptr;
  return UserFunctions[static_cast<std::size_t>(funcNo)];
}

// Compares addresses without reading through the pointer, because an undo entry may name a block
// that is gone from the list.
bool BlockIsListed(const BlockRec* block) {
  for (const BlockRec* each : BlockList)
    if (each == block) return true;
  return false;
}

// The zero is the routine number, which marks the entry as a block variable for SwapFormatBackups.
FormatBackupRec BackupOf(BlockRec* block, std::int32_t varNo, const VariableRec& v) {
  return {block, varNo, 0, std::abs(v.Show), v.DisplayF, v.Units, v.KeyVarNo, v.AutoSetUnits};
}

void MarkForUnitCheck(EquationRec* first) {
  for (EquationRec* e = first; e; e = e->NextEqn) e->UnitsOK = UnitsNotChecked;
}

// The partner of a complex component: X_R for X_I and X_I for X_R.
std::int32_t ComplexPartner(const std::string& name) {
  const std::string upper = UpperCase(name);
  // Names without an _R or _I ending give 0, which BlockVariable turns into nullptr.
  if (upper.size() < 2 || upper[upper.size() - 2] != '_') return 0;
  const char last = upper.back();
  if (last != 'R' && last != 'I') return 0;
  return FindVariable(upper.substr(0, upper.size() - 1) + (last == 'R' ? "I" : "R"));
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop for ever.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Exchanges the kept values of an entry with those of its variable.
template <typename Rec>
void SwapValues(FormatBackupRec& entry, Rec& v) {
  // A SmallInt copy is needed because std::swap takes two objects of one type. The variable may be
  // selected at this moment, so the sign is dropped again when its code goes into the entry.
  SmallInt show = static_cast<SmallInt>(entry.Show);
  std::swap(show, v.Show);
  entry.Show = std::abs(show);
  std::swap(entry.DisplayF, v.DisplayF);
  std::swap(entry.Units, v.Units);
  std::swap(entry.AutoSetUnits, v.AutoSetUnits);
}

}  // namespace

void SwapFormatBackups() {
  for (FormatBackupRec& entry : FormatBackupList) {
    if (entry.FuncNo == 0) {
      if (!BlockIsListed(entry.Block)) continue;  // the model was compiled anew
      VariableRec* v = BlockVariable(entry.Block, entry.VarNo);
      if (!v) continue;
      // The key-variable status stays as it is.
      SwapValues(entry, *v);
      continue;
    }
    UserFunctionRec* routine = Routine(entry.FuncNo);
    if (!routine) continue;
    std::int32_t n = 0;
    // Local variables are found by counting along the list from 1, the same count
    // ApplyToLocalVariables stores.
    for (ParRec* p = routine->FirstParHndl; p; p = p->next)
      if (++n == entry.VarNo) SwapValues(entry, *p);
  }
  WindowOf<SolutionWindow>().Repaint();
}

std::int32_t KeyVariableCount() {
  std::int32_t count = 0;
  if (MainBlock)
    for (std::int32_t n = 1; n <= MainBlock->NVars; ++n)
      if (const VariableRec* v = BlockVariable(MainBlock, n); v && v->KeyVarNo > 0) ++count;
  return count;
}

std::string DialogUnits(const std::string& typed) {
  // Trimming comes first, otherwise outer blanks would turn into dots: " kJ kg " becomes kJ and kg
  // with one dot between them.
  std::string units = TrimBlanks(typed);
  std::replace(units.begin(), units.end(), ' ', MiddleDot);
  if (units.size() > MaxSolutionUnitsLength) units.resize(MaxSolutionUnitsLength);
  return units;
}

void FormatSolnForm::Activate() {
  // Splits a format code into the four working digits; the sign carries just the selection and is
  // dropped.
  const auto takeCode = [this](int show) {
    const FormatCode code = UnpackFormatCode(std::abs(show));
    FC = code.ForeColor;
    BC = code.BackColor;
    Hilite = code.Highlight;
    CS = code.ComplexStyle;
  };
  if (FuncNo != 0) {
    KeyVisible = false;
    KeyChecked = false;
    if (!SParHndl) return;
    MemoVisible = false;
    Form = SParHndl->DisplayF;
    UnitStr = SParHndl->Units;
    takeCode(SParHndl->Show);
    ComplexVisible = false;
    CS = 0;
  } else {
    VariableRec* v = BlockVariable(CurrentBlock, VarNo);
    if (!v) return;
    Form = v->DisplayF;
    // Dropping the sign deselects the variable. It happens before the copy into SelVar, so
    // SelVar.Show is not negative either.
    v->Show = static_cast<SmallInt>(std::abs(v->Show));
    takeCode(v->Show);
    // The reference for ApplyToBlockVariables: whatever differs from this copy at OK counts as
    // changed by the user.
    SelVar = *v;
    UnitStr = v->Units;
    const std::string tab = FromEqnWindow ? "Main" : SolutionTabName;
    // Key variables belong to the main program only.
    KeyVisible = IsKeyTab(tab) && CurrentBlock == MainBlock;
    KeyChecked = KeyVisible && v->KeyVarNo >= 1;
    MemoVisible = KeyChecked;
    MemoText = KeyChecked ? KeyComment() : std::string();
    if (!CurrentBlock->doComplex) {
      ComplexVisible = false;
      CS = 0;
    }
  }
  // The time style knows two digit values, 1 for Hr:Min and 2 for Hr:Min:Sec, so a count left from
  // another style is brought into that range.
  if (Form.Style == TimeForm)
    Form.Digits = static_cast<SmallInt>(std::clamp<int>(Form.Digits, 1, 2));
}

// A stored comment keeps its line breaks as "|"; the memo shows them as CR LF, and
// ApplyToBlockVariables turns them back.
std::string FormatSolnForm::KeyComment() const {
  if (VarNo < 0 || VarNo >= static_cast<std::int32_t>(VariableComments.size())) return {};
  return Replaced(VariableComments[static_cast<std::size_t>(VarNo)], "|", "\r\n");
}

std::string FormatSolnForm::Caption() const {
  return theCaption.empty() ? DesignedCaption : theCaption;
}

std::string FormatSolnForm::HiliteText() const {
  static const char* const texts[] = {"Hidden", "Normal", "Underline", "Bold", "Box"};
  // A highlight outside 0 to 4 is shown as "Normal" and so cannot index past the table.
  return Hilite >= 0 && Hilite <= 4 ? texts[Hilite] : "Normal";
}

std::string FormatSolnForm::StyleText() const {
  switch (Form.Style) {
    case FixedDecimal: return "Fixed decimal";
    case Auto: return "Auto format";
    case StrVar: return "String Var";
    case TimeForm: return "Time";
    case EngDecimal: return "Engineering";
    default: return "Exponential";
  }
}

std::string FormatSolnForm::DigitText() const {
  if (Form.Style == TimeForm) return Form.Digits <= 1 ? "Hr:Min" : "Hr:Min:Sec";
  return std::to_string(Form.Digits);
}

std::string FormatSolnForm::ComplexText() const {
  static const char* const texts[] = {"Rectangular", "Polar (deg)", "Polar (rad)"};
  return CS >= 0 && CS <= 2 ? texts[CS] : texts[0];
}

bool FormatSolnForm::StyleEnabled() const { return Hilite != 0 && Form.Style != StrVar; }

bool FormatSolnForm::DigitsEnabled() const {
  // Auto format and string variables have no digit count to set, and a hidden variable has no
  // format to edit.
  return Hilite != 0 && Form.Style != Auto && Form.Style != StrVar;
}

bool FormatSolnForm::ComplexEnabled() const { return Hilite != 0 && ComplexVisible; }

void FormatSolnForm::StyleMenuClick(DisplayStyle style) {
  Form.Style = style;
  if (style == TimeForm) Form.Digits = static_cast<SmallInt>(std::clamp<int>(Form.Digits, 1, 2));
}

int FormatSolnForm::CheckedStyleItem() const {
  const auto at = std::find(std::begin(StyleItems), std::end(StyleItems), Form.Style);
  // A style without a menu item, such as StrVar, gives -1.
  return at == std::end(StyleItems) ? -1 : static_cast<int>(at - std::begin(StyleItems));
}

void FormatSolnForm::KeyVariableClick(bool checked) {
  KeyChecked = checked;
  MemoVisible = checked;
  // Unchecking hides the memo but leaves MemoText; the comment is read again when the box is
  // checked.
  if (!checked) return;
  // A list too short for the variable grows; the other comments stay.
  if (VarNo >= static_cast<std::int32_t>(VariableComments.size()) && MainBlock)
    VariableComments.resize(
        static_cast<std::size_t>(std::max<std::int32_t>(MainBlock->NVars, VarNo)) + 1);
  MemoText = KeyComment();
}

void FormatSolnForm::OKBtnClick() {
  Apply();
  DocumentSaved = false;
  WindowOf<SolutionWindow>().Repaint();
}

void FormatSolnForm::Apply() {
  if (FuncNo != 0)
    ApplyToLocalVariables();
  else
    ApplyToBlockVariables();
}

void FormatSolnForm::ApplyToBlockVariables() {
  VariableRec* v = BlockVariable(CurrentBlock, VarNo);
  if (!v) return;
  // The former values must be collected before anything below changes them. If the variable is not
  // found, the return above leaves the old list in place.
  FormatBackupList.clear();
  for (BlockRec* block : BlockList) {
    if (!block) continue;
    for (std::int32_t n = 1; n <= block->NVars; ++n)
      if (const VariableRec* each = BlockVariable(block, n); each && each->Show < 0)
        FormatBackupList.push_back(BackupOf(block, n, *each));
  }
  // Activate made this variable's Show positive, so the scan for negative codes passes it over and
  // it is added here.
  FormatBackupList.push_back(BackupOf(CurrentBlock, VarNo, *v));

  const FormatCode code{CS, FC, BC, Hilite};
  const std::string units = DialogUnits(UnitStr);
  v->DisplayF = Form;
  v->Show = static_cast<SmallInt>(PackFormatCode(code));
  v->Units = units;
  // The real and imaginary parts of one quantity share their units.
  if (CurrentBlock->doComplex)
    if (VariableRec* partner = BlockVariable(CurrentBlock, ComplexPartner(v->Name)))
      partner->Units = units;
  v->AutoSetUnits = false;
  const bool inMain = CurrentBlock == MainBlock;
  if (KeyVisible) {
    if (!KeyChecked)
      v->KeyVarNo = 0;
    else if (v->KeyVarNo < 1)
      v->KeyVarNo = static_cast<SmallInt>(KeyVariableCount() + 1);
  }
  if (inMain && v->KeyVarNo > 0) {
    if (static_cast<std::int32_t>(VariableComments.size()) <= VarNo)
      VariableComments.resize(static_cast<std::size_t>(VarNo) + 1);
    // The CR LF pairs are replaced first, so that each gives a single bar; the next line then
    // catches line feeds standing alone.
    std::string memo = Replaced(MemoText, "\r\n", "|");
    std::replace(memo.begin(), memo.end(), '\n', '|');
    VariableComments[static_cast<std::size_t>(VarNo)] = memo;
  }

  // The other selected variables take what the dialog changed.
  const FormatCode was = UnpackFormatCode(std::abs(SelVar.Show));
  // Compares the units after trimming and dotting, so retyping them with blanks in place of dots
  // is no change.
  const bool unitsChanged = units != SelVar.Units;
  const bool formChanged = !(Form == SelVar.DisplayF);
  const bool keyChanged = KeyVisible && KeyChecked != (SelVar.KeyVarNo > 0);
  for (BlockRec* block : BlockList) {
    if (!block) continue;
    for (std::int32_t n = 1; n <= block->NVars; ++n) {
      VariableRec* each = BlockVariable(block, n);
      if (!each) continue;
      // The variable itself is done already; what remains is to give its complex partner the same
      // format and code.
      if (each == v) {
        if (block->doComplex)
          if (VariableRec* partner = BlockVariable(block, v->PVarNo)) {
            partner->DisplayF = v->DisplayF;
            partner->Show = v->Show;
          }
        continue;
      }
      // Not selected, so left alone.
      if (each->Show >= 0) continue;
      each->AutoSetUnits = false;
      if (unitsChanged) each->Units = units;
      if (formChanged) each->DisplayF = Form;
      // Show is negative here, so the minus sign gives the plain code. Each digit is replaced only
      // if the dialog changed it: after a change of highlight alone, every selected variable keeps
      // its own colours.
      FormatCode own = UnpackFormatCode(-each->Show);
      if (code.ForeColor != was.ForeColor) own.ForeColor = code.ForeColor;
      if (code.BackColor != was.BackColor) own.BackColor = code.BackColor;
      if (code.Highlight != was.Highlight) own.Highlight = code.Highlight;
      if (code.ComplexStyle != was.ComplexStyle) own.ComplexStyle = code.ComplexStyle;
      // If no digit changed, Show is not written and stays negative, so the variable remains
      // selected.
      if (PackFormatCode(code) != PackFormatCode(was))
        each->Show = static_cast<SmallInt>(PackFormatCode(own));
      // Key numbers belong to the main block. The count is taken anew for each variable, so
      // several new ones get consecutive numbers.
      if (keyChanged && block == MainBlock) {
        if (!KeyChecked)
          each->KeyVarNo = 0;
        else if (each->KeyVarNo < 1)
          each->KeyVarNo = static_cast<SmallInt>(KeyVariableCount() + 1);
      }
    }
    // Runs for every block in the list, whether or not one of its variables was selected.
    MarkForUnitCheck(block->FirstEqnHndl);
  }
}

void FormatSolnForm::ApplyToLocalVariables() {
  UserFunctionRec* routine = Routine(FuncNo);
  if (!routine || !SParHndl) return;
  // The variable under the mouse counts as selected.
  const auto chosen = [this](const ParRec* p) { return p->Selected || p == SParHndl; };
  FormatBackupList.clear();
  std::int32_t n = 0;
  for (ParRec* p = routine->FirstParHndl; p; p = p->next) {
    // Unselected variables count as well, because the undo finds a variable by its position in the
    // whole list.
    ++n;
    if (chosen(p))
      FormatBackupList.push_back(
          {nullptr, n, FuncNo, std::abs(p->Show), p->DisplayF, p->Units, 0, p->AutoSetUnits});
  }
  const std::string units = DialogUnits(UnitStr);
  // Decided before the loop, which overwrites the units of SParHndl, the very value compared here.
  const bool unitsChanged = units != SParHndl->Units;
  // Unlike block variables, the chosen locals all take the complete code and format, not just the
  // digits that changed.
  const SmallInt code = static_cast<SmallInt>(PackFormatCode(FC, BC, Hilite, CS));
  for (ParRec* p = routine->FirstParHndl; p; p = p->next) {
    if (!chosen(p)) continue;
    if (unitsChanged) p->Units = units;
    p->AutoSetUnits = false;
    p->SetUnits = true;
    p->DisplayF = Form;
    p->Show = code;
  }
  MarkForUnitCheck(routine->FirstEqnHndl);
}

// Entries hold block pointers and routine numbers of the current model, so the list is emptied on
// a reset.
static void ResetFormatBackups() { FormatBackupList.clear(); }
ZOL_RESET_HOOK(ResetFormatBackups)
ZOL_MODEL_RESET_HOOK(ResetFormatBackups)

}  // namespace zol
