/*
 * Runs the dialog that adds, changes and deletes text items of a Diagram window, and makes new
 * items by copying the look of earlier ones. FormActivate puts a copy of the text list aside and
 * loads one item into the dialog fields; the click handlers then change fields and in part the
 * live item itself; OKSteps checks the fields and writes the rest. Cancel swaps the copied list
 * back in. DiagramTextPtr points into Diagram.TextList, which owns the items, so it has to be
 * cleared or replaced whenever its item is removed.
 */
#include "windows/diagram/text_item_dialog.h"

#include <algorithm>

#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/custom_colors.h"
#include "core/dialog_state.h"
#include "core/font_numbers.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/rich_text.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_bindings.h"
#include "windows/diagram/diagram_main_variable.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/text_entry_aids.h"
#include "windows/dialogs/color/color_choice.h"

namespace zol {

namespace {

std::int32_t MainVariableCount() { return MainBlock ? MainBlock->NVars : 0; }

// Recognises the placeholder text of a new item in any letter case; OKSteps uses it to drop an
// item left untouched after Apply.
bool IsNewText(const std::string& text) { return UpperCase(text) == "NEW TEXT"; }

}  // namespace

std::string FormattedTextInvitation() {
  return WriteRichDocument(ReadRichDocument(
      "Enter or paste formatted text here.\r\n"
      "OK moves the formatted text item into the Diagram window. While the tool bar is "
      "shown, it can be moved, resized and edited there, and the right mouse button offers "
      "its font, size, color and style and the insertion of variables."));
}

// Appends a hidden item to Diagram.TextList, styled after the latest item of the same kind in the
// front window, else after the newest item. Within the window it goes below the newest item by
// twice the copied item's font size: top 100 and size 12 give 124. The list keeps ownership, and
// the returned reference lasts until the item is removed.
DiagramTextRec& NewDiagramText(DiagramModel& model, const std::string& s, DiagTextType textType) {
  const std::int32_t front = model.FrontWindow ? model.FrontWindow->DiagramWindowNo() : 0;
  auto& list = Diagram.TextList;
  auto item = std::make_unique<DiagramTextRec>();
  const DiagramTextRec* newest = list.empty() ? nullptr : list.back().get();
  const DiagramTextRec* sameKind = nullptr;
  for (auto it = list.rbegin(); it != list.rend() && sameKind == nullptr; ++it) {
    if ((*it)->TextType == textType && (*it)->WindowNo == front) sameKind = it->get();
  }
  if (sameKind != nullptr) {
    *item = *sameKind;
    item->theRect.Left = newest->theRect.Left;
    item->theRect.Top = static_cast<SmallInt>(newest->theRect.Top + 2 * sameKind->SizeNo);
  } else if (newest != nullptr) {
    *item = *newest;
    if (newest->WindowNo == front) {
      item->theRect.Top = static_cast<SmallInt>(newest->theRect.Top + 2 * newest->SizeNo);
    } else {
      item->theRect.Left = 25;
      item->theRect.Top = 50;
    }
  }
  // The copy must not keep the other item's input controls, selection or measured size.
  // NotMeasured marks the size as unknown, and OKSteps later replaces Hidden with the dialog's
  // setting.
  item->DropDown.reset();
  item->Slider.reset();
  item->Selected = false;
  item->StoredRightBottom.reset();
  item->TextType = textType;
  item->SetText(s);
  item->theRect.Right = item->theRect.Bottom = NotMeasured;
  item->Hidden = true;
  item->VarNo = item->FileNo = item->HideVarNo = item->ColorVarNo = item->DropDownIndex = 0;
  item->WindowNo = static_cast<SmallInt>(front);
  DocumentSaved = false;
  list.push_back(std::move(item));
  return *list.back();
}

// Matches by address and frees the record, so callers must drop their own pointer to it; a null
// item removes nothing.
void RemoveTextItem(DiagramTextRec* item) {
  auto& list = Diagram.TextList;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [item](const auto& entry) { return entry.get() == item; }),
             list.end());
}

TDiagTextDlg::TDiagTextDlg(DiagramModel& model, DiagramWindowState& form, DiagramTextRec* item)
    : theForm(form), DiagramTextPtr(item), model_(model) {
  DialogActive = true;
  model_.MakeBackup(theForm);
}

TDiagTextDlg::~TDiagTextDlg() { FormDestroy(); }

