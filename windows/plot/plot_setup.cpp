/*
 * Runs the dialog that adds curves from a table's columns to a new plot or to an existing one.
 * FormActivate makes or shows the plot, scans its curves for scales already in use and fills the
 * lists; the click and change handlers then keep rows, limits and permitted options in step with
 * the chosen columns. OKBtnClick reads the fields into the shared record aPlotInfo and makes one
 * curve for each selected Y column, carrying scale, colour and symbol on from curve to curve. A
 * field that cannot be used goes through Refuse, which withdraws the OK result and names the
 * control to focus. A new plot exists from activation on, so CancelBtnClick has to dispose of it.
 */
#include "windows/plot/plot_setup.h"
#include "windows/plot/table_choice.h"

#include <algorithm>
#include <cmath>

#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/color_words.h"
#include "core/dialog_state.h"
#include "core/display_names.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "core/windows/plot_window.h"
#include "plot/curve_names.h"
#include "plot/axis_title_text.h"
#include "plot/hot_wire.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/plot_axis_numbers.h"

namespace zol {

namespace {

constexpr int MaxRowsACurve = 32766;
constexpr std::size_t MaxColumnText = 30;
// Doubles as the index of the "Auto" entry that ListBoxYClick appends, so a colour index of 16 or
// more means automatic.
constexpr int PlotColors = 16;  // colour entries 0 to 15
constexpr int XYSymbols = 16;   // symbol entries 0 to 15 of an x-y plot
constexpr int AllSymbols = 22;  // with the bar fills 16 to 21
constexpr int FirstBarSymbol = 16;
constexpr int DefaultSegments = 12;
// Marks a variable that was named as a limit but had no value. ReadLimit stores this in the
// variable and plots with 0.01 instead, which is positive and therefore also passes the test of a
// logarithmic axis.
constexpr Extended UnsetLimitVariable = -9999;
constexpr Extended LimitOfUnsetVariable = 0.01L;

std::string Cut(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// The units part of a column title: what follows its line break.
std::string UnitsOfTitle(const std::string& title) {
  // A title "T\r\n[C]" gives "[C]": the carriage return ends the name, and one line feed after it
  // is dropped. A title without a carriage return has no units part.
  const auto p = title.find('\r');
  if (p == std::string::npos) return "";
  std::string units = title.substr(p + 1);
  if (!units.empty() && units[0] == '\n') units.erase(0, 1);
  return units;
}

// Style numbers other than 0 and 1 all show as "A", so StyleOfLetter does not bring each of them
// back: it turns "A" into 3.
std::string LetterOfStyle(int style) { return style == 0 ? "E" : style == 1 ? "F" : "A"; }

// Axis is 1 for X and 2 for Y, as in the curve record's other arrays.
DecForm FormOfCurve(const PlotInfoRec& c, int axis) {
  const int s = c.Style[axis];
  return {s == 0 ? FloatDecimal : s == 1 ? FixedDecimal : Auto, c.PlotDigits[axis]};
}

}  // namespace

// Variable numbers start at 1. Null comes back for a number out of range and when there is no main
// block, so callers can pass a column's number unchecked.
const VariableRec* MainVar(std::int32_t n) {
  if (!MainBlock || n < 1 || n > MainBlock->NVars) return nullptr;
  return MainBlock->Variable[n];
}

SmallInt StyleOfLetter(const std::string& letter) {
  return letter == "E" ? 0 : letter == "F" ? 1 : 3;
}

// --- lists

void SetupList::Clear() {
  // Items, Marked and Selected are parallel and must keep equal lengths, because the handlers
  // index all three with the same entry number. ItemIndex is -1 when no entry is current.
  Items.clear();
  Marked.clear();
  Selected.clear();
  ItemIndex = -1;
}

void SetupList::Add(const std::string& text, bool marked) {
  Items.push_back(text);
  Marked.push_back(marked);
  Selected.push_back(false);
}

int SetupList::SelectedCount() const {
  return static_cast<int>(std::count(Selected.begin(), Selected.end(), true));
}

// Makes entry i the current one and the sole selected one. An i outside the list, such as -1,
// leaves nothing selected.
void SetupList::Choose(int i) {
  ItemIndex = i;
  for (std::size_t k = 0; k < Selected.size(); ++k) Selected[k] = static_cast<int>(k) == i;
}

void DrawSymbolEntry(PlotCanvas& canvas, int x, int y, int symbolNo, const TRect& cell) {
  DrawPlotSymbol(canvas, x, y, symbolNo, 0, 6, 0, cell, 0);
}

// Looks for the largest d from 9 down to 2 for which interval / d has a single significant digit,
// and returns d - 1. For an interval of 10, dividing by 9, 8, 7 and 6 gives longer numbers (10 / 8
// is 1.25), but 10 / 5 is 2, so the result is 4. More than five major ticks, or no fitting d,
// gives 1.
int MinorDivisions(SmallInt majorTicks, Extended interval) {
  if (majorTicks > 5) return 1;
  for (int d = 9; d >= 2; --d) {
    std::string text = ValueToTextPlain({FloatDecimal, 9}, interval / d);
    // Only the digits matter, so exponent, trailing zeros, decimal sign and minus are stripped
    // before the length is tested. Zeros are removed only when there is a decimal sign, since
    // otherwise they belong to the number.
    if (const auto e = text.find_first_of("Ee"); e != std::string::npos) text.resize(e);
    if (text.find('.') != std::string::npos || text.find(',') != std::string::npos) {
      while (!text.empty() && text.back() == '0') text.pop_back();
      if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    }
    if (!text.empty() && text[0] == '-') text.erase(0, 1);
    if (text.size() == 1) return d - 1;
  }
  return 1;
}

// --- creation

PlotSetupForm::PlotSetupForm() {
  // Stays set for the form's whole life; the destructor clears it.
  DialogActive = true;
  for (const std::string& name : CurveLineNames()) LineBox.Add(name);
  for (int i = 0; i < AllSymbols; ++i)
    SymbolBox.Add(i == 0 ? GetMessageText(MsgNone) : std::to_string(i));
  for (int i = 0; i < 6; ++i) BarBox.Add(std::to_string(i + FirstBarSymbol));
  for (int i = 0; i < PlotColors; ++i) ColorBox.Add(ColorIndexName(i));
  XScaleBox.Add(" X1 (lower X-scale)");
  XScaleBox.Add(" X2 (upper X-scale)");
  YScaleBox.Add(" Y1 (left Y-scale)");
  YScaleBox.Add(" Y2 (right Y-scale)");
  XScaleBox.ItemIndex = YScaleBox.ItemIndex = 0;
  for (const char* f : {"Default", "Arial", "Times New Roman", "Courier New", "Symbol",
                        "Century SchoolBk", "Bookman Old Style", "MS Sans Serif"})
    SFontBoxX.Add(f);
  for (const char* s : {"Plain", "Bold", "Italic", "Bold Italic", "Underline"}) StyleBoxX.Add(s);
  for (const char* o : {"Horz", "Vert", "45\xB0"}) OrientationBoxX.Add(o);
  SpinSegments.Value = DefaultSegments;
  SizeVX.Value = 12;
  XStylebox.Text = YStyleBox.Text = "A";
  XDigitBox.Text = YDigitBox.Text = "3";
  LinearX.Checked = LinearY.Checked = true;
  MinXV.Text = MaxXV.Text = IntervalVX.Text = "";
  IntervalXLabel.Text = "Interval";
}

PlotSetupForm::~PlotSetupForm() { DialogActive = false; }

bool PlotSetupForm::CtrlHeld() const { return UI().ModifierKeyDown(ModifierKey::Ctrl); }
bool PlotSetupForm::MacroActive() const { return MacroRunning || MacroWindowRun || DrivenByMacro; }

// Null when TN is outside the table kinds or when that window does not exist, so each caller tests
// the result before using it.
TableForm* PlotSetupForm::Table() const {
  return TN >= ParametricKind && TN <= IntegralKind ? TableWindows[TN] : nullptr;
}

// Columns count from 1 along the linked list while list boxes count from 0, so entry i is column i
// + 1. An ItemIndex of -1 thus becomes column 0 and gives null, as does a column past the end.
TDataLink* PlotSetupForm::ColumnLink(int n) const {
  const TableForm* table = Table();
  if (!table || n < 1) return nullptr;
  TDataLink* l = table->FirstDataLink;
  for (int i = 1; l && i < n; ++i) l = l->Next;
  return l;
}

// OKBtnClick starts by setting the result to OK; this takes it back. It does not stop the caller,
// which has to return by itself.
void PlotSetupForm::Refuse(const void* control, bool sound) {
  Focused = control;
  ModalResult = Result::None;
  if (sound) PlayErrorSound();
}

// --- activation

void PlotSetupForm::FormActivate() {
  // A polar plot reuses the X controls: Log and Linear become radians and degrees, and the
  // interval field gives way to the number of segments. ReadXLimits and ReadXInterval read the
  // controls with the same change of meaning.
  if (isPolarPlot) {
    GroupBox1 = "Circumferential Axis";
    GroupBox2 = "Radial Axis";
    LogX.Text = "rad";
    LinearX.Text = "deg";
    LinearY.Visible = LogY.Visible = false;
    MinXV.Enabled = MaxXV.Enabled = MinYV.Enabled = false;
    MinYV.Text = "0";
    XStylebox.Visible = XDigitBox.Visible = false;
    SpinSegments.Visible = true;
    IntervalVX.Visible = false;
    IntervalXLabel.Text = "# Segments";
    MakePolarPlot = true;
    for (SetupControl* c : {&LegendBox, &LabelPointCB, &ErrorBarsCB, &SmoothingBox})
      c->Visible = false;
    XScaleBox.Visible = YScaleBox.Visible = false;
    if (IsOverlay)
      for (SetupControl* c : {&MinXV, &MaxXV, &IntervalVX, &SpinSegments, &LinearX, &LogX})
        c->Visible = false;
  } else {
    LinearX.Text = "Linear";
    LogX.Text = "Log";
    SpinSegments.Visible = false;
    MakePolarPlot = false;
  }
  doPlotDataWarnings = true;
  // CancelBtnClick goes back to this plot after removing the new one; 0 means there was none.
  HoldFrontPlot = PlotList.empty() ? 0 : CurrentPlotNo;
  // Holds the tab last used for each table kind, counted from 1, with 0 for none remembered yet.
  TableIDBoxIndex = {};
  if (isBarPlot) {
    SymbolBarL = "Bar type";
    LineBox.Visible = SymbolBox.Visible = false;
    BarBox.Visible = true;
    SmoothingBox.Visible = SmoothingBox.Checked = false;
    ErrorBarsCB.Checked = ErrorBarsCB.Enabled = false;
  } else {
    BarBox.Visible = false;
  }
  DrawScale = 1;
  SFontBoxX.ItemIndex = 0;
  SizeVX.Value = FormatInfo.AxisSizeNo[LowerX];
  OrientationBoxX.ItemIndex = 0;
  StyleBoxX.ItemIndex = 0;
  // An overlay needs a plot to lie on: with an empty plot list the dialog falls through to a new
  // plot and clears IsOverlay.
  if (IsOverlay && !PlotList.empty()) {
    const std::int32_t n =
        std::clamp<std::int32_t>(PlotTabIndex + 1, 1, static_cast<std::int32_t>(PlotList.size()));
    // The plot is shown first because the scan below and the reading of the curves work on
    // WorkingPlot, not on the stored plot.
    ShowPlot(n);
    MPRPtr = PlotList[static_cast<std::size_t>(n) - 1].get();
    TitleEdit.Text = MPRPtr->UserCaption;
    XScaleBox.Visible = !isPolarPlot;
    XScaleBox.ItemIndex = 0;
  } else {
    IsOverlay = false;
    // The plot is made now and not at OK, so that the curves have somewhere to go; CancelBtnClick
    // removes it again.
    MPRPtr = CreateMPRPtr();
    ShowPlot(static_cast<std::int32_t>(PlotList.size()));
    TitleEdit.Text = "Plot " + std::to_string(PlotList.size());
    XScaleBox.Visible = false;
    if (!isBarPlot) {
      // Drops the bar fills 16 to 21, which an x-y plot does not offer here. All three vectors are
      // cut, to stay parallel.
      SymbolBox.Items.resize(XYSymbols);
      SymbolBox.Marked.resize(XYSymbols);
      SymbolBox.Selected.resize(XYSymbols);
    }
  }
  Focused = &TitleEdit;
  // Must come before the table kinds are filled, as it sets TN from the curves of the plot, and
  // FillTableKinds starts from that TN.
  ScanExistingCurves();

  if (const int kind = FillTableKinds(WhichTableBox, WhichTableKinds, TN); kind != 0) TN = kind;
  LabelPointCB.Checked = LabelPointCB.Enabled = false;
  TableIDFill();
  SetXList();
  SetYList();
  SetRows();
  SmoothingBox.Enabled = OktoSmooth(ListBoxX.ItemIndex + 1);
  LinearY.Visible = LogY.Visible = !isPolarPlot;
  if (IsOverlay)
    ActivateOverlay();
  else
    ActivateNewPlot();
  OKBtn.Enabled = ListBoxY.SelectedCount() > 0;
}

void PlotSetupForm::ScanExistingCurves() {
  // The number the next curve will have; the automatic symbol and colour start from it. With three
  // curves present it ends as 4.
  StartPlotNo = 1;
  if (!IsOverlay || !MPRPtr) return;
  PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  PlotInfoRec* upperX = nullptr;
  PlotInfoRec* rightY = nullptr;
  int count = 0;
  for (PlotInfoRec* c = first; c; c = c->next) {
    ++count;
    // The first curve found on the upper X scale sets that scale, and later ones on it are made to
    // agree. The right Y scale is handled the same way below.
    if (c->XScale == 2) {
      if (!upperX) {
        upperX = c;
        HasX2Scale = true;
      } else {
        c->MinV[1] = upperX->MinV[1];
        c->MaxV[1] = upperX->MaxV[1];
        c->Interval[1] = upperX->Interval[1];
        c->MajorTicks[1] = upperX->MajorTicks[1];
        c->LogLinear[1] = upperX->LogLinear[1];
      }
    }
    // Curves on the right scale whose numbers are not shown (the lines of a
    // property plot) draw no right axis: the plot has none to offer.
    if (c->YScale == 2 && c->Style[2] != NoShow) {
      if (!rightY) {
        rightY = c;
        HasY2Scale = true;
      } else {
        c->MinV[2] = rightY->MinV[2];
        c->MaxV[2] = rightY->MaxV[2];
        c->Interval[2] = rightY->Interval[2];
        c->MajorTicks[2] = rightY->MajorTicks[2];
        c->LogLinear[2] = rightY->LogLinear[2];
      }
    }
    // Index 1 is the lower or left scale and 2 the upper or right one. For index 1 each curve
    // overwrites the one before, so the last one counts; for index 2 just the leading curve is
    // stored. A right-scale curve with hidden numbers stores nothing.
    const std::size_t xs = c->XScale == 2 ? 2 : 1, ys = c->YScale == 2 ? 2 : 1;
    if (xs == 1 || c == upperX) {
      XScaleMin[xs] = c->MinV[1];
      XScaleMax[xs] = c->MaxV[1];
      XScaleInt[xs] = c->Interval[1];
      XScaleTicks[xs] = c->MajorTicks[1];
      XLogLinear[xs] = c->LogLinear[1];
      XScaleForm[xs] = FormOfCurve(*c, 1);
    }
    if (ys == 1 || c == rightY) {
      YScaleMin[ys] = c->MinV[2];
      YScaleMax[ys] = c->MaxV[2];
      YScaleInt[ys] = c->Interval[2];
      YScaleTicks[ys] = c->MajorTicks[2];
      YLogLinear[ys] = c->LogLinear[2];
      YScaleForm[ys] = FormOfCurve(*c, 2);
    }
    FixYFormatFields(false);
    // The last curve decides which table the dialog opens on. A curve with a number below 1, as
    // the property plots have, opens it on kind 1.
    TN = c->TableNo < 1 ? 1 : c->TableNo;
  }
  StartPlotNo = count + 1;
}

void PlotSetupForm::TableIDFill() {
  TableForm* table = Table();
  TableIDBox.Clear();
  if (!table) return;
  // Without tabs there is nothing to choose, but the change handler still has to run, because it
  // fills the rows and the column lists.
  if (TN == IntegralKind && table->Tabs.empty()) {
    TableIDBox.Visible = false;
    TableIDBoxChange();
    return;
  }
  TableIDBox.Visible = true;
  for (const std::string& tab : table->Tabs) TableIDBox.Add(tab);
  // The table's own tab is the default, and a tab remembered in this dialog takes precedence.
  // Remembered tabs count from 1, so 3 becomes index 2. An index the box does not have falls back
  // to the first tab, or to -1 when the box is empty.
  int index = table->TabIndex;
  if (TableIDBoxIndex[static_cast<std::size_t>(TN)] > 0)
    index = TableIDBoxIndex[static_cast<std::size_t>(TN)] - 1;
  if (index < 0 || index >= TableIDBox.Count()) index = TableIDBox.Count() > 0 ? 0 : -1;
  TableIDBox.ItemIndex = index;
  TableIDBoxIndex[static_cast<std::size_t>(TN)] = index + 1;
  LabelPointCB.Enabled = TN == ArraysKind;
  TableIDBoxChange();
}

void PlotSetupForm::ActivateOverlay() {
  isNewPlot = false;
  HelpTopic = 65;
  SetErrorArg(1, MPRPtr->UserCaption);
  Caption = GetMessageText(MsgSetupOverlay);
  DescriptionEdit.Text = WorkingPlot.PlotWInfo.Description;
  doPrintCB.Checked = WorkingPlot.PlotWInfo.PrintDescription;
  const PlotInfoRec* last = WorkingPlot.PlotWInfo.FirstPlotInfo;
  while (last && last->next) last = last->next;
  if (last) {
    // Preselects the last curve's X column. Lookup and array curves store the column's position
    // from 1, the others a variable number, matching what OKBtnClick stores. Without a match entry
    // 0 is used.
    int entry = 0;
    const TableForm* table = Table();
    int position = 0;
    for (const TDataLink* l = table ? table->FirstDataLink : nullptr; l; l = l->Next, ++position)
      if ((TN == LookupKind || TN == ArraysKind) ? position + 1 == last->AxisVar[1]
                                                 : l->VarNo == last->AxisVar[1])
        entry = position;
    if (entry < ListBoxX.Count()) ListBoxX.Choose(entry);
    AxisLabelsBoxX.Visible = last->Style[1] == StrVar;
    IntervalVX.Text = ValueToTextPlain(FormOfCurve(*last, 1), last->Interval[1]);
    LogX.Checked = last->LogLinear[1] == 1;
    LinearX.Checked = !LogX.Checked;
    // A curve laid over a plot has to share the existing X axis, so its scale type and limits are
    // shown but locked.
    LogX.Enabled = LinearX.Enabled = false;
    XScaleBox.ItemIndex = last->XScale == 2 ? 1 : 0;
    if (!isPolarPlot) {
      MinXV.Text = ValueToTextPlain(FormOfCurve(*last, 1), last->MinV[1]);
      MaxXV.Text = ValueToTextPlain(FormOfCurve(*last, 1), last->MaxV[1]);
      MinXV.Enabled = MaxXV.Enabled = false;
    }
    IntervalVX.Enabled = false;
    XStylebox.Text = LetterOfStyle(last->Style[1]);
    XDigitBox.Text = std::to_string(last->PlotDigits[1]);
    FixXFormatFields(false);
    GridX.Visible = false;
    LogY.Checked = last->LogLinear[2] == 1;
    LinearY.Checked = !LogY.Checked;
    YStyleBox.Text = LetterOfStyle(last->Style[2]);
    YDigitBox.Text = std::to_string(last->PlotDigits[2]);
    LineBox.ItemIndex = std::clamp<int>(last->LineNo, 0, LineBox.Count() - 1);
    // Proposes the symbol after the last curve's: 3 gives 4, 14 gives entry 0 and 15 or more stays
    // as it is, clamped to the box. The colour below moves on the same way, with 15 going back to
    // 0.
    const int symbol = last->SymbolNo < 14    ? last->SymbolNo + 1
                       : last->SymbolNo == 14 ? 0
                                              : last->SymbolNo;
    SymbolBox.ItemIndex = std::clamp(symbol, 0, SymbolBox.Count() - 1);
    ColorBox.ItemIndex = last->ColorNo < 15 ? std::max(last->ColorNo + 1, 0) : 0;
  }
  MinYV.Enabled = MaxYV.Enabled = IntervalVY.Enabled = false;
  LinearY.Enabled = LogY.Enabled = false;
  FixYFormatFields(false);
  // An existing right scale is the default for the new curve, and its stored limits are displayed.
  // Otherwise the last curve's own Y limits are shown.
  if (HasY2Scale) {
    YScaleInd = 2;
    GridY.Visible = false;
    YScaleBox.Visible = !isPolarPlot;
    YScaleBox.ItemIndex = 1;
    const DecForm form = YScaleForm[2];
    MinYV.Text = ValueToTextPlain(form, YScaleMin[2]);
    MaxYV.Text = ValueToTextPlain(form, YScaleMax[2]);
    const int digits = form.Digits < 0 || form.Digits > 9 ? 0 : form.Digits;
    YDigitBox.Text = std::to_string(digits);
    IntervalVY.Text = ValueToTextPlain(form, YScaleInt[2]);
    IntervalVY.Visible = YLogLinear[2] != 1;
  } else if (last) {
    const DecForm form = FormOfCurve(*last, 2);
    MinYV.Text = isPolarPlot ? "0" : ValueToTextPlain(form, last->MinV[2]);
    MaxYV.Text = ValueToTextPlain(form, last->MaxV[2]);
    // A tick count that is not positive would make the division below meaningless, so 5 stands in:
    // limits 0 to 100 then show an interval of 20.
    const int ticks = last->MajorTicks[2] > 0 ? last->MajorTicks[2] : 5;
    IntervalVY.Text = ValueToTextPlain(form, (last->MaxV[2] - last->MinV[2]) / ticks);
    YScaleInd = 1;
    YScaleBox.ItemIndex = 0;
    YScaleBox.Visible = !isPolarPlot;
    GridY.Visible = true;
  }
  ListBoxXClick();
}

void PlotSetupForm::ActivateNewPlot() {
  isNewPlot = true;
  HelpTopic = isBarPlot ? 226 : 225;
  Caption = isPolarPlot ? "New Polar Plot Setup" : GetMessageText(MsgNewPlotSetup);
  YScaleBox.Visible = false;
  YScaleBox.ItemIndex = 0;
  HasY2Scale = false;
  MinXV.Enabled = MinYV.Enabled = !isPolarPlot;
  MaxXV.Enabled = MaxYV.Enabled = IntervalVX.Enabled = IntervalVY.Enabled = true;
  LineBox.ItemIndex = 1;
  // A bar plot starts with line entry 0, as OKBtnClick stores the line number from this box for
  // bars as well.
  if (isBarPlot) {
    BarBox.ItemIndex = 1;
    LineBox.ItemIndex = 0;
  }
  SymbolBox.ItemIndex = 0;
  ColorBox.ItemIndex = 0;
  SmoothingBox.Checked = false;
  IntervalVX.Text.clear();
  IntervalVY.Text.clear();
  if (ListBoxX.Count() > 0 && ListBoxX.ItemIndex < 0) ListBoxX.Choose(0);
  SetErrorBarCB();
  SmoothingBox.Enabled = OktoSmooth(ListBoxX.ItemIndex + 1);
  LinearX.Checked = LinearY.Checked = true;
  LogX.Checked = LogY.Checked = false;
  MinMax(1);
  XStylebox.Text = YStyleBox.Text = "A";
  GridX.Checked = GridY.Checked = FormatInfo.GridLineNo >= 0 || isPolarPlot;
  ListBoxXClick();
  DescriptionEdit.Text.clear();
  doPrintCB.Checked = false;
}

// --- lists and rows

void PlotSetupForm::SetXList() { FillColumnNames(TN, ListBoxX); }

// Both lists hold the same columns in the same order, and OKBtnClick depends on it when it takes
// the name of the X column from this list. Filling it always drops the Y selection.
void PlotSetupForm::SetYList() {
  ListBoxY.Items = ListBoxX.Items;
  ListBoxY.Marked = ListBoxX.Marked;
  ListBoxY.Selected.assign(ListBoxY.Items.size(), false);
  ListBoxY.ItemIndex = -1;
  NSelected = 0;
}

void PlotSetupForm::SetRows() {
  TableForm* table = Table();
  if (!table) return;
  const std::int32_t nr = TableNR[TN];
  // Array rows are numbered from MinArrayNumber: with 0 and ten rows the range is 0 to 9. ReadRuns
  // converts these numbers back to rows counted from 1.
  if (TN == ArraysKind) {
    FirstPt = MinArrayNumber;
    LastPt = nr + MinArrayNumber - 1;
  } else {
    FirstPt = TN == ParametricKind ? FirstRun : 1;
    LastPt = TN == ParametricKind ? LastRun : nr;
    if (FirstPt < 1) FirstPt = 1;
    if (LastPt > nr || LastPt < 1) LastPt = nr;
    // A value below UnsetValue counts as set, and a column shorter than the row is passed over.
    // The loop after it trims empty rows from the end, so a table filled to row 12 of 50 proposes
    // 12, but it does not go below row 2.
    const auto rowHasValue = [&](std::int32_t r) {
      for (const TDataLink* l = table->FirstDataLink; l; l = l->Next)
        if (static_cast<std::size_t>(r) < l->Data.size() &&
            l->Data[static_cast<std::size_t>(r)] < UnsetValue)
          return true;
      return false;
    };
    while (LastPt > 2 && !rowHasValue(LastPt)) --LastPt;
  }
  SpinFirst.Value = FirstPt;
  SpinLast.Value = LastPt;
}

// Offers error bars for a parametric table that shows uncertainties, if the X column or the first
// selected Y column has them. Further Y columns are not looked at. The box is cleared first, so a
// change of columns cannot leave an old tick behind.
void PlotSetupForm::SetErrorBarCB() {
  ErrorBarsCB.Checked = ErrorBarsCB.Enabled = false;
  const TableForm* table = Table();
  if (TN != ParametricKind || !table || !table->ShowUncertainty) return;
  const auto hasBars = [&](int entry) {
    const TDataLink* l = ColumnLink(entry + 1);
    const VariableRec* v = l ? MainVar(l->VarNo) : nullptr;
    return v && v->UncertaintyPos >= 0;
  };
  int firstY = -1;
  for (int i = 0; i < ListBoxY.Count() && firstY < 0; ++i)
    if (ListBoxY.Selected[static_cast<std::size_t>(i)]) firstY = i;
  if (hasBars(ListBoxX.ItemIndex) || (firstY >= 0 && hasBars(firstY)))
    ErrorBarsCB.Checked = ErrorBarsCB.Enabled = true;
}

// Smoothing needs X values that strictly rise or strictly fall. Rows 1 and 2 set the direction: 1,
// 2, 5 passes, while 1, 3, 2 fails at row 3, and so do equal neighbours. A false result also
// clears the tick, and the caller disables the box. A missing table or column counts as
// acceptable.
bool PlotSetupForm::OktoSmooth(int column) {
  if (TN < 1 || TN > 9) return true;
  if (isBarPlot) {
    SmoothingBox.Checked = false;
    return false;
  }
  const TableForm* table = Table();
  const TDataLink* l = ColumnLink(column);
  if (!table || !l) return true;
  const auto value = [&](std::int32_t r) {
    return static_cast<std::size_t>(r) < l->Data.size() ? l->Data[static_cast<std::size_t>(r)]
                                                        : UnsetValue;
  };
  const bool descending = value(1) > value(2);
  // Rows the table adds at its end are left out, but row 3 is checked at the least.
  const std::int32_t lastRow = std::max<std::int32_t>(TableNR[TN] - table->NExtraRows, 3);
  for (std::int32_t r = 3; r <= lastRow; ++r) {
    const Extended a = value(r - 1), b = value(r);
    if (a == b || (descending ? b > a : b < a)) {
      SmoothingBox.Checked = false;
      return false;
    }
  }
  if (value(1) == value(2)) {
    SmoothingBox.Checked = false;
    return false;
  }
  return true;
}

// --- control handlers

void PlotSetupForm::WhichTableBoxChange() {
  // The tab is stored under the old TN, so this must run before TN changes on the lines below;
  // TableIDFill then finds it when the user returns to that table.
  TableIDBoxIndex[static_cast<std::size_t>(TN)] = TableIDBox.ItemIndex + 1;
  if (WhichTableBox.ItemIndex >= 0 &&
      WhichTableBox.ItemIndex < static_cast<int>(WhichTableKinds.size()))
    TN = WhichTableKinds[static_cast<std::size_t>(WhichTableBox.ItemIndex)];
  LabelPointCB.Enabled = TN == ArraysKind;
  if (!LabelPointCB.Enabled) LabelPointCB.Checked = false;
  ListBoxX.ItemIndex = -1;
  TableIDFill();
  OKBtn.Enabled = ListBoxY.SelectedCount() > 0;
}

void PlotSetupForm::TableIDBoxChange() {
  TableForm* table = Table();
  if (!table) return;
  // The table has to switch tabs before anything is read, because the rows and the column lists
  // come from the data links of its current tab.
  if (TableIDBox.Visible && TableIDBox.ItemIndex >= 0 && TableIDBox.ItemIndex != table->TabIndex) {
    table->TabIndex = TableIDBox.ItemIndex;
    table->TabControl1Change();
  }
  TableIDBoxIndex[static_cast<std::size_t>(TN)] = TableIDBox.ItemIndex + 1;
  SetRows();
  SetXList();
  const int x = ListBoxX.ItemIndex;
  if (x < 0 || x >= ListBoxX.Count() ||
      ListBoxX.Items[static_cast<std::size_t>(x)].find('$') == std::string::npos)
    AxisLabelsBoxX.Visible = false;
  // Holding Ctrl keeps the limits already typed in place of recomputing them from the new column;
  // the other handlers follow the same rule.
  if (!CtrlHeld()) MinMax(1);
  SetYList();
  // SetYList has just emptied the Y selection, and without a Y column there is no curve to make.
  OKBtn.Enabled = false;
  if (!CtrlHeld()) MinMax(2);
}

void PlotSetupForm::ListBoxXClick() {
  SetXStyle('A', false);
  if (ListBoxX.ItemIndex < 0 && ListBoxX.Count() > 0) ListBoxX.Choose(0);
  const int x = ListBoxX.ItemIndex;
  // Marked entries are string columns. They have no numeric limits to compute, so the axis label
  // option appears instead, and it is usable only where the X axis is still to be made: on a new
  // plot or on an upper scale not yet in use.
  const bool isString =
      x >= 0 && x < ListBoxX.Count() && ListBoxX.Marked[static_cast<std::size_t>(x)];
  if (isString) {
    AxisLabelsBoxX.Visible = true;
    AxisLabelsBoxX.Enabled = isNewPlot || (XScaleBox.ItemIndex == 1 && !HasX2Scale);
  } else {
    AxisLabelsBoxX.Visible = false;
    if (!CtrlHeld()) MinMax(1);
  }
  SmoothingBox.Enabled = OktoSmooth(x + 1);
  SetErrorBarCB();
}

void PlotSetupForm::ClickY(int i) {
  if (i < 0 || i >= ListBoxY.Count()) return;
  // Declared as auto&& because it also binds to a proxy element such as that of std::vector<bool>;
  // the write below therefore reaches the list itself.
  auto&& s = ListBoxY.Selected[static_cast<std::size_t>(i)];
  // A polar plot takes one Y column at a time, so a click replaces the selection; elsewhere it
  // toggles the entry.
  if (isPolarPlot) {
    ListBoxY.Choose(i);
  } else {
    s = !s;
    ListBoxY.ItemIndex = i;
  }
  ListBoxYClick();
}

void PlotSetupForm::ListBoxYClick() {
  SetYStyle('A', false);
  bool deselected = false;
  for (int i = 0; i < ListBoxY.Count(); ++i) {
    // String columns cannot be plotted as Y, so they are deselected again, with one sound however
    // many there were.
    if (ListBoxY.Selected[static_cast<std::size_t>(i)] &&
        ListBoxY.Marked[static_cast<std::size_t>(i)]) {
      ListBoxY.Selected[static_cast<std::size_t>(i)] = false;
      deselected = true;
    }
  }
  if (deselected) PlayUnexpectedSound();
  NSelected = ListBoxY.SelectedCount();
  if (NSelected == 0) {
    OKBtn.Enabled = false;
    return;
  }
  OKBtn.Enabled = true;
  const std::string autoText = GetMessageText(MsgAuto);
  // The count equals PlotColors only while "Auto" is missing, so the entry is added once and a
  // colour the user picks afterwards is kept.
  if (ColorBox.Count() == PlotColors) {
    ColorBox.Add(autoText);
    ColorBox.ItemIndex = PlotColors;
  }
  if (!isBarPlot) {
    // The automatic symbol is useful only with several curves. It comes with the second selected
    // column and goes when one is left, and HoldSymbolNo brings back the symbol chosen before.
    const bool hasAuto = !SymbolBox.Items.empty() && SymbolBox.Items.back() == autoText;
    if (NSelected > 1 && !hasAuto) {
      HoldSymbolNo = SymbolBox.ItemIndex;
      SymbolBox.Add(autoText);
      SymbolBox.ItemIndex = SymbolBox.Count() - 1;
    } else if (NSelected == 1 && hasAuto) {
      SymbolBox.Items.pop_back();
      SymbolBox.Marked.pop_back();
      SymbolBox.Selected.pop_back();
      SymbolBox.ItemIndex = std::min(HoldSymbolNo, SymbolBox.Count() - 1);
    }
  }
  if (!CtrlHeld()) MinMax(2);
  SetErrorBarCB();
}

void PlotSetupForm::XScaleBoxChange() {
  const int x = ListBoxX.ItemIndex;
  if (x >= 0 && x < ListBoxX.Count() && ListBoxX.Marked[static_cast<std::size_t>(x)])
    return ListBoxXClick();
  if (isPolarPlot) return;
  const int s = XScaleBox.ItemIndex + 1;
  // Scale 1 always exists, and scale 2 once a curve uses it: those show their stored limits.
  // Picking the upper scale for the first time opens a new one instead.
  if (s == 1 || HasX2Scale) return ShowStoredScale(1, s);
  OpenNewScale(1);
}

void PlotSetupForm::YScaleBoxChange() {
  const int s = YScaleBox.ItemIndex + 1;
  if (s == 1 || HasY2Scale) return ShowStoredScale(2, s);
  OpenNewScale(2);
}

void PlotSetupForm::LinearXClick() {
  LinearX.Checked = true;
  LogX.Checked = false;
  if (isPolarPlot) {
    // Display text for a full circle in degrees, and "2p" in radians; ReadXLimits goes by the
    // buttons and does not read this field.
    MaxXV.Text = "360";
    return;
  }
  IntervalVX.Visible = IntervalXLabel.Visible = true;
  MinMax(1);
}

void PlotSetupForm::LogXClick() {
  LogX.Checked = true;
  LinearX.Checked = false;
  if (isPolarPlot) {
    MaxXV.Text = "2p";
  } else {
    IntervalVX.Visible = IntervalXLabel.Visible = false;
    MinMax(1);
  }
  XStylebox.Text = "A";
  XDigitBox.Text = "3";
  if (!isPolarPlot) ReformatXMinMax();
}

void PlotSetupForm::LinearYClick() {
  LinearY.Checked = true;
  LogY.Checked = false;
  IntervalVY.Visible = true;
  MinMax(2);
}

void PlotSetupForm::LogYClick() {
  LogY.Checked = true;
  LinearY.Checked = false;
  IntervalVY.Visible = false;
  MinMax(2);
  YStyleBox.Text = "A";
  YDigitBox.Text = "3";
  ReformatYMinMax();
}

void PlotSetupForm::SymbolBoxChange() {
  const int i = SymbolBox.ItemIndex;
  // The text has to be tested as well as the index: in a list cut to 16 entries "Auto" sits at 16,
  // the number of the first bar fill. A real bar fill switches the line off.
  const bool isAuto = i >= 0 && i < SymbolBox.Count() &&
                      SymbolBox.Items[static_cast<std::size_t>(i)] == GetMessageText(MsgAuto);
  if (!isAuto && i >= FirstBarSymbol) LineBox.ItemIndex = 0;
}

void PlotSetupForm::SymbolBoxDropDown() { SymbolBox.ItemIndex = 0; }

void PlotSetupForm::FixXFormatFields(bool enabled) {
  XStylebox.Enabled = XDigitBox.Enabled = enabled;
  // The digits mean nothing in the automatic style: shown grey.
  XDigitBox.Checked = enabled && XStylebox.Text != "A";
}

void PlotSetupForm::FixYFormatFields(bool enabled) {
  YStyleBox.Enabled = YDigitBox.Enabled = enabled;
  YDigitBox.Checked = enabled && YStyleBox.Text != "A";
}

void PlotSetupForm::SetXStyle(char letter, bool reformat) {
  XStylebox.Text = std::string(1, letter);
  XDigitBox.Enabled = letter != 'A';
  XDigitBox.Checked = letter != 'A';
  if (reformat) ReformatXMinMax();
}

void PlotSetupForm::SetYStyle(char letter, bool reformat) {
  YStyleBox.Text = std::string(1, letter);
  YDigitBox.Enabled = letter != 'A';
  YDigitBox.Checked = letter != 'A';
  if (reformat) ReformatYMinMax();
}

void PlotSetupForm::SetXDigits(int digits) {
  XDigitBox.Text = std::to_string(digits);
  ReformatXMinMax();
}

void PlotSetupForm::SetYDigits(int digits) {
  YDigitBox.Text = std::to_string(digits);
  ReformatYMinMax();
}

// --- OK

// The last row a curve's stored 16-bit row numbers can name.
constexpr std::int32_t LastStoredRow = 32766;

bool PlotSetupForm::ReadRuns() {
  const std::int32_t nr = TableNR[TN];
  // Turns the numbers shown into table rows from 1. With arrays starting at 0 the offset is 1, so
  // the shown 0 to 9 become rows 1 to 10.
  Offset = TN == ArraysKind ? 1 - MinArrayNumber : 0;
  const std::int32_t first = SpinFirst.Value + Offset;
  if (first < 1 || first > nr) {
    Refuse(&SpinFirst, false);
    return false;
  }
  // Rows are stored in 16 bits: past the curve's point limit they are cut
  // to it, as the macro road does, never wrapped.
  aPlotInfo.FirstRun = static_cast<SmallInt>(std::min(first, LastStoredRow));
  // Compares the distance between the two fields, in which the offset cancels out.
  if (SpinLast.Value - SpinFirst.Value > MaxRowsACurve) {
    ShowAlert(GetMessageText(ErrTooManyPlotPoints), AlertError, true);
    Refuse(&SpinLast, false);
    return false;
  }
  // Subtracting the offset brings first back to the numbering shown, so both sides are on the same
  // footing.
  if (SpinLast.Value < first - Offset) {
    Refuse(&SpinLast, false);
    return false;
  }
  // A last row beyond the table is cut to its end: with 10 rows and an offset of 1, a shown 12 is
  // first cut to 9 and then stored as 10.
  aPlotInfo.LastRun = static_cast<SmallInt>(
      std::min(std::min(SpinLast.Value, nr - Offset) + Offset, LastStoredRow));
  return true;
}

// The variable rule of a limit field: a text that begins with a letter names
// a variable (made, after asking, when it does not exist) whose number goes
// into slot s of MinMaxVarNo.
bool PlotSetupForm::ReadLimit(SetupControl& field, int slot, const char* role, Extended& value,
                              bool& named) {
  std::string text = field.Text;
  text = TrimBlanks(text);
  // Lets the caller tell a typed number from a variable's value: ReadXLimits remembers just the
  // typed ones in its stored scales.
  named = false;
  const bool isName = !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]));
  if (!isName) {
    if (!ReadRealFromText(text, 0, 0, 0, value)) {
      Refuse(&field, true);
      return false;
    }
    return true;
  }
  named = true;
  if (!MainBlock) {
    Refuse(&field, true);
    return false;
  }
  // The name must be looked up, and if need be created, in the main block, whatever block is
  // current; the old block returns when this leaves scope.
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  ErrorState = 0;
  // A new variable is created only after the user agrees, so a typing mistake does not quietly add
  // one. Declining refuses the field.
  if (FindVariable(text) == 0) {
    SetErrorArg(1, text);
    SetErrorArg(2, role);
    SetErrorArg(3, "");
    if (ShowAlert(GetMessageText(MsgAllocateScaleVariable), AlertWarningYesNo, true) != mrYes) {
      Refuse(&field, true);
      return false;
    }
  }
  const std::int32_t n = FindOrAddVariable(text, 0, 0);
  if (n <= 0 || ErrorState != 0) {
    ErrorState = 0;
    Refuse(&field, true);
    return false;
  }
  // Slots are counted from 1 and the array from 0.
  WorkingPlot.PlotWInfo.MinMaxVarNo[static_cast<std::size_t>(slot - 1)] = static_cast<SmallInt>(n);
  VariableRec& v = *MainBlock->Variable[n];
  // A variable without a value receives the marker, and the limit used is 0.01. A later reading
  // finds the marker and gives 0.01 again until the variable has a real value.
  if (v.Value == UnsetValue) v.Value = UnsetLimitVariable;
  value = v.Value == UnsetLimitVariable ? LimitOfUnsetVariable : v.Value;
  return true;
}

