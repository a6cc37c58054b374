// The animation bar's state machine against a stand-in window whose table
// runs call back after each run, as the run drivers do.
#include "windows/diagram/animation_bar.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "diagram/diagram_items.h"
#include "tables/table_run_settings.h"
#include "tests/support/fixture.h"
#include "windows/diagram/animation_dialogs.h"

namespace zol::test {
namespace {

class FakeAnimationHost : public AnimationHost {
 public:
  bool design = false;
  std::int32_t tabs = 1;
  std::int32_t runsPerTable = 5;
  std::vector<std::string> log;
  std::vector<std::string> frames;
  // Clicks that arrive while the bar waits, one per pass of the event loop.
  std::deque<std::function<void()>> clicks;
  AnimationBar* bar = nullptr;
  long idlePasses = 0;

  bool DesignMode() override { return design; }
  std::int32_t ParametricTabs() override { return tabs; }
  void RunTable(std::int32_t tab) override {
    log.push_back("table " + std::to_string(tab) + (AnimationRunning ? " drawn" : ""));
    for (std::int32_t run = 1; run <= runsPerTable && ErrorState <= 0; ++run) {
      bar->RunText = "Run " + std::to_string(run);
      bar->AnimateInvalidate();
    }
    AnimationRunning = false;
  }
  void Solve() override {
    log.push_back(std::string("solve") + (SkipConfirmations ? " skip" : ""));
    bar->AnimateInvalidate();
  }
  void RepaintWindows() override {
    log.push_back("paint " + bar->RunText + (bar->Down() == AnimationButton::Play ? " play" : ""));
  }
  // Whether the animation was paused at each redraw of the result windows.
  std::vector<bool> resultPaints;
  void RepaintResultWindows() override { resultPaints.push_back(AnimationPaused); }
  void WriteFrame(const std::string& fileName, std::int32_t) override {
    frames.push_back(fileName);
  }
  void ProcessEvents() override {
    if (clicks.empty()) {
      // Nothing more will come: a test that waits here would hang.
      if (++idlePasses > 50'000'000) ErrorState = ErrUserCancelled;
      return;
    }
    auto click = clicks.front();
    clicks.pop_front();
    click();
  }
};

class AnimationBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.bar = &bar;
    Diagram.Animation.Action = 1;
    Diagram.Animation.Table = 0;
    MovieFileType = 0;
    AnimationRunning = false;
  }
  std::vector<std::string> Paints() const {
    std::vector<std::string> paints;
    for (const auto& line : host.log) {
      if (line.rfind("paint", 0) == 0) paints.push_back(line);
    }
    return paints;
  }
  FakeAnimationHost host;
  AnimationBar bar{host};
};

TEST_F(AnimationBarTest, PlayRunsEveryRunDrawnAndEndsStopped) {
  bar.PlayClick();
  EXPECT_EQ((std::vector<std::string>{"paint Run 1 play", "paint Run 2 play", "paint Run 3 play",
                                      "paint Run 4 play", "paint Run 5 play"}),
            Paints());
  EXPECT_EQ(AnimationButton::Stop, bar.Down());
  EXPECT_FALSE(AnimationRunning);
  EXPECT_FALSE(SkipConfirmations);
}

TEST_F(AnimationBarTest, StepRunsOneRunAtATime) {
  // Each further Step lets one more run through; then Stop ends it.
  for (int i = 0; i < 2; ++i) host.clicks.push_back([&] { bar.StepClick(); });
  host.clicks.push_back([&] { bar.StopClick(); });
  bar.StepClick();
  EXPECT_EQ(3u, Paints().size());
  EXPECT_EQ(AnimationButton::Stop, bar.Down());
  EXPECT_EQ(ErrUserCancelled, ErrorState);
  EXPECT_TRUE(InterruptRequested);
  EXPECT_FALSE(AnimationPaused);
}

// Pauses from inside a run's repaint, as a click arriving then would.
class PausingHost : public FakeAnimationHost {
 public:
  std::string pauseAt = "Run 2";
  void RepaintWindows() override {
    FakeAnimationHost::RepaintWindows();
    if (bar->RunText == pauseAt && bar->Down() != AnimationButton::Pause) bar->PauseClick();
  }
};