// Copies the records and not the pointers, so edits to the live items leave the backup unchanged
// while live addresses stay valid.
void TDiagTextDlg::BackupTextItems() {
  backupTextList_.clear();
  for (const auto& item : Diagram.TextList)
    backupTextList_.push_back(std::make_unique<DiagramTextRec>(*item));
}

// Chooses between three openings: several selected items, one existing item, or a new one. A text
// selected in the window takes the place of the item given to the constructor. The backup is taken
// before NewDiagramText adds its item, so Cancel drops that item too.
void TDiagTextDlg::FormActivate() {
  StartUp = true;
  SliderBoxHide();
  StartUp = false;
  BackupTextItems();
  theFormattedObjectPtr = nullptr;
  FormattedTextRBEnabled = false;
  HideArrayVarsCB = false;
  if (theForm.FirstSelectedText != nullptr) DiagramTextPtr = theForm.FirstSelectedText;
  if (model_.NTextSelected(theForm) >= 2 && DiagramTextPtr != nullptr) {
    Caption = "Change Selected Diagram Text Items";
    LoadItemFields();
    // LoadItemFields calls the kind handlers, which show controls, so the parts that do not apply
    // to several items are hidden after it.
    KindVisible = PositionBoxVisible = ApplyVisible = TextEditVisible = TabVisible = false;
    TextFormatBoxVisible = VariableListVisible = ShowVarNameBVisible = ShowUnitsBVisible = false;
    DeleteVisible = EditButtonVisible = DrawSubsBVisible = SliderCBVisible = false;
    OrientationEnabled = false;
    Backup = *DiagramTextPtr;
    MultiSelected = true;
    ShrinkToAppearance();
    return;
  }
  NameVisible = PositionBoxVisible = true;
  ShowApplyButton = true;
  Applied = false;
  FillList();
  if (DiagramTextPtr != nullptr) {
    Caption = "Modify Diagram Text Item";
    Backup = *DiagramTextPtr;
    ShowApplyButton = ApplyVisible = false;
    DeleteVisible = true;
  } else {
    isNew = true;
    DiagramTextPtr = &NewDiagramText(model_, "new text", DiagTextType::justtext);
    Caption = "Add Diagram Text";
    DeleteVisible = false;
    ApplyCaption = "New";
    ApplyVisible = true;
    FormattedTextRBEnabled = true;
  }
  InputRBEnabled = true;
  OutputRBEnabled = MainBlock != nullptr && MainBlock->NAlphaVar > 0;
  // With no listed variables the item becomes plain text, so LoadItemFields takes its text branch.
  if (!OutputRBEnabled) DiagramTextPtr->TextType = DiagTextType::justtext;
  LoadItemFields();
  SetStringList();
}

// Copies the item into the dialog fields. It calls the same handlers as the kind buttons, and
// these also write to the item, so the order of the steps matters.
void TDiagTextDlg::LoadItemFields() {
  DiagramTextRec& item = *DiagramTextPtr;
  LeftEdit = std::to_string(item.theRect.Left);
  TopEdit = std::to_string(item.theRect.Top);
  const std::int32_t count = MainVariableCount();
  // Variable numbers out of range are reset to 0, meaning unbound. Top is dropped whenever Left
  // is, so that no half binding remains.
  if (item.VarNo_Left < 1 || item.VarNo_Left > count) item.VarNo_Left = 0;
  if (item.VarNo_Top < 0 || item.VarNo_Top > count || item.VarNo_Left == 0) item.VarNo_Top = 0;
  NameEdit.clear();
  if (!isNew && !MultiSelected && item.VarNo_Left > 0)
    NameEdit = ControlNameOfLeftVariable(item.VarNo_Left);
  NameEditChange(NameEdit);
  if (item.TextType == DiagTextType::justtext && item.VarNo_Left == 0) item.VarNo = 0;
  TextColorBox = item.TextColor;
  SizeV = std::to_string(item.SizeNo);
  SFontBox = item.FontNo;
  const TextStyle style = UnpackTextStyle(item.StyleNo);
  BoldOn = style.Bold;
  ItalicOn = style.Italic;
  UnderlineOn = style.Underline;
  OpaqueBox = item.Opaque;
  FillColorBox = item.FillColor;
  FrameBox = item.Box;
  HideB = isNew ? false : item.Hidden;
  if (item.TextType == DiagTextType::justtext) {
    TextRBClick();
    TextEdit = item.theText;
    HorizontalB = item.Orientation == OrientationType::Horizontal;
    ShowUnitsB = ShowVarNameB = true;
    TabVisible = SliderCBVisible = false;
    TabEdit = 0;
    return;
  }
  // InputRBClick and OutputRBClick may store a list choice in item.VarNo, so the item's own number
  // is kept here, restored, and then looked up in the refilled list. ItemIndex stays -1 when it is
  // not listed.
  const SmallInt varNo = item.VarNo;
  if (item.TextType == DiagTextType::inputvar) {
    InputRBClick();
  } else {
    OutputRBClick();
  }
  item.VarNo = varNo;
  ItemIndex = -1;
  for (std::size_t i = 0; i < ListBox1.size(); ++i)
    if (ListBox1[i].Object == varNo) ItemIndex = static_cast<std::int32_t>(i);
  ShowUnitsB = item.WithUnits;
  ShowVarNameB = item.ShowVar;
  HoldTabPosition = -1;
  if (item.TextType == DiagTextType::outputvar) {
    TabVisible = SliderCBVisible = false;
    TabEdit = 0;
    return;
  }
  PlaceTabControls();
  TabVisible = true;
  ShowTabPosition();
  // Remembering the position shown lets SetTabPosition leave the order alone when the user did not
  // change it.
  HoldTabPosition = TabEdit;
  if (item.Slider) {
    SliderShowValueCB = item.SliderShowValue;
    SliderWidthSpin = item.Slider->Width;
    SliderIntegerCB = item.Slider->IntegersOnly;
  }
}

