// The text item dialog's options of input items: the drop-down list of
// allowable strings of a string variable, a new string variable made from
// the variable list, and the slider of a numeric variable with its range.
#include <algorithm>

#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/held_value.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/diagram_drop_down.h"
#include "windows/diagram/diagram_main_variable.h"
#include "windows/diagram/diagram_slider.h"
#include "windows/diagram/diagram_strings_dialog.h"
#include "windows/diagram/text_input_options.h"
#include "windows/diagram/text_item_dialog.h"

namespace zol {

namespace {

// A number with no variable record behind it counts as not a string, so callers then take their
// numeric branch.
bool IsStringVariable(std::int32_t varNo) {
  const VariableRec* var = DiagramMainVariable(varNo);
  return var != nullptr && var->isStringVar;
}

// A limit bound to another variable shows that variable's name; otherwise the number is written in
// the display format of var. ReadSliderLimit reads both forms back.
std::string LimitText(const VariableRec& var, SmallInt limitVarNo, Extended limit) {
  if (const VariableRec* named = DiagramMainVariable(limitVarNo)) return named->Name;
  return ValueToText(var.DisplayF, limit);
}

}  // namespace

// The start of the entry decides how it is read: a digit, a point, or a sign followed by either
// makes it a number, and anything else is looked up as a variable name. "-5" gives value -5 with
// VarNo 0, while "-x" goes to the lookup. An empty entry, a malformed number or an unknown name
// gives nothing.
std::optional<SliderLimit> ReadSliderLimit(const std::string& entry) {
  std::string text = entry;
  TrimLeft(text);
  if (text.empty()) return std::nullopt;
  const bool signedNumber = (text[0] == '+' || text[0] == '-') && text.size() > 1 &&
                            std::string("0123456789.").find(text[1]) != std::string::npos;
  if (signedNumber || std::string("0123456789.").find(text[0]) != std::string::npos) {
    Extended value = 0;
    if (!TryTextToReal(TrimBlanks(text), value)) return std::nullopt;
    return SliderLimit{value, 0};
  }
  const std::int32_t varNo = FindVariable(TrimBlanks(text));
  if (varNo <= 0) return std::nullopt;
  return SliderLimit{0, varNo};
}

// Empty lines are dropped; order and duplicates stay. One pair of enclosing apostrophes is
// removed, so 'a b' is stored without them and a line of just two apostrophes disappears.
std::vector<std::string> AllowableStrings(const std::string& lines) {
  std::vector<std::string> entries;
  for (std::string line : SplitLines(lines)) {
    line = line.substr(0, MaxItemText);
    // The size test keeps a lone apostrophe from matching as both the opening and the closing one.
    if (line.size() > 1 && line.front() == '\'' && line.back() == '\'')
      line = line.substr(1, line.size() - 2);
    if (!line.empty()) entries.push_back(line);
  }
  return entries;
}

void TDiagTextDlg::SetStringList() {
  DiagramTextRec& item = *DiagramTextPtr;
  if (FormattedKind) {
    EditButtonVisible = false;
    ShowUnitsBCaption = "Include units";
    ShowUnitsBVisible = true;
  } else if (Kind == DiagTextType::inputvar) {
    ShowUnitsBVisible = true;
    if (IsStringVariable(item.VarNo)) {
      // For a string input the units check box means "use string list", so its state decides
      // whether the list can be edited.
      EditButtonVisible = ShowUnitsB;
      ShowUnitsBCaption = "Use string list";
    } else {
      EditButtonVisible = false;
      ShowUnitsBCaption = "Include units";
      // The SliderCB test matters: SliderCBClick refills both range entries from the variable and
      // would overwrite what the user has typed.
      if (item.Slider && !SliderCB) SliderCBClick(true);
    }
  } else if (Kind == DiagTextType::outputvar) {
    EditButtonVisible = false;
    ShowUnitsBVisible = !IsStringVariable(item.VarNo);
    ShowUnitsBCaption = "Include units";
  } else {
    EditButtonVisible = false;
    ShowUnitsBCaption = "Include units";
    ShowUnitsBVisible = false;
  }
  DrawSubsBVisible = EditButtonVisible;
  // The two check boxes share one rectangle in the layout, so an input item shows exactly one of
  // them.
  if (Kind == DiagTextType::inputvar && !FormattedKind) SliderCBVisible = !DrawSubsBVisible;
  DrawSubsB = item.Justification > 0;
}

void TDiagTextDlg::ShowUnitsBClick(bool checked) {
  ShowUnitsB = checked;
  if (Kind == DiagTextType::justtext || ItemIndex < 0) return;
  if (IsStringVariable(DiagramTextPtr->VarNo)) EditButtonVisible = checked;
  DrawSubsBVisible = EditButtonVisible;
  PlaceTabControls();
}

// False means no new variable was made: the user cancelled, the name was blank, or it is already
// in use. On success the item is bound to the variable at once, before OK.
bool TDiagTextDlg::NewStringVariable(VariableListEntry& entry) {
  const auto answer = AskNewStringVariable();
  if (!answer) return false;
  std::string name = answer->substr(0, 30);
  TrimLeft(name);
  name = name.substr(0, 30);
  if (name.empty()) return false;
  if (name.back() != '$' && name.size() < 30) name += '$';
  if (MainBlock == nullptr) CreateMainBlock();
  const Held<BlockRec*> current(CurrentBlock, MainBlock);
  // Taken before the call to tell a new variable from an existing one: with 12 variables, a result
  // of 13 is new and 7 was already there.
  const std::int32_t count = MainBlock->NVars;
  const std::int32_t varNo = FindOrAddVariable(name, 0, 0);
  if (varNo > 0 && varNo <= count) {
    ShowAlert("Variable " + name + " is already in use", AlertError, true);
    return false;
  }
  if (varNo <= 0) return true;
  DiagramTextPtr->VarNo = static_cast<SmallInt>(varNo);
  DiagramTextPtr->Justification = 1;
  entry = {name, varNo};
  EditButtonVisible = true;
  return true;
}

void TDiagTextDlg::EditButtonClick() {
  DiagramTextRec& item = *DiagramTextPtr;
  // EditStrings dereferences the drop-down, so one must exist first.
  if (!item.DropDown) TDropDown(model_, theForm, item).Setup();
  EditStrings();
}

void TDiagTextDlg::EditStrings() {
  DiagramTextRec& item = *DiagramTextPtr;
  DiagramDropDown& list = *item.DropDown;
  TGetDiagramStrings dialog;
  const VariableRec* var = DiagramMainVariable(item.VarNo);
  dialog.Caption = "Enter allowable strings for " + (var ? var->Name : std::string());
  const std::int32_t index = list.ItemIndex;
  if (item.FileNo != 0) {
    const std::string file = GetPoolString(item.FileNo);
    const auto found = FoundFilePath(file);
    if (!found) {
      SetErrorArg(1, file);
      ShowAlert(GetMessageText(ErrFileNotFound), AlertError, true);
      // The link to the missing file is dropped, so the next edit opens with the entries held in
      // the list.
      item.FileNo = 0;
      return;
    }
    dialog.FileChosen(*found);
    // Set after FileChosen, so the entry holds the stored name and not the path that was found.
    dialog.FileNameEdit = file;
  } else {
    for (const std::string& entry : list.Entries) dialog.theChoices += entry + "\r\n";
  }
  // After a Cancel the entries and the file link stay as they were, but the steps below still run.
  if (ShowStringsDialog(dialog)) {
    list.Entries = AllowableStrings(dialog.theChoices);
    if (dialog.CB1) {
      item.FileNo = static_cast<SmallInt>(InternString(dialog.FileNameEdit));
      list.DateTime = FoundFileDateTime(dialog.FileNameEdit);
    } else {
      item.FileNo = 0;
    }
  }
  // The list may have shrunk: index 4 with three entries left becomes -1 and then 0. Only an empty
  // list keeps -1.
  list.ItemIndex = index < static_cast<std::int32_t>(list.Entries.size()) ? index : -1;
  if (list.ItemIndex < 0 && !list.Entries.empty()) list.ItemIndex = 0;
  SetDropDownFont();
}

void TDiagTextDlg::SetDropDownFont() {
  DiagramTextRec& item = *DiagramTextPtr;
  if (!item.DropDown) return;
  TDropDown dropDown(model_, theForm, item);
  dropDown.SetFont();
  if (theForm.WindowCanvas != nullptr) dropDown.SettheWidth(*theForm.WindowCanvas);
}

// The buttons stand under the slider box while it shows, and take its
// place while it is hidden.
void TDiagTextDlg::MoveButtonsBelowSliderBox(std::int32_t by) {
  // A negative value moves the buttons up. OK moves first, and the others then take its top, which
  // keeps them in one row.
  Layout.ClientHeight += by;
  MoveTop(Layout.OKBtn, Layout.OKBtn.Top + by);
  for (TRect* button : {&Layout.DeleteBtn, &Layout.CancelBtn, &Layout.Apply})
    MoveTop(*button, Layout.OKBtn.Top);
}

void TDiagTextDlg::SliderBoxShow() {
  // A second call would move the buttons down twice.
  if (SliderBoxVisible) return;
  MoveButtonsBelowSliderBox(RectHeight(Layout.SliderBox));
  SliderBoxVisible = true;
}

void TDiagTextDlg::SliderBoxHide() {
  // The layout is designed with the box open although SliderBoxVisible starts false, so the first
  // hide must still move the buttons: the box is 140 high, and OK goes from 580 to 440. While
  // StartUp holds, every call moves them again.
  if (!SliderBoxVisible && !StartUp) return;
  SliderBoxVisible = false;
  MoveButtonsBelowSliderBox(-RectHeight(Layout.SliderBox));
}

void TDiagTextDlg::SliderCBClick(bool checked) {
  SliderCB = checked;
  if (checked) {
    SliderBoxShow();
  } else {
    SliderBoxHide();
  }
  const VariableRec* var = DiagramMainVariable(SelectedObject());
  if (var == nullptr) {
    // No variable chosen yet: nothing to read the range from.
    SliderMinEdit.clear();
    SliderMaxEdit.clear();
    return;
  }
  SliderMinEdit = LimitText(*var, var->LowerVarNo, var->Lower);
  SliderMaxEdit = LimitText(*var, var->UpperVarNo, var->Upper);
}

// The range is written to the variable itself, not to the item. The minimum is taken first, and a
// refused entry stops the reading, so Focus names the first bad one. With no variable selected
// there is nothing to check.
bool TDiagTextDlg::ReadSliderRange() {
  VariableRec* var = DiagramMainVariable(SelectedObject());
  if (var == nullptr) return true;
  const auto take = [this](const std::string& entry, TextDialogField field, Extended& limit,
                           SmallInt& limitVarNo) {
    const auto read = ReadSliderLimit(entry);
    if (!read) {
      Focus = field;
      PlayUnexpectedSound();
      return false;
    }
    limitVarNo = static_cast<SmallInt>(read->VarNo);
    // When a variable supplies the limit, the old number stays in place.
    if (read->VarNo == 0) limit = read->Value;
    return true;
  };
  return take(SliderMinEdit, TextDialogField::SliderMin, var->Lower, var->LowerVarNo) &&
         take(SliderMaxEdit, TextDialogField::SliderMax, var->Upper, var->UpperVarNo);
}

void TDiagTextDlg::DropDownAtOK(DiagramTextRec& item) {
  const bool stringInput = item.TextType == DiagTextType::inputvar && IsStringVariable(item.VarNo);
  if (stringInput && item.WithUnits) {
    item.Justification = DrawSubsB ? 1 : 0;
    item.Slider.reset();
    if (item.DropDown) {
      SetDropDownFont();
    } else {
      TDropDown(model_, theForm, item).Setup();
      // Strings are asked for only when Setup left the new list empty.
      if (item.DropDown->Entries.empty()) EditStrings();
      if (item.DropDown && !item.DropDown->Entries.empty()) {
        const std::string chosen = item.DropDown->ChosenText();
        // A string value is held as its pool id, in both the variable and the item.
        const std::int32_t id = InternString(chosen);
        MainBlock->Variable[item.VarNo]->Value = id;
        item.Value = id;
      }
    }
  }
  if (item.TextType != DiagTextType::inputvar) {
    item.DropDown.reset();
    item.Slider.reset();
  }
  if (item.DropDown) {
    item.DropDown->OwnerDrawn = item.Justification != 0;
    SetDropDownFont();
  } else {
    item.Justification = 0;
  }
  if (IsStringVariable(item.VarNo) && !item.WithUnits && item.DropDown) {
    item.DropDown.reset();
    item.Slider.reset();
  }
}

void TDiagTextDlg::SliderAtOK(DiagramTextRec& item) {
  if (SliderCBVisible && SliderCB && item.TextType == DiagTextType::inputvar) {
    // Setup comes first because the lines below dereference the item's slider. The width is held
    // to 50 to 200, so 30 becomes 50.
    TSlider(model_, theForm, item).Setup(item.VarNo);
    item.SliderShowValue = SliderShowValueCB;
    item.Slider->Width = std::clamp(SliderWidthSpin, SliderMinWidth, SliderMaxWidth);
    item.Slider->IntegersOnly = SliderIntegerCB;
    return;
  }
  item.DropDownIndex = 0;
  item.Slider.reset();
}

}  // namespace zol
