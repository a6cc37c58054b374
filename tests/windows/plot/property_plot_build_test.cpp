/*
 * Builds property plots from fake property objects and checks the curves, axes, texts and errors
 * that come out. BuildPropertyPlot asks the object for one line at a time by mode and item, turns
 * the lines into curves on a new plot and returns that plot's number, or 0 when none was made. The
 * fakes return plain arithmetic sequences, so an expected value can be worked out from mode, item
 * and point index. Results are read from globals such as WorkingPlot, PlotList and ErrorState. The
 * last tests check the rounding of line values and the unit texts by themselves.
 */
#include "windows/plot/property_plot_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/user_interrupt.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "tests/support/fixture.h"
#include "windows/plot/property_plot_curves.h"
#include "windows/plot/property_plot_units.h"

namespace zol {
namespace {

// Every line has `points` points, x from 1 upward and y from the mode up,
// so that each curve can be told by its values.
class FixedLines : public PropertyObject {
 public:
  int points = 20;
  std::vector<std::int32_t> modes;
  // The mode and item whose line fails with failingError, or none.
  std::int32_t failingMode = 0, failingItem = 0;
  int failingError = 2;
  // Records the mode before anything else, so a failing call shows up in modes too. An early
  // return leaves x, y and count as they came; with failingError 0 that stands for a line that has
  // no points but reports no error. Otherwise y is mode + item + index, so mode 13, item 2 starts
  // at 15.
  void PlotPoints(std::int32_t mode, std::int32_t& item, std::array<Extended, 10>&,
                  std::int32_t& count, std::vector<Extended>& x,
                  std::vector<Extended>& y) override {
    modes.push_back(mode);
    if (mode == 1) return;
    if (mode == failingMode && item == failingItem) {
      ErrorState = failingError;
      return;
    }
    count = points;
    for (int i = 0; i < points; ++i) {
      x.push_back(1 + i);
      y.push_back(mode + item + i);
    }
  }
};

// Lists the table numbers in chain order, so one comparison checks both which curves exist and how
// they are ordered.
std::vector<SmallInt> Codes() {
  std::vector<SmallInt> codes;
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    codes.push_back(c->TableNo);
  return codes;
}

// Gives two lines of the first family, 100 and 1000, and the quality lines. No second family is
// set; a test that needs one fills secondFamily itself.
PropertyPlotChoice SteamLike(PropertyPlotType kind) {
  PropertyPlotChoice choice;
  choice.substanceNo = 7;
  choice.substanceName = "Steam";
  choice.typeCode = 2;
  choice.kind = kind;
  choice.firstFamily[0] = 100;
  choice.firstFamily[1] = 1000;
  choice.qualityLines = true;
  return choice;
}

TEST(PropertyPlotBuild, TsPlotHasItsCurvesInOrderWithTheirLooks) {
  for (int i = 0; i < 3; ++i) CreateMPRPtr();
  FixedLines fluid;
  DocumentSaved = true;
  // Three plots exist already, so the new one is number 4, one more than its index in PlotList.
  EXPECT_EQ(BuildPropertyPlot(fluid, SteamLike(PropertyPlotType::TS)), 4);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(Codes(), (std::vector<SmallInt>{-11, -12, -13, -13, -14, -14, -14, -14}));
  const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
  const std::vector<Extended> constValues{-999, -999, 100, 1000, 0.2L, 0.4L, 0.6L, 0.8L};
  for (int n = 1; c; c = c->next, ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(c->PlotNo, n);
    EXPECT_EQ(c->YScale, n == 1 ? 1 : 2);
    EXPECT_EQ(c->AnimateOrder, -n);
    EXPECT_EQ(c->NPts, 20);
    EXPECT_NEAR(static_cast<double>(c->ConstValue), static_cast<double>(constValues[n - 1]), 1e-9);
    const bool quality = c->TableNo == -14;
    // The codes are negative, so greater than -13 means -11 and -12, the saturation curves.
    EXPECT_EQ(c->LineNo, c->TableNo > -13 ? 3 : 1);
    EXPECT_EQ(c->ColorNo, quality ? 14 : 0);
    EXPECT_EQ(c->Style[2], n >= 2 ? NoShow : FixedDecimal);
  }
  EXPECT_EQ(WorkingPlot.PlotWInfo.SubstanceNo, 7);
  EXPECT_EQ(WorkingPlot.PlotWInfo.UnitSettings,
            PlotUnitsDefined | SIPlot | CPlot | MassPlot | kPPlot);
  EXPECT_EQ(WorkingPlot.UserCaption, "T-s: Steam");
  EXPECT_EQ(PlotList[3]->UserCaption, "T-s: Steam");

  std::vector<std::string> texts;
  std::vector<SmallInt> axisTitles;
  for (const auto& t : *WorkingPlot.PlotTextList) {
    texts.push_back(t->theText);
    axisTitles.push_back(t->IsAxisTitle);
  }
  // Axis titles, the labels of the isobars and quality lines, the title.
  const std::string degreesC =
      "T [\xB0"
      "C]";
  EXPECT_EQ(texts, (std::vector<std::string>{"s [kJ/kg-K]", degreesC, " 100 kPa ", " 1000 kPa ",
                                             " 0.2 ", " 0.4 ", " 0.6 ", " 0.8 ", "Steam"}));
  EXPECT_EQ(axisTitles, (std::vector<SmallInt>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
  // The literal is split after \xB0 because a hex escape takes in every hex digit that follows,
  // and C is one.
  EXPECT_EQ(LineLabelText(1, 100),
            " 100\xB0"
            "C ");
}

TEST(PropertyPlotBuild, SecondFamilyComesBeforeQualityOnTsAndAfterElsewhere) {
  struct Case {
    PropertyPlotType kind;
    std::vector<SmallInt> codes;
  };
  const Case cases[] = {
      {PropertyPlotType::TS, {-11, -12, -13, -13, -16, -14, -14, -14, -14}},
      {PropertyPlotType::PV, {-31, -32, -33, -33, -34, -34, -34, -34, -36}},
  };
  for (const Case& k : cases) {
    FixedLines fluid;
    PropertyPlotChoice choice = SteamLike(k.kind);
    // Only the third row is filled and one second-family curve comes out, so the rows left unset
    // are passed over.
    choice.secondFamily[2] = 5;
    ASSERT_GT(BuildPropertyPlot(fluid, choice), 0);
    EXPECT_EQ(Codes(), k.codes);
    const PlotInfoRec* last = WorkingPlot.PlotWInfo.FirstPlotInfo;
    while (last->TableNo != PropertyCurveCode(k.kind, PlotItem::SecondFamilyLine))
      last = last->next;
    EXPECT_EQ(last->LineNo, 4);
    EXPECT_EQ(last->ColorNo, 12);
  }
}

// Moist air's chart lines: eleven points two degrees apart from the line's
// start, the humidity ratio a thousandth of the temperature plus a little
// per item (the volume lines far above the others).
class FakeChart : public PropertyObject {
 public:
  std::vector<std::int32_t> items;
  // The mode whose line the user stops, or none.
  std::int32_t stoppedMode = 0;
  void PlotPoints(std::int32_t mode, std::int32_t& item, std::array<Extended, 10>& values,
                  std::int32_t& count, std::vector<Extended>& x,
                  std::vector<Extended>& y) override {
    if (mode == stoppedMode) {
      ErrorState = ErrUserCancelled;
      return;
    }
    // Humidity lines are recorded by value, not by item: 0.4 is entered as -4, and the minus keeps
    // them apart from the item numbers.
    items.push_back(mode == 52 ? -static_cast<int>(std::lround(values[0] * 10)) : item);
    const Extended start = mode == 53 ? values[item - 1] : mode == 56 ? values[7] + 5 : values[7];
    count = 11;
    for (int i = 0; i < count; ++i) {
      x.push_back(start + 2 * i);
      y.push_back(0.001L * (start + 2 * i) + (mode == 56 ? 0.1L : 0.0001L * (mode % 10)));
    }
  }
};

TEST(PropertyPlotBuild, PsychrometricChartInBothFormats) {
  for (const bool mollier : {false, true}) {
    SCOPED_TRACE(mollier);
    FakeChart air;
    PropertyPlotChoice choice;
    choice.substanceNo = 3;
    choice.substanceName = "AirH2O";
    choice.typeCode = MoistAirType;
    choice.kind = PropertyPlotType::Psy;
    // The filled rows leave gaps, so the items recorded must be row numbers, 2 for the wet-bulb
    // line and 1 and 4 for the volumes, not a running count.
    choice.firstFamily[1] = 10;
    choice.secondFamily[0] = 0.8L;
    choice.secondFamily[3] = 0.8504L;
    choice.qualityLines = true;
    choice.lowTemperature = 0;
    choice.highTemperature = 20;
    choice.pressure = 101.3L;
    choice.mollier = mollier;
    const std::int32_t number = BuildPropertyPlot(air, choice);
    ASSERT_GT(number, 0);
    EXPECT_EQ(PlotList[number - 1]->UserCaption, "Psychrometric Plot");
    // Saturation, volume lines by row, the wet-bulb line of row 2, and the
    // humidities 0.2 to 0.8 in turn.
    EXPECT_EQ(air.items, (std::vector<std::int32_t>{0, 1, 4, 2, -2, -4, -6, -8}));
    EXPECT_EQ(Codes(), (std::vector<SmallInt>{SmallInt(mollier ? -59 : -51), -56, -56, -53, -52,
                                              -52, -52, -52}));
    struct Look {
      SmallInt lineNo, colorNo;
      std::uint8_t spline;
      Extended constValue;
    };
    const Look looks[] = {{3, 0, 1, 101.3L}, {1, 3, 1, 0.8L}, {1, 3, 1, 0.85L}, {1, 12, 0, 10},
                          {1, 0, 0, 0.2L},   {1, 0, 0, 0.4L}, {1, 0, 0, 0.6L},  {1, 0, 0, 0.8L}};
    const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
    const PlotInfoRec* c = first;
    for (const Look& look : looks) {
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->LineNo, look.lineNo) << c->TableNo;
      EXPECT_EQ(c->ColorNo, look.colorNo) << c->TableNo;
      EXPECT_EQ(c->DoSpline, look.spline) << c->TableNo;
      // Volumes on a mass basis are rounded to three figures.
      EXPECT_NEAR(static_cast<double>(c->ConstValue), static_cast<double>(look.constValue), 1e-12);
      c = c->next;
    }
    // The temperature runs across, or upward in Mollier format, exactly over
    // the saturation line; only the saturation line sets the other axis.
    const int t = mollier ? 2 : 1, w = 3 - t;
    EXPECT_EQ((*first->XYData[t])[0], 0);
    // This is 0.001 * 0 + 0.0001 * 1: the line is asked for by mode 51 in both formats, as mode 59
    // would give 0.0009.
    EXPECT_NEAR(static_cast<double>((*first->XYData[w])[0]), 0.0001, 1e-12);
    for (c = first; c; c = c->next) {
      EXPECT_EQ(c->MinV[t], 0);
      // The volume lines run from 5 to 25 degrees with humidity ratios above 0.1, so both this
      // limit and the next would be larger if those lines took part in setting the axes.
      EXPECT_EQ(c->MaxV[t], 20);
      EXPECT_LT(c->MaxV[w], 0.1);
    }

    std::vector<std::string> texts;
    for (const auto& text : *WorkingPlot.PlotTextList) {
      texts.push_back(text->theText);
      // The wet-bulb labels let the lines under them show.
      if (text->ColorNo == 12) {
        EXPECT_FALSE(text->Opaque) << text->theText;
      }
    }
    const std::string degreesC =
        "T [\xB0"
        "C]";
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], mollier ? "Humidity Ratio" : degreesC);
    EXPECT_EQ(texts[1], mollier ? degreesC : "Humidity Ratio");
    EXPECT_EQ(texts[2], "Pressure = 101.3 [kPa]       ");
    EXPECT_EQ(texts.back(), "AirH2O");
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        " 10\xB0"
                        "C "),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 0.4 "), texts.end());
    const TRect r = WorkingPlot.PlotRect();
    const auto& pressure = (*WorkingPlot.PlotTextList)[2]->theRect;
    EXPECT_EQ(pressure.Top, mollier ? r.Bottom - 25 : r.Top + 10);
  }
}

