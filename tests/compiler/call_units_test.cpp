// Units of property-function calls and of calls of user routines, Modules
// and SubPrograms: verdicts of compiled equations, and result entries and
// property-object matching on hand-made unit stacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/property_object.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "core/window_table.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"
#include "units/builtin_call_units.h"
#include "units/equation_unit_check.h"
#include "core/messages.h"
#include "units/unit_strings.h"

namespace zol {
namespace {

using Units = std::vector<std::pair<std::string, std::string>>;

struct Verdict {
  SmallInt unitsOK = 0;
  std::string text;
};

// Compiles the lines, gives main variables ("x") and routine locals
// ("F:a") their units, marks every routine as called unless told otherwise,
// and records the equation `checked` (from 0; -1 the last).
Verdict CheckCall(const std::vector<std::string>& lines, const Units& units, int checked = -1,
                  bool called = true) {
  ResetAllGlobalState();
  test::LoadShippedUnitsTable();
  FormatInfo.DoAutoSetUnits = false;
  test::CheckLines(lines);
  EXPECT_LE(ErrorState, 0) << ErrorMessageText;
  for (const auto& [name, text] : units) {
    const size_t colon = name.find(':');
    if (colon == std::string::npos) {
      CurrentBlock = MainBlock;
      const std::int32_t n = FindVariable(name);
      EXPECT_GT(n, 0) << name;
      if (n > 0) MainBlock->Variable[n]->Units = text;
      continue;
    }
    const std::string routine = UpperCase(name.substr(0, colon));
    const std::string local = UpperCase(name.substr(colon + 1));
    bool found = false;
    for (std::int32_t r = 1; r <= NUserFunctions; ++r) {
      if (!UserFunctions[r] || UpperCase(UserFunctions[r]->Name) != routine) continue;
      for (ParRec* par = UserFunctions[r]->FirstParHndl; par; par = par->next)
        if (UpperCase(par->Name) == local) {
          par->Units = text;
          found = true;
        }
    }
    EXPECT_TRUE(found) << name;
  }
  for (std::int32_t r = 1; r <= NUserFunctions; ++r)
    if (UserFunctions[r]) UserFunctions[r]->IsCalled = called;
  const std::vector<EquationRec*> equations = test::MainEquations();
  const int k = checked < 0 ? static_cast<int>(equations.size()) - 1 : checked;
  EXPECT_LT(k, static_cast<int>(equations.size()));
  if (k >= static_cast<int>(equations.size())) return {};
  CurrentBlock = MainBlock;
  Verdict verdict;
  verdict.text = RecordEquationUnits(*equations[k], 0, 0, false);
  verdict.unitsOK = equations[k]->UnitsOK;
  return verdict;
}

struct Case {
  const char* name;
  std::vector<std::string> lines;
  Units units;
  SmallInt unitsOK;
  const char* text;
};

void ExpectVerdicts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Verdict verdict = CheckCall(c.lines, c.units);
    EXPECT_EQ(verdict.unitsOK, c.unitsOK);
    EXPECT_EQ(verdict.text, c.text);
  }
}

