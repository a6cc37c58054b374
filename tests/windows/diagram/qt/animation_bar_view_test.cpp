// The animation bar and its dialogs on screen, driven through their real
// widgets offscreen: a stand-in Solve that makes five runs, the movie
// frames written as a user would ask for them, and the settings dialog.
#include "windows/diagram/qt/animation_bar_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_picture_writer.h"
#include "tables/table_run_settings.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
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

// The Solve command as an animated run driver: five runs, each written
// into the run box and the output item, then drawn.
class FiveRunSolve : public DiagramShell {
 public:
  DiagramModel* model = nullptr;
  SmallInt varNo = 0;
  std::vector<bool> playDown;
  void Solve() override {
    for (int run = 1; run <= 5 && ErrorState <= 0; ++run) {
      MainBlock->Variable[varNo]->Value = run;
      model->SetRunText("Run " + std::to_string(run));
      model->AnimateInvalidate();
      playDown.push_back(model->Animation().Down() == AnimationButton::Play);
    }
  }
};

class AnimationBarViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(900, 600);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
    shell.model = &model;
    shell.varNo = test::AddMainVariable("Run", 1, "");
    DiagramTextRec& out = test::AddTextItem(DiagTextType::outputvar, "", shell.varNo, 0);
    out.theRect = {40, 120, NotMeasured, NotMeasured};
    out.SizeNo = 24;
    CalcsDone = true;
    DiagramShells().Set(&shell);
    DiagramPictureWriters().Set(&writer);
    area.show();
    model.Show(model.MainWindow(), true);
    QApplication::processEvents();
  }
  void TearDown() override {
    DiagramShells().Set(nullptr);
    DiagramPictureWriters().Set(nullptr);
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

  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
  FiveRunSolve shell;
  QtDiagramPictureWriter writer;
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

  // Design mode: Play only shows Stop.
  QTest::mouseClick(bar.PlayButton(), Qt::LeftButton);
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_TRUE(shell.playDown.empty());

  model.HideorShowToolBar(model.MainWindow());
  QApplication::processEvents();
  QTest::mouseClick(bar.PlayButton(), Qt::LeftButton);
  EXPECT_EQ(std::vector<bool>(5, true), shell.playDown);
  EXPECT_EQ(QStringLiteral("Run 5"), bar.RunEdit()->text());
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_FALSE(AnimationRunning);
  EXPECT_TRUE(test::SaveScreenshot(form, "animation-bar"));
}

TEST_F(AnimationBarViewTest, MovieFramesAsANewUserAsksForThem) {
  test::TempFolder folder;
  model.ShowAnimationBar();
  model.HideorShowToolBar(model.MainWindow());
  QApplication::processEvents();
  AnimationBarView& bar = *form.AnimationBar();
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
  EXPECT_TRUE(bar.StopButton()->isChecked());
  EXPECT_FALSE(bar.SaveMovieButton()->isChecked());
  const QImage first(QString::fromStdString(folder.Text() + "/Frame_1.jpg"));
  const QImage last(QString::fromStdString(folder.Text() + "/Frame_5.jpg"));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), last.size());
  EXPECT_NE(first, last);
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

TEST_F(AnimationBarViewTest, SettingsDialog) {
  Diagram.Animation.Action = 0;
  model.ShowAnimationBar();
  AnimationBarView& bar = *form.AnimationBar();
  OnNextDialog([&](QWidget& dialog) {
    auto& settings = static_cast<AnimButtonDialogView&>(dialog);
    EXPECT_EQ(QStringLiteral("Animation Bar Characteristics"), settings.windowTitle());
    ASSERT_EQ(1, settings.TableIDBox()->count());
    EXPECT_EQ(QStringLiteral("No Parametric Table"), settings.TableIDBox()->item(0)->text());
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
  QTest::mouseClick(bar.PlayButton(), Qt::RightButton);
  EXPECT_EQ(1, Diagram.Animation.Action);
  EXPECT_EQ(QPoint(120, 40), bar.pos());
  EXPECT_TRUE(model.MainWindow().SkipCalcButtonConfirms);

  OnNextDialog(
      [&](QWidget& dialog) { QTest::mouseClick(Button(dialog, "Delete"), Qt::LeftButton); });
  AnimationLoop = true;
  QTest::mouseClick(bar.PlayButton(), Qt::RightButton);
  EXPECT_FALSE(bar.isVisible());
  EXPECT_FALSE(AnimationLoop);
}

}  // namespace
}  // namespace zol
