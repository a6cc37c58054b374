// The model of "Determine Propagation of Uncertainty" (TUncert): the
// calculated and measured variables to choose, the red variables that may
// move to the measured list, the table and run range of a table
// propagation, and what OK stores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

struct UncertaintyItem {
  std::string Text;
  std::int32_t VarNo = 0;
  // Fixed by an equation of its own: drawn red, may be moved.
  bool Red = false;
  bool Selected = false;
};

class UncertForm {
 public:
  // table: a propagation over the Parametric table's runs.
  explicit UncertForm(bool table);
  // Keeps the height for the next opening and clears every variable's mark.
  ~UncertForm();
  UncertForm(const UncertForm&) = delete;
  UncertForm& operator=(const UncertForm&) = delete;

  static constexpr int Width = 620;  // at 96 pixels per inch
  static constexpr int MinHeight = 205, MaxHeight = 505, DefaultHeight = 305;
  static int ConstrainHeight(int height);

  const bool Table;
  int HelpContext = 203;
  std::vector<UncertaintyItem> ListBox1;  // "Calculated variables"
  std::vector<UncertaintyItem> ListBox2;  // "Measured variable(s)", sorted
  bool IncludeVisible = true, IncludeEnabled = false;
  bool SetUncertEnabled = false;
  bool OKEnabled = false;
  // The Parametric tables' captions, the shown one chosen; one table
  // leaves the box disabled.
  std::vector<std::string> TableIDBox;
  std::int32_t TableIndex = 0;
  bool TableIDBoxEnabled = false;
  std::int32_t SpinFirst = 1, SpinLast = 1;
  int ClientHeight = DefaultHeight;  // at 96 pixels per inch

  void FormActivate();
  // "Red variables may be moved" / "to the Measured variables list."
  bool MoveLabelsVisible() const;
  void ListBox1Click();
  void ListBox2Click();
  void SetOKEnabled();
  void IncludeBtnClick();
  void TableIDBoxChange(std::int32_t index);
  // The selected measured variables become the selection whose
  // uncertainties the grid sets; the view then opens the grid.
  void SetUncertBClick();

  enum class OKOutcome { Close, StayOpen, SetUncertainties };
  // Stores the choice; on the single solution the propagation runs.  A
  // choice beyond the limits (711) stays open; Yes to 712 fills the
  // selection for the grid (SetUncertainties) and stays open.
  OKOutcome OKClick();

 private:
  static std::vector<std::int32_t> Chosen(const std::vector<UncertaintyItem>& list);
  void SortMeasured();
};

}  // namespace zol
