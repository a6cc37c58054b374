// The hint that the Equations window shows over a selected variable name:
// after a solve its value and units, before one its units alone.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The name the selection holds, without the operators and blanks around it;
// empty when there is none, and in complex mode (which shows no hints).
std::string HintedName(const std::string& selected);

// The hint of the name at a byte position of the Equations text: a variable
// of the main program or of a Subprogram in use whose text holds the
// position, else a parameter of a user routine whose text holds it; empty
// when the name is no referenced variable there.
std::string VariableHintAt(const std::string& name, std::int64_t position);

}  // namespace zol
