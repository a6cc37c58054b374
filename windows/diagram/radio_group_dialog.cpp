/*
 * Holds the state and rules of the radio group dialog, with RadioGroup1 as a live preview of the
 * group being edited. Entry handlers update both the dialog's value and the preview. One memo
 * serves the command lists of all buttons: RadioGroup1Click stores its text for the button shown
 * before and loads that of the new one. LoadButtons has to come before FormActivate for an
 * existing group, and OKBtnClick takes the final size from the preview.
 */
#include "windows/diagram/radio_group_dialog.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "diagram/command_lines.h"
#include "windows/dialogs/color/color_choice.h"

namespace zol {

TRadioDlg::TRadioDlg() : doWhenChecked(MaxDialogRadioButtons) {}

// This text doubles as a marker: a memo that still equals it counts as untouched and is not stored
// as commands.
std::string TRadioDlg::EmptyListText(std::int32_t number) const {
  return "{add ZOL commands that will be executed when button " + std::to_string(number) +
         " is clicked}";
}

void TRadioDlg::LoadButtons(const std::vector<std::string>& captions, std::int32_t chosen) {
  const auto count = static_cast<std::int32_t>(captions.size());
  // A group of more buttons than the dialog makes keeps all of them.
  SpinButtonsMax = std::max(MaxDialogRadioButtons, count);
  // The lists grow to match the captions but do not shrink, so each loaded button has a slot.
  if (doWhenChecked.size() < captions.size()) doWhenChecked.resize(captions.size());
  RadioGroup1.Items = captions;
  SpinButtons = count;
  RadioGroup1.ItemIndex = chosen;
}

void TRadioDlg::FormActivate() {
  if (isNew) {
    ShowNewEntries();
    BackColorBox = 0x00FFFFFF;
    SpinSize = 10;
    SpinColumns = 1;
    RadioGroup1 = RadioPreview{};
    RadioGroup1.Items = {"Button 1", "Button 2", "Button 3"};
    SpinButtons = 3;
    GroupCaption.clear();
    WidthE = "457";
    HeightE = "100";
  } else {
    ShowFieldEntries();
    WidthE = std::to_string(theWidth);
    HeightE = std::to_string(theHeight);
    RadioGroup1.Width = theWidth;
    RadioGroup1.Height = theHeight;
    RadioGroup1.Columns = SpinColumns;
    RadioGroup1.FontColor = TextColorBox;
    RadioGroup1.Color = BackColorBox;
    RadioGroup1.Caption = GroupCaption;
    RadioGroup1.Bold = BoldB;
    RadioGroup1.Italic = ItalicB;
    // SpinButtonsChange works out a new height from the rows, so the stored one is put aside and
    // restored in both the preview and HeightE.
    RadioGroup1.FontSize = SpinSize;
    // The stored size stays: the button count does not change it here.
    const std::int32_t height = RadioGroup1.Height;
    SpinButtonsChange(SpinButtons);
    RadioGroup1.Height = height;
    HeightE = std::to_string(height);
  }
  RadioGroup1.FontSize = SpinSize;
  RadioGroup1.Bold = BoldB;
  if (RadioGroup1.ItemIndex < 0) RadioGroup1.ItemIndex = 0;
  // Zero means no button has been shown yet. Without it the click below would store a leftover
  // memo text over a button's commands.
  LastButtonNo = 0;
  RadioGroup1Click(isNew ? 0 : RadioGroup1.ItemIndex);
}

// Swaps the memo from one button to another. With LastButtonNo 1, a click on index 2 stores the
// memo in slot 0, loads slot 2 and sets LastButtonNo to 3. Clicking the same button again stores
// its memo and reloads it. An index outside the items changes nothing.
void TRadioDlg::RadioGroup1Click(std::int32_t index) {
  const auto count = static_cast<std::int32_t>(RadioGroup1.Items.size());
  if (index < 0 || index >= count) return;
  RadioGroup1.ItemIndex = index;
  const std::int32_t number = index + 1;
  ButtonCaption = RadioGroup1.Items[static_cast<std::size_t>(index)];
  GroupBox1 = "Radio Button " + std::to_string(number);
  if (LastButtonNo > 0 && Memo1 != EmptyListText(LastButtonNo))
    doWhenChecked[static_cast<std::size_t>(LastButtonNo - 1)] = CommandLinesFromText(Memo1);
  const CommandLines& lines = doWhenChecked[static_cast<std::size_t>(index)];
  Memo1 = lines.empty() ? EmptyListText(number) : CommandLinesText(lines);
  LastButtonNo = number;
}

// The group's item is cut to MaxItemText bytes, while ButtonCaption keeps the text as entered.
void TRadioDlg::ButtonCaptionChange(const std::string& text) {
  const std::int32_t index = RadioGroup1.ItemIndex;
  if (index >= 0 && index < static_cast<std::int32_t>(RadioGroup1.Items.size()))
    RadioGroup1.Items[static_cast<std::size_t>(index)] = text.substr(0, MaxItemText);
  ButtonCaption = text;
}

void TRadioDlg::GroupCaptionChange(const std::string& text) {
  GroupCaption = text;
  RadioGroup1.Caption = text;
}

// Lowering the count drops the last captions but keeps their command lists, so a button added
// again has its old commands under a default caption. If the chosen button goes, the choice moves
// to the first one, which also stores the memo.
void TRadioDlg::SpinButtonsChange(std::int32_t buttons) {
  SpinButtons = std::clamp(buttons, MinButtons, SpinButtonsMax);
  std::vector<std::string>& items = RadioGroup1.Items;
  while (static_cast<std::int32_t>(items.size()) > SpinButtons) items.pop_back();
  while (static_cast<std::int32_t>(items.size()) < SpinButtons)
    items.push_back("Button " + std::to_string(items.size() + 1));
  if (RadioGroup1.ItemIndex >= SpinButtons) RadioGroup1Click(0);
  // Three buttons in one column at font size 10 give 4 rows and 4 * (5 + 18) + 20 = 112, before
  // the cap. Five buttons in two columns give 3 rows.
  const std::int32_t rows = (SpinButtons + 1) / std::max(1, SpinColumns);
  RadioGroup1.Height = std::min(rows * (RadioGroup1.FontSize / 2 + 18) + 20, MaxPreviewHeight);
  HeightE = std::to_string(RadioGroup1.Height);
}

void TRadioDlg::SpinColumnsChange(std::int32_t columns) {
  SpinColumns = std::clamp(columns, 1, MaxColumns);
  RadioGroup1.Columns = SpinColumns;
  // The count is the same, but the height depends on the columns and is worked out again.
  SpinButtonsChange(SpinButtons);
}

void TRadioDlg::SpinSizeChange(std::int32_t size) {
  SpinSize = size;
  // A size below MinSize is kept in SpinSize, while the preview stays at its last font size.
  if (size >= MinSize) RadioGroup1.FontSize = size;
}

void TRadioDlg::BoldBClick(bool on) { RadioGroup1.Bold = BoldB = on; }

void TRadioDlg::ItalicBClick(bool on) { RadioGroup1.Italic = ItalicB = on; }

void TRadioDlg::WidthEChange(const std::string& text) {
  WidthE = text;
  std::int32_t width = 0;
  // Text that is not a number leaves the preview's width as it was, and that width is what OK
  // stores.
  if (TextToInt(TrimBlanks(text), width)) RadioGroup1.Width = width;
}

void TRadioDlg::HeightEChange(const std::string& text) {
  HeightE = text;
  std::int32_t height = 0;
  if (TextToInt(TrimBlanks(text), height)) RadioGroup1.Height = height;
}

void TRadioDlg::TextColorBoxClick() {
  // When the chooser returns no color, both the entry and the preview keep theirs.
  if (const auto color = ColorChoosers().Get().ChooseColor(TextColorBox))
    RadioGroup1.FontColor = TextColorBox = *color;
}

void TRadioDlg::BackColorBoxClick() {
  if (const auto color = ColorChoosers().Get().ChooseColor(BackColorBox))
    RadioGroup1.Color = BackColorBox = *color;
}

bool TRadioDlg::OKBtnClick() {
  DocumentSaved = false;
  if (!TakeLocation()) return false;
  theWidth = RadioGroup1.Width;
  theHeight = RadioGroup1.Height;
  // Clicking the chosen button again stores the memo's last edits, which otherwise reach
  // doWhenChecked only when another button is chosen.
  RadioGroup1Click(RadioGroup1.ItemIndex);
  TakeEntries();
  return TakeBinding(&FillColorVarNo);
}

}  // namespace zol
