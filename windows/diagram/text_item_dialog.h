// The text item dialog of a Diagram window: creates and edits plain text,
// input, output and formatted text items, and changes the font, size,
// colours, style and frame of several selected items at once.  It edits
// the live records and, on Cancel, brings back the copy of every text item
// that it took when it opened.  The view shows the entries below and calls
// the handlers; a false OKBtnClick keeps the dialog open with Focus naming
// the entry to focus and select.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/palette.h"
#include "diagram/diagram_records.h"
#include "windows/diagram/text_item_dialog_layout.h"

namespace zol {

class DiagramModel;
class TGetDiagramStrings;
struct DiagramWindowState;
struct PlotObjectRec;

// A new text item appended to the text items: text s, kind textType, hidden,
// placed below the newest item of its kind in the front window (see the
// source), in the window that is in front, the document marked changed.
DiagramTextRec& NewDiagramText(DiagramModel& model, const std::string& s, DiagTextType textType);

// The first lines of a new formatted text object, as rich text.
std::string FormattedTextInvitation();

// The entry of the variable list that asks for a new string variable.
inline constexpr std::int32_t NewStringVariableObject = -999;
inline constexpr const char* NewStringVariableEntry = "*** New String Variable ***";

struct VariableListEntry {
  std::string Text;
  std::int32_t Object = 0;
};

// The entries that refuse an OK.
enum class TextDialogField { None, Size, Left, Top, Name, VariableList, SliderMin, SliderMax };

class TDiagTextDlg {
 public:
  TDiagTextDlg(DiagramModel& model, DiagramWindowState& form, DiagramTextRec* item);
  virtual ~TDiagTextDlg();
  TDiagTextDlg(const TDiagTextDlg&) = delete;
  TDiagTextDlg& operator=(const TDiagTextDlg&) = delete;

  // What the dialog asks the user, through the registered views
  // (item_dialog_runs.h): the name of a new string variable (nothing when
  // cancelled), and the allowable-strings dialog (true: OK).
  virtual std::optional<std::string> AskNewStringVariable();
  virtual bool ShowStringsDialog(TGetDiagramStrings& dialog);

  DiagramWindowState& theForm;
  DiagramTextRec* DiagramTextPtr = nullptr;
  bool isNew = false;
  bool ShowApplyButton = false;
  DiagramTextRec* FirstNewTextPtr = nullptr;
  DiagramTextRec Backup;
  bool BoldOn = false;
  bool ItalicOn = false;
  bool UnderlineOn = false;
  bool Applied = false;
  bool MultiSelected = false;
  std::int32_t HoldTabPosition = -1;
  PlotObjectRec* theFormattedObjectPtr = nullptr;
  bool StartUp = false;

  // The entries.
  std::string Caption;
  DiagTextType Kind = DiagTextType::justtext;
  bool FormattedKind = false;
  bool FormattedTextRBEnabled = false;
  bool InputRBEnabled = true;
  bool OutputRBEnabled = true;
  bool KindVisible = true;
  std::string VariableListCaption;
  bool VariableListVisible = false;
  std::vector<VariableListEntry> ListBox1;
  std::int32_t ItemIndex = -1;
  bool HideArrayVarsCB = false;
  bool HideArrayVarsCBEnabled = true;
  std::string TextEdit = "New Text";
  std::int32_t TextSelStart = 0;
  std::int32_t TextSelLength = 0;
  bool TextEditVisible = true;
  bool TextFormatBoxVisible = true;
  // The rich text of a new formatted text object, at first a few lines
  // that say how to use it.
  std::string aRichEdit = FormattedTextInvitation();
  bool ShowVarNameB = true;
  bool ShowVarNameBVisible = false;
  bool ShowUnitsB = true;
  bool ShowUnitsBVisible = false;
  std::string ShowUnitsBCaption = "Include units";
  bool EditButtonVisible = false;
  bool DrawSubsB = false;
  bool DrawSubsBVisible = false;
  bool TabVisible = false;
  std::int32_t TabEdit = 0;
  std::int32_t TabMax = 0;
  bool SliderCB = false;
  bool SliderCBVisible = false;
  bool SliderBoxVisible = false;
  std::string SliderMinEdit;
  std::string SliderMaxEdit;
  std::int32_t SliderWidthSpin = 100;
  bool SliderIntegerCB = false;
  bool SliderShowValueCB = true;
  static constexpr std::int32_t SliderMinWidth = 50;
  static constexpr std::int32_t SliderMaxWidth = 200;
  bool GroupBox3Visible = true;
  std::int32_t SFontBox = 0;
  std::string SizeV = "10";
  TColor TextColorBox = 0;
  bool OpaqueBox = true;
  TColor FillColorBox = 0x00FFFFFF;
  bool FrameBox = false;
  bool HideB = false;
  bool HorizontalB = true;
  bool OrientationEnabled = true;
  bool PositionBoxVisible = true;
  std::string LeftEdit;
  std::string TopEdit;
  std::string NameEdit;
  bool NameVisible = true;
  // A name binds the labelled entries to variables: their labels (left,
  // top, colour, hide and text) are underlined.
  bool BoundLabelsUnderlined = false;
  static constexpr std::size_t NameEditLength = 20;
  bool ApplyVisible = false;
  std::string ApplyCaption = "Apply";
  bool DeleteVisible = false;
  TextDialogField Focus = TextDialogField::None;
  TextDialogLayout Layout = DesignedTextDialogLayout();
  // The dialog has closed (OK, Delete or Cancel).
  bool Closed = false;

