// The animation bar and its dialogs on screen, driven through their real
// widgets offscreen on a real model: "Y = 2*X" with a Parametric table of
// five runs that the table run driver solves run by run, the movie frames
// written as a user would ask for them, and the settings dialog.
#include "windows/diagram/qt/animation_bar_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "compiler/solve_command.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interrupt.h"
#include "core/variable_lookup.h"
#include "core/windows/solution_window.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_picture_writer.h"
#include "plot/plot_drawing_state.h"
#include "tables/table_run_settings.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/animation_dialogs.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/qt/animation_dialogs_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/diagram_picture_export.h"
#include "plot/qt/picture_player.h"
#include "tests/support/metafile_fixture.h"

namespace zol {
namespace {

// The main window's Solve command, as the bar's Solve action runs it.
class SolveCommandShell : public DiagramShell {
 public:
  void Solve() override { SolveCommand(); }
};

// Whether the animation was paused at each redraw of the Solution window.
class WatchedSolution : public SolutionWindow {
 public:
  std::vector<bool> repaints;
  void Repaint() override { repaints.push_back(AnimationPaused); }
};

// What the bar shows whenever the event loop runs inside an animation.
struct BarSight {
  std::string run;
  AnimationButton down;
};

class AnimationBarViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(900, 600);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    SetWindow<DiagramWindow>(&model);
    BlockList.clear();
    CreateMainBlock();
    test::CheckLines({"Y = 2*X"});
    CurrentBlock = MainBlock;
    const SmallInt x = static_cast<SmallInt>(FindVariable("X"));
    const SmallInt y = static_cast<SmallInt>(FindVariable("Y"));
    table = &test::MakeParametricTable(5, {x, y}, "Table 1");
    for (std::int32_t run = 1; run <= 5; ++run) table->SetmyCell(0, run, ParametricKind, run, 1, 1);
    FirstRun = 1;
    LastRun = 5;
    Diagram.Animation.Action = 1;
    Diagram.Animation.Table = 0;
    DiagramTextRec& out = test::AddTextItem(DiagTextType::outputvar, "", y, 0);
    out.theRect = {40, 120, NotMeasured, NotMeasured};
    out.SizeNo = 24;
    CalcsDone = true;
    // The waits of the animation let the bar's clicks through.
    test::FakeUI().onProcessMessages = [] { QApplication::processEvents(); };
    DiagramShells().Set(&shell);
    DiagramPictureWriters().Set(&writer);
    area.show();
    model.Show(model.MainWindow(), true);
    QApplication::processEvents();
  }
  void TearDown() override {
    test::FakeUI().onProcessMessages = nullptr;
    DiagramShells().Set(nullptr);
    DiagramPictureWriters().Set(nullptr);
    SetWindow<DiagramWindow>(nullptr);
    area.removeSubWindow(&form);
  }
  // Runs action on the modal dialog that the next click opens.
  static void OnNextDialog(std::function<void(QWidget&)> action) {
    QTimer::singleShot(50, [action] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(nullptr, dialog);
      action(*dialog);
    });
  }
  static QPushButton* Button(QWidget& dialog, const char* text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == QLatin1String(text)) return button;
    }
    return nullptr;
  }
  // The bar in use mode, with every run drawn at the fastest pace that waits.
  AnimationBarView& UseModeBar() {
    model.ShowAnimationBar();
    model.HideorShowToolBar(model.MainWindow());
    QApplication::processEvents();
    AnimationBarView& bar = *form.AnimationBar();
    bar.IntervalBar()->setValue(7);
    return bar;
  }
  // Each new sight of the bar while the event loop runs, until the watch
  // ends; react may click a button (later, from the event loop).
  void Watch(AnimationBarView& bar, std::function<void(const BarSight&)> react = nullptr) {
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [this, &bar, react] {
      const BarSight now{bar.RunEdit()->text().toStdString(), model.Animation().Down()};
      if (!sights.empty() && sights.back().run == now.run && sights.back().down == now.down) return;
      sights.push_back(now);
      if (react) react(now);
    });
    watch.start();
  }
  static void ClickLater(QToolButton* button) {
    QTimer::singleShot(0, button, [button] { button->click(); });
  }
  std::vector<std::string> YColumn() {
    std::vector<std::string> ys;
    for (std::int32_t run = 1; run <= 5; ++run) ys.push_back(test::CellText(*table, run, 2));
    return ys;
  }

  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
  TableForm* table = nullptr;
  SolveCommandShell shell;
  QtDiagramPictureWriter writer;
  QTimer watch;
  std::vector<BarSight> sights;
};

