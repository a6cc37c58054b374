/*
 * Turns one fixed-size record of NASA.DAT into an ideal-gas object whose cp, enthalpy and entropy
 * are polynomials in T, with separate coefficients for up to three temperature intervals.
 * InitNasaSpecies reads and decodes the record and sets the object's constants from it. Later
 * calls for h or s choose the interval for T and evaluate its integrated polynomial per kmol, then
 * divide by the molar mass on a mass basis. After a failed read the record has no intervals, and
 * these functions return 0.
 */
#include "properties/idealgas_steam_air/nasa_gases.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "core/binary_io.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/guarded_math.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/property_factory.h"

namespace zol {

namespace {

// The gas constant of the data's polynomials, kJ/kmol-K.
constexpr Extended NasaGasConstant = 8.314L;
constexpr Extended NasaTref = 298.15L;
constexpr Extended NasaPref = 101.3L;
constexpr Extended CprefTemperature = 300;
constexpr Extended NotAvailable = -999;

// A temperature of the range warning: rounded, no decimals, at least four
// characters wide.
std::string RangeTemperature(Extended T) {
  char text[64];
  std::snprintf(text, sizeof text, "%4.0Lf", T);
  return text;
}

// Reads record n of NASA.DAT into rec; false when the file is missing, the
// record lies beyond its end or is damaged.
bool ReadNasaRecord(std::int32_t n, NasaSpeciesRec& rec) {
  const std::string path = NasaDataFile();
  // Records count from 1, so record 1 starts at offset 0 and n at (n - 1) times the record size.
  if (n < 1 || !FileExistsAnyCase(path)) return false;
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  std::array<std::uint8_t, NasaRecordSize> bytes{};
  in.seekg(static_cast<std::streamoff>(n - 1) * NasaRecordSize);
  in.read(reinterpret_cast<char*>(bytes.data()), NasaRecordSize);
  // A short read covers both a record beyond the end and a cut-off one; decoding starts only with
  // all bytes present.
  return in.gcount() == NasaRecordSize && DecodeNasaRecord(bytes.data(), rec);
}

}  // namespace

// The fields are read strictly in file order, so values that are not kept must still be read to
// reach the next one. On false rec may be partly filled, and the caller has to discard it.
bool DecodeNasaRecord(const std::uint8_t* bytes, NasaSpeciesRec& rec) {
  ByteReader in(bytes, NasaRecordSize);
  // The first byte is the length of the name and is checked before the name is read.
  if (bytes[0] > NasaNameLength) return false;
  rec.NasaName = in.GetShortString(NasaNameLength);
  rec.IntervalCount = in.GetInt32();
  rec.NasaMolarMass = in.GetDouble();
  in.GetDouble();  // the enthalpy of formation
  rec.NasaTlow = in.GetDouble();
  in.GetDouble();  // the lower temperatures of intervals 2 and 3
  in.GetDouble();
  for (double& T : rec.NasaThigh) T = in.GetDouble();
  for (auto& group : rec.NasaExponents) {
    for (double& e : group) e = in.GetDouble();
  }
  for (auto& group : rec.NasaCoef) {
    for (double& a : group) a = in.GetDouble();
  }
  for (auto& group : rec.NasaIntegrationConstants) {
    for (double& b : group) b = in.GetDouble();
  }
  // A molar mass of 0 would divide every value on a mass basis.
  return rec.IntervalCount >= 1 && rec.IntervalCount <= NasaIntervalLimit && rec.NasaMolarMass > 0;
}

int NasaFileSpecies::ChooseInterval(Extended T) const {
  const NasaSpeciesRec& r = NasaData;
  // A temperature equal to an upper limit belongs to the next interval, unless the record has no
  // further one; then the last interval is used.
  int k = T < r.NasaThigh[0] ? 0 : T < r.NasaThigh[1] ? 1 : 2;
  if (k >= r.IntervalCount) k = r.IntervalCount - 1;
  // Outside the range the nearest interval's polynomial is still evaluated, so the caller gets an
  // extrapolated value with the warning.
  if (T < r.NasaTlow || (T > r.NasaThigh[k] && !Quiet)) {
    AddPropertyWarning("The data for " + r.NasaName + " are valid for temperatures between " +
                       RangeTemperature(r.NasaTlow) + " and " +
                       RangeTemperature(r.NasaThigh[r.IntervalCount - 1]) + " K");
  }
  return k;
}

// The integrals of cp and cp/T, per kmol, written out for the exponents -2, -1, 0, 1, 2, 3 and 4;
// b[0] and b[1] are the integration constants. T must be above 0 for the logarithm. If only a[2] =
// 2.5 were nonzero, h at 300 K would be 8.314 * 300 * 2.5 = 6235.5 kJ/kmol.
void NasaFileSpecies::IntervalHS(int k, Extended T, Extended& h, Extended& s) const {
  const auto& a = NasaData.NasaCoef[k];
  const auto& b = NasaData.NasaIntegrationConstants[k];
  const Extended lnT = std::log(T);
  const Extended T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  h = NasaGasConstant * T *
      (-a[0] / T2 + a[1] * lnT / T + a[2] + a[3] * T / 2 + a[4] * T2 / 3 + a[5] * T3 / 4 +
       a[6] * T4 / 5 + b[0] / T);
  s = NasaGasConstant * (-a[0] / T2 / 2 - a[1] / T + a[2] * lnT + a[3] * T + a[4] * T2 / 2 +
                         a[5] * T3 / 3 + a[6] * T4 / 4 + b[1]);
}

void NasaFileSpecies::NasaCpHS(Extended T, Extended& cp, Extended& h, Extended& s) const {
  cp = h = s = 0;
  if (NasaData.IntervalCount < 1) return;  // no data: the read failed and said so
  const int k = ChooseInterval(T);
  const auto& a = NasaData.NasaCoef[k];
  const auto& e = NasaData.NasaExponents[k];
  Extended sum = 0;
  // Here the exponents come from the record, whereas IntervalHS has them built in; a change to one
  // must keep the two consistent.
  for (int i = 0; i < 7; ++i) sum += a[i] * Power(e[i], T);
  cp = NasaGasConstant * sum;
  IntervalHS(k, T, h, s);
}

// The slots need no cp, the costly part with its seven powers.
Extended NasaFileSpecies::IdealGasEnthalpyOfT(Extended T) {
  if (NasaData.IntervalCount < 1) return 0;
  Extended h = 0, s = 0;
  IntervalHS(ChooseInterval(T), T, h, s);
  // IntervalHS works per kmol, so a mass basis needs the division.
  return MolarBasis ? h : h / MolarMassValue;
}

Extended NasaFileSpecies::IdealGasEntropyOfT(Extended T) {
  if (NasaData.IntervalCount < 1) return 0;
  Extended h = 0, s = 0;
  IntervalHS(ChooseInterval(T), T, h, s);
  return MolarBasis ? s : s / MolarMassValue;
}

// The text is returned as the number under which the string pool holds it.
Extended NasaFileSpecies::Phase(const PropertyInputs&) { return InternString("ideal gas (NASA)"); }

PropertyObjectPtr InitNasaSpecies(std::int32_t recordNo) {
  auto gas = std::make_unique<NasaFileSpecies>();
  if (!ReadNasaRecord(recordNo, gas->NasaData)) {
    // Nothing usable was read: the object stays without data.
    gas->NasaData = NasaSpeciesRec{};
    // An error that is already pending is kept.
    if (ErrorState <= 0) SetPreparedError("Error while reading NASA.DAT");
    return gas;
  }
  gas->MolarMassValue = gas->NasaData.NasaMolarMass;
  gas->SpeciesCode = recordNo;
  gas->Tref = NasaTref;
  gas->Pref = NasaPref;
  gas->Rgas = NasaGasConstant;
  Extended h = 0, s = 0;
  // Gives cp at 300 K per kmol, which is why it is divided below along with Rgas; h and s are not
  // used. A species whose data start above 300 K gets the range warning here.
  gas->NasaCpHS(CprefTemperature, gas->cpref, h, s);
  gas->MolarBasis = UnitSettings.Specific == Molar;
  if (!gas->MolarBasis) {
    gas->Rgas /= gas->MolarMassValue;
    gas->cpref /= gas->MolarMassValue;
  }
  gas->TPlotMin = gas->NasaData.NasaTlow;
  gas->TPlotMax = gas->NasaData.NasaThigh[NasaIntervalLimit - 1];
  gas->DipoleMoment = NotAvailable;
  gas->MolarHFusion = NotAvailable;
  gas->epsk = NotAvailable;
  gas->sigmaLJ = NotAvailable;
  return gas;
}

}  // namespace zol