TEST(CallUnits, PropertyCalls) {
  const std::string enthalpy = "h = Enthalpy(Water, T=T1, P=P1)";
  const Units celsius = {{"T1", "C"}, {"P1", "kPa"}, {"h", "kJ/kg"}};
  ExpectVerdicts({
      {"temperature in K",
       {enthalpy},
       {{"T1", "K"}, {"P1", "kPa"}, {"h", "kJ/kg"}},
       100,
       "Enthalpy expects a temperature input with units of [C] but the units are [K]."},
      {"pressure in bar",
       {enthalpy},
       {{"T1", "C"}, {"P1", "bar"}, {"h", "kJ/kg"}},
       100,
       "Enthalpy expects a pressure input with units of [kPa] but the units are [bar]."},
      {"inputs in the unit system", {enthalpy}, celsius, 0, ""},
      {"constants without units", {"h = Enthalpy(Water, T=100, P=100)"}, {{"h", "kJ/kg"}}, 0, ""},
      {"result in J/kg",
       {enthalpy},
       {{"T1", "C"}, {"P1", "kPa"}, {"h", "J/kg"}},
       100,
       "The units of h [J/kg] and Enthalpy [kJ/kg] differ by a factor of 0.001."},
      {"brine concentration without units",
       {"r = Density(EG, T=0, C=40)"},
       {{"r", "kg/m^3"}},
       0,
       ""},
      {"substance constant", {"M = MolarMass(Air)"}, {{"M", "kg/kmol"}}, 0, ""},
      {"Temperature gives a relative scale",
       {"d = Temperature(Water, h=100, P=100) - T2"},
       {{"T2", "K"}, {"d", "K"}},
       100,
       "This equation has variables that involve both C and K temperature scales.  Check to "
       "ensure that temperatures are expressed in the proper scales. Right-click on the "
       "equation to disable unit checking."},
      {"inner call first",
       {"h = Enthalpy(Water, T=Temperature(Water, h=h2, P=P1), P=P1)"},
       {{"h2", "kJ/kg"}, {"P1", "kPa"}, {"h", "kJ/kg"}},
       0,
       ""},
  });
}

TEST(CallUnits, MolarMassAfterAnOunceConversion) {
  const Verdict verdict =
      CheckCall({"w = convert(oz, ml)", "M = MolarMass(Air)"}, {{"M", "g/gmol"}});
  EXPECT_EQ(verdict.unitsOK, 0) << verdict.text;
}

// Property calls replayed on a hand-made stack, matched with hand-made
// objects.
class PropertyCallReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    test::LoadShippedUnitsTable();
  }
  static UnitStackEntry Entry(const std::string& units, Extended value = 1) {
    UnitStackEntry entry;
    entry.Units = units;
    entry.Value = value;
    if (!units.empty()) entry.Factor = ParseUnitString(units, entry.Dims);
    return entry;
  }
  PropertyObject& AddObject(std::int32_t code, std::vector<std::int32_t> indicators) {
    objects_.push_back(std::make_unique<PropertyObject>());
    PropertyObject& obj = *objects_.back();
    obj.FuncCode = code;
    obj.NInputs = static_cast<std::int32_t>(indicators.size());
    for (size_t i = 0; i < indicators.size(); ++i) obj.Indicator[i] = indicators[i];
    if (objects_.size() > 1) objects_[objects_.size() - 2]->Next = &obj;
    return obj;
  }
  // Pushes the entries (first deepest) and replays one call code.
  UnitCheckStep Replay(const std::vector<UnitStackEntry>& entries, std::int32_t code) {
    for (const UnitStackEntry& entry : entries) run_.Stack[++run_.StackTop] = entry;
    ErrorState = 0;
    return CheckBuiltinCallUnits(run_, code);
  }
  void Start() {
    eqn_.FirstPropFunc.Head() = objects_.empty() ? nullptr : objects_.front().get();
    run_.Equation = &eqn_;
    run_.PropertyCursor = eqn_.FirstPropFunc;
  }
  void TearDown() override { eqn_.FirstPropFunc.Head() = nullptr; }

  std::vector<std::unique_ptr<PropertyObject>> objects_;
  EquationRec eqn_;
  UnitCheckRun run_;
};

