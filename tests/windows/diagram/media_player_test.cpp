// Audio-visual buttons and the one media player without a display: a
// recording player stands in for the one on screen.
#include "windows/diagram/media_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "core/program_flags.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/av_file_dialog.h"
#include "windows/diagram/movie_button.h"
#include "windows/diagram/plot_button.h"

namespace zol::test {
namespace {

// A film of 4 frames of 40 ms.
struct RecordingPlayer : MediaDevice {
  std::vector<std::string> calls;
  MediaMode mode = MediaMode::NotOpen;
  std::int64_t position = 0;
  std::int64_t length = 160;
  bool muted = false;
  bool stripShown = false;
  PlotPoint strip{-1, -1};
  const DiagramButtonRec* shown = nullptr;

  void Open(const std::string& path) override {
    calls.push_back("open " + std::filesystem::path(path).filename().string());
    mode = MediaMode::Stopped;
    position = 0;
  }
  void Close() override {
    calls.push_back("close");
    mode = MediaMode::NotOpen;
  }
  void Play() override {
    calls.push_back("play");
    mode = MediaMode::Playing;
  }
  void Pause() override {
    calls.push_back("pause");
    mode = MediaMode::Paused;
  }
  void Stop() override {
    calls.push_back("stop");
    mode = MediaMode::Stopped;
  }
  void Rewind() override { position = 0; }
  void Step(std::int32_t frames) override {
    position = std::clamp<std::int64_t>(position + 40 * frames, 0, length);
  }
  std::int64_t Position() override { return position; }
  std::int64_t Length() override { return length; }
  MediaMode Mode() override { return mode; }
  void SetMuted(bool on) override { muted = on; }
  void DisplayInto(const DiagramButtonRec* button) override { shown = button; }
  void ShowButtons(bool on) override { stripShown = on; }
  void PlaceButtons(const DiagramButtonRec& /*button*/, std::int32_t left,
                    std::int32_t top) override {
    strip = {left, top};
  }
  std::int32_t ButtonsWidth() override { return 110; }
  void KeepFrameAsGlyph(const DiagramButtonRec& /*button*/) override { calls.push_back("keep"); }
  void EmptyGlyph(const DiagramButtonRec& /*button*/) override { calls.push_back("empty"); }
};

// Answers the dialog as a user would: the test's changes, then a result.
struct ScriptedAVIDialog : AVIDialogRunner {
  std::function<void(TDiagAVIDlg&)> fill;
  int result = AVIDialogOK;
  bool existing = true;
  int ShowAVIDialog(TDiagAVIDlg& dialog) override {
    existing = dialog.DeleteVisible();
    if (fill) fill(dialog);
    if (result == AVIDialogOK && !dialog.OKBtnClick()) return AVIDialogCancel;
    return result;
  }
};

class MediaPlayerTest : public DiagramFixture {
 protected:
  RecordingPlayer player;
  ScriptedAVIDialog dialogs;
  TempFolder folder;
  std::string avi, wav;

  void SetUp() override {
    DiagramFixture::SetUp();
    MediaPlayer1().Set(&player);
    AVIDialogRunners().Set(&dialogs);
    avi = folder.Text() + "/clip.avi";
    WriteBytes(avi, SolidColourAvi(640, 480, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}));
    wav = folder.Text() + "/beep.WAV";
    WriteBytes(wav, SilentWav());
  }
  void TearDown() override {
    MediaPlayer1().Set(nullptr);
    AVIDialogRunners().Set(nullptr);
    Diagram.ButtonList.clear();
    DiagramFixture::TearDown();
  }

