/*
 * Follows a MESSAGEDIALOG command through its three stages. ParseMessageDialog splits the line
 * into result name, captions and text, MacroMessageButtons turns the captions into placed buttons,
 * and a running macro hands the message to the registered MacroMessageShower and stores the number
 * it answers. The shower is a global pointer; while it is null, the command ends the run with an
 * error.
 */
#include "macros/message_dialog_command.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/variable_services.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

TEST(MessageDialogCommand, ReadsCaptionsAndText) {
  // The result is the name left of "=", empty when there is none. There are three caption places,
  // with unused ones empty; without a list they are OK and Cancel.
  struct Case {
    const char* command;
    const char* result;
    std::array<std::string, 3> captions;
    const char* text;
  };
  // Only the first two commas split the list, so [a, b, c, d] ends in the caption "c, d". The cut
  // counts from after the "[": "Yes," uses 4 of the 30 characters, which leaves 26 digits. In "(a)
  // and (b)" the first "(" closes before the end, so the outer characters are no pair and stay.
  const Case cases[] = {
      {"R = MESSAGEDIALOG [Yes,No,Maybe] 'Go?'", "R", {"Yes", "No", "Maybe"}, "Go?"},
      {"MESSAGEDIALOG 'Done'", "", {"OK", "Cancel", ""}, "Done"},
      {"messagedialog [Go] 'x'", "", {"Go", "", ""}, "x"},
      {"MESSAGEDIALOG [a, b, c, d]('x y')", "", {"a", "b", "c, d"}, "x y"},
      {"MESSAGEDIALOG 'S$'", "", {"OK", "Cancel", ""}, "S$"},
      {"MESSAGEDIALOG unquoted text", "", {"OK", "Cancel", ""}, "unquoted text"},
      {"MESSAGEDIALOG Q$", "", {"OK", "Cancel", ""}, "Q$"},  // no such variable
      // A "[" in the text is no caption list; nothing after "]" is lost.
      {"MESSAGEDIALOG 'x[1] is 2'", "", {"OK", "Cancel", ""}, "x[1] is 2"},
      {"MESSAGEDIALOG [Yes,No] 'Is A[2] > 0?'", "", {"Yes", "No", ""}, "Is A[2] > 0?"},
      // After "]" one blank or "(" is dropped, nothing else.
      {"MESSAGEDIALOG [Go]'Hi'", "", {"Go", "", ""}, "Hi"},
      {"MESSAGEDIALOG [Go]x", "", {"Go", "", ""}, "x"},
      {"MESSAGEDIALOG [Go]   'x'", "", {"Go", "", ""}, "x"},
      // A final ")" goes with the "(" dropped after "]" or starting the text.
      {"MESSAGEDIALOG [Go](unquoted)", "", {"Go", "", ""}, "unquoted"},
      {"MESSAGEDIALOG [Go] (x)", "", {"Go", "", ""}, "x"},
      {"MESSAGEDIALOG [Go]('a)b')", "", {"Go", "", ""}, "a)b"},
      {"MESSAGEDIALOG ('Done')", "", {"OK", "Cancel", ""}, "Done"},
      {"MESSAGEDIALOG 'Done (or not)'", "", {"OK", "Cancel", ""}, "Done (or not)"},
      {"MESSAGEDIALOG Done (or not)", "", {"OK", "Cancel", ""}, "Done (or not)"},
      {"MESSAGEDIALOG (a) and (b)", "", {"OK", "Cancel", ""}, "(a) and (b)"},
      // The caption list is cut to 30 characters.
      {"MESSAGEDIALOG [Yes,0123456789012345678901234567890123456789] 'x'",
       "",
       {"Yes", "01234567890123456789012345", ""},
       "x"},
  };
  for (const Case& c : cases) {
    MessageDialogRequest request;
    ErrorState = 0;
    ASSERT_TRUE(ParseMessageDialog(c.command, request)) << c.command;
    EXPECT_EQ(request.resultName, c.result) << c.command;
    EXPECT_EQ(request.message.captions, c.captions) << c.command;
    EXPECT_EQ(request.message.text, c.text) << c.command;
  }
  // A caption list after the text would lose the text.
  for (const char* bad :
       {"MESSAGEDIALOG", "MESSAGEDIALOG [a,b 'x'", "MESSAGEDIALOG [a,b]", " = MESSAGEDIALOG 'x'",
        "MESSAGEDIALOG ()", "MESSAGEDIALOG 'Go?' [Yes,No]", "MESSAGEDIALOG 'Go?' [Yes,No] 'x'"}) {
    MessageDialogRequest request;
    ErrorState = 0;
    // A missing or empty text, an unclosed list, an empty result name and a list after the text
    // are refused with the same error, whose argument is the command's name.
    EXPECT_FALSE(ParseMessageDialog(bad, request)) << bad;
    EXPECT_EQ(ErrorState, 754) << bad;
    EXPECT_EQ(ErrorArgs[1], "MessageDialog");
  }
}

