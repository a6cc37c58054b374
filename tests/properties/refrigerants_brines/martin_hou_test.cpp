// The Martin-Hou refrigerants: the coefficient record, the equation of state
// in English units, the state routine and the fluid objects in factory
// units (C, kPa, kJ, mass).  Expected values were computed independently from
// the coefficient sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"
#include "properties/refrigerants_brines/martin_hou_pairs.h"
#include "properties/refrigerants_brines/martin_hou_state.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

using test::ToExtended;

const std::string kDowningFields =
    std::string(ZOL_FIXTURES_DIR) + "/../../data/martinhou/downing1974_fields_1_40.csv";

MartinHouFluid& AsFluid(PropertyObjectPtr& obj) { return static_cast<MartinHouFluid&>(*obj); }

// Makes the built-in type current for the equation-of-state routines.
void UseType(std::int32_t type) { MakeMHCurrent(*GetMHCoefficients(type), type); }

class MartinHou : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWindow<WarningsWindow>(&warnings);
    ResetMHStateResults(UnsetValue);
    ErrorState = 0;
  }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }
  // Calls an operation with two inputs.
  static Extended Call(PropertyObject& obj, Extended (PropertyObject::*op)(const PropertyInputs&),
                       std::int32_t code1, Extended value1, std::int32_t code2, Extended value2) {
    obj.NInputs = 2;
    obj.Indicator = {code1, code2, 0};
    return (obj.*op)(PropertyInputs{value1, value2, 0});
  }
  test::RecordingWarningsWindow warnings;
};

TEST_F(MartinHou, RecordsAreBuiltOnceAndNamedByType) {
  MartinHouCoefficients* first = GetMHCoefficients(1);
  first->Field[95] = 12345;  // a field no set writes
  EXPECT_EQ(GetMHCoefficients(1), first);
  EXPECT_EQ(first->Field[95], 12345);
  first->Field[95] = 0;
  EXPECT_EQ(GetMHCoefficients(18)->Field[BlendFlag], 0);
  EXPECT_EQ(MartinHouTypeName(25), "R508A");
  EXPECT_EQ(MartinHouTypeName(0), "");
  EXPECT_EQ(MartinHouTypeName(29), "");
  // Complete sets: Downing's eight, R407C and the fitted R134a_mh,
  // Ammonia_mh and Propane_mh; the table's constants only elsewhere.
  for (std::int32_t type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 21})
    EXPECT_TRUE(GetMHCoefficients(type)->Complete) << type;
  for (std::int32_t type : {22, 24, 28}) EXPECT_FALSE(GetMHCoefficients(type)->Complete) << type;
  EXPECT_EQ(GetMHCoefficients(9)->Field[VapPresA], -6036.23);
  EXPECT_EQ(GetMHCoefficients(22)->Field[TCrit], 621.5);
}

TEST_F(MartinHou, R11SetEqualsDowningAndTheTable) {
  const MartinHouCoefficients& r11 = *GetMHCoefficients(1);
  std::ifstream in(kDowningFields);
  std::string line;
  std::getline(in, line);
  int compared = 0;
  while (std::getline(in, line)) {
    const auto cells = test::SplitCsvLine(line);
    if (cells[0] != "1") continue;
    EXPECT_EQ(r11.Field[std::stoi(cells[2])], std::stod(cells[4])) << line;
    ++compared;
  }
  EXPECT_EQ(compared, 40);
  // Telling values of the table and the transport fields.
  EXPECT_EQ(r11.Field[VapPresA], 42.14702865);
  EXPECT_EQ(r11.Field[ExpAlpha], 580);
  EXPECT_EQ(r11.Field[TCrit], 848.07);
  EXPECT_EQ(r11.Field[TTriple], 292.824);
  EXPECT_EQ(r11.Field[75], 17578);
  EXPECT_EQ(r11.Field[94], -3.7448037E-09);
}

