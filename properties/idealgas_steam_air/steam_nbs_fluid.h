// The property object of water on the NBS/NRC equation of state, for the
// substances Steam, Water, Steam_NBS, R718 and Ice (which differ only in the
// ice flag).  Every state operation solves its state through StateFromPair
// and reads its one value from the steam state cache.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/property_object.h"

namespace zol {

class SteamNbsFluid : public PropertyObject {
 public:
  // Set for Ice: below the triple point, and at 273.15 K, the condensed
  // phase is the solid.
  bool IsIce = false;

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
  // cp, cv, the speed of sound, the volume expansivity, the compressibility
  // factor and the fugacity, mostly by differences of the state operations
  // at neighbouring states; each refuses a two-phase state (214).
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended Cv(const PropertyInputs& in) override;
  Extended SoundSpeed(const PropertyInputs& in) override;
  Extended VolExpCoef(const PropertyInputs& in) override;
  Extended CompressibilityFactor(const PropertyInputs& in) override;
  Extended Fugacity(const PropertyInputs& in) override;
  // cv at the state that SpecHeat has just left in the cache.
  Extended CvAtState(const PropertyInputs& in);
  // The IAPS 1985 viscosity and conductivity at the state's temperature and
  // density, their Prandtl number, and the surface tension of one
  // temperature.
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;
  Extended Prandtl(const PropertyInputs& in) override;
  Extended SurfaceTension(const PropertyInputs& in) override;
  Extended AcentricFactor() override;
  Extended T_triple() override;
  // Each takes one input, P for T_sat and T for P_sat (else error 213), and
  // solves the saturated state of quality 0.5 there.
  Extended T_sat(const PropertyInputs& in) override;
  Extended P_sat(const PropertyInputs& in) override;
  Extended Enthalpy_fusion() override;
  Extended ek_LJ() override;
  Extended sigma_LJ() override;
  // String id of "liquid", "saturated", "superheated" or "supercritical";
  // "undefined" when quiet.
  Extended Phase(const PropertyInputs& in) override;
  // Property-plot points (steam_plot_points.cpp): critical data, default
  // isolines and the points of one line, in the user's units.
  void PlotPoints(std::int32_t mode, std::int32_t& count, std::array<Extended, 10>& values,
                  std::int32_t& pointCount, std::vector<Extended>& x,
                  std::vector<Extended>& y) override;

 private:
  // Puts back the object's indicator codes, input count and quiet flag when
  // it goes, whatever path the operation took.
  class SavedCall {
   public:
    explicit SavedCall(SteamNbsFluid& obj)
        : obj_(obj), codes_(obj.Indicator), count_(obj.NInputs), quiet_(obj.Quiet) {}
    ~SavedCall() {
      obj_.Indicator = codes_;
      obj_.NInputs = count_;
      obj_.Quiet = quiet_;
    }
    SavedCall(const SavedCall&) = delete;
    SavedCall& operator=(const SavedCall&) = delete;

   private:
    SteamNbsFluid& obj_;
    std::array<std::int32_t, 3> codes_;
    std::int32_t count_;
    bool quiet_;
  };

  using StateOperation = Extended (SteamNbsFluid::*)(const PropertyInputs&);
  // The operation at a state given by two inputs of the codes a and b (user
  // units): the object becomes that call.
  Extended At(StateOperation op, std::int32_t a, Extended inputA, std::int32_t b, Extended inputB);
  // The caller's state into the cache, through an output that is no input,
  // with the quiet flag cleared for the call.
  void SolveCallerState(const PropertyInputs& in);
  // 214 for a state of quality between 0.001 and 0.999, naming the
  // operation; true when refused.
  bool RefusedTwoPhase(const char* operation, int helpTopic);
  // The IAPS 1985 viscosity or conductivity of the cached state (user units).
  Extended TransportProperty(const PropertyInputs& in, bool viscosity);
  // The value of the property of indicator code output at the state of the
  // inputs, from the cache that StateFromPair has just filled.
  Extended StateValue(const PropertyInputs& in, std::int32_t output);
  // A warning for a state above the formulation's range (1000 C, 1500 MPa).
  void WarnOutsideFormulationRange() const;
  Extended SaturationValue(const PropertyInputs& in, std::int32_t given, std::int32_t output,
                           const char* operation, const char* givenName);
};

}  // namespace zol
