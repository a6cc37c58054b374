// The print preview on a five-page job, offscreen: the test stands in for
// the user at each page the dialog shows.
#include "windows/dialogs/print_preview/qt/preview_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/drawing_state.h"
#include "core/print_job.h"
#include "core/printer_orientation.h"
#include "core/dialog_state.h"
#include "core/window_commands.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

class LandscapePrinter : public PrinterOrientation {
 public:
  bool PrinterInstalled() const override { return false; }
  bool Landscape() const override { return true; }
  void SetLandscape(bool) override {}
};

class PreviewDialogTest : public ::testing::Test {
 protected:
  WindowedPrintTargets targets;
  std::vector<int> shown;
  int printers = 0;

  void SetUp() override {
    test::EnsureQtApplication();
    PrintTargets().Set(&targets);
    PrintPreviewModel::Zoom = false;
    PrintPreviewModel::ZoomFactor = 1.0;
  }
  void TearDown() override { PrintTargets().Set(nullptr); }

  // Five pages of numbered lines.
  static void DrawFivePages() {
    for (int page = 1; page <= 5; ++page) {
      JobPage().Text(PrintLeftMargin, CurrentLineY(), "content of page " + std::to_string(page),
                     {});
      if (page < 5) PrintNewPage();
    }
  }

  // Runs the preview; act is the user at each page shown, and must end with
  // Next, Back or Cancel.
  void Preview(const std::function<void(TPreviewDlg&)>& act) {
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
      if (TPreviewDlg::Current == nullptr || PreviewAction != 0) return;
      shown.push_back(PageNumber);
      act(*TPreviewDlg::Current);
    });
    user.start();
    RunPrintPreview("five.txt", DrawFivePages);
  }
};

TEST_F(PreviewDialogTest, NextBackAndCancel) {
  bool backOnFirst = true;
  bool dialogActive = false;
  bool commandRan = false;
  bool commandRefused = false;
  Preview([&](TPreviewDlg& dialog) {
    const int page = static_cast<int>(shown.size());
    if (page == 1) {
      backOnFirst = dialog.BackBtn->isEnabled();
      dialogActive = DialogActive;
      commandRefused = !RunWindowCommand(CommandEffect::ChangesModel, [&] { commandRan = true; });
      QTest::mouseClick(dialog.NextBtn, Qt::LeftButton);
    } else if (page == 2) {
      QTest::mouseClick(dialog.NextBtn, Qt::LeftButton);
    } else if (page == 3) {
      QTest::mouseClick(dialog.BackBtn, Qt::LeftButton);
    } else if (page == 4) {
      test::SaveScreenshot(dialog, "print-preview");
      QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    }
  });
  // Back on page 3 ran the job again and stopped on page 2 only.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 2}));
  EXPECT_FALSE(backOnFirst);
  EXPECT_TRUE(dialogActive);
  EXPECT_FALSE(DialogActive);
  EXPECT_TRUE(commandRefused);
  EXPECT_FALSE(commandRan);
  EXPECT_FALSE(Printing);
  EXPECT_FALSE(PrintingActive);
  EXPECT_FALSE(PreviewMode);
}

TEST_F(PreviewDialogTest, CancelStopsTheJob) {
  int drawnAfterCancel = 0;
  Preview([&](TPreviewDlg& dialog) {
    if (shown.size() == 2) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      QTest::keyClick(&dialog, Qt::Key_Return);
    }
  });
  drawnAfterCancel = static_cast<int>(shown.size());
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_EQ(drawnAfterCancel, 2);
  EXPECT_EQ(PreviewAction, PreviewCancel);
}

TEST_F(PreviewDialogTest, ZoomInAndOut) {
  double zoomedFactor = 0;
  int zoomedHeight = 0;
  Preview([&](TPreviewDlg& dialog) {
    EXPECT_TRUE(dialog.ZoomBtn->isVisible());
    QTest::mouseClick(dialog.ZoomBtn, Qt::LeftButton);
    zoomedFactor = PrintPreviewModel::ZoomFactor;
    zoomedHeight = dialog.PageImage->height();
    EXPECT_EQ(dialog.ZoomBtn->text(), "Zoom Out");
    QTest::keyClick(&dialog, Qt::Key_PageDown);
    EXPECT_GT(dialog.ScrollBox->verticalScrollBar()->value(), 0);
    QTest::mouseClick(dialog.ZoomBtn, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(PrintPreviewModel::ZoomFactor, 1.0);
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  EXPECT_DOUBLE_EQ(zoomedFactor, static_cast<double>(zoomedHeight) / PrintPageHeight);

  // A landscape page has no zoom.
  LandscapePrinter landscape;
  SetPrinterOrientation(&landscape);
  shown.clear();
  Preview([&](TPreviewDlg& dialog) {
    EXPECT_FALSE(dialog.ZoomBtn->isVisible());
    EXPECT_GT(PrintPageWidth, PrintPageHeight);
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  SetPrinterOrientation(nullptr);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace zol