TEST_F(MartinHou, StateRoutinesNeverReadTransportFields) {
  auto r11 = InitMartinHouR11();
  const Extended clean = Call(*r11, &PropertyObject::Enthalpy, IndicatorT, 100, IndicatorP, 100);
  MartinHouCoefficients& record = *GetMHCoefficients(1);
  const auto saved = record.Field;
  for (int k = FirstTransportField; k < 98; ++k) record.Field[k] = std::nan("");
  ResetMHStateResults(UnsetValue);
  const Extended poisoned = Call(*r11, &PropertyObject::Enthalpy, IndicatorT, 100, IndicatorP, 100);
  record.Field = saved;
  EXPECT_EQ(poisoned, clean);
  EXPECT_EQ(MHCurrent.size(), 66u);
}

TEST_F(MartinHou, EquationOfStateOfR11) {
  UseType(1);
  const Extended T = 536.67L;
  EXPECT_NEAR(MHSatPressure(T), 15.3194571L, 1E-7);
  EXPECT_NEAR(MHLiquidDensity(T), 92.1441913L, 1E-7);
  // The vapour root, checked by bisection on the equation (1E-10).
  EXPECT_NEAR(MHVolume(MHSatPressure(T), T), 2.6274622425L, 1E-8);
  // P = 0 computes at 1 psia; 1 psia above the vapour pressure is the
  // saturated liquid.
  EXPECT_EQ(MHVolume(0, 700), MHVolume(1, 700));
  EXPECT_EQ(MHVolume(MHSatPressure(T) + 1, T), 1 / MHLiquidDensity(T));
  // The inverse of the vapour pressure, and its end at the critical pressure.
  for (Extended t : {420.0L, 536.67L, 800.0L}) {
    ErrorState = 0;
    const Extended back = MHSatTemperature(MHSatPressure(t));
    EXPECT_EQ(ErrorState, 0);
    EXPECT_LT(std::fabs(MHSatPressure(back) - MHSatPressure(t)), 0.1L) << t;
  }
  MHSatTemperature(MHCurrent[PCrit] + 10);
  EXPECT_EQ(ErrorState, ErrPropertyNotConverged);
  ErrorState = 0;
}

