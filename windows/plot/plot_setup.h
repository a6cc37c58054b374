// The model of the New Plot set-up (TPlotSetup): x-y, bar and polar plots
// made from the columns of a table, and overlays of further curves on the
// plot shown.  Its parts:
//   plot_setup.cpp          activation, the lists, the control handlers, OK
//                           and Cancel with the recorded macro lines
//   plot_setup_curve.cpp    NewPlotLine, the curve read from the table, and
//                           the axis titles of a new plot or a new scale
//   plot_setup_scaling.cpp  MinMax and ScaleMinMax, the automatic limits
//   plot_setup_labels.cpp   string labels on the X axis, the skip question
//                           (SkipStrLabelForm) and the point labels
//
// Each control is a plain record of what it shows, and the operations are
// those of the controls, so that the macro commands NEWPLOT and OVERLAYPLOT
// drive the set-up without a view, as its Qt dialog does with one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "plot/plot_records.h"
#include "plot/recording_canvas.h"
#include "windows/plot/modify_axis_dialog.h"

namespace zol {

struct TDataLink;
struct VariableRec;
class TableForm;

using SetupControl = AxisDialogControl;

// A list or drop-down list: its entries, the entries' marks (a string
// column), the selection and, for a list of several choices, the chosen
// entries.
struct SetupList {
  std::vector<std::string> Items;
  std::vector<bool> Marked;
  std::vector<bool> Selected;
  int ItemIndex = -1;
  bool Visible = true;
  bool Enabled = true;

  void Clear();
  void Add(const std::string& text, bool marked = false);
  int Count() const { return static_cast<int>(Items.size()); }
  int SelectedCount() const;
  // Selects entry i alone (a single-choice list).
  void Choose(int i);
};

// The small question of how many string labels to skip ("String Label
// Setup").
struct SkipStrLabelForm {
  int Skip = 0;
  std::string Label1 = "String labels will collide unless you skip at least XX between each one";
  std::string Label3 = "that is displayed.  Enter the number of labels to be skipped.";
  int SkipEdit = 0;  // 0 to 10000
  void FormActivate();
  void BitBtn1Click() { Skip = SkipEdit; }
};

class PlotSetupForm {
 public:
  PlotSetupForm();
  ~PlotSetupForm();
  PlotSetupForm(const PlotSetupForm&) = delete;
  PlotSetupForm& operator=(const PlotSetupForm&) = delete;

  // Set by the caller before FormActivate.
  bool isBarPlot = false;
  // Driven by a macro command without being shown: the columns come from
  // the template's AxisVar, as while a macro runs.
  bool DrivenByMacro = false;
  bool IsOverlay = false;
  bool isPolarPlot = false;

  std::string Caption;
  int HelpTopic = 225;
  SetupControl TitleEdit, DescriptionEdit, doPrintCB;
  SetupList WhichTableBox, TableIDBox;
  std::vector<int> WhichTableKinds;  // the kind of each WhichTableBox entry
  SetupControl SpinFirst, SpinLast;  // Value: the run
  SetupList ListBoxX, ListBoxY;
  SetupControl MinXV, MaxXV, IntervalVX, MinYV, MaxYV, IntervalVY, IntervalXLabel;
  SetupControl LinearX, LogX, LinearY, LogY, GridX, GridY;
  SetupControl XStylebox, YStyleBox, XDigitBox, YDigitBox;  // Text "A", "F", "E"; "0".."9"
  SetupList XScaleBox, YScaleBox;
  SetupControl AxisLabelsBoxX;
  SetupList SFontBoxX, StyleBoxX, OrientationBoxX;
  SetupControl SizeVX, SpinSegments;  // Value
  SetupList LineBox, SymbolBox, BarBox, ColorBox;
  SetupControl SmoothingBox, AutoUpdate, LegendBox, ErrorBarsCB, LabelPointCB;
  SetupControl OKBtn, CancelBtn;
  std::string GroupBox1 = "X-Axis", GroupBox2 = "Y-Axis", SymbolBarL = "Symbol";

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;
  // The control that got the focus after a refused entry (nullptr: none).
  const void* Focused = nullptr;

  // What the view asks the user; without one the proposal is taken.
  // The Y-axis title of several curves: false when cancelled.
  std::function<bool(std::string& title)> AskYAxisLabel;
  // The labels to skip, proposed in form.Skip: false when cancelled.
  std::function<bool(SkipStrLabelForm& form)> AskSkip;
  // Where label widths are measured; a recording canvas without a view.
  PlotCanvas* MeasureCanvas = nullptr;

  // --- state kept between the steps (names as the design gives them)
  bool HasX2Scale = false, HasY2Scale = false;
  bool isFirstSelected = false;
  std::int32_t FirstPt = 1, LastPt = 1;
  int YScaleInd = 1;
  std::array<Extended, 3> XScaleMin{}, XScaleMax{}, YScaleMin{}, YScaleMax{};
  std::array<Extended, 3> XScaleInt{}, YScaleInt{};
  std::array<std::int32_t, 3> XScaleTicks{}, YScaleTicks{};
  std::array<DecForm, 3> XScaleForm{}, YScaleForm{};
  std::array<std::uint8_t, 3> XLogLinear{}, YLogLinear{};
  int HoldSymbolNo = 0, HoldColorNo = 0;
  int NSelected = 0;
  bool isNewPlot = true;
  int HoldYScale = 1;
  int StartPlotNo = 1;
  std::array<std::int32_t, 5> TableIDBoxIndex{};
  MultiplePlotRec* MPRPtr = nullptr;
  std::int32_t HoldFrontPlot = 0;
  std::array<TDataLink*, 3> StringDataLink{};
  PlotTextRec* XAxisTextPtr = nullptr;
  std::vector<std::int32_t> PointID;  // empty: none
  bool doPlotDataWarnings = true;
  int TN = 1;
  PlotInfoRec aPlotInfo;
  PlotInfoRec* PlotInfoPtr = nullptr;
  std::int32_t Offset = 0;
  int MajorTicksMacro = 5;
  std::array<Extended, 3> tMinV{}, tMaxV{}, tIntervalV{};

