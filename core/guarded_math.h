// Elementary functions that never stop the evaluator: a bad argument gives a
// neutral result and an ErrorState, which the solver reports with the
// equation that caused it.  Each guard sets ErrorState whenever it trips,
// whatever it held before.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zol {

// x to the power y as exp(y ln x); a base of 0 or below gives 0, no error.
Extended Power(Extended y, Extended x);
// x multiplied n times (n > 0), 1 divided n times by x (n < 0), 1 for n = 0.
Extended IntPower(std::int32_t n, Extended x);
// ln x; x <= 0 gives 1 and ErrorState 6.
Extended SafeLn(Extended x);
// Square root; x < 0 gives 1 and ErrorState 8.
Extended SafeSqrt(Extended x);
// exp x; below -10000 gives 0 quietly, above 10000 gives 1 and ErrorState 323
// with x in ErrorArgs[1].
Extended SafeExp(Extended x);
// SafeExp for a value the model keeps: from about x = 9208 on exp x reaches
// UnsetValue, the marker of a value that is not set, and gives error 323 too.
Extended ExpWithinRange(Extended x);
// exp x; any floating-point fault gives 1 and ErrorState 317.  The caller's
// pending floating-point flags are kept.
Extended GuardedExp(Extended x);
// Base-10 logarithm of the extended real; x must be above 0 (otherwise the
// floating-point fault is left for the evaluator to report).  Exact at the
// long double nearest each power of ten, and monotonic around it, on every
// processor.
Extended Log10(Extended x);
Extended MinReal(Extended a, Extended b);
Extended MaxReal(Extended a, Extended b);

}  // namespace zol
