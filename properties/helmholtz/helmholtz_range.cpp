/*
 * Checks the inputs of a Helmholtz property call against the limits of the fluid's equation, and
 * names the phase of a state. A finding takes one of two paths: a text goes to the warnings window
 * and the calculation goes on, or ErrorState is set with its message arguments.
 * CheckHelmholtzRange picks the path by the kind of value. Both paths first point ErrorHelpContext
 * at the fluid's topic, except for a quality, which sets the error alone.
 */
#include "properties/helmholtz/helmholtz_range.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/substance_table.h"
#include "core/variable_services.h"
#include "core/windows/warnings_window.h"

namespace zol {

namespace {

constexpr Extended QualityRoundOff = 1E-6L;
constexpr std::size_t MaxNameInMessage = 35;

// " for " and the name of the fluid's entry, as the range messages end.
std::string ForFluid(const HelmholtzFluid& fluid) {
  // An entry number outside the table gives an empty name, and the message then ends in " for ".
  const bool known = fluid.DataSubstanceNo >= 0 &&
                     fluid.DataSubstanceNo < static_cast<std::int32_t>(SubstanceTable.size());
  const std::string name = known ? SubstanceTable[fluid.DataSubstanceNo].Name : "";
  return " for " + name.substr(0, MaxNameInMessage);
}

// A fluid with InfoNo of 0 or less leaves the help topic as it was.
void UseFluidHelp(const HelmholtzFluid& fluid) {
  if (fluid.InfoNo > 0) ErrorHelpContext = fluid.InfoNo;
}

}  // namespace

std::string RangeNumberText(Extended value) { return ValueToText(DecForm{Auto, 4}, value); }

std::string TemperatureRangeText(const HelmholtzFluid& fluid) {
  return RangeNumberText(fluid.Tmin) + " < T [K] < " + RangeNumberText(fluid.Tmax);
}

void AddFluidWarning(const HelmholtzFluid& fluid, int message, const std::string& arg1,
                     const std::string& arg2, const std::string& arg3) {
  // A property plot fixes hundreds of states: none of them warns.
  if (InJacobian || fluid.PlotMode) return;
  UseFluidHelp(fluid);
  // The text is built through the shared error arguments, so those of an error already set are put
  // aside and restored.
  const auto pendingArgs = ErrorArgs;
  SetErrorArg(1, arg1);
  SetErrorArg(2, arg2);
  SetErrorArg(3, arg3);
  const std::string text = GetMessageText(message);
  ErrorArgs = pendingArgs;
  WindowOf<WarningsWindow>().AddWarning(text);
}

void RefuseTemperatureOutOfRange(const HelmholtzFluid& fluid, Extended T) {
  UseFluidHelp(fluid);
  SetError(ErrTemperatureOutOfRange, TemperatureRangeText(fluid), RangeNumberText(T) + " K",
           ForFluid(fluid));
}

void CheckHelmholtzRange(const HelmholtzFluid& fluid, std::int32_t kind, Extended value) {
  if (InJacobian) return;
  switch (kind) {
    case 1:
      // Tmin and Tmax themselves pass.
      if (value < fluid.Tmin || value > fluid.Tmax) {
        AddFluidWarning(fluid, ErrTemperatureOutOfRange, TemperatureRangeText(fluid),
                        RangeNumberText(value) + " K", ForFluid(fluid));
      }
      break;
    case 2: {
      // The range text only when it is reported: a state inside the range
      // allocates nothing.
      auto range = [&] { return "0 < P [kPa] < " + RangeNumberText(fluid.Pmax); };
      if (value > fluid.Pmax) {
        // Above the range the equation still answers: a warning only.
        AddFluidWarning(fluid, ErrPressureOutOfRange, range(), "", ForFluid(fluid));
      } else if (value < LowestPressure) {
        // This is an error rather than a warning, so PlotMode does not silence it.
        UseFluidHelp(fluid);
        ErrorState = ErrPressureOutOfRange;
        SetErrorArg(1, range());
        SetErrorArg(3, ForFluid(fluid));
      }
      break;
    }
    // The rounded value is dropped here; the call serves only to set the error.
    case 7: QualityInRange(value); break;
    default: break;
  }
}

bool SurfaceTensionInput(const HelmholtzFluid& fluid, const PropertyInputs& in, Extended& T) {
  if (fluid.NInputs != 1 || fluid.Indicator[0] != IndicatorT) {
    SetError(ErrTemperatureOnlyArgument, "SurfaceTension");
    return false;
  }
  // T is written only once the input is accepted; on refusal the caller's value stays.
  T = in[0];
  PropArgToSI(IndicatorT, T);
  return true;
}

Extended QualityInRange(Extended x) {
  // So -5E-7 becomes 0 and passes, while -1E-6 itself is an error. There is no such band above 1:
  // 1.0000005 is refused, and returned unchanged.
  if (x > -QualityRoundOff && x < 0) x = 0;
  if (x < 0 || x > 1) ErrorState = ErrQualityRange;
  return x;
}

std::string HelmholtzPhaseName(const HelmholtzFluid& fluid, Extended T, Extended P, Extended x) {
  // The order of the tests matters, as a later one overrides an earlier. A flag of -100 passes
  // both tests of x and ends as liquid, even above the critical point; 0.4 ends as saturated; 100
  // keeps the first two results.
  std::string phase = "superheated";
  if (P > fluid.Pcrit && T > fluid.Tcrit) phase = "supercritical";
  if (x < VaporPhaseFlag) phase = "saturated";
  if (x < 0) phase = "liquid";
  return phase;
}

}  // namespace zol