  // --- the dialog's operations
  void FormActivate();
  void OKBtnClick();
  void CancelBtnClick();

  void WhichTableBoxChange();
  void TableIDBoxChange();
  void ListBoxXClick();
  // Toggles entry i of ListBoxY (a click), then ListBoxYClick.
  void ClickY(int i);
  void ListBoxYClick();
  void XScaleBoxChange();
  void YScaleBoxChange();
  void LinearXClick();
  void LogXClick();
  void LinearYClick();
  void LogYClick();
  void SymbolBoxChange();
  void SymbolBoxDropDown();
  // The style menus ("A", "F", "E") and the digit menus of each axis.
  // The style letter; reformat: the limit fields are shown in it again.
  void SetXStyle(char letter, bool reformat = true);
  void SetYStyle(char letter, bool reformat = true);
  void SetXDigits(int digits);
  void SetYDigits(int digits);
  void FixXFormatFields(bool enabled);
  void FixYFormatFields(bool enabled);
  void ReformatXMinMax();
  void ReformatYMinMax();
  bool OktoSmooth(int column);

  // --- the curve and its scaling, also driven by the macro commands
  bool NewPlotLine(MultiplePlotRec& MPR);
  void MinMax(int axis);
  void ScaleMinMax(int axis, int col, Extended& MinV, Extended& MaxV, int& MajorTicks, int& Digits,
                   DecForm& form);

  // --- the string labels and point labels of the OK press
  // The skip between labels, written into the new curve; -1 when cancelled.
  int SkipComputation();
  void MakeStringLabels(int skip);
  void LabelPoints();
  // The width of a label in pixels, measured on MeasureCanvas.
  int LabelWidth(const std::string& text, int fontNo, int size, int style);

  // The table window of the chosen kind (nullptr: none).
  TableForm* Table() const;
  // Column link number n (1-based) of the table shown.
  TDataLink* ColumnLink(int n) const;

 private:
  void SetXList();
  void SetYList();
  void SetRows();
  void SetErrorBarCB();
  void TableIDFill();
  void ScanExistingCurves();
  void ActivateOverlay();
  void ActivateNewPlot();
  // The fields and stored scales of axis 1 (X) or 2 (Y).
  struct AxisFields {
    SetupControl &Min, &Max, &Interval, &Linear, &Log;
    std::array<Extended, 3>&ScaleMin, &ScaleMax, &ScaleInt;
    std::array<DecForm, 3>& ScaleForm;
    std::array<std::uint8_t, 3>& LogLinear;
  };
  AxisFields Fields(int axis);
  // The limit fields show stored scale s of the axis, disabled.
  void ShowStoredScale(int axis, int s);
  // The limit fields of a new scale of the axis: enabled, linear, computed.
  void OpenNewScale(int axis);
  bool CtrlHeld() const;
  bool MacroActive() const;
  void Refuse(const void* control, bool sound);
  bool ReadRuns();
  bool ReadLimit(SetupControl& field, int slot, const char* role, Extended& value, bool& named);
  bool ReadXLimits();
  bool ReadYLimits();
  bool ReadXInterval();
  bool ReadYInterval();
  void SetMinorTicks();
  void ChooseScales();
  std::string MacroLine() const;
  std::string TableItem() const;
  void AfterCurve();
  void AddLegendEntry();
  bool AskTitleOfSeveralCurves();
  // Curve construction (plot_setup_curve.cpp).
  void DiscardCurve(PlotWInfoRec& info);
  bool ReadAxis(int axis, TableForm& table);
  void MakeXTitle(PlotWInfoRec& info);
  void MakeYTitle(PlotWInfoRec& info);
  std::string TitleUnits(int axis) const;
  std::int32_t PlotNumberOf(const MultiplePlotRec& MPR) const;

  RecordingCanvas ownCanvas_;
  bool askedAxis_[3] = {false, false, false};
};

// Entry symbolNo (1 to 15) of the symbol list: the plot symbol of size 6,
// black, centred on (x, y) of the cell.
void DrawSymbolEntry(PlotCanvas& canvas, int x, int y, int symbolNo, const TRect& cell);

// The minor divisions inside one major division of the given interval.
int MinorDivisions(SmallInt majorTicks, Extended interval);

// The settings of the curve's Style byte as a number format: 1 fixed,
// 3 automatic, anything else exponential.
DecForm CurveAxisForm(const PlotInfoRec& curve, int axis);

// The format menus' letters, "A" automatic, "F" fixed decimal and "E"
// exponential: as a curve's Style byte (3, 1, 0), and as a number format
// of the given digits.
SmallInt StyleOfLetter(const std::string& letter);
DecForm FormOfStyle(const std::string& letter, int digits);

// Variable n of the main block (nullptr: none).
const VariableRec* MainVar(std::int32_t n);

}  // namespace zol
