/*
 * Checks which calls the Find and Replace dialog models make on the window they search, with fake
 * windows that log each call and do no searching. Activate begins a showing, and the first search
 * after it decides between the caret and the top of the text. Later searches in the same showing
 * go on past the current match. The two dialogs share the search text, so a search in one shows up
 * in the other.
 */
#include "windows/dialogs/find_replace/find_replace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/windows/window_slots.h"

namespace zol {
namespace {

// A search target that notes what the dialogs ask of it.
struct FakeTarget : WindowModel {
  std::vector<std::string> calls;
  void CaretOneOn() override { calls.push_back("one on"); }
  void CaretToTop() override { calls.push_back("top"); }
  bool Find(const std::string& text, SearchOptions options) override {
    // The log names only the options that are on, for example "find x case past". The wholeWord
    // option is not logged.
    calls.push_back("find " + text + (options.matchCase ? " case" : "") +
                    (options.pastSelection ? " past" : ""));
    // Each search succeeds, so a false from FindNext means that there was no window to ask.
    return true;
  }
  void Replace(const std::string& findText, const std::string& replaceText, SearchOptions,
               bool all) override {
    calls.push_back("replace " + findText + ">" + replaceText + (all ? " all" : ""));
  }
};

struct FindDialogs : ::testing::Test {
  FakeTarget equations, residuals;
  void SetUp() override {
    // The table gets plain pointers to this fixture's own members, so each test reads a log that
    // starts empty.
    WindowTable[EquationsWindowSlot] = &equations;
    WindowTable[ResidualsWindowSlot] = &residuals;
  }
};

TEST_F(FindDialogs, FindWalksFromTheCaretOrTheTop) {
  FindDialogModel& dialog = FindDialog();
  EXPECT_TRUE(dialog.Activate().cursorPosition);
  dialog.FindNext({"x", {}, true});
  dialog.FindNext({"x", {}, true});
  // From the caret, a match already selected is stepped past.
  EXPECT_EQ(equations.calls, (std::vector<std::string>{"find x past", "find x past"}));

  equations.calls.clear();
  dialog.Activate();
  dialog.FindNext({"x", {false, true}, false});
  EXPECT_EQ(equations.calls, (std::vector<std::string>{"top", "find x case"}));
  // After the first search the radio buttons no longer count.
  dialog.FindNext({"x", {false, true}, false});
  EXPECT_EQ(equations.calls.back(), "find x case past");
  EXPECT_TRUE(dialog.RTOptions.matchCase);
}

TEST_F(FindDialogs, TheResidualsWindowIsSearchedFromTheTopAtFirst) {
  FindDialogModel& dialog = FindDialog();
  dialog.WindowTag = FindInResiduals;
  const FindDialogShown shown = dialog.Activate();
  EXPECT_TRUE(shown.options.wholeWord);
  // The last value asks for the caret, yet the log starts with "top": the first search of this
  // window ignores that choice.
  dialog.FindNext({"r", {true, false}, true});
  EXPECT_EQ(residuals.calls, (std::vector<std::string>{"top", "find r"}));
  EXPECT_TRUE(equations.calls.empty());

  dialog.WindowTag = FindInMacro;
  const FindDialogShown macro = dialog.Activate();
  EXPECT_FALSE(macro.wholeWordShown || macro.startGroupShown);
  // Without the Macro window nothing is found.
  EXPECT_FALSE(dialog.FindNext({"r", {}, true}));
}

TEST_F(FindDialogs, TheTextIsSharedAndReplaceActsOnTheEquations) {
  FindDialog().FindNext({"abc", {}, true});
  EXPECT_EQ(ReplaceDialog().Activate().findText, "abc");
  ReplaceDialogModel& replace = ReplaceDialog();
  replace.ReplaceOne({"x", {}, true}, "w");
  EXPECT_EQ(FindDialog().Activate().findText, "x");
  EXPECT_EQ(ReplaceText, "w");
  EXPECT_FALSE(replace.DoAll);
  replace.ReplaceAll({"x", {}, true}, "w");
  EXPECT_TRUE(replace.DoAll);
  EXPECT_EQ(equations.calls.back(), "replace x>w all");
  // "Top of file" on the first action of a showing puts the caret at the top.
  replace.Activate();
  replace.FindNext({"x", {}, false}, "w");
  // The second last call is the move to the top. The search after it has no "past", since nothing
  // is selected there.
  EXPECT_EQ(equations.calls[equations.calls.size() - 2], "top");
  EXPECT_EQ(equations.calls.back(), "find x");
}

}  // namespace
}  // namespace zol
