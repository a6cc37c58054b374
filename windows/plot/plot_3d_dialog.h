// The model of the "Modify 3D Points Plot" dialog (TModPlot3DDlg): the
// curves of a plot of 3-D points in a list, the current curve's line,
// colour, symbol, symbol size and symbol spacing, the removal of curves
// with their legend and label items, and the plot's title.  Apply, a click
// on another curve and Delete change the plot at once; OK also drops a plot
// left without curves and sets the title.  Cancel keeps what was done: the
// undo copies made at opening let the Plot window's Undo bring the plot
// back.  The dialog owns the curves and text items it removed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

class ModPlot3DDialog {
 public:
  static constexpr int HelpTopic = 66;
  static constexpr int MinSymbolSize = 4, MaxSymbolSize = 18;

  ModPlot3DDialog() = default;
  ~ModPlot3DDialog();
  ModPlot3DDialog(const ModPlot3DDialog&) = delete;
  ModPlot3DDialog& operator=(const ModPlot3DDialog&) = delete;

  std::string Caption = "Modify 3D Points Plot";
  std::string TitleEdit;
  // The list: one item a curve, with its selection; ItemIndex the current
  // item (-1: none).
  std::vector<std::string> Items;
  std::vector<PlotInfoRec*> ItemCurves;
  std::vector<bool> ItemSelected;
  int ItemIndex = -1;
  // The current curve's settings: colour 0..15, line 0 none, 1 solid, 2
  // thick, symbol 0 none or 1, size 4..18, a symbol on every ShowEvery-th
  // point (ShowSymbolEdit is its text).
  int ColorBox = 0, LineBox = 0, SymbolBox = 0, SizeTrack = 6;
  int ShowEvery = 1;
  std::string ShowSymbolEdit;
  bool SplineBox = false;
  bool Reordered = false;  // the red "reordered" label shows

  MultiplePlotRec* MPRPtr = nullptr;
  PlotInfoRec* aPlotLinePtr = nullptr;
  bool Active = false;  // FormActivate found the plot

  void FormActivate();
  void FillPlotListBox();
  void SetPlotLineInfo();
  void DeleteClick();
  void DoApply(bool fromOK);
  void ApplyClick() { DoApply(false); }
  void PlotListBoxClick(int index);
  void SpinShowDownClick();
  void SpinShowUpClick();
  void ShowSymbolEditExit();
  void OKBtnClick();
  // Item 1 or 2 of the symbol list: the point symbol in the current colour
  // and size, centred in the cell.
  void DrawSymbolItem(PlotCanvas& canvas, int item, const TRect& cell) const;

 private:
  void MakeBackup();
  void FreeRemoved();
  std::vector<PlotInfoRec*> removedCurves_;
  TextItemList removedTexts_;
};

// A curve's line in the list: "Z vs X and Y" and its table.
std::string Plot3DCurveName(const PlotInfoRec* curve);

}  // namespace zol
