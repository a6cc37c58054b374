// Another model of a running distributable program, opened from its own
// file by the models' menu, a Diagram link button or a reading by name.
#include "app/distributable_models.h"

#include <gtest/gtest.h>

#include "app/diagram_button_links.h"
#include "app/file_commands.h"
#include "core/distributable_switches.h"
#include "core/equations_text.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/held_value.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/windows/equations_window.h"
#include "core/windows/lookup_table_window.h"
#include "files/model_document.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/plot_button.h"

namespace zol {
namespace {

struct ShellSeen : FileCommandShell {
  int switchesFollowed = 0;
  bool autoSaveStopped = false;
  void FollowModelSwitches() override { ++switchesFollowed; }
  void StopAutoSaveTimer() override { autoSaveStopped = true; }
};

struct EquationsSeen : EquationsWindow {
  int undoCleared = 0;
  void ClearUndo() override { ++undoCleared; }
};

struct LookupHideSeen : LookupTableWindow {
  bool hidden = false;
  void Hide() override { hidden = true; }
};

class DistributableModels : public ::testing::Test {
 protected:
  // A program of "a.zol" (x = 1) and "b.zol" (y = 2, no plots).
  void SetUp() override {
    ResetAllGlobalState();
    ProgramFileOverride = folder.Write("zol", "stand-in program");
    DistributableRec record;
    for (const auto& [slot, name, text] :
         {std::tuple{0, "a.zol", "x = 1"}, std::tuple{1, "b.zol", "y = 2"}}) {
      EquationsText = text;
      record.FileNames[static_cast<std::size_t>(slot)] = folder.Text() + "/" + name;
      record.MenuTexts[static_cast<std::size_t>(slot)] = name;
      ASSERT_TRUE(SaveModelDocument(record.FileNames[static_cast<std::size_t>(slot)]));
    }
    record.Switches[1][static_cast<std::size_t>(SwitchRow::PlotsMenu)] = 0;
    std::string program;
    ASSERT_TRUE(WriteDistributableProgram(record, folder.Text() + "/app/app", {}, program));
    ProgramFileOverride = program;
    DistributableMode = true;
    ReadRunningProgramRecord();
    SetFileCommandShell(&shell);
    SetWindow<LookupTableWindow>(&lookup);
    SetWindow<EquationsWindow>(&equations);
  }
  void TearDown() override {
    SetFileCommandShell(nullptr);
    SetWindow<LookupTableWindow>(nullptr);
    SetWindow<EquationsWindow>(nullptr);
    ProgramFileOverride.clear();
    ResetAllGlobalState();
  }

  test::TempFolder folder;
  const Held<std::string> dataFolder{DataFolder, folder.MakeFolder("data")};
  ShellSeen shell;
  LookupHideSeen lookup;
  EquationsSeen equations;
};

TEST_F(DistributableModels, TheModelsMenuOpensAModelAndItsSwitchesFollow) {
  OpenFileItem(1);
  EXPECT_EQ(DistributableFileIndex, 2);
  EXPECT_EQ(EquationsText, "y = 2");
  EXPECT_TRUE(ModelCompiled);
  EXPECT_EQ(shell.switchesFollowed, 1);
  EXPECT_TRUE(lookup.hidden);           // b offers no plots
  EXPECT_EQ(equations.undoCleared, 1);  // no undoing back into a's text

  // A reading by name reads the open document's model again, whatever the
  // name.
  DistributableFileIndex = 1;
  EquationsText.clear();
  ReadaFile("/elsewhere/other.zol");
  EXPECT_TRUE(shell.autoSaveStopped);
  EXPECT_EQ(DistributableFileIndex, 2);
  EXPECT_EQ(EquationsText, "y = 2");
  EXPECT_EQ(shell.switchesFollowed, 1);
}

TEST_F(DistributableModels, ALinkButtonOpensTheModelItNames) {
  InstallDiagramButtonTargets();
  DiagramButtonTargetSlot().Get().OpenDistributableModel(1);
  EXPECT_EQ(DistributableFileIndex, 1);
  EXPECT_EQ(EquationsText, "x = 1");
  EXPECT_FALSE(lookup.hidden);
  // A number past the slots stays among them: the last model there is.
  DiagramButtonTargetSlot().Get().OpenDistributableModel(500);
  EXPECT_EQ(DistributableFileIndex, DistributableSlots);
  EXPECT_EQ(EquationsText, "y = 2");
  DiagramButtonTargetSlot().Set(nullptr);
}

}  // namespace
}  // namespace zol
