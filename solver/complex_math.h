// Complex arithmetic of the evaluator's complex mode, and the small checks
// that the evaluator runs before some operators.
#pragma once

#include "core/types.h"
#include "solver/evaluation_frame.h"

namespace zol {

struct ComplexValue {
  Extended Re = 0;
  Extended Im = 0;
};

// Magnitude and angle (radians, -pi < angle <= pi) of the point (x, y).
void RectToPolar(Extended x, Extended y, Extended& radius, Extended& angle);
// The point at that angle (radians) and radius.
void PolarToRect(Extended angle, Extended radius, Extended& x, Extended& y);

ComplexValue ComplexMultiply(ComplexValue a, ComplexValue b);
// dividend / divisor; a divisor of magnitude 0 sets ErrorState 4 and gives 0.
ComplexValue ComplexDivide(ComplexValue dividend, ComplexValue divisor);
// e^re (cos im + i sin im).
ComplexValue ComplexExp(ComplexValue z);
// ln r + i phi; r = 0 sets ErrorState 6 and gives 0 + 0i.
ComplexValue ComplexLn(ComplexValue z);
ComplexValue ComplexSqrt(ComplexValue z);
ComplexValue ComplexSin(ComplexValue z);
ComplexValue ComplexCos(ComplexValue z);

// Pushes zeros on the shorter of the value and imaginary stacks until both
// have the same height.  False, with ErrorState 267, when a stack is full.
bool BalanceComplexStacks(EvaluationFrame& frame);

// AND and OR take only 0 and 1: an operand that rounds to anything else sets
// ErrorState 380 (help topic 176) and gives false.
bool CheckLogicalOperands(Extended left, Extended right);

}  // namespace zol
