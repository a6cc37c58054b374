// "$REFERENCE substance state": chooses the reference state (DFT, NBP, ASH or
// IIR) from which the enthalpy and entropy of a real fluid are counted.  The
// choice goes into the substance's RefState, where the property routines
// read it, and lasts only while its line is in the text: every set-up pass
// starts from the default states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// A fluid whose reference state this pass chose: its name as the directive
// gave it (upper case, refrigerant numbers replaced) and the state 0 to 3.
struct ReferenceStateChoice {
  std::string Name;
  std::uint8_t State = 0;
};
extern std::vector<ReferenceStateChoice> ReferenceStateList;

// Every substance back to its default state (0), and the list emptied.
void ResetReferenceStates();

// dirText: the directive in upper case, without "$".  A new choice, or a
// changed one, asks for a second pass so that property calls compiled before
// the line see it too.  Errors go to ErrorState and leave the table as it was.
void ReferenceDirective(const std::string& dirText);

}  // namespace zol
