/*
 * Feeds the Variable Information grid: it lists the blocks and user routines to choose from, turns
 * the chosen one's variables or parameters into rows, and supplies cell texts, colours and menus.
 * Opening copies the listed records first and then chooses an item, which builds the rows through
 * SetSize. A row is a position in VarNoArray, so a change in what is shown has to rebuild that
 * list. Edits go straight into the live records; Cancel writes the copies back, and Close settles
 * the key marks and restores the block that was current at opening.
 */
#include "windows/dialogs/var_info/var_info_model.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/solution_format_codes.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "core/window_places.h"
#include "units/default_units.h"
#include "windows/debug/debug_commands.h"
#include "windows/solution/key_variables.h"

namespace zol {

// When set, the dialog opens on the Units column of the block current at opening, with arrays
// shown element by element, and names cannot be edited.
bool VarInfoUnitsMode = false;
// Lets the dialog open on the row of the name selected in the editor.
bool VarInfoFromEquations = false;
int VarInfoDlgHeight = 0;
int VarInfoDlgWidth = 0;
// The choice the dialog opens with; FormCreate copies it into showArrays_, which the rows are
// built from.
bool VarInfoShowArrays = false;
bool VarInfoShowStrings = false;

namespace {

void ResetVarInfoDialogState() {
  VarInfoUnitsMode = VarInfoFromEquations = false;
  VarInfoDlgHeight = VarInfoDlgWidth = 0;
  VarInfoShowArrays = VarInfoShowStrings = false;
  LastCellText.clear();
}
ZOL_RESET_HOOK(ResetVarInfoDialogState)

constexpr const char* OpenFilter =
    "Variable Info Files (*.VAR)|*.VAR|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
constexpr const char* SaveFilter =
    "Variable Info files (*.VAR)|*.VAR|Text files (*.TXT)|*.TXT|All files (.*)|*.*";
// Blocks with more rows than this open on the name selected in the editor.
constexpr int LocateSelectionAbove = 12;
// The limit columns' format.
const char* StyleText(DisplayStyle style) {
  switch (style) {
    case FloatDecimal: return "E";
    case FixedDecimal: return "F";
    case Auto: return "A";
    case StrVar: return "S";
    case EngDecimal: return "G";
    case TimeForm: return "T";
    default: return "";
  }
}

// The style of a StyleMenu tag (1..5) and back.
constexpr DisplayStyle StyleTags[] = {Auto, FixedDecimal, FloatDecimal, EngDecimal, TimeForm};

// The mode is read from the absolute value, because the sign of show is not part of the packed
// code.
int DisplayMode(SmallInt show) { return UnpackFormatCode(std::abs(show)).Highlight; }

// Replaces the mode alone: the other fields of the code come back from unpacking, and a negative
// show gets its minus sign back.
void SetDisplayMode(SmallInt& show, int mode) {
  FormatCode code = UnpackFormatCode(std::abs(show));
  code.Highlight = mode;
  const int packed = PackFormatCode(code);
  show = static_cast<SmallInt>(show < 0 ? -packed : packed);
}

// The digits of a time format are 1 (hours and minutes) or 2 (with seconds).
void KeepTimeDigits(DecForm& form) {
  // Digits left over from another style are pulled into range: 4 becomes 2 and 0 becomes 1.
  if (form.Style == TimeForm) form.Digits = std::clamp<SmallInt>(form.Digits, 1, 2);
}

std::string ArrayPart(const std::string& name) { return name.substr(0, name.find('[')); }

// A collapsed array's row: the array's name with "[]".
std::string CollapsedName(const std::string& name) { return ArrayPart(name) + "[]"; }

// VarNoIns is used from index 1, and the second bound keeps the loop inside the array if NIns
// exceeds MaxBlockArgs. The main program has no inputs.
bool IsBlockInput(const BlockRec& block, std::int32_t n) {
  if (block.IsMain()) return false;
  for (int i = 1; i <= block.NIns && i <= MaxBlockArgs; ++i)
    if (block.VarNoIns[static_cast<std::size_t>(i)] == n) return true;
  return false;
}

// The expression stored for the variable's guess (1), lower (2) or upper (3)
// limit; empty when there is none.
std::string CheckIfEqn(const BlockRec& block, const VariableRec& var, int which) {
  // These are the entries isEqn stores, such as "@2_T1=A+2". The "=" belongs to the prefix, so
  // that T1 does not match an entry for T10.
  const std::string prefix = "@" + std::to_string(which) + "_" + var.UCName + "=";
  for (const std::string& entry : block.VarInfoEqnList)
    if (UpperCase(entry).starts_with(prefix)) return entry.substr(prefix.size());
  return {};
}

VarInfoCell RightCell(std::string text, std::uint32_t color = VarInfoBlack, bool bold = false) {
  return {std::move(text), VarInfoPlace::Right, 0, color, bold, false};
}

VarInfoCell LeftCell(std::string text, int offset, std::uint32_t color = VarInfoBlack) {
  return {std::move(text), VarInfoPlace::Left, offset, color, false, false};
}

// The display style, digits and mode cells, shared by block and routine rows.
VarInfoCell FormatCell(int col, const DecForm& form, SmallInt show, bool isString) {
  const int mode = DisplayMode(show);
  if (col == StyleColumn) {
    const bool shownAsString = isString || form.Style == StrVar;
    return LeftCell(shownAsString ? "S" : StyleText(form.Style), 3,
                    shownAsString ? VarInfoGrey : VarInfoBlack);
  }
  if (col == DigitsColumn) {
    // The digits are grey where they have no effect on the shown value: automatic and string
    // formats, and mode 0.
    const bool grey = form.Style == Auto || form.Style == StrVar || mode == 0;
    if (isString) return LeftCell(" ", 3, grey ? VarInfoGrey : VarInfoBlack);
    std::string text =
        form.Style == TimeForm ? (form.Digits == 1 ? "M" : "S") : std::to_string(form.Digits);
    return LeftCell(text, 3, grey ? VarInfoGrey : VarInfoBlack);
  }
  static const char* const Modes[] = {"", "N", "U", "B", "X"};
  VarInfoCell cell = LeftCell(mode >= 0 && mode <= 4 ? Modes[mode] : "", 4);
  cell.underline = mode == 2;
  cell.bold = mode == 3;
  return cell;
}

}  // namespace

std::vector<std::int32_t> EquationVariablesForUnits(const BlockRec& block, const EquationRec& eqn) {
  return EquationUnitVariables(block, eqn);
}

bool UnitsListAvailable() { return LocateFile(DefaultUnitsFileName); }

// Resets the check result of the equations in the blocks and, under the condition below, in the
// user's own routines. Library routines keep theirs.
void MarkUnitsUnchecked() {
  constexpr SmallInt NotChecked = -9;
  for (const BlockRec* block : BlockList)
    if (block != nullptr)
      for (EquationRec* eqn = block->FirstEqnHndl; eqn != nullptr; eqn = eqn->NextEqn)
        eqn->UnitsOK = NotChecked;
  // Routines are checked again only where units are checked on their own.
  if (!FormatInfo.AutoCheckUnits || MainBlock == nullptr || MainBlock->doComplex) return;
  for (std::size_t f = 1; f < UserFunctions.size(); ++f) {
    const UserFunctionRec* routine = UserFunctions[f];
    if (routine == nullptr || routine->FromLibrary) continue;
    for (EquationRec* eqn = routine->FirstEqnHndl; eqn != nullptr; eqn = eqn->NextEqn)
      eqn->UnitsOK = NotChecked;
  }
}

VarInfoModel::VarInfoModel(const VarInfoOpening& opening) { FormCreate(opening); }

// The order matters. The program state is saved before anything changes it, and the records are
// copied before ChooseItem, because listing the rows already writes to them: it renumbers UCXTra
// and limits time digits. The start row and column are set after ChooseItem, which resets both.
void VarInfoModel::FormCreate(const VarInfoOpening& opening) {
  ErrorState = 0;
  heldDialogActive_ = DialogActive;
  DialogActive = true;
  HoldFrontWindow = FrontWindow;
  heldFrontWindowNo_ = Places().FrontWindowNo();
  HoldBlockPtr = CurrentBlock;
  onlyVariables_ = opening.onlyVariables;
  RebuildKeyVariables();

  // The box: blocks shown in the Equations window, then the user's routines.
  for (std::size_t b = 0; b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    if (block == nullptr) continue;
    // Blocks other than the main program are offered only while they are in use and shown in the
    // Equations window.
    if (b > 0 && !(block->inEqnWindow && block->inUse)) continue;
    const std::string caption = b == 0                ? "MAIN program"
                                : block->isSubProgram ? "Subprogram " + block->UCName
                                                      : "Module " + block->UCName;
    // An item has either a block and routine 0, or no block and a routine number from 1 up.
    items_.push_back({caption, block, 0});
  }
  for (std::int32_t f = 1;
       f <= NUserFunctions && f < static_cast<std::int32_t>(UserFunctions.size()); ++f) {
    const UserFunctionRec* routine = UserFunctions[static_cast<std::size_t>(f)];
    if (routine == nullptr || routine->FromLibrary) continue;
    items_.push_back(
        {(routine->ColonPos >= 0 ? "Procedure " : "Function ") + routine->Name, nullptr, f});
  }

  // The backups Cancel restores.
  for (const VarInfoItem& item : items_) {
    Backup backup;
    if (item.block != nullptr) {
      backup.block = item.block;
      item.block->HoldNAlphaVar = item.block->NAlphaVar;
      for (int i = 1; i <= item.block->NAlphaVar; ++i) {
        const std::int32_t n = item.block->AlphaVar[static_cast<std::size_t>(i)];
        // The whole record is copied under its variable number. Cancel writes it back, and Apply
        // compares with it to find what was changed.
        backup.variables.emplace_back(n, *item.block->Var(n));
      }
    } else {
      // For a parameter only the fields the dialog can change are kept, together with a pointer to
      // the live parameter, so the parameter list must outlive this model.
      for (ParRec* p = UserFunctions[static_cast<std::size_t>(item.routine)]->FirstParHndl.get();
           p != nullptr; p = p->next)
        backup.pars.push_back({p, p->SetUnits, p->DisplayF, p->Units, p->AutoSetUnits, p->Show});
    }
    BackupList.push_back(std::move(backup));
  }
  commentsBackup_ = VariableComments;

  // The block that holds the editor's caret (the last one that does).
  int chosen = 0;
  BlockRec* caretBlock = nullptr;
  // A negative caret means that there is none. The main program comes first in the box, so a
  // module whose range also holds the caret is chosen over it.
  if (!VarInfoUnitsMode && opening.caret >= 0) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      BlockRec* block = items_[i].block;
      if (block == nullptr || (!block->IsMain() && !block->inEqnWindow)) continue;
      if (opening.caret >= block->StartPos && opening.caret <= block->EndPos) {
        chosen = static_cast<int>(i);
        caretBlock = block;
      }
    }
  }
  if (VarInfoUnitsMode) {
    VarInfoShowArrays = true;
    // Units mode ignores the caret and takes the block current at opening; if that block is not in
    // the box, the first item stays chosen.
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (HoldBlockPtr != nullptr && items_[i].block == HoldBlockPtr) chosen = static_cast<int>(i);
  }
  showArrays_ = VarInfoShowArrays;
  showStrings_ = VarInfoShowStrings;
  // Both show flags must be set by now, since the rows are filtered by them.
  ChooseItem(chosen);

  if (VarInfoUnitsMode) startColumn_ = UnitsColumn;
  // From the editor, in a long block: the row of the name selected there.
  if (VarInfoFromEquations && caretBlock != nullptr &&
      caretBlock->NAlphaVar > LocateSelectionAbove) {
    const std::string name = TrimBlanks(opening.selected);
    // The name is looked up after ChooseItem has made the caret's block the current one.
    const std::int32_t n = name.empty() ? 0 : FindVariable(name);
    if (ErrorState != 0) ErrorState = 0;
    // A variable can exist and still have no row, such as a hidden string or a later element of a
    // collapsed array; the start row then stays 0.
    const int row = n > 0 ? RowOfVariable(n) : -1;
    if (row >= 0) startRow_ = row;
  }
  VarInfoDialog().Set(this);
}

