// Property calls as the compiler makes them: the object each call gets, its
// priming, and the order of an equation's objects.  The compiled code itself
// is pinned by tests/fixtures/statements.golden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/name_compiler.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fake_property_family.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Lists the objects in chain order, the order in which the tests compare them with the codes.
std::vector<PropertyObject*> Objects(const EquationRec& eqn) {
  std::vector<PropertyObject*> list;
  for (PropertyObject* obj = eqn.FirstPropFunc; obj; obj = obj->Next) list.push_back(obj);
  return list;
}

// The property codes in the order the evaluator meets them.
std::vector<std::int32_t> CodeOrder(const EquationRec& eqn) {
  std::vector<std::int32_t> codes;
  for (std::int32_t i = 0; i < eqn.NPols; ++i) {
    const std::int32_t e = eqn.PolArray[i];
    // Without this skip an index could be mistaken for a call: the variable with index 211 would
    // look like Enthalpy, whose code is 211. The old e is negative, so the range check below does
    // not match it.
    if (e == -2 || e == -12 || e == -3) ++i;  // an operand's index
    if (e >= FirstPropertyCode && e <= LastPropertyCode) codes.push_back(e);
  }
  return codes;
}

// A fluid "F" (substance 128) on the fake family.
void AddFakeFluidF() {
  // The tests refer to F by the number 128, so F must be the first species added to the table. A
  // failed assertion leaves this helper but not the test that called it.
  ASSERT_EQ(AppendNasaSpecies("F", 1), 128);
  test::InstallFakeFluid(128);
}

// One statement with a single property call, and the operation the fake family should log while it
// is compiled.
struct PrimeCase {
  const char* statement;
  const char* primedBy;  // "": not primed
};

// The operation is not always the function's own name: Density is primed by Volume. Neighbours can
// differ too, as T_sat is primed and P_sat is not.
const PrimeCase kPrimeCases[] = {
    {"y = Temperature(Water, P=1, h=2)", "Temperature"},
    {"y = Pressure(Water, T=1, v=2)", "Pressure"},
    {"y = Enthalpy(Water, T=1, x=2)", "Enthalpy"},
    {"y = IntEnergy(Water, T=1, x=2)", "IntEnergy"},
    {"y = Entropy(Water, T=1, x=2)", "Entropy"},
    {"y = Volume(Water, T=1, P=2)", "Volume"},
    {"y = Density(Water, T=1, P=2)", "Volume"},
    {"y = Quality(Water, T=1, h=2)", "Quality"},
    {"y = SpecHeat(Water, T=1, P=2)", "SpecHeat"},
    {"y = Viscosity(Water, T=1, P=2)", "Viscosity"},
    {"y = Conductivity(Water, T=1, P=2)", "Conductivity"},
    {"y = Prandtl(Water, T=1, P=2)", "Prandtl"},
    {"p$ = Phase$(Water, T=1, P=2)", "Phase"},
    {"y = SoundSpeed(Water, T=1, P=2)", ""},
    {"y = SurfaceTension(Water, T=1)", ""},
    {"y = VolExpCoef(Water, T=1, P=2)", ""},
    {"y = Cp(Water, T=1, P=2)", ""},
    {"y = Cv(Water, T=1, P=2)", ""},
    {"y = Fugacity(Water, T=1, P=2)", ""},
    {"y = CompressibilityFactor(Water, T=1, P=2)", ""},
    {"y = MolarMass(Water)", "MolarMass"},
    {"y = T_crit(Water)", "T_crit"},
    {"y = P_crit(Water)", "P_crit"},
    {"y = v_crit(Water)", "v_crit"},
    {"y = isIdealGas(Water)", "IsIdealGas"},
    {"y = AcentricFactor(Water)", "AcentricFactor"},
    {"y = T_triple(Water)", "T_triple"},
    {"y = Dipole(Water)", "Dipole"},
    {"y = Enthalpy_fusion(Water)", ""},
    {"y = ek_LJ(Water)", ""},
    {"y = sigma_LJ(Water)", ""},
    {"y = T_sat(Water, P=1)", "T_sat"},
    {"y = P_sat(Water, T=1)", ""},
    {"y = WetBulb(AirH2O, T=1, P=2, R=0.5)", ""},
    {"y = DewPoint(AirH2O, T=1, P=2, R=0.5)", ""},
    {"y = HumRat(AirH2O, T=1, P=2, R=0.5)", ""},
    {"y = RelHum(AirH2O, T=1, P=2, w=0.01)", ""},
    {"y = FreezingPt(EG, C=30, T=1)", "FreezingPt"},
};

