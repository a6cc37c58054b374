/*
 * Runs the dialog that adds, edits, restyles and deletes text items of WorkingPlot. PrepareOpening
 * notes which item is meant and takes the undo copy, then FormActivate points theTextPtr at a live
 * item, keeps a copy in Backup and loads the controls. Some handlers write straight into that live
 * item, so Cancel has to restore Backup or erase the items added. OK and Apply send the controls
 * through FormatItem and then LinkOrLegend. VarNo tells the kinds of item apart: 0 is typed text,
 * a positive number a main variable, a negative one the integral of a curve.
 */
#include "windows/plot/plot_text_dialog.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "core/alerts.h"
#include "core/font_numbers.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "plot/curve_names.h"
#include "plot/formatted_text.h"
#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_items.h"

namespace zol {

namespace {

// Follows the backslash in the code that opens an accented span; the code that closes the span
// selects the accent.
constexpr char AccentByte = 1;
constexpr unsigned char DegreeSign = 176;

// A whole number of at least 1 (blanks around it allowed).
std::optional<int> SizeValue(const std::string& text) {
  // from_chars does not skip blanks, so they are trimmed first. The test ptr != end then refuses
  // leftovers: " 12 " gives 12, while "12pt", "1 2", "0" and a number too large for int give no
  // value.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(' ');
  int value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || value < 1) return std::nullopt;
  return value;
}

// The decimal text of n cut to two characters, "0" in front of one digit.
std::string TwoDigits(int n) {
  // The fixed width makes each size or color code five characters long, as in "\fs07", and the
  // code that strips such codes counts on that.
  std::string s = std::to_string(n).substr(0, 2);
  return s.size() == 1 ? "0" + s : s;
}

// Removes the first of two codes of length codeLength that follow each other
// with nothing between them (a span wrapped twice keeps the inner code).
void RemoveAdjacentCodes(std::string& text, const std::string& code, std::size_t codeLength) {
  // codeLength covers the code and its digits. With length 4, "\fn3\fn1abc" becomes "\fn1abc"; the
  // inner loop stays at the same place, so a run of three or more codes also shrinks to its last
  // one.
  for (std::size_t p = text.find(code); p != std::string::npos; p = text.find(code, p + 1)) {
    // The length test has to come first, because compare throws when its start lies past the end
    // of the string.
    while (p + codeLength <= text.size() && text.compare(p + codeLength, code.size(), code) == 0)
      text.erase(p, codeLength);
  }
}

// Drops one enclosing pair of brackets and puts parentheses around a quotient, so the two units
// can be joined with "-" and stay readable: "[m/s]" becomes "(m/s)" and "[hr]" becomes "hr".
std::string UnitsForIntegral(std::string units) {
  if (!units.empty() && units.front() == '[' && units.back() == ']' && units.size() >= 2)
    units = units.substr(1, units.size() - 2);
  if (Contains(units, "/")) units = "(" + units + ")";
  return units;
}

// Variable numbers start at 1. A missing block, a number out of range or an empty slot gives an
// empty string, so callers need no check of their own.
std::string MainVariableUnits(SmallInt varNo) {
  if (MainBlock == nullptr || varNo < 1 || varNo >= static_cast<int>(MainBlock->Variable.size()))
    return {};
  return MainBlock->Variable[varNo] ? MainBlock->Variable[varNo]->Units : std::string();
}

std::string MainVariableName(SmallInt varNo) {
  if (MainBlock == nullptr || varNo < 1 || varNo >= static_cast<int>(MainBlock->Variable.size()))
    return {};
  return MainBlock->Variable[varNo] ? MainBlock->Variable[varNo]->Name : std::string();
}

}  // namespace

// Builds the optional name part from AxisName[2] as integrand and AxisName[1] inside "d(...)",
// then the value from Integral, then the optional units. FormActivate later looks for "=" and "["
// in this text to set the two check boxes again.
std::string IntegralText(const PlotInfoRec& curve, bool showName, bool showUnits) {
  std::string text;
  if (showName) {
    // The limit is for the whole text so far, not for the piece, and text already present is never
    // shortened. The first piece takes 6 characters, so AxisName[2] gets at most 35 (41 - 6). If
    // it uses them all, "\n d(" brings the length to 46 and AxisName[1] gets 25 (71 - 46). The
    // closing ") = " always fits.
    const auto add = [&text](const std::string& piece, std::size_t limit) {
      text = (text + piece).substr(0, std::max(text.size(), limit));
    };
    add(std::string("\\s") + static_cast<char>(242) + "\\n ", 36);
    add(curve.AxisName[2], 41);
    add("\\n d(" + curve.AxisName[1], 71);
    add(") = ", 75);
  }
  text += Integral(curve);
  if (showUnits) {
    std::string yUnits = curve.AxisUnits[2], xUnits = curve.AxisUnits[1];
    // For table 1 the units are looked up in MainBlock by variable number and replace those stored
    // with the curve.
    if (curve.TableNo == 1) {
      yUnits = MainVariableUnits(curve.AxisVar[2]);
      xUnits = MainVariableUnits(curve.AxisVar[1]);
    }
    // The y units come first: "[m/s]" and "[hr]" give " [(m/s)-hr]".
    text += " [" + UnitsForIntegral(yUnits) + "-" + UnitsForIntegral(xUnits) + "]";
  }
  return text;
}

// Turns the style flags of an item into codes around its text, so that single letters can be
// restyled later. Bold ends up innermost: "abc" in bold and italic becomes "\i\babc\b\i". Codes
// already at an end are not doubled.
std::string StyleIntoCodes(std::string text, SmallInt styleNo) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // ToggleStyle follows the same rule. The test for an existing backslash keeps a second pass from
  // adding another one.
  if (Contains(text, "_") && !Contains(text, "\\")) text += "\\";
  const TextStyle style = UnpackTextStyle(styleNo);
  const auto wrap = [&text](bool on, const std::string& code) {
    if (!on) return;
    if (text.compare(0, code.size(), code) != 0) text = code + text;
    // Without the length test a text that consists of the opening code alone would pass as closed
    // too. An empty text in bold becomes "\b" and then "\b\b".
    if (text.size() < code.size() * 2 ||
        text.compare(text.size() - code.size(), code.size(), code) != 0)
      text += code;
  };
  wrap(style.Bold, "\\b");
  wrap(style.Italic, "\\i");
  wrap(style.Underline, "\\-");
  return text;
}

