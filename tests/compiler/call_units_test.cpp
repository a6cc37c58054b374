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
#include "core/table_columns.h"
#include "core/variable_lookup.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"
#include "tests/tables/table_fixture.h"
#include "units/builtin_call_units.h"
#include "units/equation_unit_check.h"
#include "core/messages.h"
#include "units/unit_strings.h"

namespace zol {
namespace {

using Units = std::vector<std::pair<std::string, std::string>>;

// The outcome of checking one equation: in these tests unitsOK is 0 with an empty text when
// nothing was found, and 100 together with the message of the finding.
struct Verdict {
  SmallInt unitsOK = 0;
  std::string text;
};

// Compiles the lines, gives main variables ("x") and routine locals
// ("F:a") their units, marks every routine as called unless told otherwise,
// and records the equation `checked` (from 0; -1 the last).
Verdict CheckCall(const std::vector<std::string>& lines, const Units& units, int checked = -1,
                  bool called = true) {
  // The reset comes first, because the units table and the setting made below are global state
  // too. Each call thus starts without variables or routines of the call before.
  ResetAllGlobalState();
  test::LoadShippedUnitsTable();
  FormatInfo.DoAutoSetUnits = false;
  test::CheckLines(lines);
  // Values below zero pass here; an error above zero means the lines did not compile.
  EXPECT_LE(ErrorState, 0) << ErrorMessageText;
  for (const auto& [name, text] : units) {
    // A name without a colon is a main variable. "F:a" is cut into routine F and local a, and both
    // parts are compared in upper case.
    const size_t colon = name.find(':');
    if (colon == std::string::npos) {
      CurrentBlock = MainBlock;
      // FindVariable is given no block, so CurrentBlock is set to the main program before the
      // lookup. A name that is not found fails the test, since the check would otherwise run
      // without the units the case relies on.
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
      // The list holds the function's result under the function's own name as well, so "F:F" sets
      // the units of what F returns.
      for (ParRec* par = UserFunctions[r]->FirstParHndl; par; par = par->next)
        if (UpperCase(par->Name) == local) {
          par->Units = text;
          found = true;
        }
    }
    EXPECT_TRUE(found) << name;
  }
  // Findings about a routine's parameters depend on this mark; RoutinesNotCalledAreNotReported
  // passes false to show it.
  for (std::int32_t r = 1; r <= NUserFunctions; ++r)
    if (UserFunctions[r]) UserFunctions[r]->IsCalled = called;
  const std::vector<EquationRec*> equations = test::MainEquations();
  // With three equations, -1 picks index 2. For a CALL with two outputs the last equation is the
  // one of the second output.
  const int k = checked < 0 ? static_cast<int>(equations.size()) - 1 : checked;
  EXPECT_LT(k, static_cast<int>(equations.size()));
  if (k >= static_cast<int>(equations.size())) return {};
  CurrentBlock = MainBlock;
  Verdict verdict;
  // The check gives its message as return value and stores the verdict in the equation, so UnitsOK
  // is read after the call.
  verdict.text = RecordEquationUnits(*equations[k], 0, 0, false);
  verdict.unitsOK = equations[k]->UnitsOK;
  return verdict;
}

// One row of a verdict table: the program lines, the units to set and the expected result for the
// last equation.
struct Case {
  const char* name;
  std::vector<std::string> lines;
  Units units;
  SmallInt unitsOK;
  const char* text;
};

// Compiles each row from a fresh state through CheckCall, so rows do not influence one another and
// may reuse names with other units.
void ExpectVerdicts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Verdict verdict = CheckCall(c.lines, c.units);
    EXPECT_EQ(verdict.unitsOK, c.unitsOK);
    EXPECT_EQ(verdict.text, c.text);
  }
}

TEST(CallUnits, PropertyCalls) {
  // Most rows share this equation and differ in a single unit, so that the message can be traced
  // to one input or to the result. With h in J/kg the factor is 0.001, because 1 J/kg is 0.001
  // kJ/kg.
  const std::string enthalpy = "h = Enthalpy(Water, T=T1, P=P1)";
  // The units that agree with the default unit system, used for the row without a finding. K is
  // refused for T1 although it is a temperature as well.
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

// The conversion is compiled first and the molar mass is what gets checked, being the last
// equation. The verdict must not suffer from the ounce in the line before; g/gmol is numerically
// the same as kg/kmol.
TEST(CallUnits, MolarMassAfterAnOunceConversion) {
  const Verdict verdict =
      CheckCall({"w = convert(oz, ml)", "M = MolarMass(Air)"}, {{"M", "g/gmol"}});
  EXPECT_EQ(verdict.unitsOK, 0) << verdict.text;
}

// Property calls replayed on a hand-made stack, matched with hand-made
// objects.
class PropertyCallReplay : public ::testing::Test {
 protected:
  // Also called by hand inside a test that loops over its cases, where each case needs the state
  // of a new test.
  void SetUp() override {
    ResetAllGlobalState();
    test::LoadShippedUnitsTable();
  }
  // Builds a stack entry as if an operand had been pushed. With empty units nothing is parsed and
  // Factor and Dims keep their defaults; otherwise ParseUnitString returns the factor and fills in
  // the dimensions.
  static UnitStackEntry Entry(const std::string& units, Extended value = 1) {
    UnitStackEntry entry;
    entry.Units = units;
    entry.Value = value;
    if (!units.empty()) entry.Factor = ParseUnitString(units, entry.Dims);
    return entry;
  }
  // Appends an object for one property call and links it behind the previous one. The list holds
  // unique_ptrs, so the returned reference and the Next links stay valid while objects_ grows,
  // until it is cleared. The indicators name the inputs in order: {1, 2} is temperature, then
  // pressure.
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
    // StackTop is raised before the write, so the first entry on an empty stack has index 1.
    // Entries left by an earlier call stay below the new ones.
    for (const UnitStackEntry& entry : entries) run_.Stack[++run_.StackTop] = entry;
    // Cleared before the call so that an error found afterwards belongs to this replay.
    ErrorState = 0;
    return CheckBuiltinCallUnits(run_, code);
  }
  // Hands the list to the equation and sets the cursor to its front. It must run after the objects
  // are added, since it takes the head of the list as it is at that moment, or null when there is
  // none.
  void Start() {
    eqn_.FirstPropFunc.Head() = objects_.empty() ? nullptr : objects_.front().get();
    run_.Equation = &eqn_;
    run_.PropertyCursor = eqn_.FirstPropFunc;
  }
  // The objects belong to objects_, so the equation's list is emptied before eqn_ is destroyed.
  void TearDown() override { eqn_.FirstPropFunc.Head() = nullptr; }

  std::vector<std::unique_ptr<PropertyObject>> objects_;
  EquationRec eqn_;
  UnitCheckRun run_;
};