// The second isotherm returns with error 2. One -43 is left in the chain, the alert shows the
// message text of that same number, and the build goes on to return a plot.
TEST(PropertyPlotBuild, FailedIsothermOfPhIsReportedAndLeftOut) {
  FixedLines fluid;
  fluid.failingMode = 43;
  fluid.failingItem = 2;
  PropertyPlotChoice choice = SteamLike(PropertyPlotType::PH);
  choice.qualityLines = false;
  ASSERT_GT(BuildPropertyPlot(fluid, choice), 0);
  EXPECT_EQ(Codes(), (std::vector<SmallInt>{-41, -42, -43}));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(2));
}

TEST(PropertyPlotBuild, UserStopEndsTheBuildAtOnceWithNothingKept) {
  struct Case {
    PropertyPlotType kind;
    std::int32_t mode, item;
  };
  // A P-h isotherm (which would otherwise alert), a T-s quality line and a
  // P-h line of the second family.
  const Case cases[] = {
      {PropertyPlotType::PH, 43, 1}, {PropertyPlotType::TS, 14, 3}, {PropertyPlotType::PH, 46, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    FixedLines fluid;
    fluid.failingMode = c.mode;
    fluid.failingItem = c.item;
    fluid.failingError = ErrUserCancelled;
    PropertyPlotChoice choice = SteamLike(c.kind);
    // Without a row here no mode 46 line would be asked for, and the third case would have nothing
    // to stop.
    choice.secondFamily[0] = 5;
    DocumentSaved = true;
    EXPECT_EQ(BuildPropertyPlot(fluid, choice), 0);
    EXPECT_EQ(ErrorState, ErrUserCancelled);
    // The stopped line is the last one asked for, so no later line is computed.
    EXPECT_EQ(fluid.modes.back(), c.mode);
    EXPECT_TRUE(PlotList.empty());
    EXPECT_TRUE(DocumentSaved);
    EXPECT_TRUE(test::FakeUI().alerts.empty());
  }

  // A stop left pending by the last build does not stop the next one.
  InterruptRequested = true;
  FixedLines fluid;
  // ErrorState also still holds ErrUserCancelled from the loop above; the new build has to drop
  // both.
  EXPECT_GT(BuildPropertyPlot(fluid, SteamLike(PropertyPlotType::TS)), 0);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(InterruptRequested);
}

TEST(PropertyPlotBuild, StoppedPsychrometricChartIsNotMade) {
  FakeChart air;
  // Mode 53 comes after the saturation and volume lines, so lines already computed are given up
  // together with the chart.
  air.stoppedMode = 53;
  PropertyPlotChoice choice;
  choice.kind = PropertyPlotType::Psy;
  choice.typeCode = MoistAirType;
  choice.firstFamily[0] = 10;
  choice.secondFamily[0] = 0.8L;
  choice.lowTemperature = 0;
  choice.highTemperature = 40;
  choice.pressure = 101.3L;
  EXPECT_EQ(BuildPropertyPlot(air, choice), 0);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_TRUE(PlotList.empty());
}

// Measures every text 10 pixels a byte and keeps what it was asked.
struct MeasuringRenderer : PlotPictureRenderer {
  int fontNo = -1, size = -1;
  std::string text;
  // Keeps the latest request only, so a check after a build sees the last text that was measured.
  int TextWidth(int f, int s, int, const std::string& t) override {
    fontNo = f;
    size = s;
    text = t;
    return 10 * static_cast<int>(t.size());
  }
};

TEST(PropertyPlotBuild, AxisTitlesTakeTheirAxesSettingsAndClearTheNumbers) {
  MeasuringRenderer renderer;
  // The renderer is a local object registered by pointer, so it is unregistered at the end, before
  // it goes out of scope. FormatInfo is a global that other tests read, so it is put back too.
  PlotPictureRenderers().Set(&renderer);
  const FormatInfoRec kept = FormatInfo;
  FormatInfo.AxisSizeNo = {10, 20, 30, 40};
  FormatInfo.AxisFontNo = {1, 2, 3, 4};
  // Finds a title by its kind, 1 for X and 2 for Y. Throwing when there is none makes gtest fail
  // the test, where a reference to nothing could not be returned.
  auto title = [](SmallInt kind) -> const PlotTextRec& {
    for (const auto& t : *WorkingPlot.PlotTextList)
      if (t->IsAxisTitle == kind) return *t;
    throw std::runtime_error("no axis title");
  };
  auto check = [&] {
    const TRect r = WorkingPlot.PlotRect();
    // Entry 1 of the axis settings is X and entry 2 is Y. A title is 3 larger than its axis's
    // size: 20 + 3 and 30 + 3.
    EXPECT_EQ(title(1).SizeNo, 23);
    EXPECT_EQ(title(1).theRect.Top, r.Bottom + 15 + 20);
    EXPECT_EQ(title(2).SizeNo, 33);
    EXPECT_EQ(renderer.fontNo, 3);
    EXPECT_EQ(renderer.size, 30);
    // The Y title clears the measured number by 25 pixels but starts no further left than 5. A
    // number of 4 bytes measures 40, which puts the title 65 pixels left of the plot.
    EXPECT_EQ(title(2).theRect.Left,
              std::max(5, r.Left - (10 * static_cast<int>(renderer.text.size()) + 25)));
  };
  FixedLines fluid;
  ASSERT_GT(BuildPropertyPlot(fluid, SteamLike(PropertyPlotType::TS)), 0);
  check();
  // The chart's Y numbers are measured as its rounded axis writes them:
  // fixed decimals, not the exponent form of an axis without limits.
  FakeChart air;
  PropertyPlotChoice chart;
  chart.kind = PropertyPlotType::Psy;
  chart.typeCode = MoistAirType;
  chart.firstFamily[0] = 10;
  chart.highTemperature = 40;
  chart.pressure = 101.3L;
  ASSERT_GT(BuildPropertyPlot(air, chart), 0);
  check();
  EXPECT_EQ(renderer.text.find('E'), std::string::npos) << renderer.text;
  FormatInfo = kept;
  PlotPictureRenderers().Set(nullptr);
}

TEST(PropertyPlotBuild, ShortSecondFamilyLineOfPhIsDroppedAndReported) {
  FixedLines fluid;
  fluid.failingMode = 46;
  fluid.failingItem = 2;
  fluid.failingError = 0;  // no points, no error
  PropertyPlotChoice choice = SteamLike(PropertyPlotType::PH);
  choice.secondFamily[0] = 5;
  choice.secondFamily[1] = 6;
  DroppedRows dropped{};
  ASSERT_GT(BuildPropertyPlot(fluid, choice, &dropped), 0);
  // The flags count rows from 0, so the failed item 2 sets flag 1, while row 1 still gives its
  // curve.
  EXPECT_EQ(dropped, (DroppedRows{false, true, false, false, false, false}));
  const std::vector<SmallInt> codes = Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), -46), 1);
}

