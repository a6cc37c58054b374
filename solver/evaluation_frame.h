// The working state of one evaluation of compiled code: the value stack, the
// imaginary stack of complex mode and the read positions in the code arrays.
// It lives in the frame of EvaluateEquation (calls nest through user routines)
// and is handed to the routines that evaluate function calls; its two stacks
// are lent by the evaluator, one pair per depth of nesting, so that deep
// chains of routine calls do not weigh on the process stack.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "core/types.h"

namespace zol {

inline constexpr int ValueStackLimit = 2010;  // highest usable slot of the value stack
inline constexpr int ImagStackLimit = 120;    // highest usable slot of the imaginary stack

struct EvaluationFrame {
  EquationRec* Equation = nullptr;
  std::int32_t Routine = 0;  // 0 for block equations, else the user routine
  bool Complex = false;      // complex mode (block equations only)

  // Slot 0 of each stack holds 0 and is never an operand; Top and ImagTop
  // index the topmost value.  The stacks hold ValueStackLimit + 1 and
  // ImagStackLimit + 1 slots, left uninitialised on purpose: the evaluator
  // runs in the innermost solver loops.
  int Top = 0;
  int ImagTop = 0;
  Extended* Values = nullptr;
  Extended* Imag = nullptr;

  // Read positions in PolArray, ConArray and StrArray.
  int PolPos = 0;
  int ConPos = 0;
  int StrPos = 0;

  // Set by a call handler whose error ends the evaluation at once, with
  // EndAtOnceValue as its result.
  bool EndAtOnce = false;
  Extended EndAtOnceValue = -999;

  // The user-routine call record that code 208 took last; nullptr before
  // the first call of the equation.
  FunctionRefRec* LastRoutineCall = nullptr;

  // The property object the next property call tries first: the equation's
  // first, then the one after the object the last call started from.
  PropertyObject* CurrentPropFunc = nullptr;
};

}  // namespace zol