bool PlotSetupForm::ReadXLimits() {
  PlotInfoRec& p = aPlotInfo;
  if (isPolarPlot) {
    p.MinV[1] = 0;
    // A polar plot always spans the full circle, as 6.28 radians or 360 degrees.
    p.MaxV[1] = LogX.Checked ? 6.28L : 360;
    return true;
  }
  const bool upper = XScaleBox.Visible && XScaleBox.ItemIndex == 1;
  const std::size_t s = upper ? 2 : 1;
  bool named = false;
  Extended v = 0;
  // On the lower axis an overlay takes the limits found in the scan or stored from the curve
  // before, since its fields are locked. This also serves the second and later Y columns of a new
  // plot, because AfterCurve sets IsOverlay.
  if (IsOverlay && !upper) {
    p.MinV[1] = XScaleMin[1];
    p.MaxV[1] = XScaleMax[1];
    return true;
  }
  if (!ReadLimit(MinXV, upper ? 1 : 4, "minimum", v, named)) return false;
  if (!named) XScaleMin[s] = v;
  // A logarithmic axis has no place for zero or negative limits. LogLinear must therefore be set
  // before this method is called.
  if (p.LogLinear[1] == 1 && v <= 0) {
    Refuse(&MinXV, true);
    return false;
  }
  p.MinV[1] = v;
  if (IsOverlay && upper && HasX2Scale) {
    p.MaxV[1] = XScaleMax[2];
  } else {
    if (!ReadLimit(MaxXV, upper ? 2 : 5, "maximum", v, named)) return false;
    if (p.LogLinear[1] == 1 && v <= 0) {
      Refuse(&MaxXV, true);
      return false;
    }
    if (!named) XScaleMax[s] = v;
    p.MaxV[1] = v;
  }
  return true;
}

