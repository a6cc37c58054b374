// "$CONSTANT" lines: the constants they define, the values of their small
// expressions, their errors, and a model that uses them.
#include "compiler/constant_directive.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/directive_parser.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "core/windows/warnings_window.h"
#include "info/constants.h"
#include "info/constants_file.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// Errors within a directive do not show in isDirective. They go to ErrorState, which the callers
// check themselves.
void Parse(const std::string& line) {
  bool isDirective = false;
  ParseDirective(line, isDirective);
  EXPECT_TRUE(isDirective) << line;
}

// Takes the place of the warnings window and keeps repeated texts, so a test can tell one warning
// from two.
struct CountingWarnings : WarningsWindow {
  std::vector<std::string> added;  // every line, also those of earlier passes
  void AddWarning(const std::string& text) override { added.push_back(text); }
};

// The lines are parsed in order, and the last one defines the constant that is looked up. A line
// with a single value gives it to both unit systems, while "2 m 6.56 ft" sets the SI and the
// English value apart.
struct DefinitionCase {
  std::vector<const char*> lines;
  const char* name;
  const char* siText;  // nullptr: the evaluated value's text, which reads back to it
  Extended si;
  const char* siUnits;
  Extended eng;
  const char* engUnits;
};

TEST(ConstantDirective, Definitions) {
  // Products come before sums, and equal ranks go from left to right: 1+2*3*4 is 25, 1-2-3 is -4
  // and 8/2/2 is 2. A sign may follow an operator, so -2*-3 is 6. In 2.5e+1-5 the plus belongs to
  // the exponent and the minus subtracts, which gives 20. With b# at 4, "b#/2 m 3*b# ft" gives 2
  // and 12.
  const DefinitionCase cases[] = {
      {{"$CONSTANT g2# 9.81 m/s^2"}, "g2#", "9.81", 9.81L, "m/s^2", 9.81L, "m/s^2"},
      {{"$CONSTANT d# 2 m 6.56 ft"}, "d#", "2", 2, "m", 6.56L, "ft"},
      {{"$Constant d# = 2 [m]"}, "d#", "2", 2, "m", 2, "m"},
      {{"$CONSTANT PI# 3.14159265359", "$CONSTANT tau# 2*PI#"},
       "tau#",
       nullptr,
       2 * 3.14159265359L,
       "",
       2 * 3.14159265359L,
       ""},
      {{"$CONSTANT a# -5"}, "a#", nullptr, -5, "", -5, ""},
      {{"$CONSTANT a# 3-5"}, "a#", nullptr, -2, "", -2, ""},
      {{"$CONSTANT a# 1+2*3"}, "a#", nullptr, 7, "", 7, ""},
      {{"$CONSTANT a# 1+2*3*4"}, "a#", nullptr, 25, "", 25, ""},
      {{"$CONSTANT a# 2*3+4"}, "a#", nullptr, 10, "", 10, ""},
      {{"$CONSTANT a# 1-2-3"}, "a#", nullptr, -4, "", -4, ""},
      {{"$CONSTANT a# 8/2/2"}, "a#", nullptr, 2, "", 2, ""},
      {{"$CONSTANT a# -2*-3"}, "a#", nullptr, 6, "", 6, ""},
      {{"$CONSTANT a# 1E-3"}, "a#", nullptr, 0.001L, "", 0.001L, ""},
      {{"$CONSTANT a# 2.5e+1-5"}, "a#", nullptr, 20, "", 20, ""},
      {{"$CONSTANT b# 4 m", "$CONSTANT a# b#/2 m 3*b# ft"}, "a#", nullptr, 2, "m", 12, "ft"},
      // Longer than a value text holds: kept as the exact text of its number.
      {{"$CONSTANT a# 1.23456789012345678901234567890E5"},
       "a#",
       nullptr,
       1.23456789012345678901234567890E5L,
       "",
       1.23456789012345678901234567890E5L,
       ""},
      // 30 characters of units within the brackets.
      {{"$CONSTANT a# 1 [kJ/kmol-K-abcdefghijklmnopqrst]"},
       "a#",
       "1",
       1,
       "kJ/kmol-K-abcdefghijklmnopqrst",
       1,
       "kJ/kmol-K-abcdefghijklmnopqrst"},
  };
  for (const DefinitionCase& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // Rows reuse names such as a# and d#, so the list is emptied to make each one a new
    // definition. RebuildRoutines is cleared so that a true afterwards comes from this row.
    ConstantsList.clear();
    RebuildRoutines = false;
    for (const char* line : c.lines) Parse(line);
    EXPECT_EQ(ErrorState, 0);
    EXPECT_TRUE(RebuildRoutines);
    const int k = FindNamedConstant(c.name);
    // A missing name gives -1 and index 0 is valid, so k is checked before it is used.
    ASSERT_GE(k, 0);
    const ConstantRec& constant = ConstantsList[k];
    EXPECT_EQ(constant.Name, c.name);
    EXPECT_EQ(constant.Description, "Global Constant");
    EXPECT_EQ(constant.Value[SI], c.si);
    EXPECT_EQ(constant.Value[Eng], c.eng);
    EXPECT_EQ(constant.Units[SI], c.siUnits);
    EXPECT_EQ(constant.Units[Eng], c.engUnits);
    if (c.siText) {
      EXPECT_EQ(constant.TextV[SI], c.siText);
    }
    for (UnitType system : {SI, Eng}) {
      Extended read = 0;
      EXPECT_TRUE(TextToNumber(constant.TextV[system], read)) << constant.TextV[system];
      // Compared without a tolerance: the text has to read back to exactly the stored number, also
      // when the written number was too long to keep.
      EXPECT_EQ(read, constant.Value[system]) << constant.TextV[system];
    }
  }
}