TEST(PropertyCallCompiler, EachNewObjectIsPrimedOnceQuietlyByItsOperation) {
  // The three substances the table uses: AirH2O is 2, Water 30 and EG 112.
  for (std::int32_t n : {2, 30, 112}) test::InstallFakeFluid(n);
  for (const PrimeCase& c : kPrimeCases) {
    test::ClearFakeLog();
    ASSERT_TRUE(test::Compile(c.statement)) << c.statement << ": error " << ErrorState;
    const std::vector<PropertyObject*> objects = Objects(*CurrentEquation);
    ASSERT_EQ(objects.size(), 1u) << c.statement;
    // Quiet holds just for the priming call. The log shows it set during the call, and the object
    // must have it cleared afterwards, or its later calls would be quiet too.
    EXPECT_FALSE(objects[0]->Quiet) << c.statement;
    const auto& calls = test::FakeLog().calls;
    if (*c.primedBy == '\0') {
      // The message reads calls[0] safely, since it is built only when the check fails and the log
      // then has an entry.
      EXPECT_TRUE(calls.empty()) << c.statement << " primed by " << calls[0].operation;
      continue;
    }
    ASSERT_EQ(calls.size(), 1u) << c.statement;
    EXPECT_EQ(calls[0].operation, c.primedBy) << c.statement;
    EXPECT_EQ(calls[0].object, objects[0]) << c.statement;
    EXPECT_TRUE(calls[0].quiet) << c.statement;
    const std::string statement = c.statement;
    // Looks for an equals sign inside the call. In "y = T_sat(Water, P=1)" there is one after the
    // parenthesis; in "y = MolarMass(Water)" the only one comes before it.
    const bool stateInputs = statement.find('=', statement.find('(')) != std::string::npos;
    // Priming uses 1 for all three inputs whatever the statement says, so h=2 does not show up
    // here. A call without state inputs is primed with zeros.
    const PropertyInputs primed = stateInputs ? PropertyInputs{1, 1, 1} : PropertyInputs{};
    EXPECT_EQ(calls[0].inputs, primed) << c.statement;
  }
}

TEST(PropertyCallCompiler, ASubstanceNamedLaterIsNotPrimedForItsFamilyOperation) {
  // A substance held in a string variable has number 0 until its value is known, so the fake is
  // installed under 0. FreezingPt(EG, ...) is primed in the table above; here the object is made
  // but not called.
  test::InstallFakeFluid(0);
  test::ClearFakeLog();
  ASSERT_TRUE(test::Compile("y = FreezingPt(F$, C=30, T=1)"));
  EXPECT_EQ(CurrentEquation->FirstPropFunc->SubstanceNo, 0);
  EXPECT_EQ(test::FakeLog().made, 1);
  EXPECT_TRUE(test::FakeLog().calls.empty());
}

TEST(PropertyCallCompiler, AnErrorOfThePrimingCallIsTheCompileError) {
  test::InstallFakeFluid(30);
  test::ClearFakeLog();
  // Makes the fake fail just in quiet calls, which are the priming ones.
  test::FakeLog().errorWhenQuiet = ErrNegativeAbsoluteTemperature;
  EXPECT_FALSE(test::Compile("y = Enthalpy(Water, T=1, x=2)"));
  EXPECT_EQ(ErrorState, ErrNegativeAbsoluteTemperature);
  EXPECT_EQ(Objects(*CurrentEquation).size(), 1u);  // the object stays with its equation
}

