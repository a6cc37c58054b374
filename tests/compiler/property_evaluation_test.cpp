// Property calls as the evaluator runs them, on the fake family: compiled
// from model text and solved or evaluated in-process.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model_disposal.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/property_caches.h"
#include "core/property_units.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "core/variable_lookup.h"
#include "core/warning_list.h"
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fake_property_family.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

class PropertyEvaluation : public ::testing::Test {
 protected:
  // A fluid "F" (substance 128), Water and Air on the fake family.
  void SetUp() override {
    ASSERT_EQ(AppendNasaSpecies("F", 1), 128);
    for (std::int32_t n : {1, 30, 128}) test::InstallFakeFluid(n);
  }

  // Solves the model as the Solve command does.
  void Solve(const std::vector<std::string>& lines) {
    EquationsText.clear();
    for (size_t i = 0; i < lines.size(); ++i) EquationsText += (i ? "\r\n" : "") + lines[i];
    SetUpEquations(false, false);
  }

  Extended Value(const std::string& name) {
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return n > 0 ? MainBlock->Variable[n]->Value : 0;
  }

  // Compiles the statement and evaluates it with its left side at 0: the
  // residual is minus the right side.
  Extended RightSideNegated(const std::string& statement, const std::string& left) {
    EXPECT_TRUE(test::Compile(statement)) << statement;
    MainBlock->Variable[FindVariable(left)]->Value = 0;
    return EvaluateEquation(CurrentEquation, 0);
  }

  // The calls the fake answered outside the compiler's priming.
  std::vector<test::FakeCall> Evaluated() {
    std::vector<test::FakeCall> calls;
    for (const test::FakeCall& call : test::FakeLog().calls) {
      if (!call.quiet) calls.push_back(call);
    }
    return calls;
  }
};

TEST_F(PropertyEvaluation, DensityIsOneOverVolume) {
  Solve({"y = Density(F, T=300, P=100)", "z = Volume(F, T=300, P=100)"});
  ASSERT_TRUE(test::FakeUI().alerts.empty()) << test::FakeUI().alerts[0].text;
  const Extended volume = 300.0L / 100.0L;
  EXPECT_EQ(Value("z"), volume);
  EXPECT_NEAR(Value("y"), 1 / volume, 1E-18L);
}

TEST_F(PropertyEvaluation, AStringSubstanceSwapsOnceEachTimeItChanges) {
  Solve({"F$ = 'Water'", "y = Enthalpy(F$, T=300, P=100)"});
  ASSERT_TRUE(test::FakeUI().alerts.empty()) << test::FakeUI().alerts[0].text;
  EXPECT_EQ(Value("y"), 3);
  EXPECT_EQ(test::FakeLog().made, 1);  // the compiled DEFER object gave way to Water
  EquationRec* eqn = MainBlock->FirstEqnHndl;
  while (eqn && !eqn->FirstPropFunc) eqn = eqn->NextEqn;
  ASSERT_NE(eqn, nullptr);
  EXPECT_EQ(eqn->FirstPropFunc->SubstanceNo, 30);

  MainBlock->Variable[FindVariable("F$")]->Value = InternString("Air");
  for (int i = 0; i < 3; ++i) EvaluateEquation(eqn, 0);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(eqn->FirstPropFunc->SubstanceNo, 1);
  EXPECT_EQ(test::FakeLog().made, 2);
  EXPECT_EQ(test::FakeLog().destroyed, 1);
  EXPECT_EQ(Evaluated().back().object, eqn->FirstPropFunc);
}

TEST_F(PropertyEvaluation, IsIdealGasOfAQuotedNameKeepsItsObject) {
  Solve({"g = isIdealGas('Air') + MolarMass(Air)"});
  ASSERT_TRUE(test::FakeUI().alerts.empty()) << test::FakeUI().alerts[0].text;
  EXPECT_EQ(Value("g"), 36);
  EXPECT_EQ(test::FakeLog().made, 2);  // one object a call, made by the compiler
  EXPECT_EQ(test::FakeLog().destroyed, 0);
}

// An equation the next compile takes over keeps its objects; one compiled
// afresh gets new ones, and the old ones are destroyed with the old equation.
TEST_F(PropertyEvaluation, ObjectsLiveAndDieWithTheirEquation) {
  Solve({"y = Enthalpy(F, T=300, P=100)", "z = 2"});
  Solve({"y = Enthalpy(F, T=300, P=100)", "z = 3"});
  EXPECT_EQ(test::FakeLog().made, 1);
  EXPECT_EQ(test::FakeLog().destroyed, 0);
  Solve({"y = Enthalpy(F, T=600, P=100)", "z = 3"});
  EXPECT_EQ(Value("y"), 6);
  EXPECT_EQ(test::FakeLog().made, 2);
  EXPECT_EQ(test::FakeLog().destroyed, 1);
  ClearCompiledModel(0);
  EXPECT_EQ(test::FakeLog().destroyed, 2);
}