// Slot 0 holds nullptr for "not linked", so curve numbers start at 1 and both 0 and numbers out of
// range give nullptr.
PlotInfoRec* PlotTextDialog::Curve(int k) const {
  if (k < 1 || k >= static_cast<int>(PlotListCurves.size())) return nullptr;
  return PlotListCurves[k];
}

// Returns 0 for typed text, 1 for a variable and 2 for an integral. Typed text is simply what
// remains when neither of the other two buttons is set.
int PlotTextDialog::ItemKind() const {
  if (ZOLVarRB.Checked) return 1;
  if (IntegralRB.Checked) return 2;
  return 0;
}

// Appends a "New Text" item and hands back its position through index, which stays untouched on
// failure. With more than two items in the list, the new one takes color, style, size and font
// from the last; otherwise the defaults apply.
PlotTextRec* PlotTextDialog::GetNewTextPtr(std::int32_t& index) {
  TextItemList& texts = *WorkingPlot.PlotTextList;
  SmallInt color = 0, style = 0, size = 16, font = FormatInfo.AxisFontNo[1];
  if (texts.size() > 2) {
    const PlotTextRec& last = *texts.back();
    color = last.ColorNo;
    style = last.StyleNo;
    size = last.SizeNo;
    font = last.FontNo;
  }
  PlotTextRec* item = NewText(CurrentPlotNo, "New Text", OrientationType::Horizontal, 0, font, size,
                              style, color, true);
  if (item == nullptr) return nullptr;
  item->MarkIt = -1;
  // The new item is taken to be at the end of the list, so this must follow NewText.
  index = static_cast<std::int32_t>(WorkingPlot.PlotTextList->size()) - 1;
  return item;
}

// Fills two parallel lists whose entry 0 means "not linked". Curves are renumbered from 1 along
// the way, so PlotNo, the list position and the number passed to Curve agree.
void PlotTextDialog::FillPlotListBox() {
  PlotListItems = {"not linked"};
  PlotListCurves = {nullptr};
  SmallInt position = 0;
  for (PlotInfoRec* curve = WorkingPlot.PlotWInfo.FirstPlotInfo; curve != nullptr;
       curve = curve->next) {
    curve->PlotNo = ++position;
    PlotListItems.push_back(PlotLineName(curve));
    PlotListCurves.push_back(curve);
  }
  NPlots = position;
}

void PlotTextDialog::PlotListBoxChange() {
  PlotInfoRec* curve = Curve(PlotListBox.Value);
  // The offsets are reset on each change of curve, so a caller that loads a stored link has to set
  // them after this method has run.
  SpinX.Value = SpinY.Value = 0;
  SpinIndex.Enabled = SpinX.Enabled = SpinY.Enabled = curve != nullptr;
  // Leaves before LegendBox is touched. LegendBoxChange relies on this: it unlinks the item
  // through here and must keep the legend number just chosen.
  if (curve == nullptr) {
    PlotListBox.Value = 0;
    SpinIndex.Value = 0;
    return;
  }
  // The lower limit of 1 keeps the range for clamp valid when the curve has no points, since clamp
  // needs its upper bound not to be below its lower one.
  SpinIndexMax = std::max<int>(1, curve->NPts);
  SpinIndex.Value = std::clamp(SpinIndex.Value, 1, SpinIndexMax);
  LegendBox.Value = 0;
}

