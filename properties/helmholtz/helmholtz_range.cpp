#include "properties/helmholtz/helmholtz_range.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/substance_table.h"
#include "core/variable_services.h"
#include "core/window_table.h"

namespace zol {

namespace {

constexpr Extended QualityRoundOff = 1E-6L;
constexpr std::size_t MaxNameInMessage = 35;

// " for " and the name of the fluid's entry, as the range messages end.
std::string ForFluid(const HelmholtzFluid& fluid) {
  const bool known = fluid.DataSubstanceNo >= 0 &&
                     fluid.DataSubstanceNo < static_cast<std::int32_t>(SubstanceTable.size());
  const std::string name = known ? SubstanceTable[fluid.DataSubstanceNo].Name : "";
  return " for " + name.substr(0, MaxNameInMessage);
}

void UseFluidHelp(const HelmholtzFluid& fluid) {
  if (fluid.InfoNo > 0) ErrorHelpContext = fluid.InfoNo;
}

}  // namespace

std::string RangeNumberText(Extended value) { return ValueToText(DecForm{Auto, 4}, value); }

std::string TemperatureRangeText(const HelmholtzFluid& fluid) {
  return RangeNumberText(fluid.Tmin) + " < T [K] < " + RangeNumberText(fluid.Tmax);
}

void CheckHelmholtzRange(const HelmholtzFluid& fluid, std::int32_t kind, Extended value) {
  if (InJacobian) return;
  switch (kind) {
    case 1:
      if (value < fluid.Tmin || value > fluid.Tmax) {
        UseFluidHelp(fluid);
        SetErrorArg(1, TemperatureRangeText(fluid));
        SetErrorArg(2, RangeNumberText(value) + " K");
        SetErrorArg(3, ForFluid(fluid));
        WindowOf<WarningsWindow>().AddWarning(GetMessageText(ErrTemperatureOutOfRange));
      }
      break;
    case 2:
      if (value < LowestPressure || value > fluid.Pmax) {
        UseFluidHelp(fluid);
        ErrorState = ErrPressureOutOfRange;
        SetErrorArg(1, "0 < P [kPa] < " + RangeNumberText(fluid.Pmax));
        SetErrorArg(3, ForFluid(fluid));
        if (value > fluid.Pmax) {
          // Above the range the equation still answers: a warning only.
          ErrorState = 0;
          WindowOf<WarningsWindow>().AddWarning(GetMessageText(ErrPressureOutOfRange));
        }
      }
      break;
    case 7: QualityInRange(value); break;
    default: break;
  }
}

Extended QualityInRange(Extended x) {
  if (x > -QualityRoundOff && x < 0) x = 0;
  if (x < 0 || x > 1) ErrorState = ErrQualityRange;
  return x;
}

std::string HelmholtzPhaseName(const HelmholtzFluid& fluid, Extended T, Extended P, Extended x) {
  std::string phase = "superheated";
  if (P > fluid.Pcrit && T > fluid.Tcrit) phase = "supercritical";
  if (x < VaporPhaseFlag) phase = "saturated";
  if (x < 0) phase = "liquid";
  return phase;
}

}  // namespace zol
