/*
 * Checks that model state kept inside the equations text survives a save and a reopening. The list
 * of unchecked equations, a chosen data folder and the lock password are appended as brace
 * directives to a copy of the text, so the text being edited never shows them. On reading, each
 * directive is applied to the global state and cut out of EquationsText, with highlights moved to
 * match. The tests therefore fill the globals, build the stored text, clear the globals and apply
 * the directives.
 */
#include "files/kept_directives.h"

#include <gtest/gtest.h>

#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/folders.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/windows/equations_window.h"
#include "files/model_document.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

class TextDirectives : public ::testing::Test {
 protected:
  // ProgramFolder is set before the factory data folder is asked for, so the tests start with that
  // folder in use and have no folder to keep.
  void SetUp() override {
    ProgramFolder = program.Text();
    DataFolder = FactoryDataFolder();
  }
  test::TempFolder program;
  test::TempFolder chosen;
};

// The Equations window seam as a test sees it: whether the core asked it to
// show the lock.
struct LockShowingWindow : EquationsWindow {
  int shown = 0;
  void MakeReadOnly() override { ++shown; }
};

TEST_F(TextDirectives, AreAddedToTheStoredTextOnlyAndAppliedOnReading) {
  EquationsText = "x=1";
  UncheckedEquations = {"a=1", "b=2"};
  DataFolder = chosen.Text();
  LockEquations("abc");
  const std::string stored = EquationsTextWithDirectives();
  // Character 1 ends each entry, the last one too. The literal is split after \x01 because the b
  // of "b=2" is a hex digit and would be taken into the escape.
  EXPECT_EQ(stored,
            "x=1{$NC$a=1\x01"
            "b=2\x01}{$WD$ " +
                chosen.Text() + "}{$PW$ abc}");
  EXPECT_EQ(EquationsText, "x=1");

  // A fresh program opens the document.
  UncheckedEquations.clear();
  EquationsReadOnly = false;
  EquationsPassword.clear();
  DataFolder = FactoryDataFolder();
  LockShowingWindow window;
  WindowTable[EquationsWindowSlot] = &window;
  EquationsText = stored;
  // Cleared first, so the check at the end proves that taking the directives out leaves the
  // document marked as saved.
  DocumentSaved = false;
  ApplyKeptDirectives();
  // The window is a local object, so the table must let go of it before the test returns.
  WindowTable[EquationsWindowSlot] = nullptr;
  EXPECT_TRUE(EquationsReadOnly);
  EXPECT_EQ(EquationsPassword, "abc");
  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(DataFolder, chosen.Text());
  EXPECT_EQ(UncheckedEquations, (std::vector<std::string>{"a=1", "b=2"}));
  EXPECT_EQ(EquationsText, "x=1");
  EXPECT_TRUE(DocumentSaved);
}

TEST_F(TextDirectives, NoneWithoutStateToKeep) {
  // SetUp left the factory folder in use, and a folder equal to it is not written.
  EquationsText = "x=1";
  EXPECT_EQ(EquationsTextWithDirectives(), "x=1");
  DataFolder.clear();  // not known: nothing to keep either
  EXPECT_EQ(KeptDirectives(), "");
}

TEST_F(TextDirectives, AnEntryMayHoldABraceComment) {
  // The brace inside the first entry must not close the directive, and an entry of a single blank
  // must come back as an entry.
  UncheckedEquations = {"y=2 {c}", " "};
  EquationsText = "y=2 {c}" + KeptDirectives();
  ApplyNoCheckDirective();
  EXPECT_EQ(EquationsText, "y=2 {c}");
  EXPECT_EQ(UncheckedEquations, (std::vector<std::string>{"y=2 {c}", " "}));
  // Blanks before an entry go; a rest without character 1 ends the list.
  EquationsText = "{$NC$  a=1\x01  b}";
  ApplyNoCheckDirective();
  EXPECT_EQ(UncheckedEquations, (std::vector<std::string>{"a=1"}));
  EXPECT_EQ(EquationsText, "");
}