// Downing's checks whose Tc agrees with the table, to the printed digits.
TEST_F(MartinHou, DowningSaturationChecks) {
  const std::map<std::string, std::int32_t> types{{"R11", 1}, {"R12", 2},  {"R14", 4},
                                                  {"R22", 5}, {"R500", 7}, {"R502", 8}};
  int rows = 0;
  for (const auto& row : test::ReadCsvFixture("downing1974_checks.csv")) {
    const auto type = types.find(row.at("name"));
    if (type == types.end()) continue;
    UseType(type->second);
    const Extended T = ToExtended(row.at("T_R"));
    const Extended P = MHSatPressure(T);
    for (const auto& [column, value] :
         {std::pair{"psat_psia_eq", P}, std::pair{"rhoL_lbm_ft3_eq", MHLiquidDensity(T)},
          std::pair{"rhoV_lbm_ft3_eq", 1 / MHVolume(P, T)}}) {
      EXPECT_NEAR(value, ToExtended(row.at(column)), test::HalfUnitInLastDigit(row.at(column)))
          << row.at("name") << " " << column;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 9);
}

// h and s of the saturated liquid at -40 F tie all 40 fields together.
TEST_F(MartinHou, ReferenceStateOfTheSaturatedLiquid) {
  const std::map<std::string, std::int32_t> types{{"R11", 1},  {"R12", 2},  {"R13", 3}, {"R22", 5},
                                                  {"R114", 6}, {"R500", 7}, {"R502", 8}};
  for (const auto& row : test::ReadCsvFixture("downing1974_reference_state_checks.csv")) {
    const auto type = types.find(row.at("name"));
    if (type == types.end()) continue;
    UseType(type->second);
    const Extended T = 419.67L;
    const Extended P = MHSatPressure(T);
    const Extended vg = MHVolume(P, T);
    const Extended vf = 1 / MHLiquidDensity(T);
    const Extended hfg = MHLatentHeat(P, vf, vg, T);
    EXPECT_NEAR(MHEnthalpy(T, vg, P) - hfg, ToExtended(row.at("hf_Btu_per_lbm")), 0.001)
        << row.at("name");
    EXPECT_NEAR(MHEntropy(vg, T) - hfg / T, ToExtended(row.at("sf_Btu_per_lbmR")), 6E-6)
        << row.at("name");
  }
}

TEST_F(MartinHou, BlendCurvesAndLatentHeat) {
  UseType(21);
  EXPECT_NEAR(MHSatPressure(491.67L), 82.2189381L, 1E-6);
  EXPECT_NEAR(MHDewPressure(491.67L), 66.0842304L, 1E-6);
  // Within 1 R of Tc the latent heat is Clapeyron's, never below 0.
  const Extended T = MHCurrent[TCrit] - 0.5L;
  const Extended P = MHSatPressure(T);
  const Extended hfg = MHLatentHeat(P, 1 / MHLiquidDensity(T), MHVolume(P, T), T);
  EXPECT_GE(hfg, 0);
  // Above Tc the ln form goes on without its (1 - T/Tc)^1.5 term.
  const Extended above = 700;
  const Extended expected =
      std::exp(MHCurrent[VapPresA] / above + MHCurrent[VapPresA + 1] +
               MHCurrent[VapPresA + 2] * above + MHCurrent[VapPresA + 4] * above * above);
  EXPECT_NEAR(MHSatPressure(above) / expected, 1, 1E-15);
}

TEST_F(MartinHou, SixthTermAbsentWhenAlphaIsZero) {
  UseType(2);  // R12: alpha 0
  const Extended v = 1.5L, T = 500;
  const Extended P = MHPressure(v, T);
  const Extended slopeT = MHdPdT(v, T);
  MHCurrent[A2 + 12] = 1E6;  // A6, B6, C6: read only with the term on
  MHCurrent[A2 + 13] = 1E3;
  MHCurrent[A2 + 14] = 1E2;
  EXPECT_EQ(MHPressure(v, T), P);
  EXPECT_EQ(MHdPdT(v, T), slopeT);
  const Extended h = MHEnthalpy(T, v, P), s = MHEntropy(v, T), slope = MHdPdv(v, T);
  UseType(2);
  EXPECT_EQ(MHEnthalpy(T, v, P), h);
  EXPECT_EQ(MHEntropy(v, T), s);
  EXPECT_EQ(MHdPdv(v, T), slope);
}

struct EntryCase {
  const char* name;
  std::int32_t nInputs, output, code1, code2;
  int error;
};

TEST_F(MartinHou, EntryChecks) {
  UseType(1);
  const EntryCase cases[] = {
      {"one input", 1, 3, 1, 0, ErrTwoIndependentVariables},
      {"first code 0", 1, 3, 0, 0, ErrBadPropertyIndicator},
      {"equal codes", 2, 3, 1, 1, ErrIdenticalIndependentVariables},
      {"output is input", 2, 2, 1, 2, ErrIndependentIsDependent},
      {"h-u", 2, 1, 3, 4, ErrPropertyDataUnavailable},
  };
  for (const EntryCase& c : cases) {
    for (bool quiet : {false, true}) {
      if (quiet && c.error == ErrPropertyDataUnavailable) continue;
      ErrorState = 0;
      ErrorHelpContext = 0;
      MHSolveState(15, quiet, false, 137.38L, -999, c.nInputs, c.output, c.code1, c.code2, 100, 80);
      EXPECT_EQ(ErrorState, c.error) << c.name;
      if (c.error == ErrTwoIndependentVariables || c.error == ErrIndependentIsDependent) {
        EXPECT_EQ(ErrorHelpContext, 129) << c.name;
      }
    }
  }
  // A quiet call with valid inputs leaves everything as it was.
  ErrorState = 0;
  const auto before = MHStateResults;
  MHSolveState(15, true, false, 137.38L, -999, 2, 3, 1, 2, 100, 100);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MHStateResults, before);
}