VarInfoModel::~VarInfoModel() {
  DialogActive = heldDialogActive_;
  // Another model may have registered itself in the meantime, so the entry is cleared only if it
  // is still this one.
  if (&VarInfoDialog().Get() == this) VarInfoDialog().Set(nullptr);
}

std::optional<VarInfoTarget> VarInfoModel::ShownTarget() {
  return VarInfoTarget{block_, VarFuncOpen};
}

// Makes the item the shown one and rebuilds the rows. An index outside the box changes nothing,
// and choosing a routine leaves CurrentBlock at the block chosen before.
void VarInfoModel::ChooseItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  chosen_ = index;
  block_ = items_[static_cast<std::size_t>(index)].block;
  VarFuncOpen = items_[static_cast<std::size_t>(index)].routine;
  if (block_ != nullptr) {
    CurrentBlock = block_;
  } else {
    // A routine's parameters have no values to show in the grid.
    ShowValue = false;
  }
  // Reset before SetSize, because listing a routine can move the start row to 1.
  startRow_ = 0;
  startColumn_ = ShowsRoutine() ? NameColumn : GuessColumn;
  SetSize();
}

int VarInfoModel::ItemOfBlock(std::int32_t tag) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].block != nullptr && items_[i].block->Tag == tag) return static_cast<int>(i);
  return -1;
}

