// "Set Tab Positions": the tab stops of the Report's current paragraph, listed
// in inches or centimetres with two decimals.  Add keeps the list ascending
// and sounds for a text that is no number; OK gives the stops in points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

class TSetTabsDlg {
 public:
  // Activation: the paragraph's stops in points, listed in inches.
  explicit TSetTabsDlg(const std::vector<std::int32_t>& stopsInPoints);

  std::vector<std::string> Items;
  int Selected = -1;  // -1: nothing selected
  std::string Edit;
  bool Centimetres = false;

  // The unit panel's text, "in" or "cm".
  const char* UnitText() const { return Centimetres ? "cm" : "in"; }
  // A click on the unit panel: every value converted.
  void ToggleUnits();
  bool AddEnabled() const;
  bool RemoveEnabled() const { return Selected >= 0 && Selected < static_cast<int>(Items.size()); }
  void Add();
  void Remove();
  // OK: the listed values in points, rounded; items that are no number are
  // passed over.
  std::vector<std::int32_t> StopsInPoints() const;
};

}  // namespace zol