TEST(PropertyPlotBuild, NoPointsBuildsNoPlot) {
  FixedLines fluid;
  fluid.points = 0;
  EXPECT_EQ(BuildPropertyPlot(fluid, SteamLike(PropertyPlotType::TS)), 0);
  EXPECT_TRUE(PlotList.empty());
}

TEST(PropertyPlotBuild, IdealGasGetsNoSaturationLinesAndNoTitlesForAVolumeLine) {
  FixedLines fluid;
  PropertyPlotChoice choice = SteamLike(PropertyPlotType::TS);
  // Type 1 gets no saturation curves, so with the first family cleared and quality off the
  // second-family line is the only curve.
  choice.typeCode = 1;
  choice.firstFamily = {};
  choice.qualityLines = false;
  choice.secondFamily[0] = 2;
  ASSERT_GT(BuildPropertyPlot(fluid, choice), 0);
  EXPECT_EQ(Codes(), (std::vector<SmallInt>{-16}));
  for (const auto& t : *WorkingPlot.PlotTextList) EXPECT_EQ(t->IsAxisTitle, 0) << t->theText;
}

TEST(PropertyPlotBuild, AxesAreRoundedOverAllCurves) {
  FixedLines fluid;
  fluid.points = 2;
  PropertyPlotChoice choice = SteamLike(PropertyPlotType::TS);
  ASSERT_GT(BuildPropertyPlot(fluid, choice), 0);
  // x runs 1..2 on every curve; y from 11 (mode 11, item 0) to 15 + 4 + 1.
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next) {
    EXPECT_LE(c->MinV[1], 1);
    EXPECT_GE(c->MaxV[1], 2);
    EXPECT_LE(c->MinV[2], 11);
    // The highest y is 19, from the last quality line: mode 14 + item 4 + index 1.
    EXPECT_GE(c->MaxV[2], 19);
    EXPECT_GT(c->MajorTicks[1], 0);
    EXPECT_EQ(c->Style[1], FixedDecimal);
  }
}

