// Audio-visual buttons on screen: "Audio-Visual File properties" driven
// through its entries, the tool that makes a button, the player's strip
// under it, and a real film played offscreen when Qt has a media backend.
#include "windows/diagram/qt/media_player_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "compiler/model_reset.h"
#include "core/model.h"
#include "core/windows/window_slots.h"
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/support/fixture.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/qt/av_file_dialog_view.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/plot_button_view.h"

namespace zol {
namespace {

// Takes generated clips through each stage of an audio-visual button: the properties dialog, the
// DiagramButtonRec in the global list, the widget the form makes for it, and the player with its
// strip. Tests add records through the tool, through Movie or by reading a document, and call View
// to bring the widgets in line with the list before using them. Frames are recognised by colour;
// RedPixel is the clips' first frame as an opaque ARGB value. The two tests that need decoded
// frames skip themselves when the media backend is absent or delivers none.
constexpr QRgb RedPixel = 0xFFFF0000;

class MediaPlayerViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(760, 520);
    // The area becomes the parent of a form that is itself a fixture member, so TearDown takes it
    // out again before either is destroyed.
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
    avi = folder.Text() + "/clip.avi";
    // Four solid frames, red, green, blue and yellow, in that order. The 640 by 480 clip gives the
    // dialog a size and a 4:3 shape to pick up; the 32 by 24 one serves the playback tests.
    test::WriteBytes(avi, test::SolidColourAvi(640, 480, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}));
    small = folder.Text() + "/small.avi";
    test::WriteBytes(small, test::SolidColourAvi(32, 24, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}));
    wav = folder.Text() + "/beep.wav";
    test::WriteBytes(wav, test::SilentWav());
    // It has a film's extension but plain text inside, so the dialog has to look at the content to
    // turn it down as a video.
    mpg = folder.Write("notes.mpg", "not a movie");
  }
  void TearDown() override {
    // The records go first and Sync then drops their widgets, so no widget is left pointing at a
    // freed record.
    Diagram.ButtonList.clear();
    form.Controls().Sync();
    area.removeSubWindow(&form);
  }
  void Settle() {
    test::ShowAndSettle(area);
    form.Show();
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  // Puts a movie record straight into the list without the dialog. The native size is set equal to
  // the shown size, so the film is not scaled by the record; a sound sets it back to zero. The
  // reference is good as long as the list holds the record.
  DiagramButtonRec& Movie(const std::string& file, std::int32_t left, std::int32_t width,
                          std::int32_t height) {
    auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
    button.ButtonType = TButtonType::MovieBButton;
    button.LinkButtonFileName = file;
    button.HoldLeft = button.Left = left;
    button.HoldTop = button.Top = 20;
    button.Width = width;
    button.Height = height;
    button.NativeW = static_cast<SmallInt>(width);
    button.NativeH = static_cast<SmallInt>(height);
    return button;
  }
  // Syncs first, so that a record just added has its widget. ButtonOf's result is used unchecked,
  // so the record must be in the list.
  TPlotButton& View(const DiagramButtonRec& button) {
    form.Controls().Sync();
    return *form.Controls().ButtonOf(button);
  }
  // Answers the next modal dialog with the given steps.
  template <class Steps>
  void Answer(Steps steps) {
    // Must be called before the action that opens the dialog, because that action blocks; the
    // timer fires inside the dialog's own event loop. The steps are copied into the timer's
    // function, since Answer has returned by then. They have to close the dialog, or the blocked
    // call never returns.
    QTimer::singleShot(50, [steps] {
      auto* dialog = dynamic_cast<TDiagAVIDlgForm*>(QApplication::activeModalWidget());
      ASSERT_NE(nullptr, dialog);
      steps(*dialog);
    });
  }
  // Sends real key presses after clearing, so the dialog reacts to each character as it does to a
  // user.
  static void Type(QLineEdit* edit, const std::string& text) {
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  // Waits up to five seconds for the condition.
  template <class Condition>
  static bool WaitFor(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000) QTest::qWait(20);
    // The condition is asked once more after the loop, so one that comes true at the very end
    // still counts. It runs many times and must not change anything.
    return condition();
  }

  // Members are built in the order they are declared: the application has to exist before the area
  // and the form, and model and player are references into the form, so they must come after it.
  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
  MediaPlayerView& player = *form.MediaPlayer();
  test::TempFolder folder;
  std::string avi, small, wav, mpg;
};