// Lists the main block's variables in AlphaVar order, adds drop-down variables that were passed
// over, and for input items ends with the entry for a new string variable. Handlers that switch
// the kind set Kind first, because it decides on that last entry.
void TDiagTextDlg::FillList() {
  ListBox1.clear();
  const auto listed = [this](std::int32_t varNo) {
    return std::any_of(ListBox1.begin(), ListBox1.end(),
                       [varNo](const VariableListEntry& e) { return e.Object == varNo; });
  };
  if (MainBlock != nullptr) {
    ListBox1.reserve(static_cast<std::size_t>(MainBlock->NAlphaVar) + 1);
    for (std::int32_t i = 1; i <= MainBlock->NAlphaVar; ++i) {
      const std::int32_t varNo = MainBlock->AlphaVar[static_cast<std::size_t>(i)];
      const VariableRec* var = DiagramMainVariable(varNo);
      // The test for an empty name comes before Name[0] here and Name.back() below, which need at
      // least one character.
      if (var == nullptr || var->InUse == -9 || var->Name.empty() || var->Name[0] == '@') continue;
      if (HideArrayVarsCB && var->Name.back() == ']') continue;
      ListBox1.push_back({var->Name, varNo});
    }
  }
  const bool nothingListed = ListBox1.empty();
  for (const auto& item : Diagram.TextList) {
    if (!item->DropDown || listed(item->VarNo)) continue;
    if (const VariableRec* var = DiagramMainVariable(item->VarNo))
      ListBox1.push_back({var->Name, item->VarNo});
  }
  // When hiding array elements leaves no variable, the filter is switched off and the list built
  // again; the second call finds HideArrayVarsCB false, so the recursion ends there.
  if (nothingListed && HideArrayVarsCB) {
    HideArrayVarsCB = false;
    FillList();
    HideArrayVarsCBEnabled = false;
    return;
  }
  if (Kind == DiagTextType::inputvar && !FormattedKind)
    ListBox1.push_back({NewStringVariableEntry, NewStringVariableObject});
}

// Answers a positive variable number, a negative number for the new string variable that has no
// name yet, or 0 without a valid selection.
std::int32_t TDiagTextDlg::SelectedObject() const {
  if (ItemIndex < 0 || ItemIndex >= static_cast<std::int32_t>(ListBox1.size())) return 0;
  return ListBox1[static_cast<std::size_t>(ItemIndex)].Object;
}

void TDiagTextDlg::TextRBClick() {
  FormattedKind = false;
  VariableListVisible = ShowUnitsBVisible = ShowVarNameBVisible = SliderCBVisible = false;
  TextFormatBoxVisible = TextEditVisible = GroupBox3Visible = true;
  Focus = TextDialogField::None;
  OrientationEnabled = true;
  Kind = DiagTextType::justtext;
  if (DiagramTextPtr) DiagramTextPtr->TextType = DiagTextType::justtext;
  TabVisible = false;
  TabEdit = 0;
  ApplyVisible = ShowApplyButton;
  SetStringList();
}

