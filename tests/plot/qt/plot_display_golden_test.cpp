// Whole plots drawn through the QPainter canvas, compared with their golden
// pictures and saved for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/equation_fonts.h"
#include "core/settings.h"
#include "plot/plot_display.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/qt/painter_canvas.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

constexpr int Black = 0, Blue = 1, Red = 2, Green = 3;

class PlotDisplayGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    EquationLineHeight = 16;
    FormatInfo.ShowSubscripts = true;
    PlotWorkingCopy& w = WorkingPlot;
    w.H0 = 90;
    w.HMax = 550;
    w.V0 = 410;
    w.VMax = 60;
    PlotWInfoRec& s = w.PlotWInfo;
    s.PlotClipRect = {w.H0, w.VMax, w.HMax, w.V0};
    s.AxisFontNo = {0, 0, 0, 0};
    s.AxisSizeNo = {10, 10, 10, 10};
    s.AxisColorNo = {Black, Black, Black, Red};
    s.BorderColorNo = Black;
    s.MajorTickSize = 6;
    s.MinorTickSize = 3;
    s.GridLineNo = 1;
    s.GridLineColorNo = 10;
  }

  // A curve of n points x(i), f(x(i)) over the limits, appended to the plot.
  static PlotInfoRec& Curve(int n, Extended x0, Extended x1,
                            const std::function<Extended(Extended)>& f, Extended xLow,
                            Extended xHigh, Extended yLow, Extended yHigh) {
    auto* curve = new PlotInfoRec;
    std::vector<Extended> x(n), y(n);
    for (int i = 0; i < n; ++i) {
      x[i] = x0 + (x1 - x0) * i / (n - 1);
      y[i] = f(x[i]);
    }
    curve->NPts = static_cast<SmallInt>(n);
    curve->XYData[1] = x;
    curve->XYData[2] = y;
    curve->MinV = {0, xLow, yLow};
    curve->MaxV = {0, xHigh, yHigh};
    curve->Style = {0, Auto, Auto};
    curve->PlotDigits = {0, 3, 3};
    curve->LineNo = 1;
    curve->ColorNo = Blue;
    PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
    int number = 1;
    for (; *link; link = &(*link)->next) ++number;
    curve->PlotNo = static_cast<SmallInt>(number);
    *link = curve;
    return *curve;
  }

  static void Text(const std::string& text, int left, int top, int legendOf = 0,
                   OrientationType orientation = OrientationType::Horizontal) {
    auto item = std::make_unique<PlotTextRec>();
    item->theText = text;
    item->theRect = {static_cast<SmallInt>(left), static_cast<SmallInt>(top), 999, 999};
    item->SizeNo = 12;
    item->LegendPlotNo = static_cast<SmallInt>(legendOf);
    item->Orientation = orientation;
    WorkingPlot.PlotTextList->push_back(std::move(item));
  }

  static QImage Drawn() {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DisplayPlot(canvas);
    return image;
  }

  static void Check(const char* name) {
    const QImage image = Drawn();
    EXPECT_TRUE(test::SaveScreenshot(image, name));
    EXPECT_TRUE(test::MatchesGolden(image, name, 0.005, 48));
  }
};

TEST_F(PlotDisplayGoldenTest, LinearWithGridSecondYAxisSymbolsAndLegend) {
  PlotInfoRec& first = Curve(
      21, 0, 10, [](Extended x) { return 50 + 40 * std::sin(x); }, 0, 10, 0, 100);
  first.Interval = {0, 2, 20};
  first.GridLines = {false, true, true};
  first.MinorTicks = {0, 4, -2};
  first.SymbolNo = 1;
  first.SymbolSize = 8;
  first.SymbolShowEvery = 2;
  PlotInfoRec& second = Curve(
      11, 0, 10, [](Extended x) { return x * x * 10; }, 0, 10, 0, 1000);
  second.YScale = 2;
  second.Interval = {0, 2, 200};
  second.LineNo = 4;
  second.ColorNo = Red;
  second.SymbolNo = 3;
  second.SymbolSize = 8;
  second.SymbolShowEvery = 1;
  Text("sine", 130, 80, 1);
  Text("square", 130, 100, 2);
  Text("x [m]", 300, 440);
  Check("plot-linear");
}

TEST_F(PlotDisplayGoldenTest, LogLogWithEveryMantissaOnY) {
  PlotInfoRec& curve = Curve(
      31, 0, 3, [](Extended e) { return std::pow(10.0L, 1.2L * e - 1); }, 1, 1000, 0.1L, 1000);
  for (Extended& x : *curve.XYData[1]) x = std::pow(10.0L, x);
  curve.LogLinear = {0, 1, 1};
  curve.Ticksat239 = {0, 0, 1};
  curve.SymbolNo = 2;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 3;
  curve.ColorNo = Green;
  Check("plot-log");
}

TEST_F(PlotDisplayGoldenTest, ReversedTurnedOutsideTicksTopAxisAndScaledNumbers) {
  PlotWInfoRec& s = WorkingPlot.PlotWInfo;
  s.ReverseScale[1] = true;
  s.Angle = {0, 45, 45, 0};
  s.MajorTickSize = -5;
  s.ScaleAxisBy[2] = 3;
  PlotInfoRec& first = Curve(
      11, 0, 100, [](Extended x) { return 50 * x; }, 0, 100, 0, 5000);
  first.Interval = {0, 20, 1000};
  first.MinorTicks = {0, 1, 1};
  PlotInfoRec& top = Curve(
      11, 0, 1, [](Extended x) { return 5000 * x * x; }, 0, 1, 0, 5000);
  top.XScale = 2;
  top.Interval = {0, 0.25L, 1000};
  top.LineNo = 3;
  top.ColorNo = Red;
  Check("plot-axes");
}

TEST_F(PlotDisplayGoldenTest, ErrorBarsMovingAverageAndSpline) {
  const auto noisy = [](Extended x) { return 50 + 30 * std::sin(x) + 8 * std::sin(7 * x); };
  PlotInfoRec& bars = Curve(11, 0, 10, noisy, 0, 10, 0, 100);
  bars.LineNo = 0;
  bars.SymbolNo = 8;
  bars.SymbolSize = 6;
  bars.SymbolShowEvery = 1;
  bars.ColorNo = Black;
  bars.DoUncertainty = {false, true, true};
  bars.Uncertainty[1] = std::vector<Extended>(11, 0.2L);
  bars.Uncertainty[2] = std::vector<Extended>(11, 6);
  bars.MUncertainty[2] = std::vector<Extended>(11, 3);
  PlotInfoRec& average = Curve(101, 0, 10, noisy, 0, 10, 0, 100);
  average.DoSpline = 5;
  average.ColorNo = Green;
  PlotInfoRec& spline = Curve(11, 0, 10, noisy, 0, 10, 0, 100);
  spline.DoSpline = 1;
  spline.LineNo = 2;
  spline.ColorNo = Red;
  Check("plot-curves");
}

}  // namespace
}  // namespace zol