void PlotTextDialog::FormActivate() {
  if (CurrentPlotNo < 1 || CurrentPlotNo > static_cast<std::int32_t>(PlotList.size())) return;
  MPRFreshen(CurrentPlotNo);
  Applied = false;
  TextEdit.Enabled = true;
  FillPlotListBox();
  PointIndexGroup.Visible = true;
  AnimationGroup.Visible = WorkingPlot.PlotWInfo.Animate > 0;
  TextDialogControl* mode[] = {&SubscriptB, &SuperscriptB, &NewLineB};
  if (isNew) {
    Count = 0;
    // The item goes into the plot at once, before the user has confirmed anything, which is why
    // CancelBtnClick has to erase it again.
    theTextPtr = GetNewTextPtr(TextItemNo);
    if (theTextPtr == nullptr) return;
    DeleteBtn.Visible = false;
    ApplyBtn.Visible = true;
    for (auto* c : mode) c->Enabled = true;
    SpinFrame.Value = 0;
    EqualGreaterCB.Value = 1;
    PlotListBox.Value = 0;
    PlotListBoxChange();
  } else {
    Count = NTextItemsSelected();
    TextItemList& texts = *WorkingPlot.PlotTextList;
    if (TextItemNo < 0 || TextItemNo >= static_cast<std::int32_t>(texts.size())) return;
    theTextPtr = texts[TextItemNo].get();
    DeleteBtn.Visible = true;
    ApplyBtn.Visible = false;
    // A link to a data point is stored as the negative curve number and a legend sample as the
    // positive one, so the sign is dropped before the lookup.
    const int linked = std::abs(theTextPtr->LegendPlotNo);
    if (theTextPtr->PointNo > 0 && Curve(linked) != nullptr) {
      PlotListBox.Value = linked;
      // The order matters: PlotListBoxChange limits the index to the points of the curve, so the
      // index goes in before it, and it zeroes the offsets, so those go in after it.
      SpinIndex.Value = theTextPtr->PointNo;
      PlotListBoxChange();
      SpinX.Value = theTextPtr->PointOffsetX;
      SpinY.Value = theTextPtr->PointOffsetY;
    } else {
      PlotListBox.Value = 0;
      PlotListBoxChange();
    }
  }
  // Marks where the items added in this session begin. TextItemNo moves on with each Apply, while
  // this value stays for Cancel.
  FirstNewTextItemNo = TextItemNo;
  LegendItems = {"None"};
  for (int k = 1; k <= NPlots; ++k) LegendItems.push_back(std::to_string(k));
  // With a selection the first selected item is the one edited, whatever TextItemNo points at.
  if (Count >= 1 && WorkingPlot.FirstSelectedText != nullptr)
    theTextPtr = WorkingPlot.FirstSelectedText;
  PlotTextRec& item = *theTextPtr;
  // Has to be taken before the style is moved into the text below. Cancel restores from it, and
  // CopyToOtherSelected compares with it to find what the user changed.
  Backup = item;
  LastFontNo = item.FontNo;
  LastFontSize = item.SizeNo;
  LastColorNo = item.ColorNo;
  const TextStyle style = UnpackTextStyle(item.StyleNo);
  BoldOn = style.Bold;
  ItalicOn = style.Italic;
  UnderlineOn = style.Underline;

  if (!Multi()) {
    SizeUpDown.Visible = false;
    SizeL.Text = "Size";
    SizeV.Text = std::to_string(item.SizeNo);
    BoldCB.Visible = ItalicCB.Visible = UnderlineCB.Visible = false;
    // The style moves into the text as codes and the stored style is then cleared, so it is not
    // kept in two places.
    TextEdit.Text = StyleIntoCodes(item.theText, item.StyleNo);
    item.StyleNo = 0;
    TextEdit.SelStart = static_cast<int>(TextEdit.Text.size());
    TextEdit.SelLength = 0;
    for (auto* c : {&BoldButton, &ItalicButton, &UnderlineButton, &Symbol1B, &Symbol2B, &Symbol3B,
                    &Label1, &LegendBox})
      c->Visible = true;
    for (auto* c : mode) c->Enabled = true;
  } else {
    SizeUpDown.Visible = true;
    // For several items the size field holds an increment, and 0 leaves their sizes as they are.
    SizeUpDown.Value = 0;
    ChgSize = 0;
    SizeL.Text = "Inc Size";
    SizeV.Text = "0";
    PointIndexGroup.Visible = false;
    BoldCB.Visible = ItalicCB.Visible = UnderlineCB.Visible = true;
    TextEdit.Enabled = false;
    TextEdit.Text.clear();
    for (auto* c :
         {&BoldButton, &ItalicButton, &UnderlineButton, &SubscriptB, &SuperscriptB, &NewLineB,
          &Symbol1B, &Symbol2B, &Symbol3B, &Label1, &LegendBox, &DeleteBtn, &ApplyBtn})
      c->Visible = false;
    Caption = "Format Selected Text Items";
  }

  ShowVarNameCB.Checked = item.ShowVarName;
  ShowVarUnitsCB.Checked = item.ShowVarUnits;
  AutoUpdateCB.Checked = item.AutoVarUpdate;
  // The sign of VarNo selects the kind of item. For integrals the list entry is one less than the
  // curve number: VarNo -3 selects entry 2, the third curve.
  if (item.VarNo == 0) {
    TextRBClick();
  } else if (item.VarNo < 0) {
    // IntegralRBClick rebuilds the text from the current check boxes, so the stored text is saved
    // and put back. The boxes are then set from it: IntegralText writes " = " with the name and
    // "[" with the units.
    const std::string stored = item.theText;
    IntegralRB.Checked = true;
    TextRB.Checked = ZOLVarRB.Checked = false;
    VariableBox.Value = -item.VarNo - 1;
    IntegralRBClick();
    item.theText = stored;
    ShowVarNameCB.Checked = Contains(stored, "=");
    ShowVarUnitsCB.Checked = Contains(stored, "[");
    for (auto* c : mode) c->Enabled = false;
  } else {
    ZOLVarRB.Checked = true;
    TextRB.Checked = IntegralRB.Checked = false;
    ZOLVarRBClick();
  }

  SFontBox.Value = item.FontNo;
  ColorBox.Value = item.ColorNo;
  OrientationEdit.Value = 0;
  HorizontalBox.Checked = item.Orientation == OrientationType::Horizontal;
  VerticalBox.Checked = item.Orientation == OrientationType::Vertical;
  AngleRB.Checked = item.Orientation == OrientationType::Inclined;
  // An angle outside -90 to 90 is loaded as 0.
  if (AngleRB.Checked && std::abs(item.Angle) > 90) item.Angle = 0;
  if (AngleRB.Checked) OrientationEdit.Value = item.Angle;
  if (AnimationGroup.Visible) {
    // AnimateOrder holds two values: its size is the frame and its sign the comparison. 5 loads as
    // frame 5 with entry 0, and -5 as frame 5 with entry 1; 0 also takes entry 1.
    SpinFrame.Value = std::abs(item.AnimateOrder);
    EqualGreaterCB.Value = item.AnimateOrder > 0 ? 0 : 1;
  }
  OpaqueBox.Checked = item.Opaque;
  FrameBox.Checked = item.Box;
  // An item tied to a data point shows no legend number, since LegendPlotNo then holds its link.
  // The upper limit keeps the entry inside LegendItems when the plot now has fewer curves.
  LegendBox.Value = item.PointNo <= 0 ? std::min<int>(std::abs(item.LegendPlotNo), NPlots) : 0;
  // Must follow the loading of the orientation buttons, because it may turn an inclined item into
  // a vertical one.
  CheckInclined();

  if (!Multi()) {
    FocusRequest = item.VarNo == 0 ? Focus::TextEdit : Focus::VariableBox;
  } else {
    // A style can come from codes in the text or from the stored flags, so either one sets the
    // box.
    BoldCB.Checked = Contains(item.theText, "\\b") || style.Bold;
    ItalicCB.Checked = Contains(item.theText, "\\i") || style.Italic;
    UnderlineCB.Checked = Contains(item.theText, "\\-") || style.Underline;
    TextEdit.Visible = false;
    TextInputBox.Visible = false;
  }
}

