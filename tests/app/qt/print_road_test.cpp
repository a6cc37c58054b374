// Printing and the LaTeX report tried as a new user would: solve a model
// whose Module shows on its own Solution tab, Ctrl+P, choose the Module's
// tab and the Residuals, preview to the last page, print to a PDF file,
// then make the report in centimetres with a stand-in pdflatex.
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "core/model_status.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/qt/progress_dialog.h"
#include "core/settings.h"
#include "reports/latex_options_file.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "windows/dialogs/latex_report/qt/latex_dialog.h"
#include "windows/dialogs/print/qt/print_dialog.h"
#include "windows/dialogs/print/qt/print_select_dialog.h"
#include "windows/dialogs/print_preview/qt/preview_dialog.h"
#include "tests/windows/dialogs/qt/preview_on_screen.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// Runs act once the next modal dialog of type Dialog is up.
template <class Dialog>
void WhenShown(const std::function<void(Dialog&)>& act) {
  // The timer lives on the heap because this function returns before the dialog opens. It fires
  // inside the dialog's own event loop, passes over modals of other types, and deletes itself
  // after the first match.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    // Stopped before act runs: act may open a further dialog, whose event loop would otherwise
    // fire this timer again and repeat act.
    poll->stop();
    poll->deleteLater();
    act(*dialog);
  });
  poll->start();
}

// A click on a box's square, as a user clicks it.
void Click(QCheckBox* box) {
  // The middle of a wide box can lie beyond its caption, where a click does nothing.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

class PrintRoad : public test::WindowedEquations {};

TEST_F(PrintRoad, PreviewPrintAndReport) {
  FormatInfo.ShowLocal = true;
  // Half gives b = 10/2 + 0.25 = 5.25, so h is 5.25 and mainonly is 21. The Module alone has a b
  // and the main program alone has mainonly, so the printed text tells which tab was printed.
  SetText("MODULE Half(a : b)\n  b = a/2 + 0.25\nEND\nCALL Half(10 : h)\nmainonly = h*4\n");
  QTimer summary;
  // The solve started by F2 waits on the progress dialog's Continue button, so a timer has to
  // press it from within that wait.
  QObject::connect(&summary, &QTimer::timeout, [] {
    if (TheProgressDialog().isVisible() && TheProgressDialog().continueButton->isVisible())
      TheProgressDialog().continueButton->click();
  });
  summary.start(5);
  QTest::keyClick(equations->Editor, Qt::Key_F2);
  summary.stop();
  ASSERT_TRUE(SolveSucceeded);

  // The program's print targets, as its start registers them.
  WindowedPrintTargets targets;
  PrintTargets().Set(&targets);
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  test::TempFolder folder;
  const std::string pdf = folder.Text() + "/printed.pdf";
  std::vector<std::pair<bool, QString>> pages;
  bool selected = false;
  WhenShown<TPrintDlg>([&](TPrintDlg& dialog) {
    ASSERT_TRUE(dialog.Boxes[PrintSolutionBox]->isEnabled());
    // Armed before the click on the Solution box, which brings up the selection dialog.
    WhenShown<TPrintSelectDlg>([&](TPrintSelectDlg& select) {
      ASSERT_EQ(select.ListBox->count(), 2);
      // A click toggles a row: the first takes the main program's tab off, the second puts the
      // Module's on.
      test::ClickRow(*select.ListBox, 0);
      test::ClickRow(*select.ListBox, 1);
      selected = select.ListBox->item(1)->checkState() == Qt::Checked;
      test::SaveScreenshot(select, "print-road-select");
      QTest::mouseClick(select.OKBtn, Qt::LeftButton);
    });
    Click(dialog.Boxes[PrintSolutionBox]);
    // Residuals may be ticked already, and a click would then clear it.
    if (dialog.Boxes[PrintResidualsBox]->checkState() != Qt::Checked)
      Click(dialog.Boxes[PrintResidualsBox]);
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      TPreviewDlg* preview = test::PreviewOnScreen();
      // A nonzero PreviewAction means that the last press is still to be handled; pressing again
      // would skip a page. Each entry notes the buttons before the press, so the last one
      // describes the final page.
      if (preview == nullptr || PreviewAction != 0) return;
      pages.emplace_back(preview->NextBtn->isEnabled(), preview->CancelBtn->text());
      QTest::mouseClick(preview->NextBtn->isEnabled() ? preview->NextBtn : preview->CancelBtn,
                        Qt::LeftButton);
    });
    user.start(5);
    QTest::mouseClick(dialog.PreviewButton, Qt::LeftButton);
    user.stop();
    // Set only after the preview has closed, so that it is OK that prints to the file.
    PrintFileName = pdf;
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  QTest::keyClick(equations->Editor, Qt::Key_P, Qt::ControlModifier);
  PrintFileName.clear();
  // The registry holds a pointer to the local targets, so it is cleared before they go out of
  // scope.
  PrintTargets().Set(nullptr);
  EXPECT_TRUE(selected);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), std::make_pair(false, QString("Done")));
  // Exactly one line: the preview records nothing, only the print does.
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"PRINT  Equ Sol Res"});

  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains("CALL Half(10 : h)")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("b = 5.25")) << printed.toStdString();
  EXPECT_FALSE(printed.contains("mainonly = 21")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Rel. Res.")) << printed.toStdString();

  // The report, in centimetres, with a stand-in pdflatex on PATH.
  folder.MakeFolder("bin");
  // The script takes its fourth argument as the .tex file and swaps the ending, so half.tex gives
  // half.pdf. It needs only the shell's built-in echo, as PATH will hold nothing but this folder.
  const std::string engine =
      folder.Write("bin/pdflatex", "#!/bin/sh\necho '%PDF-1.5' > \"${4%.tex}.pdf\"\n");
  fs::permissions(engine, fs::perms::owner_all);
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder.Text() + "/bin").c_str(), 1);
  bool created = false;
  WhenShown<TMakeLatexDlg>([&](TMakeLatexDlg& dialog) {
    dialog.LatexFNE->setText(QString::fromStdString(folder.Text() + "/half.tex"));
    dialog.ShowPDFCB->setChecked(false);
    QTest::mouseClick(dialog.incmP, Qt::LeftButton);
    // 16.51 is 6.5 inches x 2.54, so the field has been converted and not just relabelled.
    EXPECT_EQ(dialog.TextWidthE->text(), "16.51");
    test::SaveScreenshot(dialog, "print-road-latex");
    QTest::mouseClick(dialog.CreateB, Qt::LeftButton);
    // The dialog closes itself once the report is made; if it is still visible, the report failed.
    created = !dialog.isVisible();
  });
  main->Menu().latexReport->trigger();
  ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(created);
  EXPECT_TRUE(fs::exists(folder.Path() / "half.pdf"));
  EXPECT_NE(test::ReadFileBytes(FindLatexOptionsFile()).find("cm 16.51 22.86 2.54 2.54"),
            std::string::npos);
  // The options file and the recording flag outlive this test, so both are put back for the next
  // one.
  fs::remove(FindLatexOptionsFile());
  MacroRecording = false;
}

}  // namespace
}  // namespace zol
