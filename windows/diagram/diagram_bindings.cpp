/*
 * Translates between a control's name and the main-block variables that place, hide and colour it.
 * BindDialogName handles the empty name and leaves the others to BindControlName, which finds or
 * adds the variables. The two functions at the end go the other way, from a left-position
 * variable's number back to a name.
 */
#include "windows/diagram/diagram_bindings.h"

#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "diagram/diagram_items.h"

namespace zol {

namespace {

std::optional<ControlBinding> Refuse() {
  // Clears the error so that a refused name is not taken for an error by later code that tests
  // ErrorState.
  ErrorState = 0;
  PlayErrorSound();
  return std::nullopt;
}

}  // namespace

std::optional<ControlBinding> BindControlName(const std::string& name, bool withColor,
                                              bool withFileName) {
  const std::string trimmed = TrimBlanks(name);
  ErrorState = 0;
  CheckVariableName(trimmed);
  if (ErrorState != 0 || trimmed.find('.') != std::string::npos) return Refuse();
  std::string base = trimmed;
  std::string index;
  if (!trimmed.empty() && trimmed.back() == ']') {
    const std::size_t open = trimmed.find('[');
    if (open == std::string::npos) return Refuse();
    // The suffix goes between base and index: Pump[2] splits into Pump and [2], which gives
    // Pump.left[2].
    base = trimmed.substr(0, open);
    index = trimmed.substr(open);
  }
  if (MainBlock == nullptr) CreateMainBlock();
  // The variables must belong to the main block, whichever block is current, because their numbers
  // are used as indexes into MainBlock->Variable.
  const Held<BlockRec*> current(CurrentBlock, MainBlock);
  const auto variable = [&](const char* suffix) {
    return FindOrAddVariable(CutName(base + suffix + index), 0, 0);
  };
  ControlBinding binding;
  binding.Left = variable(".left");
  binding.Top = variable(".top");
  binding.Hide = variable(".hide");
  if (withColor) binding.Color = variable(".color");
  if (withFileName) binding.FileName = variable(".filename$");
  if (ErrorState != 0 || binding.Left <= 0 || binding.Top <= 0 || binding.Hide <= 0 ||
      (withColor && binding.Color <= 0) || (withFileName && binding.FileName <= 0))
    return Refuse();
  MainBlock->Variable[binding.Hide]->Guess = 0;
  return binding;
}

bool BindDialogName(const std::string& nameEdit, std::array<SmallInt, 4>& varNo,
                    SmallInt& hideVarNo, SmallInt* colorVarNo, SmallInt* fileNameVarNo) {
  // Starts as all zeros, so an empty name unbinds the control. A refused name returns before the
  // outputs are written, and the old binding stays.
  ControlBinding binding;
  if (!TrimBlanks(nameEdit).empty()) {
    const auto bound = BindControlName(nameEdit, colorVarNo != nullptr, fileNameVarNo != nullptr);
    if (!bound) return false;
    binding = *bound;
  }
  varNo[0] = static_cast<SmallInt>(binding.Left);
  varNo[1] = static_cast<SmallInt>(binding.Top);
  hideVarNo = static_cast<SmallInt>(binding.Hide);
  if (colorVarNo) *colorVarNo = static_cast<SmallInt>(binding.Color);
  if (fileNameVarNo) *fileNameVarNo = static_cast<SmallInt>(binding.FileName);
  return true;
}

std::string ControlNameOfLeftVariable(std::int32_t varNo) {
  if (!ValidMainVarNo(varNo)) return {};
  const std::string& name = MainBlock->Variable[varNo]->Name;
  const std::string upper = UpperCase(name);
  // The indexed form is tested first, since the plain search would also match it and lose the
  // index. In Pump.left[2] the match is at 4, and skipping 5 characters joins Pump and [2]. The
  // search ignores case, but the answer keeps the variable's own letters.
  const std::size_t indexed = upper.find(".LEFT[");
  if (indexed != std::string::npos) return name.substr(0, indexed) + name.substr(indexed + 5);
  const std::size_t plain = upper.find(".LEFT");
  return plain == std::string::npos ? std::string() : name.substr(0, plain);
}

std::string ControlBaseOfLeftVariable(std::int32_t varNo) {
  if (!ValidMainVarNo(varNo)) return {};
  const std::string& name = MainBlock->Variable[varNo]->Name;
  // Unlike the name above, this drops any index: Pump.left[2] gives Pump.
  const std::size_t at = UpperCase(name).find(".LEFT");
  return at == std::string::npos ? std::string() : name.substr(0, at);
}

}  // namespace zol