TEST(PropertyPlotBuild, AxisLimitsDecimalsAndDecades) {
  CreateMPRPtr();
  ShowPlot(1);
  // The curve is hung on the working plot by hand because PropAxisLimits takes only an axis number
  // and finds the curves there. FreeCurveChain releases it at the end.
  auto* c = new PlotInfoRec;
  c->NPts = 2;
  c->XYData[1] = CurveValues(std::vector<Extended>{12.3L, 87.6L});
  c->XYData[2] = CurveValues(std::vector<Extended>{0.02L, 0.5L});
  c->LogLinear[2] = 1;
  WorkingPlot.PlotWInfo.FirstPlotInfo = c;
  PropAxisLimits(1);
  PropAxisLimits(2);
  // 12.3 to 87.6 widens to whole steps of 10, eight of them from 10 to 90, which need no decimals.
  // The logarithmic axis widens to whole decades instead: 0.02 to 0.5 becomes 0.01 to 1.
  EXPECT_NEAR(static_cast<double>(c->MinV[1]), 10, 1e-12);
  EXPECT_NEAR(static_cast<double>(c->MaxV[1]), 90, 1e-12);
  EXPECT_EQ(c->MajorTicks[1], 8);
  EXPECT_EQ(c->Style[1], FixedDecimal);
  EXPECT_EQ(c->PlotDigits[1], 0);
  EXPECT_NEAR(static_cast<double>(c->MinV[2]), 0.01, 1e-12);
  EXPECT_NEAR(static_cast<double>(c->MaxV[2]), 1, 1e-12);
  EXPECT_EQ(c->Style[2], 0);
  EXPECT_EQ(c->PlotDigits[2], 0);

  // Trimmed at the bottom from 0 .. 2 in fifths to 0.2 .. 1.4: the numbers
  // take the decimals of the finer intervals left.
  c->XYData[1] = CurveValues(std::vector<Extended>{0.22L, 1.24L});
  PropAxisLimits(1);
  EXPECT_NEAR(static_cast<double>(c->MinV[1]), 0.2, 1e-12);
  EXPECT_NEAR(static_cast<double>(c->MaxV[1]), 1.4, 1e-12);
  EXPECT_EQ(c->PlotDigits[1], 2);
  FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
}