TEST_F(MediaPlayerViewTest, DialogEntriesFollowTheFileAndTheAspect) {
  TDiagAVIDlg dialog;
  dialog.FormActivate();
  TDiagAVIDlgForm view(dialog);
  test::ShowAndSettle(view);
  EXPECT_EQ(QStringLiteral("Audio-Visual File properties"), view.windowTitle());
  EXPECT_FALSE(view.DeleteBtn->isVisible());
  EXPECT_TRUE(view.SoundCB->isChecked());
  EXPECT_TRUE(view.LockAspectCB->isChecked());
  EXPECT_EQ(QStringLiteral("25"), view.LeftE->text());

  // A file that is no video keeps the default size and unlocks the aspect.
  Type(view.AVIFileEdit, mpg);
  EXPECT_FALSE(view.LockAspectCB->isEnabled());
  // A real video brings its own size: the fields take 640 and 480 from the file without being
  // typed into.
  Type(view.AVIFileEdit, avi);
  EXPECT_TRUE(view.LockAspectCB->isEnabled());
  EXPECT_EQ(QStringLiteral("640"), view.WidthE->text());
  EXPECT_EQ(QStringLiteral("480"), view.HeightE->text());
  view.WidthE->setFocus();
  // With the aspect locked, the height follows once Tab has left the field: 320 * 480 / 640 = 240.
  Type(view.WidthE, "320");
  QTest::keyClick(view.WidthE, Qt::Key_Tab);
  EXPECT_EQ(QStringLiteral("240"), view.HeightE->text());
  test::SaveScreenshot(view, "av-dialog");

  // A refused place keeps the dialog open on the field.
  Type(view.LeftE, "-5");
  view.OKBtn->click();
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.LeftE, QApplication::focusWidget());
  // Text that is not a number is accepted as a place, while the negative number before it was
  // refused.
  Type(view.LeftE, "X1");
  view.OKBtn->click();
  EXPECT_EQ(AVIDialogOK, view.result());
  // Left is X1 here, yet Right and Bottom are plain numbers: they carry the width and height
  // entered, not the far edges.
  EXPECT_EQ(320, dialog.theRect.Right);
  EXPECT_EQ(240, dialog.theRect.Bottom);
}

TEST_F(MediaPlayerViewTest, ToolMakesAButtonWithItsStripUnderIt) {
  Settle();
  // Prepared before the tool is clicked, because the click returns only after the dialog has
  // closed. The tool stays checked while the dialog is open and is released afterwards.
  Answer([this](TDiagAVIDlgForm& dialog) {
    EXPECT_TRUE(form.MovieTool()->isChecked());
    Type(dialog.AVIFileEdit, avi);
    // 160 by 120 has the clip's 4:3 shape, so the aspect lock agrees with both typed values.
    Type(dialog.WidthE, "160");
    Type(dialog.HeightE, "120");
    dialog.ButtonsCB->setChecked(true);
    dialog.OKBtn->click();
  });
  form.MovieTool()->click();
  EXPECT_FALSE(form.MovieTool()->isChecked());
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  DiagramButtonRec& button = *Diagram.ButtonList[0];
  EXPECT_EQ(TButtonType::MovieBButton, button.ButtonType);
  EXPECT_EQ(&button, CurrentMovieButton());
  TPlotButton& view = View(button);
  EXPECT_EQ(QRect(25, 25, 160, 120), view.geometry());

  // The strip lies with the button, centred 2 pixels below it.
  QFrame& strip = player.Strip();
  EXPECT_EQ(view.parentWidget(), strip.parentWidget());
  EXPECT_TRUE(strip.isVisible());
  // For a strip 100 wide this gives 25 + 30 = 55; its top is always 25 + 120 + 2 = 147 here.
  EXPECT_EQ(25 + (160 - strip.width()) / 2, strip.x());
  EXPECT_EQ(25 + 120 + 2, strip.y());

  // A sound button shows its picture beside it.
  DiagramButtonRec& sound = Movie(wav, 260, 60, 40);
  // Movie gave it a native size of 60 by 40, but a sound has no picture size of its own.
  sound.NativeW = sound.NativeH = 0;
  View(sound);
  Settle();
  test::SaveScreenshot(form, "media-player");

  // Its strip's buttons act on the player; Delete in its dialog removes it.
  player.StripButton(PlayerButton::Stop)->click();
  EXPECT_NE(MediaMode::Playing, player.Mode());
  Answer([](TDiagAVIDlgForm& dialog) {
    EXPECT_TRUE(dialog.DeleteBtn->isVisible());
    dialog.DeleteBtn->click();
  });
  // A right click in design mode opens the properties dialog, answered by the steps above. Once it
  // is deleted, the button's record and widget are gone, so the checks below use only the list,
  // the player and the strip, which belongs to the player.
  QTest::mouseClick(&view, Qt::RightButton);
  EXPECT_EQ(1u, Diagram.ButtonList.size());
  EXPECT_EQ(nullptr, CurrentMovieButton());
  EXPECT_EQ(MediaMode::NotOpen, player.Mode());
  EXPECT_FALSE(strip.isVisible());
}

TEST_F(MediaPlayerViewTest, UseModePressShowsOrHidesTheStripAndMutes) {
  DiagramButtonRec& button = Movie(small, 40, 64, 48);
  button.WithSound = false;
  Settle();
  // Leaves design mode, where a left click would select the button instead of starting its film.
  model.HideorShowToolBar(model.MainWindow());
  TPlotButton& view = View(button);
  QTest::mouseClick(&view, Qt::LeftButton);
  EXPECT_EQ(&button, CurrentMovieButton());
  EXPECT_TRUE(player.Muted());
  EXPECT_FALSE(player.Strip().isVisible());
  // The record is changed while its film is current; the strip and the sound follow at the next
  // Play, not at once.
  button.ShowButtons = true;
  button.WithSound = true;
  player.StripButton(PlayerButton::Play)->click();
  EXPECT_FALSE(player.Muted());
  EXPECT_TRUE(player.Strip().isVisible());
}

