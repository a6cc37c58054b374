// The property functions' units in every unit setting, the independent-
// property boxes and the example calls of the fluid-properties mode.
#include "windows/dialogs/function_info/property_examples.h"

#include <gtest/gtest.h>

#include "core/substance_table.h"

namespace zol {
namespace {

// CF and KR name a pair of units each, and the unit system picks one: CF is C in SI and F in
// English, KR is K or R.
UnitInfoRec Units(UnitType system, SpecificType specific, TUnitType t, PUnitType p, EnergyType e) {
  UnitInfoRec units;
  units.Units = system;
  units.Specific = specific;
  units.TUnits = t;
  units.PUnits = p;
  units.EUnits = e;
  return units;
}

// Checks the exact unit text, blanks included, of every function number from 0 to 39 under four
// settings, then the unit choices those settings do not cover.
TEST(PropFuncUnits, EveryFunctionInEveryUnitSetting) {
  const UnitInfoRec siMass = Units(SI, Mass, CF, kP, kJoule);
  const UnitInfoRec siMolarJ = Units(SI, Molar, KR, baratm, Joule);
  const UnitInfoRec engMass = Units(Eng, Mass, CF, kP, kJoule);
  // Pa and Joule are set on purpose: English units ignore the energy choice and still give Btu,
  // and a pressure unit of Pa reads as [atm].
  const UnitInfoRec engMolar = Units(Eng, Molar, KR, Pa, Joule);
  const char* temperature[] = {"[C]", "[K]", "[F]", "[R]"};
  const char* pressure[] = {"[kPa]", "[bar]", "[psia]", "[atm]"};
  const char* volume[] = {"[m3/kg]", "[m3/kmol]", "[ft3/lbm]", "[ft3/lbmol]"};
  // The texts in J start with a blank, unlike those in kJ, and the comparison is exact, so the
  // blank must stay.
  const char* energy[] = {"[kJ/kg]", " [J/kmol]", "[Btu/lbm]", "[Btu/lbmol]"};
  // The molar text in J says kgmol, whereas the one in kJ, checked further down, says kmol.
  const char* entropy[] = {"[kJ/kg-K]", " [J/kgmol-K]", "[Btu/lbm-R]", "[Btu/lbmol-R]"};
  const char* fraction[] = {"[-]", "[-]", "[-]", "[-]"};
  const char* none[] = {"", "", "", ""};
  struct Row {
    int no;
    std::array<const char*, 4> texts;  // SI mass, SI molar in J, English mass, English molar
  };
  // The parameter is a reference to an array of exactly four texts, so a list of any other length
  // does not compile.
  auto row = [](int no, const char* const(&t)[4]) { return Row{no, {t[0], t[1], t[2], t[3]}}; };
  // Function 34 expects [K] and [R] even in the settings that use C and F, so it cannot share the
  // temperature row. Number 0 names no function and gives an empty text.
  const Row rows[] = {
      {1, {"[kg/kmol]", "[kg/kmol]", "[lbm/lbmol]", "[lbm/lbmol]"}},
      row(2, temperature),
      row(3, pressure),
      {4, {"[kg/m3]", "[kmol/m3]", "[lbm/ft3]", "[lbmol/ft3]"}},
      row(5, volume),
      row(6, energy),
      row(7, energy),
      row(8, entropy),
      row(9, fraction),
      {10, {"[W/m-K]", "[W/m-K]", "[Btu/hr-ft-R]", "[Btu/hr-ft-R]"}},
      row(11, entropy),
      {12, {"[kg/m-s]", "[kg/m-s]", "[lbm/ft-hr]", "[lbm/ft-hr]"}},
      row(13, temperature),
      row(14, temperature),
      {15, {"[kg/kg]", "[kg/kg]", "[lbm/lbm]", "[lbm/lbm]"}},
      row(16, fraction),
      row(17, temperature),
      row(18, pressure),
      row(19, volume),
      row(20, fraction),
      row(21, fraction),
      {22, {"[m/s]", "[m/s]", "[ft/s]", "[ft/s]"}},
      {23, {"[N/m]", "[N/m]", "[lbf/ft]", "[lbf/ft]"}},
      {24, {"[1/K]", "[1/K]", "[1/R]", "[1/R]"}},
      row(25, entropy),
      row(26, entropy),
      row(27, none),
      row(28, pressure),
      row(29, temperature),
      {30, {"[debye]", "[debye]", "[debye]", "[debye]"}},
      row(31, temperature),
      row(32, pressure),
      row(33, energy),
      {34, {"[K]", "[K]", "[R]", "[R]"}},
      {35, {"[m]", "[m]", "[ft]", "[ft]"}},
      row(36, none),
      row(37, temperature),
      row(38, none),
      row(39, none),
      row(0, none),
  };
  // The order must match the four columns of each row, since one index selects both the setting
  // and the expected text.
  const UnitInfoRec* settings[] = {&siMass, &siMolarJ, &engMass, &engMolar};
  for (const Row& r : rows) {
    for (int s = 0; s < 4; ++s) {
      SCOPED_TRACE("function " + std::to_string(r.no) + ", setting " + std::to_string(s));
      EXPECT_EQ(PropFuncUnits(r.no, *settings[s]), r.texts[static_cast<std::size_t>(s)]);
    }
  }
  // The settings the four columns leave out.
  EXPECT_EQ(PropFuncUnits(3, Units(SI, Mass, CF, Pa, kJoule)), "[Pa]");
  EXPECT_EQ(PropFuncUnits(3, Units(SI, Mass, CF, MPa, kJoule)), "[MPa]");
  // In English units baratm gives [atm], the same text as Pa gives in the table above.
  EXPECT_EQ(PropFuncUnits(3, Units(Eng, Mass, CF, baratm, kJoule)), "[atm]");
  EXPECT_EQ(PropFuncUnits(6, Units(SI, Mass, CF, kP, Joule)), " [J/kg]");
  EXPECT_EQ(PropFuncUnits(6, Units(SI, Molar, CF, kP, kJoule)), "[kJ/kmol]");
  EXPECT_EQ(PropFuncUnits(8, Units(SI, Mass, CF, kP, Joule)), " [J/kg-K]");
  EXPECT_EQ(PropFuncUnits(8, Units(SI, Molar, CF, kP, kJoule)), "[kJ/kmol-K]");
  EXPECT_EQ(PropFuncUnits(2, Units(Eng, Mass, KR, kP, kJoule)), "[R]");
}

class PropertyBoxes : public ::testing::Test {
 protected:
  void SetUp() override { BuildSubstanceTable(); }
  // Turns a name into the function number that the calls under test take: its place in
  // PropertyFunctionTable counted from 1. The name must be one that the table holds, because the
  // result is a pointer distance from the table's start.
  static int No(const std::string& name) {
    return static_cast<int>(FindPropertyFunction(name) - PropertyFunctionTable.data()) + 1;
  }
  // Left at its defaults, which the texts expected below take to be SI, by mass and in kJ.
  UnitInfoRec units;
};

// The box entries are property codes, such as 1 for temperature, 2 for pressure, 4 for internal
// energy and 5 for enthalpy. A function's own property is missing from its lists: ENTHALPY leaves
// out 5 and TEMPERATURE leaves out 1.
TEST_F(PropertyBoxes, EachKindAndFunctionOffersItsStateArguments) {
  struct Case {
    const char* function;
    SubstanceKind kind;
    int fluidType;
    std::vector<int> box1;
    int shown1;
    bool visible2;
    // A place in box1 counted from 0, not a property code. For an ideal gas's TEMPERATURE, place 3
    // of {2, 3, 4, 5, 6} is code 5, enthalpy. An empty box has -1.
    std::vector<int> box2;
    int shown2;
    bool enabled1;
  };
  // A hidden second box can still have its entries, as for the ideal gas, so that a later choice
  // in the first box can bring it into view. For T_SAT and P_SAT it is empty, because the one
  // argument is fixed.
  const Case cases[] = {
      // Real fluid, enthalpy: every property but enthalpy; pressure second.
      {"ENTHALPY",
       SubstanceKind::RealFluids,
       2,
       {1, 2, 3, 4, 6, 7},
       0,
       true,
       {1, 2, 3, 4, 6, 7},
       1,
       true},
      // Quality offers no pressure in the second box and shows enthalpy.
      {"QUALITY",
       SubstanceKind::RealFluids,
       2,
       {1, 2, 3, 4, 5, 6},
       0,
       true,
       {1, 3, 4, 5, 6},
       3,
       true},
      // Moist air: temperature and enthalpy first, the humidity second.
      {"ENTHALPY", SubstanceKind::AirH2O, 3, {1}, 0, true, {8, 9, 10, 11}, 1, true},
      {"WETBULB", SubstanceKind::AirH2O, 3, {1, 5}, 0, true, {9, 10, 11}, 1, true},
      // An ideal gas's temperature: from its fourth entry, one box.
      {"TEMPERATURE",
       SubstanceKind::IdealGases,
       1,
       {2, 3, 4, 5, 6},
       3,
       false,
       {2, 3, 4, 5, 6},
       1,
       true},
      {"CP",
       SubstanceKind::IdealGases,
       1,
       {1, 2, 3, 4, 5, 6},
       0,
       false,
       {1, 2, 3, 4, 5, 6},
       1,
       false},
      // One fixed argument.
      {"T_SAT", SubstanceKind::RealFluids, 2, {2}, 0, false, {}, -1, false},
      {"P_SAT", SubstanceKind::RealFluids, 2, {1}, 0, false, {}, -1, false},
      // A brine: temperature and concentration, neither to choose.
      {"DENSITY", SubstanceKind::Brines, 102, {1}, 0, true, {ConcentrationEntry}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    const IndependentProperties boxes =
        ChooseIndependentProperties(No(c.function), c.kind, c.fluidType);
    EXPECT_TRUE(boxes.groupVisible);
    EXPECT_EQ(boxes.box1.entries, c.box1);
    EXPECT_EQ(boxes.box1.shown, c.shown1);
    EXPECT_EQ(boxes.box1.enabled, c.enabled1);
    EXPECT_EQ(boxes.box2.visible, c.visible2);
    EXPECT_EQ(boxes.box2.entries, c.box2);
    EXPECT_EQ(boxes.box2.shown, c.shown2);
  }
  // Molar mass depends on the substance alone, so the whole group is hidden and the first box
  // stays empty.
  const IndependentProperties molarMass =
      ChooseIndependentProperties(No("MOLARMASS"), SubstanceKind::RealFluids, 2);
  EXPECT_FALSE(molarMass.groupVisible);
  EXPECT_TRUE(molarMass.box1.entries.empty());
  EXPECT_EQ(IndependentPropertyText(ConcentrationEntry, units), "Concentration [%]");
  EXPECT_EQ(IndependentPropertyText(4, units), "Spec. int. energy [kJ/kg]");
  // The blank before the bracket goes together with the units.
  EXPECT_EQ(CutUnits("Spec. int. energy [kJ/kg]"), "Spec. int. energy");
}

// The two boxes must not show the same property. The box that was not touched gives way, and each
// step below starts from the state the previous one left.
TEST_F(PropertyBoxes, TheSamePropertyTwiceMovesTheOtherBoxOn) {
  IndependentProperties boxes =
      ChooseIndependentProperties(No("ENTHALPY"), SubstanceKind::RealFluids, 2);
  // Box 2 takes temperature, which box 1 shows: box 1 moves one entry on.
  boxes.box2.shown = 0;
  // The false says that the second box was the one changed, so the first one moves from place 0 to
  // place 1, which is code 2, pressure.
  IndependentPropertyChanged(boxes, false, No("ENTHALPY"), 2, units);
  EXPECT_EQ(boxes.box1.Entry(), 2);
  // Box 1 takes box 2's temperature again: box 2 goes to the entry after it.
  boxes.box1.shown = 0;
  IndependentPropertyChanged(boxes, true, No("ENTHALPY"), 2, units);
  EXPECT_EQ(boxes.box2.Entry(), 2);
  // Box 2 on its last entry goes back to its first.
  boxes.box2.shown = 5;
  boxes.box1.shown = 5;
  // Both boxes stand on place 5, the last of six. The second box has no entry after it and wraps
  // round to place 0.
  IndependentPropertyChanged(boxes, true, No("ENTHALPY"), 2, units);
  EXPECT_EQ(boxes.box2.shown, 0);

  // An ideal gas's enthalpy fixes its temperature: no second box.
  IndependentProperties gas =
      ChooseIndependentProperties(No("TEMPERATURE"), SubstanceKind::IdealGases, 1);
  gas.box1.shown = 0;  // pressure
  // Pressure does not fix the temperature of an ideal gas, so the second box has to appear. It
  // starts out hidden because the first box opens on enthalpy.
  IndependentPropertyChanged(gas, true, No("TEMPERATURE"), 1, units);
  EXPECT_TRUE(gas.box2.visible);
  gas.box1.shown = 3;  // enthalpy
  IndependentPropertyChanged(gas, true, No("TEMPERATURE"), 1, units);
  EXPECT_FALSE(gas.box2.visible);
}

// Builds each example from the untouched default boxes. The subscript is appended to every
// variable, so "[1]" gives h[1], T[1] and P[1]. Moist air gets the pressure as a third argument
// beyond the two boxes, a brine's density has no left-hand side, and an empty substance gives an
// empty example.
TEST_F(PropertyBoxes, ExamplesForEveryKindSubscriptAndSeparator) {
  struct Case {
    SubstanceKind kind;
    const char* substance;
    const char* function;
    int fluidType;
    const char* subscript;
    char separator;
    const char* example;
  };
  // Names with a blank or a comma are put in quotes, and the comma in 'Glycol, 30%' must survive
  // the change to semicolons. The single apostrophe in O'Brien must not count as an opening quote,
  // or the separators after it would stay commas.
  const Case cases[] = {
      {SubstanceKind::RealFluids, "Water", "ENTHALPY", 2, "1", ',', "h1=Enthalpy(Water,T=T1,P=P1)"},
      {SubstanceKind::RealFluids, "Water", "ENTHALPY", 2, "[1]", ',',
       "h[1]=Enthalpy(Water,T=T[1],P=P[1])"},
      {SubstanceKind::RealFluids, "Water", "MOLARMASS", 2, "1", ',', "MW1=MolarMass(Water)"},
      {SubstanceKind::RealFluids, "Water", "ENTHALPY", 2, "1", ';', "h1=Enthalpy(Water;T=T1;P=P1)"},
      {SubstanceKind::RealFluids, "R 134a", "ENTROPY", 2, "2", ',',
       "s2=Entropy('R 134a',T=T2,P=P2)"},
      {SubstanceKind::RealFluids, "Glycol, 30%", "ENTROPY", 2, "2", ';',
       "s2=Entropy('Glycol, 30%';T=T2;P=P2)"},
      {SubstanceKind::RealFluids, "R134a", "T_SAT", 2, "1", ',', "T_sat1=T_sat(R134a,P=P1)"},
      {SubstanceKind::Brines, "EG", "DENSITY", 102, "1", ',', "Density(EG,T=T1,C=C1)"},
      {SubstanceKind::AirH2O, "AirH2O", "ENTHALPY", 3, "1", ',',
       "h1=Enthalpy(AirH2O,T=T1,D=DP1,P=P1)"},
      {SubstanceKind::AirH2O, "AirH2O", "ENTHALPY", 3, "[1]", ',',
       "h[1]=Enthalpy(AirH2O,T=T[1],D=DP[1],P=P[1])"},
      {SubstanceKind::IdealGases, "N2", "ENTHALPY", 1, "1", ',', "h1=Enthalpy(N2,T=T1)"},
      {SubstanceKind::Nasa, "CH4", "CP", 1, "1", ',', "cp1=Cp(CH4,T=T1)"},
      {SubstanceKind::RealFluids, "O'Brien", "ENTHALPY", 2, "1", ';',
       "h1=Enthalpy(O'Brien;T=T1;P=P1)"},
      {SubstanceKind::Brines, "EG", "DENSITY", 102, "1", ';', "Density(EG;T=T1;C=C1)"},
      {SubstanceKind::RealFluids, "", "ENTHALPY", 2, "1", ',', ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const IndependentProperties boxes =
        ChooseIndependentProperties(No(c.function), c.kind, c.fluidType);
    EXPECT_EQ(PropertyExample(No(c.function), c.substance, c.kind, c.fluidType, boxes, c.subscript,
                              c.separator),
              c.example);
  }
  // The separator of the other modes' examples spares quoted texts.
  EXPECT_EQ(WithArgumentSeparator("CALL R('deg, rad', x, y : r)", ';'),
            "CALL R('deg, rad'; x; y : r)");
  // A subscript too long for the edit line is cut.
  const IndependentProperties boxes =
      ChooseIndependentProperties(No("ENTHALPY"), SubstanceKind::RealFluids, 2);
  // The limit applies to the whole example, not to each subscript: the "h" and its 300 digits
  // alone exceed it, so exactly 255 characters remain.
  EXPECT_EQ(PropertyExample(No("ENTHALPY"), "Water", SubstanceKind::RealFluids, 2, boxes,
                            std::string(300, '9'))
                .size(),
            255u);
}

}  // namespace
}  // namespace zol
