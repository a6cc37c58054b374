// The ideal gas: the property object of Air and the base of every ideal gas
// (the built-in species, later the gases of NASA.DAT and of user files, and
// moist air).  Enthalpy depends on temperature only, entropy on temperature
// and pressure, and P v = R T.  A gas type supplies its constants and two
// functions of temperature, IdealGasEnthalpyOfT and IdealGasEntropyOfT; every
// state operation reduces its inputs to a temperature (and a pressure or
// volume) and evaluates those two, so a type inherits the whole state
// solution.
//
// Inside the family values are in K, kPa, kJ and m^3, per kg or per kmol as
// the unit settings were when the object was set up; the operations convert
// their inputs and results from and to the user's units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/property_object.h"
#include "core/types.h"
#include "properties/idealgas_steam_air/ideal_gas_data.h"
#include "properties/idealgas_steam_air/gas_records.h"

namespace zol {

class IdealGasFluid : public PropertyObject {
 public:
  std::int32_t SpeciesCode = 0;
  Extended Tref = 0;   // reference temperature, K
  Extended Pref = 0;   // reference pressure, kPa
  Extended href = 0;   // enthalpy at Tref
  Extended sref = 0;   // entropy at Tref and Pref
  Extended cpref = 0;  // heat capacity of first guesses only
  Extended Rgas = 0;
  Extended MolarMassValue = 0;          // kg/kmol
  Extended DipoleMoment = -1;           // negative: not known
  Extended epsk = -1;                   // Lennard-Jones energy over Boltzmann's constant, K
  Extended sigmaLJ = -1;                // Lennard-Jones diameter, 1E-10 m
  Extended hOffset = 0;                 // added to every enthalpy of IdealGasEnthalpyOfT
  Extended sOffset = 0;                 // added to every entropy of IdealGasEntropyOfT
  Extended TPlotMin = 0, TPlotMax = 0;  // K
  // Per kmol rather than per kg: href, sref, cpref, Rgas and the offsets
  // follow the basis of the unit settings when the object was set up.
  bool MolarBasis = false;
  // The gas's transport and critical data; null for a gas without them.
  const IdealGasCoefficientRec* Coefficients = nullptr;
  // The constants the gas was set up from (name and temperature ranges).
  const IdealGasConstants* Gas = nullptr;

  // Fills the fields from the constants of a species code, attaches the
  // gas's record and sets the reference state.
  void SetUp(std::int32_t speciesCode);

  // On a mass basis divides href, sref, cpref and Rgas by the molar mass;
  // then sets the offsets so that the gas has href at Tref and sref at Tref
  // and Pref.
  virtual void SetReferenceState();
  // Enthalpy at T (K), offset included, per kg or per kmol by basis.
  virtual Extended IdealGasEnthalpyOfT(Extended T) = 0;
  // Entropy at T (K) and Pref, offset included.
  virtual Extended IdealGasEntropyOfT(Extended T) = 0;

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
  // cp = (h(T + 2) - h(T - 2))/4; Air and the hyperbolic species have their own.
  Extended SpecHeat(const PropertyInputs& in) override;
  Extended Cv(const PropertyInputs& in) override;
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;
  Extended Prandtl(const PropertyInputs& in) override;
  Extended SoundSpeed(const PropertyInputs& in) override;
  Extended SurfaceTension(const PropertyInputs& in) override;
  Extended VolExpCoef(const PropertyInputs& in) override;
  Extended AcentricFactor() override;
  Extended Fugacity(const PropertyInputs& in) override;
  Extended T_triple() override;
  Extended Enthalpy_fusion() override;
  Extended ek_LJ() override;
  Extended sigma_LJ() override;
  Extended Phase(const PropertyInputs& in) override;
  // Property-plot points (ideal_gas_plot_points.cpp): default isobars,
  // isotherms, isochores and isentropes and the points of one of them.
  void PlotPoints(std::int32_t mode, std::int32_t& count, std::array<Extended, 10>& values,
                  std::int32_t& pointCount, std::vector<Extended>& x,
                  std::vector<Extended>& y) override;

  // What a one-input call of Temperature, Enthalpy or IntEnergy takes an
  // indicator as: error 0 a usable input (the temperature, or the energy
  // that gives it), else that error with its text.
  struct OneInputRule {
    int error = 0;
    const char* what = nullptr;
  };

  // The temperature (K) of a state, in the family's units; the iterations
  // stop after 26 passes without an error and keep their last value.
  Extended TemperatureFromEnthalpy(Extended h);
  Extended TemperatureFromIntEnergy(Extended u);
  Extended TemperatureFromEntropyAndPressure(Extended s, Extended P);
  Extended TemperatureFromEntropyAndVolume(Extended s, Extended v);

 protected:
  // The gas constant per kg, whatever the basis.
  Extended RgasPerKg() const { return MolarBasis ? Rgas / MolarMassValue : Rgas; }
  // Adds the warning that T (K) lies outside the range of a correlation:
  // above it only when the call is not quiet and no error is pending, below
  // it likewise or, for a gas that always warns there, in any case.
  void WarnOutsideRange(Extended T, const TemperatureRange& range) const;
  // True when the call's only input is a temperature; else error 136 with
  // what and the help topic.
  bool TemperatureIsTheOnlyInput(const char* what, int helpContext);
  // The call's temperature input in K; false, with error 143, when it is
  // below absolute zero.
  bool InputTemperatureInKelvin(Extended T, Extended& kelvin);
  // A specific heat in the family's units turned into the user's.
  static Extended SpecHeatToUserUnits(Extended cp);

 private:
  // The state that a call's inputs fix, in the family's units.
  struct KnownState {
    bool hasT = false, hasP = false, hasS = false, hasV = false;
    Extended T = 0, P = 0, s = 0, v = 0;
  };
  // Reads the two inputs of a call by the rules of one operation (what each
  // indicator is taken as, or the error it gives); false with the error set
  // when they do not fix a state.  While quiet nothing is computed.
  bool ReadTwoInputs(const PropertyInputs& in, const int (&rules)[8], int helpContext,
                     KnownState& state);
  // The temperature of the state of a Temperature, Enthalpy or IntEnergy
  // call, by its one- and two-input rules; false when quiet or failed.
  bool ReadStateTemperature(const PropertyInputs& in, const OneInputRule (&one)[8],
                            const int (&two)[8], int helpContext, Extended& T);
  // The state of a call that needs exactly two inputs (Pressure, Volume);
  // false when quiet or failed.
  bool ReadTwoInputState(const PropertyInputs& in, const int (&rules)[8], KnownState& state);
  // The temperature of a known state given by one h or u input.
  Extended TemperatureFromEnergy(std::int32_t indicator, Extended value);
  // The temperature of a state known by two of T, P, s and v.
  Extended TemperatureOf(const KnownState& state);
  Extended PressureOf(const KnownState& state);
  // s at T and P.
  Extended EntropyAt(Extended T, Extended P);
  // A constant of the record, converted as a property of kind (0: not at
  // all); error 334 naming what when the gas has no record or the value is
  // below least (none).
  Extended RecordConstant(Extended IdealGasCoefficientRec::*field, Extended least,
                          std::int32_t kind, const char* what);
  // The viscosity or conductivity of the record's correlation at T (K).
  Extended TransportProperty(const PropertyInputs& in, bool viscosity);
};

// Adds a line to the Warnings window while warnings are shown.
void AddPropertyWarning(const std::string& text);

}  // namespace zol