TEST_F(PropertyCallReplay, ResultsInTheUnitSystem) {
  // Each row gives a call code, a sub-code and the unit settings. Fields left out keep their
  // defaults: {} stands for SI with mass, kJ, C and kPa, while {Eng} changes the system alone and
  // still gives results per mass. A sub of 0 marks a call that pushes no sub-code.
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
    // Repeats the fixture's setup for each row, and comes before the row's settings because the
    // reset would undo them.
    SetUp();
    // Until Start runs, the equation's list still points to the object just destroyed. Start must
    // therefore come before the replay.
    objects_.clear();
    run_ = UnitCheckRun{};
    UnitSettings = c.settings;
    // The single indicator matches the one state input pushed below.
    AddObject(c.code, {1});
    Start();
    std::vector<UnitStackEntry> entries;
    // The sub-code lies deepest, under the state input and the substance, so the stack holds three
    // entries with it and two without.
    if (c.sub > 0) entries.push_back(Entry("", c.sub));
    entries.push_back(Entry(""));         // the state input
    entries.push_back(Entry("", 99999));  // the substance
    EXPECT_EQ(Replay(entries, c.code), UnitCheckStep::Next);
    // The call takes all its entries and leaves its result in their place. The result's value is
    // 1, also where the sub-code was 2 or 10, so the sub-code does not remain on the stack as a
    // value.
    EXPECT_EQ(run_.StackTop, 1);
    EXPECT_EQ(run_.Right().Units, c.units);
    EXPECT_EQ(run_.Right().Text, c.text);
    EXPECT_EQ(run_.Right().IsConstant, c.constant);
    EXPECT_EQ(run_.Right().Value, 1);
  }
}

TEST_F(PropertyCallReplay, SubstanceConstantsKeepTheirSubCode) {
  // A substance constant has no state inputs: the object has no indicators, and the stack holds
  // just the sub-code and the substance.
  AddObject(217, {});
  Start();
  EXPECT_EQ(Replay({Entry("", 2), Entry("", 99999)}, 217), UnitCheckStep::Next);
  EXPECT_EQ(run_.StackTop, 1);
  EXPECT_EQ(run_.Right().Units, "C");
  EXPECT_EQ(run_.Right().Text, "T_Crit");
  // Unlike the property calls above, whose result has the value 1, the sub-code 2 stays as the
  // value here.
  EXPECT_EQ(run_.Right().Value, 2);
}