TEST_F(AnimationBarViewTest, ShownPlayedAndStopped) {
  model.AnimationBarPlace = {-20, 300};
  DocumentSaved = true;
  model.ShowAnimationBar();
  AnimationBarView& bar = *form.AnimationBar();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(QPoint(10, 300), bar.pos());
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_FALSE(DocumentSaved);

  // Design mode: Play and Step only show Stop.
  for (QToolButton* button : {bar.PlayButton(), bar.StepButton()}) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(bar.StopButton()->isChecked());
  }
  EXPECT_EQ(std::vector<std::string>(5, ""), YColumn());

  UseModeBar();
  Watch(bar);
  QTest::mouseClick(bar.PlayButton(), Qt::LeftButton);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6", "8", "10"}), YColumn());
  // Every run was shown in the run box with Play down.
  std::vector<std::string> runs;
  for (const BarSight& sight : sights)
    if (sight.down == AnimationButton::Play && !sight.run.empty()) runs.push_back(sight.run);
  EXPECT_EQ((std::vector<std::string>{"Run 1", "Run 2", "Run 3", "Run 4", "Run 5"}), runs);
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_FALSE(AnimationRunning);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_TRUE(test::SaveScreenshot(form, "animation-bar"));
}

// Step runs one run and pauses; a further Step runs one more; Play goes on
// from the pause to the end.
TEST_F(AnimationBarViewTest, StepPauseAndPlayHoldTheTableRun) {
  WatchedSolution solution;
  SetWindow<SolutionWindow>(&solution);
  AnimationBarView& bar = UseModeBar();
  std::vector<std::vector<std::string>> paused;
  Watch(bar, [&](const BarSight& sight) {
    if (sight.down != AnimationButton::Pause) return;
    paused.push_back(YColumn());
    ClickLater(sight.run == "Run 1" ? bar.StepButton() : bar.PlayButton());
  });
  QTest::mouseClick(bar.StepButton(), Qt::LeftButton);
  ASSERT_EQ(2u, paused.size());
  EXPECT_EQ((std::vector<std::string>{"2", "", "", "", ""}), paused[0]);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "", "", ""}), paused[1]);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6", "8", "10"}), YColumn());
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_FALSE(AnimationPaused);
  // Each pause showed its values in the Solution window.
  EXPECT_EQ(2, std::count(solution.repaints.begin(), solution.repaints.end(), true));
  SetWindow<SolutionWindow>(nullptr);
}

// "All Parametric Tables" runs every tab in order, each run by run.
TEST_F(AnimationBarViewTest, AllParametricTablesRunEachTableDrawn) {
  const SmallInt x = static_cast<SmallInt>(FindVariable("X"));
  const SmallInt y = static_cast<SmallInt>(FindVariable("Y"));
  for (const char* name : {"Table 2", "Table 3"}) test::MakeParametricTable(2, {x, y}, name);
  for (std::int32_t id = 2; id <= 3; ++id) {
    for (std::int32_t run = 1; run <= 2; ++run)
      table->SetmyCell(id, 10 * id + run, ParametricKind, run, 1, 1);
  }
  AnimationBarView& bar = UseModeBar();
  Watch(bar);
  QTest::mouseClick(bar.PlayButton(), Qt::LeftButton);
  std::vector<std::string> runs;
  for (const BarSight& sight : sights)
    if (sight.down == AnimationButton::Play && !sight.run.empty()) runs.push_back(sight.run);
  EXPECT_EQ((std::vector<std::string>{"Run 1", "Run 2", "Run 3", "Run 4", "Run 5", "Run 1", "Run 2",
                                      "Run 1", "Run 2"}),
            runs);
  EXPECT_EQ("10", test::CellText(*table, 5, 2, 1));
  EXPECT_EQ("42", test::CellText(*table, 1, 2, 2));
  EXPECT_EQ("64", test::CellText(*table, 2, 2, 3));
  EXPECT_TRUE(bar.StopButton()->isChecked());
}

