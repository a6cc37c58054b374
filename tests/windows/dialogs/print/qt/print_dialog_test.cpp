// The Print dialog and its selection list offscreen, driven as a user
// would: the boxes as they open, the Plots list, the preview's last page,
// and Print to a PDF file.
#include "windows/dialogs/print/qt/print_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/equation_fonts.h"
#include "core/model_status.h"
#include "core/print_job.h"
#include "core/printer_orientation.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/dialogs/print/print_windows.h"
#include "windows/dialogs/print/qt/print_select_dialog.h"
#include "windows/dialogs/print_preview/qt/preview_dialog.h"
#include "tests/windows/dialogs/qt/preview_on_screen.h"

namespace zol {
namespace {

// Drives the real Print dialog with mouse and keyboard events while fake windows stand behind it.
// SetUp needs a Qt application before any widget, then registers the print targets, the windows
// and two parametric tables, from which each dialog fills its boxes. The selection list and the
// preview run modally, so a click that opens one does not return until it closes. A timer
// therefore has to be started before such a click, and it acts from inside the modal loop.
// TearDown unhooks the targets and windows, which are members of the fixture, before they are
// destroyed.
class PrintDialogWidgets : public ::testing::Test {
 protected:
  test::ShownWindows places;
  test::PrintingEquations equations;
  test::PrintingSolution solution;
  test::PrintingPlots plots;
  test::PrintingParametric parametric;
  WindowedPrintTargets targets;

  void SetUp() override {
    test::EnsureQtApplication();
    PrintTargets().Set(&targets);
    SolveSucceeded = true;
    places.shown = {1, 2, 4};
    SetWindow<EquationsWindow>(&equations);
    SetWindow<SolutionWindow>(&solution);
    SetWindow<PlotWindow>(&plots);
    const std::int32_t x = test::AddMainVariable("x");
    test::MakeParametricTable(3, {static_cast<SmallInt>(x)}, "T1");
    test::MakeParametricTable(3, {static_cast<SmallInt>(x)}, "T2").TabIndex = 1;
    SetWindow<ParametricTableWindow>(&parametric);
    plots.Make({"Pressure", "", "Flow", "Head"});
  }
  void TearDown() override {
    PrintTargets().Set(nullptr);
    DestroyTableWindow(ParametricKind);
    WindowTable.fill(nullptr);
  }