TEST_F(PropertyCallReplay, ObjectsAreMatchedInTurn) {
  // Both objects have the same call code and differ in the order of their inputs, so the outcome
  // tells which of them was used.
  PropertyObject& first = AddObject(211, {1, 2});
  PropertyObject& second = AddObject(211, {2, 1});
  Start();
  // The first call checks T then P, the second P then T.
  Replay({Entry("C"), Entry("kPa"), Entry("")}, 211);
  EXPECT_EQ(ErrorState, 0);
  // The cursor moves past an object once its call is checked. The next call then takes the second
  // object, although the first would match its code too.
  EXPECT_EQ(run_.PropertyCursor, &second);
  // The entries are the same as before, but the second object reads them as pressure and then
  // temperature. The kPa entry is thus taken for the temperature.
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
  // Next without an error means that the check goes on; both entries are still there, where a
  // matched call would have left one.
  EXPECT_EQ(Replay({Entry("C"), Entry("")}, 213), UnitCheckStep::Next);
  EXPECT_EQ(run_.StackTop, 2);
  objects_.clear();
  run_ = UnitCheckRun{};
  // The object has code 211 while the call is 213. The cursor must stay on it, so that a later
  // call with code 211 can still find it.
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

// Table calls on hand-made stacks over tables of the table store: the Lookup
// table "Data" and the Parametric table "Table 1" over Q in kW and P in kPa.
class TableCallReplay : public PropertyCallReplay {
 protected:
  // The base class resets the global state first; only after that is there a main program to make
  // current.
  void SetUp() override {
    PropertyCallReplay::SetUp();
    CurrentBlock = MainBlock;
  }
  void TearDown() override {
    // A test may have registered an owner that is one of its local objects. Taking it back here
    // keeps the global pointer from outliving that object.
    SetLookupFileReader(nullptr);
    PropertyCallReplay::TearDown();
  }
  static TableForm& MakeData() {
    // The titles below are handed out one for each column, so their number must equal the 5 given
    // here; with more columns the loop would read past the array.
    TableForm& table = test::MakeLookupTable(3, 5, "Data");
    // A title is the column's name, a carriage return and the units in brackets. "Bad" has units
    // that cannot be parsed and "N" has none, which gives the failure case and the case of a
    // result without units.
    const char* titles[] = {"x\r[m]", "T\r[C]", "Tabs\r[K]", "Bad\r[qq]", "N"};
    int i = 0;
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next) link->Title = titles[i++];
    return table;
  }
  void MakeTable1() {
    // The table's columns are tied to main variables by number, and their units come from those
    // variables and not from a title.
    const auto q = static_cast<SmallInt>(test::AddMainVariable("Q", "kW"));
    const auto p = static_cast<SmallInt>(test::AddMainVariable("P", "kPa"));
    test::MakeParametricTable(2, {q, p}, "Table 1");
    // Row 1 of P is the one cell given a value here. The TABLEVALUE cases use it to tell a stored
    // value from an empty cell.
    TableWindows[ParametricKind]->theDataLink(2)->Data[1] = 101.3;
  }
  // A main-program string variable holding text; its number.
  static std::int32_t StringVariable(const std::string& name, const std::string& text) {
    // The variable's value is the pool id of the text. Calls refer to the variable by the number
    // returned here.
    const std::int32_t n = test::AddMainVariable(name);
    MainBlock->Variable[n]->Value = InternString(text);
    return n;
  }
  // On the stack a string is its pool id without units, so it looks like any other number; the
  // position in the call's layout decides how it is read.
  static UnitStackEntry Str(const std::string& text) { return Entry("", InternString(text)); }
  static UnitStackEntry Num(Extended value) { return Entry("", value); }

 public:
  // Replays a call on an empty stack with no traces of earlier errors. The help topic and the
  // message text are cleared here because Replay clears ErrorState alone.
  UnitCheckStep ReplayFresh(const std::vector<UnitStackEntry>& entries, std::int32_t code) {
    run_ = UnitCheckRun{};
    ErrorHelpContext = 0;
    ErrorMessageText.clear();
    return Replay(entries, code);
  }
};

constexpr Extended Tab1 = -1;  // the Lookup table's first tab
// The statistics and TABLEVALUE take their column as one number. A small number is the column
// itself, ColumnString plus a pool id gives its name, and ColumnVariable plus a variable's number
// names a string variable that holds it. The string with id 5, for example, is passed as 32771.
constexpr Extended ColumnString = 32766;
constexpr Extended ColumnVariable = 65532;

// One table call and the single entry it must leave. The value tells calls whose result is just a
// placeholder 1 from those that keep a sub-code or read a cell.
struct TableResult {
  const char* name;
  std::int32_t code;
  std::vector<UnitStackEntry> entries;  // built in the test, first deepest
  const char* units;
  const char* text;
  bool constant;
  Extended value;
};

void ExpectResults(TableCallReplay& replay, const std::vector<TableResult>& cases,
                   UnitCheckRun& run) {
  for (const TableResult& c : cases) {
    // The run parameter must be the fixture's own run_: the replay resets and fills that object,
    // and it is read here after the call. It is handed in because the member is not accessible
    // from outside the class.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(replay.ReplayFresh(c.entries, c.code), UnitCheckStep::Next);
    EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
    EXPECT_EQ(run.StackTop, 1);
    EXPECT_EQ(run.Right().Units, c.units);
    EXPECT_EQ(run.Right().Text, c.text);
    EXPECT_EQ(run.Right().IsConstant, c.constant);
    EXPECT_EQ(run.Right().Value, c.value);
  }
}

// One table call that must stop the check. An error of 0 means that it stops without reporting
// anything.
struct TableFailure {
  const char* name;
  std::int32_t code;
  std::vector<UnitStackEntry> entries;
  UnitCheckStep step;
  int error;
  const char* message;  // the formatted message; empty: not compared
  std::int32_t help;
};

void ExpectFailures(TableCallReplay& replay, const std::vector<TableFailure>& cases) {
  for (const TableFailure& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(replay.ReplayFresh(c.entries, c.code), c.step);
    EXPECT_EQ(ErrorState, c.error);
    // An empty message skips the text and leaves the error number to be compared. The help topic
    // is compared in each row, with 0 for none.
    if (*c.message) {
      EXPECT_EQ(GetMessageText(ErrorState), c.message);
    }
    EXPECT_EQ(ErrorHelpContext, c.help);
  }
}

