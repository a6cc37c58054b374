// Moist air (substance AirH2O): dry air and water vapour at a total
// pressure, per kg (or kmol) of dry air.  Every operation takes three inputs:
// the pressure and two of T, h, v, wet bulb B, dew point D, humidity ratio w
// and relative humidity R, in the user's units.  Operations derive what they
// miss by calling one another on the same object with other inputs.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/property_object.h"
#include "properties/idealgas_steam_air/air_fluid.h"
#include "properties/idealgas_steam_air/psych_state.h"
#include "properties/idealgas_steam_air/temporary_object.h"

namespace zol {

class MoistAirFluid : public AirFluid {
 public:
  // What an operation reads from its inputs: the indicators it accepts, those
  // it passes over, one it refuses with a message of its own, and the
  // message (with its %%1) for anything else.
  struct InputRule {
    std::uint32_t accepts = 0;
    std::uint32_t ignores = 0;
    std::int32_t refused = 0;
    int refusedError = 0;
    int argumentError = 0;
    const char* name = nullptr;
  };

  Extended MolarMass() override;
  Extended Temperature(const PropertyInputs& in) override;
  Extended Pressure(const PropertyInputs& in) override;
  Extended Enthalpy(const PropertyInputs& in) override;
  Extended IntEnergy(const PropertyInputs& in) override;
  Extended Entropy(const PropertyInputs& in) override;
  Extended Volume(const PropertyInputs& in) override;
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
  Extended VolExpCoef(const PropertyInputs& in) override;
  // The psychrometric chart's points (psych_chart_points.cpp): its defaults,
  // the saturation and relative-humidity lines, the lines of constant wet
  // bulb and of constant volume.
  void PlotPoints(std::int32_t mode, std::int32_t& count, std::array<Extended, 10>& values,
                  std::int32_t& pointCount, std::vector<Extended>& x,
                  std::vector<Extended>& y) override;

 private:
  // Reads the three inputs into PsychState and a copy of it; false when
  // quiet or failed.
  bool ReadInputs(const PropertyInputs& in, const InputRule& rule, PsychRecord& state);
  // The reading of the operations of mixture properties: the inputs, then T,
  // P and w or R derived from them; false when quiet or failed.
  bool ParsePsychInputs(const PropertyInputs& in, const char* name, PsychRecord& state);

  // One of the object's own operations with other inputs; the call's
  // indicators come back afterwards.
  Extended CallOwn(StateOperationOf op, std::initializer_list<StateInput> inputs);
  Extended CallOwn(StateOperationOf op, const PropertyInputs& in);
  // With the call's inputs, the one at position given another indicator and
  // value.
  Extended CallReplacing(StateOperationOf op, const PropertyInputs& in, int position,
                         std::int32_t indicator, Extended value);
  // With the call's inputs, a dew-point input given way to the humidity ratio
  // it fixes, for operations that read no dew point.
  Extended CallWithHumidity(StateOperationOf op, const PropertyInputs& in,
                            const PsychRecord& state);
  // Volume with the input at position made the temperature T; an enthalpy
  // input becomes the humidity ratio it gives at T.
  Extended VolumeAtTemperature(const PropertyInputs& in, int position, Extended T);

  // h per kg (or kmol) of dry air at T of humidity ratio w, vapour enthalpy
  // hg at T given; and the w of a given h.
  Extended EnthalpyOfMixture(Extended T, Extended w, Extended hg);
  Extended HumRatOfEnthalpy(Extended h, Extended T);
  Extended HumidityOf(const PsychRecord& state, const PropertyInputs& in);
  Extended VapourPressure(Extended w, Extended P) const;

  // The searches.
  Extended SolveTemperatureForVolume(const PropertyInputs& in, int position, bool check,
                                     Extended start, Extended v);
  Extended SolveHumidityForVolume(Extended v, Extended T, Extended P);
  Extended SolveTemperatureForWetBulb(const PropertyInputs& in, int position, Extended start,
                                      Extended B);
  // T (user's units) with Enthalpy(T, P, R or w) = h, the operation's own
  // search and its outcome.
  Extended SolveTemperatureForEnthalpy(const PsychRecord& state, Extended h, bool& converged);
  // The wet bulb once the inputs are read; the call's indicators may change.
  Extended WetBulbOfInputs(const PropertyInputs& in, PsychRecord& state);
  Extended WetBulbSearch(const PsychRecord& state, Extended h, Extended w, Extended start);

  Extended MixtureTransport(const PropertyInputs& in, bool viscosity);
  Extended EnergyDifference(const PropertyInputs& in, const char* name, bool internal);
};

}  // namespace zol
