// "$REFERENCE substance state": chooses the reference state (DFT, NBP, ASH or
// IIR) from which the enthalpy and entropy of a real fluid are counted.
#pragma once

#include <string>

namespace zol {

// dirText: the directive in upper case, without "$".  Errors go to
// ErrorState.
void ReferenceDirective(const std::string& dirText);

}  // namespace zol