bool PlotSetupForm::ReadYLimits() {
  PlotInfoRec& p = aPlotInfo;
  // With a right scale in use the fields are not read; ChooseScales supplies the limits from the
  // stored scales.
  if (HasY2Scale) return true;
  const bool right = YScaleBox.Visible && YScaleBox.ItemIndex == 1;
  p.Style[2] = static_cast<std::uint8_t>(StyleOfLetter(YStyleBox.Text.substr(0, 1)));
  p.PlotDigits[2] = static_cast<SmallInt>(std::atoi(YDigitBox.Text.c_str()));
  p.LogLinear[2] = LogY.Checked ? 1 : 0;
  bool named = false;
  Extended v = 0;
  if (isPolarPlot) {
    p.MinV[2] = 0;
  } else {
    // Y slots run from 7 to 9 for the left scale and from 10 to 12 for the right: minimum,
    // maximum, interval.
    if (!ReadLimit(MinYV, right ? 10 : 7, "minimum", v, named)) return false;
    if (p.LogLinear[2] == 1 && v <= 0) {
      Refuse(&MinYV, true);
      return false;
    }
    p.MinV[2] = v;
  }
  if (!ReadLimit(MaxYV, right ? 11 : 8, "maximum", v, named)) return false;
  // Written as a negation so that NaN is refused too; equal limits also fail, which keeps the
  // range above zero for the interval.
  if (!(v > p.MinV[2]) || (p.LogLinear[2] == 1 && v <= 0)) {
    Refuse(&MaxYV, true);
    return false;
  }
  p.MaxV[2] = v;
  return true;
}

