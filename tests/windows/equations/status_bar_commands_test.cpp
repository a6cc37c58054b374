// The Equations window's status-bar settings, its lock and its links,
// without Qt.
#include "windows/equations/status_bar_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/equations_lock.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/window_commands.h"
#include "tests/support/fixture.h"
#include "windows/equations/equations_link.h"

namespace zol {
namespace {

// Settings, lock state and compiled flag are globals that outlive a test, so the starting values
// this test relies on are set here first.
TEST(StatusBarSettings, ClicksToggleAndTheComplexModeSteps) {
  FormatInfo.WordWrap = true;
  FormatInfo.AutoCheckUnits = true;
  AlwaysDisplayWarnings = false;
  // The result tells whether the click was accepted, not the new value: this one returns true
  // while WordWrap goes from true to false.
  EXPECT_TRUE(ToggleStatusSetting(StatusSetting::WordWrap));
  EXPECT_FALSE(FormatInfo.WordWrap);
  ToggleStatusSetting(StatusSetting::UnitChecking);
  EXPECT_FALSE(FormatInfo.AutoCheckUnits);
  ToggleStatusSetting(StatusSetting::Warnings);
  // One click on the warnings setting turns on both flags.
  EXPECT_TRUE(AlwaysDisplayWarnings);
  EXPECT_TRUE(FormatInfo.ShowWarnings);

  // Off, "i", "j", off; each step frees the compiled model.
  FormatInfo.doComplex = false;
  // Each pair is the state expected after one more click. Switching off leaves the unit at 'j', so
  // doComplex alone tells whether the mode is on.
  const std::vector<std::pair<bool, char>> steps = {{true, 'i'}, {true, 'j'}, {false, 'j'}};
  for (const auto& [complex, unit] : steps) {
    // Set again before each click, because the click before cleared it and the check below would
    // otherwise prove nothing.
    ModelCompiled = true;
    ToggleStatusSetting(StatusSetting::ComplexMode);
    EXPECT_EQ(complex, FormatInfo.doComplex);
    EXPECT_EQ(unit, ImaginaryUnitChar);
    EXPECT_FALSE(ModelCompiled);
  }

  // During a solve nothing changes and the compiled model stays.
  ModelCompiled = true;
  // The scope object must keep its name: it lasts to the end of the test, so the clicks and checks
  // below all run inside the calculation.
  const CalculationScope calculation;
  for (StatusSetting setting : {StatusSetting::WordWrap, StatusSetting::Warnings,
                                StatusSetting::UnitChecking, StatusSetting::ComplexMode})
    EXPECT_FALSE(ToggleStatusSetting(setting));
  EXPECT_FALSE(FormatInfo.WordWrap);
  EXPECT_FALSE(FormatInfo.doComplex);
  EXPECT_TRUE(ModelCompiled);
}

TEST(EquationsLock, LockingAndUnlockingAskThePassword) {
  std::vector<std::string> entries;
  std::vector<bool> confirms;
  // Stands in for the password dialog: it notes the confirm flag, hands out the next entry and
  // returns false, as for a cancelled dialog, once the entries run out.
  const PasswordAsker ask = [&](bool confirm, std::string& entry) {
    confirms.push_back(confirm);
    if (entries.empty()) return false;
    entry = entries.front();
    entries.erase(entries.begin());
    return true;
  };
  EquationsReadOnly = false;
  DocumentSaved = true;
  entries = {"secret"};
  EXPECT_TRUE(ToggleProtection(ask));
  EXPECT_TRUE(EquationsReadOnly);
  EXPECT_EQ("secret", EquationsPassword);
  EXPECT_FALSE(DocumentSaved);
  // Locking asks once, with confirm set, so a new password is confirmed.
  EXPECT_EQ(std::vector<bool>{true}, confirms);

  // A wrong password, then giving up: still locked.
  entries = {"guess"};
  // The answer to the alert that follows a wrong password: mrNo ends the attempt, mrYes further
  // down asks again and takes "secret" from the list.
  test::FakeUI().answers = {mrNo};
  EXPECT_FALSE(ToggleProtection(ask));
  EXPECT_TRUE(EquationsReadOnly);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  // A wrong one, another try, the right one.
  entries = {"guess", "secret"};
  test::FakeUI().answers = {mrYes};
  EXPECT_TRUE(ToggleProtection(ask));
  EXPECT_FALSE(EquationsReadOnly);

  // During a solve no password is asked and the lock stays.
  confirms.clear();
  const CalculationScope calculation;
  EXPECT_FALSE(ToggleProtection(ask));
  // The entries are used up by now, so a false result alone could also mean a cancelled dialog.
  // The empty list shows that the asker was not called.
  EXPECT_TRUE(confirms.empty());
  EXPECT_FALSE(EquationsReadOnly);
}

TEST(EquationsLinks, WhatALinkAsksFor) {
  using Run = EquationsLink::Run;
  struct Case {
    std::string link;
    // Passed as the second argument of ReadEquationsLink. With true the first row gives
    // Run::SolveTable; with false the second gives Run::Solve.
    bool table;
    std::optional<WindowSlot> show;
    int plotTab;
    bool calculator;
    Run run;
  };
  // Letter case and text before the backslash do not matter, and one link can both show a window
  // and start a run: "zol_plot3 minmax" gives the plot window, tab 3 and Run::MinMax.
  const std::vector<Case> cases = {
      {"x\\ZOL_Parametric SolveTable", true, ParametricTableSlot, 0, false, Run::SolveTable},
      {"x\\ZOL_SOLVETABLE", false, std::nullopt, 0, false, Run::Solve},
      {"\\zol_plot3 minmax", true, PlotWindowSlot, 3, false, Run::MinMax},
      {"\\ZOL_MINMAXTABLE", true, std::nullopt, 0, false, Run::MinMaxTable},
      {"\\ZOL_CALCULATOR", true, std::nullopt, 0, true, Run::None},
      {"\\ZOL_LOOKUP SOLUTION", true, LookupTableSlot, 0, false, Run::None},
      {"\\ZOL_DIAGRAM", true, DiagramWindowSlot, 0, false, Run::None},
  };
  for (const Case& c : cases) {
    const EquationsLink link = ReadEquationsLink(c.link, c.table);
    EXPECT_EQ(EquationsLink::Kind::Command, link.What) << c.link;
    EXPECT_EQ(c.show, link.Show) << c.link;
    EXPECT_EQ(c.plotTab, link.PlotTab) << c.link;
    EXPECT_EQ(c.calculator, link.Calculator) << c.link;
    EXPECT_EQ(c.run, link.Calculation) << c.link;
  }
  const EquationsLink web = ReadEquationsLink("https://example.org/a", false);
  EXPECT_EQ(EquationsLink::Kind::Document, web.What);
  EXPECT_EQ("https://example.org/a", web.Target);

  // A "file:" link opens a document found, never a program.
  const std::string folder = std::string(ZOL_BINARY_DIR) + "/";
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // link is read.
  std::ofstream(folder + "link_note.txt") << "note";
  std::ofstream(folder + "link_tool.sh") << "true";
  const EquationsLink note = ReadEquationsLink("file:" + folder + "link_note.txt", false);
  EXPECT_EQ(EquationsLink::Kind::File, note.What);
  EXPECT_NE(std::string::npos, note.Target.find("link_note.txt"));
  // The script exists, so its empty Target comes from the kind of file; the next link gets the
  // same result because nothing is found.
  EXPECT_EQ("", ReadEquationsLink("file:" + folder + "link_tool.sh", false).Target);
  EXPECT_EQ("", ReadEquationsLink("file:" + folder + "no_such_file.txt", false).Target);
}

}  // namespace
}  // namespace zol