  // Acts on the next modal dialog once it is up.
  static void WhenModal(const std::function<void(QWidget&)>& act) {
    // Made on the heap because it has to outlive this call: the modal dialog appears later, during
    // the click that follows.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
      QWidget* modal = QApplication::activeModalWidget();
      // The Print dialog itself is passed over, so the action waits for a dialog opened from it.
      if (modal == nullptr || !modal->isVisible() || dynamic_cast<TPrintDlg*>(modal)) return;
      // Stopped before acting, since the action handles events of its own and a further tick would
      // start it a second time. The timer is deleted later because this code runs inside its own
      // signal.
      poll->stop();
      poll->deleteLater();
      act(*modal);
    });
    poll->start(5);
  }
  // A click on a box's square, as a user clicks it.
  static void Click(QCheckBox* box) {
    // Without a position the click would go to the middle of the widget, which can lie beyond the
    // box and its label.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  }
};

TEST_F(PrintDialogWidgets, BoxesAndThePlotsList) {
  TPrintDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(dialog.Boxes[PrintDiagramBox]->isEnabled());
  EXPECT_EQ(dialog.Boxes[PrintEquationsBox]->checkState(), Qt::Checked);
  EXPECT_EQ(dialog.Boxes[PrintParametricBox]->checkState(), Qt::PartiallyChecked);
  // Make left all four flags false, so the full check shows that the dialog itself chooses the
  // plots as it opens.
  EXPECT_EQ(dialog.Boxes[PrintPlotsBox]->checkState(), Qt::Checked);
  EXPECT_EQ(dialog.PageRangeEdit->text(), "1-99");
  EXPECT_TRUE(test::SaveScreenshot(dialog, "print-dialog"));

  // The sizes are given for 96 dots per inch. Multiplying before dividing keeps the precision: at
  // 120 dots, a margin of 20 becomes 2400 / 96 = 25.
  const int scaledWidth = PrintSelectWidth * ScreenPPI / 96;
  const int scaledHeight = PrintSelectHeight * ScreenPPI / 96;
  // Filled in while the list is open and compared after the click returns, when the list has
  // closed.
  QSize opened, list, grown, grownList;
  // Has to be set up before the click on the Plots box below, which does not return until the
  // list's OK is pressed.
  WhenModal([&](QWidget& modal) {
    auto& select = dynamic_cast<TPrintSelectDlg&>(modal);
    EXPECT_EQ(select.windowTitle(), "Select Plots to print");
    ASSERT_EQ(select.ListBox->count(), 4);
    EXPECT_EQ(select.ListBox->item(1)->text(), "Plot 2");
    opened = select.size();
    list = select.ListBox->size();
    // Every plot starts chosen.  A click on a row's text and one on its box
    // each toggle once.
    QListWidget* box = select.ListBox;
    const QRect first = box->visualItemRect(box->item(0));
    // The middle of the row, for a click on the text; the next one goes 8 pixels in from the left,
    // onto the box.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, first.center());
    const QRect third = box->visualItemRect(box->item(2));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      QPoint(third.left() + 8, third.center().y()));
    EXPECT_EQ(box->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(box->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(box->item(2)->checkState(), Qt::Unchecked);
    // Space toggles the current row from the keyboard.
    box->setCurrentRow(3);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->item(3)->checkState(), Qt::Unchecked);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->item(3)->checkState(), Qt::Checked);
    EXPECT_TRUE(test::SaveScreenshot(select, "print-select"));
    select.resize(700, 300);
    // The size is read back instead of taking 700 by 300 for granted, as a window may not get
    // exactly the size asked for.
    grown = select.size();
    grownList = select.ListBox->size();
    QTest::mouseClick(select.OKBtn, Qt::LeftButton);
  });
  Click(dialog.Boxes[PrintPlotsBox]);
  EXPECT_EQ(opened, QSize(scaledWidth, scaledHeight));
  EXPECT_EQ(list, QSize(scaledWidth - 20 * ScreenPPI / 96, scaledHeight - 67 * ScreenPPI / 96));
  // The same margins are taken from the grown size, which shows that the list stretches with the
  // dialog.
  EXPECT_EQ(grownList,
            QSize(grown.width() - 20 * ScreenPPI / 96, grown.height() - 67 * ScreenPPI / 96));
  // The first and third plots were each toggled once. The fourth was toggled twice and so is
  // chosen again, leaving two of four and a partial check.
  EXPECT_EQ(plots.flags, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(dialog.Boxes[PrintPlotsBox]->checkState(), Qt::PartiallyChecked);
  dialog.reject();
}

TEST_F(PrintDialogWidgets, PreviewEndsWithDoneAndPrintGoesToThePdf) {
  struct FivePages : EquationsWindow {
    void Print() override {
      for (int page = 1; page <= 5; ++page) {
        JobPage().Text(PrintLeftMargin, CurrentLineY(), "equations page " + std::to_string(page),
                       {});
        // A new page is begun between pages only, four times for five pages; one more after the
        // last would add an empty sixth.
        if (page < 5) PrintNewPage();
      }
    }
  } fivePages;
  SetWindow<EquationsWindow>(&fivePages);
  // Only the Equations and the Solution are offered.
  DestroyTableWindow(ParametricKind);
  plots.Make({});
  TPrintDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // With the Solution off, the equations alone are printed, so the preview has exactly their five
  // pages.
  Click(dialog.Boxes[PrintSolutionBox]);
  ASSERT_EQ(dialog.Boxes[PrintSolutionBox]->checkState(), Qt::Unchecked);
  ASSERT_FALSE(dialog.Boxes[PrintParametricBox]->isEnabled());

  std::vector<std::pair<bool, QString>> pages;
  QTimer user;
  user.setInterval(5);
  QObject::connect(&user, &QTimer::timeout, [&] {
    TPreviewDlg* preview = test::PreviewOnScreen();
    // A tick counts only while a preview is up and PreviewAction is still zero. Otherwise one page
    // could be noted and clicked twice, and the count of five would not hold.
    if (preview == nullptr || PreviewAction != 0) return;
    pages.emplace_back(preview->NextBtn->isEnabled(), preview->CancelBtn->text());
    // Goes forward while there is a next page, then closes the preview with the other button,
    // which reads "Done" by then.
    QTest::mouseClick(preview->NextBtn->isEnabled() ? preview->NextBtn : preview->CancelBtn,
                      Qt::LeftButton);
  });
  user.start();
  QTest::mouseClick(dialog.PreviewButton, Qt::LeftButton);
  user.stop();
  ASSERT_EQ(pages.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(pages[i], std::make_pair(true, QString("Cancel")));
  EXPECT_EQ(pages[4], std::make_pair(false, QString("Done")));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Model.doReset);

  test::TempFolder folder;
  // Sends the job to a file in the temporary folder. The name is global, so it is cleared at the
  // end, before the folder goes.
  PrintFileName = folder.Text() + "/printed.pdf";
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(std::filesystem::file_size(PrintFileName) > 0);
  PrintFileName.clear();
}

// Typing into the range chooses "Pages"; a click on the printer's name
// opens Print Setup once and shows the printer chosen there.
TEST_F(PrintDialogWidgets, TheRangeAndThePrinterBoxes) {
  TPrintDlg dialog;
  int setups = 0;
  // Stands in for the real setup dialog, which would wait for a user. It counts the calls and
  // answers true.
  dialog.RunPrinterSetup = [&setups] {
    ++setups;
    return true;
  };
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(dialog.AllRB->isChecked());
  QTest::mouseClick(dialog.PageRangeEdit, Qt::LeftButton);
  QTest::keyClicks(dialog.PageRangeEdit, ",3");
  EXPECT_TRUE(dialog.PagesRB->isChecked());
  EXPECT_FALSE(dialog.AllRB->isChecked());
  QTest::mouseClick(dialog.PrinterListBox, Qt::LeftButton);
  EXPECT_EQ(setups, 1);
  // Compared with the current printer's own name, as the printers differ from one machine to
  // another.
  EXPECT_EQ(dialog.PrinterListBox->text(), QString::fromStdString(CurrentPrinter().PrinterName()));
  dialog.reject();
}

}  // namespace
}  // namespace zol
