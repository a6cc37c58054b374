// The stack on which unit checking replays an equation's postfix code: one
// entry per pending operand, describing its units instead of its value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "units/dimension_vector.h"

namespace zol {

struct EquationRec;
struct PropertyObject;

inline constexpr int UnitStackSize = 120;
inline constexpr size_t FirstStackEntries = 8;
// The longest Units or Text an entry keeps.
inline constexpr size_t MaxUnitStackText = 255;

inline void CutUnitText(std::string& text) {
  if (text.size() > MaxUnitStackText) text.resize(MaxUnitStackText);
}
inline std::string ShortUnitText(std::string text) {
  CutUnitText(text);
  return text;
}

// How the check goes on after one element of the code.
enum class UnitCheckStep {
  Next,
  EndLoop,     // as if the code were exhausted: the final test follows
  EndAtOnce,   // the verdict stands as it is
  NotChecked,  // the equation could not be followed
};

// The operand elements of postfix code the check tells apart.
enum UnitCheckOperand : std::int32_t {
  OperandConstant = -1,
  OperandVariable = -2,      // followed by the variable's number
  OperandRoutineValue = -3,  // followed by the local's index
  OperandGotoLabel = -4,     // followed by the label
  OperandString = -5,
  OperandTableRun = -6,
  OperandNamedConstant = -7,  // followed by the constant's position
  OperandTableName = -8,
  OperandLoopCounter = -9,
  OperandImaginaryUnit = -10,
  OperandImagVariable = -12,  // followed by the variable's number
  OperandEndOfCode = -21,
  OperandPixelsPerInch = -31,
};

// The operands followed by an index element.
inline bool OperandHasIndex(std::int32_t element) {
  return element == OperandVariable || element == OperandRoutineValue ||
         element == OperandGotoLabel || element == OperandNamedConstant ||
         element == OperandImagVariable;
}

struct UnitStackEntry {
  std::string Units;  // empty: no units, counted as dimensionless
  std::string Text;   // the operand as messages show it
  DimensionVector Dims{};
  Extended Factor = 1;  // to the base units of the units table
  Extended Value = 1;   // where the check can know it
  bool IsConstant = false;

  // Back to a fresh entry, keeping the texts' room for the next operand.
  void Clear() {
    Units.clear();
    Text.clear();
    Dims = {};
    Factor = 1;
    Value = 1;
    IsConstant = false;
  }
};

// A stack of FirstStackEntries fresh entries with room for UnitStackSize + 1,
// from the ones kept by KeepUnitStack when there are.
std::vector<UnitStackEntry> TakeUnitStack();
void KeepUnitStack(std::vector<UnitStackEntry> stack);

// The state of one check of one equation.
struct UnitCheckRun {
  EquationRec* Equation = nullptr;
  std::int32_t HelpContext = 0;
  std::int32_t RoutineNo = 0;  // 0: an equation of a block
  bool InsertConvert = false;

  UnitCheckRun() = default;
  UnitCheckRun(UnitCheckRun&&) = default;
  UnitCheckRun& operator=(UnitCheckRun&&) = default;
  ~UnitCheckRun() { KeepUnitStack(std::move(Stack)); }

  // Entries 1..UnitStackSize, made as the stack first grows to them: most
  // equations use a few, and a check runs for every equation listed.  The
  // room is kept from the start so entries never move, and kept from one
  // check to the next.
  std::vector<UnitStackEntry> Stack = TakeUnitStack();
  int StackTop = 0;

  // Entry StackTop + 1, grown into when new; nullptr when the stack is full.
  UnitStackEntry* NextEntry() {
    if (StackTop >= UnitStackSize) return nullptr;
    ++StackTop;
    if (static_cast<size_t>(StackTop) >= Stack.size()) Stack.resize(StackTop + 1);
    return &Stack[static_cast<size_t>(StackTop)];
  }

  // Temperature scales met so far: a relative one (C, F) and an absolute
  // one (K, R); 0 when none.
  char RelativeTempLetter = 0;
  char AbsoluteTempLetter = 0;
  bool RelativeDifferenceSeen = false;  // a difference with a C or F left operand
  bool ConvertTempSeen = false;
  bool StringEquation = false;  // the first operand is a string: nothing to check
  // The property object the next property call is matched with first.
  PropertyObject* PropertyCursor = nullptr;

  // The two entries an operator combines.
  UnitStackEntry& Left() { return Stack[StackTop - 1]; }
  UnitStackEntry& Right() { return Stack[StackTop]; }
  // Entry k below the top (0: the top).
  UnitStackEntry& FromTop(int k) { return Stack[StackTop - k]; }
};

}  // namespace zol