// Rebuilds the entries of VariableBox for the chosen kind and shows the matching controls. For
// variables and integrals it can also write a default choice into the live item.
void PlotTextDialog::HandleTextVar() {
  PlotTextRec& item = *theTextPtr;
  if (ZOLVarRB.Checked) {
    VariableItems.clear();
    VariableNos.clear();
    if (MainBlock != nullptr) {
      // AlphaVar is read from index 1. VariableNos runs parallel to VariableItems and translates a
      // list entry back into a variable number.
      for (int i = 1; i <= MainBlock->NAlphaVar && i < static_cast<int>(MainBlock->AlphaVar.size());
           ++i) {
        VariableNos.push_back(MainBlock->AlphaVar[i]);
        VariableItems.push_back(MainVariableName(MainBlock->AlphaVar[i]));
      }
    }
    // An item that was typed text has VarNo 0, which matches no listed variable unless the list
    // contains 0. It then gets the text "~" and the first variable of the list; an empty list
    // gives entry -1 and leaves VarNo alone.
    const auto found = std::find(VariableNos.begin(), VariableNos.end(), item.VarNo);
    if (found != VariableNos.end()) {
      VariableBox.Value = static_cast<int>(found - VariableNos.begin());
      ShowVarNameCB.Checked = item.ShowVarName;
      ShowVarUnitsCB.Checked = item.ShowVarUnits;
      AutoUpdateCB.Checked = item.AutoVarUpdate;
    } else {
      VariableBox.Value = VariableNos.empty() ? -1 : 0;
      ShowVarNameCB.Checked = ShowVarUnitsCB.Checked = true;
      AutoUpdateCB.Checked = false;
      item.theText = "~";
      if (!VariableNos.empty()) item.VarNo = VariableNos[0];
    }
    VarInfoPanel.Visible = true;
    Symbol1B.Visible = Symbol2B.Visible = Symbol3B.Visible = false;
  } else if (IntegralRB.Checked) {
    // Skips "not linked", so entry 0 is curve 1. FillPlotListBox must have run before, as begin()
    // + 1 needs at least one element.
    VariableItems.assign(PlotListItems.begin() + 1, PlotListItems.end());
    VariableNos.clear();
    // Only an entry out of range is replaced. One carried over from the other list is kept if it
    // fits, and IntegralRBClick then writes its text.
    if (VariableBox.Value < 0 || VariableBox.Value >= static_cast<int>(VariableItems.size())) {
      VariableBox.Value = VariableItems.empty() ? -1 : 0;
      VariableBoxChange();
      AutoUpdateCB.Checked = false;
    }
    VarInfoPanel.Visible = true;
    Symbol1B.Visible = Symbol2B.Visible = Symbol3B.Visible = false;
  } else {
    VarInfoPanel.Visible = false;
    const bool single = !Multi();
    Symbol1B.Visible = Symbol2B.Visible = Symbol3B.Visible = single;
  }
}

void PlotTextDialog::TextRBClick() {
  TextRB.Checked = true;
  // The buttons are kept exclusive by hand. ItemKind tests ZOLVarRB before IntegralRB, so a flag
  // left on would select the wrong kind.
  ZOLVarRB.Checked = IntegralRB.Checked = false;
  HandleTextVar();
  SubscriptB.Enabled = SuperscriptB.Enabled = NewLineB.Enabled = true;
}

void PlotTextDialog::ZOLVarRBClick() {
  ZOLVarRB.Checked = true;
  TextRB.Checked = IntegralRB.Checked = false;
  AutoUpdateCB.Visible = ShowVarNameCB.Visible = ShowVarUnitsCB.Visible = true;
  HandleTextVar();
  // A variable item keeps only this mark as its text; which variable it shows is held in VarNo.
  theTextPtr->theText = "~";
  SubscriptB.Enabled = SuperscriptB.Enabled = NewLineB.Enabled = false;
}

void PlotTextDialog::IntegralRBClick() {
  IntegralRB.Checked = true;
  TextRB.Checked = ZOLVarRB.Checked = false;
  ShowVarNameCB.Visible = ShowVarUnitsCB.Visible = true;
  AutoUpdateCB.Visible = false;
  HandleTextVar();
  VariableBoxChange();
  SubscriptB.Enabled = SuperscriptB.Enabled = NewLineB.Enabled = false;
}

// Writes the choice into the live item at once, without waiting for OK. Integral text is created
// here, and WriteSingleItem later leaves it as it is. Entry 1 is curve 2 and is stored as VarNo
// -2.
void PlotTextDialog::VariableBoxChange() {
  PlotTextRec& item = *theTextPtr;
  const int entry = VariableBox.Value;
  if (ZOLVarRB.Checked) {
    if (entry >= 0 && entry < static_cast<int>(VariableNos.size())) item.VarNo = VariableNos[entry];
  } else if (IntegralRB.Checked) {
    const PlotInfoRec* curve = Curve(entry + 1);
    if (curve != nullptr) {
      item.VarNo = static_cast<SmallInt>(-(entry + 1));
      item.AutoVarUpdate = true;
      item.theText = IntegralText(*curve, ShowVarNameCB.Checked, ShowVarUnitsCB.Checked);
    }
  }
  // The item added by Apply now counts as edited, so OK will format it and not drop it.
  Applied = false;
}

void PlotTextDialog::ShowVarNameCBClick() {
  if (IntegralRB.Checked) VariableBoxChange();
}

// The markup methods change TextEdit.Text directly and call this afterwards, so that the length
// limit, the orientation rule and the Applied flag also hold for inserted codes.
void PlotTextDialog::TextEditChange() {
  if (TextEdit.Text.size() > MaxTextLength) TextEdit.Text.resize(MaxTextLength);
  CheckInclined();
  Applied = false;
}

// Inclined text must be free of markup. As soon as the text contains a backslash or an underscore,
// an inclined item turns vertical and the angle controls are locked until both characters are
// gone.
void PlotTextDialog::CheckInclined() {
  const bool formatted = Contains(TextEdit.Text, "\\") || Contains(TextEdit.Text, "_");
  if (formatted && AngleRB.Checked) {
    AngleRB.Checked = false;
    HorizontalBox.Checked = false;
    VerticalBox.Checked = true;
  }
  AngleRB.Enabled = OrientationEdit.Enabled = !formatted;
}

void PlotTextDialog::SizeUpDownClick(int position) {
  ChgSize = position;
  SizeUpDown.Value = position;
  SizeV.Text = std::to_string(position);
}

void PlotTextDialog::LegendBoxChange() {
  // A legend sample and a link to a data point exclude each other.
  PlotListBox.Value = 0;
  PlotListBoxChange();
  // FormatItem stores the legend number only when PointNo is below 1, so the old link has to go
  // here.
  theTextPtr->PointNo = 0;
}

// ---- OK, Apply, Cancel, Delete ----

void PlotTextDialog::WriteSingleItem() {
  PlotTextRec& item = *theTextPtr;
  // Plain text is read from the edit field. The text of an integral is already in the item, and a
  // variable item keeps its old VarNo when the list entry is out of range.
  switch (ItemKind()) {
    case 0:
      item.theText = TextEdit.Text.substr(0, 255);
      item.VarNo = 0;
      break;
    case 2:
      item.VarNo = static_cast<SmallInt>(-(VariableBox.Value + 1));
      item.AutoVarUpdate = AutoUpdateCB.Checked;
      break;
    default:
      if (VariableBox.Value >= 0 && VariableBox.Value < static_cast<int>(VariableNos.size()))
        item.VarNo = VariableNos[VariableBox.Value];
      item.ShowVarName = ShowVarNameCB.Checked;
      item.ShowVarUnits = ShowVarUnitsCB.Checked;
      item.AutoVarUpdate = AutoUpdateCB.Checked;
  }
}

