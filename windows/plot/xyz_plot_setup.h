// The model of the X-Y-Z Plot set-up (TContourSetup): isolines, colour bands
// and gradient plots gridded from three columns of a table or from a block
// of its cells, and 3-D points overlaid on a 3-D plot.  Its parts:
//   xyz_plot_setup.cpp          activation, the lists and the control
//                               handlers, the remembered settings
//   xyz_plot_setup_scaling.cpp  MinMax and ScaleMinMax, the automatic limits
//   xyz_plot_build.cpp          OKBtnClick: the checks, the recorded line,
//                               the samples (NewPlotLine), the gridding and
//                               the curves, the axis titles
//
// The controls are plain records of what they show (those of the New Plot
// set-up, windows/plot/plot_setup.h), so that the macro command
// NEWCONTOURPLOT drives the set-up without a view, as its Qt dialog does with
// one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "plot/plot_records.h"
#include "plot/xyz_curves.h"
#include "plot/xyz_gridding.h"
#include "windows/plot/plot_setup.h"

namespace zol {

class TableForm;
struct TDataLink;

// The settings the set-up remembers between uses.  The resolution and the
// kind and label choices last for the program's run; the rest go back to
// their start values with each new model.
extern int ContourResolution;  // 0 .. 101, the track bar's range
extern bool ContourBandsOn, Contour3DSurfaceOn, Contour3DPointsOn;
extern bool ContourLabelsOn;
extern bool Contour2DData;  // the last plot was made from a block of cells
extern int ContourLastTableKind;
extern int ContourLastXItem, ContourLastYItem, ContourLastZItem;
extern int ContourLastMethod;
extern int ContourLastTab;

inline constexpr int ContourResolutionMax = 101;

class ContourSetupForm {
 public:
  ContourSetupForm();
  ~ContourSetupForm();
  ContourSetupForm(const ContourSetupForm&) = delete;
  ContourSetupForm& operator=(const ContourSetupForm&) = delete;

  // Set by the caller before FormActivate.
  bool isUpdate = false;
  bool isOverlay = false;
  // Driven by the macro command: nothing is asked and the level limit is
  // the drawing's.
  bool DrivenByMacro = false;

  std::string Caption = "X-Y-Z Plot Setup";
  SetupControl TitleEdit, DescriptionEdit, doPrintCB;
  SetupList WhichTableBox, TableIDBox;
  std::vector<int> WhichTableKinds;               // the kind of each WhichTableBox entry
  SetupControl GroupRowBox, SpinFirst, SpinLast;  // Value: the row
  SetupControl GroupTypeBox, ColumnsRB, TableRB;
  SetupControl ColBox2D, RowBox2D, FirstCol2D, LastCol2D, FirstRow2D, LastRow2D;
  SetupList ListBoxX, ListBoxY, ListBoxZ;
  SetupControl MinXV, MaxXV, IntervalVX, MinYV, MaxYV, IntervalVY, MinZV, MaxZV, IntervalVZ;
  SetupControl LinearX, LogX, LinearY, LogY, GridX, GridY;
  SetupControl XStylebox, YStyleBox, XDigitBox, YDigitBox;  // "A", "F", "E"; "0".."9"
  std::string GroupBox3 = "Contour Variable";
  SetupControl GroupBox6;  // the kinds
  SetupControl LinesB, BandsB, GradientRB, Plot3DRB, Plot3DPtsRB, LegendBox;
  SetupControl ResolutionBox;
  SetupList MethodBox;
  SetupControl ResolutionInd, SmoothIndic;  // Value: the track-bar position
  SetupControl PointsBox;
  SetupList ColorBox, LineBox, SymbolBox;
  SetupControl SizeTrack;      // Value 4 .. 18
  SetupControl ProgressPanel;  // Value: percent done
  SetupControl OKBtn;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;
  // The control that got the focus after a refused entry (nullptr: none).
  const void* Focused = nullptr;

  // Called at each progress point of the gridding: the view lets its
  // window messages through there, so that Abort can be pressed.
  std::function<void()> ProcessEvents;

  // --- state (names as the design gives them)
  int TN = 1;
  int NGridX = 62;
  std::int32_t Offset = 0;
  int MajorTicksMacro = 5;
  std::array<Extended, 5> tMinV{}, tMaxV{};  // index 1 X, 2 Y, 3 Z, 4 colour
  std::array<Extended, 5> ContourAxisVar{};  // sources of X, Y, Z, colour
  PlotInfoRec aPlotInfo;
  MultiplePlotRec* MPRPtr = nullptr;
  XYZSamples Samples;
  bool is2D = false;
  bool Abort = false;
  bool inActivate = false;
  bool doPlotDataWarnings = true;
  std::int32_t FirstPt = 1, LastPt = 1;
  std::int32_t FirstCol = 1, LastCol = 1;
  ContourLevels Levels;
  std::array<int, 5> TableIDBoxIndex{};
  // The user typed into limit field [axis][which] (as LimitField).
  std::array<std::array<bool, 3>, 4> LimitTyped{};

