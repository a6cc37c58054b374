// Each real fluid's margins on its ancillaries' saturation line: how far a
// state must lie from the line by the ancillaries to take its side from them
// without the phase equilibrium.  Each is 10 times the largest miss of the
// fluid's ancillaries against its phase equilibrium, rounded up to one
// figure (ClearOfTheLineMargin not below the default 0.02, but for
// CarbonDioxide's measured 2E-3; FarFromTheLine at most 0.995), as measured over the line by the
// test of the margins (ancillary_margins_test.cpp), which holds every one
// at least 5 times the miss; the comments give the misses: the part of the
// latent difference by which the saturated h, u and s miss below
// 0.98 Tcrit, and the part by which the vapour pressure misses up to Tcrit.
// A fluid whose ancillaries miss by too much for a margin never skips.
#include <limits>
#include <string_view>

#include "properties/helmholtz/real_fluid.h"

namespace zol {

namespace {

constexpr Extended NeverFar = 0;  // no pressure is far enough
constexpr Extended NeverClear = std::numeric_limits<Extended>::infinity();

struct Margins {
  std::string_view fluid;
  Extended clearOfTheLine;  // ClearOfTheLineMargin
  Extended farFromTheLine;  // FarFromTheLine
};

// Fluid, margins; measured caloric miss, measured pressure miss.
constexpr Margins kMargins[] = {
    {"Acetone", 0.4L, 0.8L},              // 0.04, 0.012
    {"Ammonia", 0.2L, 0.98L},             // 0.013, 0.0017
    {"Argon", 0.02L, 0.995L},             // 8.5e-05, 6.3e-05
    {"Benzene", 0.9L, 0.995L},            // 0.086, 1.8e-05
    {"CarbonDioxide", 2E-3L, 0.995L},     // 0.00013, 4.7e-05
    {"CarbonMonoxide", 0.2L, 0.96L},      // 0.011, 0.0035
    {"Cyclohexane", 2, 0.94L},            // 0.17, 0.0057
    {"Deuterium", 2, NeverFar},           // 0.12, 0.14
    {"Dimethylether", 0.2L, 0.93L},       // 0.011, 0.0063
    {"Ethane", 0.02L, 0.96L},             // 0.0015, 0.0037
    {"Ethanol", 3, NeverFar},             // 0.29, 0.095
    {"Ethylene", 0.03L, 0.91L},           // 0.0022, 0.0082
    {"Fluorine", 0.5L, 0.96L},            // 0.048, 0.0034
    {"Helium", 0.3L, 0.96L},              // 0.026, 0.0037
    {"Hydrogen", 0.02L, 0.995L},          // 0.0017, 0.00014
    {"HydrogenSulfide", 0.4L, 0.92L},     // 0.037, 0.008
    {"Isobutane", 0.1L, 0.98L},           // 0.0094, 0.002
    {"Isopentane", 0.3L, NeverFar},       // 0.03, 0.71
    {"Krypton", 0.06L, 0.96L},            // 0.0053, 0.004
    {"Methane", 0.02L, 0.995L},           // 0.00012, 9e-05
    {"Methanol", 0.4L, 0.6L},             // 0.034, 0.037
    {"n-Decane", 0.3L, NeverFar},         // 0.03, 0.4
    {"n-Dodecane", 0.2L, 0.2L},           // 0.014, 0.072
    {"n-Heptane", 0.03L, 0.98L},          // 0.0028, 0.002
    {"n-Hexane", 0.2L, 0.2L},             // 0.015, 0.073
    {"n-Nonane", 0.5L, 0.8L},             // 0.048, 0.012
    {"n-Octane", 0.2L, 0.7L},             // 0.019, 0.026
    {"n-Pentane", 0.3L, 0.2L},            // 0.026, 0.075
    {"nButane", 0.03L, 0.91L},            // 0.0027, 0.0084
    {"Neon", 0.6L, 0.94L},                // 0.056, 0.006
    {"Nitrogen", 0.02L, 0.995L},          // 7.3e-05, 0.00016
    {"Oxygen", 0.06L, 0.995L},            // 0.0051, 0.00036
    {"ParaHydrogen", 0.5L, 0.995L},       // 0.048, 4.5e-05
    {"Propane", 0.03L, 0.97L},            // 0.0026, 0.0021
    {"Propylene", 0.07L, 0.8L},           // 0.0068, 0.015
    {"R116", 0.3L, 0.8L},                 // 0.022, 0.015
    {"R123", 0.2L, 0.8L},                 // 0.011, 0.013
    {"R1234ze", 0.07L, 0.96L},            // 0.0064, 0.004
    {"R124", 5, NeverFar},                // 0.43, 0.61
    {"R125", 0.06L, 0.7L},                // 0.0052, 0.025
    {"R134a", 0.05L, 0.8L},               // 0.0049, 0.018
    {"R142b", 0.3L, 0.8L},                // 0.024, 0.01
    {"R143a", 0.07L, 0.97L},              // 0.0069, 0.0021
    {"R152a", 0.09L, 0.98L},              // 0.0084, 0.0016
    {"R218", 0.3L, 0.9L},                 // 0.026, 0.0099
    {"R22", 0.3L, NeverFar},              // 0.026, 0.12
    {"R227ea", 0.6L, 0.6L},               // 0.058, 0.03
    {"R23", 0.3L, 0.4L},                  // 0.028, 0.054
    {"R245fa", 0.2L, 0.93L},              // 0.017, 0.0062
    {"R32", 0.04L, 0.7L},                 // 0.0039, 0.021
    {"R41", 0.1L, 0.93L},                 // 0.0091, 0.0063
    {"RC318", 0.2L, 0.98L},               // 0.012, 0.0012
    {"Siloxane_1", NeverClear, 0.5L},     // 62, 0.05
    {"Siloxane_2", 0.7L, 0.1L},           // 0.069, 0.087
    {"Siloxane_3", 0.1L, 0.5L},           // 0.009, 0.042
    {"SulfurDioxide", 0.06L, 0.97L},      // 0.005, 0.0024
    {"SulfurHexafluoride", 0.04L, 0.8L},  // 0.0038, 0.019
    {"Toluene", 0.3L, 0.8L},              // 0.027, 0.011
    {"Xenon", 0.04L, 0.8L},               // 0.004, 0.015
};

}  // namespace

void TakeAncillaryMargins(RealFluid& fluid) {
  for (const Margins& m : kMargins) {
    if (m.fluid == fluid.Name) {
      fluid.ClearOfTheLineMargin = m.clearOfTheLine;
      fluid.FarFromTheLine = m.farFromTheLine;
      return;
    }
  }
}

}  // namespace zol
