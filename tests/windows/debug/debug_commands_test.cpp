#include "windows/debug/debug_commands.h"

#include <gtest/gtest.h>

#include <memory>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/window_commands.h"
#include "core/windows/equations_window.h"
#include "core/windows/residuals_window.h"
#include "tests/support/fixture.h"
#include "windows/debug/debug_listing.h"

namespace zol {
namespace {

// The Equations window as the commands see it: the last selection, in bytes
// of the text [start, stop).
struct SelectionRecorder : EquationsWindow {
  std::int32_t start = -1, stop = -1;
  void ShowErrorPlace(std::int32_t selBeg, std::int32_t selEnd, std::int32_t) override {
    start = selBeg;
    stop = selEnd - 1;
  }
  std::string Selected() const { return EquationsText.substr(start, stop - start); }
};

struct ResidualsRecorder : ResidualsWindow {
  int shown = 0;
  const EquationRec* found = nullptr;
  void Show() override { ++shown; }
  void FindEqn(const EquationRec* eqn) override { found = eqn; }
};

class DebugCommands : public ::testing::Test {
 protected:
  SelectionRecorder equations;
  void SetUp() override {
    EquationsText = "xx = 2\r\nX+y = 3\r\nz = x";
    SetWindow<EquationsWindow>(&equations);
  }
  void TearDown() override { SetWindow<EquationsWindow>(nullptr); }
};

TEST_F(DebugCommands, JumpsSelectLinesAndWholeWords) {
  SelectEquationsLine(9);  // inside "X+y = 3"
  EXPECT_EQ("X+y = 3\r\n", equations.Selected());
  SelectEquationsLine(16);  // the last line runs to the end of the text
  EXPECT_EQ("z = x", equations.Selected());

  struct Case {
    std::int32_t line;
    std::string name, selected;
  };
  const std::vector<Case> cases = {
      {1, "x", "X"},            // "xx" is no match; letter case does not matter
      {3, "x", "x"},            // searched from its line on
      {2, "q", "X+y = 3\r\n"},  // not found: the whole line
      {0, "xx", "xx"},          // a line below 1 counts as 1
  };
  for (const Case& c : cases) {
    JumpToVariableInEquations(c.line, c.name);
    EXPECT_EQ(c.selected, equations.Selected()) << c.line << " " << c.name;
  }
  EXPECT_EQ(8, (JumpToVariableInEquations(1, "x"), equations.start));

  EquationRec eqn;
  eqn.SelBeg = 8;
  eqn.SelEnd = 15;
  JumpToEquationText(eqn);
  EXPECT_EQ("X+y = 3", equations.Selected());
}

TEST_F(DebugCommands, ResidualsRowAndUnitChecking) {
  ResidualsRecorder residuals;
  SetWindow<ResidualsWindow>(&residuals);
  EquationRec eqn;
  eqn.PEqn = "~x = 2 [m]";
  eqn.DoCheckUnits = true;
  JumpToResidualsRow(eqn);
  EXPECT_EQ(1, residuals.shown);
  EXPECT_EQ(&eqn, residuals.found);
  SetWindow<ResidualsWindow>(nullptr);

  UncheckedEquations.clear();
  DisableUnitChecking(eqn);
  DisableUnitChecking(eqn);
  EXPECT_FALSE(eqn.DoCheckUnits);
  EXPECT_EQ(std::vector<std::string>{"x = 2 [m]"}, UncheckedEquations);
}

// The commands arrive while a model solves (the numerics let waiting input
// through): the one that changes the model is refused, the jumps run.
TEST_F(DebugCommands, DuringACalculationOnlyTheJumpsRun) {
  EquationsText = "x^2+y=10\r\nx-y=2";
  ErrorState = 0;
  CheckOnlyMode = false;
  UncheckedEquations.clear();
  EquationRec eqn;
  eqn.PEqn = "x-y=2";
  eqn.DoCheckUnits = true;
  int arrivals = 0, refused = 0, jumped = 0;
  test::FakeUI().onProcessMessages = [&] {
    ++arrivals;
    if (!DisableUnitChecking(eqn)) ++refused;
    if (SelectEquationsLine(0)) ++jumped;
    // The window going away keeps the model the calculation runs on.
    DebugWindowReleased(DebugModeType::DebugMode);
  };
  {
    CalculationScope calculation;
    SetUpEquations(false, false);
  }
  test::FakeUI().onProcessMessages = nullptr;

  EXPECT_GT(arrivals, 0);
  EXPECT_EQ(arrivals, refused);
  EXPECT_EQ(arrivals, jumped);
  EXPECT_TRUE(eqn.DoCheckUnits);
  EXPECT_TRUE(UncheckedEquations.empty());
  EXPECT_EQ(0, ErrorState);
  EXPECT_TRUE(ModelCompiled);
  // Once the calculation ended the same commands run; Check Units' listing
  // keeps the model.
  EXPECT_TRUE(DisableUnitChecking(eqn));
  EXPECT_FALSE(eqn.DoCheckUnits);
  DebugWindowReleased(DebugModeType::ChkUnitsMode);
  EXPECT_TRUE(ModelCompiled);
  DebugWindowReleased(DebugModeType::DebugMode);
  EXPECT_FALSE(ModelCompiled);
}

TEST(DebugVariableCommands, VariableInfoAndUnitVariables) {
  BlockList.clear();
  BlockRec* main = CreateMainBlock();
  const auto add = [&](const std::string& name, Extended value, Extended lower) {
    auto var = std::make_unique<VariableRec>();
    var->Name = name;
    var->Value = value;
    var->Lower = lower;
    main->Variable.resize(main->Variable.size() + 1);
    main->Variable.Replace(main->Variable.size() - 1, std::move(var));
    return static_cast<std::int32_t>(main->Variable.size() - 1);
  };
  if (main->Variable.size() == 0) main->Variable.resize(1);
  const std::int32_t a = add("a", 0, 0);   // at its lower limit
  const std::int32_t b = add("b", 5, -1);  // at its upper limit
  const std::int32_t local = add("@2\\c", 1, 1);
  main->Tag = 0;
  EXPECT_EQ(2, ConstrainedVariableInfo(*main, *main, a).Column);
  EXPECT_EQ(3, ConstrainedVariableInfo(*main, *main, b).Column);
  EXPECT_EQ(0, ConstrainedVariableInfo(*main, *main, b).BlockTag);
  EXPECT_EQ(2, ConstrainedVariableInfo(*main, *main, local).BlockTag);

  // The code's references first, each once.
  EquationRec eqn;
  eqn.PolArray = {-2, b, -2, a, -2, b, -21};
  eqn.NPols = static_cast<std::int32_t>(eqn.PolArray.size());
  EXPECT_EQ((std::vector<std::int32_t>{b, a}), EquationUnitVariables(*main, eqn));
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  eqn.PolArray = {-2, a, -2, local, -21};
  eqn.NPols = static_cast<std::int32_t>(eqn.PolArray.size());
  EXPECT_TRUE(EquationUnitVariables(*main, eqn).empty());
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ(GetMessageText(467), test::FakeUI().alerts[0].text);
}

}  // namespace
}  // namespace zol