// Moves the controls into the item and returns false with the focus on the size field if the size
// is not valid. HasError is only ever set here, so the caller has to clear it first. LinkOrLegend
// belongs after it, as it settles the final link or legend number.
bool PlotTextDialog::FormatItem() {
  PlotTextRec& item = *theTextPtr;
  if (!Multi()) WriteSingleItem();
  item.ColorNo = static_cast<SmallInt>(ColorBox.Value);
  const auto size = Multi() ? std::optional<int>() : SizeValue(SizeV.Text);
  int increment = 0;
  if (Multi()) {
    char* end = nullptr;
    // An increment may be negative, which SizeValue would refuse, so strtol reads it. The test for
    // an empty field is needed because strtol would stop at the terminator there and look
    // successful.
    const long value = std::strtol(SizeV.Text.c_str(), &end, 10);
    if (SizeV.Text.empty() || *end != '\0') {
      HasError = true;
    } else {
      increment = static_cast<int>(value);
      ChgSize = increment;
    }
  } else if (!size) {
    HasError = true;
  }
  if (HasError) {
    FocusRequest = Focus::SizeV;
    PlayErrorSound();
    return false;
  }
  // Sizes do not fall below 1: size 3 with increment -5 gives 1.
  item.SizeNo = static_cast<SmallInt>(Multi() ? std::max(1, item.SizeNo + increment) : *size);
  item.FontNo = static_cast<SmallInt>(SFontBox.Value);
  if (AnimationGroup.Visible)
    item.AnimateOrder =
        static_cast<SmallInt>(EqualGreaterCB.Value == 1 ? -SpinFrame.Value : SpinFrame.Value);
  if (AngleRB.Checked) {
    item.Orientation = OrientationType::Inclined;
    item.Angle = static_cast<SmallInt>(OrientationEdit.Value);
    // Line breaks are taken out of inclined text. Searching again from the same place finds a code
    // that directly follows the erased one, so "a\m\mb" becomes "ab".
    for (auto p = item.theText.find("\\m"); p != std::string::npos; p = item.theText.find("\\m", p))
      item.theText.erase(p, 2);
  } else {
    item.Orientation =
        VerticalBox.Checked ? OrientationType::Vertical : OrientationType::Horizontal;
  }
  item.MarkIt = 0;
  if (!Multi() && item.PointNo < 1) item.LegendPlotNo = static_cast<SmallInt>(LegendBox.Value);
  item.Opaque = OpaqueBox.Checked;
  item.Box = FrameBox.Checked;
  // Single typed text carries its style as codes inside the text, so its flags stay 0. Variables
  // and integrals use the flags set by the style buttons.
  item.StyleNo = ItemKind() == 0 && !Multi()
                     ? 0
                     : static_cast<SmallInt>(PackTextStyle({BoldOn, ItalicOn, UnderlineOn}));
  if (Multi()) {
    item.StyleNo = static_cast<SmallInt>(
        PackTextStyle({BoldCB.Checked, ItalicCB.Checked, UnderlineCB.Checked}));
    // Comes after the other attributes are written, because the copy works from the differences
    // between the edited item and Backup.
    CopyToOtherSelected();
  }
  item.theRect.Right = item.theRect.Bottom = 999;
  return true;
}

// Passes on only the attributes that differ from Backup: after a change of color alone the other
// items keep their own fonts and angles. The size is relative, so with ChgSize 2 sizes 10 and 14
// become 12 and 16. The animation order is copied without comparison.
void PlotTextDialog::CopyToOtherSelected() {
  const PlotTextRec& edited = *theTextPtr;
  for (auto& other : *WorkingPlot.PlotTextList) {
    // The edited item must be left out, since FormatItem has already added the increment to its
    // size.
    if (!other->Selected || other.get() == theTextPtr) continue;
    if (edited.ColorNo != Backup.ColorNo) other->ColorNo = edited.ColorNo;
    if (edited.FontNo != Backup.FontNo) other->FontNo = edited.FontNo;
    if (edited.StyleNo != Backup.StyleNo) other->StyleNo = edited.StyleNo;
    if (edited.Orientation != Backup.Orientation) other->Orientation = edited.Orientation;
    if (edited.Box != Backup.Box) other->Box = edited.Box;
    if (edited.Opaque != Backup.Opaque) other->Opaque = edited.Opaque;
    if (edited.Angle != Backup.Angle) other->Angle = edited.Angle;
    other->SizeNo = static_cast<SmallInt>(std::max(1, other->SizeNo + ChgSize));
    other->theRect.Bottom = 999;
    if (AnimationGroup.Visible) other->AnimateOrder = edited.AnimateOrder;
  }
}

void PlotTextDialog::LinkOrLegend() {
  PlotTextRec& item = *theTextPtr;
  if (PointIndexGroup.Visible && Curve(PlotListBox.Value) != nullptr) {
    // The minus sign marks a link to a data point; the other branch stores a legend number as it
    // is. FormActivate reads the value back without its sign.
    item.LegendPlotNo = static_cast<SmallInt>(-PlotListBox.Value);
    item.PointNo = static_cast<SmallInt>(SpinIndex.Value);
    item.PointOffsetX = static_cast<SmallInt>(SpinX.Value);
    item.PointOffsetY = static_cast<SmallInt>(SpinY.Value);
    item.theRect.Left = 999;
    CheckHotWire();
  } else {
    item.PointNo = item.PointOffsetX = item.PointOffsetY = 0;
    item.LegendPlotNo = static_cast<SmallInt>(LegendBox.Value);
  }
}

void PlotTextDialog::OKBtnClick() {
  HasError = false;
  // Applied means that the last item is the fresh one added by Apply and not edited since, so it
  // is dropped. Typing a text, pressing Apply and then OK leaves one item, not two.
  if (Applied) {
    WorkingPlot.PlotTextList->pop_back();
  } else {
    // On a bad size ModalResult is not set, so the entry can be corrected.
    if (!FormatItem()) return;
    LinkOrLegend();
  }
  PlotView().Repaint();
  MPRFreshen(CurrentPlotNo);
  DocumentSaved = false;
  ModalResult = Result::OK;
}

