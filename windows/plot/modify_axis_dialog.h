// The model of the Modify Axis dialog (TModAxisDlg): one axis of the shown
// plot at a time, its limits and interval (numbers, or names of variables
// that supply them), scale kind, grid lines and minor ticks, number format,
// font and label angle, reverse direction, power-of-ten scaling and
// automatic rescaling; for a polar plot the circumferential and radial axes.
// The radio buttons switch axes (applying the one left); OK keeps every
// change and maps the plot's items to the new limits, Cancel restores the
// plot as it was at opening.
//
// Each control is a plain record of what it shows, and the operations are
// those of the controls, so that the macro command MODIFYAXIS drives the
// dialog without a view: FormActivate, texts put into the edits with
// TypeText, choices through the click handlers, OKBtnClick.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// What one control shows: its text (an edit's text, a caption, a format
// letter), whether it is checked (a radio button, a check box, a sunken
// panel), shown and enabled, its number (a spin edit, a list's index) and,
// for an edit, whether the user changed it since it was loaded.
struct AxisDialogControl {
  std::string Text;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  bool Modified = false;
  int Value = 0;
};

class ModifyAxisForm {
 public:
  static constexpr int HelpTopic = 67;
  static constexpr int FormWidth = 362, FormHeight = 308;

  ModifyAxisForm();
  ~ModifyAxisForm();
  ModifyAxisForm(const ModifyAxisForm&) = delete;
  ModifyAxisForm& operator=(const ModifyAxisForm&) = delete;

  // The axis being edited: 0 upper X, 1 lower X, 2 left Y, 3 right Y.  Set
  // before FormActivate.
  int AxisNo = 1;
  std::string Caption = "Modify Axis:";
  bool isPolarPlot = false;
  bool HasY2Scale = false;
  // The right Y axis is hidden and repeats the left one.
  bool SameScale = false;
  int CAxis = 1;
  // True: MinorTicksV counts ticks per interval; false: grid lines.
  bool GridsorTicks = true;
  // The limits at opening, indexed 1 X and 2 Y (0: the upper X axis).
  std::array<Extended, 4> HoldMinV{}, HoldMaxV{};

  // The axis radio buttons XAxis2, Xaxis, YAxis1, YAxis2, by AxisNo.
  std::array<AxisDialogControl, 4> AxisRadio;
  AxisDialogControl ReverseCB, AutoRescaleCB, ScaleLabel, SpinScale;
  AxisDialogControl MinVE, MaxVE, IntervalV, IntervalL, LogTicks, SpinSegments;
  // The maximum of the circumferential axis in radians shows "2p" in the
  // Symbol font (pi).
  bool MaxVESymbolFont = false;
  AxisDialogControl LinearBox, LogBox, GridBox, ZeroBox, GridsorTicksC, MinorTicksV;
  AxisDialogControl ClockwiseCB, ShowScaleBox, DisplayBox, Stylebox, DigitBox;
  AxisDialogControl SFontBox, SizeV, ColorBox, BoldBox, ItalicBox, SameFontCB;
  AxisDialogControl AngleL, OrientationEdit;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;
  // The edit refused by the last Apply, to get the focus with its text
  // selected (nullptr: none).
  AxisDialogControl* Refused = nullptr;

  // Loads the dialog for the shown plot and AxisNo, with the undo copies
  // and the backup taken.
  void FormActivate();
  // Loads the controls from axis AxisNo.
  void SetDefaults();
  // Writes the controls into the plot; false when an entry was refused
  // (what came before it stays applied).
  bool Apply();

  // An edit's text as the user or a macro types it.
  static void TypeText(AxisDialogControl& edit, const std::string& text);

  // Axis switches; each applies the axis left first.
  void XaxisClick() { SwitchAxis(1); }
  void YAxis1Click() { SwitchAxis(2); }
  void YAxis2Click() { SwitchAxis(3); }
  void XAxis2Click() { SwitchAxis(0); }

  // The small handlers.  A click on a box or button checks or unchecks it
  // first (the choice operations do both).
  void ChooseLinear();
  void ChooseLog();
  void LinearBoxClick();
  void LogBoxClick();
  void GridBoxClick();
  void SetGridLines(bool on);
  void GridsorTicksCClick();
  void AutoRescaleCBClick();
  void SetAutoRescale(bool on);
  // The automatic-rescale choice taken from the plot (the macro command's).
  void TakeAutoScalingFromPlot();
  void ShowScaleBoxClick();
  void A1Click();
  void F1Click();
  void E1Click();
  void N01Click(int digit);
  // The checked item of the style and digit pop-ups.
  std::string StylePopUpChecked() const;
  int DigitPopUpChecked() const;

  // OK: applied, the items mapped, the plot stored and shown; the dialog
  // stays open after a refused entry.
  void OKBtnClick();
  // Cancel (also the caption bar's close button): the plot as it was.
  void CancelBtnClick();

  // The "ModifyAxis" line that repeats the axis's settings; empty for the
  // upper X axis, which the macro language does not name.
  std::string MacroLine() const;

 private:
  struct CurveAxes;
  void SwitchAxis(int axisNo);
  void SwitchPolarAxis(int axisNo);
  void MakeBackup();
  void DeleteBackup();
  void LoadLimitText(AxisDialogControl& edit, int slot, Extended value, DecForm form);
  bool ApplyLimit(AxisDialogControl& edit, int slot, const char* role, Extended& target);
  bool ApplyVariableName(AxisDialogControl& edit, int slot, const char* role);
  bool Refuse(AxisDialogControl& edit);
  void Propagate();
  SmallInt& LimitVariable(int slot);

  PlotInfoRec* PlotInfoPtr = nullptr;
  bool backupTaken_ = false;
  std::vector<CurveAxes> backupCurves_;
  PlotWInfoRec backupInfo_;
};

// The curve that holds the settings of axis axisNo of the shown plot: the
// first curve for the lower X and left Y axes, else among the curves after
// it the first on the upper X (right Y) axis; nullptr when there is none.
PlotInfoRec* AxisCurve(int axisNo);

// The Modify Axes command applies: a plot is shown and it is no 3-D plot.
bool ModifyAxesAvailable();

}  // namespace zol
