// The property values of the crosshair read-out on a plot of a substance.
#include <cmath>
#include <vector>

#include "core/error_state.h"
#include "core/number_text.h"
#include "core/property_object.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "plot/plot_list.h"
#include "properties/property_factory.h"
#include "windows/plot/plot_crosshairs.h"

namespace zol {

namespace {

// Up to here the units, the inputs and the tables come from elsewhere; this form is used for
// pressure, enthalpy, entropy, volume, humidity ratio and quality alike, while the temperatures of
// the psychrometric text take fixed decimals instead.
constexpr DecForm Auto4{Auto, 4};

using PropertyCall = Extended (PropertyObject::*)(const PropertyInputs&);

// Which fluids a step is for.
enum class For : std::uint8_t { All, IdealGas, RealFluid };

// One value of the read-out: its text is appended in list order, and a call that fails leaves out
// the label together with the value. Where a property needs different inputs for the two kinds of
// fluid, two steps carry the same label and the fluid field lets one of them run.
struct Step {
  const char* label;  // with its leading separator
  int kind;           // units kind; 7 the quality, shown only from 0 to 1
  PropertyCall call;
  For fluid = For::All;
  // The call still receives both values; NInputs is set to 1, so the object is told that the first
  // one alone defines the state.
  bool firstInputOnly = false;  // an ideal gas's step from one input
};

// The indicators and firstIsY must agree, since the indicators name the inputs in the order in
// which the values are passed. The ph table has H first and firstIsY false, so the inputs are {x,
// y, 0} with x as the enthalpy.
struct PlotProperties {
  int firstIndicator, secondIndicator;
  bool firstIsY;  // the first input is the plot's Y value
  std::vector<Step> steps;
};

// The tables are function statics, built at the first call, so the returned pointer stays valid
// until the program ends.
const PlotProperties* PropertiesOf(int tableNo) {
  using P = PropertyObject;
  static const PlotProperties ts{IndicatorT,
                                 IndicatorS,
                                 true,
                                 {{"   P=", 2, &P::Pressure},
                                  {"   h=", 3, &P::Enthalpy, For::IdealGas, true},
                                  {"   h=", 3, &P::Enthalpy, For::RealFluid},
                                  {"   x=", 7, &P::Quality, For::RealFluid},
                                  {"   v=", 6, &P::Volume}}};
  static const PlotProperties tv{IndicatorT,
                                 IndicatorV,
                                 true,
                                 {{"   P=", 2, &P::Pressure},
                                  {"   h=", 3, &P::Enthalpy, For::IdealGas, true},
                                  {"   h=", 3, &P::Enthalpy, For::RealFluid},
                                  {"   x=", 7, &P::Quality, For::RealFluid},
                                  {"   s=", 5, &P::Entropy}}};
  static const PlotProperties pv{IndicatorP,
                                 IndicatorV,
                                 true,
                                 {{"   T=", 1, &P::Temperature},
                                  {"   h=", 3, &P::Enthalpy},
                                  {"   x=", 7, &P::Quality, For::RealFluid},
                                  {"   s=", 5, &P::Entropy}}};
  static const PlotProperties ph{IndicatorH,
                                 IndicatorP,
                                 false,
                                 {{"   T=", 1, &P::Temperature, For::IdealGas, true},
                                  {"   T=", 1, &P::Temperature, For::RealFluid},
                                  {"   v=", 6, &P::Volume},
                                  {"   x=", 7, &P::Quality, For::RealFluid},
                                  {"   s=", 5, &P::Entropy}}};
  static const PlotProperties hs{IndicatorH,
                                 IndicatorS,
                                 true,
                                 {{"   T=", 1, &P::Temperature, For::IdealGas, true},
                                  {"   T=", 1, &P::Temperature, For::RealFluid},
                                  {"   P=", 2, &P::Pressure},
                                  {"   v=", 6, &P::Volume},
                                  {"   x=", 7, &P::Quality, For::RealFluid}}};
  static const PlotProperties th{IndicatorT,
                                 IndicatorH,
                                 true,
                                 {{"   P=", 2, &P::Pressure},
                                  {"   v=", 6, &P::Volume},
                                  {"   x=", 7, &P::Quality},
                                  {"   s=", 5, &P::Entropy}}};
  // Two table numbers share one list of steps, for example -11 and -13 both give ts. Null tells
  // PropertyReadout that it has no list for this plot.
  switch (tableNo) {
    case -11:
    case -13: return &ts;
    case -21:
    case -23: return &tv;
    case -31:
    case -33: return &pv;
    case -41:
    case -43: return &ph;
    case -61:
    case -63: return &hs;
    case -71:
    case -73: return &th;
    default: return nullptr;
  }
}

// One property of the object; false when the call failed.
bool Compute(PropertyObject& object, PropertyCall call, const PropertyInputs& in, Extended& value) {
  // Cleared first so that an error left by earlier work is not taken for this call's, and cleared
  // again below so that this failure does not reach the next step. The value is written even when
  // the result is false, so callers must test the result before using it.
  ErrorState = 0;
  value = (object.*call)(in);
  const bool ok = ErrorState == 0 && std::isfinite(value);
  ErrorState = 0;
  return ok;
}

std::string Shown(DecForm form, Extended value, int kind) {
  return ValueToText(form, value) + " " + PropertyUnitsText(kind);
}

// Unlike the steps of the other plots, which extend the axis text, this builds a new text and
// falls back to the axis text when the point has no valid state. The third input, the pressure, is
// the constant stored with the plot's first curve.
std::string Psychrometric(PropertyObject& object, const std::string& axisText, Extended t,
                          Extended w) {
  const Extended p = WorkingPlot.PlotWInfo.FirstPlotInfo->ConstValue;
  if (p < 0) return axisText;
  object.NInputs = 3;
  object.Indicator = {IndicatorT, IndicatorW, IndicatorP};
  const PropertyInputs in{t, w, p};
  Extended rh = 0;
  // The relative humidity decides whether anything is shown: a result of 1.2 lies outside 0 to 1,
  // so the plain axis text comes back. The values after it are optional, and a failing one drops
  // just its own part.
  if (!Compute(object, &PropertyObject::RelHum, in, rh) || rh < 0 || rh > 1) return axisText;
  std::string text = "T=" + Shown({FixedDecimal, 1}, t, 1) + "   w=" + ValueToText(Auto4, w) + " ";
  text += "   rh=" + ValueToText({FixedDecimal, 3}, rh);
  Extended v = 0;
  if (Compute(object, &PropertyObject::Enthalpy, in, v)) text += "   h=" + Shown(Auto4, v, 3);
  if (Compute(object, &PropertyObject::WetBulb, in, v))
    text += "   WB=" + Shown({FixedDecimal, 1}, v, 1);
  if (Compute(object, &PropertyObject::DewPoint, in, v))
    text += "   DP=" + Shown({FixedDecimal, 1}, v, 1);
  if (Compute(object, &PropertyObject::Volume, in, v)) text += "   v=" + Shown(Auto4, v, 6);
  return text;
}

}  // namespace

// The three settings are saved in the initialiser list, before the body changes them, and the
// destructor puts them back. Keep the object alive for as long as values are computed or turned
// into text.
PlotUnitsInForce::PlotUnitsInForce()
    : units_(UnitSettings), conversion_(PropUnitConversion), error_(ErrorState) {
  PropUnitConversion = true;
  const UnitSet set = WorkingPlot.PlotWInfo.UnitSettings;
  // A plot without stored units keeps the user's present ones; the conversion flag set above stays
  // on in that case too.
  if (!(set & PlotUnitsDefined)) return;
  UnitSettings.Units = (set & SIPlot) ? SI : Eng;
  UnitSettings.TUnits = (set & CPlot) ? CF : KR;
  UnitSettings.Specific = (set & MassPlot) ? Mass : Molar;
  // The first matching flag wins, in the order Pa, kPa, MPa; with none of them set the pressure is
  // in baratm.
  UnitSettings.PUnits = (set & PaPlot) ? Pa : (set & kPPlot) ? kP : (set & MPaPlot) ? MPa : baratm;
}

PlotUnitsInForce::~PlotUnitsInForce() {
  UnitSettings = units_;
  PropUnitConversion = conversion_;
  ErrorState = error_;
}

std::string PropertyReadout(const std::string& axisText, Extended x, Extended y) {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (!first) return axisText;
  const int tableNo = first->TableNo;
  const bool psychrometric = tableNo == -51 || tableNo == -59;
  const PlotProperties* plot = PropertiesOf(tableNo);
  if (!psychrometric && !plot) return axisText;
  // Declared outside the try block, so it outlives the property object and restores the settings
  // on each way out, an exception included.
  const PlotUnitsInForce units;
  std::string text = axisText;
  try {
    PropertyObjectPtr object = AllocatePropertyObject(WorkingPlot.PlotWInfo.SubstanceNo);
    ErrorState = 0;
    if (!object) return axisText;
    object->Quiet = false;
    if (psychrometric) {
      // This table has its axes the other way round; after the swap x holds the temperature and y
      // the humidity ratio, as Psychrometric expects.
      if (tableNo == -59) std::swap(x, y);
      text = Psychrometric(*object, axisText, x, y);
    } else {
      const bool ideal = object->IsIdealGas() != 0;
      ErrorState = 0;
      const PropertyInputs in = plot->firstIsY ? PropertyInputs{y, x, 0} : PropertyInputs{x, y, 0};
      for (const Step& step : plot->steps) {
        if ((step.fluid == For::IdealGas && !ideal) || (step.fluid == For::RealFluid && ideal))
          continue;
        // Set afresh for each step, because a step before it may have left NInputs at 1: on the ts
        // plot of an ideal gas the enthalpy uses one input and the volume after it needs two.
        object->NInputs = step.firstInputOnly ? 1 : 2;
        object->Indicator = {plot->firstIndicator, plot->secondIndicator, 0};
        Extended value = 0;
        if (!Compute(*object, step.call, in, value)) continue;
        // Quality is shown from 0 to 1 with both ends included and carries no units; a value
        // outside, such as 1.3, is dropped with its label.
        if (step.kind == 7) {
          if (value >= 0 && value <= 1) text += step.label + ValueToText(Auto4, value);
          continue;
        }
        text += step.label + Shown(Auto4, value, step.kind);
      }
    }
  } catch (...) {
    // A failing property call leaves its value out.
  }
  if (text.size() > 255) text.resize(255);
  return text;
}

}  // namespace zol