TEST(ConstantDirective, StringConstantKeepsItsText) {
  Parse("$CONSTANT s#$ 'a-b*c'");
  EXPECT_EQ(ErrorState, 0);
  // The name is found in capitals too. For a missing name, at() throws on the index -1 instead of
  // reading outside the list.
  const ConstantRec& constant = ConstantsList.at(FindNamedConstant("S#$"));
  EXPECT_EQ(constant.TextV[SI], "a-b*c");
  // A string constant's value is the number that InternString gives for its text, the same in both
  // unit systems. The quotes keep the "-" and "*" from being taken as operators.
  EXPECT_EQ(constant.Value[SI], InternString("a-b*c"));
  EXPECT_EQ(constant.Value[Eng], constant.Value[SI]);

  // A text longer than 30 characters is the value whole; the record keeps
  // its first 30 characters, and neither an English text nor units.
  Parse("$CONSTANT m#$ 'A message of more than thirty characters' m");
  EXPECT_EQ(ErrorState, 0);
  const ConstantRec& message = ConstantsList.at(FindNamedConstant("m#$"));
  EXPECT_EQ(message.Value[SI], InternString("A message of more than thirty characters"));
  EXPECT_EQ(message.Value[Eng], message.Value[SI]);
  // The kept text ends in a blank, which is its 30th character.
  EXPECT_EQ(message.TextV, (std::array<std::string, 2>{"A message of more than thirty ", ""}));
  EXPECT_EQ(message.Units, (std::array<std::string, 2>{}));
}