TEST_F(PropertyEvaluation, NestedCallsOfOneCodeEachUseTheirOwnObject) {
  EXPECT_NEAR(RightSideNegated("v = Volume(F, T=Volume(F, P=1, T=2), P=3)", "v"), -(0.5L / 3),
              1E-18L);
  const EquationRec* eqn = CurrentEquation;
  const auto calls = Evaluated();
  ASSERT_EQ(calls.size(), 2u);
  const PropertyObject* inner = eqn->FirstPropFunc;
  EXPECT_EQ(calls[0].object, inner);
  EXPECT_EQ(inner->Indicator[0], IndicatorP);
  EXPECT_EQ(calls[0].inputs, (PropertyInputs{1, 2, 0}));
  EXPECT_EQ(calls[1].object, inner->Next);
  EXPECT_EQ(calls[1].inputs, (PropertyInputs{0.5, 3, 0}));
}

// A call inside the terms of a SUM that stands in another call: the terms
// are compiled from text that continues after the outer call's, and still
// each call answers with its own object.
TEST_F(PropertyEvaluation, CallsInsideASumInsideACallUseTheirOwnObjects) {
  EXPECT_NEAR(RightSideNegated("v = Volume(F, T=sum(Volume(F, P=i, T=2), i=1, 2), P=4)", "v"),
              -(1.5L / 4), 1E-18L);
  const EquationRec* eqn = CurrentEquation;
  const auto calls = Evaluated();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].inputs, (PropertyInputs{1, 2, 0}));
  EXPECT_EQ(calls[1].inputs, (PropertyInputs{2, 2, 0}));
  std::vector<const PropertyObject*> listed;
  for (const PropertyObject* obj = eqn->FirstPropFunc; obj; obj = obj->Next) listed.push_back(obj);
  EXPECT_EQ(listed, (std::vector<const PropertyObject*>{calls[0].object, calls[1].object,
                                                        calls[2].object}));
  EXPECT_EQ(calls[0].object->Indicator[0], IndicatorP);
  EXPECT_EQ(calls[1].object->Indicator[0], IndicatorP);
  EXPECT_EQ(calls[2].object->Indicator[0], IndicatorT);
}

// Out of turn (a call whose object is not the current one) the next call's
// position rests on the object after the current one; when that is the
// object this call swaps, the position moves to its replacement.
TEST_F(PropertyEvaluation, ASwapOutOfTurnLeavesTheNextCallAnObject) {
  ASSERT_TRUE(test::Compile("y = Enthalpy(F$, T=1, P=2) + Entropy(F$, T=3, P=4)"));
  EquationRec* eqn = CurrentEquation;
  PropertyObject* const enthalpy = eqn->FirstPropFunc.Head();
  PropertyObject* const entropy = std::exchange(enthalpy->Next, nullptr);
  entropy->Next = enthalpy;
  eqn->FirstPropFunc.Head() = entropy;
  MainBlock->Variable[FindVariable("F$")]->Value = InternString("Water");
  MainBlock->Variable[FindVariable("y")]->Value = 0;
  EXPECT_NEAR(EvaluateEquation(eqn, 0), -(0.5L + 0.75L), 1E-18L);
  EXPECT_EQ(ErrorState, 0);
  const auto calls = Evaluated();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].operation, "Enthalpy");
  EXPECT_EQ(calls[1].operation, "Entropy");
  EXPECT_EQ(test::FakeLog().made, 2);
}

TEST_F(PropertyEvaluation, EveryPropertyCallMakesTheResultsDependOnTheUnits) {
  for (const char* statement : {"y = T_crit(F)", "y = Enthalpy(F, T=1, P=2)"}) {
    ASSERT_TRUE(test::Compile(statement)) << statement;
    UnitDependentCall = false;
    PropUnitConversion = false;
    EvaluateEquation(CurrentEquation, 0);
    EXPECT_TRUE(UnitDependentCall) << statement;
    EXPECT_TRUE(PropUnitConversion) << statement;
  }
}

TEST_F(PropertyEvaluation, TheCallSeesTheEquationBeingEvaluated) {
  static const EquationRec* seen = nullptr;
  struct Watching : PropertyObject {
    Extended Enthalpy(const PropertyInputs&) override {
      seen = EvalEquationHndl;
      return 1;
    }
  };
  test::InstallFakeFamily(128, [] { return std::make_unique<Watching>(); });
  ASSERT_TRUE(test::Compile("y = Enthalpy(F, T=1, P=2)"));
  EXPECT_EQ(seen, nullptr);  // primed while compiling
  EvaluateEquation(CurrentEquation, 0);
  EXPECT_EQ(seen, CurrentEquation);
  EXPECT_EQ(EvalEquationHndl, nullptr);
}

