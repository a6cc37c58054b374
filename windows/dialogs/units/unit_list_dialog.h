// The unit-string picker's model (TSelUnitsDlg): the list of unit strings
// the user picks from, extends, edits, loads from and saves to a units-list
// file.  It works on a copy: DefaultUnitsList, its file name and its flags
// take the copy when the dialog closes other than by Cancel.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zol {

class SelUnitsForm {
 public:
  static constexpr int HelpContext = 429;
  static constexpr const char* FileFilter =
      "ZOL units files (*.unt)|*.unt|Text files (*.txt)|*.txt|All files (*.*)|*.*";

  // The opening: the list from DefaultUnitsList, sorted without regard to
  // case; the caption its file name; Exit disabled.
  SelUnitsForm();

  std::vector<std::string> List;
  int Selected = -1;  // the selected entry of List, -1 none
  std::string Caption;
  bool ExitEnabled = false;
  std::string Units;  // the picked string, the dialog's result

  // Paste and a double click: Units is the selected entry (empty without
  // one); the dialog closes with OK.
  void PasteClick();
  // Add New with the input box's answer (nothing: cancelled).
  void AddNewClick(const std::optional<std::string>& answer);
  // Merge: the units of every variable of the blocks in use.
  void MergeClick();
  void RemoveClick();
  void ClearAllClick();
  // Load and Save through the file dialogs; Save true closes with Ignore.
  void LoadClick();
  bool SaveClick();
  // The dialog closed with OK or Ignore: DefaultUnitsList takes the list.
  void KeepChanges() const;

 private:
  // Adds a trimmed unit string when not empty and not listed yet
  // (compared without regard to case).
  void AddUnits(const std::string& units);
  std::string fileName_;
  bool changed_ = false;
  bool fromFile_ = false;
};

}  // namespace zol