TEST_F(MartinHou, ResultBlockAfterErrorTransportAndReuse) {
  UseType(1);
  MHSolveState(15, false, false, 137.38L, -999, 2, 3, 1, 2, 100, 100);
  ASSERT_EQ(ErrorState, 0);
  auto good = MHStateResults;
  // An error leaves the values and marks the phase undefined.
  MHSolveState(15, false, false, 137.38L, -999, 2, 3, 1, 7, 25, 1.5);
  EXPECT_EQ(ErrorState, ErrQualityRange);
  ErrorState = 0;
  EXPECT_EQ(MHStateResults[MHResultPhase], InternString("undefined"));
  good[MHResultPhase] = MHStateResults[MHResultPhase];
  EXPECT_EQ(MHStateResults, good);

  // Same inputs: reused, except for T-P and after a compressed liquid.  A
  // state solved again writes its enthalpy over the marker; a reused one
  // leaves it.
  constexpr Extended Marker = -12345;
  MHSolveState(15, false, false, 137.38L, -999, 2, 3, 1, 7, 25, 1);
  MHStateResults[MHResultH] = Marker;
  MHSolveState(15, false, false, 137.38L, -999, 2, 3, 1, 7, 25, 1);
  EXPECT_EQ(MHStateResults[MHResultH], Marker);
  MHSolveState(15, false, false, 137.38L, -999, 2, 3, 1, 2, 100, 100);
  MHStateResults[MHResultH] = Marker;
  MHSolveState(15, false, false, 137.38L, -999, 2, 3, 1, 2, 100, 100);
  EXPECT_NE(MHStateResults[MHResultH], Marker);

  // The transport path: English units, v and the saturation pressure only.
  MHSolveState(15, false, false, 137.38L, -999, 2, 9, 1, 2, 536.67L, 10);
  EXPECT_EQ(MHLastStateType, -99);
  EXPECT_NEAR(MHStateResults[MHResultSatP], 15.3194571L, 1E-7);
  EXPECT_GT(MHStateResults[MHResultV], 1);
  for (int k : {1, 2, 3, 4, 6, 8, 9, 10}) EXPECT_EQ(MHStateResults[k], UnsetValue) << k;
  MHSolveState(15, false, false, 137.38L, -999, 2, 9, 1, 2, 900, 10);
  EXPECT_EQ(MHStateResults[MHResultSatP], 9.99E+99L);
}

struct CallCase {
  PropertyObjectPtr (*make)();
  Extended (PropertyObject::*op)(const PropertyInputs&);
  std::int32_t code1;
  Extended value1;
  std::int32_t code2;
  Extended value2;
  Extended expected;
  Extended relTol;
};