void TDiagTextDlg::ShowVariableList(const char* caption, DiagTextType kind) {
  FormattedKind = false;
  TextFormatBoxVisible = TextEditVisible = false;
  VariableListVisible = GroupBox3Visible = true;
  VariableListCaption = caption;
  ShowUnitsBVisible = ShowVarNameBVisible = true;
  HorizontalB = true;
  OrientationEnabled = false;
  Applied = false;
  Kind = kind;
}

void TDiagTextDlg::InputRBClick() {
  ShowVariableList("Select input variable", DiagTextType::inputvar);
  DiagramTextPtr->TextType = DiagTextType::inputvar;
  const std::int32_t keep = ItemIndex;
  FillList();
  ItemIndex = keep < static_cast<std::int32_t>(ListBox1.size()) ? keep : -1;
  // FillList has just added the new string entry, so a list of one holds nothing else, and
  // clicking it asks for the new variable at once. With more rows and no selection, the first row
  // is taken.
  if (ItemIndex < 0 && ListBox1.size() > 1) {
    ItemIndex = 0;
  } else if (ItemIndex < 0 || ListBox1.size() == 1) {
    ListBox1Click(static_cast<std::int32_t>(ListBox1.size()) - 1);
    if (SelectedObject() <= 0) return;
  }
  if (SelectedObject() > 0) DiagramTextPtr->VarNo = static_cast<SmallInt>(SelectedObject());
  SetStringList();
  TabVisible = true;
  ShowTabPosition();
  ApplyVisible = ShowApplyButton;
  SliderCBVisible = !DrawSubsBVisible;
}

void TDiagTextDlg::OutputRBClick() {
  ShowVariableList("Select output variable", DiagTextType::outputvar);
  FillList();
  if (!ListBox1.empty() && ListBox1.back().Object < 0) ListBox1.pop_back();
  if (ItemIndex >= static_cast<std::int32_t>(ListBox1.size())) ItemIndex = -1;
  if (ItemIndex < 0 && !ListBox1.empty()) ItemIndex = 0;
  if (!ValidMainVarNo(DiagramTextPtr->VarNo) && !ListBox1.empty())
    DiagramTextPtr->VarNo = static_cast<SmallInt>(ListBox1.front().Object);
  DiagramTextPtr->TextType = DiagTextType::outputvar;
  SetStringList();
  TabVisible = false;
  TabEdit = 0;
  SliderCBVisible = false;
}

// The object is made on the first click and kept when the user switches to another kind and back;
// OKSteps uses it while FormattedKind is set.
void TDiagTextDlg::FormattedTextRBClick() {
  if (!formattedObject_) NewFormattedTextObject();
  FormattedKind = true;
  VariableListVisible = TextFormatBoxVisible = ShowVarNameBVisible = TextEditVisible = false;
  GroupBox3Visible = false;
  TabVisible = ShowUnitsBVisible = ApplyVisible = SliderCBVisible = false;
  TabEdit = 0;
  SetStringList();
}

void TDiagTextDlg::NewFormattedTextObject() {
  formattedObject_ = std::make_unique<PlotObjectRec>();
  PlotObjectRec& object = *formattedObject_;
  object.ObjectType = PlotObjecttype::PRTF;
  object.WindowNo = static_cast<SmallInt>(theForm.DiagramWindowNo());
  object.AspectRatio = 1.0f;
  const std::int32_t width = theForm.ClientWidth();
  const std::int32_t height = theForm.ClientHeight();
  // The frame leaves a margin and ends no lower than 200: a client height of 300 gives a bottom of
  // 200, a height of 180 gives 140.
  object.theRect = {10, 20, static_cast<SmallInt>(width - 20),
                    static_cast<SmallInt>(std::min(200, height - 40))};
  theFormattedObjectPtr = &object;
}

void TDiagTextDlg::ListBox1Click(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(ListBox1.size())) return;
  ItemIndex = index;
  VariableListEntry& entry = ListBox1[static_cast<std::size_t>(index)];
  if (entry.Object < 0 && !NewStringVariable(entry)) return;
  if (entry.Object > 0) DiagramTextPtr->VarNo = static_cast<SmallInt>(entry.Object);
  SetStringList();
  Applied = false;
  if (Kind == DiagTextType::inputvar) ShowTabPosition();
}

void TDiagTextDlg::HideArrayVarsCBClick(bool checked) {
  HideArrayVarsCB = checked;
  // The variable is remembered by number, since row indexes shift when the list is rebuilt; if the
  // filter now hides it, nothing is selected.
  const std::int32_t selected = SelectedObject();
  FillList();
  ItemIndex = -1;
  for (std::size_t i = 0; i < ListBox1.size(); ++i)
    if (ListBox1[i].Object == selected) ItemIndex = static_cast<std::int32_t>(i);
}