TEST_F(TableCallReplay, ColumnValuesTakeTheColumnsUnits) {
  // Table -1 is this table, -1001 the Parametric table and 0 the table shown. Columns are given as
  // "#2" or by name in either case, so "#2" and "t" both lead to T in C.
  MakeData();
  // Differentiate gives the quotient of two columns' units: "#3" over "#1" is (K)/(m), and
  // direction -1 turns it round to (m)/(K). A column without units leaves its half empty: ()/(m).
  MakeTable1();
  // A table can be named by a string variable, passed as 36001 plus the variable's number. The
  // text "Data" then leads to the same table as -1.
  const std::int32_t name = StringVariable("F$", "Data");
  // INTERPOLATE: sub-code, table, result column, searched column, direction,
  // value.  LOOKUP: sub-code, table, row, column, by-name flag.
  ExpectResults(*this,
                {
                    {"Interpolate by number",
                     241,
                     {Num(3), Num(Tab1), Str("#2"), Str("#1"), Num(1), Entry("m")},
                     "C",
                     "Interpolate()",
                     false,
                     1},
                    {"Interpolate by name in the table shown",
                     241,
                     {Num(3), Num(0), Str("t"), Str("x"), Num(-1), Entry("m")},
                     "C",
                     "Interpolate()",
                     false,
                     1},
                    {"Differentiate",
                     241,
                     {Num(6), Num(Tab1), Str("#3"), Str("#1"), Num(1), Entry("m")},
                     "(K)/(m)",
                     "Differentiate(K, m)",
                     false,
                     1},
                    {"Differentiate, columns exchanged",
                     241,
                     {Num(6), Num(Tab1), Str("#3"), Str("#1"), Num(-1), Entry("m")},
                     "(m)/(K)",
                     "Differentiate(m, K)",
                     false,
                     1},
                    {"Differentiate of a column without units",
                     241,
                     {Num(6), Num(Tab1), Str("#5"), Str("#1"), Num(1), Entry("m")},
                     "()/(m)",
                     "Differentiate(, m)",
                     false,
                     1},
                    {"Interpolate in the Parametric table",
                     241,
                     {Num(3), Num(-1001), Str("P"), Str("Q"), Num(1), Entry("kW")},
                     "kPa",
                     "Interpolate()",
                     false,
                     1},
                    {"Lookup by name",
                     244,
                     {Num(1), Num(Tab1), Num(3), Str("#2"), Num(1)},
                     "C",
                     "Lookup()",
                     false,
                     1},
                    {"Lookup of a table named by a string variable",
                     244,
                     {Num(1), Num(36001 + name), Num(3), Str("#2"), Num(1)},
                     "C",
                     "Lookup()",
                     false,
                     1},
                    {"Lookup of a column that is no whole number",
                     244,
                     {Num(1), Num(Tab1), Num(2.5), Num(2.5), Num(0)},
                     "",
                     "Lookup()",
                     true,
                     1},
                    {"Lookup of a column without units",
                     244,
                     {Num(1), Num(Tab1), Num(1), Num(5), Num(0)},
                     "",
                     "Lookup()",
                     false,
                     1},
                    {"Lookup beyond the last column",
                     244,
                     {Num(1), Num(Tab1), Num(1), Num(9), Num(0)},
                     "",
                     "Lookup()",
                     false,
                     1},
                    {"LookupCellEmpty",
                     244,
                     {Num(3), Num(Tab1), Num(3), Str("#2"), Num(1)},
                     "",
                     "LookupCellEmpty()",
                     true,
                     3},
                },
                run_);
}

TEST_F(TableCallReplay, ColumnValueFailures) {
  // No Parametric table is made in this test, which the row with table -1001 depends on.
  MakeData();
  // Holds the name of a table that does not exist. The message must quote the variable's text and
  // not its name.
  const std::int32_t unnamed = StringVariable("G$", "Elsewhere");
  // A numeric variable in the place of the table's name: the check ends at once but leaves
  // ErrorState at 0.
  const std::int32_t numeric = test::AddMainVariable("k");
  ExpectFailures(*this, {
                            {"a column that is not there",
                             241,
                             {Num(3), Num(Tab1), Str("Z"), Str("#1"), Num(1), Entry("m")},
                             UnitCheckStep::EndAtOnce,
                             ErrColumnNameNotFound,
                             "A column with the name Z was not found.",
                             0},
                            {"a column number that is none",
                             244,
                             {Num(1), Num(Tab1), Num(3), Str("#x"), Num(1)},
                             UnitCheckStep::EndAtOnce,
                             ErrUnexpectedEvaluation,
                             "Unexpected error while evaluating #x.",
                             0},
                            {"units that do not parse",
                             244,
                             {Num(1), Num(Tab1), Num(3), Str("#4"), Num(1)},
                             UnitCheckStep::EndAtOnce,
                             ErrUnknownUnit,
                             "QQ appearing in column 4 of the table is not a recognized unit.  If "
                             "you wish, you can add this unit definition to the Units file.",
                             182},
                            {"no lookup file of that number",
                             244,
                             {Num(1), Num(7), Num(3), Str("#2"), Num(1)},
                             UnitCheckStep::EndAtOnce,
                             ErrNoLookupTable,
                             "",
                             8},
                            {"a tab that is not there",
                             244,
                             {Num(1), Num(-2), Num(3), Str("#2"), Num(1)},
                             UnitCheckStep::EndAtOnce,
                             ErrNoLookupTable,
                             "",
                             8},
                            {"a table name held by a string",
                             244,
                             {Num(1), Num(36001 + unnamed), Num(3), Str("#2"), Num(1)},
                             UnitCheckStep::EndAtOnce,
                             ErrLookupTableNotFound,
                             "A Lookup table or file with name Elsewhere was not found.",
                             0},
                            {"a table variable that holds no string",
                             244,
                             {Num(1), Num(36001 + numeric), Num(3), Str("#2"), Num(1)},
                             UnitCheckStep::EndAtOnce,
                             0,
                             "",
                             0},
                            {"no Parametric table",
                             244,
                             {Num(1), Num(-1001), Num(3), Str("#2"), Num(1)},
                             UnitCheckStep::EndAtOnce,
                             ErrTableMissing,
                             "A Parametric table must exist to use this command.",
                             0},
                        });
}