TEST_F(MartinHou, PropertyCalls) {
  using P = PropertyObject;
  const CallCase cases[] = {
      {InitMartinHouR11, &P::Enthalpy, IndicatorT, 25, IndicatorX, 0, 55.59908245L, 1E-7},
      {InitMartinHouR11, &P::Enthalpy, IndicatorT, 25, IndicatorX, 1, 235.4540538L, 1E-7},
      {InitMartinHouR11, &P::Entropy, IndicatorT, 25, IndicatorX, 0, 0.2099839513L, 1E-7},
      {InitMartinHouR11, &P::Entropy, IndicatorT, 25, IndicatorX, 1, 0.8132165522L, 1E-7},
      {InitMartinHouR11, &P::Volume, IndicatorT, 25, IndicatorX, 1, 0.1640271438L, 1E-7},
      {InitMartinHouR11, &P::Enthalpy, IndicatorT, 100, IndicatorP, 100, 281.2540896L, 1E-7},
      {InitMartinHouR11, &P::Entropy, IndicatorT, 100, IndicatorP, 100, 0.9532845669L, 1E-7},
      {InitMartinHouR11, &P::Enthalpy, IndicatorT, 25, IndicatorP, 500, 55.86644125L, 1E-7},
      {InitMartinHouR11, &P::SpecHeat, IndicatorT, 100, IndicatorP, 100, 0.6285275405L, 1E-5},
      {InitMartinHouR11, &P::Cv, IndicatorT, 100, IndicatorP, 100, 0.5627687365L, 1E-5},
      {InitMartinHouR22, &P::Pressure, IndicatorT, -10, IndicatorX, 1, 354.0470652L, 1E-7},
      {InitMartinHouR22, &P::Enthalpy, IndicatorT, -10, IndicatorX, 0, 32.99995067L, 1E-7},
      {InitMartinHouR22, &P::Enthalpy, IndicatorT, -10, IndicatorX, 1, 246.1412232L, 1E-7},
      {InitMartinHouR22, &P::Enthalpy, IndicatorT, 40, IndicatorP, 1000, 271.0302139L, 1E-7},
      {InitMartinHouR12, &P::Enthalpy, IndicatorT, 0, IndicatorX, 1, 187.5253157L, 1E-7},
      {InitMartinHouR407C, &P::Pressure, IndicatorT, 0, IndicatorX, 0, 566.698865L, 1E-7},
      {InitMartinHouR407C, &P::Pressure, IndicatorT, 0, IndicatorX, 0.5, 511.094154L, 1E-7},
      {InitMartinHouR407C, &P::Pressure, IndicatorT, 0, IndicatorX, 1, 455.4894431L, 1E-7},
      {InitMartinHouR407C, &P::Enthalpy, IndicatorT, 0, IndicatorX, 0.5, 160.4357977L, 1E-7},
      // Round trips through the iterating pairs.
      {InitMartinHouR11, &P::Temperature, IndicatorH, 235.4540538L, IndicatorX, 1, 25, 1E-5},
      {InitMartinHouR11, &P::Temperature, IndicatorS, 0.2099839513L, IndicatorX, 0, 25, 1E-5},
      {InitMartinHouR11, &P::Temperature, IndicatorV, 0.1640271438L, IndicatorX, 1, 25, 1E-5},
      {InitMartinHouR11, &P::Pressure, IndicatorT, 100, IndicatorH, 281.2540896L, 100, 1E-5},
      {InitMartinHouR11, &P::Pressure, IndicatorT, 100, IndicatorS, 0.9532845669L, 100, 1E-5},
      {InitMartinHouR11, &P::Quality, IndicatorT, 25, IndicatorH, 145.5265681L, 0.5, 1E-5},
  };
  for (const CallCase& c : cases) {
    ResetMHStateResults(UnsetValue);
    ErrorState = 0;
    auto obj = c.make();
    const Extended value = Call(*obj, c.op, c.code1, c.value1, c.code2, c.value2);
    EXPECT_EQ(ErrorState, 0) << c.expected;
    EXPECT_NEAR(value / c.expected, 1, c.relTol) << c.expected;
  }
}

TEST_F(MartinHou, CompressedLiquidAndSaturationLine) {
  auto r11 = InitMartinHouR11();
  const Extended v = Call(*r11, &PropertyObject::Volume, IndicatorT, 25, IndicatorP, 500);
  EXPECT_NEAR(v / 0.0006775030836L, 1, 1E-7);
  EXPECT_EQ(MHStateResults[MHResultX], -100);
  EXPECT_EQ(MHStateResults[MHResultPhase], InternString("liquid"));
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "Properties for R11 in the subcooled region have been estimated assuming the fluid "
            "to be incompressible.");
  // T-P on the vapour pressure of a pure fluid.
  Call(*r11, &PropertyObject::Enthalpy, IndicatorT, 25, IndicatorP, 105.5902586L);
  EXPECT_EQ(ErrorState, ErrSaturationPressureGiven);
  EXPECT_EQ(GetMessageText(ErrorState),
            "P (105.6 kPa) is the saturation pressure corresponding to the given temperature "
            "(25 C).  Properties cannot be determined from this information.");
  ErrorState = 0;
  // T-v below the liquid volume keeps v and warns twice.
  warnings.lines.clear();
  Call(*r11, &PropertyObject::Enthalpy, IndicatorT, 25, IndicatorV, 0.0006L);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MHStateResults[MHResultX], -100);
  EXPECT_NEAR(MHStateResults[MHResultV], 0.0006L, 1E-15);
  ASSERT_EQ(warnings.lines.size(), 2u);
  EXPECT_EQ(warnings.lines[0].rfind("The specific volume provided to this routine is less", 0), 0u);
  EXPECT_EQ(warnings.lines[1],
            warnings.lines[0].substr(warnings.lines[0].size() - warnings.lines[1].size()));
  // Above both critical values.
  Call(*r11, &PropertyObject::Enthalpy, IndicatorT, 210, IndicatorP, 5000);
  r11->NInputs = 2;
  EXPECT_EQ(r11->Phase(PropertyInputs{210, 5000, 0}), InternString("supercritical"));
}