TEST(PropertyPlotBuild, LineLabels) {
  CreateMPRPtr();
  ShowPlot(1);
  auto* c = new PlotInfoRec;
  c->NPts = 1;
  // Limits are indexed by axis from 1, so entry 0 is only a filler: X runs from 0 to 100 and Y
  // over three decades from 1 to 1000.
  c->MinV = {0, 0, 1};
  c->MaxV = {0, 100, 1000};
  c->LogLinear[2] = 1;
  WorkingPlot.PlotWInfo.FirstPlotInfo = c;
  const TRect r = WorkingPlot.PlotRect();
  // The label made of the anchor, or nullptr.
  auto made = [](const LineLabel& label) -> const PlotTextRec* {
    // A refused label adds nothing to the list, so the sizes before and after tell whether one was
    // made. The returned pointer is borrowed; the list owns the text.
    const std::size_t before = WorkingPlot.PlotTextList->size();
    AddLineLabel(label, false);
    return WorkingPlot.PlotTextList->size() > before ? WorkingPlot.PlotTextList->back().get()
                                                     : nullptr;
  };
  LineLabel label;
  label.unitCode = 2;
  // Shown as 1.500E+06: the exponent loses "+0" and the mantissa a zero.
  label.value = 1.5E6L;
  label.x1 = 50;
  label.y1 = 10;
  const PlotTextRec* text = made(label);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->theText, " 1.50E6 kPa ");
  EXPECT_EQ(text->Orientation, OrientationType::Horizontal);
  EXPECT_TRUE(text->Opaque);

  // Off the plot, and at no logarithm on the logarithmic Y axis.
  for (const auto& [x, y] : {std::pair<Extended, Extended>{150, 10}, {50, 2000}, {50, 0}}) {
    label.x1 = x;
    label.y1 = y;
    EXPECT_EQ(made(label), nullptr) << static_cast<double>(x) << " " << static_cast<double>(y);
  }

  // Sloped towards the second point: the angle of the pixels between them.
  label.x1 = 50;
  label.y1 = 10;
  label.x2 = 60;
  label.y2 = 100;
  text = made(label);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Orientation, OrientationType::Inclined);
  // X from 50 to 60 is a tenth of the width, and Y from 10 to 100 is one of three decades. dy is
  // negative because pixels grow downward, so its sign is turned for the angle. One degree is
  // allowed as tolerance.
  const double dx = 0.1 * (r.Right - r.Left), dy = (r.Top - r.Bottom) / 3.0;
  EXPECT_NEAR(text->Angle, std::atan(-dy / dx) * 180 / 3.14159265359, 1.0);
  // Vertical in place of a second X asks for upright text instead of a slope.
  label.x2 = Vertical;
  EXPECT_EQ(made(label)->Orientation, OrientationType::Vertical);
  FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
}