// A registered owner of lookup files: file 1 holds "Flow" in m^3/s.
class OneLookupFile : public LookupFileTables {
 public:
  std::int32_t FindTable(const std::string& name) override {
    // File numbers are positive, as opposed to the negative numbers of the tabs. Names other than
    // this file's are passed on to the base class.
    return UpperCase(name) == "PUMP.TXT" ? 1 : LookupFileTables::FindTable(name);
  }
  bool ReadFileColumns(std::int32_t k, TableFacts& table) override {
    // Returning false says that there is no such file; table is left untouched then.
    if (k != 1) return false;
    // One column, with its units still in brackets. The results below show them without brackets.
    table = TableFacts{4, 1, {{1, "Flow", 0, "[m^3/s]", UnsetValue}}};
    return true;
  }
};

TEST_F(TableCallReplay, LookupFilesAnswerThroughTheirOwner) {
  // A local object, which the fixture's TearDown unregisters. The test must not end in a way that
  // skips TearDown.
  OneLookupFile files;
  SetLookupFileReader(&files);
  // The name differs in case from the one the owner compares with. Through it the call reaches
  // file 1, so both rows must give the same units.
  const std::int32_t name = StringVariable("F$", "pump.txt");
  ExpectResults(*this,
                {{"by number",
                  244,
                  {Num(1), Num(1), Num(2), Str("flow"), Num(1)},
                  "m^3/s",
                  "Lookup()",
                  false,
                  1},
                 {"by name",
                  244,
                  {Num(1), Num(36001 + name), Num(2), Str("#1"), Num(1)},
                  "m^3/s",
                  "Lookup()",
                  false,
                  1}},
                run_);
}

TEST_F(TableCallReplay, StatisticsAndTableValue) {
  MakeData();
  MakeTable1();
  // The string variable holds the column's name: MaxParametric reads "Q" from it and then finds
  // the column in kW.
  const std::int32_t holdsQ = StringVariable("C$", "Q");
  const std::int32_t numeric = test::AddMainVariable("k");
  // The layout of a statistics call: sub-code, table name, column and two closing numbers that are
  // the same in all rows. The sub-code picks the function and with it the kind of table searched.
  const auto stat = [](long sub, const std::string& table, Extended column) {
    return std::vector<UnitStackEntry>{Num(sub), Str(table), Num(column), Num(1), Num(10)};
  };
  // Encodes a column name as the offset plus the pool id of its text.
  const auto named = [](const std::string& column) { return ColumnString + InternString(column); };
  // TABLEVALUE: table name, row, column.
  const auto value = [](const std::string& table, Extended column) {
    // The row is fixed at 1, the row in which MakeTable1 stored 101.3 for P.
    return std::vector<UnitStackEntry>{Str(table), Num(1), Num(column)};
  };
  // TABLEVALUE returns the stored 101.3 for P, but 1 for the cell of Q that was never filled. The
  // table name "table 1" shows that case does not matter, and "Other" that an unknown name falls
  // back to the table shown.
  ExpectResults(
      *this,
      {
          {"SumParametric by name", 243, stat(1, "Table 1", named("Q")), "kW", "SumParametric( )",
           false, 1},
          {"AvgParametric by number", 243, stat(2, "table 1", 2), "kPa", "AvgParametric( )", false,
           1},
          {"MaxParametric by a string variable", 243, stat(8, "Table 1", ColumnVariable + holdsQ),
           "kW", "MaxParametric( )", false, 1},
          {"MinLookup", 243, stat(9, "Data", named("t")), "C", "MinLookup( )", false, 1},
          {"SumLookup of a column without units", 243, stat(3, "Data", 5), "", "SumLookup( )",
           false, 1},
          {"TableValue of a stored value", 252, value("Table 1", named("P")), "kPa",
           "TableValue( )", false, 101.3},
          {"TableValue of an empty cell", 252, value("Table 1", 1), "kW", "TableValue( )", false,
           1},
          {"TableValue of a table without tab searches the table shown", 252,
           value("Other", named("Q")), "kW", "TableValue( )", false, 1},
      },
      run_);
  // Message of the three SumLookup rows that compare a text. It names the function and its kind of
  // table, both derived from sub-code 3.
  const char* sumLookup78 =
      "The column indicator argument for the SumLookup function must be an integer (indicating "
      "the column number) or a string constant or variable that holds the name of a variable in "
      "the Lookup Table.";
  // MaxParametric does not find "T" because it searches the Parametric table, although Data has
  // such a column. A variable number that does not exist is reported for TABLEVALUE, while an
  // existing variable without a string ends the check silently.
  ExpectFailures(
      *this, {
                 {"an unknown column", 243, stat(3, "Data", named("Z")), UnitCheckStep::EndAtOnce,
                  ErrColumnIndicator, sumLookup78, 0},
                 {"a column of the other kind", 243, stat(8, "Table 1", named("T")),
                  UnitCheckStep::EndAtOnce, ErrColumnIndicator, "", 0},
                 {"a string id that names no string", 243, stat(3, "Data", ColumnString),
                  UnitCheckStep::EndAtOnce, ErrColumnIndicator, sumLookup78, 0},
                 {"a column variable that holds no string", 243,
                  stat(1, "Table 1", ColumnVariable + numeric), UnitCheckStep::EndAtOnce,
                  ErrColumnIndicator, "", 0},
                 {"Probability reports no column", 243, stat(101, "Table 1", named("Z")),
                  UnitCheckStep::EndAtOnce, 0, "", 0},
                 {"no tab of that name", 243, stat(1, "Table 9", named("Q")),
                  UnitCheckStep::EndAtOnce, 0, "", 0},
                 {"units that do not parse", 243, stat(9, "Data", 4), UnitCheckStep::EndAtOnce,
                  ErrUnknownUnit,
                  "QQ appearing in column 4 of the table is not a recognized unit.  If you wish, "
                  "you can add this unit definition to the Units file.",
                  182},
                 {"TableValue of a column that is not there", 252, value("Table 1", named("Z")),
                  UnitCheckStep::EndAtOnce, ErrColumnIndicator, "", 0},
                 {"TableValue of a variable that is not there", 252,
                  value("Table 1", ColumnVariable + 999), UnitCheckStep::EndAtOnce,
                  ErrColumnIndicator, "", 0},
                 {"TableValue of a variable that holds no string", 252,
                  value("Table 1", ColumnVariable + numeric), UnitCheckStep::EndAtOnce, 0, "", 0},
             });
}