  DiagramButtonRec& Movie(const std::string& file, std::int32_t left = 100,
                          std::int32_t windowNo = 0) {
    auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
    button.ButtonType = TButtonType::MovieBButton;
    button.WindowNo = windowNo;
    button.LinkButtonFileName = file;
    button.HoldLeft = button.Left = left;
    button.HoldTop = button.Top = 50;
    button.Width = 320;
    button.Height = 240;
    button.NativeW = 640;
    button.NativeH = 480;
    return button;
  }
  void Press(DiagramButtonRec& button) { ButtonLeftButtonDown(model, Main(), button, {}); }
  // The calls since the last look.
  std::vector<std::string> TakeCalls() { return std::exchange(player.calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(MediaPlayerTest, StepMovieShowsTheFirstFrameInTheButtonAndKeepsIt) {
  DiagramButtonRec& first = Movie(avi);
  DiagramButtonRec& second = Movie(wav);
  StepMovie(first);
  EXPECT_EQ(&first, CurrentMovieButton());
  EXPECT_EQ(&first, player.shown);
  EXPECT_EQ(0, player.position);
  EXPECT_EQ((Calls{"open clip.avi", "keep"}), TakeCalls());
  // An open player is closed first; a sound file keeps no frame.
  second.NativeW = second.NativeH = 0;
  StepMovie(second);
  EXPECT_EQ((Calls{"close", "open beep.WAV"}), TakeCalls());
  // A button that left the list is served no more.
  Diagram.ButtonList.clear();
  EXPECT_EQ(nullptr, CurrentMovieButton());
}

TEST_F(MediaPlayerTest, UseModePressesOpenPlayPauseAndResume) {
  UseMode(Main());
  DiagramButtonRec& button = Movie(avi);
  button.WithSound = false;
  Press(button);
  EXPECT_EQ(&button, CurrentMovieButton());
  EXPECT_EQ((Calls{"stop", "close", "open clip.avi", "play"}), TakeCalls());
  EXPECT_TRUE(player.muted);
  EXPECT_FALSE(player.stripShown);
  EXPECT_FALSE(button.MoveButton);
  Press(button);
  EXPECT_EQ((Calls{"empty", "pause", "keep"}), TakeCalls());
  button.WithSound = true;
  Press(button);
  EXPECT_EQ((Calls{"play"}), TakeCalls());
  EXPECT_FALSE(player.muted);

  // With its control buttons a press only shows them under the button.
  DiagramButtonRec& other = Movie(avi, 400);
  other.ShowButtons = true;
  Press(other);
  EXPECT_EQ((Calls{"stop", "close", "open clip.avi"}), TakeCalls());
  EXPECT_TRUE(player.stripShown);
  EXPECT_EQ((PlotPoint{400 + (320 - 110) / 2, 50 + 240 + 2}), player.strip);
  // The strip's play button plays with the button's settings.
  other.WithSound = false;
  MediaPlayer1Click(PlayerButton::Play);
  EXPECT_EQ(MediaMode::Playing, player.mode);
  EXPECT_TRUE(player.muted);
}

TEST_F(MediaPlayerTest, DesignPressStopsAPlayingFilmAndDrags) {
  DiagramButtonRec& button = Movie(avi);
  PlayMovie(&button);
  TakeCalls();
  Press(button);
  EXPECT_EQ((Calls{"stop", "keep"}), TakeCalls());
  EXPECT_TRUE(button.MoveButton);
  EXPECT_TRUE(button.Selected);

  // Use mode brings back the strip of a button that shows it; design mode
  // hides it and stops the film.
  button.ShowButtons = true;
  UseMode(Main());
  EXPECT_TRUE(player.stripShown);
  PlayMovie(&button);
  TakeCalls();
  model.HideorShowToolBar(Main());
  EXPECT_FALSE(player.stripShown);
  EXPECT_EQ((Calls{"stop", "keep"}), TakeCalls());
}

TEST_F(MediaPlayerTest, TheEndStopsOrRepeats) {
  DiagramButtonRec& button = Movie(avi);
  for (bool repeat : {false, true}) {
    SCOPED_TRACE(repeat);
    button.AutoRepeat = repeat;
    PlayMovie(&button);
    player.position = player.length;
    TakeCalls();
    MediaPlayer1Notify();
    EXPECT_EQ(repeat ? (Calls{"keep", "stop", "play"}) : (Calls{"keep", "stop"}), TakeCalls());
  }
  // Without a button nothing is asked of the player.
  SetCurrentMovieButton(nullptr);
  MediaPlayer1Notify();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(MediaPlayerTest, ButtonsSitCentredTwoPixelsBelowAndNeverLeftOfTheEdge) {
  DiagramButtonRec& button = Movie(avi, 100);
  const SmallInt x = AddVariable("Film.left", 300);
  const struct {
    std::int32_t left, width;
    SmallInt leftVar;
    std::int32_t expectedLeft;
  } cases[] = {
      {100, 320, 0, 205},  // centred under the button
      {0, 20, 0, 0},       // wider than the button at the edge: at 0
      {100, 320, x, 405},  // the left variable's value places it
  };
  for (const auto& c : cases) {
    button.Left = c.left;
    button.Width = c.width;
    button.VarNo[0] = c.leftVar;
    EXPECT_EQ((PlotPoint{c.expectedLeft, 50 + 240 + 2}), MediaPlayerButtonsPlace(button, 110));
  }
}

TEST_F(MediaPlayerTest, TheToolMakesAButtonThatShowsItsFirstFrame) {
  DocumentSaved = true;
  dialogs.fill = [&](TDiagAVIDlg& dialog) {
    EXPECT_TRUE(dialog.SoundCB);
    EXPECT_TRUE(dialog.LockAspectCB);
    EXPECT_EQ("25", dialog.LeftE);
    dialog.AVIFileEditChange(avi);
    dialog.WidthE = "320";
    dialog.WidthEExit();
    dialog.ButtonsCB = true;
  };
  MovieButtonClick(model, Main());
  EXPECT_FALSE(dialogs.existing);
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  const DiagramButtonRec& button = *Diagram.ButtonList[0];
  EXPECT_EQ(TButtonType::MovieBButton, button.ButtonType);
  EXPECT_EQ(avi, button.LinkButtonFileName);
  EXPECT_EQ(640, button.NativeW);
  EXPECT_EQ(480, button.NativeH);
  EXPECT_EQ(25, button.HoldLeft);
  EXPECT_EQ(320, button.Width);
  EXPECT_EQ(240, button.Height);
  EXPECT_EQ(-1, button.Tag);
  EXPECT_EQ(&button, CurrentMovieButton());
  EXPECT_EQ((Calls{"open clip.avi", "keep"}), TakeCalls());
  EXPECT_TRUE(player.stripShown);
  EXPECT_FALSE(DocumentSaved);

  // A sound file shows the sound-file picture; Cancel adds nothing.
  dialogs.fill = [&](TDiagAVIDlg& dialog) { dialog.AVIFileEditChange(wav); };
  MovieButtonClick(model, Main());
  ASSERT_EQ(2u, Diagram.ButtonList.size());
  EXPECT_EQ(0, Diagram.ButtonList[1]->NativeW);
  EXPECT_TRUE(Diagram.ButtonList[1]->ShowsGlyph);
  dialogs.result = AVIDialogCancel;
  MovieButtonClick(model, Main());
  EXPECT_EQ(2u, Diagram.ButtonList.size());
}

TEST_F(MediaPlayerTest, RightClickEditsOrDeletesTheButton) {
  DiagramButtonRec& button = Movie(avi, 30);
  button.NativeW = button.NativeH = 0;  // as a document without sizes
  PlayMovie(&button);
  TakeCalls();
  dialogs.fill = [&](TDiagAVIDlg& dialog) {
    // The file's frame size is read again; the size is the button's.
    EXPECT_EQ(640, dialog.NativeW);
    EXPECT_EQ("320", dialog.WidthE);
    EXPECT_EQ("30", dialog.LeftE);
    dialog.AutoRepeatCB = true;
  };
  EditMovieButton(model, Main(), button);
  EXPECT_TRUE(dialogs.existing);
  EXPECT_TRUE(button.AutoRepeat);
  EXPECT_EQ(640, button.NativeW);
  EXPECT_EQ((Calls{"stop", "close", "open clip.avi", "keep"}), TakeCalls());

  dialogs.fill = nullptr;
  dialogs.result = TDiagAVIDlg::DeleteResult;
  DocumentSaved = true;
  EditMovieButton(model, Main(), button);
  EXPECT_TRUE(Diagram.ButtonList.empty());
  EXPECT_EQ(nullptr, CurrentMovieButton());
  EXPECT_EQ(nullptr, player.shown);
  EXPECT_EQ(MediaMode::NotOpen, player.mode);
  EXPECT_FALSE(DocumentSaved);
}

// The player follows the window in front: a hot area's press gives it the
// child window's last film, and an activated window shows each of its
// films' first frame, the last one staying the player's.
TEST_F(MediaPlayerTest, TheWindowInFrontHasThePlayer) {
  Diagram.HotAreaList.clear();
  AddHotArea("Pump", {400, 300, 450, 340}, 0);
  DiagramWindowState& child = *model.Window(1);
  DiagramButtonRec& mainFilm = Movie(avi, 10);
  Movie(avi, 20, 1);
  DiagramButtonRec& lastChildFilm = Movie(wav, 30, 1);
  lastChildFilm.NativeW = lastChildFilm.NativeH = 0;
  lastChildFilm.ShowButtons = true;
  Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>())->WindowNo = 1;
  StepMovie(mainFilm);
  UseMode(Main());
  model.FormMouseDown(Main(), MouseButton::Left, {}, 420, 320);
  EXPECT_EQ(&lastChildFilm, CurrentMovieButton());

  TakeCalls();
  model.FormActivate(child);
  EXPECT_EQ(&lastChildFilm, CurrentMovieButton());
  EXPECT_EQ((Calls{"close", "open clip.avi", "keep", "close", "open beep.WAV"}), TakeCalls());
  EXPECT_TRUE(player.stripShown);
  EXPECT_EQ((PlotPoint{30 + (320 - 110) / 2, 50 + 240 + 2}), player.strip);

  // A window without a film leaves the player serving none; a calculation
  // under way leaves it alone.
  Diagram.ButtonList.erase(Diagram.ButtonList.begin());
  model.FormActivate(Main());
  EXPECT_EQ(nullptr, CurrentMovieButton());
  SetCurrentMovieButton(&lastChildFilm);
  CalcInProgress = true;
  model.FormActivate(Main());
  CalcInProgress = false;
  EXPECT_EQ(&lastChildFilm, CurrentMovieButton());
  Diagram.HotAreaList.clear();
}

}  // namespace
}  // namespace zol::test
