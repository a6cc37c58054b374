/*
 * Checks the rules behind the Equations window's editing commands without opening a window: which
 * pop-up items a selection gets, how comment marks are put on and taken off, and what a copy
 * records as a macro line. ToggleComment works on TextLines, an in-memory string that carries out
 * the replacements and logs the colour requests, so a test can compare the new text as well as the
 * last range coloured. The outcome also depends on program-wide state such as DistributableMode,
 * Printing and ErrorState.
 */
#include "windows/equations/editing_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/window_commands.h"
#include "core/windows/equations_window.h"

namespace zol {
namespace {

// The editor's lines over a CR LF string; notes the colouring asked for.
struct TextLines : EquationsEditorLines {
  std::string text;
  std::vector<std::string> colours;

  explicit TextLines(std::string t) : text(std::move(t)) {}
  int LineFromChar(int position) override {
    int line = 0;
    for (int i = 0; i < position && i < static_cast<int>(text.size()); ++i)
      if (text[static_cast<size_t>(i)] == '\n') ++line;
    return line;
  }
  int LineStart(int line) override {
    size_t at = 0;
    for (int n = 0; n < line; ++n) at = text.find('\n', at) + 1;
    return static_cast<int>(at);
  }
  std::string Line(int line) override {
    const size_t start = static_cast<size_t>(LineStart(line));
    // On a last line without CR the count becomes huge, and substr cuts it at the end of the text.
    return text.substr(start, text.find('\r', start) - start);
  }
  void SetLine(int, const std::string&) override {}
  void SetComment(int start, int stop, int type) override {
    // SetComment's start runs two ahead of the first character, counted from 0, so a comment over
    // 0..5 arrives as start 2, stop 5.
    colours.push_back("comment " + std::to_string(start - 2) + ".." + std::to_string(stop) +
                      " type " + std::to_string(type));
  }
  void SetNormalFont(int start, int stop) override {
    colours.push_back("normal " + std::to_string(start) + ".." + std::to_string(stop));
  }
  std::string TextRange(int start, int length) override {
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
  }
  void ReplaceRange(int start, int length, const std::string& t) override {
    text.replace(static_cast<size_t>(start), static_cast<size_t>(length), t);
  }
};

TEST(EquationsPopup, ItemsFollowTheSelection) {
  EquationsPopupFacts facts;
  facts.clipboardText = true;
  EquationsPopupState menu = PrepareEquationsPopup(facts);
  EXPECT_FALSE(menu.comments || menu.hilite || menu.cut || menu.copy || menu.printSelection);
  EXPECT_EQ(menu.braceComment, "Comment {  }");
  EXPECT_TRUE(menu.paste);

  facts.selected = "{a}";
  menu = PrepareEquationsPopup(facts);
  EXPECT_EQ(menu.braceComment, "Undo Comment { }");
  EXPECT_EQ(menu.quoteComment, "Comment \" \"");
  EXPECT_EQ(menu.highlight, "Highlight");
  EXPECT_TRUE(menu.comments && menu.hilite && menu.cut && menu.copy);
  // The dialogs of these items are still to come.
  EXPECT_FALSE(menu.unitsList || menu.variableInfo || menu.printSelection);

  // Trailing line breaks leave the selection before the captions are read.
  facts.selected = "\"q\"\r\n";
  facts.highlighted = true;
  facts.readOnly = true;
  menu = PrepareEquationsPopup(facts);
  EXPECT_EQ(menu.quoteComment, "Undo Comment \" \"");
  EXPECT_EQ(menu.selectionLength, 3);
  EXPECT_EQ(menu.highlight, "Remove Highlight");
  EXPECT_TRUE(menu.protectedChecked);

  DistributableMode = true;
  EXPECT_FALSE(PrepareEquationsPopup(facts).paste);
}

TEST(EquationsCommentToggle, AddsAndRemovesTheMarks) {
  TextLines lines("x=1\r\n{y=2}\r\n");
  EXPECT_EQ(ToggleComment(lines, 0, 3, '{', '}'), 5);
  EXPECT_EQ(lines.text, "{x=1}\r\n{y=2}\r\n");
  EXPECT_EQ(lines.colours.back(), "comment 0..5 type 0");

  // A whole line with its break: the marks go around the text only.
  EXPECT_EQ(ToggleComment(lines, 7, 7, '{', '}'), 5);
  EXPECT_EQ(lines.text, "{x=1}\r\ny=2\r\n");
  // Here the stop is the last character itself: "y=2" fills 7, 8 and 9. A comment's stop is one
  // past its last character.
  EXPECT_EQ(lines.colours.back(), "normal 7..9");

  EXPECT_EQ(ToggleComment(lines, 7, 3, '"', '"'), 5);
  EXPECT_EQ(lines.text, "{x=1}\r\n\"y=2\"\r\n");
  // A lone mark is no comment to take away.
  TextLines lone("{");
  ToggleComment(lone, 0, 1, '{', '}');
  EXPECT_EQ(lone.text, "{{}");
}

// A toggle while a model solves asks the calculation to stop and leaves the
// text alone; a print job refuses it too.
TEST(EquationsCommentToggle, WaitsForTheCalculationAndThePrintJob) {
  TextLines lines("x=1\r\n");
  {
    CalculationScope calculation;
    EXPECT_EQ(ToggleComment(lines, 0, 3, '{', '}'), std::nullopt);
    EXPECT_EQ(ErrorState, ErrUserCancelled);
  }
  // The cancelled toggle left its error behind; clearing it lets the later check show that a print
  // job refuses without raising one.
  ErrorState = 0;
  Printing = true;
  EXPECT_EQ(ToggleComment(lines, 0, 3, '{', '}'), std::nullopt);
  Printing = false;
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(lines.text, "x=1\r\n");
  EXPECT_EQ(ToggleComment(lines, 0, 3, '{', '}'), 5);
}

TEST(EquationsCopy, LengthAndMacroLine) {
  EXPECT_EQ(CopyLength("y=x+1\r\n"), 5);
  // A trailing line break is not counted, unless it is all there is to copy.
  EXPECT_EQ(CopyLength("\r\n"), 2);
  EXPECT_EQ(CopyLength("ab"), 2);
  TextLines lines("x=1\r\ny=x+1\r\nz=x*2\r\n");
  EXPECT_EQ(CopyEquationsMacroLine(lines, 5, 10), "COPY Equations L2 C1:L2 C5");
  EXPECT_EQ(CopyEquationsMacroLine(lines, 1, 14), "COPY Equations L1 C2:L3 C2");
}

}  // namespace
}  // namespace zol
