// The Martin-Hou states from pressure or two other properties: every pair
// solved again from states fixed by T-P and T-x must give back T, P and x;
// then the edge cases of the single-phase iterations and the compressed
// liquid.  Factory units: C, kPa, kJ/kg, mass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"
#include "properties/refrigerants_brines/martin_hou_pairs.h"
#include "properties/refrigerants_brines/martin_hou_state.h"
#include "tests/properties/refrigerants_brines/martin_hou_fixture.h"

namespace zol {
namespace {

using test::MartinHouCalls;
using Pairs = MartinHouCalls;

constexpr Extended Unchecked = -1;

// What a round trip must give back; Unchecked where the pair cannot tell.
struct Tolerance {
  Extended T = 0.01L;  // K
  Extended P = 1E-4L;  // relative
  Extended x = 1E-4L;
};

enum class StateKind { Vapour, Supercritical, CompressedLiquid, TwoPhase };

// The looser entries, each with its reason.
Tolerance ToleranceOf(StateKind kind, bool blend, Extended x, std::int32_t low, std::int32_t high) {
  Tolerance tol;
  if (kind == StateKind::CompressedLiquid) {
    // The liquid is incompressible here: its v, u and s belong to the
    // saturated liquid of its temperature, so pairs without P lose the
    // pressure and report the saturated liquid (x = 0, not -100).
    if (low != IndicatorP) tol.P = tol.x = Unchecked;
    // h-s finds the pressure from h, but marks the state with x = 0.
    if (low == IndicatorH && high == IndicatorS) tol.x = Unchecked;
    // P-h and h-v take the saturated liquid whose enthalpy is h, which is
    // J' (P - Psat) vf above the liquid's own.
    if (high == IndicatorH || (low == IndicatorH && high == IndicatorV)) tol.T = 0.5L;
  }
  const bool qualityMismatch = low != IndicatorP;
  if (kind == StateKind::TwoPhase && qualityMismatch) {
    // These pairs stop when two estimates of the quality agree within 1E-5.
    tol.T = 0.05L;
    tol.P = 1E-3L;
    tol.x = 1E-3L;
  }
  if (kind == StateKind::TwoPhase && low == IndicatorH && high == IndicatorS) {
    // On the liquid line both quality estimates of h-s move together with
    // T, so 1E-5 in their difference leaves about 0.1 K.
    tol.T = 0.1L;
    tol.P = 2E-3L;
  }
  if (kind == StateKind::TwoPhase && blend) {
    // Inside the glide the pressure pairs interpolate T linearly in the
    // quality where T-x interpolates the pressure.
    tol.T = 1.5L;
    tol.P = 0.03L;
    tol.x = 0.03L;
    // The quality-mismatch pairs take the bubble pressure across the whole
    // glide (7 K wide for R407C): they find a temperature inside it.
    if (qualityMismatch) {
      tol.T = 8;
      tol.P = tol.x = Unchecked;
    }
  }
  const bool liquidLine = kind == StateKind::CompressedLiquid || x == 0;
  if (blend && liquidLine && high == IndicatorS && (low == IndicatorH || low == IndicatorU)) {
    // On R407C's liquid line the damped secant of h-s and u-s converges on
    // an estimate below the liquid line, which stands as the design keeps
    // it: not a round trip.
    tol.T = Unchecked;
  }
  return tol;
}

struct Fluid {
  const char* name;
  PropertyObjectPtr (*make)();
  bool blend;
};

const Fluid kMartinHouFluids[] = {{"R11", InitMartinHouR11, false},
                                  {"R22_mh", InitMartinHouR22, false},
                                  {"R407C", InitMartinHouR407C, true}};

const std::pair<std::int32_t, std::int32_t> kPairs[] = {
    {IndicatorP, IndicatorV}, {IndicatorP, IndicatorS}, {IndicatorP, IndicatorH},
    {IndicatorP, IndicatorU}, {IndicatorS, IndicatorV}, {IndicatorH, IndicatorV},
    {IndicatorU, IndicatorV}, {IndicatorH, IndicatorS}, {IndicatorU, IndicatorS}};

const char* const kLetters[] = {"", "T", "P", "h", "u", "s", "v", "x"};

struct Reference {
  StateKind kind;
  std::int32_t code1, code2;  // T-P or T-x
  Extended value1, value2;
};

TEST_F(Pairs, EveryPairGivesBackTheState) {
  int trips = 0;
  for (const Fluid& fluid : kMartinHouFluids) {
    PropertyObjectPtr obj = fluid.make();
    auto& mh = static_cast<MartinHouFluid&>(*obj);
    const MartinHouCoefficients& record = *mh.Coefficients;
    mh.MakeCurrent();
    const Extended tc = record.Field[TCrit], pc = record.Field[PCrit];
    auto celsius = [](Extended rankine) { return rankine / 1.8L - 273.15L; };
    auto kPa = [](Extended psia) { return psia * 6.894757293168L; };
    std::vector<Reference> states;
    for (Extended r : {0.7L, 0.9L, 1.1L, 1.3L}) {
      const Extended T = r * tc;
      const Extended P = r < 1 ? 0.5L * MHSatPressure(T) : 0.5L * pc;
      states.push_back({StateKind::Vapour, IndicatorT, IndicatorP, celsius(T), kPa(P)});
    }
    states.push_back(
        {StateKind::Supercritical, IndicatorT, IndicatorP, celsius(1.3L * tc), kPa(1.1L * pc)});
    states.push_back({StateKind::CompressedLiquid, IndicatorT, IndicatorP, celsius(0.6L * tc),
                      kPa(3 * MHSatPressure(0.6L * tc))});
    for (Extended r : {0.6L, 0.75L, 0.9L}) {
      for (Extended x : {0.0L, 0.3L, 0.9L, 1.0L}) {
        states.push_back({StateKind::TwoPhase, IndicatorT, IndicatorX, celsius(r * tc), x});
      }
    }
    for (const Reference& ref : states) {
      ResetMHStateResults(UnsetValue);
      Call(*obj, &PropertyObject::Volume, {{ref.code1, ref.value1}, {ref.code2, ref.value2}});
      ASSERT_EQ(ErrorState, 0) << fluid.name;
      const auto state = MHStateResults;
      for (const auto& [low, high] : kPairs) {
        const Tolerance tol = ToleranceOf(ref.kind, fluid.blend, state[MHResultX], low, high);
        const std::string where = std::string(fluid.name) + " from " + kLetters[ref.code1] + "=" +
                                  std::to_string(double(ref.value1)) + " " + kLetters[ref.code2] +
                                  "=" + std::to_string(double(ref.value2)) + " by " +
                                  kLetters[low] + "-" + kLetters[high];
        ResetMHStateResults(UnsetValue);
        Call(*obj, &PropertyObject::Phase, {{low, state[low - 1]}, {high, state[high - 1]}});
        EXPECT_EQ(ErrorState, 0) << where << ": " << GetMessageText(ErrorState);
        if (ErrorState != 0) {
          ErrorState = 0;
          continue;
        }
        if (tol.T != Unchecked) {
          EXPECT_NEAR(MHStateResults[MHResultT], state[MHResultT], tol.T) << where;
        }
        if (tol.P != Unchecked) {
          EXPECT_NEAR(MHStateResults[MHResultP] / state[MHResultP], 1, tol.P) << where;
        }
        if (tol.x != Unchecked) {
          // On the liquid line a state may come back as compressed liquid,
          // on the vapour line as above the dome.
          auto onDome = [](Extended x) {
            return x == MHCompressedLiquid ? 0 : x == MHAboveDome ? 1 : x;
          };
          EXPECT_NEAR(onDome(MHStateResults[MHResultX]), onDome(state[MHResultX]), tol.x) << where;
        }
        ++trips;
      }
    }
  }
  EXPECT_EQ(trips, 3 * 18 * 9);
}

TEST_F(Pairs, EdgeCasesOfThePairs) {
  PropertyObjectPtr r11 = InitMartinHouR11();
  auto& fluid = static_cast<MartinHouFluid&>(*r11);
  fluid.MakeCurrent();
  const Extended pc = MHCurrent[PCrit], vc = MHCurrent[VCrit];
  auto state = [&](std::vector<std::pair<std::int32_t, Extended>> inputs) {
    ResetMHStateResults(UnsetValue);
    ErrorState = 0;
    Call(*r11, &PropertyObject::Phase, inputs);
    return MHStateResults;
  };

  // R11's vapour at 100 C and 100 kPa (h and s from python3) from P-h and P-s.
  for (const auto& [code, value] : std::vector<std::pair<std::int32_t, Extended>>{
           {IndicatorH, 281.2540896L}, {IndicatorS, 0.9532845669L}}) {
    ErrorState = 0;
    EXPECT_NEAR(Call(*r11, &PropertyObject::Temperature, {{IndicatorP, 100}, {code, value}}), 100,
                0.01L)
        << code;
    EXPECT_EQ(ErrorState, 0);
  }

  // P-v above both critical values: Newton on T from Tc + 10 R.
  MHStatePV(1.5L * pc, 2 * vc);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MHStateX, MHAboveDome);
  EXPECT_NEAR(MHPressure(2 * vc, MHStateT) / (1.5L * pc), 1, 1E-6L);

