// The named constants (g#, R# ...): one list, filled at start-up from
// "Constants.txt" (info/constants_file.h) or from a distributable program
// (info/constants_block.h) and extended by the "$CONSTANT" lines of a model
// (info/model_constants.h).  Compiled equations refer to a constant by its
// 0-based position in the list, so only loading and sorting reorder it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

// One constant.  The arrays are indexed by the unit system (SI, Eng of
// core/settings.h).
struct ConstantRec {
  std::string Name;         // as entered, ending in "#" (number) or "#$" (text); 30 characters
  std::string Description;  // at most 255 characters
  std::array<std::string, 2> TextV;  // the value as written, at most 30 characters
  // A string constant holds its text's pool id in both.
  std::array<Extended, 2> Value{};
  std::array<std::string, 2> Units;  // at most 30 characters; empty for a string constant
  bool Changed = false;              // edited in the Constants dialog since it opened
  bool operator==(const ConstantRec&) const = default;
};

extern std::vector<ConstantRec> ConstantsList;
// 1 (ascending) or -1: every constant comparison of a sort is multiplied by it.
extern int ConstantSortDirection;
// The main window's Constants command; cleared when "Constants.txt" is missing.
extern bool ConstantsCommandEnabled;

// A string constant's name ends in "$".
bool IsStringConstant(const ConstantRec& constant);

// The constant's value and units in the current unit system: a unit text "-"
// becomes empty, and the pressure and energy units follow the unit settings
// where the SI text is exactly kPa, or begins with kJ or J and a "-" or "/"
// (in English units only psia becomes atm).  A string constant gives its
// text's pool id and empty units.
Extended ConstantValueInUnits(const ConstantRec& constant, std::string& units);

// The same for the constant at that list position; UnsetValue and empty
// units when there is none.
Extended ConstantValueInUnits(int index, std::string& units);

// The value and units of the first constant whose name (compared in upper
// case, cut to 30 characters) matches; UnsetValue, empty units and
// NeedSecondPass set when none does, so a constant defined further down the
// equations is found in the second pass.
Extended LookupConstant(const std::string& name, std::string& units);

// The 0-based list position of the first constant with this name (compared
// in upper case, cut to 30 characters); -1 when there is none.
int FindNamedConstant(const std::string& name);

// The shortest text in scientific notation that reads back to the same
// 80-bit value, with the decimal character in force; at most 29 characters,
// so it fits a constant's value text.
std::string ExactValueText(Extended value);

}  // namespace zol
