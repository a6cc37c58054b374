/*
 * Checks the helpers that turn the written arguments of macro commands into numbers, texts, plot
 * numbers and colour indexes, and the one that reports an error text. Bad input shows up as a
 * special return value or through ErrorState, depending on the helper.
 */
#include "macros/macro_helpers.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/macro_log.h"
#include "core/color_words.h"
#include "macros/macro_assignments.h"
#include "macros/macro_run_state.h"
#include "plot/plot_list.h"

namespace zol {
namespace {

// Returns void because gtest's ASSERT macros need it; a failed one leaves only this helper, and
// the calling test goes on.
void AssignChecked(const std::string& command) {
  bool handled = false;
  ErrorState = 0;
  AssignMacroVariables(command, handled);
  ASSERT_TRUE(handled) << command;
  ASSERT_EQ(ErrorState, 0) << command;
}

TEST(MacroHelpers, NumericArguments) {
  // A variable's value is rounded, so N gives 3 from 2.6, while the literal 2.5 stays as it is.
  AssignChecked("N = 2.6");
  const std::pair<const char*, Extended> cases[] = {
      {"2.5", 2.5L},
      {".5", 0.5L},
      {"-5", -5},
      {" +3 ", 3},
      {"N", 3},
      {"UNKNOWN", NoMacroNumber},
      {"2x", NoMacroNumber},
      {"", NoMacroNumber},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(MacroNumericArgument(text), value) << text;
}

TEST(MacroHelpers, StringArguments) {
  AssignChecked("S$ = 'text of s'");
  EXPECT_EQ(ResolveMacroString("S$"), "text of s");
  EXPECT_EQ(ResolveMacroString("'abc'"), "abc");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(ResolveMacroString("'a"), "a");
  EXPECT_EQ(ErrorState, 343);
  EXPECT_EQ(ErrorArgs[1], "");
}

TEST(MacroHelpers, PlotNumbersWithoutAPlotWindow) {
  EXPECT_EQ(MacroPlotNumber("'Plot 1'"), 0) << "no plot";
  EXPECT_EQ(MacroPlotNumber("0"), 0);
  CreateMPRPtr();
  CreateMPRPtr()->UserCaption = "Pressure";
  CurrentPlotNo = 2;
  EXPECT_EQ(MacroPlotNumber("'Plot 1'"), 1);
  EXPECT_EQ(MacroPlotNumber("'Pressure'"), 2);
  EXPECT_EQ(MacroPlotNumber("'Plot 3'"), 0);
  // A written number is not checked against the two plots that exist. A caption that is not found
  // gives 0, text that is neither number nor quoted caption gives -1.
  EXPECT_EQ(MacroPlotNumber("3"), 3);
  EXPECT_EQ(MacroPlotNumber("0"), 2) << "the plot shown";
  EXPECT_EQ(MacroPlotNumber("x"), -1);
}

TEST(MacroHelpers, ErrorTextIsLoggedEvenWhenLinesAreNot) {
  struct Sink : MacroLogSink {
    std::vector<std::string> lines;
    void WriteLine(const std::string& line) override { lines.push_back(line); }
  } sink;
  SetMacroLogSink(&sink);
  MacroLogLines = false;
  LogMacroLine("quiet");
  SetMacroErrorText("loud");
  // The sink is a local object, so the global pointer to it must be dropped before the test
  // returns.
  SetMacroLogSink(nullptr);
  EXPECT_EQ(sink.lines, std::vector<std::string>{"loud"});
  EXPECT_EQ(ErrorState, 100);
  EXPECT_EQ(ErrorMessageText, "loud");
}

TEST(MacroHelpers, ColourWords) {
  EXPECT_EQ(ColorIndexName(15), "ltGray");
  EXPECT_EQ(ColorIndexName(0), "Black");
  EXPECT_EQ(ColorIndexName(17), "Black");
  EXPECT_EQ(ColorIndexName(16), "White");
  EXPECT_EQ(ColorIndexFromName("navy"), 12);
  EXPECT_EQ(ColorIndexFromName("7"), 7);
  // 0 is also the index of Black, so a caller cannot tell an unknown word from black.
  EXPECT_EQ(ColorIndexFromName("foo"), 0);
  EXPECT_EQ(ColorIndexFromName("7x"), 0);
}

}  // namespace
}  // namespace zol
