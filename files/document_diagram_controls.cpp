/*
 * Converts the check boxes and radio groups held in Diagram's lists to stored entries and back. An
 * entry is a plot object record whose general fields are reused for the control's settings,
 * followed by length-prefixed texts. ControlRecord and ReadControlFields are the two halves of one
 * field mapping, and each Write function has a Read function that takes the texts in the same
 * order, so a change on one side needs its match on the other. The readers get a record that the
 * caller has already decoded and take only the texts from the scan, building the control apart and
 * adding it to Diagram's list as their last step.
 */
#include "files/document_diagram_controls.h"

#include "core/charsets.h"
#include "core/held_value.h"
#include "core/number_text.h"
#include "diagram/command_lines.h"
#include "diagram/diagram_items.h"
#include "files/diagram_section_scan.h"
#include "files/document_header.h"

namespace zol {

namespace {

// Documents from this version on keep a check box's state.
constexpr double CheckedStateFrom = 7.809;

// --- Writing -------------------------------------------------------------

void PutCountedText(ByteWriter& out, const std::string& text) {
  out.PutInt32(static_cast<std::int32_t>(text.size()));
  out.PutBytes(text.data(), text.size());
}

// A caption with its terminating NUL.
void PutCaption(ByteWriter& out, const std::string& caption) {
  // The cut comes before the NUL is added, so the stored length is at most MaxItemText + 1. "Run"
  // is stored as length 4, an empty caption as length 1.
  PutCountedText(out, caption.substr(0, MaxItemText) + '\0');
}

// The record fields that check boxes and radio groups fill alike.
PlotObjectRec ControlRecord(const DiagramChoiceControlRec& control, PlotObjecttype type,
                            const VariableRenumbering& numbers) {
  PlotObjectRec r;
  r.ObjectType = type;
  r.LineNo = control.FontSize;
  // The last two values are the width and height, not the right and bottom edges;
  // ReadControlFields takes them back from Right and Bottom. The position comes from HoldLeft and
  // HoldTop, not from Left and Top.
  r.theRect = {static_cast<SmallInt>(control.HoldLeft), static_cast<SmallInt>(control.HoldTop),
               static_cast<SmallInt>(control.Width), static_cast<SmallInt>(control.Height)};
  r.LineColor = control.FontColor;
  r.ArrowHead = static_cast<ArrowHeadType>(control.FontStyle);
  r.SingleArrow = control.ExecuteonChange;
  r.WindowNo = static_cast<SmallInt>(control.WindowNo);
  r.HideVarNo = numbers.Map(control.HideVarNo);
  r.Hide = control.Hidden;
  // The record's VarNo is used from index 1, so control.VarNo[0] goes to r.VarNo[1];
  // ReadControlFields undoes the same shift.
  for (std::size_t i = 0; i < control.VarNo.size(); ++i)
    r.VarNo[i + 1] = numbers.Map(control.VarNo[i]);
  r.AspectRatio = 0.0F;
  return r;
}

// --- Reading -------------------------------------------------------------

// An int32 length and that many bytes; a negative length or one past the
// bytes left damages the section.
bool TakeCountedText(SectionScan& scan, std::string& text) {
  // Kept so that a negative length is reported at the length itself, not at the byte after it.
  const std::size_t at = scan.Position();
  const std::int32_t n = scan.Int32();
  if (scan.Failed()) return false;
  if (n < 0) {
    scan.Fail(at);
    return false;
  }
  // Checked before the resize, so that a damaged length cannot ask for memory far beyond what the
  // document holds.
  if (!scan.Has(static_cast<std::size_t>(n))) return false;
  text.resize(static_cast<std::size_t>(n));
  return scan.Take(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
}

// A caption: the text up to its first NUL, cut to a short string.
bool TakeCaption(SectionScan& scan, std::string& caption) {
  if (!TakeCountedText(scan, caption)) return false;
  // Without a NUL, find gives npos and the first substr keeps the whole text. The second bounds
  // captions stored longer than MaxItemText.
  caption = caption.substr(0, caption.find('\0')).substr(0, MaxItemText);
  return true;
}

// A command list, rewritten for the decimal separator in force when the
// document was written under the other one.
bool TakeCommands(SectionScan& scan, CommandLines& lines) {
  std::string text;
  if (!TakeCountedText(scan, text)) return false;
  if (!text.empty() && DocumentDecimalChar != DecimalChar) {
    // Lives only to the end of this block, around the conversion. Captions do not come through
    // here and keep their separators as stored.
    const Held<char> source(SourceDecimalChar, DocumentDecimalChar);
    ConvertSeparators(text);
  }
  lines = CommandLinesFromText(text);
  return true;
}

// Variable numbers are taken as stored, with no renumbering here. One stored position fills both
// the held and the current one.
void ReadControlFields(DiagramChoiceControlRec& control, const PlotObjectRec& r) {
  control.WindowNo = r.WindowNo;
  for (std::size_t i = 0; i < control.VarNo.size(); ++i) control.VarNo[i] = r.VarNo[i + 1];
  control.HideVarNo = r.HideVarNo;
  control.HoldLeft = control.Left = r.theRect.Left;
  control.HoldTop = control.Top = r.theRect.Top;
  control.Width = r.theRect.Right;
  control.Height = r.theRect.Bottom;
  control.FontColor = r.LineColor;
  control.FontSize = r.LineNo;
  control.FontStyle = static_cast<std::uint8_t>(r.ArrowHead);
  control.ExecuteonChange = r.SingleArrow;
  control.Hidden = r.Hide;
}

void AddNumbers(const DiagramChoiceControlRec& control, std::vector<int>& numbers) {
  numbers.push_back(control.HideVarNo);
  numbers.insert(numbers.end(), control.VarNo.begin(), control.VarNo.end());
}

}  // namespace

// Every line is kept as typed: the set-up pass skips what is no statement,
// and what the user wrote comes back as it was.
std::string FilterCommandLines(const CommandLines& lines) { return CommandLinesText(lines); }

void WriteCheckBoxes(ByteWriter& out, const VariableRenumbering& numbers) {
  for (const auto& box : Diagram.CheckButtonList) {
    PlotObjectRec r = ControlRecord(*box, PlotObjecttype::PCheckBox, numbers);
    r.FillColor = box->Color;
    // AnimateSkip carries the checked state; ReadCheckBoxEntry trusts it only from
    // CheckedStateFrom on.
    r.AnimateSkip = box->Checked;
    WriteStoredObjectRecord(out, r);
    PutCaption(out, box->Caption);
    // The list for the unchecked state goes first; ReadCheckBoxEntry relies on this order, as
    // nothing in the bytes tells the two lists apart.
    PutCountedText(out, FilterCommandLines(box->DowhenNotChecked));
    PutCountedText(out, FilterCommandLines(box->DoWhenChecked));
  }
}

void WriteRadioGroups(ByteWriter& out, const VariableRenumbering& numbers) {
  for (const auto& group : Diagram.RadioGroupList) {
    PlotObjectRec r = ControlRecord(*group, PlotObjecttype::PRadioGroup, numbers);
    r.oldColorNo = static_cast<SmallInt>(group->ItemIndex);
    r.FillColor = group->NativeColor;
    r.FillColorVarNo = numbers.Map(group->FillColorVarNo);
    const auto buttons = static_cast<std::int32_t>(group->Items.size());
    // The button count is stored twice, here and as an int32 after the caption.
    // ReadRadioGroupEntry uses only the int32.
    r.Angle = static_cast<SmallInt>(buttons);
    r.AngleVarNo = static_cast<SmallInt>(group->Columns);
    WriteStoredObjectRecord(out, r);
    PutCaption(out, group->Caption);
    out.PutInt32(buttons);
    for (std::size_t i = 0; i < group->Items.size(); ++i) {
      PutCaption(out, group->Items[i]);
      // DowhenChecked may be shorter than Items. A button without a list still gets an empty text,
      // because the reader expects two texts for each button.
      PutCountedText(out, i < group->DowhenChecked.size()
                              ? FilterCommandLines(group->DowhenChecked[i])
                              : std::string());
    }
  }
}

std::int32_t DiagramControlEntries() {
  // The objects section writes its entry count ahead of the entries, so this sum must match what
  // WriteCheckBoxes and WriteRadioGroups put out: one entry for each list element.
  return static_cast<std::int32_t>(Diagram.CheckButtonList.size() + Diagram.RadioGroupList.size());
}

bool ReadCheckBoxEntry(SectionScan& scan, const PlotObjectRec& record, double version) {
  auto box = std::make_unique<DiagramCheckBoxRec>();
  ReadControlFields(*box, record);
  box->Color = record.FillColor;
  if (!TakeCaption(scan, box->Caption) || !TakeCommands(scan, box->DowhenNotChecked) ||
      !TakeCommands(scan, box->DoWhenChecked))
    return false;
  // For older documents the record's flag is ignored and the box keeps its initial state.
  if (version >= CheckedStateFrom) box->Checked = record.AnimateSkip;
  Diagram.CheckButtonList.push_back(std::move(box));
  return true;
}

bool ReadRadioGroupEntry(SectionScan& scan, const PlotObjectRec& record) {
  auto group = std::make_unique<DiagramRadioGroupRec>();
  ReadControlFields(*group, record);
  group->Columns = record.AngleVarNo;
  group->Color = group->NativeColor = record.FillColor;
  group->FillColorVarNo = record.FillColorVarNo;
  if (!TakeCaption(scan, group->Caption)) return false;
  const std::int32_t stored = scan.Int32();
  if (scan.Failed()) return false;
  // Only the low 16 bits count, taken as signed: 0x00010002 gives 2 buttons, while 0x0000FFFF
  // gives -1 and the loop does not run.
  const auto buttons = static_cast<std::int16_t>(stored & 0xFFFF);
  for (int i = 0; i < buttons; ++i) {
    // Each button takes at least its two lengths.
    if (!scan.Has(8)) return false;
    std::string caption;
    CommandLines commands;
    if (!TakeCaption(scan, caption) || !TakeCommands(scan, commands)) return false;
    group->Items.push_back(std::move(caption));
    group->DowhenChecked.push_back(std::move(commands));
  }
  const auto count = static_cast<std::int32_t>(group->Items.size());
  // An index outside the buttons read becomes -1, and the next line then picks the first button if
  // there is one. With 3 buttons, a stored 5 ends as 0; -1 remains only for a group without
  // buttons.
  group->ItemIndex = record.oldColorNo >= 0 && record.oldColorNo < count ? record.oldColorNo : -1;
  if (group->ItemIndex < 0 && count > 0) group->ItemIndex = 0;
  group->LastButtonChecked = group->ItemIndex;
  Diagram.RadioGroupList.push_back(std::move(group));
  return true;
}

// Gathers the same fields that the writers pass through numbers.Map, so a variable field added
// there belongs here too. Zeros and duplicates are not filtered out.
std::vector<int> DiagramControlVariableNumbers() {
  std::vector<int> numbers;
  for (const auto& box : Diagram.CheckButtonList) AddNumbers(*box, numbers);
  for (const auto& group : Diagram.RadioGroupList) {
    AddNumbers(*group, numbers);
    numbers.push_back(group->FillColorVarNo);
  }
  return numbers;
}

}  // namespace zol
