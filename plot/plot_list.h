// The plots of the model, one per tab of the Plot window in tab order, and
// the working copy of the plot shown, with or without a window.  Every change
// to a plot is made on the working copy; MPRFreshen stores it into its
// record and PlotTabControlChange loads another record into it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plot/plot_records.h"

namespace zol {

// The working copy: the fields of the shown plot's record.  The settings are
// copies; the lists are the record's own (the working copy points at them),
// and the curve chain and undo chain are the record's as stored by
// MPRFreshen.  Without a plot the lists are empty lists of its own.
struct PlotWorkingCopy {
  SmallInt H0 = 0, HMax = 0, V0 = 0, VMax = 0;
  // The plot rectangle: left H0, top VMax, right HMax, bottom V0.
  TRect PlotRect() const { return {H0, VMax, HMax, V0}; }
  PlotWInfoRec PlotWInfo;
  PlotWInfoRec UndoPlotWInfo;
  std::int32_t PlotWindowNo = 0;
  PlotTextRec* SelectedText = nullptr;
  PlotTextRec* FirstSelectedText = nullptr;
  TextItemList* PlotTextList = &NoTexts;
  TextItemList* UndoTextList = &NoUndoTexts;
  ObjectItemList* PlotObjectList = &NoObjects;
  ObjectItemList* UndoObjectList = &NoUndoObjects;
  std::int32_t oldRight = 0, oldBottom = 0;
  std::int32_t FirstSelected = -1;
  PSelectType FirstSelectedType = PSelectType::pNone;
  std::string UserCaption;
  UndoTypeInd UndoType = 0;
  PlotInfoRec* UndoPlotPtr = nullptr;
  std::int32_t SelectedTextNo = -1;
  // The record loaded (nullptr: none); MPRFreshen stores only into it.
  MultiplePlotRec* Source = nullptr;

  TextItemList NoTexts, NoUndoTexts;
  ObjectItemList NoObjects, NoUndoObjects;

  PlotWorkingCopy() = default;
  PlotWorkingCopy(const PlotWorkingCopy&) = delete;
  PlotWorkingCopy& operator=(const PlotWorkingCopy&) = delete;
};

extern std::vector<std::unique_ptr<MultiplePlotRec>> PlotList;
// How many plots PlotList holds.
inline std::int32_t PlotCount() { return static_cast<std::int32_t>(PlotList.size()); }
// The 1-based number of the plot shown (0: none).
extern std::int32_t CurrentPlotNo;
// The selected tab (index into PlotList; -1: none).
extern std::int32_t PlotTabIndex;
extern PlotWorkingCopy WorkingPlot;
// The Plot window's caption.
extern std::string PlotWindowCaption;
// The kind of item the selection began with: 0 none, 1 text item, 2 line,
// 3 rectangle, 4 ellipse, 5 picture, 7 poly-line or polygon.
extern std::uint8_t PlotSelectionKind;
// The single object last hit or added (nullptr: none), in the working
// copy's object list; cleared with the selection.
extern PlotObjectRec* SelectedObjectPtr;

// The settings of a new plot with the given rectangle, from FormatInfo.
PlotWInfoRec NewPlotSettings(SmallInt H0, SmallInt HMax, SmallInt V0, SmallInt VMax);

// A new plot, appended to PlotList with its tab (not selected): its
// rectangle and settings from FormatInfo, caption "Plot " and the count.
MultiplePlotRec* CreateMPRPtr();
// Stores the working copy into plot n (1-based) when it is the plot loaded;
// any other n changes nothing.
void MPRFreshen(std::int32_t n);
// Stores the working copy into the plot it was loaded from, wherever that
// plot now stands in the list; nothing without one.
void StoreWorkingCopy();
// Before the selected tab changes: stores the plot being left.
void PlotTabControlChanging();
// Loads the selected tab's plot (the first when none is selected) into the
// working copy and shows it.
void PlotTabControlChange();
// Stores the plot shown and shows plot n (1-based) in its place; n outside
// the list changes nothing.
void ShowPlot(std::int32_t n);
// The animation panel as the working copy's plot asks: for an animated plot
// shown, kept inside the client area, with Stop down and Loop down when the
// plot loops; otherwise hidden.  placeNewAtCorner: a panel never placed
// (stored at (0, 0)) goes to the plot rectangle's top-left corner first.
void ShowAnimatePanel(bool placeNewAtCorner);
// The window's caption: S, or "Plot Window " and CurrentPlotNo when empty.
void SetCaption(const std::string& S);
// Frees plot n (1-based) and removes its tab; the first tab is shown after,
// and the window closes when no plot is left.
void DisposePlot(std::int32_t N);
// Frees every plot (a new model).
void DisposeAll();
// Appends a copy of MPRPtr's plot that shares nothing with it, captioned
// with " (zoom)" or " (copy)"; MPRPtr becomes the copy.  The caller shows it.
void MakeDuplicate(MultiplePlotRec*& MPRPtr, bool isZoom);
// Moves the plot at tab index from to index to (the tab follows).
void MovePlotTab(std::int32_t from, std::int32_t to);
// Moves the working copy's plot by (OffsetX, OffsetY): its rectangle, every
// text item and every object with the points of its poly-line; then
// repaints.
void MovePlot(std::int32_t OffsetX, std::int32_t OffsetY);
// After plots were reordered: the Diagram window's plot buttons follow
// their plots, and every plot's PlotWindowNo becomes its position.
void RenumberPlotButtons();
// After plot n was deleted: its Diagram plot buttons go, and those of later
// plots move down by one.
void RemovePlotButtons(std::int32_t n);
// A curve of the working copy after the first uses the top X (right Y) axis.
bool X2ScaleExists();
bool Y2ScaleExists();
// The hint of tab tabIndex: its description, else "Y vs X" of its first
// curve; empty in a distributable program.
std::string PlotTabHint(std::int32_t tabIndex);

// A text item for the working copy's plot: at the top middle of the plot
// rectangle (or at (25, 50) without a plot) with its size not yet measured.
// The caller owns it.
std::unique_ptr<PlotTextRec> NewText(const std::string& S, OrientationType Orient, SmallInt Symbol,
                                     SmallInt Font, SmallInt Size, SmallInt Style, SmallInt Color,
                                     bool isOpaque);
// The same, appended to the text list of plot aPlotWindowNo (1-based), or
// to the working copy's list for 0.  A record in no list (-999) is the
// other form's, which hands it to its owner: this one then makes none and
// answers nullptr.
PlotTextRec* NewText(std::int32_t aPlotWindowNo, const std::string& S, OrientationType Orient,
                     SmallInt Symbol, SmallInt Font, SmallInt Size, SmallInt Style, SmallInt Color,
                     bool isOpaque);

}  // namespace zol