void TDiagTextDlg::TextEditChange(const std::string& text) {
  TextEdit = text.substr(0, MaxItemText);
  Applied = false;
}

void TDiagTextDlg::NameEditChange(const std::string& name) {
  NameEdit = name;
  BoundLabelsUnderlined = !name.empty();
}

void TDiagTextDlg::PlaceTabControls() {
  MoveTop(Layout.TabEdit, Layout.DrawSubsB.Top + 18);
  MoveTop(Layout.TabLabel, Layout.TabEdit.Top + 3);
}

// Closes the gap left by the hidden parts. Each step builds on a position set before it, so the
// order must stay.
void TDiagTextDlg::ShrinkToAppearance() {
  MoveTop(Layout.GroupBox3, 4);
  MoveTop(Layout.OKBtn, Layout.GroupBox3.Bottom + 10);
  MoveTop(Layout.CancelBtn, Layout.OKBtn.Top);
  Layout.ClientHeight = Layout.CancelBtn.Bottom + 30 - TextDialogFrameHeight;
}

// Accepts whole sizes from 6 to 99; any other entry keeps the item's size, sounds an error and
// sets the focus on the field. The measured extent is dropped in both cases.
void TDiagTextDlg::SizeVExit() {
  std::int32_t size = 0;
  if (TextToInt(TrimBlanks(SizeV), size) && size >= 6 && size <= 99) {
    DiagramTextPtr->SizeNo = static_cast<SmallInt>(size);
  } else {
    Focus = TextDialogField::Size;
    PlayErrorSound();
  }
  DiagramTextPtr->theRect.Right = DiagramTextPtr->theRect.Bottom = NotMeasured;
}

void TDiagTextDlg::OpaqueBoxClick(bool checked) {
  OpaqueBox = checked;
  DiagramTextRec& item = *DiagramTextPtr;
  item.Opaque = checked;
  // Turning a drop-down item transparent resets both fill colours to white, so that the item and
  // its drop-down agree.
  if (item.DropDown && !checked) item.FillColor = item.DropDown->FillColor = 0x00FFFFFF;
}

void TDiagTextDlg::FrameBoxClick(bool checked) {
  FrameBox = checked;
  DiagramTextPtr->Box = checked;
}

void TDiagTextDlg::HideBClick(bool checked) {
  HideB = checked;
  DiagramTextPtr->Box = FrameBox;
}

void TDiagTextDlg::HorizontalBClick() {
  HorizontalB = true;
  DiagramTextPtr->Orientation = OrientationType::Horizontal;
}

void TDiagTextDlg::VerticalBClick() {
  if (DiagramTextPtr->TextType != DiagTextType::justtext) return;
  HorizontalB = false;
  DiagramTextPtr->Orientation = OrientationType::Vertical;
}

void TDiagTextDlg::TextColorBoxClick() {
  if (const auto color = ColorChoosers().Get().ChooseColor(TextColorBox)) TextColorBox = *color;
}

void TDiagTextDlg::FillColorBoxClick() {
  // An empty answer leaves the colour as it is. A chosen one switches OpaqueBox on, because
  // OKSteps writes white for an item that is not opaque.
  if (const auto color = ColorChoosers().Get().ChooseColor(FillColorBox)) {
    FillColorBox = *color;
    OpaqueBox = true;
  }
}

void TDiagTextDlg::TextColorBoxMouseUp() {
  CustomColors = {"ColorA=000000", "ColorB=FF0000", "ColorC=0000FF", "ColorD=408000",
                  "ColorE=800080", "ColorF=004080", "ColorG=00FFFF", "ColorH=00FF00",
                  "ColorI=008080", "ColorJ=FFFF80", "ColorK=808080", "ColorL=FF80FF",
                  "ColorM=C0C0C0", "ColorN=800000", "ColorO=808040", "ColorP=4080FF"};
}

// The tab order is the order of the input items in Diagram.TextList, counted within this window:
// for input, plain text, input, the last one has position 2. An item that is not counted gets the
// last position.
std::int32_t TDiagTextDlg::TabPosition() {
  std::int32_t count = 0;
  std::int32_t position = 0;
  for (const auto& item : Diagram.TextList) {
    if (item->TextType != DiagTextType::inputvar || !theForm.Holds(item->WindowNo)) continue;
    ++count;
    if (item.get() == DiagramTextPtr) position = count;
  }
  if (position == 0) position = count;
  if (position > 0) TabMax = count;
  return position;
}

