/*
 * Forwards the property operations of a call site to the fluid object it shares with other sites.
 * Run builds a Lending, which swaps the site's call fields and memories into the fluid, has the
 * operation carried out by its code, and swaps them back when it goes out of scope. The fluid thus
 * works as if it belonged to this site, and what an operation changes in the lent fields stays
 * with the site. The fluid is altered for the length of a call, so calls from two threads on one
 * fluid must not overlap.
 */
#include "properties/helmholtz/helmholtz_site.h"

#include <utility>

namespace zol {

// For one operation the fluid takes the site's call fields and memories;
// afterwards the site has its memories back and the fluid its own fields.
class HelmholtzSite::Lending {
 public:
  // The fields go in first and the memories second; the destructor undoes this in reverse. The
  // site must hold a fluid, since its pointer is dereferenced here.
  explicit Lending(HelmholtzSite& site) : site_(site), fluid_(*site.fluid_) {
    Exchange();
    fluid_.SwapCallMemories(site_.memories_);
  }
  // Being a destructor, this also gives everything back when the operation leaves by an exception.
  ~Lending() {
    fluid_.SwapCallMemories(site_.memories_);
    Exchange();
  }
  // A copy would swap once more at its own end and leave the fluid with the site's fields.
  Lending(const Lending&) = delete;
  Lending& operator=(const Lending&) = delete;

