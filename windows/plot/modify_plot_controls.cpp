// The Modify Plot dialog's control handlers: symbols, smoothing, the size
// unit, the error-bar boxes and the colour-band options.
#include <cmath>
#include <cstdlib>

#include "core/held_value.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "plot/plot_canvas.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/automatic_plot_data_dialog.h"
#include "windows/plot/error_bar_dialog.h"
#include "windows/plot/modify_plot_dialog.h"
#include "windows/plot/xyz_plot_setup.h"

namespace zol {

namespace {

// Turns control events into changes of the selected curve, aPlotLinePtr, or of WorkingPlot.
// SetChecked and SetPosition act like a user's click or drag: they store the new state and then
// run the control's handler, but only on a real change, which lets loaders and handlers set each
// other's controls without looping. The colour-band options live in elements of the curve's Y
// array, reached through BandY, SetBandY and BandValue, so a curve without them reads as 0 and
// ignores writes. Handlers that open another dialog first test its Show hook and do nothing when
// it is unset.
constexpr std::size_t BandSettingsEnd = 16;

// Element e (counted from 1) of a band curve's Y array; nullptr when the
// curve holds no band settings.
Extended* BandY(PlotInfoRec* curve, std::size_t e) {
  // All 16 elements must exist before even a lower one is used. The number e itself is not checked
  // and has to lie in 1 to 16.
  if (!curve || !curve->XYData[2] || curve->XYData[2]->size() < BandSettingsEnd) return nullptr;
  return &(*curve->XYData[2])[e - 1];
}

void SetBandY(PlotInfoRec* curve, std::size_t e, Extended value) {
  if (Extended* y = BandY(curve, e)) *y = value;
}

// The 0 for a curve without band settings makes the "> 0" tests of the callers read as off.
Extended BandValue(PlotInfoRec* curve, std::size_t e) {
  const Extended* y = BandY(curve, e);
  return y ? *y : 0;
}

}  // namespace

void ModifyPlotForm::SetChecked(PlotDialogControl& box, bool checked) {
  if (box.Checked == checked) return;
  // Stored before the handler runs, because the handlers read Checked to decide what to do.
  box.Checked = checked;
  if (&box == &SmoothChkBox) SmoothChkBoxClick();
  if (&box == &FullSpectrumCB) FullSpectrumCBClick();
  if (&box == &GradientCB) GradientCBClick();
  if (&box == &SuperimposeCB) SuperimposeCBClick();
  if (&box == &BandedLegendBox) BandedLegendBoxClick();
}

void ModifyPlotForm::SetPosition(PlotDialogControl& track, int position) {
  // An unchanged position runs no handler, so a caller that relies on the handler's effect must
  // produce it itself, as LoadBandOptions does for ArrowSize.
  if (track.Value == position) return;
  track.Value = position;
  if (&track == &SmoothPts) SmoothPtsChange();
  if (&track == &LengthSB) LengthSBChange();
  if (&track == &DensitySB) DensitySBChange();
  if (&track == &ArrowHeadSB) ArrowHeadSBChange();
}

// --- symbols and smoothing

void ModifyPlotForm::SymbolBoxChange() {
  const bool shown = SymbolBox.Value != 0;
  SizeTrack.Enabled = SpinShow.Enabled = ShowSymbolEdit.Enabled = shown;
  // Made visible again first, so that leaving a fill pattern brings the smoothing box back, except
  // on a polar plot.
  SmoothingBox.Visible = !isPolarPlot;
  // A fill pattern fills the area under the curve: no line, no smoothing.
  if (SymbolBox.Value >= FirstFillPattern) {
    LineBox.Value = 0;
    SmoothingBox.Visible = false;
    SetChecked(SmoothChkBox, false);
  }
  ApplyChanges(false);
}

// Moves the list to the start of the group that holds the curve's symbol: the first fill pattern,
// or entry 0 for the others.
void ModifyPlotForm::SymbolBoxDropDown() {
  SymbolBox.Value =
      aPlotLinePtr && aPlotLinePtr->SymbolNo >= FirstFillPattern ? FirstFillPattern : 0;
}

void ModifyPlotForm::DrawSymbolEntry(PlotCanvas& canvas, int item, const TRect& cell) const {
  if (item < 1) return;
  if (item < FirstFillPattern) {
    const Held<Extended> scale(DrawScale, 1);
    DrawPlotSymbol(canvas, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2, item,
                   ColorBox.Value, SizeTrack.Value, 0, cell, 0);
    return;
  }
  static constexpr BrushStyle FillPatterns[] = {BrushStyle::Solid,     BrushStyle::DiagCross,
                                                BrushStyle::BDiagonal, BrushStyle::FDiagonal,
                                                BrushStyle::Cross,     BrushStyle::None};
  // The first fill entry gives index 0, solid; the sixth has no brush and shows only the outline.
  // Later entries draw nothing.
  const int pattern = item - FirstFillPattern;
  if (pattern >= static_cast<int>(std::size(FillPatterns))) return;
  const int left = cell.Left + 4, right = cell.Right - 4, top = cell.Top + 2,
            bottom = cell.Bottom - 2;
  canvas.SetPen(0, 1, PenStyle::Solid);
  canvas.SetBrush(FillPatterns[pattern], 0);
  canvas.Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
  // Leaves a solid white brush, so that the pattern does not carry over into the next drawing on
  // this canvas.
  canvas.SetBrush(BrushStyle::Solid, 0xFFFFFF);
}

void ModifyPlotForm::SpinShowDownClick() {
  if (SpinShow.Value > 1) --SpinShow.Value;
  ShowSymbolEdit.Text = std::to_string(SpinShow.Value);
}

void ModifyPlotForm::SpinShowUpClick() {
  if (aPlotLinePtr && SpinShow.Value < aPlotLinePtr->NPts - 1) ++SpinShow.Value;
  ShowSymbolEdit.Text = std::to_string(SpinShow.Value);
}

void ModifyPlotForm::ShowSymbolEditExit() {
  std::int32_t value = 0;
  if (!ShowSymbolEdit.Text.empty() && TextToInt(ShowSymbolEdit.Text, value)) {
    const int most = aPlotLinePtr ? aPlotLinePtr->NPts - 1 : 1;
    // The lower bound is applied last, so a one-point curve, whose upper bound is 0, still gives
    // 1. With 50 points, 80 becomes 49 and 0 becomes 1. Unreadable text falls back to the previous
    // value below.
    SpinShow.Value = std::max(1, std::min(value, most));
  }
  ShowSymbolEdit.Text = std::to_string(SpinShow.Value);
}

void ModifyPlotForm::SmoothChkBoxClick() {
  if (SmoothChkBox.Checked) {
    SplineBox.Visible = SplineBox.Enabled = true;
    // A cubic spline takes no point count, so its slider stays hidden.
    SmoothPts.Visible = SplineBox.Value != CubicSpline;
  } else {
    SplineBox.Enabled = false;
    SmoothPts.Visible = false;
  }
}

void ModifyPlotForm::SplineBoxChange() {
  SmoothPts.Visible = SplineBox.Value != CubicSpline;
  ApplyChanges(false);
}

void ModifyPlotForm::SmoothPtsChange() {
  // One byte holds both method and count: low values for the moving average, values counted down
  // from 256 for the rest. Slider 5 gives 6 or 251. Outside the moving average the slider must be
  // at least 1, as 256 does not fit and becomes 0.
  if (aPlotLinePtr)
    aPlotLinePtr->DoSpline = static_cast<std::uint8_t>(
        SplineBox.Value == MovingAvg ? SmoothPts.Value + 1 : 256 - SmoothPts.Value);
  // While the dialog is loading, the code is stored but the plot is not updated.
  if (!inActivate) ApplyChanges(false);
}

void ModifyPlotForm::HotWirePropsBClick() {
  PlotInfoRec* c = aPlotLinePtr;
  if (!c || !ShowAutomaticPlotData) return;
  HotWirePropForm dialog;
  dialog.TN = c->TableNo;
  // The Arrays table's rows are shown as array indices.
  const int offset = c->TableNo == ArraysKind ? MinArrayNumber - 1 : 0;
  dialog.FromRowI = c->FirstRun + offset;
  dialog.ToRowI = c->LastRun + offset;
  dialog.DoAllRows = c->PlotAllRowsinTable;
  dialog.NSelected = NSelected;
  const TableForm* window = c->TableNo >= ParametricKind && c->TableNo <= IntegralKind
                                ? TableWindows[c->TableNo]
                                : nullptr;
  const auto tabs = window ? static_cast<std::int32_t>(window->Tabs.size()) : 0;
  // An Integral curve names its run; the dialog chooses among the run tabs.
  const std::int32_t tab = c->TableNo == IntegralKind && window
                               ? c->PlotTableID - window->FirstPRun + 1
                               : c->PlotTableID;
  dialog.TableID = tab >= 1 && tab <= tabs ? tab : 0;
  dialog.NoTable = c->NoTable;
  dialog.AxisVar = c->AxisVar;
  dialog.AxisName = c->AxisName;
  if (!ShowAutomaticPlotData(dialog)) return;
  // The other selected curves of the same table move with it, each keeping
  // its own columns.
  const SmallInt tableNo = c->TableNo;
  const std::int32_t tableID = c->PlotTableID;
  HotWireChangeList.RecordHotWireChange(*c, *c, dialog);
  if (NSelected < 2) return;
  for (std::size_t i = 0; i < Curves.size(); ++i) {
    PlotInfoRec* other = Curves[i];
    if (other == c || !SelectedAt(static_cast<int>(i)) || other->TableNo != tableNo ||
        other->PlotTableID != tableID)
      continue;
    HotWireChangeList.RecordHotWireChange(*other, *c, dialog);
    // A curve whose columns the new source lacks ends the move: the rest
    // keep their source, and OK stays open until the user settles it.
    if (!HotWireChangeList.FixHotWireUpdate(*other, *c, NSelected)) {
      ModalResult = Result::None;
      return;
    }
  }
}

// --- error bars

void ModifyPlotForm::ErrorBarsClick(int axis) {
  PlotInfoRec* c = aPlotLinePtr;
  if (!c) return;
  const PlotDialogControl& box = axis == 1 ? ErrorBarsXCB : ErrorBarsYCB;
  SmallInt& kind = c->ErrorBarButtonNo[static_cast<std::size_t>(axis)];
  const SmallInt magnitude = static_cast<SmallInt>(std::abs(kind));
  // The sign is the on/off state and the magnitude the kind of bars, so switching 2 off gives -2
  // and switching it on again restores 2.
  kind = box.Checked ? magnitude : static_cast<SmallInt>(-magnitude);
  // During OK no dialog opens. Bars that are unchecked or disabled lose their values and their
  // remembered kind here.
  if (inOK) {
    if (!box.Enabled || !ErrorBarGB.Enabled || !box.Checked) {
      c->Uncertainty[static_cast<std::size_t>(axis)].reset();
      kind = 0;
    }
    return;
  }
  if (!OKtosetupErrorBars) return;
  // Bars switched off that still have their values ask nothing.
  if (c->Uncertainty[static_cast<std::size_t>(axis)] && kind <= 0) return;
  if (!ShowErrorBars) return;
  ErrorBarForm dialog;
  dialog.NPts = c->NPts;
  dialog.Axis = axis;
  dialog.aPlotInfoPtr = c;
  ShowErrorBars(dialog);
}

// --- size

void ModifyPlotForm::WidthUnitsClick() {
  int widthError = 0, heightError = 0;
  Extended width = TextToReal(Width.Text, widthError);
  Extended height = TextToReal(Height.Text, heightError);
  // Both texts are read before anything is written, so a refused entry leaves the unit and both
  // sizes as they were.
  if (widthError != 0) {
    Refused = &Width;
    return;
  }
  if (heightError != 0) {
    Refused = &Height;
    return;
  }
  const bool toCm = WidthUnits.Text == "in";
  // An 8.00 in width becomes 20.32 cm. The two-decimal text is what the next switch starts from.
  const Extended factor = toCm ? 2.54L : 1 / 2.54L;
  WidthUnits.Text = HeightLabel.Text = toCm ? "cm" : "in";
  const DecForm form{FixedDecimal, 2};
  Width.Text = FormatDecForm(form, width * factor);
  Height.Text = FormatDecForm(form, height * factor);
}

// --- colour-band options

void ModifyPlotForm::LoadBandOptions() {
  PlotInfoRec* c = aPlotLinePtr;
  SetChecked(FullSpectrumCB, BandValue(c, 7) > 0);
  // Set directly, as the value comes from the plot and the handler would only write it back.
  BandedLegendBox.Checked = WorkingPlot.PlotWInfo.BandedLegend;
  const bool gradient = BandValue(c, 12) > 0;
  // Checking the box runs GradientCBClick, which calls this method again with the box already
  // matching; that inner call loads the sliders, so this one stops.
  if (GradientCB.Checked != gradient) {
    SetChecked(GradientCB, gradient);
    return;
  }
  GradientBox.Visible = gradient;
  if (!gradient) return;
  // The slider runs against the stored spacing: with a MaxDensity of 20, spacing 5 shows as
  // position 16, and DensitySBChange turns 16 back into 5.
  SetPosition(DensitySB,
              MaxDensity + 1 - static_cast<int>(std::nearbyint(std::fabs(BandValue(c, 12)))));
  SetPosition(LengthSB, static_cast<int>(std::nearbyint(BandValue(c, 14))));
  SetPosition(ArrowHeadSB, static_cast<int>(std::nearbyint(BandValue(c, 15))));
  // Needed because SetPosition skips the handler, and with it ArrowSize, when the slider already
  // stands there.
  ArrowSize = ArrowHeadSB.Value;
  SetChecked(SuperimposeCB, std::nearbyint(BandValue(c, 16)) > 0);
}

void ModifyPlotForm::FullSpectrumCBClick() {
  SetBandY(aPlotLinePtr, 7, FullSpectrumCB.Checked ? 1 : 0);
}

void ModifyPlotForm::BandedLegendBoxClick() {
  WorkingPlot.PlotWInfo.BandedLegend = BandedLegendBox.Checked;
}

void ModifyPlotForm::GradientCBClick() {
  PlotInfoRec* c = aPlotLinePtr;
  GradientBox.Visible = GradientCB.Checked;
  const Extended spacing = std::fabs(BandValue(c, 12));
  if (GradientCB.Checked) {
    // The sign of element 12 is the on/off state, its magnitude the spacing. It must be positive
    // before LoadBandOptions reads it, or that would uncheck the box again; a spacing of 0 does
    // end unchecked.
    SetBandY(c, 12, spacing);
    LoadBandOptions();
  } else {
    SetBandY(c, 12, -spacing);
  }
}

// The density and the length belong to the plot's one band curve.
void ModifyPlotForm::LengthSBChange() {
  SetBandY(WorkingPlot.PlotWInfo.FirstPlotInfo, 14, LengthSB.Value);
}

void ModifyPlotForm::DensitySBChange() {
  SetBandY(WorkingPlot.PlotWInfo.FirstPlotInfo, 12, MaxDensity - DensitySB.Value + 1);
}

void ModifyPlotForm::ArrowHeadSBChange() {
  ArrowSize = ArrowHeadSB.Value;
  SetBandY(aPlotLinePtr, 15, ArrowSize);
}

void ModifyPlotForm::SuperimposeCBClick() {
  SetBandY(aPlotLinePtr, 16, SuperimposeCB.Checked ? 1 : 0);
}

void ModifyPlotForm::BandedUpdateButtonClick() {
  PlotInfoRec* c = aPlotLinePtr;
  if (!c || !ShowContourSetup) return;
  // The set-up replaces the band curve with a new one built from the
  // copy's table and settings.
  int position = 0;
  // The place in the list is remembered because the pointer c may not survive the set-up;
  // afterwards c is only compared, never followed.
  for (PlotInfoRec* p = WorkingPlot.PlotWInfo.FirstPlotInfo; p && p != c; p = p->next) ++position;
  ContourSetupForm setup;
  setup.isUpdate = true;
  setup.isOverlay = false;
  setup.aPlotInfo = *c;
  // Cuts the copy off from the working plot's curve chain.
  setup.aPlotInfo.next = nullptr;
  setup.LegendBox.Checked = BandedLegendBox.Checked;
  ShowContourSetup(setup);
  PlotInfoRec* made = WorkingPlot.PlotWInfo.FirstPlotInfo;
  for (int i = 0; made && i < position; ++i) made = made->next;
  // An unchanged pointer means the curve was not replaced, and the list box needs no refill.
  if (made != c) {
    const int shown = PlotListBox.ItemIndex;
    FillCurveList();
    PlotListBox.ItemIndex = shown;
    // Must precede the SetChecked calls, whose handlers write through aPlotLinePtr. If the list
    // became shorter, made is null and both boxes end unchecked.
    aPlotLinePtr = made;
  }
  SetChecked(GradientCB, BandValue(made, 12) > 0);
  SetChecked(FullSpectrumCB, BandValue(made, 7) > 0);
}

}  // namespace zol