void TDiagTextDlg::ShowTabPosition() { TabEdit = TabPosition(); }

// Moves the item to the place in TextList of the input item numbered TabEdit in this window. A
// position beyond the count finds no target and changes nothing.
void TDiagTextDlg::SetTabPosition() {
  if (TabEdit == HoldTabPosition) return;
  auto& list = Diagram.TextList;
  std::int32_t count = 0;
  std::size_t target = list.size();
  std::size_t from = list.size();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == DiagramTextPtr) from = i;
    if (list[i]->TextType != DiagTextType::inputvar || !theForm.Holds(list[i]->WindowNo)) continue;
    if (++count == TabEdit) target = i;
  }
  if (from == list.size() || target == list.size() || from == target) return;
  // The target index holds after the erase: in A, B, C, moving A to position 3 leaves B, C and
  // inserts at index 2, giving B, C, A; moving C to position 1 gives C, A, B.
  auto moved = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(moved));
}

// Binds the item to the variables behind its name, or releases it when the name is blank. False
// means the name was refused, with the focus set on its field.
bool TDiagTextDlg::TakeName(DiagramTextRec& item) {
  const std::string name = TrimBlanks(NameEdit);
  const bool plainText = item.TextType == DiagTextType::justtext;
  if (name.empty()) {
    item.VarNo_Left = item.VarNo_Top = item.ColorVarNo = 0;
    if (plainText) item.VarNo = 0;
    return true;
  }
  const auto binding = BindControlName(name, true);
  if (!binding) {
    Focus = TextDialogField::Name;
    return false;
  }
  item.VarNo_Left = static_cast<SmallInt>(binding->Left);
  item.VarNo_Top = static_cast<SmallInt>(binding->Top);
  item.ColorVarNo = static_cast<SmallInt>(binding->Color);
  item.HideVarNo = static_cast<SmallInt>(binding->Hide);
  if (plainText) {
    // The suffix goes before an array index: Box[2] becomes Box.text$[2]. CurrentBlock is held at
    // MainBlock so that the lookup does not depend on the block current at the time.
    std::string base = name;
    std::string index;
    if (name.back() == ']') {
      base = name.substr(0, name.find('['));
      index = name.substr(name.find('['));
    }
    const Held<BlockRec*> current(CurrentBlock, MainBlock);
    item.VarNo = static_cast<SmallInt>(FindOrAddVariable(CutName(base + ".text$" + index), 0, 0));
  }
  return true;
}

// Writes the chosen variable and its shown value into the item. The number is checked before it
// indexes MainBlock->Variable; neither 0 nor the negative new-string entry may get that far.
bool TDiagTextDlg::TakeVariable(DiagramTextRec& item) {
  if (ItemIndex < 0) {
    ShowAlert("Please select a variable from the list.", AlertWarning, true);
    Focus = TextDialogField::VariableList;
    return false;
  }
  const std::int32_t varNo = SelectedObject();
  if (!ValidMainVarNo(varNo)) {
    PlayUnexpectedSound();
    Focus = TextDialogField::VariableList;
    return false;
  }
  item.VarNo = static_cast<SmallInt>(varNo);
  item.WithUnits = ShowUnitsB;
  item.ShowVar = ShowVarNameB;
  VariableRec& var = *MainBlock->Variable[varNo];
  // A string id past the end of the pool's values is set back to 1 before the text is fetched
  // below.
  if (var.isStringVar && var.Value > StringValuesCount()) var.Value = item.Value = 1;
  DropDownAtOK(item);
  // An unset variable shows its guess value. This is read after DropDownAtOK, so a value set there
  // would reach the text.
  const Extended shown = var.Value == UnsetValue ? var.Guess : var.Value;
  // A string variable's value is the id of its text.
  item.SetText(var.isStringVar ? GetPoolString(static_cast<std::int32_t>(shown))
                               : ValueToText(var.DisplayF, shown));
  if (!var.isStringVar) {
    item.Value = shown;
    SliderAtOK(item);
  }
  if (item.TextType == DiagTextType::inputvar) SetTabPosition();
  return true;
}

