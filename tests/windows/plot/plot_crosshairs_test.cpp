/*
 * These tests check the text that the crosshairs show for a pointer position in the plot.
 * SetupCrossHairs prepares the state from the working plot and CoordInfo turns a pixel position
 * into the text, so a test changes the curve or the plot area and then reads again. The cases run
 * from plain and polar axes through colour bands, which add an interpolated Z, to property plots,
 * which add the fluid's state. Positions outside the valid area give an empty text.
 */
#include "windows/plot/plot_crosshairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/error_state.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "tests/windows/plot/plot_editing_fixture.h"

namespace zol {
namespace {

using test::PlotEditing;

class ReadOut : public PlotEditing {
 public:
  // The crosshairs are set up anew for each reading, so that changes made to the scales since the
  // last one take effect.
  std::string At(PlotPoint p) { return CoordInfo(SetupCrossHairs(), p); }
  void Area(SmallInt h0, SmallInt hMax) {
    WorkingPlot.H0 = h0;
    WorkingPlot.HMax = hMax;
  }
  // The number after label in text (NaN when the label is missing).
  static double After(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(text.c_str() + at + label.size(), nullptr);
  }
};

TEST_F(ReadOut, AxisValuesAtThePointer) {
  Area(50, 350);
  curve->LogLinear[1] = 1;
  curve->MinV[1] = 1;
  curve->MaxV[1] = 1000;
  // 200 is halfway between 50 and 350. On the logarithmic axis from 1 to 1000 that is 10 to the
  // power 1.5, or 31.62.
  EXPECT_EQ(At({200, 200}), " X=31.62   Y=5.000");

  PlotInfoRec& second = AddSecondCurve(false, true);
  second.LogLinear = curve->LogLinear;
  second.MinV = curve->MinV;
  EXPECT_EQ(At({200, 200}), " X=31.62   Y=5.000") << "the same second Y scale adds nothing";
  // With a different maximum the second scale gets its own value: halfway up to 20 is 10, beside 5
  // on the first.
  second.MaxV[2] = 20;
  const std::string twoY = At({200, 200});
  EXPECT_EQ(twoY.rfind(" X=31.62   Y1=5.000   Y2=10", 0), 0u) << twoY;

  second.YScale = 1;
  second.XScale = 2;
  const std::string twoX = At({200, 200});
  EXPECT_EQ(twoX.rfind(" X1=31.62   X2=31.62    ", 0), 0u) << twoX;

  // A reversed axis reads from its other end.
  curve->next = nullptr;
  delete &second;
  Area(50, 450);
  curve->LogLinear[1] = 0;
  curve->MinV[1] = 0;
  curve->MaxV[1] = 100;
  WorkingPlot.PlotWInfo.ReverseScale[1] = true;
  // 150 is a quarter of the way from 50 to 450, which reads 25 on a normal axis and 75 on a
  // reversed one.
  EXPECT_EQ(After(At({150, 200}), "X="), 75);
}

TEST_F(ReadOut, PolarPlots) {
  Area(50, 350);
  curve->PlotType = PlotTypeInd::PolarPlot;
  curve->MaxV[2] = 10;
  // The circle's centre is at 200 and its radius is 150. The pointer is 75 to the right, half the
  // radius, hence R is 5 of 10.
  EXPECT_EQ(At({275, 200}), " Angle=0\xB0   R=5.000");
  curve->ZeroLine[1] = 1;
  EXPECT_EQ(At({275, 200}), " Angle=270\xB0   R=5.000");
  // 360 is 160 from the centre, just beyond the radius of 150.
  EXPECT_EQ(At({360, 200}), "") << "outside the circle the panel is empty";
}

TEST_F(ReadOut, ColourBandsReadThePlaneOfThreeNodes) {
  curve->PlotType = PlotTypeInd::BandedPlot;
  curve->MaxV = {0, 2, 2};
  // nx = ny = 2 over 0 .. 2; node (i, j) holds i + j.
  std::vector<Extended> xs{2, 0, 2};
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j) xs.push_back(i + j);
  curve->XYData[1] = CurveValues(xs);
  curve->XYData[2] = CurveValues(std::vector<Extended>{2, 0, 2});
  const std::string text = At({90, 305});  // x 0.2, y 0.3
  // The nodes are 1 apart and hold i + j, so a plane through three of them gives x + y: 0.2 + 0.3
  // = 0.5.
  EXPECT_EQ(text.substr(text.size() - 8), "   Z=0.5") << text;
  Extended z = 0;
  EXPECT_TRUE(BandValueAt(*curve, 1.6L, 1.9L, z));
  EXPECT_NEAR(static_cast<double>(z), 3.5, 1e-12);
  EXPECT_FALSE(BandValueAt(*curve, 5, 1, z)) << "beyond the grid";
  EXPECT_EQ(At({-500, 305}), "") << "an unset Z empties the panel";
}

TEST_F(ReadOut, PropertyPlotsShowTheState) {
  WorkingPlot.PlotWInfo.SubstanceNo = static_cast<SmallInt>(FindSubstanceEntry("STEAM_IAPWS", 0));
  ASSERT_GT(WorkingPlot.PlotWInfo.SubstanceNo, 0);
  WorkingPlot.PlotWInfo.UnitSettings = PlotUnitsDefined | SIPlot | CPlot | MassPlot | kPPlot;
  curve->TableNo = -11;
  curve->MaxV = {0, 10, 400};  // s 0 .. 10, T 0 .. 400
  // The program's settings differ from the plot's on purpose. The reading has to use the plot's
  // units and leave these three globals as it found them.
  UnitSettings.Units = Eng;
  PropUnitConversion = false;
  ErrorState = 7;
  const std::string wet = At({210, 275});  // s = 4, T = 100
  EXPECT_EQ(UnitSettings.Units, Eng);
  EXPECT_FALSE(PropUnitConversion);
  EXPECT_EQ(ErrorState, 7);
  EXPECT_NEAR(After(wet, " s="), 4, 1e-9) << wet;
  EXPECT_NEAR(After(wet, "   T="), 100, 1e-9) << wet;
  EXPECT_NE(wet.find(" kJ/kg-K   T="), std::string::npos) << wet;
  EXPECT_NEAR(After(wet, "   P="), 101.4, 0.1) << wet;
  EXPECT_NEAR(After(wet, "   h="), 1424, 1) << wet;
  // The state is a mixture of liquid and vapour here, so the quality x is part of the text. The
  // superheated state below has none.
  EXPECT_NEAR(After(wet, "   x="), 0.4453, 1e-3) << wet;
  EXPECT_NEAR(After(wet, "   v="), 0.7451, 1e-3) << wet;
  EXPECT_NE(wet.find(" kPa"), std::string::npos) << wet;
  const std::string superheated = At({350, 200});  // s = 7.5, T = 200
  EXPECT_EQ(superheated.find("   x="), std::string::npos) << superheated;
  EXPECT_FALSE(std::isnan(After(superheated, "   P="))) << superheated;

  // Above saturation on a psychrometric chart only T and w are shown.
  WorkingPlot.PlotWInfo.SubstanceNo = static_cast<SmallInt>(FindSubstanceEntry("AIRH2O", 0));
  curve->TableNo = -51;
  curve->ConstValue = 101.3L;
  curve->MaxV = {0, 50, 0.03L};
  const std::string fog = At({130, 100});  // T = 10, w = 0.025
  // The text must start with T, as the pair shown is the chart's two axis values.
  EXPECT_EQ(fog.rfind(" T=", 0), 0u) << fog;
  EXPECT_NE(fog.find("   w="), std::string::npos) << fog;
  EXPECT_EQ(fog.find("rh="), std::string::npos) << fog;
  const std::string air = At({130, 340});  // T = 10, w = 0.001
  EXPECT_NE(air.find("   rh="), std::string::npos) << air;
}

}  // namespace
}  // namespace zol
