// RANDOM in equations: the draws of the program's random generator and the
// values remembered per equation text and table run, so that an equation
// keeps its draw through all iterations of one solution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/types.h"

namespace zol {

struct RandomValueRec {
  std::string Key;  // the equation's text in upper case and the table run number
  Extended Value = 0;
};

extern std::vector<RandomValueRec> RandomValues;

// Forgets every remembered value.
void ClearRandomValues();

// Restarts the random generator from seed.
void SetRandomSeed(std::int64_t seed);
// The next uniform draw in [0, 1).
Extended RandomFraction();

// RANDOM(low, high, n) of the equation, evaluated as a block equation
// (routine 0) or as a statement of that user routine.
Extended RandomForRun(Extended low, Extended high, Extended n, EquationRec& equation,
                      std::int32_t routine);

}  // namespace zol
