/*
 * Finds which variable a selected name means at the caret, and formats units for insertion there.
 * VariableAtCaret first searches the block that BlockAtCaret picks, then the local variables of
 * the routine around the caret.
 */
#include "windows/equations/variable_at_caret.h"

#include "core/charsets.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "windows/pending_dialogs.h"

namespace zol {

namespace {

constexpr std::size_t MaxNameLength = 30;
constexpr std::size_t UnitsLookBack = 6;

// Cuts to MaxNameLength first, then trims operators and blanks from both ends, so "(T1+" becomes
// "T1". The last character always stays: "+" comes back as "+", and only an empty selection gives
// an empty name.
std::string StrippedName(std::string name) {
  if (name.size() > MaxNameLength) name.resize(MaxNameLength);
  const std::string operators = "+-*/^<>()= ";
  while (name.size() > 1 && operators.find(name.front()) != std::string::npos) name.erase(0, 1);
  while (name.size() > 1 && operators.find(name.back()) != std::string::npos) name.pop_back();
  return name;
}

// Both ends count, so a caret at the end position itself is still inside.
bool Holds(std::int32_t start, std::int32_t end, std::int32_t caret) {
  return caret >= start && caret <= end;
}

// The block whose text holds the caret: a Subprogram in use, else the main
// program unless the caret is in a routine's text.
BlockRec* BlockAtCaret(std::int32_t caret) {
  for (BlockRec* block : BlockList)
    if (block && !block->IsMain() && block->inUse && !block->isExternal && block->isSubProgram &&
        Holds(block->StartPos, block->EndPos, caret))
      return block;
  // Null here keeps a name inside a routine from being looked up among the main program's
  // variables.
  for (UserFunctionRec* routine : UserFunctions)
    if (routine && routine->TextStart >= 0 && Holds(routine->TextStart, routine->TextEnd, caret))
      return nullptr;
  return MainBlock;
}

}  // namespace

std::optional<CaretVariable> VariableAtCaret(const std::string& selected, std::int32_t caret) {
  const std::string name = StrippedName(selected);
  if (name.empty()) return std::nullopt;
  std::optional<CaretVariable> found;
  if (BlockRec* block = BlockAtCaret(caret)) {
    // FindVariable is given no block, so CurrentBlock is switched for the call and put back before
    // any return.
    BlockRec* const kept = CurrentBlock;
    CurrentBlock = block;
    if (const std::int32_t n = FindVariable(name); n > 0)
      found =
          CaretVariable{block, n, 0, nullptr, block->IsMain() ? name : block->Name + ": " + name};
    CurrentBlock = kept;
  }
  if (found) return found;
  for (std::size_t f = 1; f < UserFunctions.size(); ++f) {
    UserFunctionRec* routine = UserFunctions[f];
    if (!routine || routine->TextStart < 0 || !routine->FirstParHndl ||
        !Holds(routine->TextStart, routine->TextEnd, caret))
      continue;
    std::int32_t inUse = 0;
    Extended value = 0;
    const std::int32_t local = FindLocalVariable(name, static_cast<std::int32_t>(f), inUse, value);
    // Here 0 is a valid index, unlike the result of FindVariable above, which must be greater than
    // 0.
    if (local < 0 || local >= static_cast<std::int32_t>(routine->LocalIndex.size())) continue;
    ParRec* par = routine->LocalIndex[static_cast<std::size_t>(local)];
    if (!par) continue;
    return CaretVariable{nullptr, local, static_cast<std::int32_t>(f), par,
                         routine->Name + ": " + selected};
  }
  return std::nullopt;
}

void OpenVariableInfoFromEquations() {
  DialogRequest request;
  request.fromEquations = true;
  OpenPendingDialog(PendingDialog::VariableInfo, request);
}

std::string UnitsForText(const std::string& beforeCaret, const std::string& units) {
  const std::size_t from =
      beforeCaret.size() > UnitsLookBack ? beforeCaret.size() - UnitsLookBack : 0;
  // Skips blanks backwards over at most UnitsLookBack characters: after "f( " the units go in
  // bare, after "5 " they become "[m]". With six blanks behind the parenthesis it is out of reach
  // and brackets are added.
  for (std::size_t i = beforeCaret.size(); i > from; --i) {
    const char c = beforeCaret[i - 1];
    if (c == ' ') continue;
    if (c == '(' || c == ArgSeparator) return units;
    break;
  }
  return "[" + units + "]";
}

}  // namespace zol
