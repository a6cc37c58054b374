// A property call site of a Helmholtz fluid.  The fluid's object (its
// constants, its equation and the memos of its pure functions) is made once
// per substance and shared by the model's call sites of that substance;
// each site keeps only what belongs to its own call: the fields of
// PropertyObject (function code, indicators, quiet flag, next object) and
// the memories its calls leave behind, which it lends to the fluid for each
// operation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/property_object.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

class HelmholtzSite : public PropertyObject {
 public:
  // A site of the fluid's substance, marked as made for it.
  explicit HelmholtzSite(std::shared_ptr<HelmholtzFluid> fluid);

  const HelmholtzFluid& Fluid() const { return *fluid_; }

  Extended IsIdealGas() override;
  Extended MolarMass() override;
  Extended T_crit() override;
  Extended P_crit() override;
  Extended v_crit() override;
  Extended Dipole() override;
  Extended Temperature(const PropertyInputs& in) override;
  Extended Pressure(const PropertyInputs& in) override;
  Extended Enthalpy(const PropertyInputs& in) override;
  Extended IntEnergy(const PropertyInputs& in) override;
  Extended Entropy(const PropertyInputs& in) override;
  Extended Volume(const PropertyInputs& in) override;
  Extended Quality(const PropertyInputs& in) override;
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended Cv(const PropertyInputs& in) override;
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;
  Extended WetBulb(const PropertyInputs& in) override;
  Extended DewPoint(const PropertyInputs& in) override;
  Extended HumRat(const PropertyInputs& in) override;
  Extended RelHum(const PropertyInputs& in) override;
  Extended Prandtl(const PropertyInputs& in) override;
  Extended SoundSpeed(const PropertyInputs& in) override;
  Extended SurfaceTension(const PropertyInputs& in) override;
  Extended VolExpCoef(const PropertyInputs& in) override;
  void PlotPoints(std::int32_t mode, std::int32_t& item, std::array<Extended, 10>& settings,
                  std::int32_t& count, std::vector<Extended>& x, std::vector<Extended>& y) override;
  Extended AcentricFactor() override;
  Extended Fugacity(const PropertyInputs& in) override;
  Extended T_triple() override;
  Extended T_sat(const PropertyInputs& in) override;
  Extended P_sat(const PropertyInputs& in) override;
  Extended Enthalpy_fusion() override;
  Extended ek_LJ() override;
  Extended sigma_LJ() override;
  Extended Phase(const PropertyInputs& in) override;
  Extended CompressibilityFactor(const PropertyInputs& in) override;
  Extended FamilyOperation(const PropertyInputs& in) override;

 private:
  class Lending;
  // The operation on the fluid, with this site's fields and memories lent.
  Extended Run(PropertyOperation op, const PropertyInputs& in = {});

  std::shared_ptr<HelmholtzFluid> fluid_;
  HelmholtzFluid::CallMemories memories_;
};

}  // namespace zol