// Checks and stores the dialog's fields for both OK and Apply; false keeps the dialog open. Fields
// are stored as they pass, so a later failure leaves the earlier ones in the item until Cancel
// restores the copies.
bool TDiagTextDlg::OKSteps() {
  Focus = TextDialogField::None;
  SizeVExit();
  // Clearing Focus again lets OK go on after a bad size; the item simply keeps its old one.
  Focus = TextDialogField::None;
  if (FormattedKind && formattedObject_) {
    // The formatted object passes into the Diagram's ownership and takes the place of the plain
    // text item, which is removed.
    formattedObject_->RichText = std::vector<std::uint8_t>(aRichEdit.begin(), aRichEdit.end());
    DiagramObjects.ObjectList.push_back(std::move(formattedObject_));
    theFormattedObjectPtr = nullptr;
    RemoveTextItem(DiagramTextPtr);
    DiagramTextPtr = nullptr;
    return true;
  }
  DiagramTextRec& item = *DiagramTextPtr;
  if (!MultiSelected && Kind == DiagTextType::inputvar) {
    if (ItemIndex < 0) return false;
    if (SelectedObject() < 0) {
      // The new-string entry is still unnamed: OK goes on and the variable
      // check refuses it again.
      PlayUnexpectedSound();
    } else if (SliderBoxVisible) {
      if (!ReadSliderRange()) return false;
    } else {
      item.DropDownIndex = 0;
      item.Slider.reset();
    }
  }
  if (MultiSelected) {
    ApplyMultiSelection();
    return true;
  }
  // Applied means no tracked entry changed since the last Apply, so the item prepared for the next
  // entry is removed if it still has the placeholder text.
  if (Applied) {
    if (IsNewText(item.theText)) {
      RemoveTextItem(DiagramTextPtr);
      DiagramTextPtr = nullptr;
    }
    return true;
  }
  item.Hidden = HideB;
  item.TextColor = TextColorBox;
  item.FillColor = OpaqueBox ? FillColorBox : 0x00FFFFFF;
  if (item.DropDown) {
    item.DropDown->TextColor = item.TextColor;
    item.DropDown->FillColor = item.FillColor;
  }
  item.FontNo = static_cast<SmallInt>(SFontBox);
  item.StyleNo = static_cast<SmallInt>(PackTextStyle({BoldOn, ItalicOn, UnderlineOn}));
  if (PositionBoxVisible) {
    std::int32_t left = 0;
    std::int32_t top = 0;
    if (!TextToInt(TrimBlanks(LeftEdit), left)) {
      Focus = TextDialogField::Left;
      PlayErrorSound();
      return false;
    }
    if (!TextToInt(TrimBlanks(TopEdit), top)) {
      Focus = TextDialogField::Top;
      PlayErrorSound();
      return false;
    }
    // Compared before the new position is stored; a moved item has to be measured again.
    if (left != item.theRect.Left || top != item.theRect.Top)
      item.theRect.Right = item.theRect.Bottom = NotMeasured;
    item.theRect.Left = static_cast<SmallInt>(left);
    item.theRect.Top = static_cast<SmallInt>(top);
  }
  // TakeName sets this when a name binds but does not clear it for a blank one, so it is cleared
  // first.
  item.HideVarNo = 0;
  if (!TakeName(item)) return false;
  if (Kind == DiagTextType::justtext) {
    item.SetText(TextEdit);
    // Must follow SetText, which stores the entry whose keywords are replaced here. A code drawn
    // over the word makes the measured height out of date.
    if (ReplaceAccentKeywords(item.theText)) item.theRect.Bottom = NotMeasured;
    return true;
  }
  return TakeVariable(item);
}

// Spreads to the selected items just the settings that differ from Backup, so the others keep
// their own values: changing size 12 to 14 leaves differing colours alone.
void TDiagTextDlg::ApplyMultiSelection() {
  const DiagramTextRec& first = *DiagramTextPtr;
  // Font, colours and style are compared from the dialog fields, while size, opacity and frame
  // come from the item, where their handlers have already stored them.
  const bool font = SFontBox != Backup.FontNo;
  const bool size = first.SizeNo != Backup.SizeNo;
  const bool textColor = TextColorBox != Backup.TextColor;
  const bool fillColor = OpaqueBox && FillColorBox != Backup.FillColor;
  const SmallInt style = static_cast<SmallInt>(PackTextStyle({BoldOn, ItalicOn, UnderlineOn}));
  const bool styleChanged = style != Backup.StyleNo;
  const bool opaque = first.Opaque != Backup.Opaque;
  const bool frame = first.Box != Backup.Box;
  // Copied out because the first item can itself be among those changed in the loop.
  const SmallInt sizeNo = first.SizeNo;
  const bool opaqueNow = first.Opaque;
  const bool boxNow = first.Box;
  for (const auto& item : Diagram.TextList) {
    if (!item->Selected || !theForm.Holds(item->WindowNo)) continue;
    if (font) {
      item->FontNo = static_cast<SmallInt>(SFontBox);
      if (item->TextType != DiagTextType::inputvar) {
        item->DropDown.reset();
        item->Slider.reset();
      }
    }
    if (size) item->SizeNo = sizeNo;
    if (textColor) item->TextColor = TextColorBox;
    if (fillColor) {
      item->FillColor = FillColorBox;
      item->Opaque = true;
    }
    if (styleChanged) item->StyleNo = style;
    if (opaque) item->Opaque = opaqueNow;
    if (frame) item->Box = boxNow;
    if (font || size || styleChanged) item->theRect.Right = item->theRect.Bottom = NotMeasured;
  }
}

