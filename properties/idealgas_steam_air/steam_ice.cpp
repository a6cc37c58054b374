/*
 * Builds a state of ice from polynomial fits: volume is compressed linearly from the sublimation
 * pressure, while enthalpy and entropy stay at that pressure, which also serves as the floor for
 * the caller's.
 */
#include "properties/idealgas_steam_air/steam_ice.h"

#include "core/guarded_math.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr Extended IceEntropyReferenceP = 101.325L;  // kPa

}  // namespace

Extended IceEnthalpy(Extended T, Extended P) {
  const auto& c = IceEnthalpyFit;
  return c[0] + c[1] * T + c[2] * T * T + c[3] * T * T * T + c[4] * P;
}

Extended IceEntropy(Extended T, Extended P) {
  const auto& c = IceEntropyFit;
  // P comes in MPa and the reference is in kPa, so the pressure term vanishes at 0.101325 MPa.
  return c[0] * SafeLn(T) + c[1] * T + c[2] * T * T + c[3] +
         (c[4] * T + c[5]) * (IceEntropyReferenceP - KPaPerMPa * P);
}

Extended IceState(Extended T, Extended& P, SteamPhaseValues& ice) {
  Extended pressure = P / KPaPerMPa;
  const auto& cv = IceVolume;
  const Extended uncompressed = cv[0] + cv[1] * T + cv[2] * T * T;
  const Extended sublimation = SteamVapourPressure(T);
  // At this floor the compression factor below is exactly 1, so v equals the uncompressed volume.
  if (sublimation > pressure) pressure = sublimation;
  const auto& ck = IceCompressibility;
  ice.v = uncompressed * (1 - (ck[0] + ck[1] * T) * 1E-5L * (pressure - sublimation));
  ice.h = IceEnthalpy(T, sublimation);
  ice.s = IceEntropy(T, sublimation);
  ice.u = ice.h - KPaPerMPa * pressure * ice.v;
  P = pressure * KPaPerMPa;
  return sublimation;
}

}  // namespace zol
