// The named-control binding of the Diagram window's dialogs: a control
// named Pump is placed and hidden by the main-block variables Pump.left,
// Pump.top and Pump.hide (and coloured by Pump.color), and one named
// Pump[2] by Pump.left[2] and so on; a load or save button also names its
// file through Pump.filename$.  The variables are created when missing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/types.h"

namespace zol {

struct ControlBinding {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Hide = 0;
  std::int32_t Color = 0;
  std::int32_t FileName = 0;
};

// The variables of the name (trimmed, not empty) with ".color" when
// withColor and ".filename$" when withFileName; the ".hide" variable's
// guess becomes 0.  A name that is no
// variable name, holds a "." or ends in "]" without a "[" plays the Error
// sound and binds nothing.
std::optional<ControlBinding> BindControlName(const std::string& name, bool withColor,
                                              bool withFileName = false);

// The bindings of a dialog's name: cleared for an empty name, else the
// name's variables (with ".color" when colorVarNo is given and ".filename$"
// when fileNameVarNo is); false when the name is refused.
bool BindDialogName(const std::string& nameEdit, std::array<SmallInt, 4>& varNo,
                    SmallInt& hideVarNo, SmallInt* colorVarNo, SmallInt* fileNameVarNo = nullptr);

// The name a dialog shows for a control whose left-position variable is
// varNo: Pump for Pump.left, Pump[2] for Pump.left[2]; empty when varNo
// names no variable of the main block.
std::string ControlNameOfLeftVariable(std::int32_t varNo);

// The part of the left-position variable's name before ".LEFT" (the status
// bar shows it), empty when there is none.
std::string ControlBaseOfLeftVariable(std::int32_t varNo);

}  // namespace zol
