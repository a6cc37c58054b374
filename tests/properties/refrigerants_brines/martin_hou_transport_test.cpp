// Transport and derived properties of the Martin-Hou refrigerants, in
// factory units (C, kPa, kJ, mass).  The values were computed independently
// from the coefficient sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"
#include "properties/refrigerants_brines/martin_hou_transport.h"
#include "tests/properties/refrigerants_brines/martin_hou_fixture.h"

namespace zol {
namespace {

using Transport = test::MartinHouCalls;
using Inputs = std::vector<std::pair<std::int32_t, Extended>>;

// One row of the value table. `expected` must not be 0, because the loop divides by it and holds
// the quotient against 1; `relative` is therefore a relative tolerance, whatever the unit. `make`
// is a function pointer, so a row names a fluid without building it.
struct Case {
  const char* what;
  PropertyObjectPtr (*make)();
  test::MartinHouCalls::Operation op;
  Inputs inputs;
  Extended expected;
  Extended relative;
};

// Drives the operations through Call in three steps: the table of reference values, then the
// Prandtl number under other energy and basis settings, then the same state given in English
// units.
TEST_F(Transport, ValuesOfTheCorrelationsAndDerivedProperties) {
  // 26.85 C is 300 K. `liquid` and `gas` share that temperature, so the pressure alone, 500 or 50
  // kPa, decides which correlation a row reaches.
  const Inputs liquid{{IndicatorT, 26.85L}, {IndicatorP, 500}};
  const Inputs gas{{IndicatorT, 26.85L}, {IndicatorP, 50}};
  const Inputs hot{{IndicatorT, 100}, {IndicatorP, 100}};
  // The first row is looser than the rest because its expected value has five digits: rounding
  // alone can shift 3.9424E-4 by 5E-9, which is 1.3E-5 relative. That passes 1E-4 but would fail
  // 1E-7.
  const Case cases[] = {
      {"liquid viscosity, cubic", InitMartinHouR11, &PropertyObject::Viscosity, liquid, 3.9424E-4L,
       1E-4L},
      // The cubic of R11's fields at 300 K (python3): 0.0873949291.
      {"liquid conductivity", InitMartinHouR11, &PropertyObject::Conductivity, liquid,
       0.0873949291L, 1E-7L},
      {"gas viscosity, form 1 and the polar term", InitMartinHouR11, &PropertyObject::Viscosity,
       gas, 1.09702371E-5L, 1E-7L},
      {"gas conductivity, form 2 and the dense term", InitMartinHouR11,
       &PropertyObject::Conductivity, gas, 0.0128601250L, 1E-7L},
      {"cp", InitMartinHouR11, &PropertyObject::SpecHeat, gas, 0.578403062L, 1E-7L},
      {"Prandtl", InitMartinHouR11, &PropertyObject::Prandtl, gas, 0.493402572L, 1E-7L},
      {"sound speed", InitMartinHouR11, &PropertyObject::SoundSpeed, hot, 156.109386L, 1E-6L},
      {"volume expansion", InitMartinHouR11, &PropertyObject::VolExpCoef, hot, 0.00284133763L,
       1E-6L},
      {"compressibility", InitMartinHouR11, &PropertyObject::CompressibilityFactor, hot,
       0.983400787L, 1E-7L},
      {"fugacity", InitMartinHouR11, &PropertyObject::Fugacity, hot, 98.4702050L, 1E-6L},
      {"surface tension",
       InitMartinHouR12,
       &PropertyObject::SurfaceTension,
       {{IndicatorT, 0}},
       0.0117617790L,
       1E-7L},
      {"blend liquid viscosity",
       InitMartinHouR407C,
       &PropertyObject::Viscosity,
       {{IndicatorT, 0}, {IndicatorX, 0}},
       2.05380099E-4L,
       1E-7L},
      {"blend vapour viscosity",
       InitMartinHouR407C,
       &PropertyObject::Viscosity,
       {{IndicatorT, 0}, {IndicatorX, 1}},
       1.12083019E-5L,
       1E-7L},
      {"blend liquid conductivity",
       InitMartinHouR407C,
       &PropertyObject::Conductivity,
       {{IndicatorT, 0}, {IndicatorX, 0}},
       0.0948439052L,
       1E-7L},
      {"blend vapour conductivity",
       InitMartinHouR407C,
       &PropertyObject::Conductivity,
       {{IndicatorT, 0}, {IndicatorX, 1}},
       0.0117685738L,
       1E-7L},
  };
  for (const Case& c : cases) {
    // The reset takes no object, so the results it clears are shared between fluids. Without it a
    // row could meet results that the row before left for the same T and P.
    ResetMHStateResults(UnsetValue);
    PropertyObjectPtr obj = c.make();
    const Extended got = Call(*obj, c.op, c.inputs);
    EXPECT_EQ(ErrorState, 0) << c.what << ": " << GetMessageText(ErrorState);
    EXPECT_NEAR(got / c.expected, 1, c.relative) << c.what;
    // EXPECT lets the loop go on after a failure, so the error is cleared here to keep it out of
    // the next row's check.
    ErrorState = 0;
  }
  // The Prandtl number does not depend on the energy unit or the basis.
  for (int system : {1, 2}) {
    // The settings are in place before the object is made. Pass 1 uses J and mass, pass 2 kJ and
    // molar.
    UnitSettings.EUnits = system == 1 ? Joule : kJoule;
    UnitSettings.Specific = system == 2 ? Molar : Mass;
    PropertyObjectPtr r11 = InitMartinHouR11();
    // Prandtl is cp * viscosity / conductivity. With the table's values, 0.578403062 * 1000 *
    // 1.09702371E-5 / 0.0128601250 = 0.4934026. The 1000 takes kJ to J, so an energy unit that is
    // not allowed for would show as a factor of 1000, and a molar cp taken as a mass one as a
    // factor of the molar mass.
    EXPECT_NEAR(Call(*r11, &PropertyObject::Prandtl, gas) / 0.493402572L, 1, 1E-7L)
        << system << " " << GetMessageText(ErrorState);
  }
  // Nor on the unit system: the same state in F and psia, within the
  // unit tables' conversion factors (their product differs from 1 by 2E-5).
  UnitSettings.EUnits = kJoule;
  // The loop's last pass left the molar basis set.
  UnitSettings.Specific = Mass;
  Extended T = 26.85L, P = 50;
  // Converts T and P in place. The call is told no source unit, so it has to come before Units
  // changes to Eng, while the values and the settings still agree. T becomes 540 R and P about
  // 7.25 psia.
  PropArgToEnglish(IndicatorT, T, 137.38L);
  PropArgToEnglish(IndicatorP, P, 137.38L);
  UnitSettings.Units = Eng;
  PropertyObjectPtr r11 = InitMartinHouR11();
  // The conversion gives an absolute temperature, but the input is expected in F: 540 - 459.67 =
  // 80.33.
  EXPECT_NEAR(Call(*r11, &PropertyObject::Prandtl, {{IndicatorT, T - 459.67L}, {IndicatorP, P}}) /
                  0.493402572L,
              1, 5E-5L);
}

// Checks what happens outside the plain single-phase case: range limits, states inside the dome,
// wrong argument lists, missing data and the quiet mode.
TEST_F(Transport, RangesPhasesAndArgumentsOfTheOperations) {
  PropertyObjectPtr r11 = InitMartinHouR11();
  // A gas beyond its range computes, with one warning.
  Call(*r11, &PropertyObject::Viscosity, {{IndicatorT, 126.85L}, {IndicatorP, 100}});
  EXPECT_EQ(ErrorState, 0);
  // ASSERT rather than EXPECT, because the next check indexes lines[0], which an empty list does
  // not have.
  ASSERT_EQ(warnings.lines.size(), 1u);
  // The limits and the value are reported in K although the input was in C: 126.85 C is 400 K,
  // above 380.
  EXPECT_EQ(warnings.lines[0],
            "Temperature is out of range.  The allowable range is 200 < T [K] < 380. The "
            "temperature provided to this function is 400 K.");
  // A liquid beyond its range is an error.
  EXPECT_EQ(Call(*r11, &PropertyObject::Viscosity, {{IndicatorT, -53.15L}, {IndicatorP, 500}}), 1);
  // -53.15 C is 220 K, which would lie within the gas limits of 200 to 380 K. The liquid therefore
  // has a range of its own, and leaving it stops the calculation instead of adding a warning.
  EXPECT_EQ(ErrorState, ErrTemperatureOutOfRange);
  ErrorState = 0;

  // One call that must fail. A negative `help` or an empty `text` means that the row makes no
  // claim about the help context or the message; the error number is compared in every row.
  struct Refusal {
    const char* what;
    PropertyObjectPtr (*make)();
    test::MartinHouCalls::Operation op;
    Inputs inputs;
    int error, help;
    std::string text;
  };
  const Refusal refusals[] = {
      {"two-phase blend viscosity",
       InitMartinHouR407C,
       &PropertyObject::Viscosity,
       {{IndicatorT, 0}, {IndicatorX, 0.5L}},
       ErrTwoPhaseUndetermined,
       144,
       "Viscosity can not be determined for a two-phase state with a quality of 0.5."},
      {"compressibility inside the dome",
       InitMartinHouR11,
       &PropertyObject::CompressibilityFactor,
       {{IndicatorT, 0}, {IndicatorX, 0.5L}},
       ErrTwoPhaseUndetermined,
       619,
       ""},
      {"expansion inside the dome",
       InitMartinHouR11,
       &PropertyObject::VolExpCoef,
       {{IndicatorT, 0}, {IndicatorX, 0.5L}},
       ErrTwoPhaseUndetermined,
       347,
       ""},
      {"sound speed of a compressed liquid",
       InitMartinHouR11,
       &PropertyObject::SoundSpeed,
       {{IndicatorT, 25}, {IndicatorP, 500}},
       ErrSubcooledSoundSpeed,
       -1,
       "Soundspeed is not implemented for this substance in the subcooled region."},
      {"Prandtl with one input",
       InitMartinHouR11,
       &PropertyObject::Prandtl,
       {{IndicatorT, 25}},
       ErrTwoIndependentVariables,
       -1,
       ""},
      {"surface tension with two inputs",
       InitMartinHouR12,
       &PropertyObject::SurfaceTension,
       {{IndicatorT, 0}, {IndicatorP, 100}},
       ErrTemperatureOnlyArgument,
       -1,
       ""},
      {"no viscosity data",
       InitMartinHouR12,
       &PropertyObject::Viscosity,
       {{IndicatorT, 25}, {IndicatorP, 100}},
       ErrSubstanceDataUnavailable,
       -1,
       "Viscosity data are not available for this substance or the substance does not exist in "
       "the database."},
  };
  for (const Refusal& r : refusals) {
    ErrorState = 0;
    // The help context is cleared along with the error, so that a number set by an earlier row
    // cannot satisfy this one.
    ErrorHelpContext = 0;
    ResetMHStateResults(UnsetValue);
    PropertyObjectPtr obj = r.make();
    // The returned value is dropped, since these rows are judged by the error state.
    Call(*obj, r.op, r.inputs);
    EXPECT_EQ(ErrorState, r.error) << r.what;
    if (r.help >= 0) {
      EXPECT_EQ(ErrorHelpContext, r.help) << r.what;
    }
    if (!r.text.empty()) {
      EXPECT_EQ(GetMessageText(ErrorState), r.text) << r.what;
    }
  }
  ErrorState = 0;
  // In the quiet priming call Prandtl sets nothing.
  PropertyObjectPtr quiet = InitMartinHouR11();
  // The same kind of one-input call gives ErrTwoIndependentVariables in the table above; with
  // Quiet set it has to leave ErrorState at 0.
  quiet->Quiet = true;
  Call(*quiet, &PropertyObject::Prandtl, {{IndicatorT, 1}});
  EXPECT_EQ(ErrorState, 0);
  // Surface tension above Tc is 0, with the range warning.
  warnings.lines.clear();
  PropertyObjectPtr r12 = InitMartinHouR12();
  EXPECT_EQ(Call(*r12, &PropertyObject::SurfaceTension, {{IndicatorT, 150}}), 0);
  // The count of 1 relies on the list having been cleared just before, as the gas call at the top
  // of this test had already added a warning.
  EXPECT_EQ(warnings.lines.size(), 1u);
}

// Rebuilds the expected viscosity by another route than the operation itself: from the
// single-phase function at a shifted pressure, then from written-out formulas. The last part
// checks a state that must be refused.
TEST_F(Transport, StatesOffTheSaturationLineAndBetweenTheBlendLines) {
  // Saturated liquid: the liquid at P + 0.001; saturated vapour: the gas at
  // P - 0.001 (the gas correlation and the dense term at the vapour's v).
  PropertyObjectPtr r11 = InitMartinHouR11();
  const Extended T = 25;
  for (Extended x : {0.0L, 1.0L}) {
    ResetMHStateResults(UnsetValue);
    const Extended P = Call(*r11, &PropertyObject::Pressure, {{IndicatorT, T}, {IndicatorX, x}});
    const Extended v = Call(*r11, &PropertyObject::Volume, {{IndicatorT, T}, {IndicatorX, x}});
    auto& fluid = static_cast<MartinHouFluid&>(*r11);
    // MHSatPressure takes a temperature and no fluid, so it works on the current coefficients.
    // This fluid has to be made current before it is called.
    fluid.MakeCurrent();
    // The 0.001 is in kPa, so it is added before the conversion. It goes up for x = 0 and down for
    // x = 1, which puts the state just inside the liquid or the gas.
    Extended TR = T, Pmoved = P + (x == 0 ? 0.001L : -0.001L), vEnglish = v;
    PropArgToEnglish(IndicatorT, TR, fluid.Mmolar);
    PropArgToEnglish(IndicatorP, Pmoved, fluid.Mmolar);
    PropArgToEnglish(IndicatorV, vEnglish, fluid.Mmolar);
    const Extended expected = MHViscosityAtTP(fluid, TR, Pmoved, vEnglish, MHSatPressure(TR));
    EXPECT_NEAR(
        Call(*r11, &PropertyObject::Viscosity, {{IndicatorT, T}, {IndicatorX, x}}) / expected, 1,
        1E-8L)
        << x << " " << double(expected) << " P=" << double(P) << " v=" << double(v);
  }
  // R22_mh's transport from its real-fluid block: gas form 1 with the
  // polar dense term at that state.
  PropertyObjectPtr r22 = InitMartinHouR22();
  auto& fluid = static_cast<MartinHouFluid&>(*r22);
  const Extended v = Call(*r22, &PropertyObject::Volume, {{IndicatorT, 22.274L}, {IndicatorX, 1}});
  const Extended TK = 22.274L + 273.15L;
  // Low-density viscosity with the coefficients written out, so that a wrong field in the record
  // shows up. At 295.424 K the bracket is about 1.343E-6, which gives mu0 of about 1.28E-5.
  const Extended mu0 =
      1E-12L * std::sqrt(TK) / (6.1943e-07L + 0.000239551L / TK - 0.00760574L / (TK * TK));
  fluid.MakeCurrent();
  Extended vEnglish = v;
  PropArgToEnglish(IndicatorV, vEnglish, fluid.Mmolar);
  // Reduced density as critical volume over volume. Both must be in the same unit, hence the
  // conversion of v, and MHCurrent must hold R22, hence MakeCurrent.
  const Extended rhoR = MHCurrent[VCrit] / vEnglish;
  // The correlation wants K and atm, while the record holds R and psia: 1.8 and 14.697 convert
  // them. 86.476 is the molar mass.
  const Extended xi = std::pow(MHCurrent[TCrit] / 1.8L, 1.0L / 6) /
                      (std::sqrt(86.476L) * std::pow(MHCurrent[PCrit] / 14.697L, 2.0L / 3));
  // The power law below is meant for reduced densities up to 0.1. Beyond that the comparison would
  // use the wrong expression, so the test stops here.
  ASSERT_LE(rhoR, 0.1L);
  // The dense term is an excess over mu0 in micropoise; 1E7 brings it to Pa s before the two are
  // added.
  const Extended dense = 1.656L * std::pow(rhoR, 1.111L) / xi / 1E7L;
  EXPECT_NEAR(Call(*r22, &PropertyObject::Viscosity, {{IndicatorT, 22.274L}, {IndicatorX, 1}}) /
                  (mu0 + dense),
              1, 1E-4L);
  // A zeotropic state counted as vapour (x >= 0.999) whose pressure, moved
  // down by 0.001, still lies between the dew and bubble lines.  The blend
  // type has transport of its own: the R407C record through the pure
  // fluid's operation, as for a user blend file.
  MartinHouFluid pure;
  // Built by hand as the base type, so the call below does not reach the blend's own transport.
  // The record and the type number must both be 21 to describe the same fluid.
  pure.Coefficients = GetMHCoefficients(21);
  pure.MHTypeNumber = 21;
  pure.Mmolar = 86.202L;
  pure.IsZeotropic = true;
  ErrorState = 0;
  Call(pure, &PropertyObject::Viscosity, {{IndicatorT, 0}, {IndicatorX, 0.9995L}});
  EXPECT_EQ(GetMessageText(ErrorState),
            "The specified state is two-phase.  Transport properties are only available for "
            "single phase states.");
  ErrorState = 0;
}

// Calls the blend correlations directly with temperature and density, which bypasses the unit
// settings and the phase decision.
TEST_F(Transport, R423AHasR410AsBlendCorrelations) {
  PropertyObjectPtr a = InitMartinHouR423A();
  PropertyObjectPtr b = InitMartinHouR410A();
  const auto& r423a = static_cast<MartinHouBlendFluid&>(*a);
  const auto& r410a = static_cast<MartinHouBlendFluid&>(*b);
  // A low and a high density, so that both thin and liquid-like states are compared. Equality is
  // exact because the same coefficients must give the same bits.
  for (Extended rho : {20.0L, 1100.0L}) {
    EXPECT_EQ(MHBlendViscosity(r423a, 280, rho), MHBlendViscosity(r410a, 280, rho));
    EXPECT_EQ(MHBlendConductivity(r423a, 280, rho), MHBlendConductivity(r410a, 280, rho));
  }
  // Equality alone would also hold if the functions ignored the density; this shows that the
  // result responds to it.
  EXPECT_GT(MHBlendViscosity(r423a, 280, 1100), MHBlendViscosity(r423a, 280, 20));
}

}  // namespace
}  // namespace zol