void PlotTextDialog::ApplyBtnClick() {
  TextItemList& texts = *WorkingPlot.PlotTextList;
  // A second Apply without a text edit in between goes to the item just applied, the last but one,
  // and adds no further item. A new overall color, which does not clear Applied, reaches that item
  // this way.
  if (Applied) {
    Applied = false;
    if (texts.size() < 2) return;
    PlotTextRec* fresh = theTextPtr;
    // FormatItem and LinkOrLegend work through theTextPtr, so it is switched to the applied item
    // for the two calls and then put back.
    theTextPtr = texts[texts.size() - 2].get();
    HasError = false;
    if (FormatItem()) LinkOrLegend();
    theTextPtr = fresh;
    Applied = true;
    return;
  }
  HasError = false;
  if (!FormatItem()) return;
  LinkOrLegend();
  // Read before theTextPtr moves on to the new item, which is placed 20 lower: a top of 100 gives
  // 120.
  const SmallInt top = theTextPtr->theRect.Top;
  std::int32_t index = 0;
  PlotTextRec* fresh = GetNewTextPtr(index);
  if (fresh == nullptr) return;
  TextItemNo = index;
  fresh->theRect.Top = static_cast<SmallInt>(top + 20);
  fresh->theRect.Bottom = 999;
  theTextPtr = fresh;
  Applied = true;
  LegendBox.Value = 0;
  // The fresh item starts with the kind and choice still shown in the controls, so the same sort
  // of item can be added again.
  switch (ItemKind()) {
    case 0: fresh->VarNo = 0; break;
    case 2:
      fresh->VarNo = static_cast<SmallInt>(-(VariableBox.Value + 1));
      fresh->ShowVarName = fresh->ShowVarUnits = true;
      fresh->AutoVarUpdate = AutoUpdateCB.Checked;
      break;
    default:
      fresh->theText = "~";
      if (VariableBox.Value >= 0 && VariableBox.Value < static_cast<int>(VariableNos.size()))
        fresh->VarNo = VariableNos[VariableBox.Value];
      fresh->ShowVarName = ShowVarNameCB.Checked;
      fresh->ShowVarUnits = ShowVarUnitsCB.Checked;
      fresh->AutoVarUpdate = AutoUpdateCB.Checked;
  }
  PlotView().Repaint();
  FocusRequest = Focus::TextEdit;
}

void PlotTextDialog::CancelBtnClick() {
  TextItemList& texts = *WorkingPlot.PlotTextList;
  if (isNew) {
    // Erases every item from the first one of this session to the end. If that was item 4 and
    // Apply added 5 and 6, all three go.
    if (FirstNewTextItemNo >= 0 && FirstNewTextItemNo < static_cast<std::int32_t>(texts.size()))
      texts.erase(texts.begin() + FirstNewTextItemNo, texts.end());
    PlotView().Repaint();
    DocumentSaved = false;
  } else if (Count <= 1 && theTextPtr != nullptr) {
    *theTextPtr = Backup;
  }
  ModalResult = Result::Cancel;
}

void PlotTextDialog::DeleteBtnClick() {
  TextItemList& texts = *WorkingPlot.PlotTextList;
  if (TextItemNo >= 0 && TextItemNo < static_cast<std::int32_t>(texts.size())) {
    // The selection pointers are cleared while the item still exists; after the erase they would
    // point at a removed item.
    if (WorkingPlot.SelectedText == texts[TextItemNo].get()) WorkingPlot.SelectedText = nullptr;
    if (WorkingPlot.FirstSelectedText == texts[TextItemNo].get())
      WorkingPlot.FirstSelectedText = nullptr;
    texts.erase(texts.begin() + TextItemNo);
  }
  PlotView().Repaint();
  DocumentSaved = false;
  ModalResult = Result::OK;
}

// ---- Markup editing ----

void PlotTextDialog::WrapSelection(const std::string& open, const std::string& close) {
  // Callers clamp the selection first, since replace throws when the start is past the end. The
  // selection then grows to take in the codes: with "2" selected in "x2", subscript gives "x\d2\n"
  // with 5 characters selected, so a further style encloses the whole span.
  const std::string wrapped = open + TextEdit.SelText() + close;
  TextEdit.Text.replace(TextEdit.SelStart, TextEdit.SelLength, wrapped);
  TextEdit.SelLength = static_cast<int>(wrapped.size());
}

// cursorAfter counts from the insertion point and may be less than the length of s, which leaves
// the cursor inside the inserted code.
void PlotTextDialog::InsertAtCursor(const std::string& s, int cursorAfter) {
  TextEdit.Text.insert(TextEdit.SelStart, s);
  TextEdit.SelStart += cursorAfter;
  TextEdit.SelLength = 0;
}

void PlotTextDialog::ToggleStyle(const std::string& code, bool& flag) {
  TextEdit.Clamp();
  // Variables and integrals have no text to mark up, so the style is kept in the flag that
  // FormatItem packs into StyleNo.
  if (ItemKind() != 0) {
    flag = !flag;
    return;
  }
  // With nothing selected the style applies to the whole text.
  if (TextEdit.SelLength == 0) {
    TextEdit.SelStart = 0;
    TextEdit.SelLength = static_cast<int>(TextEdit.Text.size());
  }
  std::string selection = TextEdit.SelText();
  if (Contains(selection, "_") && !Contains(selection, "\\")) selection += "\\";
  const auto first = selection.find(code);
  // A pair of codes means the style is on and is taken off; otherwise a pair is added. "abc"
  // becomes "\babc\b" and the next click restores "abc". The search goes on 2 further, the length
  // of a style code.
  const auto second = first == std::string::npos ? first : selection.find(code, first + 2);
  if (second != std::string::npos) {
    // The later code is erased first, so the position of the earlier one stays valid.
    selection.erase(second, 2);
    selection.erase(first, 2);
  } else {
    selection = code + selection + code;
  }
  TextEdit.Text.replace(TextEdit.SelStart, TextEdit.SelLength, selection);
  TextEdit.SelLength = static_cast<int>(selection.size());
  TextEditChange();
}

void PlotTextDialog::BoldButtonClick() { ToggleStyle("\\b", BoldOn); }
void PlotTextDialog::ItalicButtonClick() { ToggleStyle("\\i", ItalicOn); }
void PlotTextDialog::UnderlineButtonClick() { ToggleStyle("\\-", UnderlineOn); }

void PlotTextDialog::SubscriptBClick() {
  TextEdit.Clamp();
  if (TextEdit.SelLength == 0) return;
  WrapSelection("\\d", "\\n");
  TextEditChange();
}

void PlotTextDialog::SuperscriptBClick() {
  TextEdit.Clamp();
  if (TextEdit.SelLength == 0) return;
  WrapSelection("\\u", "\\n");
  TextEditChange();
}