TEST_F(PropertyCallReplay, ResultsInTheUnitSystem) {
  const struct {
    const char* name;
    std::int32_t code;
    long sub;
    UnitInfoRec settings;
    const char* units;
    const char* text;
    bool constant;
  } cases[] = {
      {"SpecHeat SI kJ mass", 216, 1, {}, "kJ/kg-K", "SpecHeat", false},
      {"SpecHeat J molar",
       216,
       1,
       {SI, Molar, CF, kP, Degrees, Joule},
       "J/kmol-K",
       "SpecHeat",
       false},
      {"SpecHeat English mass", 216, 1, {Eng}, "Btu/lbm-R", "SpecHeat", false},
      {"Viscosity English", 216, 2, {Eng}, "lb_m/ft-hr", "Viscosity", false},
      {"Fugacity SI bar", 216, 10, {SI, Mass, CF, baratm}, "bar", "Fugacity", false},
      {"Fugacity English atm", 216, 10, {Eng, Mass, CF, baratm}, "atm", "Fugacity", false},
      {"Fugacity SI kPa", 216, 10, {}, "kPa", "Fugacity", false},
      {"Fugacity English psia", 216, 10, {Eng}, "psia", "Fugacity", false},
      {"Quality", 215, 0, {}, "", "Quality", true},
      {"HumRat", 221, 0, {}, "-", "HumRat", true},
      {"RelHum", 222, 0, {}, "-", "RelHum", true},
      {"Density", 214, 2, {}, "kg/m^3", "Density", false},
      {"P_sat", 218, 2, {}, "kPa", "P_sat", false},
      {"DewPoint", 220, 0, {}, "C", "DewPt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    objects_.clear();
    run_ = UnitCheckRun{};
    UnitSettings = c.settings;
    AddObject(c.code, {1});
    Start();
    std::vector<UnitStackEntry> entries;
    if (c.sub > 0) entries.push_back(Entry("", c.sub));
    entries.push_back(Entry(""));         // the state input
    entries.push_back(Entry("", 99999));  // the substance
    EXPECT_EQ(Replay(entries, c.code), UnitCheckStep::Next);
    EXPECT_EQ(run_.StackTop, 1);
    EXPECT_EQ(run_.Right().Units, c.units);
    EXPECT_EQ(run_.Right().Text, c.text);
    EXPECT_EQ(run_.Right().IsConstant, c.constant);
    EXPECT_EQ(run_.Right().Value, 1);
  }
}

TEST_F(PropertyCallReplay, SubstanceConstantsKeepTheirSubCode) {
  AddObject(217, {});
  Start();
  EXPECT_EQ(Replay({Entry("", 2), Entry("", 99999)}, 217), UnitCheckStep::Next);
  EXPECT_EQ(run_.StackTop, 1);
  EXPECT_EQ(run_.Right().Units, "C");
  EXPECT_EQ(run_.Right().Text, "T_Crit");
  EXPECT_EQ(run_.Right().Value, 2);
}

TEST_F(PropertyCallReplay, ObjectsAreMatchedInTurn) {
  PropertyObject& first = AddObject(211, {1, 2});
  PropertyObject& second = AddObject(211, {2, 1});
  Start();
  // The first call checks T then P, the second P then T.
  Replay({Entry("C"), Entry("kPa"), Entry("")}, 211);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(run_.PropertyCursor, &second);
  Replay({Entry("C"), Entry("kPa"), Entry("")}, 211);
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText,
            "Enthalpy expects a temperature input with units of [C] but the units are [kPa].");
  EXPECT_NE(&first, run_.PropertyCursor);
}

TEST_F(PropertyCallReplay, CallsWithoutTheirObjectArePassedOver) {
  // An empty list, and a list without an object of the call's code: the
  // arguments stay, and the equation then fails the final test.
  Start();
  EXPECT_EQ(Replay({Entry("C"), Entry("")}, 213), UnitCheckStep::Next);
  EXPECT_EQ(run_.StackTop, 2);
  objects_.clear();
  run_ = UnitCheckRun{};
  AddObject(211, {1});
  Start();
  EXPECT_EQ(Replay({Entry("C"), Entry("")}, 213), UnitCheckStep::Next);
  EXPECT_EQ(run_.StackTop, 2);
  EXPECT_EQ(run_.PropertyCursor, objects_.front().get());
  // A stack short of the call's layout: message 9.
  run_.StackTop = 0;
  EXPECT_EQ(Replay({Entry("")}, 211), UnitCheckStep::EndLoop);
  EXPECT_EQ(ErrorState, ErrSyntaxOrUnknownFunction);
}

