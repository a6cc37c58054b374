/*
 * Drives the model behind the property plot dialog without showing a window: a test chooses a
 * substance, edits kinds, rows and boxes as a user would, then presses OK. What follows is read
 * from the model, the returned result and shared globals such as PlotList, WorkingPlot, ErrorState
 * and LastPropPlotIndex. The fixture fills the substance table before it activates the dialog,
 * because the numbers in the dialog's items index that table. Later tests swap in fake property
 * objects and a macro recorder, to show that a build which does not finish leaves no plot, no
 * remembered choice and no recorded line.
 */
#include "windows/plot/property_plot_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/program_flags.h"
#include "core/substance_table.h"
#include "plot/plot_list.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "tests/support/fake_families.h"
#include "tests/support/fixture.h"
#include "windows/plot/property_plot_memory.h"

namespace zol {
namespace {

class PropertyPlotDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildSubstanceTable();
    dialog.FormActivate();
  }
  // Takes the first item whose whole name matches. FAIL leaves only this helper, so after a wrong
  // name the calling test carries on with the earlier selection.
  void Choose(const std::string& name) {
    for (std::size_t i = 0; i < dialog.items.size(); ++i)
      if (dialog.items[i].name == name) return dialog.Select(static_cast<int>(i));
    FAIL() << name << " is not offered";
  }
  // Joins tick and text in one string so that a group compares in one check: an unticked "35"
  // reads "-35" and an empty unticked row reads "-".
  static std::vector<std::string> Texts(const std::array<IsolineRow, 6>& rows) {
    std::vector<std::string> texts;
    for (const IsolineRow& r : rows) texts.push_back(r.checked ? r.text : "-" + r.text);
    return texts;
  }
  PropertyPlotDialogModel dialog;
};

TEST_F(PropertyPlotDialog, DefaultsOfSteamOnTs) {
  Choose("Steam_IAPWS");
  EXPECT_EQ(dialog.kind, PropertyPlotType::TS);
  EXPECT_EQ(Texts(dialog.first),
            (std::vector<std::string>{"12000", "3500", "570", "35", "-", "-"}));
  EXPECT_EQ(dialog.firstUnits, " [kPa]");
  EXPECT_EQ(Texts(dialog.second),
            (std::vector<std::string>{"0.0058", "0.11", "0.47", "2.07", "9", "40"}));
  EXPECT_EQ(dialog.secondUnits, " [m3/kg]");
  EXPECT_TRUE(dialog.thEnabled);
  EXPECT_TRUE(dialog.referenceShown);
}

TEST_F(PropertyPlotDialog, ChoosingAReferenceStateComputesTheDefaultsAgain) {
  Choose("Steam_IAPWS");
  // A value that is no default, so that finding "12000" again proves the rows were worked out anew
  // and not merely left alone.
  dialog.first[0].text = "7";
  dialog.ReferenceListChange(1);
  EXPECT_EQ(SubstanceTable[dialog.items[dialog.selected].number].RefState, 1);
  EXPECT_EQ(dialog.first[0].text, "12000");

  // The state kept from the last call is no longer trusted (an object that
  // works out nothing leaves the marks to be seen).
  test::InstallFakeFamily(dialog.items[dialog.selected].number,
                          [] { return std::make_unique<PropertyObject>(); });
  HelmholtzState.fill(0);
  dialog.ReferenceListChange(1);
  // Elements 1 to 11 carry the mark while element 12 keeps the zero from the fill, which fixes
  // where the marking ends.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(HelmholtzState[i], FailedStateValue) << i;
  EXPECT_EQ(HelmholtzState[12], 0);
}

TEST_F(PropertyPlotDialog, KindsAndBoxesFollowTheSubstanceType) {
  struct Case {
    const char* name;
    PropertyPlotType asked, kept;
    bool thEnabled, qualityShown, referenceShown;
  };
  const Case cases[] = {
      // An ideal gas falls back to T-s from the chart and from T-h.
      {"N2", PropertyPlotType::Psy, PropertyPlotType::TS, false, false, false},
      {"N2", PropertyPlotType::TH, PropertyPlotType::TS, false, false, false},
      {"N2", PropertyPlotType::PV, PropertyPlotType::PV, false, false, false},
      // A real fluid of table type 2 has no T-h; the Helmholtz fluids have
      // it and their reference state.
      {"Water", PropertyPlotType::TH, PropertyPlotType::TS, false, true, false},
      {"Steam_IAPWS", PropertyPlotType::TH, PropertyPlotType::TH, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.name);
    // The kind is asked for after the substance is chosen, since the substance decides which kinds
    // are allowed. One dialog serves all the rows, so a case starts from what the previous one
    // left.
    dialog.SetKind(c.asked);
    EXPECT_EQ(dialog.kind, c.kept);
    EXPECT_EQ(dialog.thEnabled, c.thEnabled);
    EXPECT_EQ(dialog.qualityShown, c.qualityShown);
    EXPECT_EQ(dialog.referenceShown, c.referenceShown);
  }
}

