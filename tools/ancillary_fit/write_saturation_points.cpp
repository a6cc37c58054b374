// Writes the saturated densities of real fluids as their equations of state
// give them at the ancillary saturation pressure, for the fit of the density
// ancillaries known only by their form (fit_density_ancillaries.py).
// Usage: write_saturation_points OUTPUT.csv FLUID...
//
// Rows: fluid, T [K], liquid and vapour density [kg/m^3], from Tmin to
// 0.98 Tcrit, spaced evenly in (1 - T/Tcrit)^(1/3).  Each density is the
// root of P(rho, T) = P_sat on its own branch, found from the far side of the
// branch (the liquid from above, the vapour from below) and bisected, so the
// ancillaries being fitted play no part.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/global_reset.h"
#include "core/messages.h"
#include "core/substance_table.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/property_factory.h"

namespace {

using namespace zol;

constexpr int Points = 120;
constexpr Extended HighestReducedT = 0.98L;
constexpr Extended Step = 1.002L;
constexpr int Bisections = 200;

Extended PressureAt(RealFluid& f, Extended T, Extended rho) {
  const Extended delta = rho * f.vcrit;
  return rho * f.GasConstant() * T * (1 + delta * f.AlphaR_delta(f.Tcrit / T, delta));
}

// The root between a density where P - Ps has the sign of below and one
// where it has the other.
Extended Bisect(RealFluid& f, Extended T, Extended Ps, Extended below, Extended above) {
  for (int i = 0; i < Bisections; ++i) {
    const Extended mid = (below + above) / 2;
    if ((PressureAt(f, T, mid) < Ps) == (PressureAt(f, T, below) < Ps)) {
      below = mid;
    } else {
      above = mid;
    }
  }
  return (below + above) / 2;
}

Extended LiquidDensity(RealFluid& f, Extended T, Extended Ps) {
  // Above every saturated liquid of these fluids, clear of the unstable part
  // of the isotherm.
  Extended rho = 4.5L / f.vcrit;
  while (PressureAt(f, T, rho) < Ps) rho *= 1.1L;
  Extended next = rho / Step;
  while (PressureAt(f, T, next) > Ps) {
    rho = next;
    next /= Step;
    if (next * f.vcrit < 1) return NAN;
  }
  return Bisect(f, T, Ps, next, rho);
}

Extended VaporDensity(RealFluid& f, Extended T, Extended Ps) {
  Extended rho = Ps / (f.GasConstant() * T) / 2;
  Extended next = rho * Step;
  while (PressureAt(f, T, next) < Ps) {
    rho = next;
    next *= Step;
    if (next * f.vcrit > 1) return NAN;
  }
  return Bisect(f, T, Ps, rho, next);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: write_saturation_points OUTPUT.csv FLUID...\n");
    return 2;
  }
  ResetAllGlobalState();
  std::ofstream out(argv[1]);
  out << "fluid,T,rho_liquid,rho_vapour\n";
  for (int a = 2; a < argc; ++a) {
    const std::int32_t n = FindSubstanceEntry(UpperCase(argv[a]), 1);
    PropertyObjectPtr object = n > 0 ? AllocatePropertyObject(n) : nullptr;
    auto* f = dynamic_cast<RealFluid*>(object.get());
    if (f == nullptr) {
      std::fprintf(stderr, "%s: not a real fluid\n", argv[a]);
      return 1;
    }
    const Extended cHigh = std::cbrt(1 - f->Tmin / f->Tcrit);
    const Extended cLow = std::cbrt(1 - HighestReducedT);
    for (int i = 0; i <= Points; ++i) {
      const Extended c = cHigh + (cLow - cHigh) * i / Points;
      const Extended T = f->Tcrit * (1 - c * c * c);
      const Extended Ps = f->SatPressureAnc(T, 0);
      char line[160];
      std::snprintf(line, sizeof line, "%s,%.15Lg,%.15Lg,%.15Lg\n", argv[a], T,
                    LiquidDensity(*f, T, Ps), VaporDensity(*f, T, Ps));
      out << line;
    }
  }
  return 0;
}