TEST_F(AnimationBarTest, PauseHoldsTheRunUntilPlay) {
  // While paused a second Play starts nothing: the first goes on with run 3.
  PausingHost pausing;
  AnimationBar pausingBar{pausing};
  pausing.bar = &pausingBar;
  pausing.runsPerTable = 4;
  bool pausedSeen = false;
  pausing.clicks.push_back([&] {
    pausedSeen = AnimationPaused && pausingBar.Down() == AnimationButton::Pause;
    pausingBar.PlayClick();
  });
  pausingBar.PlayClick();
  EXPECT_TRUE(pausedSeen);
  // The result windows showed the paused run's values.
  EXPECT_EQ(std::vector<bool>{true}, pausing.resultPaints);
  EXPECT_EQ((std::vector<std::string>{"table 1 drawn", "paint Run 1 play", "paint Run 2 play",
                                      "paint Run 3 play", "paint Run 4 play"}),
            pausing.log);
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(AnimationButton::Stop, pausingBar.Down());
}

// A press of Play or Step while the animation runs, as the repaint's
// events may bring, starts no second animation inside the first.
class PressingHost : public FakeAnimationHost {
 public:
  void RepaintWindows() override {
    FakeAnimationHost::RepaintWindows();
    if (bar->RunText == "Run 2") {
      bar->PlayClick();
      bar->StepClick();
      bar->PlayClick();
    }
  }
};

TEST_F(AnimationBarTest, PressesWhileRunningStartNothing) {
  PressingHost pressing;
  AnimationBar pressingBar{pressing};
  pressing.bar = &pressingBar;
  pressing.runsPerTable = 3;
  pressingBar.PlayClick();
  EXPECT_EQ((std::vector<std::string>{"table 1 drawn", "paint Run 1 play", "paint Run 2 play",
                                      "paint Run 3 play"}),
            pressing.log);
  EXPECT_EQ(AnimationButton::Stop, pressingBar.Down());
}

TEST_F(AnimationBarTest, DesignModeOnlyShowsStop) {
  host.design = true;
  for (auto click : {&AnimationBar::PlayClick, &AnimationBar::StepClick}) {
    (bar.*click)();
    EXPECT_EQ(AnimationButton::Stop, bar.Down());
  }
  EXPECT_TRUE(host.log.empty());
}

TEST_F(AnimationBarTest, TablesRunInTabOrderEachDrawn) {
  host.tabs = 3;
  host.runsPerTable = 1;
  bar.PlayClick();
  EXPECT_EQ((std::vector<std::string>{"table 1 drawn", "paint Run 1 play", "table 2 drawn",
                                      "paint Run 1 play", "table 3 drawn", "paint Run 1 play"}),
            host.log);
  host.log.clear();
  Diagram.Animation.Table = 2;
  bar.PlayClick();
  EXPECT_EQ("table 2 drawn", host.log.front());
  EXPECT_EQ(2u, host.log.size());
}

TEST_F(AnimationBarTest, WithoutATableWindowPlaySolves) {
  host.tabs = -1;
  bar.PlayClick();
  EXPECT_EQ(0, Diagram.Animation.Action);
  EXPECT_EQ("solve skip", host.log.front());
}

TEST_F(AnimationBarTest, FramesFollowSaveEvery) {
  host.runsPerTable = 9;
  struct Case {
    std::int32_t every;
    std::vector<std::string> frames;
  };
  for (const Case& c :
       {Case{1,
             {"/tmp/mov/Frame_1.emf", "/tmp/mov/Frame_2.emf", "/tmp/mov/Frame_3.emf",
              "/tmp/mov/Frame_4.emf", "/tmp/mov/Frame_5.emf", "/tmp/mov/Frame_6.emf",
              "/tmp/mov/Frame_7.emf", "/tmp/mov/Frame_8.emf", "/tmp/mov/Frame_9.emf"}},
        Case{3, {"/tmp/mov/Frame_1.emf", "/tmp/mov/Frame_2.emf", "/tmp/mov/Frame_3.emf"}}}) {
    host.frames.clear();
    bar.SaveMovie("/tmp/mov/", c.every);
    EXPECT_EQ(c.frames, host.frames) << "every " << c.every;
    // The movie's own animation ended the saving.
    EXPECT_EQ(-1, bar.FrameNo);
    EXPECT_EQ(-1, bar.MovieFrameNumber);
    EXPECT_FALSE(bar.MovieDown());
  }
  host.frames.clear();
  bar.PlayClick();
  EXPECT_TRUE(host.frames.empty());
}

