// The Property Plot dialog without its widgets: the substances offered, the
// kind of plot, the default isoline values each substance proposes in the
// current units, the values and ticks remembered from the last plot, and OK,
// which checks the values and builds the plot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/property_plot_mode.h"
#include "windows/plot/property_plot_build.h"

namespace zol {

// The remembered settings of the last plot drawn, until the program ends.
extern PropertyPlotType LastPropPlotType;
extern bool DoQLines;
// Rows 1 to 6 of the first family in entries 1 to 10 (7 to 10 only read
// from macros), rows of the second in entries 11 to 20.
extern std::array<std::string, 21> LastIsolineText;
extern std::array<bool, 21> LastIsolineChecked;

struct IsolineRow {
  std::string text;
  bool checked = false;
};

struct PropertyPlotSubstance {
  std::string name;
  std::int32_t number = 0;
};

class PropertyPlotDialogModel {
 public:
  std::vector<PropertyPlotSubstance> items;  // sorted by name
  std::int32_t selected = -1;
  PropertyPlotType kind = PropertyPlotType::TS;
  std::int32_t subTypeId = 0;  // 1 ideal gas, 2 real fluid, 3 moist air
  bool kindButtonsShown = true;
  bool thEnabled = true;
  bool qualityShown = true;
  bool qualityChecked = false;
  std::string qualityCaption;
  bool secondShown = true;
  bool psychrometricShown = false;
  bool referenceShown = false;
  std::uint8_t referenceChoice = 0;  // 0 "DFT", 1 "NBP", 2 "ASH", 3 "IIR"
  std::array<IsolineRow, 6> first, second;
  std::string firstCaption, secondCaption, firstUnits, secondUnits;
  std::string tLow, tHigh, pressure, temperatureUnits, pressureUnits;
  bool mollier = false;
  // Set when the substance chosen could not make its property object.
  bool objectFailed = false;

  // Fills the list, selects the remembered (or macro's) substance and
  // shows the defaults, then the remembered values.  A macro's substance
  // that is not in the list selects none, with ErrorState 29.
  void FormActivate(const std::string& macroSubstance = "");
  // The substance at list index or the kind changed: the defaults anew.
  void ListBox1Click();
  void Select(std::int32_t index);
  void SetKind(PropertyPlotType newKind);
  // The substance's reference state (0 DFT .. 3 NBP ...): the compiled model
  // goes and the defaults are computed again.
  void ReferenceListChange(std::uint8_t choice);
  // The quality box ticked or not: remembered at once.
  void DoQualityClick(bool checked);
  // Help on the chosen substance: its help topic, or the description its
  // property file gave, shown as information.
  void FluidInfoClick() const;
  // A click in a group's caption strip: rows with values flip together.
  void ToggleGroup(bool secondFamily);
  std::string GroupCaption(bool secondFamily) const;

  // What OK found: the plot built (0 none) and, when a value was refused,
  // the row it stopped at (1-6, 11-16; 21 low and 22 high temperature,
  // 23 pressure), or 0.
  // A build the user stopped leaves ErrorState 58; a property object that
  // could not be made was reported (in a macro run ErrorState tells it).
  struct OkResult {
    std::int32_t plot = 0;
    int rejectedRow = 0;
    bool stopped = false;
    bool objectFailed = false;
  };
  OkResult OKBtnClick(bool macroRunning = false);
  // The PropPlot line of the plot last built.
  std::string MacroLine() const;

 private:
  // The Reference box shows for the fluids of the Helmholtz family, at the
  // substance's reference state.
  void FixReference();
  bool groupTicked_[2] = {true, true};
};

}  // namespace zol