 private:
  // A swap is its own inverse, so one function both lends and gives back. With NInputs 0 in the
  // fluid and 1 in the site, the first call makes them 1 and 0, the second 0 and 1 again. Changes
  // made in between travel back too: the IndicatorX that T_sat writes into Indicator[1] ends up in
  // the site. A further call field that operations read or write per site must be added to this
  // list.
  void Exchange() {
    std::swap(fluid_.FuncCode, site_.FuncCode);
    std::swap(fluid_.SubstanceNo, site_.SubstanceNo);
    std::swap(fluid_.InfoNo, site_.InfoNo);
    std::swap(fluid_.SubstanceArg, site_.SubstanceArg);
    std::swap(fluid_.Quiet, site_.Quiet);
    std::swap(fluid_.NInputs, site_.NInputs);
    std::swap(fluid_.Indicator, site_.Indicator);
  }
  // Both are plain references, so a Lending must not outlive the site or its fluid.
  HelmholtzSite& site_;
  HelmholtzFluid& fluid_;
};

// The parameter is empty once moved from, so the body reads through fluid_; a null fluid is not
// allowed. MolarHFusion is copied only here and takes no part in the later exchange.
HelmholtzSite::HelmholtzSite(std::shared_ptr<HelmholtzFluid> fluid) : fluid_(std::move(fluid)) {
  SubstanceNo = fluid_->SubstanceNo;
  InfoNo = fluid_->InfoNo;
  MolarHFusion = fluid_->MolarHFusion;
}

Extended HelmholtzSite::Run(PropertyOperation op, const PropertyInputs& in) {
  // The object needs a name: an unnamed temporary would end with this statement and take the
  // fields back before the operation runs. As it is, the result is computed first and the fields
  // return afterwards.
  Lending lent(*this);
  return CallPropertyOperation(*fluid_, op, in);
}

// Operations without inputs pass the default, value-initialised PropertyInputs, and still go
// through the lending.
Extended HelmholtzSite::IsIdealGas() { return Run(PropertyOperation::IsIdealGas); }
Extended HelmholtzSite::MolarMass() { return Run(PropertyOperation::MolarMass); }
Extended HelmholtzSite::T_crit() { return Run(PropertyOperation::T_crit); }
Extended HelmholtzSite::P_crit() { return Run(PropertyOperation::P_crit); }
Extended HelmholtzSite::v_crit() { return Run(PropertyOperation::v_crit); }
Extended HelmholtzSite::Dipole() { return Run(PropertyOperation::Dipole); }
Extended HelmholtzSite::Temperature(const PropertyInputs& in) {
  return Run(PropertyOperation::Temperature, in);
}
Extended HelmholtzSite::Pressure(const PropertyInputs& in) {
  return Run(PropertyOperation::Pressure, in);
}
Extended HelmholtzSite::Enthalpy(const PropertyInputs& in) {
  return Run(PropertyOperation::Enthalpy, in);
}
Extended HelmholtzSite::IntEnergy(const PropertyInputs& in) {
  return Run(PropertyOperation::IntEnergy, in);
}
Extended HelmholtzSite::Entropy(const PropertyInputs& in) {
  return Run(PropertyOperation::Entropy, in);
}
Extended HelmholtzSite::Volume(const PropertyInputs& in) {
  return Run(PropertyOperation::Volume, in);
}
Extended HelmholtzSite::Quality(const PropertyInputs& in) {
  return Run(PropertyOperation::Quality, in);
}
Extended HelmholtzSite::SpecHeat(const PropertyInputs& in) {
  return Run(PropertyOperation::SpecHeat, in);
}
Extended HelmholtzSite::Cv(const PropertyInputs& in) { return Run(PropertyOperation::Cv, in); }
Extended HelmholtzSite::Viscosity(const PropertyInputs& in) {
  return Run(PropertyOperation::Viscosity, in);
}
Extended HelmholtzSite::Conductivity(const PropertyInputs& in) {
  return Run(PropertyOperation::Conductivity, in);
}
Extended HelmholtzSite::WetBulb(const PropertyInputs& in) {
  return Run(PropertyOperation::WetBulb, in);
}
Extended HelmholtzSite::DewPoint(const PropertyInputs& in) {
  return Run(PropertyOperation::DewPoint, in);
}
Extended HelmholtzSite::HumRat(const PropertyInputs& in) {
  return Run(PropertyOperation::HumRat, in);
}
Extended HelmholtzSite::RelHum(const PropertyInputs& in) {
  return Run(PropertyOperation::RelHum, in);
}
Extended HelmholtzSite::Prandtl(const PropertyInputs& in) {
  return Run(PropertyOperation::Prandtl, in);
}
Extended HelmholtzSite::SoundSpeed(const PropertyInputs& in) {
  return Run(PropertyOperation::SoundSpeed, in);
}
Extended HelmholtzSite::SurfaceTension(const PropertyInputs& in) {
  return Run(PropertyOperation::SurfaceTension, in);
}
Extended HelmholtzSite::VolExpCoef(const PropertyInputs& in) {
  return Run(PropertyOperation::VolExpCoef, in);
}
void HelmholtzSite::PlotPoints(std::int32_t mode, std::int32_t& item,
                               std::array<Extended, 10>& settings, std::int32_t& count,
                               std::vector<Extended>& x, std::vector<Extended>& y) {
  // The argument list does not fit Run, so the lending is done here. The results go straight into
  // the caller's variables, which the swap does not touch.
  Lending lent(*this);
  fluid_->PlotPoints(mode, item, settings, count, x, y);
}
Extended HelmholtzSite::AcentricFactor() { return Run(PropertyOperation::AcentricFactor); }
Extended HelmholtzSite::Fugacity(const PropertyInputs& in) {
  return Run(PropertyOperation::Fugacity, in);
}
Extended HelmholtzSite::T_triple() { return Run(PropertyOperation::T_triple); }
Extended HelmholtzSite::T_sat(const PropertyInputs& in) {
  return Run(PropertyOperation::T_sat, in);
}
Extended HelmholtzSite::P_sat(const PropertyInputs& in) {
  return Run(PropertyOperation::P_sat, in);
}
// The answer comes from the fluid's operation, not from the MolarHFusion copied into the site.
Extended HelmholtzSite::Enthalpy_fusion() { return Run(PropertyOperation::Enthalpy_fusion); }
Extended HelmholtzSite::ek_LJ() { return Run(PropertyOperation::ek_LJ); }
Extended HelmholtzSite::sigma_LJ() { return Run(PropertyOperation::sigma_LJ); }
Extended HelmholtzSite::Phase(const PropertyInputs& in) {
  return Run(PropertyOperation::Phase, in);
}
Extended HelmholtzSite::CompressibilityFactor(const PropertyInputs& in) {
  return Run(PropertyOperation::CompressibilityFactor, in);
}
Extended HelmholtzSite::FamilyOperation(const PropertyInputs& in) {
  return Run(PropertyOperation::FamilyOperation, in);
}

}  // namespace zol
