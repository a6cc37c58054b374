// The "Delete Tables" dialog's model (TDeleteTableDlg): the tables of one
// kind as numbered lines, several of which are deleted at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

class DeleteTableForm {
 public:
  explicit DeleteTableForm(int kind) : TN(kind) {}
  const int TN;
  // "1. Table 1", ...; the shown table's line selected and at the top.
  std::vector<std::string> Lines;
  std::vector<bool> Selected;
  std::int32_t TopIndex = 0;

  int HelpContext() const { return TN == 2 ? 62 : 56; }
  // False without tables of the kind: the dialog closes at once.
  bool FormActivate();
  std::int32_t SelectedCount() const;
  // "Delete " + count + the kind word + " table", "s" unless one is chosen;
  // on activation "s" only for more than one.
  std::string Caption(bool activating = false) const;
  bool DeleteEnabled() const { return SelectedCount() > 0; }
  // Deletes the chosen tables, the last first; the window goes with its
  // last table.
  void DeleteClick();
};

}  // namespace zol
