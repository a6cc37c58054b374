// "Insert Variable": the main block's variable whose name, value or units a
// formatted-text object shows.  The list is in alphabetical order without
// names beginning with "@", variables kept out of lists (InUse -9) and,
// while HideArrays is set, array elements.  OK maps the three check boxes
// to InsertType (Value 1, Value and Units 2, all three 3, Units 4, Name 5,
// Name and Value 6); any other combination sounds and keeps it open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

class TInsertVarintoRTFDlg {
 public:
  struct Entry {
    std::string Name;
    std::int32_t VarNo = 0;
  };

  TInsertVarintoRTFDlg();
  ~TInsertVarintoRTFDlg();
  TInsertVarintoRTFDlg(const TInsertVarintoRTFDlg&) = delete;
  TInsertVarintoRTFDlg& operator=(const TInsertVarintoRTFDlg&) = delete;

  // The results.
  std::int32_t VarNo = 0;
  std::int32_t InsertType = 3;

  // The entries.
  bool HideArrays = true;
  bool Name = true;
  bool Value = true;
  bool Units = true;
  // The list as FormActivate and the check box fill it; the selected row.
  std::vector<Entry> List;
  std::int32_t Selected = 0;

  void FillList();
  // False: the check boxes make no insert type (the dialog stays open).
  bool OKBtnClick();
};

}  // namespace zol