bool PlotSetupForm::ReadXInterval() {
  PlotInfoRec& p = aPlotInfo;
  if (isPolarPlot) {
    // The segments of the circle are stored as the major tick count, with -999 in place of an
    // interval.
    p.MajorTicks[1] = static_cast<SmallInt>(SpinSegments.Value);
    p.Interval[1] = -999;
    return true;
  }
  const bool upper = XScaleBox.Visible && XScaleBox.ItemIndex == 1;
  std::string text = IntervalVX.Text;
  text = TrimBlanks(text);
  // A logarithmic axis hides its interval field; it is stored as interval 0 with five major ticks.
  if (p.LogLinear[1] == 1 && !IntervalVX.Visible) {
    p.Interval[1] = 0;
    p.MajorTicks[1] = 5;
    return true;
  }
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
    bool named = false;
    Extended v = 0;
    return ReadLimit(IntervalVX, upper ? 6 : 3, "interval", v, named);
  }
  Extended v = 0;
  const Extended range = p.MaxV[1] - p.MinV[1];
  // The interval must be above zero, which also protects the division below, and may not exceed
  // the range while the field can be edited. Text that is no number is refused the same way.
  if (!ReadRealFromText(text, 0, 0, 0, v) || !(v > 0) || (IntervalVX.Enabled && v > range)) {
    p.Interval[1] = 0;
    p.MajorTicks[1] = 5;
    Refuse(&IntervalVX, true);
    return false;
  }
  p.Interval[1] = v;
  // Limits 0 to 100 with an interval of 20 give 5 ticks; rounding keeps a quotient such as 4.9999
  // from being cut to 4.
  p.MajorTicks[1] = static_cast<SmallInt>(std::lround(static_cast<double>(range / v)));
  return true;
}