// The steps depend on the tables present at each point: first none, then the Lookup table, then
// both, and finally the Parametric table alone. Moving a step changes what it tests.
TEST_F(TableCallReplay, MissingTables) {
  // TABLEVALUE without a Parametric table: 81.
  EXPECT_EQ(ReplayFresh({Str("Table 1"), Num(1), Num(2)}, 252), UnitCheckStep::EndLoop);
  EXPECT_EQ(ErrorState, ErrTableRunOutsideTable);
  // The statistics end unreported when their own table's window is missing:
  // MaxParametric (8) reads the Parametric table, MinLookup (9) the Lookup
  // table.
  MakeData();
  // The name "Data" does exist, as a Lookup table. Sub-code 8 needs the Parametric window, which
  // is not there yet.
  EXPECT_EQ(ReplayFresh({Num(8), Str("Data"), Num(1), Num(1), Num(10)}, 243),
            UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, 0);
  // The counterpart to the call above: the same arguments with sub-code 9 pass, since the Lookup
  // table is all it needs.
  EXPECT_EQ(ReplayFresh({Num(9), Str("Data"), Num(1), Num(1), Num(10)}, 243), UnitCheckStep::Next);
  // With a Parametric table, a table name id below 1 ends the check
  // unreported.
  MakeTable1();
  // The 0 stands in the place of the table name's pool id.
  EXPECT_EQ(ReplayFresh({Num(0), Num(1), Num(2)}, 252), UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, 0);
  // Without a Lookup table: 66 with help topic 8; a short LOOKUP: 9.
  DestroyTableWindow(LookupKind);
  // Topic 8 must come from this call, as ReplayFresh has just set the help context to 0.
  EXPECT_EQ(ReplayFresh({Num(1), Num(0), Num(1), Num(1)}, 245), UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, ErrNoLookupTable);
  EXPECT_EQ(ErrorHelpContext, 8);
  // LOOKUP needs five entries and gets three. That is found before the table is looked for, so the
  // error is 9 and not the one for a missing Lookup table.
  EXPECT_EQ(ReplayFresh({Num(1), Num(1), Num(1)}, 244), UnitCheckStep::EndLoop);
  EXPECT_EQ(ErrorState, ErrSyntaxOrUnknownFunction);
}

TEST_F(TableCallReplay, RowAndColumnNumbersHaveNoUnits) {
  // The row entry carries kg and the searched values m and K, yet the results have no units and no
  // error is reported. They are not marked as constants either, so they count as quantities
  // without units.
  MakeData();
  // LOOKUPCOL: sub-code, table, row, value.  LOOKUPROW: sub-code, table,
  // column, by-name flag, value.
  ExpectResults(*this,
                {{"LookupCol",
                  245,
                  {Num(1), Num(Tab1), Entry("kg", 2), Entry("m", 5)},
                  "",
                  "LookupCol()",
                  false,
                  1},
                 {"LookupRow",
                  246,
                  {Num(1), Num(0), Str("#2"), Num(1), Entry("K", 300)},
                  "",
                  "LookupRow()",
                  false,
                  1}},
                run_);
}

