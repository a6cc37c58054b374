// The texts of the Solution window: value texts of complex variables, the
// bracketed units, and the header, unit-check, time and warning lines.  The
// caller gathers the figures from the solver and the unit checks, so this
// file needs only the model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"

namespace zol {

// The character that marks the polar form in equations and in the complex
// value texts; the grid draws it as the angle sign.
inline constexpr char AngleMarkChar = '<';
// The angle sign of the Symbol font, the degree sign of code page 1252.
inline constexpr char SymbolAngleSign = '\xD0';
inline constexpr char DegreeSign = '\xB0';
// The longest units text the window shows and its dialogs take.
inline constexpr std::size_t MaxSolutionUnitsLength = 30;

// Polar form of (x, y): the radius and the angle in radians, -pi given as +pi.
using PolarConversion = void (*)(Extended x, Extended y, Extended& radius, Extended& angle);

// The value text of a complex variable of block (1-based varNo) in complex
// style cs (0 rectangular, 1 polar in degrees, 2 polar in radians).  An
// imaginary part is shown as its pair, rectangular.
std::string ComplexValueText(const BlockRec& block, std::int32_t varNo, int cs,
                             PolarConversion toPolar);

// "[units]" (units cut to 30 characters; a string variable's name becomes
// its text; "-" reads "[-]"); empty for empty units.
std::string UnitsText(const std::string& units);

// The value text of a variable as its cell shows it: a string variable's
// text in single quotes, else its value in its display format.
std::string VariableValueText(const VariableRec& v);

// "Calculation time = 1.2 sec." for 1234 ms, in the decimal character.
std::string CalculationTimeText(std::uint32_t milliseconds);

// "(1 warning)", "(3 warnings)", or "(Warnings are disabled)" while the
// Warnings window does not open by itself.
std::string WarningNoteText(std::int32_t warningLines, bool alwaysDisplay);

// The unit-check line: "No unit problems were detected." for none, else the
// count of problems, in "this Function" and the like when a kind is given.
std::string UnitProblemText(int problems, const std::string& kind = {});

// "ZOL suggested units (shown in purple) for " + names + ".".
std::string SuggestedUnitsText(const std::string& names);

// The figures of a Min/Max run as the summary line reads them.
struct MinMaxSummary {
  bool Maximize = false;
  std::string Objective;
  std::vector<std::string> Independent;
  std::int32_t Iterations = 0;
  int Method = 0;  // 1 golden section / direct search, 2 quadratic / variable metric, 3 genetic
  std::int32_t Individuals = 0;
  std::int32_t Generations = 0;
};
std::string MinMaxSummaryText(const MinMaxSummary& run);

// "Complex Number Mode: Angular values in [degrees]" or the unit settings.
std::string UnitHeaderText(bool complexMode, bool degrees, const std::string& unitSummary);

}  // namespace zol
