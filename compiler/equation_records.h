// Equation records while a statement compiles: making or taking over the
// record, and storing its numeric and string constants.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model.h"

namespace zol {

// The equation kept for a caller that compiles a statement on its own; the
// next such compile frees it.
extern EquationChain DetachedEquation;

// Prefixes "~" so that the next compile does not take the equation over.
void MarkEquationText(EquationRec* eqn);

// Makes CurrentEquation and links it; true when an equation of identical
// text from the previous compile was taken over instead of made afresh.
bool NewEquationRec(const std::string& text, std::int32_t line);

// Append a numeric constant (with the StringValues id of its units) or a
// string id to CurrentEquation without emitting code; false when memory ran
// out (reported).
bool AddEquationConstant(const std::string& units, Extended value);
bool AddEquationString(std::int32_t id);

// The statement's text holds base plus a variable number, value in all:
// when that constant is stored, it is recorded in VariableNumberSlots, so
// that a Module's copied equation names its own copy of the variable.
void ExpectVariableNumberConstant(Extended value, std::int32_t base);

// Appends a numeric constant with the StringValues id of its units and
// emits -1.
void StoreConstant(const std::string& units, Extended value);

// Appends a string constant and emits -5.
void StoreStringConstant(std::int32_t id);

// Calls visit with each variable reference of the postfix code from entry
// `from` on (the place of the number in the code, so it can be rewritten).
void ForEachVariableReference(EquationRec& equation, std::int32_t from,
                              const std::function<void(std::int32_t& varNo)>& visit);

}  // namespace zol