TEST_F(AnimationBarTest, FrameNamesTakeTheTypesExtension) {
  bar.MovieFolder = "/m";
  const std::pair<std::int32_t, const char*> cases[] = {{0, "/m/Frame_12.emf"},
                                                        {1, "/m/Frame_12.jpg"},
                                                        {2, "/m/Frame_12.bmp"},
                                                        {7, "/m/Frame_12.emf"}};
  for (const auto& [type, name] : cases) {
    MovieFileType = type;
    EXPECT_EQ(name, bar.FrameFileName(12));
  }
}

TEST_F(AnimationBarTest, PlayDuringAPausedMovieEndsTheSavingOnly) {
  PausingHost pausing;
  pausing.pauseAt = "Run 1";
  AnimationBar movieBar{pausing};
  pausing.bar = &movieBar;
  pausing.runsPerTable = 3;
  pausing.clicks.push_back([&] { movieBar.PlayClick(); });
  movieBar.SaveMovie("/tmp/mov", 1);
  // Run 1 paused before its frame; Play ended the saving there and the
  // animation went on with runs 2 and 3.
  EXPECT_TRUE(pausing.frames.empty());
  EXPECT_EQ(4u, pausing.log.size());
}

// While a movie's animation runs unpaused, Play and the movie dialog's OK
// change nothing: every run still gets its frame in the first folder.
TEST_F(AnimationBarTest, PressesDuringAMovieKeepTheSaving) {
  class Host : public FakeAnimationHost {
   public:
    TSaveMovieDlg other{"/tmp/other", 2};
    void RepaintWindows() override {
      FakeAnimationHost::RepaintWindows();
      if (bar->RunText != "Run 2") return;
      bar->PlayClick();
      SaveMovieOK(*bar, other);
      EXPECT_TRUE(bar->MovieDown());
    }
  } pressing;
  AnimationBar movieBar{pressing};
  pressing.bar = &movieBar;
  pressing.runsPerTable = 3;
  movieBar.SaveMovie("/tmp/mov", 1);
  EXPECT_EQ((std::vector<std::string>{"/tmp/mov/Frame_1.emf", "/tmp/mov/Frame_2.emf",
                                      "/tmp/mov/Frame_3.emf"}),
            pressing.frames);
  EXPECT_TRUE(FakeUI().alerts.empty());
  EXPECT_FALSE(movieBar.MovieDown());
}

// OK in the movie dialog while the animation is paused saves the rest of
// it, from the paused run on, and the saving ends with it.
TEST_F(AnimationBarTest, MovieOKWhilePausedSavesTheRest) {
  const std::string folder = ::testing::TempDir() + "anim_paused_movie";
  std::filesystem::create_directories(folder);
  PausingHost pausing;
  pausing.pauseAt = "Run 2";
  AnimationBar movieBar{pausing};
  pausing.bar = &movieBar;
  pausing.runsPerTable = 3;
  const TSaveMovieDlg dialog(folder, 1);
  pausing.clicks.push_back([&] { SaveMovieOK(movieBar, dialog); });
  movieBar.PlayClick();
  EXPECT_EQ((std::vector<std::string>{folder + "/Frame_1.emf", folder + "/Frame_2.emf"}),
            pausing.frames);
  EXPECT_EQ(-1, movieBar.FrameNo);
  EXPECT_FALSE(movieBar.MovieDown());
  EXPECT_EQ(AnimationButton::Stop, movieBar.Down());
  std::filesystem::remove_all(folder);
}

TEST_F(AnimationBarTest, StopDuringAMovieEndsTheSaving) {
  host.runsPerTable = 4;
  class Host : public FakeAnimationHost {
   public:
    void WriteFrame(const std::string& fileName, std::int32_t type) override {
      FakeAnimationHost::WriteFrame(fileName, type);
      if (frames.size() == 2) bar->StopClick();
    }
  } stopping;
  AnimationBar movieBar{stopping};
  stopping.bar = &movieBar;
  stopping.runsPerTable = 4;
  movieBar.SaveMovie("/tmp/mov", 1);
  EXPECT_EQ(2u, stopping.frames.size());
  EXPECT_EQ(-1, movieBar.FrameNo);
  EXPECT_FALSE(movieBar.MovieDown());
  stopping.frames.clear();
  movieBar.PlayClick();
  EXPECT_TRUE(stopping.frames.empty());
}

