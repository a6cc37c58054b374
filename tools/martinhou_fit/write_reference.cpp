// Writes the reference points of a Martin-Hou fit from a fluid's reference
// equation of state as ZOL computes it (its twin in the Helmholtz family),
// in SI units (K, kPa, kg/m^3, kJ/kg, Pa s, W/m-K).
// Usage: write_martinhou_reference TWIN OUTPUT.csv
//
// Rows, by their first column:
//   sat  T, P_sat, saturated-liquid and vapour density, latent heat, from
//        the triple point to 0.99 Tc
//   pvt  T, density, P: vapour and supercritical states with rho <= rho_c,
//        from 0.6 Tc to 1.6 Tc
//   cv0  T, the ideal-gas cv (the gas at 0.001 kPa), from 0.5 Tc to 2 Tc
//   gas  T, viscosity and conductivity at 1 kPa, from 0.6 Tc to 1.5 Tc
//   liq  T, viscosity and conductivity of the saturated liquid, from the
//        triple point to 0.95 Tc
// A point the twin cannot give is left out, and so is a transport value it
// does not have (-999).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/property_object.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "properties/property_factory.h"

namespace {

using namespace zol;

constexpr int Steps = 60;

constexpr Extended Missing = -999;

// A value, or an empty cell when the twin has none.
std::string Cell(Extended value) {
  if (value == Missing) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%.12Lg", value);
  return text;
}

struct Twin {
  PropertyObject& obj;
  Extended Call(Extended (PropertyObject::*op)(const PropertyInputs&), std::int32_t code1,
                Extended value1, std::int32_t code2, Extended value2) {
    obj.NInputs = 2;
    obj.Indicator = {code1, code2, 0};
    return (obj.*op)(PropertyInputs{value1, value2, 0});
  }
  // T in K; false when the twin refused the point.
  bool Ok() {
    const bool ok = ErrorState <= 0;
    ErrorState = 0;
    return ok;
  }
};

std::vector<Extended> Span(Extended from, Extended to) {
  std::vector<Extended> values;
  for (int i = 0; i <= Steps; ++i) values.push_back(from + (to - from) * i / Steps);
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TWIN OUTPUT.csv\n", argv[0]);
    return 2;
  }
  ResetAllGlobalState();
  FormatInfo.ShowWarnings = false;
  UnitSettings.TUnits = KR;  // K
  const std::int32_t n = FindSubstanceEntry(UpperCase(argv[1]), 1);
  PropertyObjectPtr obj = n > 0 ? AllocatePropertyObject(n) : nullptr;
  if (!obj || ErrorState > 0) {
    std::fprintf(stderr, "%s: no such fluid\n", argv[1]);
    return 1;
  }
  Twin twin{*obj};
  const Extended tc = obj->T_crit();
  const Extended tmin = obj->T_triple();
  const Extended rhoc = 1 / obj->v_crit();
  if (!twin.Ok() || !(tc > 0) || !(tmin > 0)) {
    std::fprintf(stderr, "%s: no reference equation of state here\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2]);
  out.precision(12);
  out << "kind,T_K,a,b,c,d\n";
  int rows = 0;
  for (Extended T : Span(tmin, 0.99L * tc)) {
    obj->NInputs = 1;
    obj->Indicator = {IndicatorT, 0, 0};
    const Extended P = obj->P_sat(PropertyInputs{T, 0, 0});
    const Extended vl = twin.Call(&PropertyObject::Volume, IndicatorT, T, IndicatorX, 0);
    const Extended vv = twin.Call(&PropertyObject::Volume, IndicatorT, T, IndicatorX, 1);
    const Extended hl = twin.Call(&PropertyObject::Enthalpy, IndicatorT, T, IndicatorX, 0);
    const Extended hv = twin.Call(&PropertyObject::Enthalpy, IndicatorT, T, IndicatorX, 1);
    if (!twin.Ok()) continue;
    out << "sat," << T << "," << P << "," << 1 / vl << "," << 1 / vv << "," << hv - hl << "\n";
    ++rows;
  }
  for (Extended T : Span(0.6L * tc, 1.6L * tc)) {
    Extended rhoMax = rhoc;
    if (T < tc) {
      rhoMax = 0.98L / twin.Call(&PropertyObject::Volume, IndicatorT, T, IndicatorX, 1);
      if (!twin.Ok()) continue;
      if (rhoMax > rhoc) rhoMax = rhoc;
    }
    for (int i = 0; i <= 12; ++i) {
      const Extended rho = rhoMax * (0.02L + 0.98L * i / 12);
      const Extended P = twin.Call(&PropertyObject::Pressure, IndicatorT, T, IndicatorV, 1 / rho);
      if (!twin.Ok()) continue;
      out << "pvt," << T << "," << rho << "," << P << ",,\n";
      ++rows;
    }
  }
  for (Extended T : Span(0.5L * tc, 2 * tc)) {
    const Extended cv = twin.Call(&PropertyObject::Cv, IndicatorT, T, IndicatorP, 0.001L);
    if (!twin.Ok()) continue;
    out << "cv0," << T << "," << cv << ",,,\n";
    ++rows;
  }
  for (Extended T : Span(0.6L * tc, 1.5L * tc)) {
    const Extended mu = twin.Call(&PropertyObject::Viscosity, IndicatorT, T, IndicatorP, 1);
    const Extended k = twin.Call(&PropertyObject::Conductivity, IndicatorT, T, IndicatorP, 1);
    if (!twin.Ok()) continue;
    if (mu == Missing && k == Missing) continue;
    out << "gas," << T << "," << Cell(mu) << "," << Cell(k) << ",,\n";
    ++rows;
  }
  for (Extended T : Span(tmin, 0.95L * tc)) {
    const Extended mu = twin.Call(&PropertyObject::Viscosity, IndicatorT, T, IndicatorX, 0);
    const Extended k = twin.Call(&PropertyObject::Conductivity, IndicatorT, T, IndicatorX, 0);
    if (!twin.Ok()) continue;
    if (mu == Missing && k == Missing) continue;
    out << "liq," << T << "," << Cell(mu) << "," << Cell(k) << ",,\n";
    ++rows;
  }
  std::printf("%s: %d reference points\n", argv[2], rows);
  return rows > 0 ? 0 : 1;
}