TEST(ConstantDirective, Errors) {
  struct Case {
    const char* line;
    int error;
    const char* arg;  // ErrorArgs[1]; nullptr: not checked
  };
  // Where the argument is checked, it names the part that failed and not the whole expression:
  // 1.2.3 out of 1.2.3+1, or 2x, the English value, out of "1 m 2x ft".
  const Case cases[] = {
      {"$CONSTANT k2# (1+2)", ErrConstantParentheses, nullptr},
      {"$CONSTANT k2# 1/0", ErrDivisionByZero, nullptr},
      {"$CONSTANT k2# a$+1", ErrStringOperation, nullptr},
      {"$CONSTANT k2 5", ErrConstantName, nullptr},
      {"$CONSTANT k2#", ErrBadDirectiveFormat, "$CONSTANT"},
      {"$CONSTANT", ErrBadDirectiveFormat, "$CONSTANT"},
      {"$CONSTANT k2# 1.2.3+1", ErrUnexpectedEvaluation, "1.2.3"},
      {"$CONSTANT k2# b+1", ErrUnexpectedEvaluation, "b"},
      {"$CONSTANT k2# abc m", ErrUnexpectedEvaluation, "abc"},
      {"$CONSTANT k2# 1 m 2x ft", ErrUnexpectedEvaluation, "2x"},
      {"$CONSTANT k2# 2*", ErrSyntax, nullptr},
      {"$CONSTANT k2# 2**3", ErrSyntax, nullptr},
      {"$CONSTANT k2# 1E4000*1E4000", ErrOverflow, nullptr},
      {"$CONSTANT k2# 2*nosuch#", ErrUndefinedName, "nosuch#"},
      {"$CONSTANT k2#$ 'a", ErrUnmatchedQuotes, nullptr},
  };
  SetUpPassNo = 2;  // nothing follows: an unknown constant is an error
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // These are globals that still hold the outcome of the row before, so they are reset to make
    // each check stand for its own line.
    ErrorState = 0;
    ErrorArgs[1].clear();
    RebuildRoutines = false;
    Parse(c.line);
    EXPECT_EQ(ErrorState, c.error);
    if (c.arg) {
      EXPECT_EQ(ErrorArgs[1], c.arg);
    }
    // A line that fails leaves no constant behind, even when its SI value is good and just the
    // English one is wrong.
    EXPECT_TRUE(ConstantsList.empty());
    EXPECT_FALSE(RebuildRoutines);
  }
  ErrorState = 0;
  // Repeats one row of the table to check its help context, for which the table has no column.
  Parse("$CONSTANT k2# a$+1");
  EXPECT_EQ(ErrorHelpContext, 190);
}

// In a first pass an unknown constant waits for the second one.
TEST(ConstantDirective, UnknownConstantWaitsForTheSecondPass) {
  NeedSecondPass = false;
  Parse("$CONSTANT a# 2*b#");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(NeedSecondPass);
  // The constant stays missing, which -1 shows, instead of getting a makeshift value that the
  // first pass would go on to use.
  EXPECT_EQ(FindNamedConstant("a#"), -1);
}

TEST(ConstantDirective, ChangedValueWarnsOnce) {
  CountingWarnings warnings;
  SetWindow<WarningsWindow>(&warnings);
  Parse("$CONSTANT g2# 9.81 m/s^2");
  EXPECT_TRUE(warnings.added.empty());
  // The same definition with the same value is no change, so solving a model again does not fill
  // the window with warnings.
  Parse("$CONSTANT g2# 9.81 m/s^2");
  EXPECT_TRUE(warnings.added.empty());
  EXPECT_FALSE(ConstantValueChanged);

  // Names match without regard to case, so this changes the value of g2# in place. The list keeps
  // one record, under its first spelling.
  Parse("$CONSTANT G2# 9.82 m/s^2");
  // GetMessageText puts the current error arguments into the message, so the name is set before
  // the expected text is built.
  SetErrorArg(1, "G2#");
  EXPECT_EQ(warnings.added, std::vector<std::string>{GetMessageText(MsgConstantChanged)});
  EXPECT_EQ(warnings.added[0], "The value of constant G2# has been changed.");
  EXPECT_TRUE(ConstantValueChanged);
  ASSERT_EQ(ConstantsList.size(), 1u);
  EXPECT_EQ(ConstantsList[0].Name, "g2#");
  EXPECT_EQ(ConstantsList[0].Value[SI], 9.82L);
  SetWindow<WarningsWindow>(nullptr);
}