void PlotTextDialog::NewLineBClick() {
  TextEdit.Clamp();
  TextEdit.SelLength = 0;
  InsertAtCursor("\\m", 2);
  TextEditChange();
}

namespace {
// Decides how a new font, color or size is used: for part of the text it becomes codes in the
// text, while with nothing or everything selected it applies to the item as a whole.
bool PartialSelection(const TextDialogEdit& edit) {
  return edit.SelLength > 0 && edit.SelLength < static_cast<int>(edit.Text.size());
}
}  // namespace

void PlotTextDialog::SFontBoxChange() {
  TextEdit.Clamp();
  if (PartialSelection(TextEdit)) {
    // The second code returns to the font of the item. With font 1 and "b" selected in "abc",
    // choosing 3 gives "a\fn3b\fn1c". The box then goes back to 1, because the item as a whole
    // keeps its font.
    WrapSelection("\\fn" + std::to_string(SFontBox.Value), "\\fn" + std::to_string(LastFontNo));
    SFontBox.Value = LastFontNo;
    RemoveAdjacentCodes(TextEdit.Text, "\\fn", 4);
    TextEditChange();
  } else {
    LastFontNo = SFontBox.Value;
  }
  LegendBoxChange();
}

void PlotTextDialog::ColorBoxChange() {
  TextEdit.Clamp();
  if (PartialSelection(TextEdit)) {
    // Works as for fonts, but with two digits, so the length passed to RemoveAdjacentCodes is 5.
    WrapSelection("\\fc" + TwoDigits(ColorBox.Value), "\\fc" + TwoDigits(LastColorNo));
    ColorBox.Value = LastColorNo;
    RemoveAdjacentCodes(TextEdit.Text, "\\fc", 5);
    TextEditChange();
  } else {
    LastColorNo = ColorBox.Value;
  }
}

void PlotTextDialog::SizeVExit() {
  TextEdit.Clamp();
  // For several items the field holds an increment, which must not become a size code.
  if (Multi()) return;
  const auto size = SizeValue(SizeV.Text);
  // A bad size is passed over in silence here; FormatItem reports it on OK or Apply.
  if (!size) return;
  if (!PartialSelection(TextEdit)) {
    LastFontSize = *size;
    return;
  }
  // A size code has room for two digits, and TwoDigits would cut 120 to "12".
  if (*size > 99) {
    PlayErrorSound();
    return;
  }
  std::string selection = TextEdit.SelText();
  // The selection still includes its codes after an earlier size change, so those are taken off
  // before new ones are added. "\fs14abc\fs10" gives back "abc"; the length test makes sure that
  // something lies between the two codes.
  if (selection.size() > 10 && selection.compare(0, 3, "\\fs") == 0 &&
      selection.compare(selection.size() - 5, 3, "\\fs") == 0)
    selection = selection.substr(5, selection.size() - 10);
  const std::string open = "\\fs" + TwoDigits(*size);
  const std::string wrapped = open + selection + "\\fs" + TwoDigits(LastFontSize);
  std::string& text = TextEdit.Text;
  int start = TextEdit.SelStart;
  text.replace(start, TextEdit.SelLength, wrapped);
  const std::size_t after = start + wrapped.size();
  // Size codes that touch the new span on either side are removed so they do not pile up. Removing
  // the one in front shifts the span, so start moves back by the same 5.
  if (text.compare(after, 3, "\\fs") == 0) text.erase(after, 5);
  if (start >= 5 && text.compare(start - 5, 3, "\\fs") == 0) {
    text.erase(start - 5, 5);
    start -= 5;
  }
  TextEdit.SelStart = start;
  TextEdit.SelLength = static_cast<int>(wrapped.size());
  SizeV.Text = std::to_string(LastFontSize);
  TextEditChange();
}

// ---- The symbol grid ----

int PlotTextDialog::GridCellSize(int dotsPerInch) { return 18 * dotsPerInch / 96; }

// Each set has 24 characters, and SymbolButtonUp picks one by cell number less 1. The three
// letters at the end of the signs only fill the places of the accent cells 22 to 24, which never
// use them.
std::string PlotTextDialog::SymbolSet(int tag) {
  static const std::string lower = "abgdezhqiklmnxoprstufcyw";
  if (tag == 1) return lower;
  if (tag == 2) {
    std::string upper = lower;
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    return upper;
  }
  static const unsigned char signs[] = {177, 165, 213, 229, 242, 168, 176, 182, 183, 185, 187, 163,
                                        171, 172, 173, 174, 175, 179, 219, 222, 208, 'C', 'C', 'C'};
  return std::string(std::begin(signs), std::end(signs));
}

void PlotTextDialog::SymbolButtonDown(int tag) {
  SymbolTag = tag;
  SymbolGrid.Visible = true;
  // Coordinates of -1 mean that no cell is marked.
  aRect = {-1, -1, -1, -1};
}

TRect PlotTextDialog::SymbolGridMove(int x, int y, int dotsPerInch) {
  const int c = GridCellSize(dotsPerInch);
  // Integer division rounds toward zero, so without this test x = 0 would count as column 0. At 96
  // dots per inch a cell is 18 wide: x = 20 gives column 1, marked from 17 to 34.
  const int column = (x - 1) < 0 ? -1 : (x - 1) / c;
  const int row = (y - 1) < 0 ? -1 : (y - 1) / c;
  if (column < 0 || row < 0 || column >= GridColumns || row >= GridRows)
    aRect = {-1, -1, -1, -1};
  else
    aRect = {column * c - 1, row * c, column * c + c - 2, row * c + c - 1};
  return aRect;
}

