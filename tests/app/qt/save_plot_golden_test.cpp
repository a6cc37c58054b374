// "zol DOCUMENT /SAVEPLOT PLOT FILE" with the pictures the program registers
// at start-up: plot 2 of the plots document as a PNG at the factory
// resolution, compared with its golden picture.  Fonts and antialiasing may
// move a few pixels from one machine to another, so the comparison allows a
// small share of pixels to differ.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_line.h"
#include "core/user_interface.h"
#include "plot/plot_picture_renderer.h"
#include "plot/plot_picture_writer.h"
#include "plot/qt/plot_picture_export.h"
#include "tests/support/fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/plot/plot_picture_writing.h"

namespace zol {
namespace {

TEST(SavePlotGolden, PlotTwoOfThePlotsDocument) {
  test::EnsureQtApplication();
  QtPlotPictureRenderer renderer;
  WindowPlotPictureWriter writer;
  PlotPictureRenderers().Set(&renderer);
  PlotPictureWriters().Set(&writer);
  test::TempFolder folder;
  const std::string document = folder.Text() + "/plots.zol";
  std::filesystem::copy_file(test::FixturePath("documents/plots.zol"), document);
  const std::string picture = folder.Text() + "/out.png";
  const int rc = RunCommandLine({document, "/SAVEPLOT", "2", picture});
  PlotPictureRenderers().Set(nullptr);
  PlotPictureWriters().Set(nullptr);
  SetUserInterface(test::CurrentFakeUI);
  ASSERT_EQ(rc, 0);

  const QImage image(QString::fromStdString(picture));
  // The picture geometry at 300 dots an inch (tests/scripts/
  // save_plot_command_line.sh works it out).
  EXPECT_EQ(image.size(), QSize(1961, 1381));
  test::SaveScreenshot(image, "saveplot-plot2");
  // The drawing covers 0.8 % of the white picture: an eighth of it, 0.1 %
  // of the pixels, may differ by more than 48 levels (antialiasing, a glyph
  // placed a pixel over); a lost axis, number or picture frame differs more.
  EXPECT_TRUE(test::MatchesGolden(image, "saveplot-plot2", 0.001, 48));
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A plot that a macro made from a Parametric table, whose text items no
// window has measured: its picture is the plot with its labels, as large as
// the picture of the same plot from the saved document.
TEST(SavePlotGolden, AMacroMadePlotIsPicturedWhole) {
  test::EnsureQtApplication();
  QtPlotPictureRenderer renderer;
  WindowPlotPictureWriter writer;
  PlotPictureRenderers().Set(&renderer);
  PlotPictureWriters().Set(&writer);
  test::TempFolder folder;
  const std::string dir = folder.Text();
  WriteText(dir + "/square.txt", "y = x^2\r\n");
  WriteText(dir + "/plot.emf",
            "OPEN square.txt\r\n"
            "NEWTABLE 'Table 1' 5 x y\r\n"
            "ALTERVAL 'Table 1' x FIRST 1 LAST 5\r\n"
            "SOLVETABLE 'Table 1'\r\n"
            "NEWPLOT NAME 'Square' TABLE PAR1 X x Y y\r\n"
            "SAVE square.zol\r\n"
            "SAVEPLOT 1 square.png\r\n");
  const int macro = RunCommandLine({dir + "/plot.emf"});
  const int saved = RunCommandLine({dir + "/square.zol", "/SAVEPLOT", "1", dir + "/again.png"});
  PlotPictureRenderers().Set(nullptr);
  PlotPictureWriters().Set(nullptr);
  SetUserInterface(test::CurrentFakeUI);
  ASSERT_EQ(macro, 0);
  ASSERT_EQ(saved, 0);

  const QImage image(QString::fromStdString(dir + "/square.png"));
  const QImage again(QString::fromStdString(dir + "/again.png"));
  test::SaveScreenshot(image, "saveplot-macro");
  EXPECT_EQ(image.size(), again.size());
  // The plot rectangle at 300 dots an inch and its labels: no blank
  // margin of unmeasured texts.
  EXPECT_LT(image.width(), 2200);
  EXPECT_LT(image.height(), 1700);
  EXPECT_TRUE(test::MatchesGolden(image, "saveplot-macro", 0.001, 48));
}

}  // namespace
}  // namespace zol