// Stop ends the table run at the run it reached and ends movie saving.
TEST_F(AnimationBarViewTest, StopEndsTheRunAndTheMovie) {
  AnimationBarView& bar = UseModeBar();
  Watch(bar, [&](const BarSight& sight) {
    if (sight.run == "Run 2") ClickLater(bar.StopButton());
  });
  QTest::mouseClick(bar.PlayButton(), Qt::LeftButton);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "", "", ""}), YColumn());
  EXPECT_EQ(ErrUserCancelled, ErrorState);
  EXPECT_TRUE(InterruptRequested);
  EXPECT_FALSE(AnimationPaused);
  EXPECT_EQ(-1, model.Animation().FrameNo);
  EXPECT_EQ(-1, model.Animation().MovieFrameNumber);
  EXPECT_TRUE(bar.StopButton()->isChecked());
}

// With the action Solve and the loop button down the Solve command repeats,
// each pass with a new draw, until Stop.
TEST_F(AnimationBarViewTest, TheLoopSolvesAgainUntilStop) {
  EquationsText = "r = RANDOM(0,1)";
  Diagram.Animation.Action = 0;
  AnimationBarView& bar = UseModeBar();
  QTest::mouseClick(bar.LoopButton(), Qt::LeftButton);
  ASSERT_TRUE(AnimationLoop);
  std::vector<std::string> passes;
  std::set<double> draws;
  QObject::connect(bar.LoopEdit(), &QLineEdit::textChanged, [&](const QString& text) {
    if (text.isEmpty()) return;
    passes.push_back(text.toStdString());
    if (passes.size() > 1) draws.insert(static_cast<double>(test::MainValue("r")));
    if (passes.size() == 4) ClickLater(bar.StopButton());
  });
  QTest::mouseClick(bar.PlayButton(), Qt::LeftButton);
  ASSERT_GE(passes.size(), 4u);
  EXPECT_EQ((std::vector<std::string>{"#1", "#2", "#3", "#4"}),
            std::vector<std::string>(passes.begin(), passes.begin() + 4));
  EXPECT_GE(draws.size(), 3u);
  for (const double r : draws) EXPECT_TRUE(r >= 0 && r < 1) << r;
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_FALSE(AnimationRunning);
}

TEST_F(AnimationBarViewTest, MovieFramesAsANewUserAsksForThem) {
  test::TempFolder folder;
  AnimationBarView& bar = UseModeBar();
  // The fastest pace draws only the last run, but a movie gets every run.
  bar.IntervalBar()->setValue(12);
  EXPECT_EQ(12u, AnimationSpeed);
  OnNextDialog([&](QWidget& dialog) {
    auto& movie = static_cast<SaveMovieDialogView&>(dialog);
    EXPECT_EQ(QStringLiteral("Save Diagram Window Animation Files"), movie.windowTitle());
    movie.DirectoryName()->setText(QString::fromStdString(folder.Text()) + "/");
    movie.MovieTypeDD()->setCurrentIndex(1);
    EXPECT_TRUE(movie.Label1()->text().contains(QStringLiteral("Frame_XX.JPG files")));
    EXPECT_TRUE(test::SaveScreenshot(movie, "save-movie-dialog"));
    QTest::mouseClick(Button(movie, "OK"), Qt::LeftButton);
  });
  QTest::mouseClick(bar.SaveMovieButton(), Qt::LeftButton);
  EXPECT_EQ((std::vector<std::string>{"Frame_1.jpg", "Frame_2.jpg", "Frame_3.jpg", "Frame_4.jpg",
                                      "Frame_5.jpg"}),
            folder.Names());
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6", "8", "10"}), YColumn());
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_FALSE(bar.SaveMovieButton()->isChecked());
  const QImage first(QString::fromStdString(folder.Text() + "/Frame_1.jpg"));
  const QImage last(QString::fromStdString(folder.Text() + "/Frame_5.jpg"));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(QSize(form.State().ClientWidth(), form.State().ClientHeight()), first.size());
  EXPECT_EQ(first.size(), last.size());
  // The frames differ where the output item shows Y: 2 in the first, 10 in
  // the last.
  const QRect output(40, 120, 200, 40);
  EXPECT_NE(first.copy(output), last.copy(output));
  EXPECT_EQ(first.copy(0, 300, first.width(), first.height() - 300),
            last.copy(0, 300, last.width(), last.height() - 300));
}

// The first values of a JPEG's luminance quantisation table, in the
// file's zig-zag order; empty when it has none.
std::vector<int> LuminanceQuantisation(const std::string& bytes) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (std::size_t i = 2; i + 10 < bytes.size() && at(i) == 0xFF;
       i += 2 + (at(i + 2) << 8 | at(i + 3))) {
    if (at(i + 1) == 0xDB && (at(i + 4) & 0x0F) == 0) {
      return {at(i + 5), at(i + 6), at(i + 7), at(i + 8), at(i + 9), at(i + 10)};
    }
  }
  return {};
}

