/*
 * Checks how PlotLineName turns a curve's table number, axis names, scales and value into a label,
 * and how IsolineUnitsText picks units and decimals for a property code. The curves are bare
 * records from the Curve helper, without points or a table behind them. Isoline labels depend on
 * the globals UnitSettings and ScratchDecForm, so the tests set both first; IsolineUnitsText also
 * leaves its number format in ScratchDecForm.
 */
#include "plot/curve_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model.h"
#include "core/settings.h"

namespace zol {
namespace {

// AxisName is indexed by axis, 1 for x and 2 for y, so slot 0 stays empty and the plain name reads
// "P vs T".
PlotInfoRec Curve(int plotNo, int tableNo, Extended constValue = 0) {
  PlotInfoRec c;
  c.PlotNo = static_cast<SmallInt>(plotNo);
  c.TableNo = static_cast<SmallInt>(tableNo);
  c.ConstValue = constValue;
  c.AxisName = {"", "T", "P"};
  return c;
}

TEST(CurveNames, TableCurvesAndFitsNameTheirColumns) {
  if (!MainBlock) CreateMainBlock();
  auto z = std::make_unique<VariableRec>();
  z->Name = "Z";
  MainBlock->Variable.push_back(std::move(z));
  // NVars is the last valid index, one less than the size, so zNo is the index of the Z just
  // added, whatever the block held before.
  MainBlock->NVars = static_cast<SmallInt>(MainBlock->Variable.size() - 1);
  const int zNo = MainBlock->NVars;

  PlotInfoRec right = Curve(3, 1);
  right.YScale = 2;
  PlotInfoRec both = right;
  both.XScale = 2;
  PlotInfoRec expFit = right;
  expFit.TableNo = -1999;
  PlotInfoRec logFit = Curve(3, -3999);
  // ContourVarNo keeps its default here and the label falls back to "Lookup table"; zBands sets it
  // and is named after Z.
  PlotInfoRec lookupBands = Curve(3, 2);
  lookupBands.PlotType = PlotTypeInd::BandedPlot;
  PlotInfoRec zBands = Curve(3, 1);
  zBands.PlotType = PlotTypeInd::BandedPlot;
  zBands.ContourVarNo = static_cast<SmallInt>(zNo);
  PlotInfoRec integral = Curve(1, 4);
  integral.AxisName = {"", "X", "Y"};
  integral.PlotTableID = 2;
  // Runs 0 and 32766 drop the "(Run=...)" suffix that run 2 gets.
  PlotInfoRec noRun = integral;
  noRun.PlotTableID = 0;
  PlotInfoRec lastRun = integral;
  lastRun.PlotTableID = 32766;
  PlotInfoRec regression = Curve(4, -477);
  PlotInfoRec regressionX = Curve(4, -478);

  const struct {
    const PlotInfoRec* curve;
    const char* name;
  } cases[] = {
      {&right, "3.  P (Y2) vs T"},
      {&both, "3.  P (Y2) vs T (X2)"},
      {&expFit, "3.  Exp fit of P (Y2) vs T"},
      {&logFit, "3.  Log fit of P vs T"},
      {&lookupBands, "Contour plot of Lookup table"},
      {&zBands, "Contour plot of Z"},
      {&integral, "1.  Y vs X   (Run=2)"},
      {&noRun, "1.  Y vs X"},
      {&lastRun, "1.  Y vs X"},
      {&regression, "P vs T"},
      {&regressionX, "T"},
      {nullptr, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlotLineName(c.curve), c.name) << c.name;
}

TEST(CurveNames, IsolinesShowTheirValueInTheUnitSystem) {
  UnitSettings = UnitInfoRec{};  // SI, mass, C, kPa, kJ
  ScratchDecForm = DecForm{Auto, 7};
  // The property decides units and decimals: 5 becomes 5.000 for s, while 100 stays 100 for P.
  // Saturation lines show no value, and numbers without a name, such as -9, leave just "2." and
  // two spaces.
  const struct {
    int tableNo;
    Extended value;
    const char* name;
  } cases[] = {
      {-13, 100, "2.  P=100 [kPa]"},
      {-33, 100, "2.  T=100 [C]"},
      {-14, 0.2L, "2.  x=0.20"},
      {-26, 5, "2.  s=5.000 [kJ/kg-K]"},
      {-11, 0, "2.  Saturated liquid line"},
      {-12, 0, "2.  Saturated vapor line"},
      {-51, 0, "2.  Saturation line"},
      {-52, 0.4L, "2.  Rel. Humidity=0.40"},
      {-53, 20, "2.  Wetbulb=20 [C]"},
      {-56, 0.85L, "2.  Volume=0.850 [m3/kg]"},
      {-16, 1.5L, "2.  v=1.50"},
      {0, 0, "2.  "},
      {-9, 0, "2.  "},
      {-66, 5, "2.  "},
      {-15, 5, "2.  "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlotLineName(std::make_unique<PlotInfoRec>(Curve(2, c.tableNo, c.value)).get()),
              c.name)
        << c.tableNo;
  // The two-decimal labels are fixed whatever format came before.
  ScratchDecForm = DecForm{Auto, 7};
  EXPECT_EQ(PlotLineName(std::make_unique<PlotInfoRec>(Curve(2, -14, 0.2L)).get()), "2.  x=0.20");
}

TEST(CurveNames, IsolineUnitsFollowTheUnitSettings) {
  const UnitInfoRec si{};
  // The variants are copies, so they differ from their base just in the fields set here. KR reads
  // as K under si but as R under eng, and baratm as bar or atm.
  UnitInfoRec kelvin = si;
  kelvin.TUnits = KR;
  UnitInfoRec bar = si, pa = si, mpa = si;
  bar.PUnits = baratm;
  pa.PUnits = Pa;
  mpa.PUnits = MPa;
  UnitInfoRec molarJ = si;
  molarJ.Specific = Molar;
  molarJ.EUnits = Joule;
  UnitInfoRec eng = si;
  eng.Units = Eng;
  UnitInfoRec rankine = eng;
  rankine.TUnits = KR;
  UnitInfoRec atm = eng;
  atm.PUnits = baratm;
  UnitInfoRec engMolar = eng;
  engMolar.Specific = Molar;

  // The sign of the code picks the spelling of volume units: 6 gives superscript markup, -6 plain
  // m3/kg. Codes 13 and 14 have no units but still set decimals.
  const struct {
    const UnitInfoRec* units;
    int code;
    const char* text;
    int decimals;
  } cases[] = {
      {&kelvin, 1, " [K]", 0},
      {&si, 1, " [C]", 0},
      {&rankine, 1, " [R]", 0},
      {&eng, 1, " [F]", 0},
      {&si, 2, " [kPa]", 0},
      {&bar, 2, " [bar]", 2},
      {&pa, 2, " [Pa]", 0},
      {&mpa, 2, " [MPa]", 3},
      {&eng, 2, " [psia]", 1},
      {&atm, 2, " [atm]", 2},
      {&si, 3, " [kJ/kg]", 0},
      {&molarJ, 3, " [J/kmol]", 0},
      {&eng, 3, " [Btu/lb\\dm\\]", 0},
      {&si, 5, " [kJ/kg-K]", 3},
      {&engMolar, 5, " [Btu/lbmol-R]", 3},
      {&si, 6, " [m\\u3\\/kg]", 3},
      {&si, -6, " [m3/kg]", 3},
      {&eng, -6, " [ft3/lbm]", 3},
      {&si, 13, "", 4},
      {&si, 14, "", 2},
  };
  for (const auto& c : cases) {
    UnitSettings = *c.units;
    // No case expects this format, so a call that failed to write ScratchDecForm would be noticed.
    ScratchDecForm = DecForm{Auto, 9};
    EXPECT_EQ(IsolineUnitsText(c.code), c.text) << c.code;
    EXPECT_EQ(ScratchDecForm, (DecForm{FixedDecimal, static_cast<SmallInt>(c.decimals)}))
        << c.code << c.text;
  }
}

}  // namespace
}  // namespace zol
