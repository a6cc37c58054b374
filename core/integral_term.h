// The integral terms of a compiled equation: one IntegralTerm for each
// INTEGRAL call, chained from EquationRec.FirstIntegral through Next and
// owned by the equation.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zol {

// Term numbers: the first term of an equation, one more for each further term.
inline constexpr std::int32_t FirstIntegralTermNo = 88881;

// Phase of a step check.
enum IntegralCheckPhase : std::int32_t {
  NoCheck = 0,
  FirstHalfStep = 1,
  SecondHalfStep = 2,
  CheckDone = 4,
};

struct IntegralTerm {
  std::int32_t TermNo = 0;
  std::int32_t VarNo = 0;   // the integration variable in the block
  std::int32_t Column = 0;  // table form: its Parametric table column, 0 none
  Extended FPrev = 0;       // integrand at the last accepted step
  Extended FCur = 0;        // integrand at the present x
  Extended Dx = 0;          // x minus XPrev
  Extended Sum = 0;         // the integral up to XPrev
  IntegralTerm* Next = nullptr;
  bool TableForm = false;      // INTEGRAL(f, x) over the runs of a table run
  bool AutoStep = false;       // the step is chosen automatically
  std::int32_t InfoIndex = 0;  // the block's integral record of the variable (1..15)
  std::int32_t Steps = 0;      // accepted steps
  Extended Diff = 0;           // the two half steps minus the full step
  Extended SumBefore = 0;      // Sum before the step under check
  Extended FullArea = 0;       // trapezoid of the full step under check
  Extended HalfArea = 0;       // the trapezoids of the two half steps
  std::int32_t Phase = NoCheck;
  std::int32_t Index = 0;            // position among the terms of its variable
  std::int32_t Calls = 0;            // IntegralStep calls since the last accepted step
  std::int32_t StepsSinceCheck = 0;  // accepted steps since the last check
  bool StoredLimits = false;         // this term's call stored its record's limits
  Extended XPrev = 0;                // x at the last accepted step
  // The constant of the compiled call that holds VarNo (an index of the
  // equation's ConArray), so that a copy of the equation for another block
  // can give it that block's number; -1 when not known.
  std::int32_t VarNoConstant = -1;
};

// A new term; the first eligible step will be checked.
IntegralTerm* InitIntegralTerm();
// Clears what the stepping accumulated (sums, integrand values, step
// checks, the stored limits); the term keeps its place and variable.
void ClearIntegralTermSteps(IntegralTerm& term);
// Releases one term.
void DoneIntegralTerm(IntegralTerm* term);
// Releases a chain of terms and empties its head.
void FreeIntegralTerms(IntegralTerm*& first);

}  // namespace zol