// ".jpg" frames are JPEGs at quality 80, in colour whatever the colour
// setting of pictures, and ".bmp" frames bitmaps, both of the client area.
TEST_F(AnimationBarViewTest, JpegAndBitmapFrames) {
  PlotObjectRec& box = test::AddObjectItem(PlotObjecttype::PBox, {300, 40, 400, 100});
  box.FillStyleNo = 1;
  box.FillColor = 0x00C000;
  UseModeBar();
  FormatInfo.CopyPlotInColor = false;
  // The scaled first values of the standard luminance table at quality 80
  // (scale 200 - 2 * 80 per cent, rounded).
  std::vector<int> quality80;
  for (const int base : {16, 11, 12, 14, 12, 10}) quality80.push_back((base * 40 + 50) / 100);
  struct Case {
    std::int32_t type;
    const char* name;
    QByteArray format;
  };
  for (const Case& c : {Case{1, "Frame_1.jpg", "jpeg"}, Case{2, "Frame_1.bmp", "bmp"}}) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    MovieFileType = c.type;
    // Saving every 5th frame of the 5 runs writes one, after run 5.
    model.Animation().SaveMovie(folder.Text(), 5);
    ASSERT_EQ(std::vector<std::string>{c.name}, folder.Names());
    const std::string path = folder.Text() + "/" + c.name;
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(c.format, reader.format());
    const QImage frame = reader.read();
    EXPECT_EQ(QSize(form.State().ClientWidth(), form.State().ClientHeight()), frame.size());
    EXPECT_FALSE(frame.isGrayscale());
    const QColor inBox = frame.pixelColor(350, 70);
    EXPECT_GT(inBox.green(), 150);
    EXPECT_LT(inBox.red(), 60);
    if (c.type == 1) {
      EXPECT_EQ(quality80, LuminanceQuantisation(test::ReadFileBytes(path)));
    }
  }
  EXPECT_FALSE(FormatInfo.CopyPlotInColor);
  FormatInfo.CopyPlotInColor = true;
}

// While the movie's animation runs, Play and OK of a second movie dialog
// change nothing: every run still gets its frame, and the movie button
// stays shown down.
TEST_F(AnimationBarViewTest, PlayAndMovieOKDuringAMovieChangeNothing) {
  test::TempFolder folder;
  test::TempFolder other;
  AnimationBarView& bar = UseModeBar();
  bool movieShownDown = false;
  Watch(bar, [&](const BarSight& sight) {
    if (sight.run != "Run 2" || sight.down != AnimationButton::Play) return;
    ClickLater(bar.PlayButton());
    OnNextDialog([&](QWidget& dialog) {
      auto& movie = static_cast<SaveMovieDialogView&>(dialog);
      movie.DirectoryName()->setText(QString::fromStdString(other.Text()));
      QTest::mouseClick(Button(movie, "OK"), Qt::LeftButton);
      QTimer::singleShot(0, [&] { movieShownDown = bar.SaveMovieButton()->isChecked(); });
    });
    ClickLater(bar.SaveMovieButton());
  });
  OnNextDialog([&](QWidget& dialog) {
    auto& movie = static_cast<SaveMovieDialogView&>(dialog);
    movie.DirectoryName()->setText(QString::fromStdString(folder.Text()));
    movie.MovieTypeDD()->setCurrentIndex(1);
    QTest::mouseClick(Button(movie, "OK"), Qt::LeftButton);
  });
  QTest::mouseClick(bar.SaveMovieButton(), Qt::LeftButton);
  EXPECT_EQ((std::vector<std::string>{"Frame_1.jpg", "Frame_2.jpg", "Frame_3.jpg", "Frame_4.jpg",
                                      "Frame_5.jpg"}),
            folder.Names());
  EXPECT_TRUE(other.Names().empty());
  EXPECT_TRUE(movieShownDown);
  EXPECT_FALSE(bar.SaveMovieButton()->isChecked());
  EXPECT_TRUE(bar.StopButton()->isChecked());
}

std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The first record of the type, its offset; npos when there is none.
std::size_t RecordAt(const std::string& bytes, std::uint32_t type) {
  for (std::size_t at = 0; at + 8 <= bytes.size() && U32At(bytes, at + 4) >= 8;
       at += U32At(bytes, at + 4)) {
    if (U32At(bytes, at) == type) return at;
  }
  return std::string::npos;
}

