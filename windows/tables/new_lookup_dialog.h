// The New Lookup Table dialog's model (TNewLookupDlg): an empty Lookup
// table of a chosen size and title.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

class NewLookupForm {
 public:
  static constexpr int HelpContext = 57;
  static constexpr std::int32_t MaxColumns = 1000;
  static constexpr std::int32_t MaxRows = 9000;
  std::string TitleEdit = "Lookup";
  std::int32_t ColumnsEdit = 2;
  std::int32_t RowsEdit = 20;

  // Proposes a free title "Lookup n"; takes the window's undo snapshot.
  void FormActivate();
  // False after message 641 (a blank or taken title): the dialog stays
  // open with the title selected.
  bool OKBtnClick();
  // The undo snapshot goes.
  void CancelBtnClick();
};

}  // namespace zol