void PlotTextDialog::SymbolButtonUp(int x, int y, int dotsPerInch) {
  TextEdit.Clamp();
  SymbolGrid.Visible = false;
  aRect = {-1, -1, -1, -1};
  const int c = GridCellSize(dotsPerInch);
  // The test for c comes before the divisions below, which would fail on a cell size of 0.
  if (x < 1 || y < 1 || c <= 0) return;
  const int column = (x - 1) / c, row = (y - 1) / c;
  if (column >= GridColumns || row >= GridRows) return;
  // Cells are counted from 1, row by row.
  const int cell = column + GridColumns * row + 1;
  const char symbol = SymbolSet(SymbolTag)[cell - 1];
  // The degree sign goes in as a plain byte, without the "\s" and "\n" that enclose the other
  // symbols.
  if (SymbolTag == 3 && cell == 7) {
    TextEdit.SelLength = 0;
    InsertAtCursor(std::string(1, static_cast<char>(DegreeSign)), 1);
  } else if (SymbolTag == 3 && cell >= 22) {
    static const char* const accents[] = {"dot", "bar", "hat"};
    static const char* const codes[] = {"\\.", "\\_", "\\^"};
    // An accent needs a character to sit on, so an empty selection brings up a message in which
    // "%%1" is replaced by the accent's name, "dot" for cell 22.
    if (TextEdit.SelLength == 0) {
      std::string message = MessageTableText(MsgSelectTextFirst);
      const auto p = message.find("%%1");
      if (p != std::string::npos) message.replace(p, 3, accents[cell - 22]);
      ShowAlert(message, AlertError, true);
      return;
    }
    WrapSelection(std::string("\\") + AccentByte, codes[cell - 22]);
  } else {
    // The cursor stops after 3 characters, between the symbol and the closing "\n", so text typed
    // next stays inside the symbol span.
    InsertAtCursor(std::string("\\s") + symbol + "\\n", 3);
  }
  TextEditChange();
}

// ---- Preview ----

PlotTextRec PlotTextDialog::PreviewItem() const {
  // Builds a separate item from the controls, so drawing the preview never changes the one in the
  // plot.
  PlotTextRec item;
  const PlotTextRec* source = theTextPtr;
  switch (ItemKind()) {
    case 0:
      item.theText = TextEdit.Text;
      item.VarNo = 0;
      item.StyleNo = 0;
      break;
    case 2:
      item.theText = source != nullptr ? source->theText : "";
      item.VarNo = static_cast<SmallInt>(-(VariableBox.Value + 1));
      item.AutoVarUpdate = AutoUpdateCB.Checked;
      item.ShowVarName = item.ShowVarUnits = true;
      item.StyleNo = static_cast<SmallInt>(PackTextStyle({BoldOn, ItalicOn, UnderlineOn}));
      break;
    default:
      item.theText = source != nullptr ? source->theText : "~";
      if (VariableBox.Value >= 0 && VariableBox.Value < static_cast<int>(VariableNos.size()))
        item.VarNo = VariableNos[VariableBox.Value];
      item.ShowVarName = ShowVarNameCB.Checked;
      item.ShowVarUnits = ShowVarUnitsCB.Checked;
      item.AutoVarUpdate = AutoUpdateCB.Checked;
      item.StyleNo = static_cast<SmallInt>(PackTextStyle({BoldOn, ItalicOn, UnderlineOn}));
  }
  const auto size = SizeValue(SizeV.Text);
  // Several items, an unreadable size or one below 5 are previewed at size 12.
  item.SizeNo = static_cast<SmallInt>(size && *size >= 5 && !Multi() ? *size : 12);
  item.ColorNo = static_cast<SmallInt>(ColorBox.Value);
  item.FontNo = static_cast<SmallInt>(SFontBox.Value);
  item.MarkIt = 0;
  item.Orientation = OrientationType::Horizontal;
  // While an item is tied to a data point LegendPlotNo is a link and not a legend, so the preview
  // gets 0.
  const bool anchored = source != nullptr && source->PointNo > 0;
  item.LegendPlotNo = static_cast<SmallInt>(anchored ? 0 : LegendBox.Value);
  item.Opaque = OpaqueBox.Checked;
  item.Box = FrameBox.Checked;
  item.theRect = {2, 2, 999, 999};
  return item;
}

void PlotTextDialog::DrawPreview(PlotCanvas& canvas, int boxWidth, int boxHeight) const {
  if (theTextPtr == nullptr) return;
  PlotTextRec item = PreviewItem();
  // The font has to be selected before the text is measured, as width and height depend on it.
  canvas.SelectFont(item.FontNo, 1, item.SizeNo, 0, 0, item.ColorNo, item.StyleNo);
  const int width = canvas.TextWidth(TextEdit.Text);
  const int height = canvas.TextHeight(TextEdit.Text);
  // Centers the text but keeps a margin: a width of 80 in a box of 200 starts at 57 (60 - 5 + 2),
  // and text too wide for the box starts at 7.
  item.theRect.Left = static_cast<SmallInt>(std::max(5, (boxWidth - width) / 2 - 5) + 2);
  item.theRect.Top = static_cast<SmallInt>(std::max(5, (boxHeight - height) / 2 - 5) + 2);
  DrawFormattedText(canvas, false, item);
}

int PlotTextDialog::LegendLineKind(int k) const {
  const PlotInfoRec* curve = Curve(k);
  if (curve == nullptr) return 0;
  // In a plot with 3D points, line number 2 is reported as kind 3; other numbers pass through, and
  // a missing curve gives 0.
  return is3DPointsPlot && curve->LineNo == 2 ? 3 : curve->LineNo;
}

int PlotTextDialog::LegendColorNo(int k) const {
  const PlotInfoRec* curve = Curve(k);
  return curve == nullptr ? 0 : curve->ColorNo;
}

void PlotTextDialog::DrawLegendSymbol(PlotCanvas& canvas, int k, int x, int y,
                                      const TRect& cell) const {
  const PlotInfoRec* curve = Curve(k);
  if (curve == nullptr || curve->SymbolNo <= 0) return;
  int symbol = curve->SymbolNo;
  // In a plot with 3D points, symbols 1 and 2 are drawn as 8 and 9.
  if (is3DPointsPlot && (symbol == 1 || symbol == 2)) symbol += 7;
  DrawPlotSymbol(canvas, x, y, symbol, curve->ColorNo, curve->SymbolSize, 0, cell, 0);
}

bool PlotTextDialog::NoTextSelected() { return NTextItemsSelected() == 0; }

// Has to run before FormActivate, which reads isNew and TextItemNo and begins to change the live
// item. The undo copy is therefore made here, while the plot is still as the user left it.
void PlotTextDialog::PrepareOpening(bool forNewItem) {
  isNew = forNewItem;
  TextItemNo = WorkingPlot.SelectedTextNo;
  is3DPointsPlot = Has3DPoints();
  ClearUndo();
  MakeUndo(UPlotText);
}

// Accepting keeps the copy made by PrepareOpening as a text undo step; cancelling discards it.
void PlotTextDialog::FinishOpening(bool accepted) {
  if (accepted)
    WorkingPlot.UndoType = UPlotText;
  else
    ClearUndo();
}

}  // namespace zol