TEST_F(MartinHou, BlendGlide) {
  auto r407c = InitMartinHouR407C();
  const Extended P = 500;
  const Extended Tb = Call(*r407c, &PropertyObject::Temperature, IndicatorP, P, IndicatorX, 0);
  const Extended Td = Call(*r407c, &PropertyObject::Temperature, IndicatorP, P, IndicatorX, 1);
  ASSERT_LT(Tb, Td - 3);
  // Bubble and dew temperatures give back the pressure of their curve.
  EXPECT_NEAR(Call(*r407c, &PropertyObject::Pressure, IndicatorT, Tb, IndicatorX, 0), P, 0.1);
  EXPECT_NEAR(Call(*r407c, &PropertyObject::Pressure, IndicatorT, Td, IndicatorX, 1), P, 0.1);
  for (Extended share : {0.25L, 0.5L, 0.75L}) {
    const Extended x =
        Call(*r407c, &PropertyObject::Quality, IndicatorT, Tb + share * (Td - Tb), IndicatorP, P);
    EXPECT_NEAR(x, share, 1E-4) << share;
  }
  // From a quality and h or u the blend's pressure is the bubble pressure of
  // the temperature found; from s or v it lies between bubble and dew.
  Call(*r407c, &PropertyObject::Pressure, IndicatorT, 0, IndicatorX, 0.5L);
  const auto state = MHStateResults;
  const Extended bubble = 566.698865L, between = 511.094154L;
  for (const auto& [code, expected] :
       {std::pair{IndicatorH, bubble}, std::pair{IndicatorU, bubble},
        std::pair{IndicatorS, between}, std::pair{IndicatorV, between}}) {
    ResetMHStateResults(UnsetValue);
    const Extended P =
        Call(*r407c, &PropertyObject::Pressure, code, state[code - 1], IndicatorX, 0.5L);
    EXPECT_EQ(ErrorState, 0) << code;
    EXPECT_NEAR(P / expected, 1, 1E-5) << code;
    EXPECT_NEAR(MHStateResults[MHResultT], 0, 1E-3) << code;
  }
  // A blend's T-P is never refused as on the saturation line.
  Call(*r407c, &PropertyObject::Enthalpy, IndicatorT, Tb, IndicatorP, P);
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(MartinHou, NotConvergedNamesBothInputs) {
  auto r11 = InitMartinHouR11();
  // An h-s pair that no iteration finds.
  Call(*r11, &PropertyObject::Temperature, IndicatorH, 200, IndicatorS, 2);
  EXPECT_EQ(ErrorState, ErrPropertyNotConvergedWith);
  EXPECT_EQ(
      GetMessageText(ErrorState),
      "Thermodynamic function call did not converge with inputs h=200 kJ/kg and s=2 kJ/kg-K.");
  // An iteration that fails names the given values, not its last trial.
  ErrorState = 0;
  Call(*r11, &PropertyObject::Temperature, IndicatorH, -500, IndicatorX, 0.5L);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Thermodynamic function call did not converge with inputs h=-500 kJ/kg and x=0.5.");
  ErrorState = 0;
}

// A refused input keeps its message; at 0 R the vapour pressure fails and is
// not taken for the saturation line.
TEST_F(MartinHou, InputsBelowAbsoluteZero) {
  auto r11 = InitMartinHouR11();
  for (const auto& [code, value] : {std::pair{IndicatorP, 100.0L}, std::pair{IndicatorX, 0.5L}}) {
    ErrorState = 0;
    Call(*r11, &PropertyObject::Enthalpy, IndicatorT, -300, code, value);
    EXPECT_EQ(ErrorState, ErrNegativeAbsoluteTemperature) << code;
  }
  UseType(1);
  ErrorState = 0;
  MHStateTP(0, 14.7L);
  EXPECT_EQ(ErrorState, ErrPropertyNotConverged);
  ErrorState = 0;
}

// T-h and T-u above the dome: far from the vapour pressure the design's start
// values end on volumes or pressures that solve nothing; the state of the
// given pressure must come back, or an error.
TEST_F(MartinHou, SinglePhaseFromTemperatureAndCaloric) {
  auto r11 = InitMartinHouR11();
  const std::pair<Extended, Extended> states[] = {
      {150, 100}, {197, 1000}, {250, 5000}, {400, 5000}};
  for (const auto& [T, P] : states) {
    ResetMHStateResults(UnsetValue);
    Call(*r11, &PropertyObject::Enthalpy, IndicatorT, T, IndicatorP, P);
    ASSERT_EQ(ErrorState, 0);
    const auto given = MHStateResults;
    for (std::int32_t code : {IndicatorH, IndicatorU, IndicatorS}) {
      ResetMHStateResults(UnsetValue);
      const Extended back =
          Call(*r11, &PropertyObject::Pressure, IndicatorT, T, code, given[code - 1]);
      EXPECT_EQ(ErrorState, 0) << T << " " << P << " " << code;
      EXPECT_NEAR(back / P, 1, 1E-5) << T << " " << P << " " << code;
      ErrorState = 0;
    }
  }
}

// The saturated liquid of a blend from T and h, u or s is the bubble point's:
// the compressed-liquid branch keeps the bubble pressure, so its vapour
// volume stays a vapour volume.
TEST_F(MartinHou, BlendLiquidFromTemperatureAndCaloric) {
  auto r407c = InitMartinHouR407C();
  Call(*r407c, &PropertyObject::Enthalpy, IndicatorT, 0, IndicatorX, 0);
  const auto bubble = MHStateResults;
  struct Pair {
    std::int32_t given, wanted;
  };
  for (const Pair& c :
       {Pair{IndicatorH, IndicatorS}, Pair{IndicatorU, IndicatorS}, Pair{IndicatorS, IndicatorH}}) {
    ResetMHStateResults(UnsetValue);
    ErrorState = 0;
    Call(*r407c, &PropertyObject::Quality, IndicatorT, 0, c.given, bubble[c.given - 1]);
    EXPECT_EQ(ErrorState, 0) << c.given;
    EXPECT_EQ(MHStateResults[MHResultX], -100) << c.given;
    EXPECT_NEAR(MHStateResults[c.wanted - 1] / bubble[c.wanted - 1], 1, 1E-9) << c.given;
    EXPECT_NEAR(MHStateResults[MHResultP] / bubble[MHResultP], 1, 1E-9) << c.given;
  }
}

TEST_F(MartinHou, PressureAboveTheFluidsLimitWarns) {
  UseType(1);
  MHSolveState(15, false, false, 137.38L, 50, 2, 3, IndicatorT, IndicatorP, 100, 500);
  EXPECT_EQ(ErrorState, 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0], "Pressure is out of range.  The allowable range is 0 to 50 [psia].");
  MHSolveState(15, false, false, 137.38L, 80, 2, 3, IndicatorT, IndicatorP, 100, 500);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(MartinHou, SaturationOperations) {
  auto r11 = InitMartinHouR11();
  auto& fluid = AsFluid(r11);
  fluid.NInputs = 1;
  fluid.Indicator = {IndicatorT, 0, 0};
  EXPECT_NEAR(fluid.P_sat(PropertyInputs{25, 0, 0}) / 105.5902586L, 1, 1E-7);
  EXPECT_EQ(fluid.NInputs, 1);
  fluid.Indicator = {IndicatorP, 0, 0};
  EXPECT_NEAR(fluid.T_sat(PropertyInputs{105.5902586L, 0, 0}), 25, 0.01);
  struct Refusal {
    PropertyObjectPtr (*make)();
    bool tsat;
    std::int32_t nInputs, code;
    int error;
    const char* text;
  };
  const Refusal cases[] = {
      {InitMartinHouR11, true, 1, IndicatorT, ErrFunctionAcceptsOnly,
       "The T_sat function accepts only pressure as a parameter, in addition to fluid name."},
      {InitMartinHouR11, false, 2, IndicatorT, ErrFunctionAcceptsOnly,
       "The P_sat function accepts only temperature as a parameter, in addition to fluid name."},
      {InitMartinHouR410A, true, 1, IndicatorP, ErrBlendSaturationTemperature, nullptr},
      {InitMartinHouR407C, false, 1, IndicatorT, ErrBlendVaporPressure, nullptr},
      {InitMartinHouR507A, false, 1, IndicatorT, ErrSubstanceDataUnavailable,
       "Pressure data are not available for this substance or the substance does not exist in "
       "the database."},
  };
  for (const Refusal& c : cases) {
    auto obj = c.make();
    obj->NInputs = c.nInputs;
    obj->Indicator = {c.code, IndicatorX, 0};
    // Over a pending error, and quiet, for all but the missing set.
    const bool missingSet = c.error == ErrSubstanceDataUnavailable;
    ErrorState = missingSet ? 0 : 999;
    obj->Quiet = !missingSet;
    const PropertyInputs in{0, 0, 0};
    EXPECT_EQ(c.tsat ? obj->T_sat(in) : obj->P_sat(in), -999);
    EXPECT_EQ(ErrorState, c.error);
    if (c.text) {
      EXPECT_EQ(GetMessageText(ErrorState), c.text);
    }
    if (c.nInputs == 1) {
      EXPECT_EQ(obj->NInputs, 1);
    }
    ErrorState = 0;
  }
}

TEST_F(MartinHou, Constants) {
  auto r11 = InitMartinHouR11();
  EXPECT_EQ(r11->MolarMass(), 137.38L);
  EXPECT_NEAR(r11->T_crit(), 198, 1E-12);
  EXPECT_NEAR(r11->P_crit(), 4407.791348L, 1E-6);
  EXPECT_NEAR(r11->v_crit(), 0.001805853996L, 1E-12);
  EXPECT_NEAR(r11->T_triple(), -110.47L, 1E-12);
  EXPECT_NEAR(r11->AcentricFactor(), 0.1915128281L, 1E-9);
  EXPECT_NEAR(r11->Enthalpy_fusion(), 57.5047314L, 1E-7);
  EXPECT_NEAR(r11->ek_LJ(), 363.6L, 1E-12);
  EXPECT_NEAR(InitMartinHouPropane()->sigma_LJ(), 4.7E-10L, 1E-22);
  EXPECT_NEAR(InitMartinHouR410A()->T_crit(), 621.5L / 1.8L - 273.15L, 1E-12);
  EXPECT_EQ(ErrorState, 0);
  // Constants the tables do not hold.
  struct Missing {
    PropertyObjectPtr (*make)();
    Extended (PropertyObject::*op)();
    const char* what;
  };
  const Missing cases[] = {
      {InitMartinHouR13, &PropertyObject::Enthalpy_fusion, "Enthalpy_Fusion"},
      {InitMartinHouR407C, &PropertyObject::T_triple, "Triple point temperature"},
      {InitMartinHouR500, &PropertyObject::Dipole, "Dipole"}};
  for (const Missing& c : cases) {
    auto obj = c.make();
    ErrorState = 0;
    EXPECT_EQ(((*obj).*c.op)(), -999);
    EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
    EXPECT_EQ(ErrorArgs[1], c.what);
  }
  // A type without the equation of state answers its state operations with
  // the base operation's text; its vapour-pressure fields give the acentric
  // factor.
  auto hfe7500 = InitMartinHouHFE7500();
  ErrorState = 0;
  EXPECT_EQ(Call(*hfe7500, &PropertyObject::Enthalpy, IndicatorT, 25, IndicatorX, 1), -999);
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  EXPECT_EQ(ErrorArgs[1], "Enthalpy");
  ErrorState = 0;
  EXPECT_GT(hfe7500->AcentricFactor(), 0.2);
  EXPECT_EQ(InitMartinHouR1234yf()->AcentricFactor(), -999);
  ErrorState = 0;
  // The dipole is reported even by the quiet priming call.
  auto r500 = InitMartinHouR500();
  r500->Quiet = true;
  ErrorState = 0;
  EXPECT_EQ(r500->Dipole(), -999);
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  ErrorState = 0;
  UnitSettings.Units = Eng;
  EXPECT_NEAR(r11->ek_LJ(), 654.48L, 1E-12);
  UnitSettings.Units = SI;
}

}  // namespace
}  // namespace zol