void VarInfoModel::SetShowArrays(bool show) {
  // The flag and the new rows come before FixArrayUnits: SetSize marks each array's first element
  // in UCXTra, and the copying starts from elements so marked. With arrays being hidden, the null
  // block leaves only a routine's parameters to be treated.
  showArrays_ = show;
  SetSize();
  // What a collapsed row set reaches the elements now shown one by one.
  FixArrayUnits(show ? block_ : nullptr, false);
}

void VarInfoModel::SetShowStrings(bool show) {
  showStrings_ = show;
  SetSize();
}

void VarInfoModel::SetSize() {
  VarNoArray.clear();
  FuncParHndlList.clear();
  ArrayNameList.clear();
  if (ShowsRoutine()) {
    ListRoutineRows();
  } else if (block_ != nullptr) {
    ListBlockRows();
  }
}

// Builds the rows in the order of AlphaVar. For X[1], X[2], X[3] and Y with arrays collapsed, the
// rows are X[1] and Y, and X[1] speaks for its array.
void VarInfoModel::ListBlockRows() {
  arraysEnabled_ = stringsEnabled_ = false;
  for (int i = 1; i <= block_->NAlphaVar; ++i) {
    const std::int32_t n = block_->AlphaVar[static_cast<std::size_t>(i)];
    VariableRec& var = *block_->Var(n);
    // Marks from an earlier listing must go, since a stale one would make a later element look
    // like the first of its array.
    var.UCXTra = 0;
    // These are the hidden variables that carry expressions typed for guesses and limits.
    if (var.Name.starts_with('@')) continue;
    bool representative = true;
    if (IsArrayElementName(var.Name)) {
      arraysEnabled_ = true;
      const std::string array = UpperCase(ArrayPart(var.Name));
      representative =
          std::find(ArrayNameList.begin(), ArrayNameList.end(), array) == ArrayNameList.end();
      if (representative) {
        ArrayNameList.push_back(array);
        // Numbered from 1, so that 0 can mean a plain variable or a later element of an array.
        var.UCXTra = static_cast<SmallInt>(ArrayNameList.size());
      }
    }
    // Noted before the filters, so the choice to show strings stays available while the strings
    // are hidden.
    if (var.isStringVar) stringsEnabled_ = true;
    if (!showArrays_ && !representative) continue;
    if (var.isStringVar && !showStrings_) continue;
    // The restriction holds only for the block that was current at opening; other blocks list
    // their variables in full.
    if (!onlyVariables_.empty() && block_ == HoldBlockPtr &&
        std::find(onlyVariables_.begin(), onlyVariables_.end(), n) == onlyVariables_.end())
      continue;
    KeepTimeDigits(var.DisplayF);
    VarNoArray.push_back(n);
  }
}