// The media backend starts with the first film opened, not with the window:
// until then the player answers from its own state.
TEST_F(MediaPlayerViewTest, ThePlayerIsMadeWithTheFirstFilmOpened) {
  Settle();
  player.SetMuted(true);
  // Closing with no film open must be harmless, keep the muted state and not start the backend, as
  // the empty child search below shows.
  player.Close();
  EXPECT_EQ(MediaMode::NotOpen, player.Mode());
  EXPECT_EQ(0, player.Position());
  EXPECT_EQ(0, player.Length());
  EXPECT_TRUE(player.Muted());
  EXPECT_TRUE(player.findChildren<QMediaPlayer*>().isEmpty());

  DiagramButtonRec& button = Movie(small, 40, 64, 48);
  button.WithSound = false;
  Settle();
  StepMovie(button);
  ASSERT_EQ(1, player.findChildren<QMediaPlayer*>().size());
  EXPECT_NE(MediaMode::NotOpen, player.Mode());
  // Muting is asked for before any audio output exists, and the film has its sound off too; the
  // output made with the player must come up muted.
  EXPECT_TRUE(player.Player().audioOutput()->isMuted());
}

TEST_F(MediaPlayerViewTest, RealFilmShowsItsFirstFrameAndKeepsTheLast) {
  DiagramButtonRec& button = Movie(small, 40, 64, 48);
  Settle();
  TPlotButton& view = View(button);
  // Skipping returns from the test body here, so nothing below runs without a backend.
  if (!player.Player().isAvailable()) GTEST_SKIP() << "Qt has no media backend here";
  StepMovie(button);
  // The frames are one solid colour, so the middle pixel identifies a frame and avoids the
  // button's edges.
  const auto centre = [&] {
    return view.grab().toImage().pixel(view.width() / 2, view.height() / 2);
  };
  // Frames arrive through the event loop some time after the film is opened, so the face is waited
  // for and not read at once.
  if (!WaitFor([&] { return player.FaceOf(button) != nullptr; })) {
    GTEST_SKIP() << "the media backend shows no frame offscreen";
  }
  EXPECT_TRUE(WaitFor([&] { return centre() == RedPixel; }));
  test::SaveScreenshot(view, "av-button-frame");

  PlayMovie(&button);
  // Nothing presses Stop yet: the film has to run to its end and stop by itself. The Stop that
  // follows must not take away the last picture.
  EXPECT_TRUE(WaitFor([&] { return player.Mode() == MediaMode::Stopped; }));
  MediaPlayer1Click(PlayerButton::Stop);
  ASSERT_NE(nullptr, player.FaceOf(button));
  const QRgb last = centre();
  // Any of the clip's four colours passes; the point is that a film frame, and not an empty button
  // face, is left.
  EXPECT_TRUE(last == RedPixel || last == 0xFF00FF00 || last == 0xFF0000FF || last == 0xFFFFFF00)
      << std::hex << last;
}

// A document's audio-visual button, read, shows its film's first frame.
TEST_F(MediaPlayerViewTest, AButtonReadFromADocumentShowsItsFirstFrame) {
  // Registers the fixture's model as the diagram window, so that writing, resetting and opening a
  // document can reach it.
  SetWindow<DiagramWindow>(&model);
  Movie(small, 40, 64, 48);
  const std::vector<std::uint8_t> document = WriteDocument(false);
  // Empties the model, so that the button found afterwards can only have come from the document's
  // bytes.
  ResetModel();
  ASSERT_TRUE(Diagram.ButtonList.empty());
  // The result is kept and checked only after the slot is cleared, so a failed read does not end
  // the test with the slot still pointing at this fixture's model.
  const bool read = OpenModelBytes(false, "FILM.ZOL", document);
  SetWindow<DiagramWindow>(nullptr);
  ASSERT_TRUE(read);
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  DiagramButtonRec& button = *Diagram.ButtonList[0];
  EXPECT_EQ(small, button.LinkButtonFileName);
  EXPECT_EQ(&button, CurrentMovieButton());
  Settle();
  TPlotButton& view = View(button);
  if (!player.Player().isAvailable()) GTEST_SKIP() << "Qt has no media backend here";
  if (!WaitFor([&] { return player.FaceOf(button) != nullptr; })) {
    GTEST_SKIP() << "the media backend shows no frame offscreen";
  }
  EXPECT_TRUE(WaitFor([&] {
    return view.grab().toImage().pixel(view.width() / 2, view.height() / 2) == RedPixel;
  }));
}

}  // namespace
}  // namespace zol
