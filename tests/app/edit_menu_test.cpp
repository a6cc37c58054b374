/*
 * Checks how the Edit and Search menus and their commands depend on the window in front. A window
 * is passed as a tag, which tells its kind, together with a pointer to a fake that answers with
 * preset facts and notes the commands it receives. The menu tests set such facts and the
 * clipboard, open the menu and read its items; the dispatch tests run a command and read which
 * fake was called. Global flags for an active Calculator, a distributable program and a running
 * calculation change both outcomes, and the search tests also go through the shared find text and
 * dialog.
 */
#include "app/edit_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "app/search_commands.h"
#include "core/bookmarks.h"
#include "core/clipboard_formats.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/windows/calculator_window.h"
#include "core/windows/window_slots.h"
#include "tests/support/fixture.h"
#include "windows/dialogs/find_replace/find_replace.h"

namespace zol {
namespace {

using test::FakeUI;

// A window of any kind: it answers the facts it is given and notes the
// commands it gets.
struct FakeWindow : CalculatorWindow {
  EditFacts facts;
  std::string selected;
  // Set to false for a Calculator that is registered but not there, in which case commands go to
  // the window in front.
  bool exists = true;
  std::vector<std::string> calls;

  bool Exists() override { return exists; }
  EditFacts EditState() override { return facts; }
  void Edit(EditCommand command) override { calls.push_back(Name(command)); }
  std::string SelectedText() override { return selected; }
  void CaretOneOn() override { calls.push_back("one on"); }
  void CaretToTop() override { calls.push_back("top"); }
  bool Find(const std::string& text, SearchOptions options) override {
    // The options are noted only where they matter to a test: " whole" is added for a whole-word
    // search, and the search itself is reported as successful whatever the text.
    calls.push_back("find " + text + (options.wholeWord ? " whole" : ""));
    return true;
  }
  void Replace(const std::string& findText, const std::string& replaceText, SearchOptions,
               bool all) override {
    calls.push_back("replace " + findText + ">" + replaceText + (all ? " all" : ""));
  }

