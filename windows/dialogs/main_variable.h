// The main block's variables as the dialogs read them.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// The main block's variable varNo (1-based, checked by the caller).
inline const VariableRec& MainVariableRef(std::int32_t varNo) {
  return *MainBlock->Variable[varNo];
}

}  // namespace zol
