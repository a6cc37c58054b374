/*
 * Edits the axes of the plot in WorkingPlot one at a time, writing straight into its records.
 * FormActivate takes undo data and a backup, and SetDefaults loads the controls for AxisNo. Apply
 * checks and stores them, then Propagate carries the shared fields to other curves. Switching axes
 * applies the old one first, so changes add up until OK keeps them or Cancel puts the backup back.
 * AxisNo runs from 0 to 3 (upper X, lower X, left Y, right Y), whereas CAxis indexes a curve's own
 * arrays with 1 for X and 2 for Y.
 */
#include "windows/plot/modify_axis_dialog.h"

#include <cmath>
#include <limits>

#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/color_words.h"
#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/font_numbers.h"
#include "core/held_value.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/variable_lookup.h"
#include "core/windows/plot_window.h"
#include "plot/axis_item_mapping.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"

namespace zol {

namespace {

constexpr std::size_t MaxCaptionLength = 96;
// Stands in for a minimum of zero or less on a logarithmic axis, since such a value has no
// logarithm.
constexpr Extended SmallestLogMinimum = 0.001L;
// Tick counts and sizes are stored in 16 bits; larger entries are refused
// rather than wrapped.
constexpr std::int32_t LargestCount = std::numeric_limits<SmallInt>::max();
// The value a variable allocated as a limit gets until the model sets it.
constexpr Extended UnsetLimitVariable = -9999;

PlotInfoRec* FirstCurve() { return WorkingPlot.PlotWInfo.FirstPlotInfo; }

// A main-block variable that can supply a limit: in use and with a value.
const VariableRec* LimitVariableRec(SmallInt varNo) {
  // A link of 0 means that no variable is attached; the upper bound also turns away a number
  // beyond the current NVars.
  if (!MainBlock || varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  const VariableRec* v = MainBlock->Variable[varNo];
  return v && v->InUse != 0 && v->Value != UnsetLimitVariable ? v : nullptr;
}

void ShowControls(std::initializer_list<AxisDialogControl*> controls, bool visible) {
  for (AxisDialogControl* c : controls) c->Visible = visible;
}

// The six Y fields that a Y axis shares with the curves on it.
void CopyYAxis(const PlotInfoRec& from, PlotInfoRec& to) {
  to.MinV[2] = from.MinV[2];
  to.MaxV[2] = from.MaxV[2];
  to.LogLinear[2] = from.LogLinear[2];
  to.ZeroLine[2] = from.ZeroLine[2];
  to.MajorTicks[2] = from.MajorTicks[2];
  to.Interval[2] = from.Interval[2];
}

// Curves on the lower axis keep their own tick count, so Propagate asks for withTicks only among
// the curves on the upper axis.
void CopyXAxis(const PlotInfoRec& from, PlotInfoRec& to, bool withTicks) {
  to.MinV[1] = from.MinV[1];
  to.MaxV[1] = from.MaxV[1];
  to.LogLinear[1] = from.LogLinear[1];
  to.ZeroLine[1] = from.ZeroLine[1];
  if (withTicks) to.MajorTicks[1] = from.MajorTicks[1];
}

}  // namespace

// The fields of a curve that the dialog may change, as they were at opening.
struct ModifyAxisForm::CurveAxes {
  // MakeBackup fills this struct by position, so the field order must match its list. A new field
  // must also be copied back in CancelBtnClick.
  std::array<std::uint8_t, 3> LogLinear{};
  std::array<bool, 3> GridLines{};
  std::array<Extended, 3> MinV{}, MaxV{}, Interval{};
  std::array<SmallInt, 3> MinorTicks{}, MajorTicks{}, ZeroLine{}, PlotDigits{};
  std::array<std::uint8_t, 3> Ticksat239{}, Style{};
};

// The lower X and left Y axes belong to the first curve. The upper X and right Y axes belong to
// the first later curve whose scale number is 2, and the result is null when there is none.
PlotInfoRec* AxisCurve(int axisNo) {
  PlotInfoRec* first = FirstCurve();
  if (!first || axisNo == 1 || axisNo == 2) return first;
  for (PlotInfoRec* c = first->next; c; c = c->next)
    if (axisNo == 0 ? c->XScale == 2 : c->YScale == 2) return c;
  return nullptr;
}

bool ModifyAxesAvailable() {
  if (CurrentPlotNo < 1 || CurrentPlotNo > static_cast<std::int32_t>(PlotList.size())) return false;
  const PlotInfoRec* first = FirstCurve();
  // A plot without curves passes, because FormActivate and SetDefaults return early when there is
  // no first curve.
  return !first || first->PlotType != PlotTypeInd::Plot3D;
}

ModifyAxisForm::ModifyAxisForm() {
  AxisRadio[0].Text = "X-axis (upper)";
  AxisRadio[1].Text = "X-Axis (lower)";
  AxisRadio[2].Text = "Y-Axis (left)";
  AxisRadio[3].Text = "Y-Axis (right)";
  ReverseCB.Text = "right to left";
  AutoRescaleCB.Text = "Automatic scaling";
  ScaleLabel.Text = "Scale by 10^";
  IntervalL.Text = "Interval";
  LogTicks.Text = "Show ticks at 2,3..9";
  SpinSegments.Value = 12;
  LinearBox.Text = "Linear";
  LogBox.Text = "Log";
  GridBox.Text = "Grid lines";
  ZeroBox.Text = "Zero line";
  GridsorTicksC.Text = "# Ticks/Division";
  ClockwiseCB.Text = "Clockwise";
  ClockwiseCB.Visible = false;
  ShowScaleBox.Text = "Show scale";
  Stylebox.Text = "F";
  DigitBox.Text = "4";
  BoldBox.Text = "Bold";
  ItalicBox.Text = "Italic";
  SameFontCB.Text = "Same font for all axes";
  AngleL.Text = "Angle";
  OrientationEdit.Value = 45;
  DialogActive = true;
}

ModifyAxisForm::~ModifyAxisForm() { DialogActive = false; }

void ModifyAxisForm::TypeText(AxisDialogControl& edit, const std::string& text) {
  edit.Text = text;
  // Apply reads the minimum and maximum edits only when they are marked as modified, so setting
  // the text alone would have no effect.
  edit.Modified = true;
}

SmallInt& ModifyAxisForm::LimitVariable(int slot) {
  // Each axis has three neighbouring links: slot 1 the minimum, 2 the maximum, 3 the interval.
  // Axis 2 with slot 3 gives index 3 * 2 + 3 - 1 = 8, and the whole range is 0 to 11.
  return WorkingPlot.PlotWInfo.MinMaxVarNo[static_cast<std::size_t>(3 * AxisNo + slot - 1)];
}

void ModifyAxisForm::FormActivate() {
  if (CurrentPlotNo < 1 || CurrentPlotNo > static_cast<std::int32_t>(PlotList.size())) return;
  MPRFreshen(CurrentPlotNo);
  ClearUndo();
  MakeUndo(UPlotText);
  MakeUndo(UPlotObjects);
  MakeUndo(UPlotPlots);
  Caption = ("Modify Axis for " + WorkingPlot.UserCaption).substr(0, MaxCaptionLength);
  // Must come before SetDefaults, which can already change a curve by dropping the sign of its
  // MinorTicks.
  MakeBackup();
  HasY2Scale = SameScale = false;
  const PlotInfoRec* first = FirstCurve();
  if (!first) return;
  isPolarPlot = first->PlotType == PlotTypeInd::PolarPlot;
  if (isPolarPlot) {
    // A polar plot opens on its radial axis, whose minimum is fixed at 0.
    AxisNo = 2;
    AxisRadio[1].Text = "Circumferential";
    AxisRadio[2].Text = "Radial";
    ShowControls({&AxisRadio[0], &AxisRadio[3], &ReverseCB, &LogTicks}, false);
    ZeroBox.Text = "Zero at top";
    ZeroBox.Visible = false;
    MinVE.Text = "0";
    MinVE.Enabled = false;
    LinearBox.Text = "Deg";
    LogBox.Text = "Rad";
    ShowControls({&ScaleLabel, &SpinScale, &AutoRescaleCB, &LinearBox, &LogBox, &MinorTicksV,
                  &GridsorTicksC, &SpinSegments},
                 false);
  } else {
    SpinSegments.Visible = false;
    for (const PlotInfoRec* c = first->next; c; c = c->next) {
      // A later curve with a hidden Y scale but the same limits as the first, say 0 to 10 on both,
      // shares that scale. Propagate then copies the Y fields to such curves too. The search ends
      // at the first curve on the right axis.
      if (c->Style[2] == NoShow && c->MinV[2] == first->MinV[2] && c->MaxV[2] == first->MaxV[2])
        SameScale = true;
      if (c->YScale == 2) {
        HasY2Scale = true;
        break;
      }
    }
    AxisRadio[3].Enabled = HasY2Scale;
    AxisRadio[0].Enabled = X2ScaleExists();
  }
  SetDefaults();
  // Keeps the limits from before any edit, because OKBtnClick needs them after the curves have
  // taken the new ones. Entry 0, for the upper X axis, is filled in SetDefaults.
  for (int c = 1; c <= 2; ++c) {
    HoldMinV[c] = first->MinV[c];
    HoldMaxV[c] = first->MaxV[c];
  }
}

void ModifyAxisForm::LoadLimitText(AxisDialogControl& edit, int slot, Extended value,
                                   DecForm form) {
  // A linked limit shows the variable's name and locks automatic scaling off. SetDefaults enables
  // the box before it loads the limits, so one linked limit is enough to lock it.
  if (const VariableRec* v = LimitVariableRec(LimitVariable(slot))) {
    edit.Text = v->Name;
    AutoRescaleCB.Checked = false;
    AutoRescaleCB.Enabled = false;
  } else {
    edit.Text = ValueToTextPlain(form, value);
  }
}

void ModifyAxisForm::SetDefaults() {
  PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  AutoRescaleCB.Checked = info.AutoAxisScaling[AxisNo];
  AutoRescaleCB.Enabled = true;
  PlotInfoRec* first = FirstCurve();
  // Stays null when the axis has no curve, and Apply then succeeds without storing anything.
  PlotInfoPtr = nullptr;
  if (!first) return;
  const bool circumferential = isPolarPlot && AxisNo == 1;
  if (AxisNo == 0 || AxisNo == 3) {
    if (AxisNo == 3) LogTicks.Checked = false;
    PlotInfoPtr = AxisCurve(AxisNo);
    if (!PlotInfoPtr) {
      PlayUnexpectedSound();
      return;
    }
    CAxis = AxisNo == 0 ? 1 : 2;
    if (AxisNo == 0) {
      HoldMinV[0] = PlotInfoPtr->MinV[1];
      HoldMaxV[0] = PlotInfoPtr->MaxV[1];
    }
  } else {
    PlotInfoPtr = first;
    CAxis = AxisNo;
    if (!isPolarPlot) LogTicks.Checked = first->Ticksat239[AxisNo] != 0;
  }
  PlotInfoRec& p = *PlotInfoPtr;
  const int c = CAxis;
  if (isPolarPlot) {
    MinVE.Text = "0";
    MinVE.Enabled = false;
    if (circumferential) {
      // In the symbol font the letter p appears as the Greek pi, so "2p" reads as two pi.
      MaxVESymbolFont = first->LogLinear[1] == 1;
      MaxVE.Text = MaxVESymbolFont ? "2p" : "360";
      MaxVE.Enabled = false;
    }
  }
  SpinScale.Value = info.ScaleAxisBy[AxisNo];
  ReverseCB.Text = AxisNo <= 1 ? "right to left" : "top to bottom";
  ReverseCB.Checked = info.ReverseScale[AxisNo];

  DecForm form{static_cast<DisplayStyle>(p.Style[c]), p.PlotDigits[c]};
  // A hidden scale has no number format of its own, so the first curve's is borrowed. If that one
  // is hidden as well, the next line makes it Auto.
  if (form.Style == NoShow)
    form = {static_cast<DisplayStyle>(first->Style[c]), first->PlotDigits[c]};
  if (form.Style != FloatDecimal && form.Style != FixedDecimal) form.Style = Auto;

  if (!isPolarPlot) LoadLimitText(MinVE, 1, p.MinV[c], form);
  if (!circumferential) LoadLimitText(MaxVE, 2, p.MaxV[c], form);
  // A missing tick count is taken as 5, so an axis from 0 to 20 without a stored interval shows 20
  // / 5 = 4.
  const int n = p.MajorTicks[c] < 1 ? 5 : p.MajorTicks[c];
  const Extended interval = p.Interval[c] != 0 ? p.Interval[c] : (p.MaxV[c] - p.MinV[c]) / n;
  if (circumferential)
    SpinSegments.Value = p.MajorTicks[1];
  else
    LoadLimitText(IntervalV, 3, interval, form);
  // Text loaded here is formatted and may be rounded. Clearing the marks keeps Apply from reading
  // it back over the exact limits unless the user types something.
  MinVE.Modified = MaxVE.Modified = IntervalV.Modified = false;

  if (p.LogLinear[c] == 0 || isPolarPlot) {
    // For the circumferential axis of a polar plot these two boxes mean degrees and radians, while
    // the radial axis counts as linear.
    LinearBox.Checked = !circumferential || p.LogLinear[1] == 0;
    LogBox.Checked = !LinearBox.Checked;
    if (isPolarPlot)
      ShowControls({&MinorTicksV, &GridsorTicksC}, false);
    else
      ShowControls({&ZeroBox, &GridsorTicksC, &MinorTicksV, &IntervalV, &IntervalL}, true);
    LogTicks.Visible = false;
  } else {
    LogBox.Checked = true;
    LinearBox.Checked = false;
    ShowControls({&ZeroBox, &IntervalV, &IntervalL, &GridsorTicksC, &MinorTicksV}, false);
    LogTicks.Visible = true;
  }

  GridsorTicks = true;
  GridsorTicksC.Text = "# Ticks/Division";
  GridBox.Checked = p.GridLines[c];
  GridsorTicksC.Enabled = GridsorTicksC.Checked = p.GridLines[c];
  // A negative count stands for grid lines instead of ticks: -4 loads as 4 with the grid caption.
  // The sign is dropped in the curve as well, and Apply puts it back from GridsorTicks.
  if (p.GridLines[c] && p.MinorTicks[c] < 0) {
    GridsorTicks = false;
    GridsorTicksC.Text = "# Grids/Division";
    p.MinorTicks[c] = static_cast<SmallInt>(-p.MinorTicks[c]);
  }
  ZeroBox.Checked = p.ZeroLine[c] != 0;
  // Here ZeroLine packs two choices: 1 is zero at top, 2 is clockwise and 3 is both. The plain
  // test above would also tick the zero box for 2.
  if (circumferential) {
    ClockwiseCB.Checked = p.ZeroLine[1] >= 2;
    ZeroBox.Checked = p.ZeroLine[1] == 1 || p.ZeroLine[1] == 3;
  }
  MinorTicksV.Text = p.MinorTicks[c] > 0 ? std::to_string(p.MinorTicks[c]) : "0";

  const bool shown = p.Style[c] != NoShow;
  ShowScaleBox.Checked = DisplayBox.Visible = shown;
  if (form.Style == FloatDecimal)
    E1Click();
  else if (form.Style == FixedDecimal)
    F1Click();
  else
    A1Click();
  // Written after the style click so that the box shows the digits of the format actually used,
  // including a borrowed one.
  DigitBox.Text = std::to_string(form.Digits);

  SFontBox.Value = info.AxisFontNo[AxisNo];
  SizeV.Text = std::to_string(info.AxisSizeNo[AxisNo]);
  const TextStyle style = UnpackTextStyle(info.AxisStyleNo[AxisNo]);
  BoldBox.Checked = style.Bold;
  ItalicBox.Checked = style.Italic;
  ColorBox.Value = info.AxisColorNo[AxisNo];
  OrientationEdit.Value = info.Angle[AxisNo];
  for (int a = 0; a < 4; ++a) AxisRadio[a].Checked = a == AxisNo;

  if (first->PlotType == PlotTypeInd::BandedPlot)
    ShowControls({&LinearBox, &LogBox, &GridBox, &ZeroBox, &GridsorTicksC, &MinorTicksV}, false);
  // Read only now because LoadLimitText may have unchecked automatic scaling for a linked limit.
  // The limit edits open for typing only without automatic scaling.
  const bool typed = !AutoRescaleCB.Checked;
  if (!isPolarPlot) MinVE.Enabled = typed;
  if (!circumferential) MaxVE.Enabled = typed;
  IntervalV.Enabled = typed;
}

bool ModifyAxisForm::Refuse(AxisDialogControl& edit) {
  // Clears the error left by a failed name check so that it does not affect later work. The false
  // result lets callers refuse and return in one statement.
  ErrorState = 0;
  Refused = &edit;
  ModalResult = Result::None;
  PlayErrorSound();
  return false;
}

bool ModifyAxisForm::ApplyVariableName(AxisDialogControl& edit, int slot, const char* role) {
  SmallInt& link = LimitVariable(slot);
  // A refused name leaves the limit unlinked.
  const auto refuse = [&] {
    link = 0;
    return Refuse(edit);
  };
  if (!MainBlock) return refuse();
  // Limits link to variables of the main block, so it is made the current block while the name is
  // checked, looked up and added.
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  ErrorState = 0;
  CheckVariableName(edit.Text);
  if (ErrorState != 0) return refuse();
  // An unknown name is added only after the user answers Yes; any other answer refuses the entry
  // and clears the link.
  if (FindVariable(edit.Text) == 0) {
    SetErrorArg(1, edit.Text.substr(0, 120));
    SetErrorArg(2, role);
    ErrorHelpContext = 0;
    if (ShowAlert(GetMessageText(MsgAllocateScaleVariable), AlertWarningYesNo, true) != mrYes)
      return refuse();
  }
  const std::int32_t n = FindOrAddVariable(edit.Text, 0, 0);
  if (n <= 0 || ErrorState != 0) return refuse();
  link = static_cast<SmallInt>(n);
  VariableRec& v = *MainBlock->Variable[n];
  // A variable without a value gets the marker that LimitVariableRec treats as not set, so it
  // supplies no limit until its value changes.
  if (v.Value == UnsetValue) v.Value = UnsetLimitVariable;
  return true;
}

bool ModifyAxisForm::ApplyLimit(AxisDialogControl& edit, int slot, const char* role,
                                Extended& target) {
  Extended value = 0;
  // A number replaces the limit and removes its link: "250" stores 250 and sets the link to 0.
  // Other text is tried as a variable name, which sets the link and leaves target unchanged.
  if (TextToNumber(edit.Text, value)) {
    target = value;
    LimitVariable(slot) = 0;
    return true;
  }
  // The upper X axis accepts numbers only, so a name is refused there just like an empty entry.
  if (edit.Text.empty() || AxisNo == 0) {
    if (slot == 1) LimitVariable(slot) = 0;
    return Refuse(edit);
  }
  return ApplyVariableName(edit, slot, role);
}

// Checks and stores field by field, so a refusal leaves the earlier fields changed in the working
// copy. The backup is still held at that point, and Cancel can undo them.
bool ModifyAxisForm::Apply() {
  Refused = nullptr;
  if (!PlotInfoPtr) return true;
  PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  PlotInfoRec& p = *PlotInfoPtr;
  const int c = CAxis;
  const bool circumferential = isPolarPlot && AxisNo == 1;
  const bool logarithmic = !LinearBox.Checked;
  p.LogLinear[c] = logarithmic ? 1 : 0;
  if (logarithmic) p.Ticksat239[c] = LogTicks.Checked ? 1 : 0;
  if (MinVE.Modified && !ApplyLimit(MinVE, 1, "minimum", p.MinV[c])) return false;
  // Comes before the comparison with the maximum, so a log axis entered as 0 to 100 is stored as
  // 0.001 to 100 and accepted.
  if (logarithmic && !isPolarPlot && p.MinV[c] <= 0) p.MinV[c] = SmallestLogMinimum;
  if (MaxVE.Modified && !ApplyLimit(MaxVE, 2, "maximum", p.MaxV[c])) return false;
  // Written as a negated "less than" so that equal limits are refused and so is a limit that is
  // not a number.
  if (!circumferential && !(p.MinV[c] < p.MaxV[c])) return Refuse(MaxVE);
  info.ScaleAxisBy[AxisNo] = static_cast<SmallInt>(SpinScale.Value);
  if (circumferential) {
    // The circumferential axis stores a number of segments where other axes store an interval.
    p.MajorTicks[1] = static_cast<SmallInt>(SpinSegments.Value);
  } else if (IntervalV.Visible) {
    Extended interval = 0;
    const Extended range = p.MaxV[c] - p.MinV[c];
    // The interval must be positive and smaller than the range, and the division count must fit in
    // 16 bits. A range of 100 with an interval of 20 stores 5 divisions, while an interval of 100
    // fails the test.
    if (TextToNumber(IntervalV.Text, interval) && interval > 0 && interval < range &&
        std::nearbyint(range / interval) <= LargestCount) {
      p.Interval[c] = interval;
      p.MajorTicks[c] = static_cast<SmallInt>(std::nearbyint(range / interval));
      LimitVariable(3) = 0;
    } else if (AxisNo == 0 || !ApplyVariableName(IntervalV, 3, "interval")) {
      return Refused ? false : Refuse(IntervalV);
    }
  }
  p.GridLines[c] = GridBox.Checked;
  p.ZeroLine[c] = ZeroBox.Checked ? 1 : 0;
  // Packs both boxes into one number, matching what SetDefaults reads: clockwise with zero at top
  // gives 2 * 1 + 1 = 3.
  if (circumferential)
    p.ZeroLine[1] = static_cast<SmallInt>(2 * ClockwiseCB.Checked + ZeroBox.Checked);
  // Zero has no place on a logarithmic axis, so its zero line is switched off whatever the hidden
  // box says.
  if (logarithmic && !isPolarPlot) p.ZeroLine[c] = 0;
  std::int32_t minor = 0;
  if (!TextToInt(MinorTicksV.Text.empty() ? "0" : MinorTicksV.Text, minor) || minor < 0 ||
      minor > LargestCount)
    return Refuse(MinorTicksV);
  // The sign carries the choice between ticks and grid lines: 4 with the grid caption is stored as
  // -4.
  p.MinorTicks[c] = static_cast<SmallInt>(GridsorTicks ? minor : -minor);
  if (!ShowScaleBox.Checked) {
    p.Style[c] = NoShow;
  } else {
    const char letter = Stylebox.Text.empty() ? 'A' : Stylebox.Text[0];
    // Only E and F choose a fixed style; any other letter, or an empty box, means automatic.
    p.Style[c] = letter == 'E' ? FloatDecimal : letter == 'F' ? FixedDecimal : Auto;
    std::int32_t digits = 0;
    // Unreadable digits count as 0 instead of refusing the entry.
    if (!TextToInt(DigitBox.Text, digits)) digits = 0;
    p.PlotDigits[c] = static_cast<SmallInt>(digits);
  }
  info.AxisFontNo[AxisNo] = static_cast<SmallInt>(SFontBox.Value);
  std::int32_t size = 0;
  if (!TextToInt(SizeV.Text, size) || size <= 0 || size > LargestCount) return Refuse(SizeV);
  info.AxisSizeNo[AxisNo] = static_cast<SmallInt>(size);
  info.AxisStyleNo[AxisNo] =
      static_cast<SmallInt>(PackTextStyle({BoldBox.Checked, ItalicBox.Checked, false}));
  info.AxisColorNo[AxisNo] = static_cast<SmallInt>(ColorBox.Value);
  info.Angle[AxisNo] = static_cast<SmallInt>(OrientationEdit.Value);
  // Copies font, size, style and colour to all four axes. The label angle stays with the edited
  // axis.
  if (SameFontCB.Checked) {
    for (int a = 0; a < 4; ++a) {
      info.AxisFontNo[a] = info.AxisFontNo[AxisNo];
      info.AxisSizeNo[a] = info.AxisSizeNo[AxisNo];
      info.AxisStyleNo[a] = info.AxisStyleNo[AxisNo];
      info.AxisColorNo[a] = info.AxisColorNo[AxisNo];
    }
  }
  info.ReverseScale[AxisNo] = ReverseCB.Checked;
  // Runs after the curve's fields are complete, since it copies them from the curve to the others.
  Propagate();
  DocumentSaved = false;
  // Must precede MacroLine, which reads this flag to choose between AutoScale and the typed
  // limits.
  info.AutoAxisScaling[AxisNo] = AutoRescaleCB.Checked;
  if (MacroRecording) {
    const std::string line = MacroLine();
    if (!line.empty()) MacroMemoAdd(line);
  }
  return true;
}

void ModifyAxisForm::Propagate() {
  PlotInfoRec* first = FirstCurve();
  if (!first) return;
  // One pass serves both X axes. Curves on the lower axis copy the first curve, while the first
  // curve found on the upper axis becomes the source for those after it.
  if (AxisNo <= 1) {
    const PlotInfoRec* upper = nullptr;
    for (PlotInfoRec* c = first->next; c; c = c->next) {
      if (c->XScale == 1) {
        CopyXAxis(*first, *c, false);
      } else if (!upper) {
        upper = c;
      } else {
        CopyXAxis(*upper, *c, true);
      }
    }
    return;
  }
  // The loop below starts at the first curve because a right-axis source is a later one, and the
  // source itself is skipped. SameScale widens the copy to curves on the other Y scale.
  const PlotInfoRec* source = AxisNo == 2 ? first : AxisCurve(3);
  if (!source) return;
  for (PlotInfoRec* c = first; c; c = c->next) {
    if (c == source) continue;
    const bool onAxis = AxisNo == 2 ? c->YScale == first->YScale : c->YScale == 2;
    if (onAxis || SameScale) CopyYAxis(*source, *c);
  }
}

std::string ModifyAxisForm::MacroLine() const {
  // The upper X axis has no word in the macro line, so Apply gets an empty text and records
  // nothing for it.
  if (AxisNo < 1 || AxisNo > 3) return {};
  const PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  static const char* const Words[] = {"", "X", "Y", "Y2"};
  std::string line =
      std::string("ModifyAxis ") + Words[AxisNo] + " Name='" + WorkingPlot.UserCaption + "'";
  if (info.AutoAxisScaling[AxisNo])
    line += " AutoScale";
  else
    line += " Min=" + MinVE.Text + " Max=" + MaxVE.Text + " Int=" + IntervalV.Text;
  line += " Size=" + std::to_string(info.AxisSizeNo[AxisNo]);
  line += " Style=";
  if (!BoldBox.Checked && !ItalicBox.Checked) line += "None";
  // Both styles together are written as one word, "BoldItalic".
  if (BoldBox.Checked) line += "Bold";
  if (ItalicBox.Checked) line += "Italic";
  line += " Color=" + ColorIndexName(info.AxisColorNo[AxisNo]);
  line += LinearBox.Checked ? " Linear" : " Log";
  if (!LinearBox.Checked && LogTicks.Checked) line += " Ticks239";
  if (GridBox.Checked) line += " Grids=ON";
  if (!ShowScaleBox.Checked)
    line += " ShowScale=OFF";
  else
    line += " Format=" + Stylebox.Text + DigitBox.Text;
  return CutShortString(line);
}

void ModifyAxisForm::SwitchAxis(int axisNo) {
  if (isPolarPlot) return SwitchPolarAxis(axisNo);
  bool applied = false;
  {
    // Recording is off while the old axis is applied, so a switch adds no macro line; the one from
    // OK describes the axis shown then.
    const Held<bool> quiet(MacroRecording, false);
    applied = Apply();
  }
  if (applied) {
    AxisNo = axisNo;
    SetDefaults();
    AutoRescaleCB.Checked = WorkingPlot.PlotWInfo.AutoAxisScaling[AxisNo];
  }
  // Runs after a refusal too, which moves the radio mark back to the axis still being edited.
  for (int a = 0; a < 4; ++a) AxisRadio[a].Checked = a == AxisNo;
  ReverseCB.Checked = WorkingPlot.PlotWInfo.ReverseScale[AxisNo];
  ReverseCB.Text = AxisNo <= 1 ? "right to left" : "top to bottom";
  // The upper X axis cannot be scaled by a power of ten, so its spin box is held at 0.
  SpinScale.Enabled = AxisNo != 0;
  if (AxisNo == 0) SpinScale.Value = 0;
}

// Polar plots: 1 the circumferential axis (degrees or radians, a fixed
// maximum and a number of segments), 2 the radial axis.  A refused entry
// keeps the axis being edited.
void ModifyAxisForm::SwitchPolarAxis(int axisNo) {
  const bool circumferential = axisNo == 1;
  bool applied = false;
  {
    const Held<bool> quiet(MacroRecording, false);
    applied = Apply();
  }
  if (!applied) {
    for (int a = 0; a < 4; ++a) AxisRadio[a].Checked = a == AxisNo;
    return;
  }
  AngleL.Visible = OrientationEdit.Visible = !circumferential;
  ZeroBox.Visible = ClockwiseCB.Visible = circumferential;
  // Set only after Apply has stored the old axis and before SetDefaults, which loads the axis
  // named here.
  AxisNo = axisNo;
  SetDefaults();
  LinearBox.Visible = LogBox.Visible = circumferential;
  IntervalL.Text = circumferential ? "# Segments" : "Interval";
  IntervalV.Visible = !circumferential;
  SpinSegments.Visible = circumferential;
  if (circumferential) {
    AutoRescaleCB.Visible = false;
    SpinSegments.Value = FirstCurve()->MajorTicks[1];
  } else {
    MaxVESymbolFont = false;
  }
}

void ModifyAxisForm::ChooseLinear() {
  LinearBox.Checked = true;
  LogBox.Checked = false;
  LinearBoxClick();
}

void ModifyAxisForm::ChooseLog() {
  LogBox.Checked = true;
  LinearBox.Checked = false;
  LogBoxClick();
}

void ModifyAxisForm::LinearBoxClick() {
  if (isPolarPlot) {
    // For a polar plot the linear choice means degrees, so the full circle is 360.
    MaxVE.Text = "360";
    MaxVESymbolFont = false;
    IntervalV.Text = "30";
  } else {
    ShowControls({&ZeroBox, &MinorTicksV, &GridsorTicksC, &IntervalL, &IntervalV}, true);
    IntervalV.Enabled = true;
  }
  LogTicks.Visible = false;
}

void ModifyAxisForm::LogBoxClick() {
  if (isPolarPlot) {
    MaxVE.Text = "2p";
    MaxVESymbolFont = true;
    MaxVE.Enabled = false;
    ShowControls({&MinorTicksV, &LogTicks}, false);
    return;
  }
  ShowControls({&ZeroBox, &IntervalL, &IntervalV, &GridsorTicksC, &MinorTicksV}, false);
  IntervalV.Enabled = false;
  // A log axis starts with the automatic number format, whatever format was chosen before.
  A1Click();
  LogTicks.Visible = true;
}

void ModifyAxisForm::GridBoxClick() {
  GridsorTicksC.Enabled = GridBox.Checked;
  GridsorTicksC.Checked = GridBox.Checked;
  if (GridBox.Checked) return;
  // Without grid lines the count can only mean ticks, so the next Apply stores it as a positive
  // number.
  GridsorTicksC.Text = "# Ticks/Division";
  GridsorTicks = true;
}

void ModifyAxisForm::SetGridLines(bool on) {
  GridBox.Checked = on;
  GridBoxClick();
}

void ModifyAxisForm::GridsorTicksCClick() {
  GridsorTicks = !GridsorTicks;
  GridsorTicksC.Text = GridsorTicks ? "# Ticks/Division" : "# Grids/Division";
}

void ModifyAxisForm::AutoRescaleCBClick() {
  if (isPolarPlot) return;
  const bool typed = !AutoRescaleCB.Checked;
  MinVE.Enabled = MaxVE.Enabled = IntervalV.Enabled = typed;
  // Limits that are not typed go with the automatic number format, and the style and digit boxes
  // are then locked as well.
  if (!typed) A1Click();
  Stylebox.Enabled = DigitBox.Enabled = typed;
}

void ModifyAxisForm::SetAutoRescale(bool on) {
  AutoRescaleCB.Checked = on;
  AutoRescaleCBClick();
}

void ModifyAxisForm::TakeAutoScalingFromPlot() {
  AutoRescaleCB.Checked = WorkingPlot.PlotWInfo.AutoAxisScaling[AxisNo];
}

void ModifyAxisForm::ShowScaleBoxClick() {
  DisplayBox.Visible = ShowScaleBox.Checked;
  if (ShowScaleBox.Checked) Stylebox.Text = "F";
}

void ModifyAxisForm::A1Click() {
  Stylebox.Text = "A";
  DigitBox.Enabled = false;
}

void ModifyAxisForm::F1Click() {
  Stylebox.Text = "F";
  DigitBox.Enabled = true;
}

void ModifyAxisForm::E1Click() {
  Stylebox.Text = "E";
  DigitBox.Enabled = true;
}

void ModifyAxisForm::N01Click(int digit) { DigitBox.Text = std::to_string(digit); }

std::string ModifyAxisForm::StylePopUpChecked() const {
  if (Stylebox.Text == "F") return "Fixed decimal";
  if (Stylebox.Text == "A") return "Automatic";
  return "Exponential";
}

// Gives -1, so that no digit is marked, for text that is no number or lies outside 0 to 9, such as
// "12".
int ModifyAxisForm::DigitPopUpChecked() const {
  std::int32_t digit = -1;
  return TextToInt(DigitBox.Text, digit) && digit >= 0 && digit <= 9 ? digit : -1;
}

void ModifyAxisForm::MakeBackup() {
  backupInfo_ = WorkingPlot.PlotWInfo;
  backupCurves_.clear();
  // Saves the curves in chain order, the order in which CancelBtnClick pairs them again.
  for (const PlotInfoRec* c = FirstCurve(); c; c = c->next)
    backupCurves_.push_back({c->LogLinear, c->GridLines, c->MinV, c->MaxV, c->Interval,
                             c->MinorTicks, c->MajorTicks, c->ZeroLine, c->PlotDigits,
                             c->Ticksat239, c->Style});
  backupTaken_ = true;
}

void ModifyAxisForm::DeleteBackup() {
  backupCurves_.clear();
  backupTaken_ = false;
}

void ModifyAxisForm::OKBtnClick() {
  ModalResult = Result::None;
  // After a refusal the backup is kept, so Cancel still leads back to the state at opening.
  if (!Apply()) return;
  DeleteBackup();
  const int d = AxisDirection(AxisNo);
  // The curves hold the new limits by now, so the mapping of texts and objects is given the old
  // ones.
  MapPlotText(AxisNo, HoldMinV[d], HoldMaxV[d]);
  MapPlotObjects(AxisNo, HoldMinV[d], HoldMaxV[d]);
  MPRFreshen(CurrentPlotNo);
  WindowOf<PlotWindow>().ShowFocus();
  PlotView().Repaint();
  ModalResult = Result::OK;
}

void ModifyAxisForm::CancelBtnClick() {
  if (backupTaken_) {
    PlotWInfoRec& info = WorkingPlot.PlotWInfo;
    // The live curve chain and its stored flag are set aside because assigning the saved record
    // overwrites both. The curves are then restored in place along that chain.
    PlotInfoRec* const chain = info.FirstPlotInfo;
    const bool stored = info.FirstPlotInfoStored;
    info = backupInfo_;
    info.FirstPlotInfo = chain;
    info.FirstPlotInfoStored = stored;
    auto saved = backupCurves_.begin();
    for (PlotInfoRec* c = chain; c && saved != backupCurves_.end(); c = c->next, ++saved) {
      c->LogLinear = saved->LogLinear;
      c->GridLines = saved->GridLines;
      c->MinV = saved->MinV;
      c->MaxV = saved->MaxV;
      c->Interval = saved->Interval;
      c->MinorTicks = saved->MinorTicks;
      c->MajorTicks = saved->MajorTicks;
      c->ZeroLine = saved->ZeroLine;
      c->PlotDigits = saved->PlotDigits;
      c->Ticksat239 = saved->Ticksat239;
      c->Style = saved->Style;
    }
    // Dropping the backup makes a second Cancel leave the records alone.
    DeleteBackup();
  }
  ClearUndo();
  PlotView().Repaint();
  ModalResult = Result::Cancel;
}

}  // namespace zol
