// Plots printed into a PDF file through the print job, offscreen and with
// no window, read back with the poppler tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "files/document_reader.h"
#include "plot/plot_list.h"
#include "plot/qt/plot_picture_export.h"
#include "tests/support/failing_write.h"
#include "tests/support/fixture.h"
#include "tests/support/metafile_fixture.h"
#include "tests/support/poppler.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_window_model.h"

namespace zol {
namespace {

class PlotPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::PopplerMissing()) GTEST_SKIP() << "poppler-utils is not installed";
    test::EnsureQtApplication();
    PrintTargets().Set(&targets);
    ASSERT_TRUE(OpenModelFile(false, test::FixturePath("documents/plots.zol")));
  }
  void TearDown() override {
    PrintFileName.clear();
    PrintTargets().Set(nullptr);
    PlotPictureRenderers().Set(nullptr);
  }
  // Gives plot n a description that prints with it.
  void Describe(int n, const std::string& description) {
    plots.SelectPlot(n);
    WorkingPlot.PlotWInfo.Description = description;
    WorkingPlot.PlotWInfo.PrintDescription = true;
  }
  bool BeginJob(const QString& pdf) {
    PrintFileName = pdf.toStdString();
    return BeginPrintJob("plots.zol", 1);
  }

  QtPrintTargets targets;
  test::RecordingPlotView view;
  PlotWindowModel plots{view};
  QTemporaryDir folder;
};

TEST_F(PlotPdf, APlotWithItsDescriptionOnOnePage) {
  Describe(2, "Pressure against volume");
  const QString pdf = folder.filePath("plot.pdf");
  ASSERT_TRUE(BeginJob(pdf));
  plots.Print(2);
  EndPrintJob();

  const QString text = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains("Pressure against volume")) << text.toStdString();
  // The logarithmic axis from 10^2 to 10^3, the linear one in tenths.
  for (const char* number : {"102", "103", "6x10-1"})
    EXPECT_TRUE(text.contains(number)) << "the axis numbers: " << text.toStdString();
  EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
  const QString prefix = folder.filePath("page");
  test::Poppler("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, prefix});
  const QImage page(prefix + ".png");
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(test::SaveScreenshot(page, "plot-print"));
  EXPECT_EQ(CurrentPlotNo, 2);
}

// Two plots in one job: the second goes below the first while the page has
// room for all its lines, else to the top of a new page.
// Pictures, turned texts and hatched boxes print as the screen draws them:
// the picture as its drawing in its proportions, a text at 90 degrees
// running upwards, a box with rounded corners and its hatch lines.
TEST_F(PlotPdf, PicturesTurnedTextsAndHatches) {
  QtPlotPictureRenderer renderer;
  PlotPictureRenderers().Set(&renderer);
  plots.SelectPlot(2);
  const SmallRect clip = WorkingPlot.PlotWInfo.PlotClipRect;
  auto picture = std::make_unique<PlotObjectRec>();
  picture->ObjectType = PlotObjecttype::PMeta;
  picture->aMeta = test::FilledRectangleMetafile(120, 80, 0x0000FF);  // red
  picture->aMetaSize = static_cast<std::int32_t>(picture->aMeta->size());
  const auto at = [](int v) { return static_cast<SmallInt>(v); };
  picture->theRect = {at(clip.Left + 20), at(clip.Top + 20), at(clip.Left + 140),
                      at(clip.Top + 100)};
  WorkingPlot.PlotObjectList->push_back(std::move(picture));
  auto box = std::make_unique<PlotObjectRec>();
  box->ObjectType = PlotObjecttype::PBox;
  box->theRect = {at(clip.Right - 140), at(clip.Top + 20), at(clip.Right - 20), at(clip.Top + 100)};
  box->LineNo = 1;
  box->FillStyleNo = 5;       // crossed diagonals
  box->FillColor = 0xFF0000;  // blue
  box->Curvature = 24;
  WorkingPlot.PlotObjectList->push_back(std::move(box));
  for (const auto& [text, angle, x] : {std::tuple{"Upwards", 90, 200}, {"Slanted", 30, 260}}) {
    auto item = std::make_unique<PlotTextRec>();
    item->theText = text;
    item->Orientation = OrientationType::Inclined;
    item->Angle = static_cast<SmallInt>(angle);
    item->FontNo = 1;
    item->SizeNo = 14;
    item->ColorNo = 0;
    item->theRect = {at(clip.Left + x), at(clip.Bottom - 40), at(clip.Left + x + 60),
                     at(clip.Bottom - 20)};
    WorkingPlot.PlotTextList->push_back(std::move(item));
  }
  const QString pdf = folder.filePath("items.pdf");
  ASSERT_TRUE(BeginJob(pdf));
  plots.Print(2);
  EndPrintJob();

  const QString prefix = folder.filePath("items");
  test::Poppler("pdftoppm", {"-png", "-r", "100", "-singlefile", pdf, prefix});
  const QImage page(prefix + ".png");
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(test::SaveScreenshot(page, "plot-print-items"));
  QRect red;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) red |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(red.isEmpty()) << "the picture's red rectangle is printed";
  EXPECT_LT(red.right(), page.width() / 2) << "the hatched box has no red";
  EXPECT_NEAR(static_cast<double>(red.width()) / red.height(), 1.5, 0.05);

  // A word of a text turned by 90 degrees stands taller than it is wide.
  const QString boxes = test::Poppler("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Upwards</word>)re");
  const QRegularExpressionMatch found = word.match(boxes);
  ASSERT_TRUE(found.hasMatch()) << boxes.toStdString();
  const double width = found.captured(3).toDouble() - found.captured(1).toDouble();
  const double height = found.captured(4).toDouble() - found.captured(2).toDouble();
  EXPECT_GT(height, 2 * width);
}