TEST_F(PropertyEvaluation, ACallWithoutAnObjectOfItsCodeEndsAtOnce) {
  ASSERT_TRUE(test::Compile("y = Enthalpy(F, T=300, P=100)"));
  CurrentEquation->FirstPropFunc->FuncCode = 212;
  EXPECT_EQ(EvaluateEquation(CurrentEquation, 0), EvaluationFailed);
  EXPECT_EQ(ErrorState, ErrNestedPropertyFunctions);
}

// An unknown name from a string variable: the calls without a state end at
// once, the others stop at the next element.
TEST_F(PropertyEvaluation, AnUnknownStringSubstanceStopsTheEvaluation) {
  struct Case {
    const char* statement;
    Extended result;
  };
  const Case cases[] = {
      {"y = SpecHeat(F$, T=1, P=2)", EvaluationFailed},
      {"y = T_sat(F$, P=1)", EvaluationFailed},
      {"y = FreezingPt(F$, C=1, T=2)", EvaluationFailed},
      {"y = Enthalpy(F$, T=1, P=2)", 1},
      {"y = MolarMass(F$)", 1},
      {"y = Density(F$, T=1, P=2)", 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(test::Compile(c.statement)) << c.statement;
    MainBlock->Variable[FindVariable("F$")]->Value = InternString("Unobtainium");
    EXPECT_EQ(EvaluateEquation(CurrentEquation, 0), c.result) << c.statement;
    EXPECT_EQ(ErrorState, ErrUnknownSubstance) << c.statement;
    EXPECT_EQ(ErrorArgs[1], "Unobtainium");
    ErrorState = 0;
  }
  // A value that is no string id at all.
  MainBlock->Variable[FindVariable("F$")]->Value = UnsetValue;
  EXPECT_EQ(EvaluateEquation(CurrentEquation, 0), 1);
  EXPECT_EQ(ErrorState, ErrUnknownSubstance);
}

TEST_F(PropertyEvaluation, InComplexModeAPropertyHasNoImaginaryPart) {
  MainBlock->doComplex = true;
  ASSERT_TRUE(test::Compile("z = Enthalpy(F, T=300 + 7*j, P=100)"));
  EquationRec* eqn = CurrentEquation;
  eqn->EType = imagPart;
  MainBlock->Variable[FindVariable("z_i")]->Value = 5;
  EXPECT_EQ(EvaluateEquation(eqn, 0), 5);  // 5 - 0
  eqn->EType = realPart;
  MainBlock->Variable[FindVariable("z_r")]->Value = 5;
  EXPECT_EQ(EvaluateEquation(eqn, 0), 5 - 3);
}

// A line solved for its unknown evaluates its right side over and over with
// the same inputs: the state is fixed once.  New inputs, or the caches
// forgotten (a change of units), compute again.
TEST_F(PropertyEvaluation, ACallWithUnchangedInputsAnswersWithoutFixingTheStateAgain) {
  Solve({"y = Enthalpy(F, T=300, P=100)"});
  EXPECT_EQ(Value("y"), 3);
  EXPECT_EQ(Evaluated().size(), 1u);
  EquationRec* eqn = MainBlock->FirstEqnHndl;
  EvaluateEquation(eqn, 0);
  EXPECT_EQ(Evaluated().size(), 1u);
  InvalidatePropertyCaches();
  EvaluateEquation(eqn, 0);
  EXPECT_EQ(Evaluated().size(), 2u);
  Solve({"y = Enthalpy(F, T=300, P=200)"});
  EXPECT_EQ(Value("y"), 1.5L);
  EXPECT_EQ(Evaluated().size(), 3u);
}

// A call that warns is made every time, so that its warning stands.
TEST_F(PropertyEvaluation, ACallThatWarnsIsMadeEveryTime) {
  static int calls = 0;
  calls = 0;
  struct Warning : PropertyObject {
    Extended Enthalpy(const PropertyInputs&) override {
      ++calls;
      AddWarning("Warning: out of range");
      return 1;
    }
  };
  test::InstallFakeFamily(128, [] { return std::make_unique<Warning>(); });
  Solve({"y = 2*Enthalpy(F, T=1, P=2)"});
  EXPECT_EQ(Value("y"), 2);
  EXPECT_GT(calls, 1);
  ASSERT_FALSE(WarningLines.empty());
  EXPECT_NE(WarningLines[0].find("out of range"), std::string::npos);
}

}  // namespace
}  // namespace zol
