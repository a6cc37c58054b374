// The main block's variable behind a Diagram item, as the item dialogs read
// it.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "diagram/diagram_items.h"

namespace zol {

// The main block's variable varNo; nullptr when there is no such variable.
inline VariableRec* DiagramMainVariable(std::int32_t varNo) {
  return ValidMainVarNo(varNo) ? MainBlock->Variable[varNo] : nullptr;
}

}  // namespace zol
