// "Calculate Button Characteristics": the action, face, place, size, table
// and name of a Calculate button.  A parameter dialog: the caller fills the
// public fields and the face, FormActivate puts them into the entries, and
// OKBtnClick checks the entries and takes them back (false keeps the dialog
// open with ErrorField to focus and select).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows/diagram/button_dialog_fields.h"

namespace zol {

// The Calculate actions, as the dialog's radio buttons and a button's Tag
// number them.
inline constexpr int CalcActionCount = 6;

class TCalcButtonDlg : public ButtonDialogFields {
 public:
  static constexpr int DeleteResult = 3;

  // The fields beside the shared ones.
  std::int32_t theAction = 0;
  bool SkipConfirms = false;
  // 0 all Parametric tables, n tab n.
  std::int32_t TableID = 0;

  // The entries beside the shared ones.
  bool SkipConfirmsCB = false;
  bool SkipConfirmsEnabled = true;
  // The table list: its entries, the one selected, whether it can be used,
  // and the action whose radio button it stands beside (-1 hidden).
  std::vector<std::string> TableIDBox;
  int TableIDIndex = 0;
  bool TableIDBoxEnabled = false;
  int TableIDBoxBeside = -1;

  void FormActivate();
  // An action's radio button clicked.
  void RadioButton1Click(int action);
  // The picture file's size into the size boxes.
  void LoadCalcButtonPicture() { PictureChosen(GlyphFileName); }
  bool OKBtnClick() override;
  void DeleteBtnClick() override;

  static bool UsesTable(int action) { return action % 2 == 1; }
};

}  // namespace zol