bool PlotSetupForm::ReadYInterval() {
  PlotInfoRec& p = aPlotInfo;
  if (HasY2Scale || !IntervalVY.Visible) {
    if (p.LogLinear[2] == 1) {
      p.Interval[2] = 0;
      p.MajorTicks[2] = 5;
    }
    return true;
  }
  const bool right = YScaleBox.Visible && YScaleBox.ItemIndex == 1;
  Extended v = 0;
  bool named = false;
  std::string text = IntervalVY.Text;
  text = TrimBlanks(text);
  const bool isName = !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]));
  const Extended range = p.MaxV[2] - p.MinV[2];
  // A variable may give the interval as well, and its value then has to meet the same conditions
  // as a typed number.
  const bool ok = isName ? ReadLimit(IntervalVY, right ? 12 : 9, "interval", v, named)
                         : ReadRealFromText(text, 0, 0, 0, v);
  if (!ok || !(v > 0) || (IntervalVY.Enabled && v > range)) {
    p.MajorTicks[2] = 5;
    p.Interval[2] = 0;
    Refuse(&IntervalVY, true);
    return false;
  }
  p.Interval[2] = v;
  p.MajorTicks[2] = static_cast<SmallInt>(std::lround(static_cast<double>(range / v)));
  return true;
}

void PlotSetupForm::SetMinorTicks() {
  // Runs after both intervals have been read, since the minor ticks follow from the major tick
  // count and the interval of each axis.
  for (int a = 1; a <= 2; ++a) {
    aPlotInfo.MinorTicks[a] =
        static_cast<SmallInt>(MinorDivisions(aPlotInfo.MajorTicks[a], aPlotInfo.Interval[a]));
    aPlotInfo.Ticksat239[a] = 0;
    aPlotInfo.ZeroLine[a] = 0;
  }
  DocumentSaved = false;
}