TEST(MessageDialogCommand, ButtonsTakeTheirPlaces) {
  using P = ButtonPlace;
  // A button's result is the number of its caption, not its position: the third caption stands in
  // the centre, so three buttons read 1, 3, 2 from left to right. An empty caption gives no button
  // and does not renumber the others, so "c" keeps 3.
  struct Case {
    std::array<std::string, 3> captions;
    std::vector<std::pair<int, P>> shown;  // result and place, left to right
  };
  const Case cases[] = {
      {{"Yes", "No", "Maybe"}, {{1, P::Left}, {3, P::Centre}, {2, P::Right}}},
      {{"OK", "Cancel", ""}, {{1, P::Left}, {2, P::Right}}},
      {{"Go", "", ""}, {{1, P::Centre}}},
      {{"a", "", "c"}, {{1, P::Left}, {3, P::Centre}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, P>> shown;
    for (const MacroMessageButton& b : MacroMessageButtons({"x", c.captions}))
      shown.emplace_back(b.result, b.place);
    EXPECT_EQ(shown, c.shown) << c.captions[0];
  }
}

// Answers every question with one button.
struct Answering : MacroMessageShower {
  int answer = 0;
  std::vector<MacroMessage> shown;
  std::optional<int> Show(const MacroMessage& message) override {
    // Keeps a copy, so the text can be checked after the macro that built it has ended.
    shown.push_back(message);
    return answer;
  }
};

TEST(MessageDialogCommand, StoresTheAnswerOrStopsWithoutADisplay) {
  test::TempFolder folder;
  Answering answering;
  SetMacroMessageShower(&answering);
  // Each run shows two dialogs, so three answers give six messages; shown[1] is the first run's
  // MESSAGEDIALOG S$, where the unquoted name is replaced by its value.
  for (int answer : {1, 2, 3}) {
    answering.answer = answer;
    test::RunMacroText(folder,
                       "S$ = 'from S'\nR = MESSAGEDIALOG [Yes,No,Maybe] 'Go?'\n"
                       "MESSAGEDIALOG S$\n");
    EXPECT_EQ(ErrorState, 0);
    const VariableRec* r = test::MainVariable("R");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Value, answer);
    EXPECT_EQ(r->HoldValue, answer);
    EXPECT_EQ(r->InUse, InUseSetByMacro);
    // Like a variable from a plain macro assignment, R must not appear among the block's
    // referenced variables.
    for (int k = 1; k <= MainBlock->NVarRefNo; ++k)
      EXPECT_NE(MainBlock->Variable[MainBlock->VarRefNo[k]], r);
  }
  ASSERT_EQ(answering.shown.size(), 6u);
  EXPECT_EQ(answering.shown[1].text, "from S");
  // This sets up the case without a display and also drops the pointer to the local object.
  SetMacroMessageShower(nullptr);

  // Without a display the run ends at the line; nothing after it runs.
  const test::MacroRun run =
      test::RunMacroText(folder, "LOG 'before'\nMESSAGEDIALOG [Yes,No] 'Go on?'\nLOG 'after'\n");
  EXPECT_EQ(ErrorState, 2503);
  // The lines are joined because the checks look for parts of the text, wherever in the log they
  // stand.
  std::string log;
  for (const std::string& line : run.log) log += line + "\n";
  EXPECT_NE(log.find("before"), std::string::npos);
  EXPECT_EQ(log.find("after"), std::string::npos);
  EXPECT_NE(log.find("MESSAGEDIALOG needs a display"), std::string::npos);
}

}  // namespace
}  // namespace zol
