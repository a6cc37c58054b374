// The built-in functions and special names of the equation language: one
// record per name with what the compiler, the Function Information dialog and
// the TeX export need, a first-letter index for the lookup, and the leading
// letters of the unit-system words.  Built once at start-up; read-only after.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

inline constexpr int BuiltinFunctionCount = 130;
inline constexpr int MaxFunctionNameLength = 16;
inline constexpr int MaxFunctionExampleLength = 65;
inline constexpr int UnitSystemWordCount = 18;

// Codes of the compiled code that several records share or that the
// compilers test by name.
inline constexpr std::uint8_t CodeNotACall = 0;      // operand, keyword or dialog entry only
inline constexpr std::uint8_t CodeRoutineCall = 1;   // left to the routine-call compilers
inline constexpr std::uint8_t CodeOperandName = 32;  // TABLENAME$, TABLERUN#

struct BuiltinFunctionRec {
  std::string Name;          // as shown (at most 16 characters)
  std::string UCName;        // Name in upper case, cut to 16: the lookup key
  std::int32_t NArgs = 0;    // exact count; 0 not counted; -2 SUM and PRODUCT
  std::int32_t HelpID = 0;   // help topic, 0 none
  std::uint8_t Code = 0;     // operator code of the compiled call
  std::int32_t SubCode = 0;  // above 0: passed as an extra first argument
  std::string Example;       // usage example (at most 65 characters)
  Extended Value = 0;        // PI and LOOP# only
  // TeX export style: 1 \name, 2 \mbox{Name}, 4 seventh letter, -4 subscripted
  // Bessel name; 0, 3, -1 unchanged.  Negative: hidden from Function Information.
  std::int32_t TexStyle = 0;
};

// Records 1..130 at FunctionTable[1..130]; entry 0 is unused.
extern std::vector<BuiltinFunctionRec> FunctionTable;
// Entry k (0..25): first record number of letter "A"+k; entry 26: 0.
extern std::array<std::uint8_t, 27> FunctionIndex;
// Words 1..18 (entry 0 unused) that UNITSYSTEM and $IF UNITSYSTEM accept.
extern std::array<std::string, UnitSystemWordCount + 1> UnitSystemWords;

// The value of PI in equations, and of the evaluator's own angle conversions
// (DEG and RAD, CIS, ANGLEDEG): this 12-digit decimal, not pi to full precision.
inline constexpr Extended EquationPi = 3.14159265359L;

// Fills FunctionTable, FunctionIndex and UnitSystemWords.
void BuildFunctionTable();

// Record number of the built-in function with this upper-case name, 0 when
// there is none.
int FindBuiltinFunction(const std::string& upperName);

}  // namespace zol