// Step 12's choice of scales for the curve about to be made.
void PlotSetupForm::ChooseScales() {
  PlotInfoRec& p = aPlotInfo;
  // These defaults are complete for the first curve of a new plot, which has no other curve to
  // agree with.
  p.YScale = 1;
  p.XScale = 1;
  p.ContourVarNo = 0;
  p.PlotNo = 1;
  if (!IsOverlay) return;
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  // A hidden box means the user had no choice of scale, so the curve goes on scale 1.
  p.YScale = YScaleBox.Visible ? static_cast<SmallInt>(YScaleBox.ItemIndex + 1) : 1;
  p.PlotNo = static_cast<SmallInt>(CurveCount(first) + 1);
  p.XScale = XScaleBox.Visible ? static_cast<SmallInt>(XScaleBox.ItemIndex + 1) : 1;
  if (HasY2Scale) {
    // Refreshes the right scale from the first curve found on it after the plot's first curve.
    for (const PlotInfoRec* c = first ? first->next : nullptr; c; c = c->next) {
      if (c->YScale != 2) continue;
      YScaleMin[2] = c->MinV[2];
      YScaleMax[2] = c->MaxV[2];
      YScaleInt[2] = c->Interval[2];
      YScaleTicks[2] = c->MajorTicks[2];
      YLogLinear[2] = c->LogLinear[2];
      break;
    }
    const std::size_t s = p.YScale == 2 ? 2 : 1;
    // The second and later curves of one OK on the left scale keep the limits already in the
    // record, put there for the first of them.
    if (p.YScale == 2 || isFirstSelected) {
      p.MinV[2] = YScaleMin[s];
      p.MaxV[2] = YScaleMax[s];
      p.Interval[2] = YScaleInt[s];
      p.MajorTicks[2] = static_cast<SmallInt>(YScaleTicks[s]);
      p.LogLinear[2] = YLogLinear[s];
    }
  } else if (p.YScale == 1 && first) {
    p.MinV[2] = first->MinV[2];
    p.MaxV[2] = first->MaxV[2];
    p.Interval[2] = first->Interval[2];
    p.MajorTicks[2] =
        static_cast<SmallInt>(YScaleTicks[1] > 0 ? YScaleTicks[1] : first->MajorTicks[2]);
  }
}

