// The model of the Modify Plot dialog (TModPlot): the curves of the shown
// plot in a list, the settings of the curve shown (line, colour, symbol,
// smoothing, axes, automatic update, error bars, animation frame), the
// plot-wide settings (title, size, border, grid, ticks, background, the
// exchange of X and Y) and, for a colour-band plot, its band options.
//
// Every apply writes into the Plot window's working copy at once; OK keeps
// the changes (the plot's undo then returns to the state before the
// dialog), Cancel restores the plot from the undo copies made at opening.
//
//   modify_plot_dialog.cpp      activation, loading, apply, OK, Cancel
//   modify_plot_controls.cpp    the symbol, smoothing, size, error-bar and
//                               colour-band handlers
//   modify_plot_axes.cpp        second axes and the exchange of X and Y
//   modify_plot_curve_list.cpp  Delete, reordering and Get Data
//
// The error-bar boxes open the Error bars dialog (error_bar_dialog.h), the
// Data button the Automatic plot data dialog (automatic_plot_data_dialog.h),
// whose changes the dialog keeps in its change list (plot_data_changes.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "plot/plot_list.h"
#include "plot/plot_records.h"
#include "windows/plot/plot_data_changes.h"
#include "windows/plot/modify_axis_dialog.h"
#include "windows/plot/plot_setup.h"

namespace zol {

class ContourSetupForm;
class ErrorBarForm;
class HotWirePropForm;
class PlotCanvas;

// The symbol numbers from here on are the bar fill patterns.
inline constexpr int FirstFillPattern = 16;

// The plot the dialog edits: the window's working copy.
inline PlotWorkingCopy& ModifiedPlot() { return WorkingPlot; }

using PlotDialogControl = AxisDialogControl;

// "in" or "cm": the unit in which the dialog shows the plot's size; OK
// keeps the unit last shown.  Empty until the dialog first opens, which
// then takes "cm" for SI units and "in" otherwise.
extern std::string PlotSizeUnits;
// The screen font's average character width and line height in pixels, by
// which the exchange of X and Y turns text items about (the view sets them).
extern int ScreenAveCharWidth, ScreenLineHeight;

class ModifyPlotForm {
 public:
  static constexpr int HelpTopic = 66;
  static constexpr int MinSymbolSize = 4, MaxSymbolSize = 18, MaxSmoothPts = 8;
  static constexpr int MaxDensity = 10, MinLength = 10, MaxLength = 140;
  static constexpr int MinArrowHead = 2, MaxArrowHead = 5;
  static constexpr int MaxFrame = 100000;
  // SplineBox entries.
  enum SplineKind { CubicSpline, PolyFit, MovingAvg };
  // The line list's entries: entry n is curve line kind n.
  static const std::vector<std::string>& LineNames();

  ModifyPlotForm();
  ~ModifyPlotForm();
  ModifyPlotForm(const ModifyPlotForm&) = delete;
  ModifyPlotForm& operator=(const ModifyPlotForm&) = delete;

  std::string Caption = "Modify Plot";
  PlotDialogControl TitleEdit;
  // The curves by name; Curves holds each item's curve.
  SetupList PlotListBox;
  std::vector<PlotInfoRec*> Curves;
  PlotDialogControl Reordered{"reordered", false, false};
  PlotDialogControl ApplyBtn, DeleteBtn, DumpDataBtn, OKBtn;
  // Plot Options (the curve's settings) and its groups.
  PlotDialogControl GroupBox3, LineBox, ColorBox, SymbolBox, SizeTrack;
  PlotDialogControl ShowSymbolEdit, SpinShow;  // SpinShow.Value: the points shown
  PlotDialogControl SmoothingBox, SmoothChkBox, SplineBox, SmoothPts;
  PlotDialogControl AutoUpdate, HotWirePropsB;
  PlotDialogControl XAXISBox, YAxisBox, X1RB, X2RB, Y1RB, Y2RB;
  PlotDialogControl ErrorBarGB, ErrorBarsXCB, ErrorBarsYCB;
  // Border, grid lines, ticks and size.
  PlotDialogControl BorderLineBox, BorderColorBox, Width, Height, WidthUnits, HeightLabel;
  PlotDialogControl WidthL{"Width"}, HeightL{"Height"};
  PlotDialogControl GridLineBox, GridColorBox, TickBox, MajorTickSpin, MinorTickSpin;
  PlotDialogControl XChange, WhiteBG;
  // Time Sequence Display; EqualGreaterCB.Value 0 " =", 1 ">=".
  PlotDialogControl AnimationGroup, EqualGreaterCB, SpinFrame;
  // The colour-band options.
  PlotDialogControl BandedLegendBox, FullSpectrumCB, GradientCB, BandedUpdateButton;
  PlotDialogControl GradientBox, DensitySB, LengthSB, ArrowHeadSB, SuperimposeCB;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;
  // The edit refused by the last apply (nullptr: none); it gets the focus
  // with its text selected.
  PlotDialogControl* Refused = nullptr;

  // The view's questions and dialogs.  AskName: Get Data's input box
  // (nullopt: cancelled); ShowContourSetup: the X-Y-Z set-up, modally.
  std::function<std::optional<std::string>(const std::string& title, const std::string& prompt)>
      AskName;
  std::function<void(ContourSetupForm&)> ShowContourSetup;
  // The Error bars and the Automatic plot data dialogs, modally: true when
  // they ended with OK.
  std::function<bool(ErrorBarForm&)> ShowErrorBars;
  std::function<bool(HotWirePropForm&)> ShowAutomaticPlotData;
  // The automatic-plot-data changes made while the dialog is open.
  HotWireChanges HotWireChangeList;