// Table calls on hand-made stacks, with stand-in table windows.
class TableCallReplay : public PropertyCallReplay {
 protected:
  void TearDown() override {
    WindowTable[ParametricTableSlot] = nullptr;
    WindowTable[LookupTableSlot] = nullptr;
    PropertyCallReplay::TearDown();
  }
  void Open(bool parametric, bool lookup) {
    WindowTable[ParametricTableSlot] = parametric ? &parametric_ : nullptr;
    WindowTable[LookupTableSlot] = lookup ? &lookup_ : nullptr;
    run_ = UnitCheckRun{};
  }
  ParametricTableWindow parametric_;
  LookupTableWindow lookup_;
};

TEST_F(TableCallReplay, MissingTables) {
  // Sub-code, table name, column, two rows.
  const auto statistics = [](long sub) {
    return std::vector<UnitStackEntry>{Entry("", sub), Entry("", 1), Entry("", 1), Entry("", 1),
                                       Entry("", 10)};
  };
  // TABLEVALUE without a Parametric table: 81.
  Open(false, true);
  EXPECT_EQ(Replay({Entry("", 7), Entry("", 1), Entry("", 2)}, 252), UnitCheckStep::EndLoop);
  EXPECT_EQ(ErrorState, ErrTableRunOutsideTable);
  // With one, a table name id below 1 ends the check unreported.
  Open(true, false);
  EXPECT_EQ(Replay({Entry("", 0), Entry("", 1), Entry("", 2)}, 252), UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, 0);
  // The statistics end unreported when their own table's window is missing:
  // MaxParametric (8) reads the Parametric table, MinLookup (9) the Lookup
  // table.
  Open(false, true);
  EXPECT_EQ(Replay(statistics(8), 243), UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, 0);
  Open(true, false);
  EXPECT_EQ(Replay(statistics(9), 243), UnitCheckStep::EndAtOnce);
  Open(false, true);
  EXPECT_EQ(Replay(statistics(9), 243), UnitCheckStep::NotChecked);
  // LOOKUPCOL of the current Lookup table without one: 66 with help topic 8;
  // of the Parametric table without one: 304.
  Open(false, false);
  EXPECT_EQ(Replay({Entry("", 1), Entry(""), Entry(""), Entry("", 0)}, 245),
            UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, ErrNoLookupTable);
  EXPECT_EQ(ErrorHelpContext, 8);
  Open(false, false);
  EXPECT_EQ(Replay({Entry("", 1), Entry(""), Entry(""), Entry("", -1001)}, 245),
            UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, ErrTableMissing);
  EXPECT_EQ(GetMessageText(ErrTableMissing), "A Parametric table must exist to use this command.");
  // INTERPOLATE of the current Lookup table without one; a short LOOKUP.
  Open(false, false);
  EXPECT_EQ(Replay({Entry("", 1), Entry("", 0), Entry(""), Entry(""), Entry(""), Entry("")}, 241),
            UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, ErrNoLookupTable);
  Open(false, true);
  EXPECT_EQ(Replay({Entry(""), Entry(""), Entry("")}, 244), UnitCheckStep::EndLoop);
  EXPECT_EQ(ErrorState, ErrSyntaxOrUnknownFunction);
}

TEST_F(TableCallReplay, RowAndColumnNumbersHaveNoUnits) {
  for (const std::int32_t code : {245, 246}) {
    SCOPED_TRACE(code);
    Open(false, true);
    std::vector<UnitStackEntry> entries = {Entry("m", 5), Entry("kg"), Entry("s"), Entry("", 0)};
    if (code == 246) entries.push_back(Entry("K"));
    EXPECT_EQ(Replay(entries, code), UnitCheckStep::Next);
    EXPECT_EQ(run_.StackTop, 1);
    EXPECT_EQ(run_.Right().Units, "");
    EXPECT_EQ(run_.Right().Factor, 1);
    EXPECT_EQ(run_.Right().Value, 1);
    EXPECT_FALSE(run_.Right().IsConstant);
    EXPECT_EQ(run_.Right().Text, code == 245 ? "LookupCol()" : "LookupRow()");
  }
}

