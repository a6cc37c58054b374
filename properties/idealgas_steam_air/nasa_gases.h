// The gas species of the data file NASA.DAT: ideal gases whose enthalpy and
// entropy come from the NASA 9-coefficient polynomials of their record, in
// up to three temperature intervals.  They have no transport, critical or
// Lennard-Jones data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"

namespace zol {

inline constexpr int NasaIntervalLimit = 3;

// One record of NASA.DAT, decoded.  Interval i uses the i-th group of each
// array; groups beyond IntervalCount are not read.
struct NasaSpeciesRec {
  std::string NasaName;
  std::int32_t IntervalCount = 0;
  double NasaMolarMass = 0;  // kg/kmol
  double NasaTlow = 0;       // K
  std::array<double, NasaIntervalLimit> NasaThigh{};
  // The first seven exponents of T pair with a1 to a7 in cp.
  std::array<std::array<double, 8>, NasaIntervalLimit> NasaExponents{};
  std::array<std::array<double, 7>, NasaIntervalLimit> NasaCoef{};
  // b1 (enthalpy) and b2 (entropy).
  std::array<std::array<double, 2>, NasaIntervalLimit> NasaIntegrationConstants{};
};

// Decodes a 497-byte record; false when its name is longer than 20
// characters, its interval count lies outside 1 to 3 or its molar mass is
// not above 0.
bool DecodeNasaRecord(const std::uint8_t* bytes, NasaSpeciesRec& rec);

class NasaFileSpecies : public IdealGasFluid {
 public:
  NasaSpeciesRec NasaData;

  // cp (kJ/kmol-K), h (kJ/kmol, the enthalpy of formation included) and the
  // absolute entropy s (kJ/kmol-K) at T (K), with a warning outside the
  // record's temperatures.
  void NasaCpHS(Extended T, Extended& cp, Extended& h, Extended& s) const;

  // No offsets: the values of the data, per kg or per kmol.
  Extended IdealGasEnthalpyOfT(Extended T) override;
  Extended IdealGasEntropyOfT(Extended T) override;
  Extended Phase(const PropertyInputs& in) override;

 private:
  // The interval (0 to IntervalCount - 1) that evaluates T, after the range
  // warning.
  int ChooseInterval(Extended T) const;
  // h and s of interval k at T, per kmol.
  void IntervalHS(int k, Extended T, Extended& h, Extended& s) const;
};

}  // namespace zol