  bool isPolarPlot = false;
  bool inActivate = false;
  bool inOK = false;
  bool OKtosetupErrorBars = true;
  int ArrowSize = MaxArrowHead;
  int NSelected = 0;
  int NApplied = 0;
  bool LastXChange = false;
  bool HasX2 = false, HasY2 = false;
  // The list position (1-based) of the curve last clicked.
  int PlotNo = 0;
  PlotInfoRec* aPlotLinePtr = nullptr;

  // --- activation and loading
  void FormActivate();
  void FillCurveList();
  void SetPlotLineInfo();

  // --- apply, OK, Cancel
  // False when the width or the height was refused (what came before
  // stays applied).
  bool ApplyChanges(bool FromOK);
  void ApplyClick() { ApplyChanges(false); }
  void OKBtnClick();
  // Cancel, and the caption bar's close button.
  void CancelBtnClick();
  // The curve list: the view sets PlotListBox's selection and item index
  // first.
  void PlotListBoxClick();
  // The "ModifyPlot" line that OK records.
  std::string MacroLine() const;

  // --- the controls' handlers (modify_plot_controls.cpp)
  void SymbolBoxChange();
  void SymbolBoxDropDown();
  // SymbolBox entry item (1 to 15 symbols in ColorBox's colour and
  // SizeTrack's size, 16 to 21 fill patterns) drawn in cell.
  void DrawSymbolEntry(PlotCanvas& canvas, int item, const TRect& cell) const;
  void SpinShowDownClick();
  void SpinShowUpClick();
  void ShowSymbolEditExit();
  void SmoothChkBoxClick();
  void SplineBoxChange();
  void SmoothPtsChange();
  void AutoUpdateClick() { HotWirePropsB.Enabled = AutoUpdate.Checked; }
  void HotWirePropsBClick();
  // A click on the X (axis 1) or Y (axis 2) error-bar box, which the view
  // has checked or unchecked.
  void ErrorBarsClick(int axis);
  void WidthUnitsClick();
  void BandedLegendBoxClick();
  void FullSpectrumCBClick();
  void GradientCBClick();
  void LengthSBChange();
  void DensitySBChange();
  void ArrowHeadSBChange();
  void SuperimposeCBClick();
  void BandedUpdateButtonClick();
  // A check box or track bar set by code runs its handler as a click does.
  void SetChecked(PlotDialogControl& box, bool checked);
  void SetPosition(PlotDialogControl& track, int position);

  // --- second axes and the exchange of X and Y (modify_plot_axes.cpp)
  // The limits, interval, digits and style of the X (1) or Y (2) axis
  // into entry 1 and of its second axis into entry 2; false when no curve
  // uses the second axis.
  bool ReadX2Limits() { return ReadSecondAxis(1, XLimits); }
  bool ReadY2Limits() { return ReadSecondAxis(2, YLimits); }
  void CheckX2Y2Scales();
  void RemoveAxisTitles(int k);
  void AddY2AxisTitle();
  static std::string LegendDisplayName(const std::string& Name);
  void ExchangeXY();

  // --- curve list editing (modify_plot_curve_list.cpp)
  void DeleteClick();
  // The right button pressed on row (-1: none) at (x, y); other buttons
  // only note the place.
  void PlotListBoxMouseDown(bool rightButton, int row, int x, int y);
  // True when the move starts a drag.
  bool PlotListBoxMouseMove(int x, int y);
  void PlotListBoxMouseUp(bool rightButton);
  // The drag dropped on row (already limited by the view to the rows).
  void PlotListDragDrop(int row);
  void ApplyCurveOrder();
  void RenumberLegendEntries(int Old, int New);
  void DumpDataBtnClick();

  // Whether the curve may be drawn as a cubic spline.
  static bool CanSmoothIt(const PlotInfoRec& curve);
  static int CountPlotCurves();
  bool RightButtonDown = false, isDrag = false;

 private:
  void MakeBackup();
  void SetErrorBarBoxes();
  void CopyChangedSettings(const PlotInfoRec& before);
  bool RejectSizeEntry(PlotDialogControl& edit);
  bool ReadSide(PlotDialogControl& edit, bool across, Extended& inches);
  void LoadSize();
  void LoadBandOptions();
  void SetErrorBarBox(PlotDialogControl& box, bool checked);
  bool SelectedAt(int position) const;
  bool CreateDumpTable(int Columns, int Rows, const std::string& Name);
  void FreeDeletedCurves();

  int XDown = 0, YDown = 0;
  std::vector<PlotInfoRec*> deleted_;  // the curves deleted while open
  // The text items at opening (the items removed while open are freed
  // at OK from here).
  TextItemList backupTextList_;
  SmallInt backgroundColor_ = 0;
  bool activated_ = false;
  // The curves' Y limits agree and the plot is no band or polar plot.
  bool xChangeOffered_ = false;
  struct AxisLimits {
    std::array<Extended, 3> MinV{}, MaxV{}, Interval{};
    std::array<SmallInt, 3> Digits{};
    std::array<std::uint8_t, 3> Style{};
  };
  bool ReadSecondAxis(std::size_t axis, AxisLimits& limits);
  // Puts the curve on axis k (1 primary, 2 second) of axis (1 X, 2 Y).
  void TakeAxis(PlotInfoRec& curve, std::size_t axis, std::size_t k) const;
  AxisLimits XLimits, YLimits;
  // The size as LoadSize showed it.
  std::string shownWidth_, shownHeight_, shownUnits_;
};

}  // namespace zol
