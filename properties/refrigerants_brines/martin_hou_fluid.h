// The property objects of the Martin-Hou refrigerants.  Each operation makes
// its fluid current (MHCurrent) and fixes the state through MHSolveState,
// which works in the user's units; the constants come from the record and
// the constructor's table row.  A fluid whose set lacks the equation of
// state answers only its constants.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/property_object.h"
#include "core/types.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_state.h"

namespace zol {

class MartinHouFluid : public PropertyObject {
 public:
  bool IsZeotropic = false;
  std::int32_t MHTypeNumber = 0;
  Extended Mmolar = 0;       // kg/kmol
  Extended PlotTMin = -999;  // R
  Extended PlotTMax = -999;
  Extended PlotPMin = -999;  // psia
  Extended PlotPMax = -999;  // also the upper limit of the pressure warning
  MartinHouCoefficients* Coefficients = nullptr;
  Extended SurfTensTMin = -999;  // K; negative: no correlation
  Extended SurfTensTMax = -999;
  Extended SurfTensCoef = -999;  // N/m
  Extended SurfTensExp = -999;
  Extended DipoleMoment = -999;  // debye; negative: unknown
  Extended EpsilonLJ = -999;     // K
  Extended SigmaLJ = -999;       // Angstrom

  Extended IsIdealGas() override { return 0; }
  Extended MolarMass() override { return Mmolar; }
  Extended T_crit() override;
  Extended P_crit() override;
  Extended v_crit() override;
  Extended T_triple() override;
  Extended Dipole() override;
  Extended AcentricFactor() override;
  Extended Enthalpy_fusion() override;
  Extended ek_LJ() override;
  Extended sigma_LJ() override;

  Extended Temperature(const PropertyInputs& in) override;
  Extended Pressure(const PropertyInputs& in) override;
  Extended Enthalpy(const PropertyInputs& in) override;
  Extended IntEnergy(const PropertyInputs& in) override;
  Extended Entropy(const PropertyInputs& in) override;
  Extended Volume(const PropertyInputs& in) override;
  Extended Quality(const PropertyInputs& in) override;
  Extended T_sat(const PropertyInputs& in) override;
  Extended P_sat(const PropertyInputs& in) override;
  // cp and cv by finite differences at the state; refused inside the dome.
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended Cv(const PropertyInputs& in) override;
  // cv of the last state, by a step of 0.01 in temperature.
  Extended CvAtState(const PropertyInputs& in);
  Extended Phase(const PropertyInputs& in) override;

  // Transport and derived properties of the state.
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;
  Extended Prandtl(const PropertyInputs& in) override;
  Extended SoundSpeed(const PropertyInputs& in) override;
  Extended SurfaceTension(const PropertyInputs& in) override;
  Extended VolExpCoef(const PropertyInputs& in) override;
  Extended Fugacity(const PropertyInputs& in) override;
  Extended CompressibilityFactor(const PropertyInputs& in) override;

  // Property-plot points (martin_hou_plot_points.cpp): critical constants,
  // default isolines and the points of one curve, in the user's units.
  void PlotPoints(std::int32_t mode, std::int32_t& which, std::array<Extended, 10>& values,
                  std::int32_t& count, std::vector<Extended>& x, std::vector<Extended>& y) override;

  // Copies the record into MHCurrent and the type into MHCurrentType.
  void MakeCurrent() const;

 protected:
  bool HasEquation() const { return Coefficients && Coefficients->Complete; }
  // Fixes the state of the inputs for the given output code.
  void Solve(bool quiet, std::int32_t output, const PropertyInputs& in);
  // Fixes the state for a property of the state (u, or h when u is given),
  // whatever the quiet flag; false after an error.
  bool SolveForProperty(const PropertyInputs& in);
  // The state of the inputs for a transport property: false after an error
  // or for a two-phase state (214 naming the property, with the help topic
  // when above 0).
  bool TransportStateOf(const PropertyInputs& in, const char* property, int helpTopic);

  // The change of an operation per degree at (T0, P): a step of 0.001 down,
  // or up when the step down crossed a phase boundary; atT0 receives its
  // value at T0.  Leaves the inputs at (T, P).
  using StateOperation = Extended (MartinHouFluid::*)(const PropertyInputs&);
  static constexpr Extended TemperatureStep = 0.001L;
  Extended SlopeInTemperature(StateOperation op, Extended T0, Extended P, Extended& atT0);

 private:
  Extended DensityOf(const PropertyInputs& in) { return 1 / Volume(in); }
  // The transport of a pure fluid: the state moved off the saturation line,
  // the gas or liquid correlation in English units.
  Extended PureTransport(const PropertyInputs& in, bool viscosity);
  Extended StateValue(std::int32_t output, const PropertyInputs& in);
  Extended Saturation(const PropertyInputs& in, std::int32_t required, const char* name,
                      const char* parameter, int blendMessage);
};

// The blends with transport correlations of their own.
class MartinHouBlendFluid : public MartinHouFluid {
 public:
  Extended BlendRhoCrit = 0;  // kg/m^3
  std::array<Extended, 3> BlendVisc{};
  std::array<Extended, 6> BlendViscRho{};
  std::array<Extended, 2> BlendCond{};
  std::array<Extended, 4> BlendCondRho{};

  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;

 private:
  Extended BlendTransport(const PropertyInputs& in, bool viscosity);
};

// The inputs, indicators and last state of an operation that evaluates
// other states of its own, put back when it ends.
struct MHSavedCall {
  explicit MHSavedCall(MartinHouFluid& fluid)
      : fluid(fluid), nInputs(fluid.NInputs), indicator(fluid.Indicator), results(MHStateResults) {}
  ~MHSavedCall() {
    fluid.NInputs = nInputs;
    fluid.Indicator = indicator;
    MHStateResults = results;
  }
  MartinHouFluid& fluid;
  std::int32_t nInputs;
  std::array<std::int32_t, 3> indicator;
  std::array<Extended, 12> results;
};

}  // namespace zol