  // P-h below the saturated liquid: the saturated liquid of that enthalpy.
  const auto liquid20 = state({{IndicatorT, 20}, {IndicatorX, 0}});
  auto ph = state({{IndicatorP, 500}, {IndicatorH, liquid20[MHResultH]}});
  EXPECT_NEAR(ph[MHResultT], 20, 1E-6L);
  EXPECT_EQ(ph[MHResultX], MHCompressedLiquid);
  EXPECT_NEAR(ph[MHResultV], liquid20[MHResultV], 1E-12L);

  // P-u above the liquid's saturation pressure: h = u + J' P v.
  auto pu = state({{IndicatorP, 500}, {IndicatorU, liquid20[MHResultU]}});
  EXPECT_EQ(pu[MHResultX], MHCompressedLiquid);
  EXPECT_NEAR(pu[MHResultT], 20, 1E-6L);
  EXPECT_NEAR(MHStateH - MHStateU, MHJPrime * MHStateP * MHStateV, 1E-12L);

  // h-s of a compressed liquid: x = 0 at the pressure where the
  // incompressible liquid reaches h.
  const auto liquid = state({{IndicatorT, 25}, {IndicatorP, 500}});
  auto hs = state({{IndicatorH, liquid[MHResultH]}, {IndicatorS, liquid[MHResultS]}});
  EXPECT_EQ(hs[MHResultX], 0);
  EXPECT_NEAR(hs[MHResultP], 500, 1E-6L);

