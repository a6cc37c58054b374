// The Newton iterations of the Helmholtz flashes, in double: the density of
// a temperature and pressure, and the point (tau, delta) of a pressure and a
// caloric property.  Each step takes one evaluation of the equation with its
// derivatives.  They answer only where they converge on the branch asked
// for, clear of the saturation line; the flashes fall back on their secant
// searches otherwise, so every decision near the line stays theirs.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

enum class Caloric { H, U, S };

// Calls and steps of the iterations since the program started, for the
// benchmarks.
struct NewtonCount {
  std::int64_t calls = 0;
  std::int64_t steps = 0;
  std::int64_t failures = 0;  // calls that gave up: another start or a search follows
};
extern NewtonCount FlashNewtonCount;

// The reduced density at which the equation gives P (kPa) at tau, from
// delta0: the steps taken (1 or more) when it converged at a mechanically
// stable point, else 0.  ErrorState is as before.
int DensityByNewton(HelmholtzFluid& fluid, Extended tau, Extended P, Extended delta0,
                    Extended& delta);

// The side of the saturation line a state at a fixed pressure lies on.
struct PressureBranch {
  bool subcritical = false;  // P below Pcrit: Tb and Td hold
  bool liquid = false;       // below Tb; else above Td
  Extended Tb = 0, Td = 0;   // K, the boiling and dew temperatures
};

// The point where the object's last iteration at a fixed pressure converged,
// when it was for the same property, on the same side (liquid or not) and
// at a pressure within a few per cent of P: a start next to the answer of a
// call site whose inputs step.
bool WarmStart(const HelmholtzFluid& fluid, Caloric kind, Extended P, bool liquid, Extended& tau,
               Extended& delta);

// The caloric property (SI, per kg) of the point, in double; not a number
// where it cannot be evaluated.  ErrorState is as before.
Extended CaloricAt(HelmholtzFluid& fluid, Caloric kind, Extended tau, Extended delta);

// The point (tau, delta) at which the equation gives P (kPa) and the
// caloric property the value Y (SI, per kg), on the branch, from (tau,
// delta); true when it converged there.  ErrorState is as before.
bool CaloricByNewton(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y,
                     const PressureBranch& branch, Extended& tau, Extended& delta);

}  // namespace zol