  static std::string Name(EditCommand command) {
    // The command's number is the index here, so the names must keep the order of EditCommand; a
    // command inserted there without a name at the same place would shift the later ones.
    static const char* const names[] = {"undo",  "redo",   "cut",        "copy", "copy headers",
                                        "paste", "delete", "select all", "find", "find next"};
    return names[static_cast<int>(command)];
  }
};

// One row of the Edit menu's table: the window in front and its state, and
// the items that must read and stand as given.
struct Expect {
  // A pointer to a member lets a row name the menu item it means, which the loop then looks up in
  // the menu it has just opened.
  MenuItemState EditMenuState::*item;
  const char* caption;  // nullptr: any caption
  bool enabled;
};
struct Row {
  const char* what;
  // Tag 0 stands for no window at all, and the loop then passes a null window.
  int tag;
  // May be empty, for a row that needs neither facts nor a clipboard.
  std::function<void(FakeWindow&)> setUp;
  std::vector<Expect> expected;
};

// Short names for the members, so that the rows below read like the menu.
constexpr auto Undo = &EditMenuState::undo;
constexpr auto Redo = &EditMenuState::redo;
constexpr auto Cut = &EditMenuState::cut;
constexpr auto Copy = &EditMenuState::copy;
constexpr auto Headers = &EditMenuState::copyWithHeaders;
constexpr auto Paste = &EditMenuState::paste;
constexpr auto Clear = &EditMenuState::clear;
constexpr auto SelectAll = &EditMenuState::selectAll;
constexpr auto ArrayEditor = &EditMenuState::arrayEditor;

void TextOnClipboard() { FakeUI().clipboard = {"abc"}; }

TEST(EditMenu, ItemsFollowTheWindowInFront) {
  // A row lists only the items it makes a claim about. What it leaves out is not checked, because
  // some windows leave an item as the last opening had it.
  const std::vector<Row> rows = {
      {"none",
       0,
       {},
       {{Copy, nullptr, false},
        {Paste, nullptr, false},
        {Cut, nullptr, false},
        {Clear, nullptr, false},
        {SelectAll, nullptr, false},
        {ArrayEditor, nullptr, false}}},
      {"Equations with a selection",
       1,
       [](FakeWindow& w) {
         w.facts.selection = true;
         w.facts.canUndo = true;
         TextOnClipboard();
       },
       {{Copy, "&Copy", true},
        {Cut, "C&ut", true},
        {Paste, "&Paste", true},
        {Clear, "&Delete", true},
        {SelectAll, "&Select All", true},
        {Undo, nullptr, true},
        {Redo, nullptr, false},
        {ArrayEditor, nullptr, true}}},
      {"Equations that can redo",
       1,
       [](FakeWindow& w) { w.facts.canRedo = true; },
       {{Undo, nullptr, false},
        {Redo, nullptr, true},
        {Copy, nullptr, false},
        {Paste, nullptr, false}}},
      {"Solution",
       2,
       {},
       {{Copy, "Copy Solution", true},
        {Undo, nullptr, true},
        {SelectAll, nullptr, true},
        {Cut, nullptr, false},
        {Clear, nullptr, false}}},
      {"Residuals without a selection",
       3,
       [](FakeWindow&) { TextOnClipboard(); },
       {{Copy, nullptr, false},
        {SelectAll, nullptr, true},
        {Undo, nullptr, false},
        {Cut, nullptr, false},
        {Clear, nullptr, false},
        {Paste, nullptr, false}}},
      {"Formatted with an equation selected",
       5,
       [](FakeWindow& w) { w.facts.selection = true; },
       {{Copy, "&Copy as ZOL picture", true},
        {Headers, "Copy as MathType", true},
        {SelectAll, "&Select All Equations", true},
        {Cut, nullptr, false}}},
      {"Parametric, two rows by their headers",
       4,
       [](FakeWindow& w) { w.facts.grid = {1, 2, 5, 3, 5, 10, true, false, false}; },
       {{Clear, "&Delete Rows", true},
        {Copy, "&Copy Table", true},
        {Headers, "Copy Table with &Headers", true}}},
      {"Parametric, one row by its header",
       4,
       [](FakeWindow& w) { w.facts.grid = {1, 2, 5, 2, 5, 10, true, false, false}; },
       {{Clear, "&Delete Row", true}}},
      {"Parametric, two whole columns",
       4,
       [](FakeWindow& w) { w.facts.grid = {2, 1, 3, 9, 5, 10, true, false, false}; },
       {{Clear, "&Delete Columns", true}}},
      {"Parametric, a cell edited with text",
       4,
       [](FakeWindow& w) {
         // The first four numbers bound the selection as left, top, right and bottom, here the
         // single cell in column 2, row 3. Text lies on the clipboard, yet Paste stays off while
         // the cell is being edited.
         w.facts.grid = {2, 3, 2, 3, 5, 10, true, true, true};
         TextOnClipboard();
       },
       {{Copy, nullptr, false},
        {Cut, nullptr, false},
        {Clear, nullptr, false},
        {Paste, nullptr, false},
        {SelectAll, nullptr, false},
        {Undo, nullptr, false},
        {Headers, nullptr, false}}},
      {"Arrays",
       8,
       [](FakeWindow& w) {
         // A block of three by three cells can be copied, but the Arrays window offers no change
         // to it, even with text to paste.
         w.facts.grid = {1, 1, 3, 3, 5, 10, true, false, false};
         TextOnClipboard();
       },
       {{Copy, nullptr, true},
        {Cut, nullptr, false},
        {Clear, nullptr, false},
        {Paste, nullptr, false}}},
      {"Plot with two texts",
       9,
       [](FakeWindow& w) { w.facts.selectedTexts = 2; },
       {{Copy, "&Copy Texts", true}, {Cut, "Cu&t Texts", true}, {Clear, nullptr, false}}},
      {"Plot with one object",
       9,
       [](FakeWindow& w) { w.facts.selectedObjects = 1; },
       {{Copy, "&Copy Object", true}, {Cut, "Cut Object", true}}},
      {"Plot with two objects",
       9,
       [](FakeWindow& w) { w.facts.selectedObjects = 2; },
       {{Copy, "&Copy Objects", true}, {Cut, "Cut Objects", true}}},
      {"Plot with its texts on the clipboard",
       9,
       [](FakeWindow&) {
         // Only the plot's own format is on the clipboard and no plain text, so that format alone
         // must switch Paste on and give it its caption.
         FakeUI().clipboardData = {{PlotTextClipboardFormat, "x"}};
       },
       {{Copy, "&Copy Plot", true}, {Cut, nullptr, false}, {Paste, "&Paste Text", true}}},
      {"Diagram in use mode",
       7,
       [](FakeWindow& w) {
         // The diagram has items and the clipboard has text, so it is the missing design mode that
         // keeps Select All and Paste off.
         w.facts.hasItems = true;
         TextOnClipboard();
       },
       {{SelectAll, nullptr, false},
        {Paste, nullptr, false},
        {Headers, "Save Diagram", true},
        {Copy, "&Copy Diagram", true}}},
      {"Diagram in design mode, one empty text object",
       7,
       [](FakeWindow& w) {
         // One assignment sets all three facts. Delete is offered for the object, while Copy and
         // Cut stay off as there is no text to take.
         w.facts.designMode = w.facts.anySelected = w.facts.oneTextObject = true;
         TextOnClipboard();
       },
       {{SelectAll, nullptr, true},
        {Paste, "Paste", true},
        {Copy, "Copy", false},
        {Cut, nullptr, false},
        {Clear, nullptr, true}}},
  };
  for (const Row& row : rows) {
    // The clipboard is shared by the rows, so both of its parts are emptied before each one; text
    // left by one row would enable Paste in the next.
    FakeUI().clipboard.clear();
    FakeUI().clipboardData.clear();
    FakeWindow window;
    // Calling an empty std::function throws, so rows without a set-up skip it.
    if (row.setUp) row.setUp(window);
    EditMenuState menu;
    OpenEditMenu(menu, {row.tag, row.tag ? &window : nullptr});
    for (const Expect& expect : row.expected) {
      const MenuItemState& item = menu.*expect.item;
      // The caption is compared only where the row gives one; whether the item is enabled is
      // always compared.
      if (expect.caption) {
        EXPECT_EQ(item.caption, expect.caption) << row.what;
      }
      EXPECT_EQ(item.enabled, expect.enabled) << row.what << ": " << item.caption;
    }
  }
}

TEST(EditMenu, CalculatorAndDistributablePrograms) {
  FakeWindow equations, calculator;
  // The selection belongs to the Equations window alone. The Calculator has none, and its items
  // must be enabled all the same.
  equations.facts.selection = true;
  TextOnClipboard();
  SetCalculatorWindow(&calculator);
  CalculatorActive = true;
  EditMenuState menu;
  OpenEditMenu(menu, {1, &equations});
  EXPECT_TRUE(menu.copy.enabled && menu.cut.enabled && menu.clear.enabled && menu.paste.enabled);
  EXPECT_FALSE(menu.arrayEditor.enabled);

  CalculatorActive = false;
  // The selection and the clipboard text are still there, so it is the distributable mode that
  // takes Copy and Paste away; Cut stays on.
  DistributableMode = true;
  OpenEditMenu(menu, {1, &equations});
  EXPECT_FALSE(menu.copy.enabled);
  EXPECT_FALSE(menu.paste.enabled);
  EXPECT_TRUE(menu.cut.enabled);
}

TEST(EditMenu, ItemsAWindowLeavesAloneKeepTheirState) {
  FakeWindow window;
  TextOnClipboard();
  EditMenuState menu;
  // The same menu object is opened twice, as the second opening has to find what the first one
  // left. The assertion makes sure that Paste really was on in between.
  OpenEditMenu(menu, {1, &window});
  ASSERT_TRUE(menu.paste.enabled);
  // The Solution window leaves Paste as the last opening had it.
  OpenEditMenu(menu, {2, &window});
  EXPECT_TRUE(menu.paste.enabled);
}

TEST(EditDispatch, CommandsReachTheirTarget) {
  FakeWindow equations, calculator, table, plot, diagram;
  SetCalculatorWindow(&calculator);
  CalculatorActive = true;
  RunEditCommand(EditCommand::Copy, {1, &equations});
  // The active Calculator has no Redo, and the command is dropped: it does not fall through to the
  // Equations window behind.
  RunEditCommand(EditCommand::Redo, {1, &equations});
  EXPECT_EQ(calculator.calls, std::vector<std::string>{"copy"});
  EXPECT_TRUE(equations.calls.empty());

  // A Calculator that is not there takes nothing.
  calculator.exists = false;
  // CalculatorActive is still set here, so the flag alone does not send a command to the
  // Calculator; the window has to exist as well.
  RunEditCommand(EditCommand::Copy, {1, &equations});
  EXPECT_EQ(equations.calls, std::vector<std::string>{"copy"});

  CalculatorActive = false;
  RunEditCommand(EditCommand::CopyWithHeaders, {4, &table});
  RunEditCommand(EditCommand::Copy, {4, &table});
  EXPECT_EQ(table.calls, (std::vector<std::string>{"copy headers", "copy"}));
  // Elsewhere the second Copy item copies as Copy does.
  RunEditCommand(EditCommand::CopyWithHeaders, {1, &equations});
  EXPECT_EQ(equations.calls.back(), "copy");

  // A plot is told to cut when Delete is chosen, so the fake notes "cut" and no "delete".
  RunEditCommand(EditCommand::Delete, {9, &plot});
  EXPECT_EQ(plot.calls, std::vector<std::string>{"cut"});
  DistributableMode = true;
  // In a distributable program the diagram may not lose objects, so the command ends before it
  // reaches the window.
  RunEditCommand(EditCommand::Delete, {7, &diagram});
  EXPECT_TRUE(diagram.calls.empty());
  DistributableMode = false;

  // Redo is the Equations window's alone; the Residuals window cuts nothing.
  FakeWindow residuals;
  RunEditCommand(EditCommand::Redo, {3, &residuals});
  RunEditCommand(EditCommand::Cut, {3, &residuals});
  RunEditCommand(EditCommand::SelectAll, {3, &residuals});
  EXPECT_EQ(residuals.calls, std::vector<std::string>{"select all"});
  // Nothing in front: nothing happens.
  RunEditCommand(EditCommand::Copy, {});
}

TEST(EditDispatch, DuringACalculationChangesOnlyAskToStop) {
  FakeWindow equations;
  CalcInProgress = true;
  RunEditCommand(EditCommand::Cut, {1, &equations});
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  // Cleared between the two commands; otherwise the check after Paste would pass on the value that
  // Cut had left.
  ErrorState = 0;
  RunEditCommand(EditCommand::Paste, {1, &equations});
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  RunEditCommand(EditCommand::Copy, {1, &equations});
  RunEditCommand(EditCommand::SelectAll, {1, &equations});
  // Copying and selecting change nothing in the text, so they still run during a calculation,
  // while Cut and Paste never reached the window.
  EXPECT_EQ(equations.calls, (std::vector<std::string>{"copy", "select all"}));
}

TEST(SearchMenu, ItemsAndBookmarks) {
  FakeWindow window;
  // Each entry is a window tag followed by the expected state of Find, Replace and Next.
  for (const auto& [tag, find, replace, next] :
       std::vector<std::tuple<int, bool, bool, bool>>{{1, true, true, true},
                                                      {3, true, false, true},
                                                      {2, false, false, false},
                                                      {9, false, false, false},
                                                      {7, false, false, false},
                                                      {99, true, true, false}}) {
    const SearchMenuState menu = OpenSearchMenu({tag, &window});
    EXPECT_EQ(menu.find, find) << tag;
    EXPECT_EQ(menu.replace, replace) << tag;
    EXPECT_EQ(menu.next, next) << tag;
  }
  // The diagram offered no Next in the table above; with both facts set it does.
  window.facts.designMode = window.facts.canFindNext = true;
  EXPECT_TRUE(OpenSearchMenu({7, &window}).next);

  BookMarkList = {{"b", 9}, {"a", 4}};
  const SearchMenuState menu = OpenSearchMenu({1, &window});
  ASSERT_EQ(menu.bookmarks.size(), 2u);
  EXPECT_EQ(menu.bookmarks[0].caption, "a");
  EXPECT_EQ(menu.bookmarks[0].line, 4);
  EXPECT_EQ(menu.bookmarks[1].line, 9);
  EXPECT_EQ(BookMarkList[0].LineNo, 9);
  // The list still holds two marks, but the Residuals window gets none of them.
  EXPECT_TRUE(OpenSearchMenu({3, &window}).bookmarks.empty());
}

struct CountingDialogs : SearchDialogShell {
  int finds = 0, replaces = 0;
  void ShowFindDialog() override { ++finds; }
  void ShowReplaceDialog() override { ++replaces; }
};

TEST(SearchCommands, FindTakesAShortSelection) {
  CountingDialogs dialogs;
  SetSearchDialogShell(&dialogs);
  FakeWindow equations;
  equations.selected = "twelve chars";
  Find1Click({1, &equations});
  EXPECT_EQ(FindText, "twelve chars");
  EXPECT_EQ(FindDialog().WindowTag, 1);
  // The 100 characters are too long to be taken over, so the find text keeps its 12 characters;
  // the dialog opens all the same, which makes the count 2.
  equations.selected = std::string(100, 'x');
  Find1Click({1, &equations});
  EXPECT_EQ(FindText, "twelve chars");
  EXPECT_EQ(dialogs.finds, 2);
  EXPECT_TRUE(FindMode);
  // The Diagram window searches itself.
  FakeWindow diagram;
  // The diagram gets the command itself, so the dialog count must stay at 2.
  Find1Click({7, &diagram});
  EXPECT_EQ(diagram.calls, std::vector<std::string>{"find"});
  EXPECT_EQ(dialogs.finds, 2);
}

TEST(SearchCommands, NextRepeatsTheLastOfFindAndReplace) {
  CountingDialogs dialogs;
  SetSearchDialogShell(&dialogs);
  FakeWindow equations, residuals;
  FindText = "x";
  ReplaceText = "w";
  Replace1Click({1, &equations});
  EXPECT_EQ(dialogs.replaces, 1);
  // Replace was the last dialog opened, so Next replaces. The missing " all" in the note shows
  // that a single match was asked for.
  Next1Click({1, &equations});
  // The replacement moves on itself: the match selected is replaced.
  EXPECT_EQ(equations.calls, std::vector<std::string>{"replace x>w"});

  Find1Click({3, &residuals});
  // The option is set after the Find click, so Next has to read it from the dialog when it runs.
  // The caret first moves one on, or the search could stop at the match it already stands on.
  FindDialog().RTOptions.wholeWord = true;
  Next1Click({3, &residuals});
  EXPECT_EQ(residuals.calls, (std::vector<std::string>{"one on", "find x whole"}));

  // Next takes at most 255 characters of the text.
  FindText = std::string(300, 'y');
  Next1Click({3, &residuals});
  EXPECT_EQ(residuals.calls.back(), "find " + std::string(255, 'y') + " whole");
}

}  // namespace
}  // namespace zol