TEST_F(PlotPdf, TwoPlotsInOneJob) {
  struct Case {
    const char* name;
    bool crowded;  // the page is nearly full before the second plot
  };
  for (const Case c : {Case{"room", false}, Case{"crowded", true}}) {
    SCOPED_TRACE(c.name);
    Describe(1, "First plot described");
    Describe(3, "Third plot described");
    const QString pdf = folder.filePath(QString(c.name) + ".pdf");
    ASSERT_TRUE(BeginJob(pdf));
    plots.Print(1);
    const int firstPage = PageNumber;
    const int afterFirst = CurrentLine;
    if (c.crowded) PrintAdvanceLine(LinesPerPage - CurrentLine - 3);
    plots.Print(3);
    EXPECT_EQ(PageNumber, firstPage + (c.crowded ? 1 : 0));
    if (!c.crowded) {
      EXPECT_GT(CurrentLine, afterFirst);
    }
    EndPrintJob();

    const QString text = test::Poppler("pdftotext", {"-layout", pdf, "-"});
    const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), c.crowded ? 2 : 1) << text.toStdString();
    EXPECT_TRUE(pages.front().contains("First plot described"));
    const QString& last = pages.back();
    const qsizetype second = last.indexOf("Third plot described");
    ASSERT_GE(second, 0) << text.toStdString();
    if (!c.crowded) {
      EXPECT_LT(last.indexOf("First plot described"), second) << "below the first";
    }
  }
}

// A folder that cannot be written is named in the alert, and the job leaves
// no file behind, whole or in part.
TEST_F(PlotPdf, AFolderThatCannotBeWritten) {
  // A plain file stands where the folder should be: not even root writes there.
  const QString notAFolder = folder.filePath("plain");
  { std::ofstream(notAFolder.toStdString()) << "x"; }
  const QString pdf = notAFolder + "/plot.pdf";
  test::FakeUI().alerts.clear();
  EXPECT_FALSE(BeginJob(pdf));
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  const std::string alert = test::FakeUI().alerts.back().text;
  EXPECT_NE(alert.find(pdf.toStdString()), std::string::npos) << alert;
  EXPECT_EQ(alert, "Can not write to " + pdf.toStdString() + ": The folder does not exist.");
  EXPECT_FALSE(Printing);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"plain"});
}

// The PDF is put in place whole: a write that fails, a read-only file and a
// folder of that name leave the old file byte for byte, and the alert names
// the file and the cause.
TEST_F(PlotPdf, AFailedWriteKeepsTheOldFile) {
  const std::string old = "OLD CONTENT\n";
  const std::string pdf = folder.filePath("plot.pdf").toStdString();
  const auto content = [&] {
    std::ifstream in(pdf, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto lastAlert = [] {
    return test::FakeUI().alerts.empty() ? std::string() : test::FakeUI().alerts.back().text;
  };
  { std::ofstream(pdf, std::ios::binary) << old; }

  test::FakeUI().alerts.clear();
  {
    const test::FileSizeLimit limit(4096);
    ASSERT_TRUE(BeginJob(QString::fromStdString(pdf)));
    plots.Print(2);
    EXPECT_FALSE(EndPrintJob());
  }
  EXPECT_EQ(content(), old);
  EXPECT_EQ(lastAlert(), "Can not write to " + pdf +
                             ": The file would exceed the size limit.  The old file is unchanged.");

  std::filesystem::permissions(pdf, std::filesystem::perms::owner_read);
  EXPECT_FALSE(BeginJob(QString::fromStdString(pdf)));
  EXPECT_EQ(lastAlert(), GetMessageText(ErrFileAccessDenied));
  EXPECT_EQ(content(), old);
  std::filesystem::permissions(pdf, std::filesystem::perms::owner_all);

  const std::string named = folder.filePath("folder.pdf").toStdString();
  std::filesystem::create_directory(named);
  EXPECT_FALSE(BeginJob(QString::fromStdString(named)));
  EXPECT_EQ(lastAlert(), "Can not write to " + named + ": It is a folder.");
  EXPECT_FALSE(Printing);
}

}  // namespace
}  // namespace zol