// The table calls as the compiler leaves them, on a lookup file: the layout
// is read to the table, whose columns' units the check cannot read yet.
TEST(CallUnits, CompiledTableCalls) {
  test::TempFolder folder;
  const std::string file = "'" + folder.Write("f.txt", "-1 -2\nA3 x\nA3 y\n1 2\n2 4\n3 8\n") + "'";
  ExpectVerdicts({
      {"LOOKUP", {"y = Lookup(" + file + ", 2.5, 'y')"}, {{"y", "m"}}, UnitsNotChecked, ""},
      {"LOOKUPROW", {"r = LookupRow(" + file + ", 'y', 6)"}, {{"r", "m"}}, UnitsNotChecked, ""},
      {"INTERPOLATE",
       {"y = Interpolate(" + file + ", 'y', 'x', x=2)"},
       {{"y", "m"}},
       UnitsNotChecked,
       ""},
  });
}

TEST(CallUnits, ColumnArgumentMessages) {
  const struct {
    long sub;
    const char* function;
    const char* table;
  } cases[] = {{1, "SumParametric", "Parametric Table"},
               {3, "SumLookup", "Lookup Table"},
               {8, "MaxParametric", "Parametric Table"},
               {10, "MaxLookup", "Lookup Table"},
               {99, "TableValue", "Parametric Table"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub);
    ErrorState = 0;
    ErrorHelpContext = 5;
    ReportTableColumnArgument(c.sub);
    EXPECT_EQ(ErrorState, ErrColumnIndicator);
    EXPECT_EQ(ErrorHelpContext, 0);
    EXPECT_EQ(ErrorArgs[1], c.function);
    EXPECT_EQ(ErrorArgs[2], c.table);
  }
  ReportTableColumnArgument(1);
  EXPECT_EQ(GetMessageText(ErrColumnIndicator),
            "The column indicator argument for the SumParametric function must be an integer "
            "(indicating the column number) or a string constant or variable that holds the name "
            "of a variable in the Parametric Table.");
  ErrorState = 0;
  ReportTableColumnArgument(101);  // Probability
  EXPECT_EQ(ErrorState, 0);
}

const std::vector<std::string> kFunction = {"FUNCTION F(a)", "  F = 1", "END", "y = F(x)"};
const std::vector<std::string> kTwoParameters = {"FUNCTION F(a, b)", "  F = 1", "END",
                                                 "y = F(x, z)"};

TEST(CallUnits, UserFunctionParameters) {
  ExpectVerdicts({
      {"ANY accepts a length", kFunction, {{"F:a", "ANY"}, {"x", "m"}}, 0, ""},
      {"no units given a length",
       kFunction,
       {{"x", "m"}},
       100,
       "Units are not specified for parameter a in Function F but the units provided in the "
       "calling program are m"},
      {"kPa given Pa",
       kFunction,
       {{"F:a", "kPa"}, {"x", "Pa"}},
       100,
       "The units of parameter a in Function F [kPa] and the units provided to this Function "
       "[Pa] differ by a factor of 0.001."},
      {"kPa given bar",
       kFunction,
       {{"F:a", "kPa"}, {"x", "bar"}},
       100,
       "The units of parameter a in Function F [kPa] and the units provided to this Function "
       "[bar] differ by a factor of 100."},
      {"kPa given m",
       kFunction,
       {{"F:a", "kPa"}, {"x", "m"}},
       100,
       "The units of parameter a in Function F are kPa but the units provided in the calling "
       "program are m."},
      {"C given K",
       kFunction,
       {{"F:a", "C"}, {"x", "K"}},
       100,
       "F expects a temperature input with units of [C] but the units are [K]."},
      {"a later finding replaces an earlier one",
       kTwoParameters,
       {{"F:a", "kPa"}, {"x", "Pa"}, {"F:b", "C"}, {"z", "K"}},
       100,
       "F expects a temperature input with units of [C] but the units are [K]."},
      {"other dimensions end the walk",
       kTwoParameters,
       {{"F:a", "kPa"}, {"x", "m"}, {"F:b", "C"}, {"z", "K"}},
       100,
       "The units of parameter a in Function F are kPa but the units provided in the calling "
       "program are m."},
      {"result in the receiver's units", kFunction, {{"F:F", "m"}, {"y", "m"}}, 0, ""},
      {"result units from a string before a solve", kFunction, {{"F:F", "U$"}, {"y", "km"}}, 0, ""},
      {"result in other units",
       kFunction,
       {{"F:F", "m"}, {"y", "km"}},
       100,
       "The units of y [km] and F [m] differ by a factor of 1000."},
  });
}

