// Tables printed into PDF files through the print services, offscreen, read
// back with the poppler tools: a long table with its description, and the
// cell menu's Print Selection as a new user chooses it.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/drawing_state.h"
#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "core/settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/poppler.h"
#include "tests/support/qt_application.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/qt/table_window_fixture.h"
#include "windows/tables/table_print.h"

namespace zol {
namespace {

// The share of pixels whose channels differ by more than 48.
double DifferingShare(const QImage& a, const QImage& b) {
  // Images of unequal size count as wholly different. This also keeps the loop below, which takes
  // its bounds from the first image, from reading past the rows of a smaller second one.
  if (a.size() != b.size()) return 1;
  // With both images in a 32-bit format, each scan line can be read as an array of QRgb, whatever
  // format the PNG reader chose.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  qint64 differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      const bool far = std::abs(qRed(p[col]) - qRed(q[col])) > 48 ||
                       std::abs(qGreen(p[col]) - qGreen(q[col])) > 48 ||
                       std::abs(qBlue(p[col]) - qBlue(q[col])) > 48;
      differing += far;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

TEST(TablePdf, ALongTableWithItsDescription) {
  if (test::PopplerMissing()) GTEST_SKIP() << "poppler-utils is not installed";
  test::EnsureQtApplication();
  // The print services are given a pointer to this local object, so it is set back to null once
  // the job has been printed.
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  const auto t = test::AddMainVariable("T_in", "C");
  const auto p = test::AddMainVariable("P", "kPa");
  TableForm& table = test::MakeParametricTable(
      120, {static_cast<SmallInt>(t), static_cast<SmallInt>(p)}, "Table 1");
  // Run r holds 20 + r and 100 + 5r: 21 and 105 in run 1, 140 and 700 in run 120. No two rows look
  // alike, so the text search below can tell them apart.
  std::vector<Extended> ts, ps;
  for (int r = 1; r <= 120; ++r) {
    ts.push_back(20 + r);
    ps.push_back(100 + 5 * r);
  }
  test::EnterColumn(table, 1, ts);
  test::EnterColumn(table, 2, ps);
  TableLists[ParametricKind][0]->Description = "Inlet temperature and pressure of the pump runs";
  TableLists[ParametricKind][0]->PrintDescription = true;

  QTemporaryDir folder;
  const QString pdf = folder.filePath("table.pdf");
  PrintFileName = pdf.toStdString();
  ASSERT_TRUE(BeginPrintJob("pump.zol", 1));
  PrintTable(table, 1);
  EndPrintJob();
  PrintFileName.clear();
  PrintTargets().Set(nullptr);

  const QString words = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  ASSERT_FALSE(words.isEmpty());
  EXPECT_TRUE(words.contains("Parametric Table: Table 1"));
  EXPECT_TRUE(words.contains("Inlet temperature and pressure of the pump runs"));
  // Each search starts where the last match ended, so the runs must appear in ascending order and
  // not merely somewhere in the text. The closing \b keeps a 105 from matching the start of a
  // longer number.
  qsizetype at = 0;
  for (int r = 1; r <= 120; ++r) {
    const QRegularExpression row(
        QString("Run %1\\s+%2\\s+%3\\b").arg(r).arg(20 + r).arg(100 + 5 * r));
    const QRegularExpressionMatch found = row.match(words, at);
    ASSERT_TRUE(found.hasMatch()) << "run " << r;
    at = found.capturedEnd();
  }
  // Page 2 begins, below its page header, with the table's heading.
  const QString page2 = test::Poppler("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf, "-"});
  // Blank lines are dropped, so index 2 is the third printed line: two lines of page header come
  // before it.
  const QStringList lines = page2.split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 4);
  EXPECT_TRUE(lines[2].contains("Parametric Table: Table 1")) << page2.toStdString();
  EXPECT_FALSE(page2.contains("Inlet temperature"));

  // Page 1 as a picture, against the one a person has looked at.
  const QString prefix = folder.filePath("page");
  // With -singlefile pdftoppm adds no page number to the name, so the picture is found at the
  // prefix plus ".png".
  test::Poppler("pdftoppm", {"-r", "40", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, prefix});
  const QImage page(prefix + ".png");
  ASSERT_FALSE(page.isNull());
  // Saved ahead of the comparison, so the rendered page is at hand when the comparison fails.
  EXPECT_TRUE(test::SaveScreenshot(page, "table-print-page1"));
  const QImage golden(ZOL_FIXTURES_DIR "/table-print-page1.png");
  ASSERT_FALSE(golden.isNull());
  // Half a percent leaves room for small differences in rendering: on a page of 340 by 440 pixels,
  // up to 748 of the 149600 may differ.
  EXPECT_LE(DifferingShare(page, golden), 0.005);
}

class TableMenuPrint : public test::TableWindowFixture {};

TEST_F(TableMenuPrint, PrintSelectionOfTwoSolvedRuns) {
  if (test::PopplerMissing()) GTEST_SKIP() << "poppler-utils is not installed";
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  TTableForm* form = SolvedParamTable();
  ASSERT_NE(form, nullptr);
  TableForm& table = *form->Table();
  // Y is 2*X, so run 3 holds 6 once the triangle has solved the table. Without this check an
  // unsolved table would only show up later, as missing text.
  ASSERT_EQ(6, table.theDataLink(2)->Data[3]);

  // Runs 1 and 2 of both columns, then the cell menu's item.
  Click(*form, CellCentre(*form, 1, 1));
  // The Shift click extends the selection from the cell clicked before, giving columns 1 to 2 and
  // rows 1 to 2.
  QTest::mouseClick(form->Grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    CellCentre(*form, 2, 2));
  ASSERT_EQ((TRect{1, 1, 2, 2}), table.Grid.Selection);
  const QPoint at = CellCentre(*form, 2, 2);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, form->Grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(form->Grid->viewport(), &request);
  ASSERT_NE(form->Popup, nullptr);
  // Stays null when the menu has no such item, which the assertion catches before the pointer is
  // used.
  QAction* item = nullptr;
  for (QAction* action : form->Popup->actions())
    if (action->text() == "Print Selection") item = action;
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  QTemporaryDir folder;
  const QString pdf = folder.filePath("selection.pdf");
  PrintFileName = pdf.toStdString();
  form->Popup->close();
  // The job runs to its end inside this call. The file name must therefore be set before it and
  // may be cleared right after.
  item->trigger();
  PrintFileName.clear();
  PrintTargets().Set(nullptr);
  EXPECT_FALSE(table.PrintSelection);
  EXPECT_FALSE(Printing);

  const QString words = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(words.contains("File:param.zol")) << words.toStdString();
  EXPECT_TRUE(words.contains("Parametric Table: ")) << words.toStdString();
  // The selected runs print as 1, 2 and 2, 4. Run 3 was solved too but lies outside the selection,
  // so its label must be absent.
  EXPECT_TRUE(QRegularExpression("Run 1\\s+1\\s+2\\b").match(words).hasMatch());
  EXPECT_TRUE(QRegularExpression("Run 2\\s+2\\s+4\\b").match(words).hasMatch());
  EXPECT_FALSE(words.contains("Run 3"));
}

}  // namespace
}  // namespace zol
