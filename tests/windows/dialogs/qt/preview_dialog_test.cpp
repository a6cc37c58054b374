// The print preview on a five-page job, offscreen: the test stands in for
// the user at each page the dialog shows.
#include "windows/dialogs/print_preview/qt/preview_dialog.h"
#include "tests/windows/dialogs/qt/preview_on_screen.h"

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
#include "tests/support/fixture.h"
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
      TPreviewDlg* preview = test::PreviewOnScreen();
      if (preview == nullptr) return;
      shown.push_back(PageNumber);
      act(*preview);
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

TEST_F(PreviewDialogTest, BackOnTheLastPageShowsThePageBefore) {
  Preview([&](TPreviewDlg& dialog) {
    const std::size_t step = shown.size();
    if (step <= 4) {
      QTest::mouseClick(dialog.NextBtn, Qt::LeftButton);
    } else if (step <= 6) {
      QTest::mouseClick(dialog.BackBtn, Qt::LeftButton);
    } else {
      QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    }
  });
  // Back on page 5, shown as the job finished, and again on page 4.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 4, 3}));
  EXPECT_FALSE(PrintingActive);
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

// The page is painted at the size it is shown in, not at the printer's 600
// dpi (a Letter page there is 5100 × 6600 pixels, a hundred megabytes), and
// still shows what the job drew.
TEST_F(PreviewDialogTest, PageIsPaintedAtTheSizeShown) {
  struct Shown {
    QSize label;
    QSize pixmap;
    int darkRows = 0;  // rows with ink in the page's top fifth
  };
  std::vector<Shown> sizes;
  auto look = [&](TPreviewDlg& dialog) {
    const QImage image = dialog.PageImage->pixmap().toImage();
    Shown seen{dialog.PageImage->size(), image.size() / image.devicePixelRatio(), 0};
    for (int y = 0; y < image.height() / 5; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
          ++seen.darkRows;
          break;
        }
    sizes.push_back(seen);
  };
  Preview([&](TPreviewDlg& dialog) {
    look(dialog);
    QTest::mouseClick(dialog.ZoomBtn, Qt::LeftButton);
    look(dialog);
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_GT(PrintPageWidth, 4000);  // the job itself keeps the printer's pixels
  for (const Shown& seen : sizes) {
    EXPECT_EQ(seen.pixmap, seen.label);
    EXPECT_LT(seen.pixmap.width(), PrintPageWidth / 2);
    // The header's two text lines and the page's content line.
    EXPECT_GE(seen.darkRows, 3);
  }
  EXPECT_GT(sizes[1].pixmap.width(), sizes[0].pixmap.width());
}

// A page without a size cannot be previewed: 411, and no job is left open.
TEST_F(PreviewDialogTest, PageThatCannotBeMadeGives411) {
  struct SizelessPreview : PrintTargetFactory {
    std::unique_ptr<PrintTarget> OpenPreview() override {
      return std::make_unique<ImagePrintTarget>(PrintPageGeometry{});
    }
  } sizeless;
  PrintTargets().Set(&sizeless);
  PreviewMode = true;
  EXPECT_FALSE(BeginPrintJob("m.txt", 1));
  EXPECT_FALSE(PrintingActive);
  EXPECT_FALSE(Printing);
  EXPECT_FALSE(PreviewMode);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "Unable to create Preview bitmap.");
}

}  // namespace
}  // namespace zol
