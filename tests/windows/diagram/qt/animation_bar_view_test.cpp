// The animation bar and its dialogs on screen, driven through their real
// widgets offscreen: a stand-in Solve that makes five runs, the movie
// frames written as a user would ask for them, and the settings dialog.
#include "windows/diagram/qt/animation_bar_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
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
#include <filesystem>
#include <functional>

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

TEST_F(AnimationBarViewTest, EmfFramesAreWholeMetafiles) {
  test::TempFolder folder;
  MovieFileType = 0;
  writer.SaveDiagramFrameAsMetafile(folder.Text() + "/Frame_1.emf");
  const std::string bytes = test::ReadFileBytes(folder.Text() + "/Frame_1.emf");
  ASSERT_GT(bytes.size(), 108u);
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
  };
  EXPECT_EQ(1u, u32(0));  // EMR_HEADER first
  EXPECT_EQ(" EMF", bytes.substr(40, 4));
  EXPECT_EQ(bytes.size(), u32(48));
  // The last record is EMR_EOF (14) of 20 bytes.
  EXPECT_EQ(14u, u32(bytes.size() - 20));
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
