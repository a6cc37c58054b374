// "Calculate Button Characteristics": the action, face, place, size, table
// and name of a Calculate button.  A parameter dialog: the caller fills the
// public fields and the face, FormActivate puts them into the entries, and
// OKBtnClick checks the entries and takes them back (false keeps the dialog
// open with ErrorField to focus and select).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

// The Calculate actions, as the dialog's radio buttons and a button's Tag
// number them.
inline constexpr int CalcActionCount = 6;

class TCalcButtonDlg {
 public:
  static constexpr int OKResult = 1;
  static constexpr int CancelResult = 2;
  static constexpr int DeleteResult = 3;
  enum class Field { None, Left, Top, Width, Height, Name };

  TCalcButtonDlg();
  ~TCalcButtonDlg();
  TCalcButtonDlg(const TCalcButtonDlg&) = delete;
  TCalcButtonDlg& operator=(const TCalcButtonDlg&) = delete;

  // The fields.
  std::string theCaption;
  std::int32_t theAction = 0;
  bool SkipConfirms = false;
  // 0 all Parametric tables, n tab n.
  std::int32_t TableID = 0;
  std::int32_t LB = 0, TB = 0, WB = 0, HB = 0;
  SmallInt HideVarNo = 0;
  std::array<SmallInt, 4> VarNo{};
  bool isHidden = false;
  std::string GlyphFileName;
  // The face (GlyphIndB): 0 plain, 1 standard icon, 2 picture.
  int GlyphInd = 0;

  // The entries.
  std::string Label1 = "Caption:";
  std::string Edit1, LeftE, TopE, WidthE, HeightE, NameEdit;
  static constexpr int NameEditLength = 20;
  bool HideB = false;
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
  // The face chosen: the picture face asks for the picture file.
  void GlyphIndBChange(int face);
  // Entering or clicking Edit1 with the picture face asks for the file too.
  void Edit1Enter();
  // The file chosen: its size goes into the size boxes.
  void PictureChosen(const std::string& fileName);
  void FixCaption();
  void LoadCalcButtonPicture();
  // A name makes "Left", "Top" and "Hide" underlined: variables give them.
  bool NameUnderlined() const;
  bool OKBtnClick();
  void DeleteBtnClick();
  Field ErrorField = Field::None;

  static bool UsesTable(int action) { return action % 2 == 1; }

 private:
  void ShowTableList(int action);
  bool activating_ = true;
  int LastInd = 0;
};

}  // namespace zol