TEST_F(PropertyPlotDialog, FluidInfoShowsTheDescriptionOfAPropertyFile) {
  Choose("N2");
  SubstanceDescriptions = {"Nitrogen from my own file"};
  // A negative InfoNo counts from one into SubstanceDescriptions: -1 is its first entry, and -2
  // further down would be a second entry that the list does not have.
  SubstanceTable[dialog.items[dialog.selected].number].InfoNo = -1;
  dialog.FluidInfoClick();
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "Nitrogen from my own file");
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Information);
  // A description the file did not give shows nothing.
  SubstanceTable[dialog.items[dialog.selected].number].InfoNo = -2;
  dialog.FluidInfoClick();
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
}

TEST_F(PropertyPlotDialog, MoistAirIsPsychrometricAndBrinesAreNotOffered) {
  for (const auto& item : dialog.items)
    EXPECT_NE(SubstanceTable[item.number].SubstanceType, BrineType) << item.name;
  Choose("AirH2O");
  EXPECT_EQ(dialog.kind, PropertyPlotType::Psy);
  EXPECT_FALSE(dialog.kindButtonsShown);
  EXPECT_EQ(dialog.tLow, "0.0");
  EXPECT_EQ(dialog.tHigh, "40.0");
  EXPECT_EQ(dialog.pressure, "101.3");
  // The defaults rise in steps of 0.025, so the sixth row is 0.8 + 5 * 0.025 = 0.925.
  EXPECT_EQ(dialog.second[0].text, "0.8");
  EXPECT_EQ(dialog.second[5].text, "0.925");
}

TEST_F(PropertyPlotDialog, OkBuildsRemembersAndRecords) {
  Choose("Water");
  dialog.SetKind(PropertyPlotType::PV);
  // Both groups are emptied first, since default rows left ticked would also be drawn and would
  // appear in the macro line.
  for (auto& r : dialog.first) r = {};
  for (auto& r : dialog.second) r = {};
  dialog.first[0] = {"100", true};
  dialog.first[1] = {"200", true};
  dialog.second[0] = {"5", true};
  dialog.qualityChecked = true;
  const auto result = dialog.OKBtnClick();
  // The result counts plots from one, while PlotList counts from zero, so plot 1 is PlotList[0].
  EXPECT_EQ(result.plot, 1);
  // After the kind, each group gives its number of ticked rows and then their values: "2 100 200"
  // for the first group and "1 5" for the second. The ticked quality box adds DoQLines.
  EXPECT_EQ(dialog.MacroLine(), "PropPlot Water PV 2 100 200 1 5 DoQLines");
  EXPECT_EQ(PlotList[0]->UserCaption, "P-v: Water");

  // A second model shares no members with the first, so what it shows after FormActivate can only
  // come from the choice remembered at OK. Once that is forgotten, activation falls back to item
  // 0.
  PropertyPlotDialogModel again;
  again.FormActivate();
  EXPECT_EQ(again.items[again.selected].name, "Water");
  EXPECT_EQ(again.kind, PropertyPlotType::PV);
  EXPECT_EQ(Texts(again.first), (std::vector<std::string>{"100", "200", "-", "-", "-", "-"}));

  ForgetPropertyPlotChoice();
  PropertyPlotDialogModel afterUnits;
  afterUnits.FormActivate();
  EXPECT_EQ(afterUnits.selected, 0);
}

TEST_F(PropertyPlotDialog, PsychrometricChartRecordsItsPressureAndFormat) {
  Choose("AirH2O");
  dialog.mollier = true;
  dialog.pressure = "90";
  // ASSERT and not EXPECT, because the lines below read PlotList[0] and follow the first curve's
  // pointer, which need a plot to exist.
  ASSERT_EQ(dialog.OKBtnClick().plot, 1);
  EXPECT_EQ(PlotList[0]->UserCaption, "Psychrometric Plot");
  const PlotInfoRec* saturation = WorkingPlot.PlotWInfo.FirstPlotInfo;
  EXPECT_EQ(saturation->TableNo, -59);
  EXPECT_NEAR(static_cast<double>(saturation->ConstValue), 90, 1e-12);
  EXPECT_EQ(dialog.MacroLine(),
            "PropPlot AirH2O PSY 6 10 15 20 25 30 35 6 0.8 0.825 0.85 0.875 0.9 0.925  P=90 "
            "Mollier");
}