// The list runs in the order of the code, an inner call before the call it
// stands in, so each call finds its own object.
TEST(PropertyCallCompiler, ObjectsStandInTheOrderOfTheCode) {
  AddFakeFluidF();
  // The cases cover calls nested in an argument, two calls side by side in one argument list,
  // calls inside abs and max, and calls inside the terms of a sum, which must not upset the order.
  const char* const statements[] = {
      "v = Volume(F, T=Temperature(F, P=1, v=Volume(F, P=1, T=2)), P=3)",
      "h = Enthalpy(F, T=Temperature(F, P=1, h=2), P=Pressure(F, T=3, v=4))",
      "y = Enthalpy(F, T=1, P=2) + Volume(F, T=Temperature(F, P=1, h=2), P=4) * MolarMass(F)",
      "y = Volume(F, T=abs(Temperature(F, P=(1), h=max(2, 3))), P=Pressure(F, T=1, v=2))",
      "h = Enthalpy(F, T=sum(Temperature(F, P=i, h=1), i=1, 2), P=Pressure(F, T=1, v=2))",
  };
  for (const char* statement : statements) {
    ASSERT_TRUE(test::Compile(statement)) << statement << ": error " << ErrorState;
    std::vector<std::int32_t> listed;
    for (const PropertyObject* obj : Objects(*CurrentEquation)) listed.push_back(obj->FuncCode);
    // The codes show the order of evaluation, inner call first, and the chain must match it entry
    // by entry.
    EXPECT_EQ(listed, CodeOrder(*CurrentEquation)) << statement;
  }
  // Both Volume calls have the same code, so comparing codes cannot tell whether they were
  // swapped. Their indicators can, since they keep the order in which the arguments are written:
  // P, T for the inner call and T, P for the outer.
  ASSERT_TRUE(test::Compile(statements[0]));
  const std::vector<PropertyObject*> objects = Objects(*CurrentEquation);
  ASSERT_EQ(objects.size(), 3u);
  using Indicators = std::array<std::int32_t, 3>;
  EXPECT_EQ(objects[0]->Indicator, (Indicators{IndicatorP, IndicatorT, 0}));  // inner Volume
  EXPECT_EQ(objects[1]->Indicator, (Indicators{IndicatorP, IndicatorV, 0}));
  EXPECT_EQ(objects[2]->Indicator, (Indicators{IndicatorT, IndicatorP, 0}));  // outer Volume
}

TEST(PropertyCallCompiler, ASubstanceArgumentWithoutItsEndIsASyntaxError) {
  std::string text = "(Enthalpy(R134a";
  size_t position = 1;
  NameFacts facts{text, position, "Enthalpy", "ENTHALPY", '('};
  // The return value is true although the call is malformed, so a caller has to look at ErrorState
  // to learn of the error.
  EXPECT_TRUE(CompilePropertyCall(facts));
  EXPECT_EQ(ErrorState, ErrPropertyCallSyntax);
  EXPECT_EQ(ErrorHelpContext, 129);
}

TEST(PropertyCallCompiler, TheObjectKnowsItsCallAndSubstance) {
  ASSERT_TRUE(test::Compile("h = Enthalpy(EG, C=30, T=1)"));
  const PropertyObject& obj = *CurrentEquation->FirstPropFunc;
  EXPECT_EQ(obj.FuncCode, 211);
  EXPECT_EQ(obj.SubstanceNo, 112);
  // A substance named in the text is kept as the pool id of its name. Unused indicator places,
  // here the third of three, are 0.
  EXPECT_EQ(obj.SubstanceArg, InternString("EG"));
  EXPECT_EQ(obj.NInputs, 2);
  EXPECT_EQ(obj.Indicator, (std::array<std::int32_t, 3>{BrineIndicator, IndicatorT, 0}));

  ASSERT_TRUE(test::Compile("h = Enthalpy(F$[2], T=30, D=1)"));
  // With the name in a string array element, neither the number nor the name is known at compile
  // time, and both stay 0.
  EXPECT_EQ(CurrentEquation->FirstPropFunc->SubstanceNo, 0);
  EXPECT_EQ(CurrentEquation->FirstPropFunc->SubstanceArg, 0);
}