TEST_F(TableCallReplay, AWholeEquationLeavesTheTabsAsTheyWere) {
  // x = Lookup('Data', 3, 'T') with x in kg, while a second tab is shown.
  MakeData();
  // Made second so that the table shown is not the one the equation names; the check has to switch
  // to "Data" to read its units.
  test::MakeLookupTable(2, 2, "Other");
  const std::int32_t x = test::AddMainVariable("x", "kg");
  // Built by hand, as the compiler would leave it, so that the whole check runs and not just the
  // replay of one call.
  EquationRec eqn;
  eqn.DoCheckUnits = true;
  // Each -1 takes the next constant and -5 the next string. The codes before 244 thus push 1, -1,
  // 3, "#2" and 1: sub-code, first tab, row, column and by-name flag.
  eqn.PolArray = {OperandVariable, x, -1, -1, -1, -5, -1, 244, 7};
  // Has to agree with the array, since the two are set separately here.
  eqn.NPols = static_cast<std::int32_t>(eqn.PolArray.size());
  eqn.ConArray = {1, -1, 3, 1};
  // One entry for each constant, 0 for no units. The array must stay as long as ConArray.
  eqn.ConUnitsArray = {0, 0, 0, 0};
  eqn.StrArray = {InternString("#2")};
  TableForm& lookup = *TableWindows[LookupKind];
  // Remembered before the check, to be compared with the table current after it.
  const std::int32_t shown = lookup.MultipleTableID;
  EXPECT_EQ(RecordEquationUnits(eqn, 0, 0, false),
            "The dimensions of x [kg] and Lookup() [C] are inconsistent.");
  // The tab shown is part of what the user sees, so reading another table's units must leave it
  // alone. "Other" is the second tab, index 1 when counted from 0.
  EXPECT_EQ(lookup.MultipleTableID, shown);
  EXPECT_EQ(lookup.TabIndex, 1);
}

// The table calls as the compiler leaves them, on a lookup file: the layout
// is read to the table, whose columns' units the check cannot read yet.
// A lookup file's columns carry the units stored with them.
TEST(CallUnits, CompiledTableCalls) {
  // Lives until the end of the test, because each row compiles its lines anew and needs the file
  // again.
  test::TempFolder folder;
  // The quotes are part of the text, since the path goes into the equations as a string constant.
  // The file has the columns x in s and y in m, with three rows of values.
  const std::string file =
      "'" + folder.Write("f.txt", "-1 -2\nA3 x [s]\nA3 y [m]\n1 2\n2 4\n3 8\n") + "'";
  // Row 2.5 lies between two rows of the file. The units come from column y and do not depend on
  // the row.
  const std::string lookup = "y = Lookup(" + file + ", 2.5, 'y')";
  // Lookup and Interpolate take the m of column y. LookupRow returns a row number, so r in m is
  // inconsistent with a result without units, written [dim] in the message.
  ExpectVerdicts({
      {"LOOKUP", {lookup}, {{"y", "m"}}, 0, ""},
      {"LOOKUP into other units",
       {lookup},
       {{"y", "s"}},
       100,
       "The dimensions of y [s] and Lookup() [m] are inconsistent."},
      {"LOOKUPROW",
       {"r = LookupRow(" + file + ", 'y', 6)"},
       {{"r", "m"}},
       100,
       "The dimensions of r [m] and LookupRow() [dim] are inconsistent."},
      {"INTERPOLATE", {"y = Interpolate(" + file + ", 'y', 'x', x=2)"}, {{"y", "m"}}, 0, ""},
  });
}

TEST(CallUnits, ColumnArgumentMessages) {
  // The sub-codes are those of the statistics calls, except that 99 stands for TableValue. The
  // function decides which kind of table the message names.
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
    // Set to a value other than 0 so that the check below can tell that the report clears it.
    ErrorHelpContext = 5;
    ReportTableColumnArgument(c.sub);
    EXPECT_EQ(ErrorState, ErrColumnIndicator);
    EXPECT_EQ(ErrorHelpContext, 0);
    EXPECT_EQ(ErrorArgs[1], c.function);
    EXPECT_EQ(ErrorArgs[2], c.table);
  }
  // Called again because the message is put together from the global ErrorArgs, which still hold
  // the texts for TableValue from the last row of the loop.
  ReportTableColumnArgument(1);
  EXPECT_EQ(GetMessageText(ErrColumnIndicator),
            "The column indicator argument for the SumParametric function must be an integer "
            "(indicating the column number) or a string constant or variable that holds the name "
            "of a variable in the Parametric Table.");
  ErrorState = 0;
  // Probability has no message of this kind. ErrorState was set to 0 just before, so its staying 0
  // shows that nothing is reported.
  ReportTableColumnArgument(101);  // Probability
  EXPECT_EQ(ErrorState, 0);
}

// The calling equation stands last, where CheckCall looks by default. F returns a constant, so its
// body brings no units of its own into the check.
const std::vector<std::string> kFunction = {"FUNCTION F(a)", "  F = 1", "END", "y = F(x)"};
// With two parameters the rows can show which finding survives when both arguments are wrong.
const std::vector<std::string> kTwoParameters = {"FUNCTION F(a, b)", "  F = 1", "END",
                                                 "y = F(x, z)"};

TEST(CallUnits, UserFunctionParameters) {
  // The factor converts the given units into the declared ones: 1 Pa is 0.001 kPa and 1 bar is 100
  // kPa. A wrong scale lets the walk go on to the next parameter, whose finding then replaces it;
  // other dimensions stop the walk. ANY accepts whatever is given.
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
  // The same units as in the row "kPa given m", which gives 100 when F counts as called.
  const Verdict verdict = CheckCall(kFunction, {{"F:a", "kPa"}, {"x", "m"}}, -1, false);
  EXPECT_EQ(verdict.unitsOK, 0);
}

