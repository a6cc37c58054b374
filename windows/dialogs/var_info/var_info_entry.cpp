// Typing into the Variable Information grid: the text the in-place editor
// starts with, and what the edited text does to the row's record (names,
// guesses and limits as numbers, links or expressions, units, comments).
#include <algorithm>
#include <cctype>

#include "compiler/statement_compiler.h"
#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {

// Blanks and case stay as typed, because isEqn compiles this text as an expression after
// EnterGuessOrLimit has rejected it as a number or name.
std::string LastCellText;

namespace {

constexpr std::size_t MaxUnitsLength = 30;

// The upper-case name before "[" (the whole name when it has none).
std::string UpperArrayPart(const std::string& name) {
  return UpperCase(name.substr(0, name.find('[')));
}

// Any col other than GuessColumn and LowerColumn lands on Upper, so callers check first that col
// is one of the three.
Extended& ValueOfColumn(VariableRec& var, int col) {
  return col == GuessColumn ? var.Guess : col == LowerColumn ? var.Lower : var.Upper;
}

SmallInt& LinkOfColumn(VariableRec& var, int col) {
  return col == GuessColumn ? var.GuessVarNo : col == LowerColumn ? var.LowerVarNo : var.UpperVarNo;
}

// A leading minus counts as a number, so "-T1" takes the number path; if TextToNumber refuses it,
// the cell is rejected and isEqn can still try it as an expression.
bool StartsAsNumber(const std::string& s) {
  if (s.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(s[0]);
  return s[0] == '-' || std::isdigit(first) || s[0] == DecimalChar ||
         UpperCase(s.substr(0, 3)) == "INF";
}

// Rejected text without one of these signs is not compiled, so a misspelt name stays an error.
bool HoldsOperator(const std::string& text) {
  return text.find_first_of("+-*/^") != std::string::npos;
}

}  // namespace

std::string VarInfoModel::GridGetEditText(int col, int row) const {
  if (row < 0 || row >= NVarNoArray()) return {};
  if (ShowsRoutine()) return col == NameColumn || col == UnitsColumn ? Cell(col, row).text : "";
  const VariableRec& var = *VarOfRow(row);
  if (col >= GuessColumn && col <= UpperColumn) {
    if (var.isStringVar) return {};
    const bool solved = block_->IsMain() && var.InUse < 0;
    // The editor offers the guess, not the value shown for a solved variable.
    if (col == GuessColumn && (solved || ShowValue) && var.GuessVarNo == 0)
      return ValueToText(var.DisplayF.Style == TimeForm ? DecForm{FixedDecimal, 3} : var.DisplayF,
                         var.Guess);
  }
  return Cell(col, row, true).text;
}

void VarInfoModel::GridSetEditText(int col, int row, const std::string& text) {
  if (row < 0 || row >= NVarNoArray()) return;
  if (ShowsRoutine()) {
    if (col == UnitsColumn) SetUnits(row, text.substr(0, MaxUnitsLength));
    return;
  }
  const std::int32_t n = VariableOfRow(row);
  VariableRec& var = *block_->Var(n);
  switch (col) {
    case NameColumn:
      // ListBlockRows groups elements by the array part of Name, and a renamed first element
      // differs from its siblings until the rename is applied.
      if (IsArrayElementName(var.Name)) arraysEnabled_ = false;
      // UCName still holds the old name after this; ApplyBlock takes the variable out of the hash
      // before it changes UCName. An empty entry leaves the name as it was.
      if (!text.empty()) var.Name = text.substr(0, static_cast<std::size_t>(MaxNameLength));
      return;
    case GuessColumn:
    case LowerColumn:
    case UpperColumn: EnterGuessOrLimit(col, row, text); return;
    case UnitsColumn: EnterUnits(n, text.substr(0, MaxUnitsLength)); return;
    case CommentColumn:
      if (!block_->IsMain()) return;
      // Comments are indexed by variable number: with n = 7 and a vector of 5, it grows to 8 so
      // that index 7 exists.
      if (VariableComments.size() <= static_cast<std::size_t>(n))
        VariableComments.resize(static_cast<std::size_t>(n) + 1);
      VariableComments[static_cast<std::size_t>(n)] = text;
      return;
    default: return;
  }
}

void VarInfoModel::EnterUnits(std::int32_t n, const std::string& units) {
  VariableRec& var = *block_->Var(n);
  // Read before the overwrite, because PropagateArrayUnits is handed both the old and the new
  // units.
  const std::string oldUnits = var.Units;
  var.Units = units;
  var.AutoSetUnits = false;
  // A complex block keeps the real and imaginary parts in the same units.
  const std::string upper = UpperCase(var.Name);
  // For "Z_r" the partner looked up is "Z_i", and the other way round; without such a variable
  // only n changes.
  if (block_->doComplex && (upper.ends_with("_R") || upper.ends_with("_I"))) {
    std::string partner = var.Name;
    partner.back() = upper.back() == 'R' ? 'i' : 'r';
    const Held<BlockRec*> current(CurrentBlock, block_);
    const std::int32_t p = FindVariable(partner);
    ErrorState = 0;
    if (p > 0 && p != n) {
      block_->Var(p)->Units = units;
      block_->Var(p)->AutoSetUnits = false;
    }
  }
  PropagateArrayUnits(n, *block_, units, false, oldUnits);
}

std::int32_t VarInfoModel::VariableNamed(const std::string& name) const {
  const Held<BlockRec*> current(CurrentBlock, block_);
  const std::int32_t n = FindVariable(name);
  ErrorState = 0;  // the block's own name is no variable here
  return n;
}

// Stores the supplier's number and also copies its present value, so the record holds a usable
// number at once. A link of 0 means the cell has its own number.
void VarInfoModel::Link(VariableRec& var, int col, std::int32_t supplier) {
  LinkOfColumn(var, col) = static_cast<SmallInt>(supplier);
  ValueOfColumn(var, col) = block_->Var(supplier)->Value;
}

// Tries the text as a number, then as a supplier's name, then as a name among the block's common
// variables. What fits none of these is marked by Reject and gets a last chance as an expression
// in isEqn.
void VarInfoModel::EnterGuessOrLimit(int col, int row, const std::string& typed) {
  ErrRow = ErrCol = 0;
  const std::int32_t n = VariableOfRow(row);
  VariableRec& var = *block_->Var(n);
  // A negative InUse makes the grid show the solved value; setting it to 1 brings the guess back
  // into view after an edit.
  if (var.InUse < 0) var.InUse = 1;
  LastCellText = typed;
  std::string s;
  for (const char c : typed)
    if (c != ' ') s += c;
  const bool collapsed = !showArrays_ && IsArrayElementName(var.Name);
  const std::string array = UpperArrayPart(var.Name);

  if (StartsAsNumber(s)) {
    Extended value = 0;
    // Unreadable text leaves the old value and link untouched.
    if (!TextToNumber(s, value)) {
      Reject(row, col);
      return;
    }
    ValueOfColumn(var, col) = value;
    LinkOfColumn(var, col) = 0;
    // The row stands for the whole array, so the number goes to each element and replaces any link
    // it had.
    if (collapsed)
      for (std::int32_t k = 1; k <= block_->NVars; ++k) {
        VariableRec& element = *block_->Var(k);
        if (element.UCName.find('[') == std::string::npos ||
            UpperArrayPart(element.UCName) != array)
          continue;
        ValueOfColumn(element, col) = value;
        LinkOfColumn(element, col) = 0;
      }
    return;
  }

  s = UpperCase(s);
  bool linked = false;
  // With "Y[]" typed in the row X[], X[1] is linked to Y[1] and X[2] to Y[2]; with "T0" the
  // elements are all linked to T0. If Y[3] does not exist, X[3] and the elements after it keep
  // what they had.
  if (collapsed) {
    // Each element takes the supplier of its own subscript ("Y[]"), or the
    // one named; the first element without a supplier ends the linking.
    const std::size_t brackets = s.find("[]");
    for (int i = 1; i <= block_->NAlphaVar; ++i) {
      VariableRec& element = *block_->Var(block_->AlphaVar[static_cast<std::size_t>(i)]);
      const std::size_t open = element.UCName.find('[');
      if (open == std::string::npos || UpperArrayPart(element.UCName) != array) continue;
      const std::string supplierName =
          brackets != std::string::npos ? s.substr(0, brackets) + element.UCName.substr(open) : s;
      const std::int32_t supplier = s.empty() ? 0 : VariableNamed(supplierName);
      if (supplier <= 0) break;
      Link(element, col, supplier);
      linked = true;
    }
  }
  // Also reached by a collapsed row whose first element found no supplier; then the text is looked
  // up once more as it stands.
  if (!linked && !s.empty()) {
    const std::int32_t supplier = VariableNamed(s);
    if (supplier > 0) {
      Link(var, col, supplier);
      linked = true;
    }
  }
  if (!linked)
    for (const std::int32_t common : block_->CommonVarList)
      if (common > 0 && common <= block_->NVars && block_->Var(common)->UCName == s) {
        Link(var, col, common);
        linked = true;
        break;
      }
  if (!linked) Reject(row, col);
}

// Columns 1 to 3 are the guess and the limits, so ErrCol = 0 can mean that no cell is rejected.
// ErrRow cannot tell, since row 0 is valid.
void VarInfoModel::Reject(int row, int col) {
  ErrRow = row;
  ErrCol = col;
}

// Turns the rejected text into a statement for a hidden variable: "A+2" as the lower limit of T1
// becomes "@2_T1=A+2", and the limit is linked to "@2_T1". Returns false when there is no rejected
// cell, no operator or a compile error.
bool VarInfoModel::isEqn() {
  if (ErrCol < 1 || !HoldsOperator(LastCellText) || block_ == nullptr) return false;
  VariableRec& var = *block_->Var(VariableOfRow(ErrRow));
  const std::string hidden = ("@" + std::to_string(ErrCol) + "_" + var.UCName)
                                 .substr(0, static_cast<std::size_t>(MaxNameLength));
  const std::string entry = hidden + "=" + LastCellText;
  const Held<BlockRec*> current(CurrentBlock, block_);
  const std::int32_t h = FindOrAddVariable(hidden, 0, 0);
  if (ErrorState != 0 || h <= 0) return ShowExpressionError();
  // Counted after the hidden variable is added, so that only names new in the expression raise
  // NVars. With 12 here, an unknown name makes it 13 and variable 13 is the one reported.
  const std::int32_t variables = block_->NVars;
  CompileDetachedStatement(entry);
  if (ErrorState == 0 && block_->NVars > variables) {
    SetError(ErrExpressionNewVariable, LastCellText, block_->Var(variables + 1)->Name,
             block_->IsMain() ? "the main program" : "Module " + block_->Name);
  }
  if (ErrorState != 0) return ShowExpressionError();

  const std::string prefix = UpperCase(hidden + "=");
  bool found = false;
  // A second expression for the same cell replaces the first, so the list keeps one entry per
  // hidden variable.
  for (std::string& line : block_->VarInfoEqnList)
    if (UpperCase(line).starts_with(prefix)) {
      line = entry;
      found = true;
    }
  if (!found) block_->VarInfoEqnList.push_back(entry);
  // The hidden variable gets its value from the next set-up pass.
  ModelCompiled = false;
  LinkOfColumn(var, ErrCol) = static_cast<SmallInt>(h);
  return true;
}

bool VarInfoModel::ShowExpressionError() {
  ReportError(ErrorState, 0, 0, 0);
  ErrorState = 0;
  return false;
}

// Returns the rejected cell the grid has to go back to, or nothing when the click may go through.
std::optional<std::pair<int, int>> VarInfoModel::GridClick(int col, int row) {
  if (ErrCol < 1 || (row == ErrRow && col == ErrCol)) return std::nullopt;
  const std::pair<int, int> rejected{ErrRow, ErrCol};
  const bool accepted = isEqn();
  // Cleared even after a refusal, but only once isEqn has read them. Without another entry the
  // next click goes through.
  ErrRow = ErrCol = 0;
  if (accepted) return std::nullopt;
  PlaySoundNumber(FormatInfo.Sounds[1]);
  return rejected;
}

void VarInfoModel::FillDown(int col, int sourceRow, int targetRow) {
  if (sourceRow < 0 || sourceRow >= NVarNoArray()) return;
  // With 10 rows, a target of 15 becomes 9. A target above the source row leaves the loops below
  // with nothing to do.
  targetRow = std::clamp(targetRow, 0, NVarNoArray() - 1);
  const bool limitOrGuess = col >= GuessColumn && col <= UpperColumn;
  if (!limitOrGuess && col != UnitsColumn) return;
  if (ShowsRoutine()) {
    if (col != UnitsColumn) return;
    const std::string units = Units(sourceRow);
    for (int r = sourceRow; r <= targetRow; ++r) {
      ParRec& par = *RoutineRowOf(r).par;
      par.Units = units;
      par.SetUnits = true;
    }
    return;
  }
  VariableRec& source = *VarOfRow(sourceRow);
  const Extended value = limitOrGuess ? ValueOfColumn(source, col) : 0;
  const SmallInt link = limitOrGuess ? LinkOfColumn(source, col) : 0;
  const std::string units = source.Units;
  auto copyInto = [&](VariableRec& target) {
    if (limitOrGuess) {
      ValueOfColumn(target, col) = value;
      LinkOfColumn(target, col) = link;
    } else {
      target.Units = units;
      target.AutoSetUnits = false;
    }
  };
  // Starts at the source row itself, because the other elements of a collapsed array there need
  // the value too.
  for (int r = sourceRow; r <= targetRow; ++r) {
    VariableRec& target = *VarOfRow(r);
    copyInto(target);
    // A collapsed array's row stands for every element.
    if (showArrays_ || target.UCXTra < 1) continue;
    const std::size_t open = target.UCName.find('[');
    // The prefix includes the bracket, so "X[" does not match an element of XY.
    const std::string prefix = target.UCName.substr(0, open + 1);
    for (std::int32_t k = 1; k <= block_->NVars; ++k) {
      VariableRec& element = *block_->Var(k);
      if (&element != &target && element.UCName.starts_with(prefix) &&
          IsArrayElementName(element.UCName))
        copyInto(element);
    }
  }
}

}  // namespace zol