std::string PlotSetupForm::TableItem() const {
  const TableForm* table = Table();
  const std::int32_t tab = table ? std::max(table->TabIndex, 0) : 0;
  // Tabs count from 0 and the names from 1, so the first array tab is ARR1. Lookup and parametric
  // tables go by the tab's caption in quotes.
  if (TN == ArraysKind) return "ARR" + std::to_string(tab + 1);
  if (TN == IntegralKind) return "INT" + std::to_string(tab + 1);
  const std::string caption =
      table && tab >= 0 && tab < static_cast<std::int32_t>(table->Tabs.size())
          ? table->Tabs[static_cast<std::size_t>(tab)]
          : "";
  return "'" + caption + "'";
}

std::string PlotSetupForm::MacroLine() const {
  const PlotInfoRec& p = aPlotInfo;
  const std::string rest = " Table=" + TableItem() + "  X=" + p.AxisName[1] +
                           "  Y=" + p.AxisName[2] + "  Rows=" + std::to_string(p.FirstRun) + ".." +
                           std::to_string(p.LastRun) + "  Line=" + std::to_string(p.LineNo) +
                           "  Symbol=" + std::to_string(p.SymbolNo) + "  Color=";
  // CurrentPlotNo describes this plot only while the working copy was taken from it; otherwise 0
  // is written.
  const std::int32_t plotNo = WorkingPlot.Source == MPRPtr ? CurrentPlotNo : 0;
  // The two commands write the colour differently: as a number for a new plot and as a name for an
  // overlay, which also says when the right scale is used.
  if (!IsOverlay)
    return "NewPlot Name='Plot " + std::to_string(plotNo) + "'" + rest + std::to_string(p.ColorNo);
  return "OverlayPlot Name='" + MPRPtr->UserCaption + "'" + rest + ColorIndexName(p.ColorNo) +
         (p.YScale == 2 ? "  RIGHT" : "");
}

void PlotSetupForm::AddLegendEntry() {
  const SmallInt size = static_cast<SmallInt>(FormatInfo.AxisSizeNo[LowerX] - 1);
  PlotTextRec* t =
      NewText(CurrentPlotNo, FixedVarName(aPlotInfo.AxisName[2]), OrientationType::Horizontal, 0,
              FormatInfo.AxisFontNo[LowerX], size, 0, 0, true);
  if (!t) return;
  // Entries are stacked 18 units apart by curve number, so the second curve's text lies 36 below
  // VMax and does not cover the first.
  t->theRect.Left = static_cast<SmallInt>(WorkingPlot.H0 + 30);
  t->theRect.Top = static_cast<SmallInt>(WorkingPlot.VMax + 18 * aPlotInfo.PlotNo);
  t->theRect.Right = t->theRect.Bottom = 999;
  t->LegendPlotNo = aPlotInfo.PlotNo;
}

void PlotSetupForm::AfterCurve() {
  PlotInfoRec& p = aPlotInfo;
  const bool autoColor = ColorBox.ItemIndex >= PlotColors;
  const bool autoSymbol =
      !isBarPlot && SymbolBox.ItemIndex >= 0 &&
      SymbolBox.Items[static_cast<std::size_t>(SymbolBox.ItemIndex)] == GetMessageText(MsgAuto);
  // Has to precede the increase of PlotNo below, since the entry's place and its link to the curve
  // both use the number of the curve just made.
  if (LegendBox.Checked && LegendBox.Visible) AddLegendEntry();
  isFirstSelected = false;
  // Whatever the dialog began as, the next Y column is laid over the curve just made. OKBtnClick
  // keeps the original value in heldOverlay for the steps after the loop.
  IsOverlay = true;
  p.PlotNo = static_cast<SmallInt>(p.PlotNo + 1);
  p.AnimateOrder = p.PlotNo;
  if (PlotInfoPtr && PlotInfoPtr->XScale == 2) HasX2Scale = true;
  if (PlotInfoPtr && PlotInfoPtr->YScale == 2) {
    HasY2Scale = true;
    HoldYScale = 2;
    p.MaxV[2] = PlotInfoPtr->MaxV[2];
  }
  // The automatic colour goes from 15 back to 0, but the symbol goes from 15 back to 1, because 0
  // is the entry for no symbol.
  if (autoColor) p.ColorNo = static_cast<SmallInt>(p.ColorNo >= 15 ? 0 : p.ColorNo + 1);
  if (autoSymbol) p.SymbolNo = static_cast<SmallInt>(p.SymbolNo >= 15 ? 1 : p.SymbolNo + 1);
  p.SymbolSize = isBarPlot ? 12 : 6;
  p.SymbolShowEvery = 1;
}

bool PlotSetupForm::AskTitleOfSeveralCurves() {
  std::string title;
  for (int i = 0; i < ListBoxY.Count(); ++i)
    if (ListBoxY.Selected[static_cast<std::size_t>(i)])
      title += (title.empty() ? "" : ",  ") + ListBoxY.Items[static_cast<std::size_t>(i)];
  // The joined names are the proposal, such as "T,  P" for two columns. Without a callback they
  // are used as they are; a false answer makes OKBtnClick leave the dialog open.
  if (AskYAxisLabel && !AskYAxisLabel(title)) return false;
  // The plot's second text item is its Y-axis title.
  TextItemList& texts = *WorkingPlot.PlotTextList;
  if (texts.size() >= 2) {
    PlotTextRec& t = *texts[1];
    t.theText = title;
    const SmallRect& R = WorkingPlot.PlotWInfo.PlotClipRect;
    // Half the text's width is taken from the middle of the plot's height: a plot from 100 to 500
    // and a width of 60 give a top of 270.
    t.theRect.Top = static_cast<SmallInt>((R.Top + R.Bottom) / 2 - NameDisplayWidth(title) / 2);
    t.theRect.Bottom = 999;
  }
  return true;
}