  // Above the dome the energy pairs end with x = 100.
  const auto hot = state({{IndicatorT, 100}, {IndicatorP, 100}});
  for (const auto& [a, b] :
       std::vector<std::pair<std::int32_t, std::int32_t>>{{IndicatorH, IndicatorS},
                                                          {IndicatorU, IndicatorS},
                                                          {IndicatorH, IndicatorV},
                                                          {IndicatorU, IndicatorV}}) {
    auto s = state({{a, hot[a - 1]}, {b, hot[b - 1]}});
    EXPECT_EQ(ErrorState, 0) << a << b;
    EXPECT_EQ(s[MHResultX], MHAboveDome) << a << b;
    EXPECT_NEAR(s[MHResultT], 100, 0.01L) << a << b;
  }

  // h-s pairs of no state: the dome's secant does not converge and the
  // call fails, where the secant's last estimate would have come back.
  // Above Tc the secant does not converge either, and the vapour iteration
  // finds the state.
  // (Those estimates lie at 1000 C and more, with qualities far below 0.)
  for (const auto& [h, s] :
       std::vector<std::pair<Extended, Extended>>{{-100, -0.5L}, {-100, 0.82L}, {-90, -0.02L}}) {
    state({{IndicatorH, h}, {IndicatorS, s}});
    EXPECT_EQ(ErrorState, ErrPropertyNotConvergedWith) << h << " " << s;
  }
  const auto supercritical = state({{IndicatorT, 250}, {IndicatorP, 5000}});
  auto found =
      state({{IndicatorH, supercritical[MHResultH]}, {IndicatorS, supercritical[MHResultS]}});
  EXPECT_EQ(ErrorState, 0);
  EXPECT_NEAR(found[MHResultT], 250, 0.01L);
  EXPECT_NEAR(found[MHResultP] / 5000, 1, 1E-4L);

  // A negative pressure is refused by P-s and P-h themselves (a property
  // call refuses it before, as a negative absolute pressure); 0 is not.
  fluid.MakeCurrent();
  for (auto pair : {MHStatePS, MHStatePH}) {
    ErrorState = 0;
    pair(-1, 0.2L);
    EXPECT_EQ(GetMessageText(ErrorState),
              "Pressure <= 0. It may help to set a lower limit on the pressure variable");
    ErrorState = 0;
    pair(0, 0.2L);
    EXPECT_NE(ErrorState, ErrNonPositivePressureLimit);
  }
  state({{IndicatorP, -1}, {IndicatorH, hot[IndicatorH - 1]}});
  EXPECT_EQ(ErrorState, ErrNegativeAbsolutePressure);
  ErrorState = 0;
}

}  // namespace
}  // namespace zol