  // --- the dialog's operations
  void FormActivate();
  void OKBtnClick();
  void CancelBtnClick() { ModalResult = Result::Cancel; }

  void WhichTableBoxChange();
  void TableIDBoxChange();
  // A click on the column list of axis 1 (X), 2 (Y) or 3 (Z).
  void ColumnClick(int axis);
  void ListBoxXClick() { ColumnClick(1); }
  void ListBoxYClick() { ColumnClick(2); }
  void ListBoxZClick() { ColumnClick(3); }
  // The linear or logarithmic scale of axis 1 (X) or 2 (Y).
  void ChooseScale(int axis, bool log);
  void LinearXClick() { ChooseScale(1, false); }
  void LogXClick() { ChooseScale(1, true); }
  void LinearYClick() { ChooseScale(2, false); }
  void LogYClick() { ChooseScale(2, true); }
  // The style menus ("A", "F", "E") and the digit menus of each axis.
  void SetXStyle(char letter);
  void SetYStyle(char letter);
  void SetXDigits(int digits) { XDigitBox.Text = std::to_string(digits); }
  void SetYDigits(int digits) { YDigitBox.Text = std::to_string(digits); }
  void ColumnsRBClick();
  void TableRBClick();
  void LinesBClick();
  void BandsBClick() { ChooseBands(false); }
  void GradientRBClick() { ChooseBands(true); }
  void Plot3DPtsRBClick();
  void MethodBoxChange();
  // Limit field which (0 minimum, 1 maximum, 2 interval) of axis 1 (X) to
  // 3 (Z), and its macro keyword, "XMIN" to "ZINT".
  SetupControl& LimitField(int axis, int which);
  const SetupControl& LimitField(int axis, int which) const;
  static std::string LimitKeyword(int axis, int which);
  // The user typed into that limit field.
  void EditChanged(int axis, int which);
  void AbortBtnClick();
  // Entry (1: the sphere) of the 3-D points' symbol list drawn at (x, y) of
  // the cell in the chosen colour and size.
  void DrawSymbolEntry(PlotCanvas& canvas, int entry, int x, int y, const TRect& cell) const;

  // --- automatic limits, also driven by the macro command
  void MinMax(int axis);
  void ScaleMinMax(int axis, int column, Extended& Min, Extended& Max, int& MajorTicks, int& Digits,
                   DecForm& form);

  // The table window of the chosen kind (nullptr: none).
  TableForm* Table() const;
  // Column n (1-based) of the table shown.
  TDataLink* ColumnLink(int n) const;
  // The macro line of the plot about to be made.
  std::string MacroLine() const;

 private:
  void SetRows();
  void FillList(SetupList& list);
  void SetLists();
  void TableIDFill();
  bool CtrlHeld() const;
  bool MacroActive() const;
  void Refuse(const void* control, bool sound);
  void ChooseKind(bool bands, bool points);
  // Colour bands, or the gradient plot.
  void ChooseBands(bool gradient);
  void RestoreRememberedChoice();
  // xyz_plot_build.cpp
  bool ReadRows();
  bool ReadAxisLimits(int axis);
  bool ReadContourLevels();
  void ReadInterval(int axis);
  void FillTemplate();
  bool NewPlotLine();
  PlotInfoRec* NewCurve();
  bool GatherColumns();
  bool Gather2D();
  bool AskMissing(std::int32_t row, const std::string& column);
  void MakeTitles();
  bool Grid(XYZGrid& grid);
  // False, with the Z minimum refused, when no isoline crosses the grid.
  bool BuildCurves(const XYZGrid& grid);
  void RemoveFailedCurve();
  void Remember();
  GridLimits Limits() const;

  std::int32_t heldPlotNo_ = 0;
  bool madePlot_ = false;
  bool askedMissing_ = false;
  PlotInfoRec* curve_ = nullptr;   // the curve under construction
  PlotInfoRec* backup_ = nullptr;  // the curve an update replaces
};

// The grid intervals a side for the set-up's resolution position.
inline int ContourGridIntervals(int resolution) {
  return GridIntervalsOf(resolution, ContourResolutionMax);
}

}  // namespace zol
