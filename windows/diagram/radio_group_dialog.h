// "Radio Button Characteristics": the settings of a new or an existing
// radio group of a Diagram window, with a live preview of the group and the
// statements of each button.  A parameter dialog as TCheckBoxDlg.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "diagram/diagram_records.h"
#include "windows/diagram/check_box_dialog.h"

namespace zol {

// The preview of the group: what the dialog builds a new group from.
struct RadioPreview {
  std::vector<std::string> Items;
  std::int32_t ItemIndex = -1;
  std::int32_t Columns = 1;
  std::int32_t Width = 457;
  std::int32_t Height = 100;
  std::string Caption;
  std::int32_t FontSize = 10;
  TColor FontColor = 0;
  bool Bold = true;
  bool Italic = false;
  TColor Color = 0x00FFFFFF;
};

class TRadioDlg {
 public:
  TRadioDlg();
  ~TRadioDlg();
  TRadioDlg(const TRadioDlg&) = delete;
  TRadioDlg& operator=(const TRadioDlg&) = delete;

  // The fields.
  bool isNew = true;
  std::int32_t theLeft = 10;
  std::int32_t theTop = 10;
  std::int32_t theWidth = 457;
  std::int32_t theHeight = 100;
  TColor theFontColor = 0;
  bool Hide = false;
  bool Bold = true;
  bool Italic = false;
  std::string Name;
  std::array<SmallInt, 4> VarNo{};
  SmallInt HideVarNo = 0;
  SmallInt FillColorVarNo = 0;
  bool ExecuteonChange = false;
  // One command list a button (at least eight).
  std::vector<CommandLines> doWhenChecked;

  // The entries and the preview.
  std::string GroupCaption;
  std::int32_t SpinButtons = 3;
  std::int32_t SpinButtonsMax = MaxDialogRadioButtons;
  std::int32_t SpinColumns = 1;
  std::int32_t SpinSize = 10;
  TColor TextColorBox = 0;
  TColor BackColorBox = 0x00FFFFFF;
  bool BoldB = true;
  bool ItalicB = false;
  bool HideB = false;
  bool ExecuteB = false;
  std::string LeftE = "10";
  std::string TopE = "10";
  std::string WidthE = "457";
  std::string HeightE = "100";
  std::string NameEdit;
  RadioPreview RadioGroup1;
  std::string GroupBox1;
  std::string ButtonCaption;
  std::string Memo1;
  static constexpr std::int32_t MinButtons = 2;
  static constexpr std::int32_t MinSize = 8;
  static constexpr std::int32_t MaxSize = 18;
  static constexpr std::int32_t MaxColumns = 8;
  static constexpr std::int32_t MaxPreviewHeight = 203;

  // Fills the entries from the fields (existing group) or the defaults,
  // then selects the first button.  An existing group's buttons and lists
  // come in first (LoadButtons).
  void LoadButtons(const std::vector<std::string>& captions, std::int32_t chosen);
  void FormActivate();
  // The preview's button selection: stores Memo1 into the button shown
  // before, then shows the selected button's caption and statements.
  void RadioGroup1Click(std::int32_t index);
  void ButtonCaptionChange(const std::string& text);
  void GroupCaptionChange(const std::string& text);
  void SpinButtonsChange(std::int32_t buttons);
  void SpinColumnsChange(std::int32_t columns);
  void SpinSizeChange(std::int32_t size);
  void BoldBClick(bool on);
  void ItalicBClick(bool on);
  void WidthEChange(const std::string& text);
  void HeightEChange(const std::string& text);
  void TextColorBoxClick();
  void BackColorBoxClick();
  bool NameUnderlined() const;
  bool OKBtnClick();
  ControlDialogField ErrorField = ControlDialogField::None;

 private:
  // The button whose statements Memo1 shows (from 1; 0 none).
  std::int32_t LastButtonNo = 0;
  std::string EmptyListText(std::int32_t number) const;
};

}  // namespace zol
