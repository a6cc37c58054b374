// "Select clipboard format to paste": the formats on the clipboard that the
// Diagram window can paste, in the clipboard's order, under their names
// ("Text", "BitMap", "Picture", "Enhanced metafile" when ShowEnhMeta,
// "Formatted Text (RTF)").  FormatNo is the chosen entry's position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

class TPasteSpecialDlg {
 public:
  struct Entry {
    std::string Caption;
    std::string MimeType;
  };

  TPasteSpecialDlg();
  ~TPasteSpecialDlg();
  TPasteSpecialDlg(const TPasteSpecialDlg&) = delete;
  TPasteSpecialDlg& operator=(const TPasteSpecialDlg&) = delete;

  bool ShowEnhMeta = false;
  // The list for the formats on offer; the first entry is selected.
  std::vector<Entry> List;
  std::int32_t FormatNo = 0;

  void FormActivate(const std::vector<std::string>& offered);
  // The chosen entry's format ("" none).
  std::string ChosenFormat() const;
};

}  // namespace zol