TEST_F(AnimationBarTest, LoopAndPaceSetTheRunSettings) {
  bar.LoopClick(true);
  EXPECT_TRUE(AnimationLoop);
  bar.IntervalChange(12);
  EXPECT_EQ(12u, AnimationSpeed);
  AnimationSpeed = 40;
  EXPECT_EQ(8, bar.IntervalPosition());
}

TEST_F(AnimationBarTest, MovieDialogFolders) {
  const std::string base = ::testing::TempDir() + "anim_movie";
  std::filesystem::remove_all(base);
  host.runsPerTable = 1;
  // Empty: an error alert, saving stays off.
  TSaveMovieDlg empty("", 1);
  EXPECT_EQ("Enter Directory Name", empty.DirectoryName);
  empty.DirectoryName = "  ";
  SaveMovieOK(bar, empty);
  ASSERT_EQ(1u, FakeUI().alerts.size());
  EXPECT_EQ("Enter the directory name", FakeUI().alerts[0].text);
  EXPECT_TRUE(host.frames.empty());
  // Missing, answered No: nothing made, nothing saved.
  TSaveMovieDlg missing(base + "/", 1);
  FakeUI().answers.push_back(mrNo);
  SaveMovieOK(bar, missing);
  ASSERT_EQ(2u, FakeUI().alerts.size());
  EXPECT_EQ("Directory " + base + " does not exist.  Create it?", FakeUI().alerts[1].text);
  EXPECT_FALSE(std::filesystem::exists(base));
  EXPECT_EQ(-1, bar.FrameNo);
  EXPECT_FALSE(bar.MovieDown());
  // Yes makes it and the animation saves into it.
  FakeUI().answers.push_back(mrYes);
  SaveMovieOK(bar, missing);
  EXPECT_TRUE(std::filesystem::is_directory(base));
  EXPECT_EQ(std::vector<std::string>{base + "/Frame_1.emf"}, host.frames);
  std::filesystem::remove_all(base);
}

TEST_F(AnimationBarTest, MovieDialogTypeRewritesTheLabelAndIsKept) {
  TSaveMovieDlg dialog("/tmp/x", 0);
  EXPECT_EQ(1, dialog.NFrames);
  EXPECT_NE(std::string::npos, dialog.Label.find("in Frame_XX.EMF files"));
  dialog.MovieTypeDDChange(2);
  EXPECT_NE(std::string::npos, dialog.Label.find("in Frame_XX.BMP files in the following"));
  dialog.FormDestroy();
  EXPECT_EQ(2, MovieFileType);
  EXPECT_EQ(2, TSaveMovieDlg("/tmp/x", 1).MovieType);
}

// The settings dialog's table list: the tabs after the first entry, the
// shown tab selected, and the list disabled with fewer than three entries;
// the action Solve Table selects its stored table instead.
TEST(AnimationSettingsList, EntriesAndSelection) {
  struct Case {
    const char* name;
    std::vector<std::string> tabs;
    std::int32_t shownTab, action, tableID;
    std::string first;
    std::int32_t index;
    bool enabled;
  };
  const Case cases[] = {
      {"no table", {}, -1, 0, 0, "No Parametric Table", 0, false},
      {"one table", {"Table 1"}, 0, 0, 0, "All Parametric Tables", 1, false},
      {"one table, Solve Table of all", {"Table 1"}, 0, 1, 0, "All Parametric Tables", 0, false},
      {"three tables", {"A", "B", "C"}, 1, 0, 0, "All Parametric Tables", 2, true},
      {"three tables, Solve Table of 3",
       {"A", "B", "C"},
       1,
       1,
       3,
       "All Parametric Tables",
       3,
       true},
      {"a stored table past the list", {"A", "B", "C"}, 1, 1, 7, "All Parametric Tables", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAnimButtonDlg dialog;
    dialog.theAction = c.action;
    dialog.TableID = c.tableID;
    dialog.LB = 12;
    dialog.TB = 34;
    dialog.FormActivate(c.tabs, c.shownTab);
    ASSERT_EQ(c.tabs.size() + 1, dialog.TableEntries.size());
    EXPECT_EQ(c.first, dialog.TableEntries[0]);
    EXPECT_EQ(c.index, dialog.TableIndex);
    EXPECT_EQ(c.enabled, dialog.TableListEnabled);
    EXPECT_EQ(c.action == 1, dialog.TableListVisible);
    EXPECT_EQ("12", dialog.LeftText);
  }
}

}  // namespace
}  // namespace zol::test
