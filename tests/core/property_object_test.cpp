/*
 * Pins what a property object answers when no substance overrides an operation, and how it reports
 * that. A table gives the value, message and argument text for each operation, and one loop calls
 * each through the common dispatcher under three error conditions. Reporting goes through the
 * global ErrorState and ErrorArgs, so both are set again before each call. The remaining tests
 * cover the empty plot answer and the slot that tracks the newest object.
 */
#include "core/property_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {
namespace {

// Differs from the messages in the table, so an overwritten error can be told from one that was
// kept.
constexpr int Pending = ErrDivisionByZero;  // an error already pending

// One row per operation. Rows with a message return -999; the three without one return a usable
// neutral value of 0 or 1.
struct BaseCase {
  PropertyOperation operation;
  Extended value;
  int message;         // 0: none
  // ErrFluidNameMissing comes without a text, so a message alone does not imply that the argument
  // is written.
  const char* text;    // written into ErrorArgs[1]; nullptr: untouched
  // Cannot be derived from the message: T_sat and P_sat share theirs with WetBulb, but they stay
  // silent when quiet and WetBulb does not.
  bool evenWhenQuiet;  // reported while quiet and over a pending error
};

// What a DEFER object (the base) answers in every operation slot.
const BaseCase kBaseCases[] = {
    {PropertyOperation::IsIdealGas, 1, 0, nullptr, false},
    {PropertyOperation::MolarMass, -999, ErrFluidNameMissing, nullptr, false},
    {PropertyOperation::T_crit, -999, ErrSubstanceDataUnavailable, "Critical temperature", false},
    {PropertyOperation::P_crit, -999, ErrSubstanceDataUnavailable, "Critical pressure", false},
    {PropertyOperation::v_crit, -999, ErrSubstanceDataUnavailable, "Critical volume", false},
    {PropertyOperation::Dipole, -999, ErrSubstanceDataUnavailable, "Dipole", false},
    {PropertyOperation::Temperature, -999, ErrSubstanceDataUnavailable, "Temperature", false},
    {PropertyOperation::Pressure, -999, ErrSubstanceDataUnavailable, "Pressure", false},
    {PropertyOperation::Enthalpy, -999, ErrSubstanceDataUnavailable, "Enthalpy", false},
    {PropertyOperation::IntEnergy, -999, ErrSubstanceDataUnavailable, "IntEnergy", false},
    {PropertyOperation::Entropy, -999, ErrSubstanceDataUnavailable, "Entropy", false},
    {PropertyOperation::Volume, -999, ErrSubstanceDataUnavailable, "Volume", false},
    {PropertyOperation::Quality, -999, ErrSubstanceDataUnavailable, "Quality", false},
    {PropertyOperation::SpecHeat, -999, ErrSubstanceDataUnavailable, "SpecHeat", false},
    {PropertyOperation::Cv, -999, ErrSubstanceDataUnavailable, "CVF", false},
    {PropertyOperation::Viscosity, -999, ErrSubstanceDataUnavailable, "Viscosity", false},
    {PropertyOperation::Conductivity, -999, ErrSubstanceDataUnavailable, "Conductivity", false},
    {PropertyOperation::WetBulb, -999, ErrNotApplicableToSubstance, "Wetbulb", true},
    {PropertyOperation::DewPoint, -999, ErrNotApplicableToSubstance, "DewPoint", true},
    {PropertyOperation::HumRat, -999, ErrNotApplicableToSubstance, "AbsSum", true},
    {PropertyOperation::RelHum, -999, ErrNotApplicableToSubstance, "RelHum", true},
    {PropertyOperation::Prandtl, -999, ErrSubstanceDataUnavailable, "Prandtl", false},
    {PropertyOperation::SoundSpeed, -999, ErrSubstanceDataUnavailable, "SoundSpeed", false},
    {PropertyOperation::SurfaceTension, -999, ErrSubstanceDataUnavailable, "Surface tension",
     false},
    {PropertyOperation::VolExpCoef, -999, ErrSubstanceDataUnavailable, "VolExpCoef", false},
    {PropertyOperation::AcentricFactor, -999, ErrSubstanceDataUnavailable, "AcentricFactor", false},
    {PropertyOperation::Fugacity, -999, ErrSubstanceDataUnavailable, "Fugacity", false},
    {PropertyOperation::T_triple, -999, ErrSubstanceDataUnavailable, "Triple point temperature",
     false},
    {PropertyOperation::T_sat, -999, ErrNotApplicableToSubstance, "T_sat", false},
    {PropertyOperation::P_sat, -999, ErrNotApplicableToSubstance, "P_sat", false},
    {PropertyOperation::Enthalpy_fusion, -999, ErrSubstanceDataUnavailable, "Enthalpy_Fusion",
     false},
    {PropertyOperation::ek_LJ, -999, ErrSubstanceDataUnavailable, "Lennard Jones potentials",
     false},
    {PropertyOperation::sigma_LJ, -999, ErrSubstanceDataUnavailable, "Lennard Jones potentials",
     false},
    {PropertyOperation::Phase, 0, 0, nullptr, false},
    {PropertyOperation::CompressibilityFactor, 1, 0, nullptr, false},
};

// Each slot three times: loud, quiet, and loud over a pending error.
TEST(PropertyObjectBase, EveryOperationAnswersWithItsNeutralValueAndMessage) {
  const PropertyInputs in{300, 100, 1};
  for (const BaseCase& c : kBaseCases) {
    const auto where = "operation " + std::to_string(static_cast<int>(c.operation));
    for (int round = 0; round < 3; ++round) {
      const bool quiet = round == 1;
      const bool pending = round == 2;
      // A new object for each round, so nothing from an earlier call can carry over.
      PropertyObject obj;
      obj.Quiet = quiet;
      ErrorState = pending ? Pending : 0;
      // Any leftover text would do; this one shows whether the call wrote the argument at all.
      ErrorArgs[1] = "untouched";
      EXPECT_EQ(CallPropertyOperation(obj, c.operation, in), c.value) << where;
      int expected = pending ? Pending : 0;
      // A normal message needs a loud object and no pending error, so the first error wins. For
      // MolarMass the rounds expect its message, 0 and the pending error; for WetBulb they expect
      // its message all three times, replacing the pending one in the last round.
      if (c.message != 0 && (c.evenWhenQuiet || (!quiet && !pending))) expected = c.message;
      EXPECT_EQ(ErrorState, expected) << where << " round " << round;
      // The argument text is written in every round, even when the error itself is held back. Code
      // that reads ErrorArgs[1] must therefore look at ErrorState first.
      EXPECT_EQ(ErrorArgs[1], c.text ? c.text : "untouched") << where;
    }
  }
  // The last round leaves an error in the global state, which is cleared here for whatever runs
  // next.
  ErrorState = 0;
}

// Every output starts with something in it, and the two vectors differ in length, so an output the
// call forgets to reset is noticed. Callers may rely on a count of zero and empty vectors, not on
// leftovers from an earlier plot.
TEST(PropertyObjectBase, PlotPointsZeroesTheSettingsAndMakesNoPoints) {
  PropertyObject obj;
  std::array<Extended, 10> settings;
  settings.fill(7);
  std::int32_t item = 3, count = 5;
  std::vector<Extended> x{1, 2}, y{3};
  obj.PlotPoints(11, item, settings, count, x, y);
  for (Extended value : settings) EXPECT_EQ(value, 0);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(x.empty());
  EXPECT_TRUE(y.empty());
}

// The slot does not own its object. Destroying the object has to empty the slot, otherwise Get
// would return a dangling pointer.
TEST(PropertyObjectBase, ASlotForgetsItsObjectWhenTheObjectIsDestroyed) {
  NewestObjectSlot slot;
  auto first = std::make_unique<PropertyObject>();
  slot.Set(first.get());
  EXPECT_EQ(slot.Get(), first.get());
  auto second = std::make_unique<PropertyObject>();
  slot.Set(second.get());
  // The slot may be emptied only by the object it holds at that time. If any destruction cleared
  // it, the live second object would be lost here.
  first.reset();  // no longer the newest: the slot keeps the second
  EXPECT_EQ(slot.Get(), second.get());
  second.reset();
  EXPECT_EQ(slot.Get(), nullptr);
}

}  // namespace
}  // namespace zol