// Here VarNoArray holds positions in FuncParHndlList, not variable numbers, so the two lists must
// be rebuilt together.
void VarInfoModel::ListRoutineRows() {
  const UserFunctionRec& routine = *UserFunctions[static_cast<std::size_t>(VarFuncOpen)];
  const bool isFunction = routine.ColonPos < 0;
  arraysEnabled_ = stringsEnabled_ = false;
  std::vector<std::string> arraysSeen;
  for (ParRec* p = routine.FirstParHndl.get(); p != nullptr; p = p->next) {
    if (p->Name == "?") continue;
    // A function, which has no colon position, also lists a parameter with ParVarNo 0; a procedure
    // does not.
    if (!(p->ParVarNo > 0 || (isFunction && p->ParVarNo >= 0))) continue;
    if (p->IsStringVar) stringsEnabled_ = true;
    if (p->IsStringVar && !showStrings_) continue;
    std::string name = p->Name;
    if (name.find('[') != std::string::npos) {
      arraysEnabled_ = true;
      if (!showArrays_) {
        const std::string array = UpperCase(ArrayPart(name));
        if (std::find(arraysSeen.begin(), arraysSeen.end(), array) != arraysSeen.end()) continue;
        arraysSeen.push_back(array);
        // Only the row's own text is changed; the parameter keeps its element name.
        name = CollapsedName(name);
      }
    }
    KeepTimeDigits(p->DisplayF);
    FuncParHndlList.push_back({name, p});
  }
  std::vector<std::string> names;
  for (const RoutineRow& row : FuncParHndlList) names.push_back(row.name);
  std::vector<int> order(FuncParHndlList.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts positions instead of the rows themselves: for T, A, P listed in that order and sorted as
  // A, P, T, the result is 1, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return CompareVariableNames(names, a, b) < 0; });
  for (int k : order) VarNoArray.push_back(k);
  if (VarNoArray.size() >= 2) startRow_ = 1;
}

// With VarNoArray holding 4, 9, 2, variable 9 is in row 1. A routine gives -1, because its entries
// are not variable numbers.
int VarInfoModel::RowOfVariable(std::int32_t varNo) const {
  if (ShowsRoutine()) return -1;
  const auto found = std::find(VarNoArray.begin(), VarNoArray.end(), varNo);
  return found == VarNoArray.end() ? -1 : static_cast<int>(found - VarNoArray.begin());
}

std::int32_t VarInfoModel::VariableOfRow(int row) const {
  if (ShowsRoutine() || row < 0 || row >= NVarNoArray()) return 0;
  return VarNoArray[static_cast<std::size_t>(row)];
}

// Null for a routine or a row out of range. Callers that use the result directly must have checked
// both.
VariableRec* VarInfoModel::VarOfRow(int row) const {
  const std::int32_t n = VariableOfRow(row);
  return n > 0 ? block_->Var(n) : nullptr;
}

// Goes through two lists without a range check, so the row must be valid and a routine must be
// shown.
const VarInfoModel::RoutineRow& VarInfoModel::RoutineRowOf(int row) const {
  return FuncParHndlList[static_cast<std::size_t>(VarNoArray[static_cast<std::size_t>(row)])];
}

// The reference is to the live record, so writing through it changes the variable or parameter at
// once.
DecForm& VarInfoModel::FormOfRow(int row) const {
  if (ShowsRoutine()) return RoutineRowOf(row).par->DisplayF;
  return VarOfRow(row)->DisplayF;
}

SmallInt& VarInfoModel::ShowOfRow(int row) const {
  if (ShowsRoutine()) return RoutineRowOf(row).par->Show;
  return VarOfRow(row)->Show;
}

bool VarInfoModel::IsStringRow(int row) const {
  if (ShowsRoutine()) return RoutineRowOf(row).par->IsStringVar;
  return VarOfRow(row)->isStringVar;
}

bool VarInfoModel::CollapsedArrayRow(int row) const {
  const VariableRec* var = VarOfRow(row);
  return !showArrays_ && var != nullptr && IsArrayElementName(var->Name);
}

// The expression is looked for first, because its link points to a hidden variable whose "@" name
// should not appear in the grid.
std::string VarInfoModel::SupplierText(std::int32_t varNo, int which, std::int32_t supplier) const {
  const std::string expression = CheckIfEqn(*block_, *block_->Var(varNo), which);
  if (!expression.empty()) return expression;
  if (supplier <= 0 || supplier > block_->NVars) return {};
  const std::string& name = block_->Var(supplier)->Name;
  return !showArrays_ && IsArrayElementName(name) ? CollapsedName(name) : name;
}

VarInfoCell VarInfoModel::Cell(int col, int row, bool focused) const {
  if (row < 0 || row >= NVarNoArray() || col < 0 || col >= ColumnCount()) return {};
  return ShowsRoutine() ? RoutineCell(col, row) : BlockCell(col, row, focused);
}

VarInfoCell VarInfoModel::BlockCell(int col, int row, bool focused) const {
  const std::int32_t n = VariableOfRow(row);
  const VariableRec& var = *block_->Var(n);
  const bool main = block_->IsMain();
  const bool input = IsBlockInput(*block_, n);
  switch (col) {
    case NameColumn:
      return {!showArrays_ && IsArrayElementName(var.Name) ? CollapsedName(var.Name) : var.Name,
              VarInfoPlace::Centred};
    case GuessColumn: {
      // An input's guess and limits are not shown as numbers, whatever the record holds.
      if (input) return RightCell("Input", VarInfoGrey);
      const bool solved = main && var.InUse < 0;
      if (ShowValue || solved || var.isStringVar) {
        // A string variable's Value is its position in the string pool, not a number to format.
        const std::string text = var.isStringVar
                                     ? GetPoolString(static_cast<std::int32_t>(var.Value))
                                     : ValueToText(var.DisplayF, var.Value);
        // Bold marks a solved value, and grey marks text that cannot be edited here as a guess.
        return RightCell(text, ShowValue || var.isStringVar ? VarInfoGrey : VarInfoBlack, solved);
      }
      if (var.GuessVarNo != 0) return RightCell(SupplierText(n, 1, var.GuessVarNo));
      // A time is edited as hours with decimals.
      const DecForm form =
          var.DisplayF.Style == TimeForm && focused ? DecForm{FixedDecimal, 3} : var.DisplayF;
      return RightCell(ValueToText(form, var.Guess));
    }
    case LowerColumn:
    case UpperColumn: {
      if (var.isStringVar) return RightCell(" ");
      if (input) return RightCell("Input", VarInfoGrey);
      const bool lower = col == LowerColumn;
      const SmallInt supplier = lower ? var.LowerVarNo : var.UpperVarNo;
      // The column number also serves as the digit in the hidden variable's name, so the lower and
      // upper columns must stay 2 and 3.
      if (supplier != 0) return RightCell(SupplierText(n, col, supplier));
      return RightCell(ValueToText(VarInfoLimitForm, lower ? var.Lower : var.Upper));
    }
    case StyleColumn:
    case DigitsColumn:
    case ModeColumn: return FormatCell(col, var.DisplayF, var.Show, var.isStringVar);
    case UnitsColumn:
      return LeftCell(var.Units, 3, var.AutoSetUnits ? VarInfoPurple : VarInfoBlack);
    // A negative KeyVarNo is a mark taken away in this dialog and shows as blank.
    case KeyColumn: return LeftCell(var.KeyVarNo >= 1 ? "X" : " ", 4);
    case CommentColumn:
      return LeftCell(
          static_cast<std::size_t>(n) < VariableComments.size() ? VariableComments[n] : "", 4);
    default: return {};
  }
}

VarInfoCell VarInfoModel::RoutineCell(int col, int row) const {
  const RoutineRow& entry = RoutineRowOf(row);
  const ParRec& par = *entry.par;
  switch (col) {
    case NameColumn: return {entry.name, VarInfoPlace::Centred};
    case GuessColumn:
    case LowerColumn:
    case UpperColumn: return LeftCell("not appl.", 6, VarInfoLightGrey);
    case StyleColumn:
    case DigitsColumn:
    case ModeColumn: return FormatCell(col, par.DisplayF, par.Show, par.IsStringVar);
    case UnitsColumn:
      return LeftCell(par.Units, 3, par.AutoSetUnits ? VarInfoPurple : VarInfoBlack);
    default: return {};
  }
}

bool VarInfoModel::GridSelectCell(int col, int row) const {
  if (row < 0 || row >= NVarNoArray() || col < 0 || col >= ColumnCount()) return false;
  // A routine's name cell can be selected, but GridSetEditText accepts only units there.
  if (ShowsRoutine()) return col == NameColumn || col == UnitsColumn;
  const VariableRec& var = *VarOfRow(row);
  switch (col) {
    case NameColumn:
      // An element shown on its own cannot be renamed; the collapsed row is the way to rename the
      // whole array.
      return !VarInfoUnitsMode && !(showArrays_ && var.Name.find('[') != std::string::npos);
    case GuessColumn:
    case LowerColumn:
    case UpperColumn: return !ShowValue && !var.isStringVar;
    case UnitsColumn: return true;
    // Comments belong to single variables, so a row that stands for an array takes none.
    case CommentColumn: return !CollapsedArrayRow(row);
    default: return false;
  }
}

// Jumps over the format columns, which are set by menus: Upper goes to Units and on to Comment,
// the last step only in the main program. A column without a jump is returned unchanged.
int VarInfoModel::NextColumn(int col, bool forward) const {
  const bool comments = ShowsMainProgram();
  if (forward) {
    if (col == UpperColumn) return UnitsColumn;
    if (col == UnitsColumn && comments) return CommentColumn;
  } else {
    if (col == UnitsColumn) return UpperColumn;
    if (col == CommentColumn) return UnitsColumn;
  }
  return col;
}

VarInfoMenu VarInfoModel::MenuOfCell(int col, int row) const {
  if (row < 0 || row >= NVarNoArray()) return VarInfoMenu::None;
  // A string row counts as StrVar whatever style its record holds, so it gets neither a style nor
  // a digits menu.
  const DisplayStyle style = IsStringRow(row) ? StrVar : FormOfRow(row).Style;
  switch (col) {
    case StyleColumn: return style == StrVar ? VarInfoMenu::None : VarInfoMenu::Style;
    case DigitsColumn:
      if (style == Auto || style == StrVar) return VarInfoMenu::None;
      return style == TimeForm ? VarInfoMenu::Time : VarInfoMenu::Digits;
    case ModeColumn: return VarInfoMenu::Display;
    default: return VarInfoMenu::None;
  }
}

int VarInfoModel::CheckedItem(VarInfoMenu menu, int row) const {
  if (row < 0 || row >= NVarNoArray()) return -1;
  switch (menu) {
    case VarInfoMenu::Style: {
      // Only the first three styles are checked.
      const DisplayStyle style = FormOfRow(row).Style;
      for (int tag = 1; tag <= 3; ++tag)
        if (StyleTags[tag - 1] == style) return tag;
      return -1;
    }
    case VarInfoMenu::Digits:
    // The digits themselves are the menu tags, so no translation is needed.
    case VarInfoMenu::Time: return FormOfRow(row).Digits;
    case VarInfoMenu::Display: return DisplayMode(ShowOfRow(row));
    default: return -1;
  }
}

void VarInfoModel::ChooseStyle(int row, int tag) {
  if (row < 0 || row >= NVarNoArray() || tag < 1 || tag > 5) return;
  DecForm& form = FormOfRow(row);
  form.Style = StyleTags[tag - 1];
  // Must follow the change of style: going from four decimals to a time leaves 2 digits.
  KeepTimeDigits(form);
  SmallInt& show = ShowOfRow(row);
  // A row in mode 0 would show greyed digits, so choosing a style also raises it to mode 1.
  if (DisplayMode(show) == 0) SetDisplayMode(show, 1);
  if (ShowsRoutine()) RoutineRowOf(row).par->SetUnits = true;
}

void VarInfoModel::ChooseDigits(int row, int digits) {
  if (row < 0 || row >= NVarNoArray() || digits < 0 || digits > 9) return;
  FormOfRow(row).Digits = static_cast<SmallInt>(digits);
}

void VarInfoModel::ChooseDisplayMode(int row, int mode) {
  if (row < 0 || row >= NVarNoArray() || mode < 0 || mode > 4) return;
  SetDisplayMode(ShowOfRow(row), mode);
}

// Copies one property from the row to itself and the rows below. Strings are passed over for style
// and digits but do take the display mode. The other elements of a collapsed array get the change
// later, in FixAllArrayElmts.
void VarInfoModel::CopyToRowsBelow(VarInfoMenu menu, int row) {
  if (row < 0 || row >= NVarNoArray()) return;
  const DecForm form = FormOfRow(row);
  const SmallInt show = ShowOfRow(row);
  for (int r = row; r < NVarNoArray(); ++r) {
    switch (menu) {
      case VarInfoMenu::Style:
        if (!IsStringRow(r)) FormOfRow(r).Style = form.Style;
        break;
      case VarInfoMenu::Digits:
      case VarInfoMenu::Time:
        if (!IsStringRow(r)) FormOfRow(r).Digits = form.Digits;
        break;
      case VarInfoMenu::Display: ShowOfRow(r) = show; break;
      default: return;
    }
  }
}

// Returns whether the mark changed. Key marks exist only for single variables of the main program.
bool VarInfoModel::ToggleKey(int row) {
  if (!ShowsMainProgram() || row < 0 || row >= NVarNoArray() || CollapsedArrayRow(row))
    return false;
  const std::int32_t n = VariableOfRow(row);
  VariableRec& var = *block_->Var(n);
  if (var.KeyVarNo != 0) {
    // Flipping the sign keeps the number: a key 3 becomes -3 and, marked again, 3, so its place in
    // KeyVarList stays valid.
    var.KeyVarNo = static_cast<SmallInt>(-var.KeyVarNo);
    return true;
  }
  // Marks taken away still count, since KeyVarCount is not lowered until the list is rebuilt.
  if (KeyVarCount >= VarInfoMaxKeyVariables) {
    PlaySoundNumber(FormatInfo.Sounds[1]);
    return false;
  }
  ++KeyVarCount;
  var.KeyVarNo = static_cast<SmallInt>(KeyVarCount);
  // The list is used from index 1, so the fifth key needs a size of 6.
  KeyVarList.resize(static_cast<std::size_t>(KeyVarCount) + 1);
  KeyVarList[static_cast<std::size_t>(KeyVarCount)] = n;
  return true;
}

void VarInfoModel::SetUnits(int row, const std::string& units) {
  if (row < 0 || row >= NVarNoArray()) return;
  if (ShowsRoutine()) {
    ParRec& par = *RoutineRowOf(row).par;
    par.Units = units;
    par.SetUnits = true;
    par.AutoSetUnits = false;
  } else {
    // AutoSetUnits is left alone; ApplyBlock clears it when the units differ from the copy made at
    // opening.
    VarOfRow(row)->Units = units;
  }
}

std::string VarInfoModel::Units(int row) const { return Cell(UnitsColumn, row).text; }

bool VarInfoModel::UpdateEnabled() const {
  if (ShowsRoutine() || block_ == nullptr || !SolveSucceeded || block_->NAlphaVar == 0)
    return false;
  return block_->IsMain() || block_->isSubProgram || block_->CallNo == 1;
}

void VarInfoModel::Update() {
  if (!UpdateEnabled()) return;
  CurrentBlock = block_;
  // UpdateGuesses takes the block's position in BlockList, which has to be found from the pointer.
  for (std::size_t b = 0; b < BlockList.size(); ++b)
    if (BlockList[b] == block_) UpdateGuesses(static_cast<int>(b));
  // Keeps FixAllArrayElmts from copying the first element's guess over the elements, which now
  // have guesses of their own.
  didUpdateVars = true;
}

// Puts the copies back into the records. Names already carried into the text survive, because
// Apply has put them into the copies as well. Routine items have no block, but their variable list
// is empty, so the block is not touched.
void VarInfoModel::Cancel() {
  for (const Backup& backup : BackupList) {
    for (const auto& [n, record] : backup.variables)
      if (n <= backup.block->NVars) *backup.block->Var(n) = record;
    for (const ParBackup& par : backup.pars) {
      par.par->SetUnits = par.setUnits;
      par.par->DisplayF = par.displayF;
      par.par->Units = par.units;
      par.par->AutoSetUnits = par.autoSetUnits;
      par.par->Show = par.show;
    }
  }
  // A file read may have changed the key variables' comments.
  VariableComments = commentsBackup_;
  // The restored records hold old names, digits and array marks, so the rows are listed afresh.
  SetSize();
}

void VarInfoModel::OpenFile() {
  const std::optional<std::string> name =
      UI().ChooseFileToOpen("Open Variable Info file", OpenFilter, 1, "");
  if (!name) return;
  RememberFolder(FolderPart(*name));
  ReadVarInfoFile(*name, false, false);
  // Set again after the read, so that later lookups work in the block shown.
  if (block_ != nullptr) CurrentBlock = block_;
  SetSize();
}

void VarInfoModel::SaveFile() {
  const std::optional<std::string> name =
      UI().ChooseFileToSave("Save Variable Information", SaveFilter, "VAR");
  if (!name) return;
  RememberFolder(FolderPart(*name));
  std::vector<std::string> lines;
  if (ShowsRoutine()) {
    lines = RoutineVarInfoLines(*UserFunctions[static_cast<std::size_t>(VarFuncOpen)]);
  } else if (ShowsMainProgram() && BlocksBoxVisible()) {
    for (const VarInfoItem& item : items_) {
      if (item.block == nullptr) continue;
      const std::vector<std::string> block = BlockVarInfoLines(*item.block);
      lines.insert(lines.end(), block.begin(), block.end());
    }
  } else if (block_ != nullptr) {
    lines = BlockVarInfoLines(*block_);
  }
  if (!SaveVarInfoFile(*name, lines)) ErrorState = 0;  // reported by the writer
}

void VarInfoModel::Close() {
  // A key mark removed in the dialog is no key any more.
  for (int i = 1; i <= MainBlock->NAlphaVar; ++i) {
    VariableRec& var = *MainBlock->Var(MainBlock->AlphaVar[static_cast<std::size_t>(i)]);
    if (var.KeyVarNo < 0) var.KeyVarNo = 0;
  }
  RebuildKeyVariables();
  CurrentBlock = HoldBlockPtr;
}

}  // namespace zol