  void FormActivate();
  void LoadItemFields();
  void FillList();
  void TextRBClick();
  void InputRBClick();
  void OutputRBClick();
  void FormattedTextRBClick();
  void ListBox1Click(std::int32_t index);
  void HideArrayVarsCBClick(bool checked);
  void TextEditChange(const std::string& text);
  void NameEditChange(const std::string& name);
  void SizeVExit();
  void OpaqueBoxClick(bool checked);
  void FrameBoxClick(bool checked);
  void HideBClick(bool checked);
  void HorizontalBClick();
  void VerticalBClick();
  void TextColorBoxClick();
  void FillColorBoxClick();
  // The right button released on the text colour box: the shared colour
  // dialog's custom colours become a fixed set.
  void TextColorBoxMouseUp();

  std::int32_t TabPosition();
  void SetTabPosition();

  // The drop-down and slider options of input items
  // (text_item_input_options.cpp).
  void SetStringList();
  void ShowUnitsBClick(bool checked);
  void EditButtonClick();
  void EditStrings();
  void SetDropDownFont();
  void SliderCBClick(bool checked);
  void SliderBoxShow();
  void SliderBoxHide();

  // OK: false keeps the dialog open.  Apply runs OK's steps and prepares
  // the next new item.  Delete removes the item.  Cancel brings back the
  // items as they were.
  bool OKBtnClick();
  void ApplyClick();
  void DeleteBtnClick();
  void CancelBtnClick();

  // The selected list entry's object, 0 with none.
  std::int32_t SelectedObject() const;

 private:
  DiagramModel& model_;
  std::vector<std::unique_ptr<DiagramTextRec>> backupTextList_;
  std::unique_ptr<PlotObjectRec> formattedObject_;

  void BackupTextItems();
  // What input and output items show: the variable list under caption.
  void ShowVariableList(const char* caption, DiagTextType kind);
  void NewFormattedTextObject();
  void ShowTabPosition();
  // The tab order controls stand under "Format display".
  void PlaceTabControls();
  // Multi-selection shows only the appearance box and OK and Cancel.
  void ShrinkToAppearance();
  void MoveButtonsBelowSliderBox(std::int32_t by);
  bool OKSteps();
  void ApplyMultiSelection();
  bool TakeName(DiagramTextRec& item);
  bool TakeVariable(DiagramTextRec& item);
  bool ReadSliderRange();
  void DropDownAtOK(DiagramTextRec& item);
  void SliderAtOK(DiagramTextRec& item);
  bool NewStringVariable(VariableListEntry& entry);
  void FinishOK();
  void FormDestroy();
};

// Removes the item from the text items (nothing when it is not there).
void RemoveTextItem(DiagramTextRec* item);

}  // namespace zol