TEST_F(TextDirectives, TheDataFolderIsTakenOnlyOverTheFactoryOneAndWhenItExists) {
  struct Case {
    std::string current;
    std::string stored;
    bool distributable;
    std::string expected;
  };
  const std::string factory = FactoryDataFolder();
  const Case cases[] = {
      {factory, chosen.Text(), false, chosen.Text()},
      {factory, chosen.Text() + "/gone", false, factory},
      {factory, chosen.Text(), true, factory},
      {program.Text(), chosen.Text(), false, program.Text()},  // the user chose one here
  };
  for (const Case& c : cases) {
    DataFolder = c.current;
    DistributableMode = c.distributable;
    // Blanks around the path are dropped. The directive leaves the text in every case, even when
    // its folder is refused.
    EquationsText = "x=1\r\n{$WD$  " + c.stored + " }y";
    ApplyDataFolderDirective();
    EXPECT_EQ(DataFolder, c.expected) << c.stored;
    EXPECT_EQ(EquationsText, "x=1\r\ny");
  }
}

TEST_F(TextDirectives, ATypedDirectiveGoesAndTheHighlightsAfterItFollow) {
  EquationsText = "a{$PW$ p }bc";
  // Runs are start and end, the end not included. The directive takes positions 1 to 9, so the
  // second run's start, 3, falls inside it and moves to 1, and its end goes from 12 to 12 - 9 = 3.
  EquationsHighlights = {{0, 1, {1, 1, 1}}, {3, 12, {2, 2, 2}}};
  ApplyLockDirective();
  EXPECT_EQ(EquationsText, "abc");
  EXPECT_EQ(EquationsPassword, "p");
  EXPECT_EQ(EquationsHighlights, (std::vector<HighlightRun>{{0, 1, {1, 1, 1}}, {1, 3, {2, 2, 2}}}));
  // Without its "}" it is no directive.
  EquationsText = "a{$PW$ p";
  // Cleared again so that the check below speaks for this call alone.
  EquationsReadOnly = false;
  ApplyLockDirective();
  EXPECT_EQ(EquationsText, "a{$PW$ p");
  EXPECT_FALSE(EquationsReadOnly);
}

// The marks in a comment of the user's own are text: the directives the
// save appended are the ones read, and the comment stays as typed.
TEST_F(TextDirectives, MarksInTheUsersCommentsStayText) {
  // The typed marks come before the appended ones, the first at position 5, so a search that took
  // the first match would cut into the comment.
  const std::string typed = "x=1 {{$NC$ {$PW$ and {$WD$ are kept}\r\ny=2";
  EquationsText = typed;
  UncheckedEquations = {"a=1"};
  DataFolder = chosen.Text();
  LockEquations("abc");
  EquationsText = EquationsTextWithDirectives();
  UncheckedEquations.clear();
  DataFolder = FactoryDataFolder();
  EquationsReadOnly = false;
  EquationsPassword.clear();
  ApplyKeptDirectives();
  EXPECT_EQ(EquationsText, typed);
  EXPECT_EQ(UncheckedEquations, (std::vector<std::string>{"a=1"}));
  EXPECT_EQ(EquationsPassword, "abc");
  EXPECT_TRUE(EquationsReadOnly);
  EXPECT_EQ(DataFolder, chosen.Text());
}

TEST_F(TextDirectives, ATextFileAppliesATypedNoCheckList) {
  const std::string file = chosen.Write("model.txt", "x=1\r\n{$NC$z=1\x01}");
  ASSERT_TRUE(OpenModelDocument(file));
  // Only the directive goes; the line end typed before it stays.
  EXPECT_EQ(EquationsText, "x=1\r\n");
  EXPECT_EQ(UncheckedEquations, (std::vector<std::string>{"z=1"}));
}

}  // namespace
}  // namespace zol