TEST(PropertyPlotBuild, ShortLinesGetNoLabel) {
  // An isotherm of the P-v plot is labelled between its points 17 and 18.
  FixedLines fluid;
  fluid.points = 5;
  PropertyPlotChoice choice = SteamLike(PropertyPlotType::PV);
  choice.qualityLines = false;
  ASSERT_GT(BuildPropertyPlot(fluid, choice), 0);
  // The curves stay with their 5 points; only the label is left out.
  EXPECT_EQ(Codes(), (std::vector<SmallInt>{-31, -32, -33, -33}));
  for (const auto& t : *WorkingPlot.PlotTextList)
    EXPECT_EQ(t->theText.find("C "), std::string::npos);
}

TEST(PropertyPlotUnits, RoundIsolineValue) {
  struct Case {
    int digits;
    Extended x, result;
  };
  const Case cases[] = {{1, 1234, 1200},   {2, 0.0123L, 0.012L}, {2, 152, 155}, {2, 17.3L, 17.3L},
                        {2, 373.15L, 375}, {2, -152, -155},      {3, 0, 0}};
  // The same two digits leave 17.3 alone but take 152 to 155 and 373.15 to 375. A negative value
  // mirrors the positive one, and 0, which has no leading figure, comes back as 0.
  for (const Case& c : cases)
    EXPECT_NEAR(static_cast<double>(RoundIsolineValue(c.digits, c.x)),
                static_cast<double>(c.result), 1e-9)
        << c.digits << " " << static_cast<double>(c.x);
}