TEST(CallUnits, ProcedureOutputGivesTheResult) {
  // The CALL has two outputs and so compiles into two equations; the last one, for z, is checked
  // here.
  const std::vector<std::string> lines = {"PROCEDURE P(a : b, c)", "  b := a", "  c := a", "END",
                                          "CALL P(x : y, z)"};
  // z is compared with c, the second output, and y does not enter into it. The message names the
  // output c and not the Procedure, and the factor is 1000 because 1 km is 1000 m.
  const Verdict verdict = CheckCall(lines, {{"P:c", "m"}, {"z", "km"}, {"y", "m"}});
  EXPECT_EQ(verdict.unitsOK, 100);
  EXPECT_EQ(verdict.text, "The units of z [km] and c [m] differ by a factor of 1000.");
}

TEST(CallUnits, SubProgramCall) {
  // A SubProgram has variables in a block of its own and not in the parameter list that CheckCall
  // fills. The test therefore sets the units itself.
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
    // The same preparation as in CheckCall, repeated for each row because the units of the row
    // before are stored in the block's variables.
    ResetAllGlobalState();
    test::LoadShippedUnitsTable();
    FormatInfo.DoAutoSetUnits = false;
    test::CheckLines(lines);
    ASSERT_LE(ErrorState, 0) << ErrorMessageText;
    BlockRec& block = test::BlockNamed("S");
    // VarNoIns gives the number of an input's variable within the block and counts from 1, so [1]
    // is x.
    block.Variable[block.VarNoIns[1]]->Units = c.declared;
    // The compile may leave another block current, and FindVariable("u") has to search the main
    // program.
    CurrentBlock = MainBlock;
    MainBlock->Variable[FindVariable("u")]->Units = c.given;
    // Cleared so that the check at the end of the loop can show that the unit check itself marks
    // the block as in use.
    block.inUse = false;
    EquationRec& eqn = *test::MainEquations().back();
    EXPECT_EQ(RecordEquationUnits(eqn, 0, 0, false), c.text);
    EXPECT_EQ(eqn.UnitsOK, c.unitsOK);
    // Comparing units leads into the SubProgram's block. Afterwards the main program must be
    // current again, or the next lookup would go to the wrong block.
    EXPECT_EQ(CurrentBlock, MainBlock);
    EXPECT_TRUE(block.inUse);
  }
}

TEST(CallUnits, SubProgramSecondOutput) {
  ResetAllGlobalState();
  test::LoadShippedUnitsTable();
  FormatInfo.DoAutoSetUnits = false;
  // The call gives one equation for w and one for q. The last is the one of output 2.
  test::CheckLines({"SUBPROGRAM S(x : y, v)", "  y = x", "  v = 2*x", "END", "CALL S(u : w, q)"});
  ASSERT_LE(ErrorState, 0) << ErrorMessageText;
  BlockRec& block = test::BlockNamed("S");
  // Only this output is given units in the SubProgram, x and y have none. Since 1 ft is 0.3048 m,
  // the ft of q leads to the factor in the message.
  block.Variable[block.VarNoOuts[2]]->Units = "m";
  CurrentBlock = MainBlock;
  MainBlock->Variable[FindVariable("q")]->Units = "ft";
  MainBlock->Variable[FindVariable("u")]->Units = "kg";  // not compared for output 2
  // The equation of w would be the one to report u, as the SubProgram declares no units for x.
  // That the text speaks of v shows that the inputs are left out here.
  EquationRec& eqn = *test::MainEquations().back();
  EXPECT_EQ(RecordEquationUnits(eqn, 0, 0, false),
            "The units of parameter v in SubProgram S [m] and the units provided to this "
            "SubProgram [ft] differ by a factor of 0.3048.");
}

// The inputs are compared from the last to the first and the first problem
// ends the comparison; the output is compared only when no input had one.
TEST(CallUnits, SubProgramLastInputFirst) {
  ResetAllGlobalState();
  test::LoadShippedUnitsTable();
  FormatInfo.DoAutoSetUnits = false;
  // x receives u, z receives t, and w takes y; the header's order decides which input is the last.
  test::CheckLines({"SUBPROGRAM S(x, z : y)", "  y = x*z", "END", "CALL S(u, t : w)"});
  ASSERT_LE(ErrorState, 0) << ErrorMessageText;
  BlockRec& block = test::BlockNamed("S");
  block.Variable[block.VarNoIns[1]]->Units = "m";
  block.Variable[block.VarNoIns[2]]->Units = "m";
  block.Variable[block.VarNoOuts[1]]->Units = "m";
  CurrentBlock = MainBlock;
  // All three given units are wrong on purpose: kg for x, ft for z and kg for y. The message about
  // z proves the order, because a comparison from the front would report x, and one that began
  // with the output would report y.
  MainBlock->Variable[FindVariable("u")]->Units = "kg";
  MainBlock->Variable[FindVariable("t")]->Units = "ft";
  MainBlock->Variable[FindVariable("w")]->Units = "kg";
  EquationRec& eqn = *test::MainEquations().back();
  EXPECT_EQ(RecordEquationUnits(eqn, 0, 0, false),
            "The units of parameter z in SubProgram S [m] and the units provided to this "
            "SubProgram [ft] differ by a factor of 0.3048.");
}

}  // namespace
}  // namespace zol