// The share of pixels whose colours differ by more than a blurred edge does.
double DifferingShare(const QImage& a, const QImage& b) {
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
              std::abs(p.blue() - q.blue()) >
          96)
        ++differing;
    }
  }
  return double(differing) / (a.width() * a.height());
}

// An ".emf" frame is a whole metafile of the client area, mapped so that
// it keeps its size on the screen, and plays back as the window shows.
TEST_F(AnimationBarViewTest, EmfFramesPlayBackAsTheWindowShows) {
  test::AddObjectItem(PlotObjecttype::PLine, {20, 20, 200, 60});
  PlotObjectRec& box = test::AddObjectItem(PlotObjecttype::PBox, {30, 200, 150, 280});
  box.FillStyleNo = 1;
  box.FillColor = 0x00C000;
  PlotObjectRec& ellipse = test::AddObjectItem(PlotObjecttype::PCircle, {200, 200, 330, 290});
  ellipse.FillStyleNo = 1;
  ellipse.FillColor = 0xC00000;
  test::AddPolyLineItem({{380, 200}, {480, 180}, {500, 280}, {400, 300}}, false).FillStyleNo = 0;
  test::AddObjectItem(PlotObjecttype::PMeta, {380, 40, 480, 90}).aMeta =
      test::FilledRectangleMetafile(40, 20, 0x0000FF);
  test::AddTextItem(DiagTextType::justtext, "Frame text").theRect = {200, 100, NotMeasured,
                                                                     NotMeasured};
  model.HideorShowToolBar(model.MainWindow());
  QApplication::processEvents();

  test::TempFolder folder;
  const std::string path = folder.Text() + "/Frame_1.emf";
  // The frame goes straight to its file: what the user copied stays.
  QApplication::clipboard()->setText(QStringLiteral("copied before"));
  writer.SaveDiagramFrameAsMetafile(path);
  EXPECT_EQ(QStringLiteral("copied before"), QApplication::clipboard()->text());
  const std::string bytes = test::ReadFileBytes(path);
  // A scale that a picture copy left behind does not reach the frame.
  DrawScale = 3;
  writer.SaveDiagramFrameAsMetafile(folder.Text() + "/Frame_2.emf");
  EXPECT_EQ(bytes, test::ReadFileBytes(folder.Text() + "/Frame_2.emf"));
  ASSERT_GT(bytes.size(), 108u);
  EXPECT_EQ(1u, U32At(bytes, 0));  // EMR_HEADER first
  EXPECT_EQ(" EMF", bytes.substr(40, 4));
  EXPECT_EQ(bytes.size(), U32At(bytes, 48));
  EXPECT_EQ(14u, U32At(bytes, bytes.size() - 20));  // EMR_EOF last

  // Anisotropic: a window extent of the reference device's pixels per inch
  // over the screen's, times 10000, on a viewport of 10000 by 10000.
  const double across = U32At(bytes, 72) * 25.4 / U32At(bytes, 80);
  const double down = U32At(bytes, 76) * 25.4 / U32At(bytes, 84);
  const double x = across / ScreenDpi();
  const std::size_t mapMode = RecordAt(bytes, 17);
  const std::size_t window = RecordAt(bytes, 9);
  const std::size_t viewport = RecordAt(bytes, 11);
  ASSERT_NE(std::string::npos, mapMode);
  ASSERT_NE(std::string::npos, window);
  ASSERT_NE(std::string::npos, viewport);
  EXPECT_EQ(8u, U32At(bytes, mapMode + 8));  // MM_ANISOTROPIC
  EXPECT_EQ(static_cast<std::uint32_t>(std::lround(x * 10000)), U32At(bytes, window + 8));
  EXPECT_EQ(static_cast<std::uint32_t>(std::lround(x * down / across * 10000)),
            U32At(bytes, window + 12));
  EXPECT_EQ(10000u, U32At(bytes, viewport + 8));
  EXPECT_EQ(10000u, U32At(bytes, viewport + 12));

  const std::vector<std::uint8_t> metafile(bytes.begin(), bytes.end());
  EXPECT_TRUE(MetafileToSvg(metafile).has_value());
  const QImage shown = form.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage played(shown.size(), QImage::Format_RGB32);
  played.fill(Qt::white);
  {
    QPainter painter(&played);
    DrawPicture(painter, played.rect(), metafile);
  }
  EXPECT_TRUE(test::SaveScreenshot(played, "animation-frame"));
  // Edges and text are smoothed differently by the two renderers.
  EXPECT_LT(DifferingShare(shown, played), 0.03);
  // The shapes are where the window shows them: the box's green, the
  // ellipse's blue and the picture's red.
  for (const QPoint at : {QPoint(90, 240), QPoint(265, 245), QPoint(430, 65)}) {
    SCOPED_TRACE(at.x());
    EXPECT_EQ(shown.pixelColor(at), played.pixelColor(at));
  }
}

