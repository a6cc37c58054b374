#include "solver/random_values.h"

#include <cmath>
#include <random>

#include "core/global_reset.h"
#include "core/number_text.h"

namespace zol {

std::vector<RandomValueRec> RandomValues;

namespace {

// The seed RANDOM asks for when none is given.
constexpr Extended DefaultSeedArgument = 99999;
constexpr size_t MaxKeyLength = 255;

std::mt19937_64 Generator;

}  // namespace

void ClearRandomValues() { RandomValues.clear(); }

void SetRandomSeed(std::int64_t seed) { Generator.seed(static_cast<std::uint64_t>(seed)); }

Extended RandomFraction() {
  Extended u = std::generate_canonical<Extended, 64>(Generator);
  // generate_canonical may round up to 1; the range is half open.
  return u < 1 ? u : 0;
}

Extended RandomForRun(Extended low, Extended high, Extended n, EquationRec& equation,
                      std::int32_t routine) {
  if (n != 0 && n != DefaultSeedArgument) SetRandomSeed(RoundReal(n));
  if (routine > 0 && n != 0) return low + RandomFraction() * (high - low);

  // One draw per equation text and run: the value stays fixed through every
  // iteration, and every RANDOM of the equation shares it.
  // A long text is cut before the run number, so each run keeps its own key.
  const std::string run = IntToText(TableRunNumber);
  const std::string key = UpperCase(equation.PEqn).substr(0, MaxKeyLength - run.size()) + run;
  equation.OneUnknown = false;
  for (const RandomValueRec& entry : RandomValues) {
    if (entry.Key == key) return entry.Value;
  }
  const Extended value = low + RandomFraction() * (high - low);
  RandomValues.push_back({key, value});
  return value;
}

static void ResetRandomValues() {
  RandomValues.clear();
  Generator.seed(std::mt19937_64::default_seed);
}
ZOL_RESET_HOOK(ResetRandomValues)

}  // namespace zol