void PlotSetupForm::OKBtnClick() {
  const bool heldOverlay = IsOverlay;
  // Set first, so that each refusal on the way can take it back.
  ModalResult = Result::OK;
  Focused = nullptr;
  ErrorState = 0;
  if (!MPRPtr || !Table()) {
    ModalResult = Result::None;
    return;
  }
  // Curves are added to the working copy, so it must be the copy of this plot before anything is
  // read or made.
  if (WorkingPlot.Source != MPRPtr) ShowPlot(PlotNumberOf(*MPRPtr));
  aPlotInfo.TableNo = static_cast<SmallInt>(TN);
  if (!ReadRuns()) return;
  PlotInfoRec& p = aPlotInfo;
  p.DoSpline = SmoothingBox.Checked && SmoothingBox.Visible ? 1 : 0;
  p.CanSmooth = SmoothingBox.Enabled ? 1 : 0;
  p.HotWire = AutoUpdate.Checked;
  p.LineNo = static_cast<SmallInt>(isBarPlot ? 0 : std::max(LineBox.ItemIndex, 0));
  const std::string autoText = GetMessageText(MsgAuto);
  if (isBarPlot) {
    p.SymbolNo = static_cast<SmallInt>(std::max(BarBox.ItemIndex, 0) + FirstBarSymbol);
    p.LineNo = static_cast<SmallInt>(std::max(LineBox.ItemIndex, 0));
  } else if (SymbolBox.ItemIndex >= 0 &&
             SymbolBox.Items[static_cast<std::size_t>(SymbolBox.ItemIndex)] == autoText) {
    p.SymbolNo = static_cast<SmallInt>(StartPlotNo);
  } else {
    p.SymbolNo = static_cast<SmallInt>(std::max(SymbolBox.ItemIndex, 0));
  }
  // "Auto" goes round the box's colours, none of which is the white of the
  // plot's background.
  p.ColorNo =
      static_cast<SmallInt>(ColorBox.ItemIndex >= PlotColors ? (StartPlotNo - 1) % PlotColors
                                                             : std::max(ColorBox.ItemIndex, 0));
  p.SymbolSize = isBarPlot ? 12 : 6;
  p.SymbolShowEvery = 1;
  isFirstSelected = true;

  const int x = ListBoxX.ItemIndex;
  const TDataLink* xLink = ColumnLink(x + 1);
  if (!xLink) {
    ModalResult = Result::None;
    return;
  }
  const bool stringX = ListBoxX.Marked[static_cast<std::size_t>(x)];
  // Parametric and integral columns are stored by variable number with the variable's units; the
  // others by position from 1, with the units taken from the title. ActivateOverlay relies on this
  // difference. Names and units are cut to 30 characters.
  const auto takeColumn = [&](int axis, int entry, const TDataLink& link) {
    if (TN == ParametricKind || TN == IntegralKind) {
      const VariableRec* v = MainVar(link.VarNo);
      p.AxisVar[axis] = static_cast<SmallInt>(link.VarNo);
      p.AxisUnits[axis] = Cut(v ? v->Units : "", MaxColumnText);
    } else {
      p.AxisVar[axis] = static_cast<SmallInt>(entry + 1);
      p.AxisUnits[axis] = Cut(UnitsOfTitle(link.Title), MaxColumnText);
    }
    p.AxisName[axis] = Cut(ListBoxY.Items[static_cast<std::size_t>(entry)], MaxColumnText);
  };
  // The same record serves each curve in turn, so what AfterCurve leaves in it is where the next
  // one starts. Columns are taken in list order, not in the order they were clicked.
  for (int k = 0; k < ListBoxY.Count(); ++k) {
    if (!ListBoxY.Selected[static_cast<std::size_t>(k)]) continue;
    const TDataLink* yLink = ColumnLink(k + 1);
    if (!yLink) continue;
    takeColumn(1, x, *xLink);
    takeColumn(2, k, *yLink);
    if (!isPolarPlot) {
      p.Style[1] = static_cast<std::uint8_t>(StyleOfLetter(XStylebox.Text));
      p.PlotDigits[1] = static_cast<SmallInt>(std::atoi(XDigitBox.Text.c_str()));
    }
    if (!stringX) {
      p.LogLinear[1] = LogX.Checked ? 1 : 0;
      // X grid lines belong to the plot's first curve: an overlay leaves them alone, and so do
      // further columns of a new plot.
      if (!IsOverlay) p.GridLines[1] = GridX.Checked;
    }
    if (!HasY2Scale) p.GridLines[2] = GridY.Checked;
    // The order matters: the limits test the logarithmic flag set above, the intervals need the
    // range from the limits, and the minor ticks need the intervals. A string X column skips the
    // numeric X steps.
    if (!stringX && !ReadXLimits()) return;
    if (!ReadYLimits()) return;
    if (!stringX && !ReadXInterval()) return;
    if (!ReadYInterval()) return;
    SetMinorTicks();
    ChooseScales();
    // Written before the curve is made, while the record still holds this curve's number, colour
    // and symbol.
    if (MacroRecording) MacroMemoAdd(MacroLine());
    p.DoUncertainty[1] = p.DoUncertainty[2] = ErrorBarsCB.Checked;
    if (!NewPlotLine(*MPRPtr)) {
      ModalResult = Result::None;
      return;
    }
    AfterCurve();
  }
  // A single curve, and an overlay, leave the axis title alone. IsOverlay is put back on refusal
  // because AfterCurve has changed it, and another OK must start from the original state.
  if (!heldOverlay && NSelected > 1 && !AskTitleOfSeveralCurves()) {
    IsOverlay = heldOverlay;
    ModalResult = Result::None;
    return;
  }
  if (AxisLabelsBoxX.Visible && AxisLabelsBoxX.Enabled && PlotInfoPtr) {
    PlotInfoPtr->XScale = PlotInfoPtr->YScale = 1;
    if (StringDataLink[1]) {
      // A negative answer means the labels were called off, and the dialog stays open; any other
      // answer is passed on to the label maker.
      const int skip = SkipComputation();
      if (skip < 0) {
        ModalResult = Result::None;
        return;
      }
      MakeStringLabels(skip);
    }
  }
  // The caption goes to the stored plot and to the working copy alike, so the two do not differ
  // when the plot is shown again below.
  MPRPtr->UserCaption = CutCaption(TitleEdit.Text);
  WorkingPlot.UserCaption = MPRPtr->UserCaption;
  WorkingPlot.PlotWInfo.Description = DescriptionEdit.Text;
  WorkingPlot.PlotWInfo.PrintDescription = doPrintCB.Checked;
  SetCaption(TitleEdit.Text);
  if (LabelPointCB.Checked) LabelPoints();
  ShowPlot(CurrentPlotNo);
  WindowOf<PlotWindow>().ShowFocus();
  MPRFreshen(CurrentPlotNo);
  if (heldOverlay) CheckHotWire();
  PlotView().Repaint();
  DocumentSaved = false;
}

void PlotSetupForm::CancelBtnClick() {
  ModalResult = Result::Cancel;
  // Nothing has been made for an overlay at this point, so cancelling one just sets the result.
  if (!isNewPlot || !MPRPtr) return;
  // The number is looked up while the pointer is still valid, and the pointer is cleared before
  // the plot is disposed of, so the form never holds a plot that is gone.
  const std::int32_t n = PlotNumberOf(*MPRPtr);
  MPRPtr = nullptr;
  if (n > 0) DisposePlot(n);
  // The number is checked against the list as it stands after the removal, before the plot that
  // was in front is shown again.
  if (HoldFrontPlot > 0 && HoldFrontPlot <= static_cast<std::int32_t>(PlotList.size()))
    ShowPlot(HoldFrontPlot);
}

}  // namespace zol
