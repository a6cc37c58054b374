/*
 * Loads the plot under edit into the dialog's controls, writes the controls back to it, and
 * finishes or undoes the session. FormActivate takes the undo copies, then fills the curve list,
 * which numbers the curves and shows the last one. From then on aPlotLinePtr is the curve the
 * controls describe: ApplyChanges writes to it, and a click in the list applies to the old curve
 * before moving to the new one. OK applies once more, frees what was deleted and refreshes the
 * plot; Cancel swaps the undo copies back. Edits go straight into the working copy, so the copies
 * must be taken before anything changes it.
 */
#include "windows/plot/modify_plot_dialog.h"

#include <cmath>
#include <cstdlib>

#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/windows/plot_window.h"
#include "core/windows/window_slots.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_rect_mapping.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "tables/table_store.h"

namespace zol {

// The unit of the size fields, "cm" or "in". While empty, FormActivate chooses it from the unit
// settings; OK stores the unit last used, so the next activation starts with it.
std::string PlotSizeUnits;
int ScreenAveCharWidth = 7, ScreenLineHeight = 16;

namespace {

void ResetPlotSizeUnits() { PlotSizeUnits.clear(); }
ZOL_RESET_HOOK(ResetPlotSizeUnits)

// Without a display the plot is sized for the logical screen.
constexpr int LogicalDotsPerInch = 96;
constexpr Extended SmallestSideInches = 0.5L;
constexpr Extended CmPerInch = 2.54L;
// The plot's sides are 16-bit coordinates.
constexpr Extended MaxSidePixels = 16000;

// Falls back to the logical resolution when the view reports zero or less, so callers can divide
// by the result.
int ScreenDotsPerInch(bool across) {
  const SmallPoint dots = PlotView().DotsPerInch();
  const SmallInt d = across ? dots.X : dots.Y;
  return d > 0 ? d : LogicalDotsPerInch;
}

}  // namespace

const std::vector<std::string>& ModifyPlotForm::LineNames() { return CurveLineNames(); }

ModifyPlotForm::ModifyPlotForm() {
  DialogActive = true;
  SizeTrack.Value = 6;
  SpinShow.Value = 1;
  SmoothPts.Value = 1;
  DensitySB.Value = 8;
  LengthSB.Value = 60;
  ArrowHeadSB.Value = MaxArrowHead;
  for (PlotDialogControl* c :
       {&BandedLegendBox, &FullSpectrumCB, &GradientCB, &BandedUpdateButton, &GradientBox})
    c->Visible = false;
}

// The arrays that recorded changes replaced go with the change list.
ModifyPlotForm::~ModifyPlotForm() { DialogActive = false; }

int ModifyPlotForm::CountPlotCurves() { return CurveCount(ModifiedPlot().PlotWInfo.FirstPlotInfo); }

// --- activation and loading

void ModifyPlotForm::FormActivate() {
  OKtosetupErrorBars = true;
  RightButtonDown = isDrag = false;
  if (PlotSizeUnits.empty()) PlotSizeUnits = UnitSettings.Units == SI ? "cm" : "in";
  WidthUnits.Text = HeightLabel.Text = PlotSizeUnits;
  // With no valid plot number, activated_ is not set here, and CancelBtnClick then closes without
  // restoring anything.
  if (CurrentPlotNo < 1 || CurrentPlotNo > static_cast<std::int32_t>(PlotList.size())) return;
  MPRFreshen(CurrentPlotNo);
  PlotWorkingCopy& w = ModifiedPlot();
  const PlotInfoRec* first = w.PlotWInfo.FirstPlotInfo;
  isPolarPlot = first && first->PlotType == PlotTypeInd::PolarPlot;
  w.oldRight = w.PlotWInfo.PlotClipRect.Right;
  w.oldBottom = w.PlotWInfo.PlotClipRect.Bottom;
  // The copies come first, so that Cancel gives back the plot exactly as
  // it was, before the list renumbers its curves.
  MakeBackup();
  activated_ = true;
  MajorTickSpin.Value = w.PlotWInfo.MajorTickSize;
  MinorTickSpin.Value = w.PlotWInfo.MinorTickSize;
  AnimationGroup.Visible = w.PlotWInfo.Animate > 0;
  // The X2 and Y2 limits and the animation group must be settled before FillCurveList, because
  // SetPlotLineInfo reads them while showing the curve.
  HasX2 = ReadX2Limits();
  X1RB.Enabled = X2RB.Enabled = HasX2;
  HasY2 = ReadY2Limits();
  Y1RB.Enabled = Y2RB.Enabled = HasY2;
  inActivate = true;
  FillCurveList();
  inActivate = false;
  // A second axis rules out exchanging X and Y; ApplyChanges leaves the exchange alone while the
  // box is disabled.
  if (HasX2 || HasY2) {
    XChange.Enabled = false;
    XChange.Checked = false;
  }
  TitleEdit.Text = w.UserCaption;
  SetErrorArg(1, std::to_string(CurrentPlotNo));
  Caption = GetMessageText(MsgModifyPlot) + ": " + w.UserCaption;
  NSelected = 1;
  if (SymbolBox.Value >= FirstFillPattern) SmoothingBox.Visible = false;
  if (isPolarPlot) {
    for (PlotDialogControl* c : {&XChange, &SmoothingBox, &ErrorBarGB, &XAXISBox, &YAxisBox,
                                 &TickBox, &HeightL, &Height, &HeightLabel})
      c->Visible = false;
    WidthL.Text = "Diam.";
  }
}

void ModifyPlotForm::MakeBackup() {
  backupTextList_.clear();
  backgroundColor_ = ModifiedPlot().PlotWInfo.PlotWindowBackgroundColor;
  StartUndo(UPlotText | UPlotObjects | UPlotPlots);
}

// Rebuilds the list box and Curves side by side from the chain, so row i stands for Curves[i] with
// PlotNo i + 1. The last curve becomes the current one and its row the only one selected. With no
// curves, aPlotLinePtr ends as null.
void ModifyPlotForm::FillCurveList() {
  PlotListBox.Clear();
  Curves.clear();
  PlotInfoRec* first = ModifiedPlot().PlotWInfo.FirstPlotInfo;
  PlotInfoRec* last = nullptr;
  bool sameY = true;
  int n = 0;
  for (PlotInfoRec* c = first; c; c = c->next) {
    c->PlotNo = static_cast<SmallInt>(++n);
    PlotListBox.Add(PlotLineName(c));
    Curves.push_back(c);
    if (c->MinV[2] != first->MinV[2] || c->MaxV[2] != first->MaxV[2]) sameY = false;
    last = c;
  }
  PlotListBox.Selected.assign(Curves.size(), false);
  // Exchanging X and Y is offered only if the curves share the same Y limits, the last one is not
  // banded and the plot is not polar.
  xChangeOffered_ = !isPolarPlot && sameY && !(last && last->PlotType == PlotTypeInd::BandedPlot);
  XChange.Visible = xChangeOffered_;
  XChange.Checked = false;
  aPlotLinePtr = last;
  OKtosetupErrorBars = false;
  SetErrorBarBox(ErrorBarsXCB, false);
  SetErrorBarBox(ErrorBarsYCB, false);
  ErrorBarsXCB.Enabled = ErrorBarsYCB.Enabled = false;
  OKtosetupErrorBars = true;
  SetPlotLineInfo();
  PlotListBox.ItemIndex = PlotListBox.Count() - 1;
  if (PlotListBox.ItemIndex >= 0) PlotListBox.Selected.back() = true;
}

// Shows the current curve in the controls. It also resets NApplied and LastXChange, so the
// exchange of X and Y is tracked afresh from here.
void ModifyPlotForm::SetPlotLineInfo() {
  PlotInfoRec* c = aPlotLinePtr;
  if (!c) return;
  const PlotWInfoRec& info = ModifiedPlot().PlotWInfo;
  NApplied = 0;
  XChange.Checked = false;
  LastXChange = false;
  if (AnimationGroup.Visible) {
    EqualGreaterCB.Value = 1;
    // The size of AnimateOrder is the frame and its sign the mode: 4 shows frame 4 with choice 0,
    // -4 shows frame 4 with choice 1. Zero also gives choice 1.
    SpinFrame.Value = std::abs(c->AnimateOrder);
    if (SpinFrame.Value > 0 && c->AnimateOrder > 0) EqualGreaterCB.Value = 0;
  }
  const bool banded = c->PlotType == PlotTypeInd::BandedPlot;
  GroupBox3.Visible = !banded;
  for (PlotDialogControl* b : {&BandedLegendBox, &BandedUpdateButton}) b->Visible = banded;
  GradientCB.Visible = FullSpectrumCB.Visible = banded;
  XChange.Visible = !banded && xChangeOffered_;
  if (banded)
    LoadBandOptions();
  else
    GradientBox.Visible = false;

  // Automatic update and axes.
  const bool fromTable = c->TableNo >= ParametricKind && c->TableNo <= IntegralKind;
  const bool tableShown = fromTable && TableWindows[static_cast<std::size_t>(c->TableNo)];
  if (banded) {
    AutoUpdate.Enabled = HotWirePropsB.Enabled = false;
    AutoUpdate.Checked = false;
  } else if (!tableShown) {
    AutoUpdate.Enabled = AutoUpdate.Checked = HotWirePropsB.Enabled = false;
    X2RB.Checked = fromTable ? false : c->XScale == 2;
    Y2RB.Checked = fromTable ? false : c->YScale == 2;
    X1RB.Checked = !X2RB.Checked;
    Y1RB.Checked = !Y2RB.Checked;
    // Without an open table behind the curve, the axis buttons only report its scales and cannot
    // be changed.
    X1RB.Enabled = X2RB.Enabled = Y1RB.Enabled = Y2RB.Enabled = false;
  } else {
    AutoUpdate.Enabled = true;
    AutoUpdate.Checked = c->HotWire;
    HotWirePropsB.Enabled = c->HotWire;
    X1RB.Enabled = true;
    X2RB.Enabled = HasX2;
    X1RB.Checked = c->XScale == 1;
    X2RB.Checked = !X1RB.Checked;
    Y1RB.Enabled = true;
    // With several curves Y2 can be chosen even if the plot has no such axis yet; ApplyChanges
    // then sets one up.
    Y2RB.Enabled = HasY2 || CountPlotCurves() > 1;
    Y1RB.Checked = c->YScale == 1;
    Y2RB.Checked = !Y1RB.Checked;
  }

  LineBox.Value = c->LineNo;
  ColorBox.Value = c->ColorNo;
  SizeTrack.Value = c->SymbolSize;
  SpinShow.Value = c->SymbolShowEvery;
  ShowSymbolEdit.Text = std::to_string(c->SymbolShowEvery);

  // Smoothing; the points' position is set last.
  SmoothChkBox.Checked = c->DoSpline > 0;
  // DoSpline holds both method and setting: 0 is off, 1 the cubic spline, 2 to 9 a moving average,
  // and 247 upward a polynomial fit. For 0 the cubic spline is preselected but its box stays
  // disabled.
  if (c->DoSpline <= 1) {
    SplineBox.Value = CubicSpline;
    SmoothPts.Visible = false;
    SplineBox.Enabled = c->DoSpline == 1;
  } else if (c->DoSpline <= 9) {
    SplineBox.Value = MovingAvg;
    SplineBox.Enabled = SmoothPts.Visible = true;
  } else if (c->DoSpline >= 247) {
    SplineBox.Value = PolyFit;
    SplineBox.Enabled = SmoothPts.Visible = true;
  }
  SymbolBox.Value = c->SymbolNo;

  OKtosetupErrorBars = false;
  SetErrorBarBoxes();
  OKtosetupErrorBars = true;

  LoadSize();
  BorderColorBox.Value = info.BorderColorNo;
  WhiteBG.Checked = info.PlotWindowBackgroundColor == 1;
  GridColorBox.Value = info.GridLineColorNo;
  GridLineBox.Value = info.GridLineNo == 0 || info.GridLineNo == 1 ? info.GridLineNo : 0;
  BorderLineBox.Value = info.BorderPenThick ? 1 : 0;

  // Undoes the coding used in ApplyChanges: 5 puts the moving average at position 4, and 253 gives
  // the polynomial position 3.
  if (c->DoSpline >= 2 && c->DoSpline <= 9)
    SetPosition(SmoothPts, c->DoSpline - 1);
  else if (c->DoSpline >= 247)
    SetPosition(SmoothPts, 256 - c->DoSpline);
}

// Turns the pixel rectangle into inches or centimetres, dividing by the window's fudge factor that
// ReadSide multiplies back in. At 96 dots per inch and a factor of 1, 480 pixels show as 5.00 in
// or 12.7 cm. The texts and unit are remembered so that ApplyChanges can tell whether the user
// altered them.
void ModifyPlotForm::LoadSize() {
  const SmallRect& r = ModifiedPlot().PlotWInfo.PlotClipRect;
  PlotWindow& window = WindowOf<PlotWindow>();
  Extended width =
      (r.Right - r.Left) / static_cast<Extended>(ScreenDotsPerInch(true)) / window.FudgeH();
  Extended height =
      (r.Bottom - r.Top) / static_cast<Extended>(ScreenDotsPerInch(false)) / window.FudgeV();
  const bool cm = WidthUnits.Text == "cm";
  if (cm) {
    width *= CmPerInch;
    height *= CmPerInch;
  }
  const DecForm form{FixedDecimal, static_cast<SmallInt>(cm ? 1 : 2)};
  Width.Text = shownWidth_ = FormatDecForm(form, width);
  Height.Text = shownHeight_ = FormatDecForm(form, height);
  shownUnits_ = WidthUnits.Text;
}

void ModifyPlotForm::SetErrorBarBoxes() {
  PlotInfoRec* c = aPlotLinePtr;
  SetErrorBarBox(ErrorBarsXCB, false);
  SetErrorBarBox(ErrorBarsYCB, false);
  ErrorBarsXCB.Enabled = ErrorBarsYCB.Enabled = false;
  if (!c || c->TableNo < ParametricKind || c->TableNo > IntegralKind) return;
  SetErrorBarBox(ErrorBarsXCB, c->DoUncertainty[1] || c->ErrorBarButtonNo[1] > 0);
  SetErrorBarBox(ErrorBarsYCB, c->DoUncertainty[2] || c->ErrorBarButtonNo[2] > 0);
  ErrorBarsXCB.Enabled = ErrorBarsYCB.Enabled = true;
}

// Calls the click handler only on a real change of state, passing 1 for the X box and 2 for the Y
// box.
void ModifyPlotForm::SetErrorBarBox(PlotDialogControl& box, bool checked) {
  if (box.Checked == checked) return;
  box.Checked = checked;
  ErrorBarsClick(&box == &ErrorBarsXCB ? 1 : 2);
}

// --- apply, OK, Cancel

bool ModifyPlotForm::ApplyChanges(bool FromOK) {
  PlotInfoRec* c = aPlotLinePtr;
  Refused = nullptr;
  if (!c) return true;
  // Relinks and renumbers the curves first, so what follows works on the order shown in the list.
  ApplyCurveOrder();
  // Records the settings as they were, so that CopyChangedSettings can pass on to the other
  // selected curves only those the user altered.
  const PlotInfoRec before = [c] {
    PlotInfoRec copy;
    copy.SymbolSize = c->SymbolSize;
    copy.SymbolShowEvery = c->SymbolShowEvery;
    copy.ColorNo = c->ColorNo;
    copy.SymbolNo = c->SymbolNo;
    copy.LineNo = c->LineNo;
    copy.DoSpline = c->DoSpline;
    copy.HotWire = c->HotWire;
    copy.AnimateOrder = c->AnimateOrder;
    return copy;
  }();
  PlotWInfoRec& info = ModifiedPlot().PlotWInfo;

  if (HasX2) TakeAxis(*c, 1, X1RB.Checked ? 1 : 2);
  if (HasY2) {
    // When the plot has no Y2 axis yet, choosing Y2 creates it: the curve takes over its X style,
    // a title is added and the new axis is scaled automatically.
    TakeAxis(*c, 2, Y1RB.Checked ? 1 : 2);
  } else if (Y2RB.Checked) {
    c->YScale = 2;
    c->Style[2] = c->Style[1];
    AddY2AxisTitle();
    info.AutoAxisScaling[3] = true;
  }

  c->LineNo = static_cast<SmallInt>(LineBox.Value);
  c->SymbolNo = static_cast<SmallInt>(SymbolBox.Value);
  c->ColorNo = static_cast<SmallInt>(ColorBox.Value);
  c->SymbolSize = static_cast<SmallInt>(SizeTrack.Value);
  c->SymbolShowEvery = static_cast<SmallInt>(SpinShow.Value);
  if (!SmoothChkBox.Checked)
    c->DoSpline = 0;
  else if (SplineBox.Value == CubicSpline)
    c->DoSpline = 1;
  else if (SplineBox.Value == PolyFit)
    c->DoSpline = static_cast<std::uint8_t>(256 - SmoothPts.Value);
  else
    c->DoSpline = static_cast<std::uint8_t>(SmoothPts.Value + 1);
  c->HotWire = AutoUpdate.Checked;
  // A new source whose columns are missing keeps the dialog open at OK.
  if (!HotWireChangeList.FixHotWireUpdate(*c, *c, NSelected)) ModalResult = Result::None;
  if (AnimationGroup.Visible)
    c->AnimateOrder =
        static_cast<SmallInt>(EqualGreaterCB.Value == 1 ? -SpinFrame.Value : SpinFrame.Value);
  for (int a = 1; a <= 2; ++a) {
    const PlotDialogControl& box = a == 1 ? ErrorBarsXCB : ErrorBarsYCB;
    if (!box.Checked)
      c->DoUncertainty[a] = false;
    else if (c->Uncertainty[a])
      c->DoUncertainty[a] = true;
  }

  info.PlotWindowBackgroundColor = WhiteBG.Checked ? 1 : 0;
  info.BorderColorNo = static_cast<SmallInt>(BorderColorBox.Value);
  info.GridLineColorNo = static_cast<SmallInt>(GridColorBox.Value);
  info.GridLineNo = static_cast<SmallInt>(GridLineBox.Value);
  info.BorderPenThick = BorderLineBox.Value == 1;
  info.MajorTickSize = static_cast<SmallInt>(MajorTickSpin.Value);
  info.MinorTickSize = static_cast<SmallInt>(MinorTickSpin.Value);

  // A side whose text is still the one loaded keeps its pixels: the text
  // is rounded to its decimals, and reading it back would move the edge.
  const SmallRect old = info.PlotClipRect;
  const bool sameUnit = WidthUnits.Text == shownUnits_;
  Extended width = 0, height = 0;
  if (!(sameUnit && Width.Text == shownWidth_)) {
    if (!ReadSide(Width, true, width)) return false;
    info.PlotClipRect.Right = static_cast<SmallInt>(info.PlotClipRect.Left +
                                                    std::llrint(ScreenDotsPerInch(true) * width));
  }
  if (!(sameUnit && Height.Text == shownHeight_)) {
    if (!ReadSide(Height, false, height)) return false;
    info.PlotClipRect.Bottom = static_cast<SmallInt>(
        info.PlotClipRect.Top + std::llrint(ScreenDotsPerInch(false) * height));
  }
  const SmallRect& now = info.PlotClipRect;
  if (now.Right != old.Right || now.Bottom != old.Bottom) {
    // Text and objects are mapped from the old rectangle to the new one, which is why the
    // rectangle was copied before the sides were changed.
    MapPlotText(old);
    MapObjects(old);
    PlotWorkingCopy& w = ModifiedPlot();
    w.H0 = info.PlotClipRect.Left;
    w.HMax = info.PlotClipRect.Right;
    w.VMax = info.PlotClipRect.Top;
    w.V0 = info.PlotClipRect.Bottom;
  }

  // The exchange is a toggle, so it is considered only when the box differs from the state last
  // applied. Applying again with the same tick would otherwise swap the axes back.
  if (XChange.Enabled && XChange.Visible && XChange.Checked != LastXChange) {
    if (!FromOK || NApplied == 0) ExchangeXY();
    ++NApplied;
    LastXChange = XChange.Checked;
  }
  CopyChangedSettings(before);
  PlotView().Repaint();
  return true;
}

void ModifyPlotForm::TakeAxis(PlotInfoRec& curve, std::size_t axis, std::size_t k) const {
  const AxisLimits& limits = axis == 1 ? XLimits : YLimits;
  (axis == 1 ? curve.XScale : curve.YScale) = static_cast<SmallInt>(k);
  curve.MinV[axis] = limits.MinV[k];
  curve.MaxV[axis] = limits.MaxV[k];
  curve.Interval[axis] = limits.Interval[k];
  curve.PlotDigits[axis] = limits.Digits[k];
  curve.Style[axis] = limits.Style[k];
}

// Reads a side in the shown unit and returns it in inches with the fudge factor included. At 96
// dots per inch the largest side is 16000 / 96, about 166.7 inches. The output is written only on
// success.
bool ModifyPlotForm::ReadSide(PlotDialogControl& edit, bool across, Extended& inches) {
  PlotWindow& window = WindowOf<PlotWindow>();
  const Extended fudge = across ? window.FudgeH() : window.FudgeV();
  int errorPos = 0;
  Extended value = TextToReal(edit.Text, errorPos) * fudge;
  if (WidthUnits.Text == "cm") value /= CmPerInch;
  // 1.27 cm is half an inch, whatever its last binary digits give.
  if (errorPos != 0 || !(value >= SmallestSideInches * (1 - 1E-12L)) ||
      value * ScreenDotsPerInch(across) > MaxSidePixels)
    return RejectSizeEntry(edit);
  inches = value;
  return true;
}

bool ModifyPlotForm::RejectSizeEntry(PlotDialogControl& edit) {
  Refused = &edit;
  ModalResult = Result::None;
  PlaySoundNumber(FormatInfo.Sounds[1]);
  return false;
}

bool ModifyPlotForm::SelectedAt(int position) const {
  const auto i = static_cast<std::size_t>(position);
  return i < PlotListBox.Selected.size() && PlotListBox.Selected[i];
}

// Does nothing for a single selection. Otherwise a setting is copied only if it changed on the
// current curve, so the other curves keep their own values elsewhere.
void ModifyPlotForm::CopyChangedSettings(const PlotInfoRec& before) {
  PlotInfoRec* c = aPlotLinePtr;
  if (NSelected < 2 || !c) return;
  for (std::size_t i = 0; i < Curves.size(); ++i) {
    PlotInfoRec* other = Curves[i];
    if (!SelectedAt(static_cast<int>(i)) || other == c) continue;
    if (c->SymbolSize != before.SymbolSize) other->SymbolSize = c->SymbolSize;
    if (c->SymbolShowEvery != before.SymbolShowEvery) other->SymbolShowEvery = c->SymbolShowEvery;
    if (c->ColorNo != before.ColorNo) other->ColorNo = c->ColorNo;
    if (c->SymbolNo != before.SymbolNo) other->SymbolNo = c->SymbolNo;
    if (c->LineNo != before.LineNo) other->LineNo = c->LineNo;
    if (c->DoSpline != before.DoSpline) {
      other->DoSpline = c->DoSpline;
      // A cubic spline is dropped for a curve whose X values do not suit it; the other smoothing
      // methods are copied without this test.
      if (other->DoSpline == 1 && !CanSmoothIt(*other)) other->DoSpline = 0;
    }
    if (c->HotWire != before.HotWire) {
      other->HotWire = c->HotWire;
      const bool tableShown = other->TableNo >= ParametricKind && other->TableNo <= IntegralKind &&
                              TableWindows[static_cast<std::size_t>(other->TableNo)];
      if (other->HotWire && !tableShown) other->HotWire = false;
      if (!HotWireChangeList.FixHotWireUpdate(*other, *c, NSelected)) ModalResult = Result::None;
    }
    if (AnimationGroup.Visible) {
      if (std::abs(c->AnimateOrder) != std::abs(before.AnimateOrder))
        other->AnimateOrder = c->AnimateOrder;
      // Another curve keeps its own frame unless the frame was changed, but it takes the current
      // curve's sign: its 3 becomes -3 when the current order is -5 and was 5 before.
      const SmallInt size = static_cast<SmallInt>(std::abs(other->AnimateOrder));
      other->AnimateOrder = c->AnimateOrder >= 0 ? size : static_cast<SmallInt>(-size);
    }
  }
}

// A cubic spline needs at least three points whose X values keep moving one way. X values 3, 2, 1
// pass, while 3, 2, 2 fail because the last step stands still. An equal first pair counts as
// increasing, so 5, 5, 6 passes and 5, 5, 4 does not.
bool ModifyPlotForm::CanSmoothIt(const PlotInfoRec& curve) {
  if (curve.NPts < 3 || !curve.XYData[1] ||
      curve.XYData[1]->size() < static_cast<std::size_t>(curve.NPts))
    return false;
  // The first pair gives the direction only; every later step must go on
  // in it.
  const CurveValues& x = *curve.XYData[1];
  const bool decreasing = x[0] > x[1];
  for (std::size_t i = 2; i < static_cast<std::size_t>(curve.NPts); ++i)
    if (decreasing ? !(x[i - 1] > x[i]) : !(x[i - 1] < x[i])) return false;
  return true;
}

// The old curve is applied first, with NSelected still counting the old selection. That also
// renumbers a reordered list, so the row index plus one finds the right PlotNo afterwards.
void ModifyPlotForm::PlotListBoxClick() {
  ApplyChanges(false);
  HotWireChangeList.RevertHotWireChanges();
  PlotNo = PlotListBox.ItemIndex + 1;
  aPlotLinePtr = nullptr;
  for (PlotInfoRec* c = ModifiedPlot().PlotWInfo.FirstPlotInfo; c; c = c->next)
    if (c->PlotNo == PlotNo) aPlotLinePtr = c;
  SetPlotLineInfo();
  NSelected = PlotListBox.SelectedCount();
  OKBtn.Enabled = DeleteBtn.Enabled = DumpDataBtn.Enabled = NSelected > 0;
  XAXISBox.Enabled = YAxisBox.Enabled = ErrorBarGB.Enabled = NSelected < 2;
}

void ModifyPlotForm::OKBtnClick() {
  inOK = true;
  // Set before applying, because ApplyChanges reports a refusal by resetting it to None. In that
  // case the dialog stays open and none of the cleanup below is done.
  ModalResult = Result::OK;
  const bool applied = ApplyChanges(true);
  if (!applied || ModalResult != Result::OK) {
    inOK = false;
    ModalResult = Result::None;
    return;
  }
  OKtosetupErrorBars = false;
  ErrorBarsClick(1);
  ErrorBarsClick(2);
  OKtosetupErrorBars = true;
  inOK = false;
  backupTextList_.clear();
  FreeDeletedCurves();
  PlotWorkingCopy& w = ModifiedPlot();
  w.UndoType |= UPlotText | UPlotObjects | UPlotPlots;
  // Deleting the last curve deletes the plot itself. If other plots remain, the first tab is
  // opened and the lines below work on that plot; if none do, there is nothing left to update.
  if (!w.PlotWInfo.FirstPlotInfo) {
    MPRFreshen(CurrentPlotNo);
    DisposePlot(CurrentPlotNo);
    DocumentSaved = false;
    if (PlotList.empty()) return;
    PlotTabIndex = 0;
    PlotTabControlChange();
    TitleEdit.Text = ModifiedPlot().UserCaption;
  }
  DocumentSaved = false;
  ModifiedPlot().UserCaption = CutCaption(TitleEdit.Text);
  if (ModifiedPlot().Source) ModifiedPlot().Source->UserCaption = ModifiedPlot().UserCaption;
  SetCaption(ModifiedPlot().UserCaption);
  CheckX2Y2Scales();
  MPRFreshen(CurrentPlotNo);
  PlotSizeUnits = WidthUnits.Text;
  if (MacroRecording) MacroMemoAdd(MacroLine());
  for (PlotInfoRec* c = ModifiedPlot().PlotWInfo.FirstPlotInfo; c; c = c->next) {
    for (int a = 1; a <= 2; ++a) {
      // Uncertainty data is kept while a button number is set or the bars are shown. Otherwise it
      // is released here, which waits until OK so that Cancel can still restore it.
      if (c->ErrorBarButtonNo[a] > 0 || c->DoUncertainty[a]) continue;
      c->Uncertainty[a].reset();
      c->ErrorBarButtonNo[a] = -9999;
    }
  }
  MPRFreshen(CurrentPlotNo);
  PlotView().Repaint();
}

std::string ModifyPlotForm::MacroLine() const {
  return "ModifyPlot Name='" + ModifiedPlot().UserCaption + "' Width=" + Width.Text + " " +
         WidthUnits.Text + " Height=" + Height.Text + " " + HeightLabel.Text;
}

// A deleted curve is cut off from any successor before it is freed, so FreeCurveChain releases
// that one curve and not a chain still in use.
void ModifyPlotForm::FreeDeletedCurves() {
  for (PlotInfoRec*& c : deleted_) {
    c->next = nullptr;
    FreeCurveChain(c);
  }
  deleted_.clear();
}

void ModifyPlotForm::CancelBtnClick() {
  ModalResult = Result::Cancel;
  if (!activated_) return;
  HotWireChangeList.CancelChanges();
  PlotWorkingCopy& w = ModifiedPlot();
  std::swap(*w.PlotTextList, *w.UndoTextList);
  w.UndoTextList->clear();
  backupTextList_.clear();
  // The edited chain must be held here before the window record is overwritten, or there would be
  // no pointer left to free it by.
  PlotInfoRec* current = w.PlotWInfo.FirstPlotInfo;
  w.PlotWInfo = w.UndoPlotWInfo;
  w.PlotWInfo.FirstPlotInfo = w.UndoPlotPtr;
  // The undo chain now belongs to the plot; clearing this pointer keeps it from having two owners.
  w.UndoPlotPtr = nullptr;
  w.PlotWInfo.PlotWindowBackgroundColor = backgroundColor_;
  std::swap(*w.PlotObjectList, *w.UndoObjectList);
  w.UndoObjectList->clear();
  FreeCurveChain(current);
  // Deleted curves were unlinked from the edited chain, so freeing that chain did not reach them
  // and they are released separately.
  FreeDeletedCurves();
  // These edges repeat the clip rectangle and must follow it back to the restored size, as they do
  // after a resize in ApplyChanges.
  w.H0 = w.PlotWInfo.PlotClipRect.Left;
  w.HMax = w.PlotWInfo.PlotClipRect.Right;
  w.VMax = w.PlotWInfo.PlotClipRect.Top;
  w.V0 = w.PlotWInfo.PlotClipRect.Bottom;
  w.UndoType = 0;
  // Selections made during the dialog may point to text items discarded above, so both are cleared
  // before the repaint.
  w.SelectedText = w.FirstSelectedText = nullptr;
  MPRFreshen(CurrentPlotNo);
  PlotView().Repaint();
}

}  // namespace zol
