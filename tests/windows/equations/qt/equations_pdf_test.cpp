// The Equations window printed through the print job, offscreen: its text
// and its selection on a recording page, and into a PDF file read back with
// the poppler tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/drawing_state.h"
#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "core/windows/equations_window.h"
#include "tests/support/poppler.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_print_page.h"
#include "windows/equations/equations_print.h"
#include "windows/equations/qt/equation_form.h"

namespace zol {
namespace {

TEST(PrintTargets, EquationsIntoAPdfFile) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "poppler-utils is not installed";
  test::EnsureQtApplication();
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  QTemporaryDir folder;
  const QString pdf = folder.filePath("eqs.pdf");
  PrintFileName = pdf.toStdString();
  std::string text;
  for (int k = 1; k <= 200; ++k)
    text += "y_" + std::to_string(k) + " = " + std::to_string(k) + "*x + 1  {equation " +
            std::to_string(k) + "}\r\n";
  TabStopArray stops{};
  TabStopsFromPreference({0, 0, 0, 0, 0}, stops);
  ASSERT_TRUE(BeginPrintJob("eqs.txt", 1));
  EXPECT_EQ(OutputPPI, 600);
  EXPECT_EQ(PrintPageWidth, 5100);
  // Every page holds its header (three lines and one more after page 1),
  // the equations from line 5, and keeps three lines free at its foot.
  const int perPage = LinesPerPage - 7;
  ASSERT_GT(perPage, 10);
  const int expectedPages = (200 + perPage - 1) / perPage;
  PrintEquationsText(text, stops);
  EndPrintJob();
  PrintFileName.clear();
  PrintTargets().Set(nullptr);
  EXPECT_FALSE(QFile::exists(pdf + ".part"));

  const QString info = test::Poppler("pdfinfo", {pdf});
  const QRegularExpressionMatch pagesLine = QRegularExpression("Pages:\\s+(\\d+)\\n").match(info);
  ASSERT_TRUE(pagesLine.hasMatch()) << info.toStdString();
  EXPECT_EQ(pagesLine.captured(1).toInt(), expectedPages);
  // Each page begins with the equation after the last one of the page before.
  for (int page = 1; page <= expectedPages; ++page) {
    const QString one = test::Poppler("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                                    QString::number(page), pdf, "-"});
    const int first = (page - 1) * perPage + 1;
    EXPECT_TRUE(one.contains(QString("y_%1 = ").arg(first))) << "page " << page;
    EXPECT_FALSE(one.contains(QString("y_%1 = ").arg(first - 1))) << "page " << page;
  }
  const QString words = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  for (const char* want : {"File:eqs.txt", "Page 1", "ZOL Ver. 9.068"})
    EXPECT_TRUE(words.contains(QString::fromLatin1(want))) << want;
  qsizetype at = 0;
  for (int k = 1; k <= 200; ++k) {
    const qsizetype found = words.indexOf(QString("y_%1 = %1*x + 1").arg(k), at);
    ASSERT_GE(found, at) << "equation " << k;
    at = found;
  }
  QDir().mkpath(QStringLiteral(ZOL_BINARY_DIR "/screenshots"));
  test::Poppler("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf,
                             QStringLiteral(ZOL_BINARY_DIR "/screenshots/print-equations")});
  EXPECT_TRUE(QFile::exists(QStringLiteral(ZOL_BINARY_DIR "/screenshots/print-equations.png")));
}

TEST(EquationFormPrint, TextAndSelection) {
  test::EnsureQtApplication();
  test::RecordedPrint record;
  test::RecordingPrintTargets targets{record};
  TEquationForm form;
  form.ResetForNewModel();
  form.SetContent("a = 1\r\n{note} b = 2\r\n", {});
  ASSERT_TRUE(InitPrinter(std::make_unique<test::RecordingPrintTarget>(record), "m.txt", 1));
  WindowOf<EquationsWindow>().Print();
  FinishPrinting();
  EXPECT_EQ(record.Texts(0),
            (std::vector<std::string>{record.Texts(0)[0], record.Texts(0)[1], "ZOL Ver. 9.068",
                                      "a = 1", "{note}", " b = 2"}));

  // "Print Selection": the selected bytes, in a job of their own.
  record.Sheets.clear();
  PrintFileName = "selection.pdf";
  form.SetSelection(7, 14);  // "{note} b"
  form.Printselection1Click();
  ASSERT_EQ(record.Sheets.size(), 1u);
  EXPECT_EQ(record.Texts(0).back(), "{note} b");
  EXPECT_EQ(record.Jobs, 2);
}

}  // namespace
}  // namespace zol
