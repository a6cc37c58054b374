/*
 * Turns the diagram's buttons into the general diagram text records of a document and back.
 * StoredButtonRecord fills a blank record by kind, and the function that makes that kind of button
 * reads the same fields again; since a field can mean different things for different kinds, the
 * two sides must be changed together. On reading, MakeButtonFromRecord picks the function by
 * TextType, and NewButton appends the button to Diagram.ButtonList. The hot areas must be in place
 * before that, because their number decides which windows exist. Variable numbers pass through the
 * renumbering on writing only.
 */
#include "files/document_diagram_buttons.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/sounds.h"
#include "core/windows/diagram_window.h"
#include "diagram/button_glyph.h"
#include "diagram/diagram_items.h"
#include "files/diagram_text_records.h"

namespace zol {

namespace {

// Versions from which a kind stores its position variables, and from which
// a hidden button of a kind is made.
constexpr double PlotPlaceVariablesFrom = 8.189;
constexpr double LinkPlaceVariablesFrom = 7.025;
constexpr double SavePlaceVariablesFrom = 7.043;
constexpr double HelpPlaceVariablesFrom = 7.04;
// A hidden record from an older document is dropped, not shown; a document of exactly this version
// already gets its button.
constexpr double HiddenCalcButtonFrom = 6.757;
constexpr double HiddenSaveButtonFrom = 7.143;
constexpr double HiddenHelpButtonFrom = 7.141;

// Marks of the picture in Justification.
constexpr SmallInt PictureFileMark = -1;
// Also negative, so it has to be tested before the general "below zero means a picture file".
constexpr SmallInt TransparentMark = -3;
// Reading splits at the first one, so everything behind it belongs to the file name.
constexpr char FileSeparator = '\x01';

// The picture text: the picture file, else the caption.
std::string PictureText(const DiagramButtonRec& button) {
  // With a picture file the caption itself is not stored: the file name takes its place, and the
  // mark in Justification tells the reader which of the two it is.
  return button.GlyphFileName.empty() ? button.Caption : button.GlyphFileName;
}

// -1 for a picture file, 1 for the standard picture, 0 for a plain caption. Plot and print buttons
// are read back by the sign alone.
SmallInt PictureMark(const DiagramButtonRec& button) {
  if (!button.GlyphFileName.empty()) return PictureFileMark;
  return button.ShowsGlyph ? 1 : 0;
}

std::int32_t StoredWindow(const DiagramButtonRec& button) {
  // A window number that did not exist on reading is written back as it was. With 3 hot areas, a
  // button for window 7 is shown in window 0, but 7 is stored again.
  return button.StoredWindowNo.value_or(button.WindowNo);
}

void StorePlaceVariables(DiagramTextRec& r, const DiagramButtonRec& button,
                         const VariableRenumbering& numbers) {
  r.VarNo_Left = numbers.Map(button.VarNo[0]);
  r.VarNo_Top = numbers.Map(button.VarNo[1]);
}

// Window 0 is the main window, and the hot areas' windows are numbered from 1 up to this count.
std::int32_t HotAreaCount() { return static_cast<std::int32_t>(Diagram.HotAreaList.size()); }

// A new button of the record's place and size, appended to ButtonList, at
// home in window windowNo (a window that does not exist: the main window,
// the number kept).
DiagramButtonRec& NewButton(const DiagramTextRec& record, TButtonType type, std::int32_t windowNo) {
  auto button = std::make_unique<DiagramButtonRec>();
  button->ButtonType = type;
  button->Left = button->HoldLeft = std::max<std::int32_t>(record.theRect.Left, 0);
  button->Top = button->HoldTop = std::max<std::int32_t>(record.theRect.Top, 0);
  // Width and height come from the record's own corners, not from the clamped place: Left -10 and
  // Right 50 give a button at 0 that is 60 wide.
  button->Width = record.theRect.Right - record.theRect.Left;
  button->Height = record.theRect.Bottom - record.theRect.Top;
  button->Visible = record.Box;
  button->MoveButton = false;
  if (windowNo < 0 || windowNo > HotAreaCount()) {
    button->StoredWindowNo = windowNo;
    windowNo = 0;
  }
  button->WindowNo = windowNo;
  // The list owns the button through a pointer, so the returned reference stays good when the list
  // grows later.
  Diagram.ButtonList.push_back(std::move(button));
  return *Diagram.ButtonList.back();
}

// The picture file named by the caption; a picture that loads takes the
// caption's place.
void UsePictureFile(DiagramButtonRec& button) {
  // The caption must already hold the record's text, which for a negative mark is the file name.
  button.GlyphFileName = button.Caption;
  AssignGlyph(button);
}

// "caption chr(1) file" split at the first chr(1).
void SplitCaptionAndFile(DiagramButtonRec& button, const std::string& text) {
  const std::size_t at = text.find(FileSeparator);
  // Without a separator find gives npos, so the whole text becomes the caption and the file name
  // is emptied.
  button.Caption = text.substr(0, at);
  button.LinkButtonFileName = at == std::string::npos ? std::string() : text.substr(at + 1);
}

void RestorePlaceVariables(DiagramButtonRec& button, const DiagramTextRec& record) {
  button.VarNo[0] = record.VarNo_Left;
  button.VarNo[1] = record.VarNo_Top;
}

// Save, load and help buttons share their record.
void MakeFileButton(const DiagramTextRec& record, double version, TButtonType type,
                    double placeVariablesFrom) {
  DiagramButtonRec& button = NewButton(record, type, record.WindowNo);
  SplitCaptionAndFile(button, record.theText);
  button.Hidden = record.Hidden;
  // For save and load buttons this is a variable number, and the writer renumbers it; a help
  // button has none and stores 0.
  button.LinkButtonNo = type == TButtonType::HelpBButton ? 0 : record.VarNo;
  if (version >= placeVariablesFrom) RestorePlaceVariables(button, record);
  button.ShowsGlyph = !record.Opaque;
  // Both are needed here: a file mark without the picture flag leaves the text as a plain caption.
  if (button.ShowsGlyph && record.Justification < 0) UsePictureFile(button);
}

}  // namespace

DiagramTextRec StoredButtonRecord(const DiagramButtonRec& button,
                                  const VariableRenumbering& numbers) {
  // Starts from a blank record, so fields that a kind does not use hold the same values whatever
  // the button contains.
  DiagramTextRec r = BlankDiagramRecord();
  r.theRect = {SmallField(button.Left), SmallField(button.Top),
               SmallField(button.Left + button.Width), SmallField(button.Top + button.Height)};
  r.Box = button.Visible;
  r.SliderShowValue = true;
  // Caption or picture file, then the linked file. Link, save, load and help buttons store this
  // text; the separator is there even when no file is named.
  const std::string withFile = PictureText(button) + FileSeparator + button.LinkButtonFileName;
  // Plot, link, print and movie buttons keep the window in DropDownIndex, the others in WindowNo.
  // The calculate button needs DropDownIndex for its table.
  const SmallInt window = SmallField(StoredWindow(button));
  switch (button.ButtonType) {
    case TButtonType::PlotBButton:
      r.TextType = DiagTextType::PlotButton;
      r.VarNo = SmallField(button.Tag);
      r.DropDownIndex = window;
      r.Justification = PictureMark(button);
      StorePlaceVariables(r, button, numbers);
      r.HideVarNo = numbers.Map(button.HideVarNo);
      r.theText = PictureText(button);
      break;
    case TButtonType::LinkBButton:
      r.TextType = DiagTextType::LinkButton;
      r.VarNo = SmallField(button.LinkButtonNo);
      r.DropDownIndex = window;
      // Transparent comes first and hides a picture file; without either, the number of the
      // standard picture is stored, and 0 means none.
      r.Justification = button.GlyphInd == TransparentGlyph ? TransparentMark
                        : button.GlyphFileName.empty()      ? SmallField(button.LinkBitmapNo)
                                                            : PictureFileMark;
      StorePlaceVariables(r, button, numbers);
      r.HideVarNo = numbers.Map(button.HideVarNo);
      r.Hidden = button.Hidden;
      r.theText = withFile;
      break;
    case TButtonType::PrintBButton:
      r.TextType = DiagTextType::PrintButton;
      r.VarNo = SmallField(button.LinkButtonNo);
      r.DropDownIndex = window;
      r.Justification = PictureMark(button);
      r.theText = PictureText(button);
      break;
    case TButtonType::MovieBButton:
      r.TextType = DiagTextType::MovieButton;
      r.VarNo = SmallField(button.LinkButtonNo);
      r.DropDownIndex = window;
      r.Justification = SmallField(button.LinkBitmapNo);
      // A movie button borrows fields that have nothing to do with text: Hidden carries
      // ShowButtons, and the two width fields carry the native size.
      r.Hidden = button.ShowButtons;
      r.WithUnits = button.AutoRepeat;
      r.ShowVar = button.LockAspect;
      r.Opaque = button.WithSound;
      r.VarNameWidth = button.NativeW;
      r.UnitsWidth = button.NativeH;
      // A movie has four variables, so they use the colour, size, font and style fields instead of
      // VarNo_Left and VarNo_Top.
      r.ColorVarNo = numbers.Map(button.VarNo[0]);
      r.SizeNo = numbers.Map(button.VarNo[1]);
      r.FontNo = numbers.Map(button.VarNo[2]);
      r.StyleNo = numbers.Map(button.VarNo[3]);
      r.theText = button.LinkButtonFileName;
      break;
    case TButtonType::CalcBButton:
      r.TextType = DiagTextType::CalcButton;
      r.VarNo = SmallField(button.Tag);
      r.DropDownIndex = SmallField(button.CalcButtonTableID);
      r.WindowNo = window;
      r.Justification = button.GlyphFileName.empty() ? SmallInt{0} : PictureFileMark;
      // The picture flag is stored inverted here, because Justification holds only 0 or the file
      // mark for this kind.
      r.SliderShowValue = !button.ShowsGlyph;
      r.Hidden = button.Hidden;
      r.Opaque = button.SkipCalcButtonConfirms;
      r.HideVarNo = numbers.Map(button.HideVarNo);
      StorePlaceVariables(r, button, numbers);
      r.theText = PictureText(button);
      break;
    case TButtonType::HelpBButton:
    case TButtonType::SaveBButton:
    case TButtonType::LoadBButton: {
      const bool help = button.ButtonType == TButtonType::HelpBButton;
      r.TextType = help                                            ? DiagTextType::HelpButton
                   : button.ButtonType == TButtonType::SaveBButton ? DiagTextType::SaveButton
                                                                   : DiagTextType::LoadButton;
      r.VarNo = help ? SmallInt{0} : numbers.Map(button.LinkButtonNo);
      r.WindowNo = window;
      r.Justification = button.GlyphFileName.empty() ? SmallInt{0} : PictureFileMark;
      // Inverted as well: Opaque set means that no picture is shown, which MakeFileButton turns
      // round again.
      r.Opaque = !button.ShowsGlyph;
      r.Hidden = button.Hidden;
      StorePlaceVariables(r, button, numbers);
      r.theText = withFile;
      break;
    }
  }
  return r;
}

// Records follow in list order, which becomes the order of ButtonList on reading. No count is
// written here.
void WriteDiagramButtons(ByteWriter& out, const VariableRenumbering& numbers) {
  for (const auto& button : Diagram.ButtonList)
    WriteDiagramTextRecord(out, StoredButtonRecord(*button, numbers));
}

void MakeCalcButtonFromRecord(const DiagramTextRec& record, double /*version*/) {
  DiagramButtonRec& button = NewButton(record, TButtonType::CalcBButton, record.WindowNo);
  button.Caption = record.theText;
  button.Tag = record.VarNo;
  button.CalcButtonTableID = record.DropDownIndex;
  button.Hidden = record.Hidden;
  button.ShowsGlyph = !record.SliderShowValue;
  // As for file buttons, the mark counts only when the picture flag is on. UsePictureFile needs
  // the caption set above.
  if (button.ShowsGlyph && record.Justification < 0) UsePictureFile(button);
  button.SkipCalcButtonConfirms = record.Opaque;
  button.HideVarNo = record.HideVarNo;
  RestorePlaceVariables(button, record);
}

void MakePlotButtonFromRecord(const DiagramTextRec& record, double version) {
  DiagramButtonRec& button = NewButton(record, TButtonType::PlotBButton, record.DropDownIndex);
  button.Caption = record.theText;
  button.Tag = record.VarNo;
  // Records of older documents do not hold these numbers, so the new button keeps its initial
  // ones.
  if (version >= PlotPlaceVariablesFrom) {
    RestorePlaceVariables(button, record);
    button.HideVarNo = record.HideVarNo;
  }
  button.LinkButtonNo = -1;
  button.ShowsGlyph = record.Justification > 0;
  if (record.Justification < 0) UsePictureFile(button);
}

void MakeLinkButtonFromRecord(const DiagramTextRec& record, double version) {
  DiagramButtonRec& button = NewButton(record, TButtonType::LinkBButton, record.DropDownIndex);
  SplitCaptionAndFile(button, record.theText);
  button.LinkButtonNo = record.VarNo;
  if (version >= LinkPlaceVariablesFrom) {
    RestorePlaceVariables(button, record);
    button.HideVarNo = record.HideVarNo;
  }
  button.Hidden = record.Hidden;
  button.LinkBitmapNo = record.Justification;
  // The order of the tests matters: above zero is a standard picture, -3 transparent, any other
  // negative number a picture file. Zero falls through and leaves the picture fields as NewButton
  // made them.
  if (record.Justification > 0) {
    button.GlyphInd = StandardGlyph;
    button.ShowsGlyph = true;
  } else if (record.Justification == TransparentMark) {
    button.GlyphInd = TransparentGlyph;
    // A transparent button is hidden even if the record says otherwise.
    button.Hidden = true;
  } else if (record.Justification < 0) {
    button.GlyphInd = FileGlyph;
    UsePictureFile(button);
  }
}

void MakeMovieButtonFromRecord(const DiagramTextRec& record, double /*version*/) {
  DiagramButtonRec& button = NewButton(record, TButtonType::MovieBButton, record.DropDownIndex);
  button.LinkButtonFileName = record.theText;
  button.LinkButtonNo = record.VarNo;
  button.LinkBitmapNo = record.Justification;
  button.ShowButtons = record.Hidden;
  button.AutoRepeat = record.WithUnits;
  button.LockAspect = record.ShowVar;
  button.WithSound = record.Opaque;
  button.NativeW = record.VarNameWidth;
  button.NativeH = record.UnitsWidth;
  button.VarNo = {record.ColorVarNo, record.SizeNo, record.FontNo, record.StyleNo};
  // The button was appended last, so its index is the list's size less one. The call comes after
  // the fields are filled, as it works on the button in the list.
  WindowOf<DiagramWindow>().StepMovie(static_cast<std::int32_t>(Diagram.ButtonList.size()) - 1);
}

void MakePrintButtonFromRecord(const DiagramTextRec& record, double /*version*/) {
  // A print button for a window that does not exist is dropped, while the other kinds move to the
  // main window. With 3 hot areas, window 4 gives no button. A negative number passes and is
  // handled by NewButton.
  if (record.DropDownIndex > HotAreaCount()) return;
  DiagramButtonRec& button = NewButton(record, TButtonType::PrintBButton, record.DropDownIndex);
  button.Caption = record.theText;
  button.Tag = record.VarNo;
  // Only 0 and 1 are accepted, anything else becomes 0. Tag keeps the number as read, but the
  // writer stores LinkButtonNo, so a 5 is saved as 0.
  button.LinkButtonNo = record.VarNo == 0 || record.VarNo == 1 ? record.VarNo : 0;
  button.ShowsGlyph = record.Justification > 0;
  if (record.Justification < 0) UsePictureFile(button);
}

void MakeSaveButtonFromRecord(const DiagramTextRec& record, double version) {
  MakeFileButton(record, version, TButtonType::SaveBButton, SavePlaceVariablesFrom);
}

void MakeLoadButtonFromRecord(const DiagramTextRec& record, double version) {
  // Load buttons share the version limit of save buttons.
  MakeFileButton(record, version, TButtonType::LoadBButton, SavePlaceVariablesFrom);
}

void MakeHelpButtonFromRecord(const DiagramTextRec& record, double version) {
  MakeFileButton(record, version, TButtonType::HelpBButton, HelpPlaceVariablesFrom);
}

// Rejects records before any button is made: the functions called from here append to ButtonList
// at once and do not test for hidden buttons of old versions themselves. Records of other types
// are ignored.
void MakeButtonFromRecord(const DiagramTextRec& record, double version) {
  const bool hidden = record.Hidden;
  switch (record.TextType) {
    case DiagTextType::CalcButton:
      // A calculate button with neither width nor height is answered with a sound and not made; if
      // only one of them is zero, it is.
      if (record.theRect.Right == record.theRect.Left &&
          record.theRect.Bottom == record.theRect.Top) {
        PlayUnexpectedSound();
        return;
      }
      if (hidden && version < HiddenCalcButtonFrom) return;
      MakeCalcButtonFromRecord(record, version);
      return;
    case DiagTextType::PlotButton: MakePlotButtonFromRecord(record, version); return;
    case DiagTextType::LinkButton: MakeLinkButtonFromRecord(record, version); return;
    case DiagTextType::MovieButton: MakeMovieButtonFromRecord(record, version); return;
    case DiagTextType::PrintButton: MakePrintButtonFromRecord(record, version); return;
    case DiagTextType::SaveButton:
      if (!(hidden && version < HiddenSaveButtonFrom)) MakeSaveButtonFromRecord(record, version);
      return;
    case DiagTextType::LoadButton:
      if (!(hidden && version < HiddenSaveButtonFrom)) MakeLoadButtonFromRecord(record, version);
      return;
    case DiagTextType::HelpButton:
      if (!(hidden && version < HiddenHelpButtonFrom)) MakeHelpButtonFromRecord(record, version);
      return;
    default: return;
  }
}

// Collects the numbers that StoredButtonRecord passes through the renumbering. LinkButtonNo is
// added for save and load buttons only, since for other kinds it is not a variable number. Nothing
// is filtered, so a number used twice appears twice; a new variable field of a button has to be
// added here too.
std::vector<int> DiagramButtonVariableNumbers() {
  std::vector<int> numbers;
  for (const auto& button : Diagram.ButtonList) {
    numbers.insert(numbers.end(), button->VarNo.begin(), button->VarNo.end());
    numbers.push_back(button->HideVarNo);
    if (button->ButtonType == TButtonType::SaveBButton ||
        button->ButtonType == TButtonType::LoadBButton)
      numbers.push_back(button->LinkButtonNo);
  }
  return numbers;
}

}  // namespace zol