TEST(CallUnits, RoutinesNotCalledAreNotReported) {
  const Verdict verdict = CheckCall(kFunction, {{"F:a", "kPa"}, {"x", "m"}}, -1, false);
  EXPECT_EQ(verdict.unitsOK, 0);
}

TEST(CallUnits, ProcedureOutputGivesTheResult) {
  const std::vector<std::string> lines = {"PROCEDURE P(a : b, c)", "  b := a", "  c := a", "END",
                                          "CALL P(x : y, z)"};
  const Verdict verdict = CheckCall(lines, {{"P:c", "m"}, {"z", "km"}, {"y", "m"}});
  EXPECT_EQ(verdict.unitsOK, 100);
  EXPECT_EQ(verdict.text, "The units of z [km] and c [m] differ by a factor of 1000.");
}

TEST(CallUnits, SubProgramCall) {
  const std::vector<std::string> lines = {"SUBPROGRAM S(x : y)", "  y = 2*x", "END",
                                          "CALL S(u : w)"};
  const struct {
    const char* name;
    const char* declared;
    const char* given;
    SmallInt unitsOK;
    const char* text;
  } cases[] = {
      {"ft for m", "m", "ft", 100,
       "The units of parameter x in SubProgram S [m] and the units provided to this SubProgram "
       "[ft] differ by a factor of 0.3048."},
      {"other dimensions", "m", "kg", 100,
       "The units of parameter x in SubProgram S are m but the units provided in the calling "
       "program are kg."},
      {"no units declared", "", "kg", 100,
       "Units are not specified for parameter x in SubProgram S but the units provided in the "
       "calling program are kg"},
      {"C given K", "C", "K", 100,
       "S expects a temperature input with units of [C] but the units are [K]."},
      {"ANY", "ANY", "kg", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllGlobalState();
    test::LoadShippedUnitsTable();
    FormatInfo.DoAutoSetUnits = false;
    test::CheckLines(lines);
    ASSERT_LE(ErrorState, 0) << ErrorMessageText;
    BlockRec& block = test::BlockNamed("S");
    block.Variable[block.VarNoIns[1]]->Units = c.declared;
    CurrentBlock = MainBlock;
    MainBlock->Variable[FindVariable("u")]->Units = c.given;
    block.inUse = false;
    EquationRec& eqn = *test::MainEquations().back();
    EXPECT_EQ(RecordEquationUnits(eqn, 0, 0, false), c.text);
    EXPECT_EQ(eqn.UnitsOK, c.unitsOK);
    EXPECT_EQ(CurrentBlock, MainBlock);
    EXPECT_TRUE(block.inUse);
  }
}

TEST(CallUnits, SubProgramSecondOutput) {
  ResetAllGlobalState();
  test::LoadShippedUnitsTable();
  FormatInfo.DoAutoSetUnits = false;
  test::CheckLines({"SUBPROGRAM S(x : y, v)", "  y = x", "  v = 2*x", "END", "CALL S(u : w, q)"});
  ASSERT_LE(ErrorState, 0) << ErrorMessageText;
  BlockRec& block = test::BlockNamed("S");
  block.Variable[block.VarNoOuts[2]]->Units = "m";
  CurrentBlock = MainBlock;
  MainBlock->Variable[FindVariable("q")]->Units = "ft";
  MainBlock->Variable[FindVariable("u")]->Units = "kg";  // not compared for output 2
  EquationRec& eqn = *test::MainEquations().back();
  EXPECT_EQ(RecordEquationUnits(eqn, 0, 0, false),
            "The units of parameter v in SubProgram S [m] and the units provided to this "
            "SubProgram [ft] differ by a factor of 0.3048.");
}

}  // namespace
}  // namespace zol
