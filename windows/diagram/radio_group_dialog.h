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

class TRadioDlg : public ControlDialogFields {
 public:
  TRadioDlg();

  std::int32_t theWidth = 457;
  std::int32_t theHeight = 100;
  SmallInt FillColorVarNo = 0;
  // One command list a button (at least eight).
  std::vector<CommandLines> doWhenChecked;

  // The entries and the preview.
  std::string GroupCaption;
  std::int32_t SpinButtons = 3;
  std::int32_t SpinButtonsMax = MaxDialogRadioButtons;
  std::int32_t SpinColumns = 1;
  std::int32_t SpinSize = 10;
  TColor BackColorBox = 0x00FFFFFF;
  std::string WidthE = "457";
  std::string HeightE = "100";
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
  bool OKBtnClick();

 private:
  // The button whose statements Memo1 shows (from 1; 0 none).
  std::int32_t LastButtonNo = 0;
  std::string EmptyListText(std::int32_t number) const;
};

}  // namespace zol