// In design mode a drag on one of the bar's buttons moves the bar and
// presses nothing.
TEST_F(AnimationBarViewTest, DesignModeDragMovesTheBar) {
  model.AnimationBarPlace = {100, 100};
  model.ShowAnimationBar();
  AnimationBarView& bar = *form.AnimationBar();
  QToolButton* play = bar.PlayButton();
  QTest::mousePress(play, Qt::LeftButton, {}, QPoint(5, 5));
  QMouseEvent drag(QEvent::MouseMove, QPointF(45, 25), play->mapToGlobal(QPointF(45, 25)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(play, &drag);
  EXPECT_TRUE(model.MainWindow().MoveAnimationBar);
  // The button moved with the bar: the pointer is at (5, 5) on it again.
  QTest::mouseRelease(play, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(140, model.AnimationBarPlace.X);
  EXPECT_EQ(120, model.AnimationBarPlace.Y);
  EXPECT_EQ(QPoint(140, 120), bar.pos());
  EXPECT_FALSE(model.MainWindow().MoveAnimationBar);
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_EQ(std::vector<std::string>(5, ""), YColumn());
}

TEST_F(AnimationBarViewTest, SettingsDialog) {
  Diagram.Animation.Action = 0;
  model.ShowAnimationBar();
  AnimationBarView& bar = *form.AnimationBar();
  OnNextDialog([&](QWidget& dialog) {
    auto& settings = static_cast<AnimButtonDialogView&>(dialog);
    EXPECT_EQ(QStringLiteral("Animation Bar Characteristics"), settings.windowTitle());
    // The one Parametric table is chosen, and the list cannot change it.
    ASSERT_EQ(2, settings.TableIDBox()->count());
    EXPECT_EQ(QStringLiteral("All Parametric Tables"), settings.TableIDBox()->item(0)->text());
    EXPECT_EQ(QStringLiteral("Table 1"), settings.TableIDBox()->item(1)->text());
    EXPECT_EQ(1, settings.TableIDBox()->currentRow());
    EXPECT_FALSE(settings.TableIDBox()->isEnabled());
    EXPECT_FALSE(settings.TableIDBox()->isVisible());
    QTest::mouseClick(settings.SolveTableButton(), Qt::LeftButton);
    EXPECT_TRUE(settings.TableIDBox()->isVisible());
    EXPECT_EQ(settings.SolveTableButton()->y() - 3, settings.TableIDBox()->y());
    EXPECT_TRUE(test::SaveScreenshot(settings, "animation-settings"));
    // An empty place is refused and the dialog stays.
    settings.LeftE()->clear();
    QTest::mouseClick(Button(settings, "OK"), Qt::LeftButton);
    EXPECT_TRUE(settings.isVisible());
    settings.LeftE()->setText(QStringLiteral("120"));
    settings.TopE()->setText(QStringLiteral("40"));
    QTest::mouseClick(Button(settings, "OK"), Qt::LeftButton);
  });
  DocumentSaved = true;
  QTest::mouseClick(bar.PlayButton(), Qt::RightButton);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(1, Diagram.Animation.Action);
  EXPECT_EQ(1, Diagram.Animation.Table);
  EXPECT_EQ(QPoint(120, 40), bar.pos());
  EXPECT_TRUE(model.MainWindow().SkipCalcButtonConfirms);

  OnNextDialog(
      [&](QWidget& dialog) { QTest::mouseClick(Button(dialog, "Delete"), Qt::LeftButton); });
  AnimationLoop = AnimationRunning = true;
  QTest::mouseClick(bar.PlayButton(), Qt::RightButton);
  EXPECT_FALSE(bar.isVisible());
  EXPECT_FALSE(AnimationLoop);
  EXPECT_FALSE(AnimationRunning);
}

}  // namespace
}  // namespace zol
