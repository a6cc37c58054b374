// The predefined mixture files (*.MIX) of the outside refrigerant library,
// found by the mixture name they hold.  A file is read first in its binary
// layout, then as text.
#pragma once

#include <string>
#include <vector>

namespace zol {

inline constexpr int MaxMixtureComponents = 5;

struct MixtureFileResult {
  bool Matched = false;
  std::vector<std::string> Components;  // fluid names, without ".FLD"
  std::vector<double> Fractions;        // mole fractions, one per component
  int ErrorLine = 0;                    // a text file that matched but is damaged: its line
};

// Reads the bytes of one mixture file and compares its mixture name with
// wanted (both in upper case).  Binary layout: a 581-byte header (the name
// as a short string at byte 1, the component count, 16 bits, at byte 257,
// 80-bit mole fractions from byte 309), then one 32-byte short string per
// component.  Text layout: the name, a line not used, the count, the fluid
// file names, the mole fractions.
MixtureFileResult ReadMixtureFile(const std::string& bytes, const std::string& wanted);

}  // namespace zol
