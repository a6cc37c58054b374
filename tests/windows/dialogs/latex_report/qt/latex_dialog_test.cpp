// The Create LaTeX/PDF Report dialog offscreen: its group titles and unit
// panels clicked as a user would, then Create with a stand-in pdflatex,
// whose PDF goes to a recording desktop.
#include "windows/dialogs/latex_report/qt/latex_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <filesystem>

#include "core/equations_text.h"
#include "core/model_status.h"
#include "reports/latex_options_file.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/dialogs/print/print_windows.h"
#include "windows/dialogs/print/qt/print_select_dialog.h"

namespace zol::test {

// Stands in for the desktop that opens documents.
class RecordingDesktop : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by its slot's name, so "open" must match the slot below. While this
  // object lives, file URLs are recorded here and no viewer is started.
  RecordingDesktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  // Unregistered before the object goes, so that no later file URL is sent to it.
  ~RecordingDesktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toLocalFile(); }
};

namespace {

namespace fs = std::filesystem;

TEST(LatexDialogWidgets, GroupsUnitsAndCreate) {
  EnsureQtApplication();
  TempFolder folder;
  folder.MakeFolder("bin");
  const std::string engine =
      folder.Write("bin/pdflatex",
                   "#!/bin/sh\nb=${4%.tex}\necho '%PDF-1.5' > \"$b.pdf\"; echo l > \"$b.log\"\n");
  fs::permissions(engine, fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder.Text() + "/bin").c_str(), 1);

  // The plots, solve state and table must be in place before the dialog is constructed, as its
  // captions are checked without any refresh.
  PrintingPlots plots;
  SetWindow<PlotWindow>(&plots);
  plots.Make({"A", "B", "C", "D"});
  SolveSucceeded = true;
  EquationsText = "x = 3\r\n";
  const std::int32_t x = AddMainVariable("x");
  MakeParametricTable(2, {static_cast<SmallInt>(x)}, "T1");
  TableLists[ParametricKind][0]->HoldPrintSelected = true;

  TMakeLatexDlg dialog(folder.Text() + "/pump.ZOL");
  dialog.show();
  // The mouse events below need a window that is really shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.LatexFNE->text().toStdString(), folder.Text() + "/pump.tex");
  EXPECT_EQ(dialog.TitleE->text(), "pump");
  EXPECT_EQ(dialog.GroupTitles[LatexParametricGroup]->text(), "[X] Parametric Table");
  // Four plots with none held give a count of 0, and the noun stays singular.
  EXPECT_EQ(dialog.GroupTitles[LatexPlotsGroup]->text(), "[0] Plot");
  EXPECT_FALSE(dialog.Groups[LatexDiagramGroup]->isEnabled());
  // Read from the Disabled palette group, since the same button has other colours while enabled.
  EXPECT_EQ(dialog.GroupTitles[LatexDiagramGroup]->palette().color(QPalette::Disabled,
                                                                   QPalette::ButtonText),
            QColor(128, 128, 128));

  QTest::mouseClick(dialog.GroupTitles[LatexEquationsGroup], Qt::LeftButton);
  EXPECT_EQ(dialog.GroupTitles[LatexEquationsGroup]->text(), "[ ] Equations");
  QTest::mouseClick(dialog.GroupTitles[LatexEquationsGroup], Qt::LeftButton);
  dialog.TitleE->setText(QStringLiteral("Pump sizing"));
  // The timer is set before the click because the click opens a modal dialog and does not return
  // until it closes. The callback runs inside that dialog's event loop and closes it with OK.
  QTimer::singleShot(0, [] {
    auto* select = dynamic_cast<TPrintSelectDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->windowTitle(), "Select Plots to print");
    // A list widget takes its mouse events on the viewport, so each row's centre is clicked there
    // and not on the list itself.
    for (int row : {1, 3})
      QTest::mouseClick(select->ListBox->viewport(), Qt::LeftButton, {},
                        select->ListBox->visualItemRect(select->ListBox->item(row)).center());
    QTest::mouseClick(select->OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(dialog.GroupTitles[LatexPlotsGroup], Qt::LeftButton);
  EXPECT_EQ(dialog.GroupTitles[LatexPlotsGroup]->text(), "[2] Plots");
  // The title was typed straight into the field. Refreshing the dialog after the plot selection
  // must not overwrite it.
  EXPECT_EQ(dialog.TitleE->text(), "Pump sizing");

  QTest::mouseClick(dialog.incmP, Qt::LeftButton);
  EXPECT_EQ(dialog.incmP->text(), "cm");
  EXPECT_EQ(dialog.TextWidthE->text(), "16.51");
  // The click lands near the left edge, on the box itself; the middle of a wide check box may lie
  // beyond its label, where a click does nothing.
  QTest::mouseClick(dialog.LandScapeCB, Qt::LeftButton, {},
                    QPoint(8, dialog.LandScapeCB->height() / 2));
  // The page was 16.51 by 22.86 cm (6.5 by 9 inches), so after the swap the height is 16.51.
  EXPECT_EQ(dialog.TextHeightE->text(), "16.51");
  EXPECT_FALSE(dialog.PageNoCB->isChecked());
  QTest::mouseClick(dialog.doPDFCB, Qt::LeftButton, {}, QPoint(8, dialog.doPDFCB->height() / 2));
  EXPECT_FALSE(dialog.ShowPDFCB->isEnabled());
  QTest::mouseClick(dialog.doPDFCB, Qt::LeftButton, {}, QPoint(8, dialog.doPDFCB->height() / 2));
  EXPECT_TRUE(dialog.ShowPDFCB->isEnabled());
  // Switching the PDF off cleared this choice, and switching it on enabled the box again. It is
  // set here so that Create hands the PDF to the desktop.
  dialog.ShowPDFCB->setChecked(true);
  EXPECT_TRUE(SaveScreenshot(dialog, "latex-dialog"));

  // Registered before Create is clicked, so that the PDF opens here.
  RecordingDesktop desktop;
  QTest::mouseClick(dialog.CreateB, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(desktop.opened, QStringList{QString::fromStdString(folder.Text() + "/pump.pdf")});
  EXPECT_FALSE(fs::exists(folder.Path() / "pump.tex"));
  EXPECT_FALSE(fs::exists(folder.Path() / "pump.log"));
  const std::string stored = ReadFileBytes(FindLatexOptionsFile());
  // The stored page is the swapped one, 22.86 wide and 16.51 high, in the unit chosen above.
  EXPECT_NE(stored.find("cm 22.86 16.51 2.54 2.54 L"), std::string::npos) << stored;
  EXPECT_NE(stored.find("Pump sizing"), std::string::npos);

  // There is no fixture here, so the options file, PATH, the table and the window pointers are all
  // put back by hand.
  fs::remove(FindLatexOptionsFile());
  ::setenv("PATH", oldPath.c_str(), 1);
  DestroyTableWindow(ParametricKind);
  WindowTable.fill(nullptr);
}

}  // namespace
}  // namespace zol::test

#include "latex_dialog_test.moc"