TEST_F(PropertyPlotDialog, RefusedValues) {
  Choose("Water");
  dialog.first[1].text = "abc";
  // Rows are numbered from one, so first[1] is reported as row 2. With the macro argument set, the
  // same bad text still makes no plot, but no row is named.
  EXPECT_EQ(dialog.OKBtnClick().rejectedRow, 2);
  EXPECT_EQ(dialog.OKBtnClick(true).rejectedRow, 0);
  EXPECT_TRUE(PlotList.empty());

  // Nothing ticked: an ideal gas has no line to draw, a real fluid its
  // saturation dome.
  Choose("N2");
  for (auto& r : dialog.first) r.checked = false;
  for (auto& r : dialog.second) r.checked = false;
  dialog.qualityChecked = false;
  EXPECT_EQ(dialog.OKBtnClick().plot, 0);
  EXPECT_EQ(LastPropPlotIndex, -1);
  Choose("Water");
  for (auto& r : dialog.first) r.checked = false;
  for (auto& r : dialog.second) r.checked = false;
  dialog.qualityChecked = false;
  ASSERT_EQ(dialog.OKBtnClick().plot, 1);
  const PlotInfoRec* liquid = WorkingPlot.PlotWInfo.FirstPlotInfo;
  ASSERT_NE(liquid, nullptr);
  ASSERT_NE(liquid->next, nullptr);
  EXPECT_EQ(liquid->next->next, nullptr) << "the two saturation lines only";
  EXPECT_GT(liquid->NPts, 10);

  Choose("AirH2O");
  // The lower limit still has its default of 0.0, so the range has no width. The number reported
  // lies beyond the twelve isoline rows.
  dialog.tHigh = "0";
  EXPECT_EQ(dialog.OKBtnClick().rejectedRow, 22);
}

// Keeps the recorded macro lines.
struct KeptLines : MacroRecorder {
  std::vector<std::string> lines;
  void Add(const std::string& line) override { lines.push_back(line); }
};

// Every line stops as though the user had pressed Esc.
class StoppedLines : public PropertyObject {
 public:
  // Leaves the counts and point arrays untouched, so the builder can learn of the stop only from
  // ErrorState.
  void PlotPoints(std::int32_t, std::int32_t&, std::array<Extended, 10>&, std::int32_t&,
                  std::vector<Extended>&, std::vector<Extended>&) override {
    ErrorState = ErrUserCancelled;
  }
};

TEST_F(PropertyPlotDialog, StoppedOrFailedBuildIsNeitherRememberedNorRecorded) {
  struct Case {
    const char* what;
    std::function<PropertyObjectPtr()> make;
    bool macroRunning;
    int errorAfter;
    std::size_t alerts;
  };
  // A missing object is reported in one of two ways: within a macro by error 353 without an alert,
  // otherwise by one alert with ErrorState left at 0. A stop by the user raises no alert.
  const Case cases[] = {
      {"a stop", [] { return std::make_unique<StoppedLines>(); }, true, ErrUserCancelled, 0},
      {"no object in a macro", [] { return nullptr; }, true, 353, 0},
      {"no object", [] { return nullptr; }, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Errors and alerts outlive a pass of the loop; without this reset the first case's
    // cancellation would still be set in the second.
    ErrorState = 0;
    test::FakeUI().alerts.clear();
    KeptLines recorded;
    SetMacroRecorder(&recorded);
    MacroRecording = true;
    Choose("Water");
    // Installed after Choose, because the number of the selected item is needed. It is set back to
    // nullptr straight after OK, before the next pass chooses Water again.
    test::InstallFakeFamily(dialog.items[dialog.selected].number, c.make);
    const auto result = dialog.OKBtnClick(c.macroRunning);
    test::InstallFakeFamily(dialog.items[dialog.selected].number, nullptr);
    EXPECT_EQ(result.plot, 0);
    EXPECT_EQ(result.stopped, c.errorAfter == ErrUserCancelled);
    EXPECT_EQ(result.objectFailed, !result.stopped);
    EXPECT_EQ(ErrorState, c.errorAfter);
    EXPECT_EQ(test::FakeUI().alerts.size(), c.alerts);
    EXPECT_TRUE(PlotList.empty());
    EXPECT_EQ(LastPropPlotIndex, -1);
    EXPECT_TRUE(recorded.lines.empty());
    // The recorder is a local of this pass, so the global pointer must be cleared before it goes
    // out of scope. The checks above are EXPECTs, so a failed one still reaches this line.
    SetMacroRecorder(nullptr);
    MacroRecording = false;
  }
}

TEST_F(PropertyPlotDialog, UnknownMacroSubstanceSelectsNone) {
  PropertyPlotDialogModel macro;
  // A part of a name is no name.
  macro.FormActivate("Stea");
  EXPECT_EQ(macro.selected, -1);
  EXPECT_EQ(ErrorState, ErrUnknownSubstance);
  EXPECT_EQ(ErrorArgs[1], "Stea");
  // OK must cope with a selection of -1, which is no valid index into the items.
  EXPECT_EQ(macro.OKBtnClick(true).plot, 0);
  EXPECT_TRUE(PlotList.empty());
}

TEST_F(PropertyPlotDialog, CaptionClickFlipsRowsWithValues) {
  Choose("Steam_IAPWS");
  dialog.ToggleGroup(false);
  // Only rows with a value change. An empty row that became ticked would read "" here instead of
  // "-".
  EXPECT_EQ(Texts(dialog.first),
            (std::vector<std::string>{"-12000", "-3500", "-570", "-35", "-", "-"}));
  EXPECT_EQ(dialog.GroupCaption(false), "[ ] Include lines of ");
  dialog.ToggleGroup(false);
  EXPECT_EQ(dialog.GroupCaption(false), "[X] Include lines of ");
  EXPECT_TRUE(dialog.first[0].checked);
}

}  // namespace
}  // namespace zol