// ---------------------------------------------------------------------------
// Models that use constants, with the shipped "Constants.txt".

class ConstantModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The models use g# and R#, which come from this file unless a $CONSTANT line redefines them.
    LoadConstants(std::string(ZOL_SOURCE_DIR) + "/data");
    SetWindow<WarningsWindow>(&warnings);
  }
  // The window is a member of the fixture and goes away with it, so the registered pointer is
  // cleared first.
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // The values are ready once SetUpEquations returns. No separate call to solve follows, and an
  // error fails the test here, before any variable is read.
  void Solve(const std::string& text) {
    EquationsText = text;
    ErrorState = 0;
    SetUpEquations(false, false);
    EXPECT_EQ(ErrorState, 0);
  }
  const VariableRec& Var(const std::string& name) {
    // The name is looked up in the current block, so that is set to the main one first.
    CurrentBlock = MainBlock;
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    // EXPECT_GT notes a missing name but does not leave the function. Index 0 then stands in, so
    // that there is still a record to return.
    return *MainBlock->Variable[n > 0 ? n : 0];
  }
  void ExpectVariable(const std::string& name, Extended value, const std::string& units) {
    SCOPED_TRACE(name);
    // The tolerance is relative: for 8314.462618 it is about 8E-12.
    EXPECT_NEAR(Var(name).Value, value, std::fabs(value) * 1E-15L);
    EXPECT_EQ(Var(name).Units, units);
  }

  CountingWarnings warnings;
};

const char* const VmaxModel = "$CONSTANT vmax# 2*3+4\r\ny = vmax#\r\nw = g#\r\nr = R#";

// The unit system and the energy unit are set directly here, as the
// unit-system directive would set them.
TEST_F(ConstantModel, ValuesAndUnitsInEachUnitSystem) {
  Solve(VmaxModel);
  ExpectVariable("y", 10, "");
  ExpectVariable("w", 9.80665L, "m/s^2");
  ExpectVariable("r", 8.314462618L, "kJ/kmol-K");

  UnitSettings.Units = Eng;
  Solve(VmaxModel);
  ExpectVariable("w", 32.17404856L, "ft/s^2");
  ExpectVariable("r", 1.985875279L, "Btu/lbmol-R");

  UnitSettings.Units = SI;
  // With joules as the energy unit R# is scaled by 1000, from 8.314462618 kJ to 8314.462618 J, and
  // its units text changes with it.
  UnitSettings.EUnits = Joule;
  Solve(VmaxModel);
  ExpectVariable("r", 8314.462618L, "J/kmol-K");
  // Each solve defines vmax# again with the same 10, which must not count as a change.
  EXPECT_TRUE(warnings.added.empty());
}

// A redefinition warns in the pass that changes the value; the second pass
// and the next solve find nothing to change.  The routines are rebuilt only
// in the passes that defined constants.
TEST_F(ConstantModel, RedefinedConstantWarnsOnceOverPassesAndSolves) {
  const std::string model =
      "$CONSTANT g# 9.81 m/s^2\r\n"
      "$CONSTANT a# 2*b#\r\n"  // b# is defined below: a second pass follows
      "$CONSTANT b# 3\r\n"
      "y = a#\r\n"
      "w = g#";
  Solve(model);
  // In the first pass b# is unknown and a# is put off. The second pass knows b# = 3 and gets 2*3 =
  // 6.
  ExpectVariable("y", 6, "");
  ExpectVariable("w", 9.81L, "m/s^2");
  EXPECT_EQ(warnings.added, std::vector<std::string>{"The value of constant g# has been changed."});
  // Both flags are down again after the solve, so the next one does not take this redefinition for
  // a new change.
  EXPECT_FALSE(RebuildRoutines);
  EXPECT_FALSE(ConstantValueChanged);

  Solve(model);
  // The list still holds the warning of the first solve, so a size of 1 means that the second
  // added none.
  EXPECT_EQ(warnings.added.size(), 1u);
}

}  // namespace
}  // namespace zol
