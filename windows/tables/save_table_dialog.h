// The Save Table dialog (TSaveTableDlg): the user picks an open table
// window and, where it has tabs, one of its tables, which the window then
// shows; Save asks for a file name and type in a save dialog with three
// option boxes of its own, and the table is written by SaveLookupFile with
// the flags that the name, the type and the boxes settle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/user_interface.h"

namespace zol {

// The save dialog's option boxes, in their order below its controls.
enum SaveTableBox { ColumnNamesBox = 0, LookupFormatBox = 1, TransposeBox = 2 };

// The save dialog's file types, numbered from 1 as in its filter.
inline constexpr const char* SaveTableFilter =
    "Data only (*.txt)|*.txt|Data only (*.csv)|*.csv|ZOL Lookup table (*.lkt)|*.lkt|"
    "Column names+data (*.txt)|*.txt|ZOL Lookup table (*.txt)|*.txt|";

struct SaveTableFlags {
  bool ColumnNames = false;
  bool LookupFormat = false;
  bool Transpose = false;
  bool operator==(const SaveTableFlags&) const = default;
};

// The flags SaveLookupFile receives for a chosen name, file type and boxes:
// the extension (upper case, at most 4 characters) overrules the boxes.
SaveTableFlags SettleSaveTableFlags(const std::string& fileName, int fileType,
                                    SaveTableFlags boxes);

// The save dialog's three unticked boxes.
std::vector<FileDialogCheckBox> SaveTableBoxes();
// The save dialog's own behaviour: a file type shows and hides the boxes
// and sets the default extension; ticking the lookup-format box hides the
// transpose box.
void SaveTableBoxRule(FileDialogState& state, int changedBox);

class SaveTableDialog {
 public:
  // One line of the window list.
  struct WindowLine {
    int Kind = 0;
    std::string Caption;
  };

  // FormActivate: the window in front (its number; 0 none) is chosen.
  void Activate(int frontWindowNo);
  // WhichTableBoxChange: window line index chosen.
  void WhichTableBoxChange(int index);
  // TableIDBoxChange: tab index chosen; the window shows that table.
  void TableIDBoxChange(int index);
  // OKBtnClick: asks for the file and writes the table; nothing when the
  // file dialog is cancelled.
  void Save();
  // The file dialog's request for the chosen table.
  FileDialogRequest SaveRequest() const;

  int TN = 0;  // the chosen kind
  std::vector<WindowLine> Windows;
  int WindowIndex = -1;
  std::vector<std::string> Tabs;
  bool TabsVisible = false;
  int TabIndex = -1;
  bool SaveEnabled = false;

 private:
  // The tab last chosen for each kind while the dialog is shown.
  std::array<int, 5> TableIDBoxIndex{};
  void TableIDFill(bool remember);
};

}  // namespace zol
