// A plot printed into a PDF file through the print job, offscreen and with
// no window, read back with the poppler tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "files/document_reader.h"
#include "plot/plot_list.h"
#include "tests/support/fixture.h"
#include "tests/support/poppler.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_window_model.h"

namespace zol {
namespace {

TEST(PlotPdf, APlotWithItsDescriptionOnOnePage) {
  if (test::PopplerMissing()) GTEST_SKIP() << "poppler-utils is not installed";
  test::EnsureQtApplication();
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  ASSERT_TRUE(OpenModelFile(false, test::FixturePath("documents/plots.zol")));
  test::RecordingPlotView view;
  PlotWindowModel plots(view);
  // The working copy holds the plot shown: a change goes there.
  PlotTabIndex = 0;
  PlotTabControlChange();
  WorkingPlot.PlotWInfo.Description = "Volume flow of the pump against its speed";
  WorkingPlot.PlotWInfo.PrintDescription = true;

  QTemporaryDir folder;
  const QString pdf = folder.filePath("plot.pdf");
  PrintFileName = pdf.toStdString();
  ASSERT_TRUE(BeginPrintJob("plots.zol", 1));
  plots.Print(1);
  EndPrintJob();
  PrintFileName.clear();
  PrintTargets().Set(nullptr);

  const QString text = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains("Volume flow of the pump against its speed")) << text.toStdString();
  EXPECT_TRUE(text.contains("6x10-1")) << "the axis numbers: " << text.toStdString();
  EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
  const QString prefix = folder.filePath("page");
  test::Poppler("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, prefix});
  const QImage page(prefix + ".png");
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(test::SaveScreenshot(page, "plot-print"));
  EXPECT_EQ(CurrentPlotNo, 1);
}

}  // namespace
}  // namespace zol
