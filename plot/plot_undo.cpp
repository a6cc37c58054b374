/*
 * Keeps one set of copies of the working copy's texts, objects and curves and exchanges them with
 * the live ones. UndoType records which parts hold copies; doUndo leaves it as it is, so the next
 * call exchanges the same parts back. Copies must be taken before the change they are meant to
 * reverse.
 */
#include "plot/plot_undo.h"

#include <utility>

#include "plot/plot_list.h"
#include "plot/plot_view_link.h"

namespace zol {

std::uint32_t UndoSerial = 0;

void MakeUndo(UndoTypeInd theType) {
  PlotWorkingCopy& w = WorkingPlot;
  if (theType == UPlotText) {
    for (auto& text : *w.PlotTextList) {
      text->MarkIt = 0;
      w.UndoTextList->push_back(std::make_unique<PlotTextRec>(*text));
    }
  } else if (theType == UPlotObjects) {
    for (auto& object : *w.PlotObjectList)
      w.UndoObjectList->push_back(std::make_unique<PlotObjectRec>(*object));
  } else if (theType == UPlotPlots) {
    w.UndoPlotWInfo = w.PlotWInfo;
    // A chain left by a caller that did not clear first is freed, not lost.
    FreeCurveChain(w.UndoPlotPtr);
    w.UndoPlotPtr = CopyCurveChain(w.PlotWInfo.FirstPlotInfo);
  } else {
    return;
  }
  w.UndoType |= theType;
  // The record holds the same chains as the working copy at every step.
  StoreWorkingCopy();
}

void ClearUndo() {
  PlotWorkingCopy& w = WorkingPlot;
  w.UndoTextList->clear();
  w.UndoObjectList->clear();
  FreeCurveChain(w.UndoPlotPtr);
  w.UndoType = 0;
  ++UndoSerial;
  StoreWorkingCopy();
}

void StartUndo(UndoTypeInd parts) {
  // Needed because MakeUndo appends its text and object copies; without it, older copies would
  // stay in the lists.
  ClearUndo();
  for (const UndoTypeInd part : {UPlotText, UPlotObjects, UPlotPlots})
    if (parts & part) MakeUndo(part);
}

void doUndo() {
  PlotWorkingCopy& w = WorkingPlot;
  ++UndoSerial;
  if (w.UndoType & UPlotText) {
    std::swap(*w.PlotTextList, *w.UndoTextList);
    UnselectAll();
  }
  if (w.UndoType & UPlotObjects) {
    std::swap(*w.PlotObjectList, *w.UndoObjectList);
    UnselectAll();
  }
  if (w.UndoType & UPlotPlots) {
    PlotInfoRec* shown = w.PlotWInfo.FirstPlotInfo;
    std::swap(w.PlotWInfo, w.UndoPlotWInfo);
    // UndoPlotWInfo was copied together with its pointer to the live chain, so after the swap the
    // head has to be set to the copied chain.
    w.PlotWInfo.FirstPlotInfo = w.UndoPlotPtr;
    w.UndoPlotPtr = shown;
    UnselectAll();
  }
  StoreWorkingCopy();
}

void UnselectAll() {
  PlotWorkingCopy& w = WorkingPlot;
  for (auto& text : *w.PlotTextList) text->Selected = false;
  for (auto& object : *w.PlotObjectList) object->Selected = false;
  // These pointers may refer to items that doUndo has just moved to the undo lists.
  w.SelectedText = nullptr;
  w.FirstSelectedText = nullptr;
  w.FirstSelected = -1;
  w.FirstSelectedType = PSelectType::pNone;
  w.SelectedTextNo = -1;
  PlotSelectionKind = 0;
  SelectedObjectPtr = nullptr;
  PlotView().Repaint();
}

}  // namespace zol