// Points the program folder at a temporary one, so that the data files are just those a test
// writes. ProgramFolder is global and is cleared again for the tests that follow.
class PropertyDataFiles : public ::testing::Test {
 protected:
  void SetUp() override { ProgramFolder = folder.Text(); }
  void TearDown() override { ProgramFolder.clear(); }
  test::TempFolder folder;
};

TEST_F(PropertyDataFiles, ASpeciesOfNasaDatBecomesASubstance) {
  std::string record(NasaRecordSize, '\0');
  // The name is stored with its length in front: 2, then OH.
  record.replace(0, 3, "\x02OH");
  record[21] = 1;                     // one interval
  // F0 3F are the two highest bytes of the double 1.0 in little-endian order. The other six are
  // zero already, so the number fills offsets 25 to 32.
  record.replace(31, 2, "\xF0\x3F");  // molar mass 1
  // An empty record comes first, so OH is the second one and its InfoNo below is 2. The statement
  // writes it in lower case and must still find it.
  folder.Write("USERLIB/ZOL_SYSTEM/NASA.DAT", std::string(NasaRecordSize, '\0') + record);
  ASSERT_TRUE(test::Compile("s = Entropy(oh, T=300, P=100)"));
  ASSERT_EQ(SubstanceCount, 128);
  EXPECT_EQ(SubstanceTable[128].UCName, "OH");
  EXPECT_EQ(SubstanceTable[128].InfoNo, 2);
  const EquationRec& eqn = *CurrentEquation;
  EXPECT_EQ(eqn.FirstPropFunc->SubstanceNo, 128);
  EXPECT_EQ(eqn.FirstPropFunc->SubstanceArg, 0);
  // The constants are 300, 100 and the substance argument, in that order.
  ASSERT_EQ(eqn.NCons, 3);
  EXPECT_EQ(eqn.ConArray[2], 0);  // the substance argument

  ASSERT_TRUE(test::Compile("m = MolarMass(OH)"));  // now in the table
  // The second call finds the entry made by the first, so the count stays at 128 and no duplicate
  // is added.
  EXPECT_EQ(SubstanceCount, 128);
}

TEST_F(PropertyDataFiles, IsIdealGasOfASolidOrLiquidIsMinusOne) {
  // Without the data file the name is unknown; the file written next is what makes the same call
  // compile.
  EXPECT_FALSE(test::Compile("g = isIdealGas(Granite)"));
  EXPECT_EQ(ErrorState, ErrUnknownSubstance);

  folder.Write("USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS/fluids.txt", "Basalt\r\nGRANITE\r\n");
  ASSERT_TRUE(test::Compile("g = 2*isIdealGas(Granite)"));
  const EquationRec& eqn = *CurrentEquation;
  // The answer is known while compiling, so no object is made.
  EXPECT_EQ(eqn.FirstPropFunc, nullptr);
  ASSERT_EQ(eqn.NCons, 3);
  // The -1 is written as a difference of two constants, which with the factor 2 makes three
  // constants in all.
  EXPECT_EQ(eqn.ConArray[1] - eqn.ConArray[2], -1);
  EXPECT_FALSE(test::Compile("h = Enthalpy(Granite, T=1, P=2)"));  // other functions: unknown
  EXPECT_EQ(ErrorState, ErrUnknownSubstance);
}

}  // namespace
}  // namespace zol