void TDiagTextDlg::FinishOK() {
  model_.InvalidateAllWindows();
  DocumentSaved = false;
  Closed = true;
}

bool TDiagTextDlg::OKBtnClick() {
  if (!OKSteps()) return false;
  FinishOK();
  return true;
}

// Stores the item and, when adding, prepares the next one: another placeholder of the same kind,
// with the top entry 25 further down, so 50 becomes 75.
void TDiagTextDlg::ApplyClick() {
  const bool applied = Applied;
  if (!OKSteps()) return;
  if (FirstNewTextPtr == nullptr) FirstNewTextPtr = DiagramTextPtr;
  model_.InvalidateAllWindows();
  DocumentSaved = false;
  if (!isNew || applied || DiagramTextPtr == nullptr) return;
  const DiagTextType kind = DiagramTextPtr->TextType;
  DiagramTextPtr = &NewDiagramText(model_, "new text", FirstNewTextPtr->TextType);
  DiagramTextPtr->TextType = kind;
  TextEdit = "new text";
  std::int32_t top = 0;
  if (TextToInt(TrimBlanks(TopEdit), top)) TopEdit = std::to_string(top + 25);
  // Until an entry that clears this flag changes, OK treats the prepared item as a leftover and
  // removes it.
  Applied = true;
}

void TDiagTextDlg::DeleteBtnClick() {
  const auto& list = Diagram.TextList;
  // The pointer can be null here, so its address is looked for in the list before anything is
  // removed.
  const bool listed = std::any_of(
      list.begin(), list.end(), [this](const auto& item) { return item.get() == DiagramTextPtr; });
  if (listed) {
    RemoveTextItem(DiagramTextPtr);
    DiagramTextPtr = nullptr;
    model_.InvalidateAllWindows();
  }
  theForm.ActiveControl = nullptr;
  DocumentSaved = false;
  Closed = true;
}

void TDiagTextDlg::CancelBtnClick() {
  formattedObject_.reset();
  theFormattedObjectPtr = nullptr;
  // After the swap backupTextList_ holds the edited items, which stay allocated until FormDestroy
  // clears it; items added in the dialog leave the Diagram with them.
  std::swap(Diagram.TextList, backupTextList_);
  DiagramTextPtr = nullptr;
  // The items the windows point at are the ones put aside, freed when the
  // dialog closes.
  model_.ForgetItemsInAllWindows();
  model_.DisposeBackup();
  model_.InvalidateAllWindows();
  Closed = true;
}

// Final steps after OK, Delete and Cancel alike, called by the destructor. It frees the items put
// aside, brings this window's items back from negative positions, drops the selection and clears
// DialogActive.
void TDiagTextDlg::FormDestroy() {
  backupTextList_.clear();
  for (const auto& item : Diagram.TextList) {
    if (!theForm.Holds(item->WindowNo)) continue;
    SmallRect& r = item->theRect;
    theForm.MinMax.Bottom = std::max<std::int32_t>(theForm.MinMax.Bottom, r.Top + 15);
    if (r.Left < 0) {
      // The right edge moves with the left one, and must do so before Left is overwritten: Left
      // -10 and Right 40 become 5 and 55, still 50 wide. An unmeasured edge keeps its marker.
      if (r.Right != NotMeasured) r.Right = static_cast<SmallInt>(r.Right + 5 - r.Left);
      r.Left = 5;
    }
    if (r.Top < 0) {
      if (r.Bottom != NotMeasured) r.Bottom = static_cast<SmallInt>(r.Bottom + 5 - r.Top);
      r.Top = 5;
    }
  }
  model_.UnselectAll(theForm);
  model_.FormResize(theForm);
  theForm.ETextPtr = nullptr;
  model_.MainWindow().ETextPtr = nullptr;
  DialogActive = false;
}

}  // namespace zol
