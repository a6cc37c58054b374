// The checks unit checking runs where two quantities must agree (the two
// sides of "=", "+", "-", the comparison of an IF in a routine), the
// automatic units given to unitless variables, the convert call put into a
// line, and the counts that decide whether an equation is worth checking.
#pragma once

#include <cstdint>
#include <string>

#include "units/unit_stack.h"

namespace zol {

struct EquationRec;

// The operations CheckOperandUnits compares for.
inline constexpr int UnitOpPlus = 5;
inline constexpr int UnitOpMinus = 6;
inline constexpr int UnitOpEquals = 7;
inline constexpr int UnitOpIfComparison = 199;

// The help topic of a variable whose units cannot be read.
inline constexpr int UnitsHelpTopic = 182;

// Compares the two top entries: dimensions (468), scale factors (469) and
// temperature scales (639); prepared messages leave ErrorState 100.
void CheckOperandUnits(UnitCheckRun& run, int operation);

// Gives a unitless variable on one side the other side's units, while the
// preference allows it; true when units were written.
bool TryAutoSetUnits(UnitCheckRun& run, int operation);
bool AutoSetMainVariableUnits(UnitCheckRun& run);
bool AutoSetLocalVariableUnits(UnitCheckRun& run);

// Both vectors are equal and measure a temperature difference only.
bool IsPureTemperaturePair(const UnitStackEntry& left, const UnitStackEntry& right);

// Rewrites line lineNo (from 1) of the Equations text: the right operand,
// where it stands as a whole name, becomes "(y)*convert(ft,m)"; failing that,
// the left operand the same way with the units the other way round.
void InsertConvertCall(std::int32_t lineNo, const std::string& leftText,
                       const std::string& rightText, const std::string& rightUnits,
                       const std::string& leftUnits);

// The text of message 464 (the ordinal word empty for a one-argument
// function); the units show "dim" when empty.
std::string FormatArgumentUnitsMessage(const std::string& function, const std::string& expected,
                                       const std::string& actual, const std::string& ordinal);

// An angle exponent is tolerated where plain numbers are expected when the
// factor agrees with the reference within a relative 1E-5 (radians do,
// degrees do not); other dimensions never are.
bool UnitFactorsAgree(int dimension, Extended factor, Extended reference);

// Appends text to the first message parameter and formats the message of
// the pending ErrorState.
std::string AppendToFirstArg(const std::string& text);

// Calls whose units matter however few variables the equation has: user
// Functions, property, interpolation, table and lookup functions, and named
// constants.
int CountUnitSensitiveCalls(const EquationRec& eqn);
// Variable operands (routine values in a routine's equation), plus 1 when a
// numeric constant carries units.
int CountUnitOperands(const EquationRec& eqn, std::int32_t routineNo);

// Codes (not operands) that change no units.
inline bool PassesOver(std::int32_t code) {
  return code <= 4 || (code >= 12 && code <= 197) || code == 203 || (code >= 205 && code <= 207) ||
         code == 224;
}

// True for an equation of the current block that holds only variables and
// numbers without units, the arithmetic operators and exp, log10, ln, sqrt
// and abs, in code that leaves one operand, whose powers have a finite
// number as their exponent, and whose sums meet no units text but "dim":
// every entry of its check stays a pure number with a factor of 1, so the
// check can find nothing, and sets no units automatically.
bool HoldsOnlyPureNumbers(const EquationRec& eqn, std::int32_t routineNo);

}  // namespace zol
