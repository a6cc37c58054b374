// The progress window of a print job, offscreen.
#include "core/qt/print_progress_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/qt_application.h"
#include "tests/support/recording_print_page.h"

namespace zol {
namespace {

TEST(PrintProgress, AbortIsAnsweredOnceAndTheJobEnds) {
  test::EnsureQtApplication();
  TPrintProgressDlg dialog;
  // Registered before InitPrinter, so that the job finds this dialog as its progress window.
  PrintProgressWindow().Set(&dialog);
  test::RecordedPrint record;
  ASSERT_TRUE(InitPrinter(std::make_unique<test::RecordingPrintTarget>(record), "m.txt", 1));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Panel->text(), "Printing in progress...");
  test::SaveScreenshot(dialog, "print-progress");
  EXPECT_FALSE(dialog.Aborted());
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(dialog.Aborted());
  // Aborted() clears the click as it reports it, so a second question gets false.
  EXPECT_FALSE(dialog.Aborted());
  PrintAdvanceLine(1);
  FinishPrinting();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(record.Ended, 1);
  EXPECT_FALSE(PrintingActive);
  // The dialog is a local of this test, so the global registration must not outlive it.
  PrintProgressWindow().Set(nullptr);
}

}  // namespace
}  // namespace zol