TEST(PropertyPlotUnits, SUnitsInEachUnitSystem) {
  struct Case {
    UnitInfoRec units;
    int code;
    std::string text;
    int digits;
  };
  UnitInfoRec si, kelvin, eng, bar, pa, mpa, molar, joule, atm;
  kelvin.TUnits = KR;
  eng.Units = Eng;
  atm.Units = Eng;
  // The same baratm setting gives atm together with Eng and bar without it.
  atm.PUnits = baratm;
  bar.PUnits = baratm;
  pa.PUnits = Pa;
  mpa.PUnits = MPa;
  molar.Specific = Molar;
  joule.EUnits = Joule;
  const Case cases[] = {
      {si, 1,
       " [\xB0"
       "C]",
       0},
      {kelvin, 1, " [K]", 0},
      {eng, 1,
       " [\xB0"
       "F]",
       0},
      {si, 2, " [kPa]", 0},
      {bar, 2, " [bar]", 2},
      {pa, 2, " [Pa]", 0},
      {mpa, 2, " [MPa]", 3},
      {eng, 2, " [psia]", 1},
      {atm, 2, " [atm]", 2},
      {si, 3, " [kJ/kg]", 0},
      {molar, 3, " [kJ/kmol]", 0},
      {joule, 3, " [J/kg]", 0},
      {si, 5, " [kJ/kg-K]", 3},
      {joule, 5, " [J/kg-K]", 0},
      {si, 6, " [m\\u3\\/kg]", 3},
      {si, -6, " [m3/kg]", 3},
      {eng, -6, " [ft3/lbm]", 3},
      {si, 13, "", 4},
      {si, 14, "", 2},
  };
  for (const Case& c : cases) {
    UnitSettings = c.units;
    // SUnits returns the text and also sets ScratchDecForm.Digits for that unit, so the digits are
    // read right after the call. A negative code gives the unit without the raising marks, as the
    // m3/kg cases show.
    EXPECT_EQ(SUnits(c.code), c.text) << c.code;
    EXPECT_EQ(ScratchDecForm.Digits, c.digits) << c.code << c.text;
  }
  // Code 7 has no text and must leave Digits as it was, here 5. Codes 13 and 14 have no text
  // either but do set it.
  ScratchDecForm.Digits = 5;
  EXPECT_EQ(SUnits(7), "");
  EXPECT_EQ(ScratchDecForm.Digits, 5);
}

}  // namespace
}  // namespace zol
