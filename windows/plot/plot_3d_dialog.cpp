/*
 * Edits the curves of a plot of one variable against two others, directly in WorkingPlot.
 * FillPlotListBox walks the curve chain into the parallel lists Items, ItemCurves and
 * ItemSelected, and aPlotLinePtr is the curve whose settings the controls show. DoApply writes the
 * controls into that curve. Deleted curves and their text items are parked in removedCurves_ and
 * removedTexts_ until OK or the destructor frees them.
 */
#include "windows/plot/plot_3d_dialog.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/held_value.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"

namespace zol {

namespace {

constexpr int LastColor = 15, LastLine = 2, LastSymbol = 1;
// The plot symbols of the list's items 1 and 2.
constexpr int PointSymbols[] = {8, 9};

// Plot numbers start at 1, so plot n is PlotList[n - 1].
bool PlotExists(std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(PlotList.size());
}

// Takes curve out of the shown plot's chain.
void Unlink(PlotInfoRec* curve) {
  // Walks the links rather than the curves, so the first curve is taken out in the same way as a
  // later one.
  PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
  while (*link && *link != curve) link = &(*link)->next;
  if (*link) *link = curve->next;
  // FreeRemoved frees whole chains; a next pointer left here would take the plot's remaining
  // curves along.
  curve->next = nullptr;
}

}  // namespace

// Gives, for example, "T vs x and y (Lookup table)" for TableNo 2. A TableNo outside 1 to 4 adds
// nothing, and a null curve gives an empty name.
std::string Plot3DCurveName(const PlotInfoRec* curve) {
  if (!curve) return {};
  static const char* const tables[] = {"", " (Parametric table)", " (Lookup table)",
                                       " (Arrays table)", " (Integral table)"};
  const char* table = curve->TableNo >= 1 && curve->TableNo <= 4 ? tables[curve->TableNo] : "";
  return curve->ContourVarAxisName + " vs " + curve->AxisName[1] + " and " + curve->AxisName[2] +
         table;
}

ModPlot3DDialog::~ModPlot3DDialog() { FreeRemoved(); }

// Empties the lists as well, so the destructor's call after an OK finds nothing left to free.
void ModPlot3DDialog::FreeRemoved() {
  for (PlotInfoRec*& curve : removedCurves_) FreeCurveChain(curve);
  removedCurves_.clear();
  removedTexts_.clear();
}

void ModPlot3DDialog::FormActivate() {
  if (!PlotExists(CurrentPlotNo)) return;
  Active = true;
  MPRFreshen(CurrentPlotNo);
  ClearUndo();
  FillPlotListBox();
  MakeBackup();
  MPRPtr = PlotList[static_cast<std::size_t>(CurrentPlotNo - 1)].get();
  TitleEdit = MPRPtr->UserCaption;
  SetErrorArg(1, std::to_string(CurrentPlotNo));
  Caption = GetMessageText(MsgModifyPlot) + ": " + MPRPtr->UserCaption;
}

void ModPlot3DDialog::MakeBackup() {
  // DeleteClick removes the items marked 1 and does not reset the mark of those with a negative
  // VarNo, so a stale mark must not survive until then.
  for (auto& text : *WorkingPlot.PlotTextList) text->MarkIt = 0;
  StartUndo(UPlotText | UPlotObjects | UPlotPlots);
}

// Renumbers the curves from 1 in chain order, then shows and selects the last one. An empty chain
// leaves aPlotLinePtr null and ItemIndex at -1.
void ModPlot3DDialog::FillPlotListBox() {
  Items.clear();
  ItemCurves.clear();
  int number = 0;
  for (PlotInfoRec* curve = WorkingPlot.PlotWInfo.FirstPlotInfo; curve; curve = curve->next) {
    curve->PlotNo = static_cast<SmallInt>(++number);
    Items.push_back(Plot3DCurveName(curve));
    ItemCurves.push_back(curve);
  }
  ItemSelected.assign(Items.size(), false);
  aPlotLinePtr = ItemCurves.empty() ? nullptr : ItemCurves.back();
  SetPlotLineInfo();
  ItemIndex = static_cast<int>(Items.size()) - 1;
  if (ItemIndex >= 0) ItemSelected[static_cast<std::size_t>(ItemIndex)] = true;
}

// Line, colour, size and symbol are limited to what the controls can show; DoApply then stores the
// limited values in the curve.
void ModPlot3DDialog::SetPlotLineInfo() {
  if (!aPlotLinePtr) return;
  const PlotInfoRec& curve = *aPlotLinePtr;
  LineBox = std::clamp<int>(curve.LineNo, 0, LastLine);
  ColorBox = std::clamp<int>(curve.ColorNo, 0, LastColor);
  SizeTrack = std::clamp<int>(curve.SymbolSize, MinSymbolSize, MaxSymbolSize);
  ShowEvery = curve.SymbolShowEvery;
  ShowSymbolEdit = std::to_string(ShowEvery);
  SplineBox = curve.DoSpline != 0;
  SymbolBox = std::clamp<int>(curve.SymbolNo, 0, LastSymbol);
}

void ModPlot3DDialog::DeleteClick() {
  if (Items.empty()) return;
  PlotWorkingCopy& w = WorkingPlot;
  std::array<bool, 3> gridLines{};
  // The plot's grid lines are kept in its first curve. They are saved here because that curve may
  // be deleted, and are given to the new first curve below.
  if (w.PlotWInfo.FirstPlotInfo) gridLines = w.PlotWInfo.FirstPlotInfo->GridLines;
  TextItemList& texts = *w.PlotTextList;
  // Goes from the last item down, so that item + 1 is still the number of each curve yet to be
  // deleted. Deleting 4 and 2 of five curves turns a reference to curve 5 into 4, then 3.
  for (std::size_t item = Items.size(); item-- > 0;) {
    if (!ItemSelected[item]) continue;
    const int n = static_cast<int>(item) + 1;
    for (auto& text : texts) {
      if (text->VarNo < 0) {
        // An item that belongs to curve -VarNo (an integral or a point
        // label) follows its curve's number.
        const int curve = -text->VarNo;
        if (curve == n) text->MarkIt = 1;
        if (curve > n && curve > 1) text->VarNo = static_cast<SmallInt>(-(curve - 1));
      } else if (std::abs(text->LegendPlotNo) == n) {
        text->MarkIt = 1;
      } else {
        text->MarkIt = 0;
        // The sign of LegendPlotNo is kept while its size drops by one: 5 becomes 4 and -5 becomes
        // -4.
        if (std::abs(text->LegendPlotNo) > n)
          text->LegendPlotNo =
              static_cast<SmallInt>(text->LegendPlotNo - (text->LegendPlotNo > 0 ? 1 : -1));
      }
    }
    for (std::size_t t = texts.size(); t-- > 0;) {
      if (texts[t]->MarkIt != 1) continue;
      removedTexts_.push_back(std::move(texts[t]));
      texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(t));
    }
    PlotInfoRec* curve = ItemCurves[item];
    if (!curve) break;
    Unlink(curve);
    removedCurves_.push_back(curve);
  }
  // These may point to items that were just moved out of the list.
  w.SelectedText = w.FirstSelectedText = nullptr;
  FillPlotListBox();
  if (w.PlotWInfo.FirstPlotInfo) w.PlotWInfo.FirstPlotInfo->GridLines = gridLines;
  MPRFreshen(CurrentPlotNo);
  PlotView().Repaint();
}

void ModPlot3DDialog::DoApply(bool /*fromOK*/) {
  for (auto& text : *WorkingPlot.PlotTextList) text->MarkIt = 0;
  Reordered = false;
  if (!aPlotLinePtr) return;
  PlotInfoRec& curve = *aPlotLinePtr;
  curve.LineNo = static_cast<SmallInt>(LineBox);
  curve.SymbolNo = static_cast<SmallInt>(SymbolBox);
  curve.ColorNo = static_cast<SmallInt>(ColorBox);
  curve.SymbolSize = static_cast<SmallInt>(SizeTrack);
  curve.SymbolShowEvery = static_cast<SmallInt>(ShowEvery);
  curve.DoSpline = 0;
  DocumentSaved = false;
  PlotView().Repaint();
}

void ModPlot3DDialog::PlotListBoxClick(int index) {
  if (index < 0 || index >= static_cast<int>(ItemCurves.size())) return;
  // Must come before aPlotLinePtr changes: the controls still hold the settings of the curve being
  // left.
  DoApply(false);
  ItemIndex = index;
  aPlotLinePtr = ItemCurves[static_cast<std::size_t>(index)];
  SetPlotLineInfo();
}

void ModPlot3DDialog::SpinShowDownClick() {
  if (ShowEvery > 1) --ShowEvery;
  ShowSymbolEdit = std::to_string(ShowEvery);
}

void ModPlot3DDialog::SpinShowUpClick() {
  if (aPlotLinePtr && ShowEvery < aPlotLinePtr->NPts - 1) ++ShowEvery;
  ShowSymbolEdit = std::to_string(ShowEvery);
}

// The limits are 1 and NPts - 1: with 50 points, 80 gives 49 and 0 gives 1. The lower limit is
// applied last, so a curve of one point still gives 1. Text that is no number leaves ShowEvery as
// it was.
void ModPlot3DDialog::ShowSymbolEditExit() {
  std::int32_t typed = 0;
  const std::string text = TrimBlanks(ShowSymbolEdit);
  if (text.empty() || !TextToInt(text, typed)) return;
  const int most = aPlotLinePtr ? aPlotLinePtr->NPts - 1 : 1;
  ShowEvery = std::max(std::min(typed, most), 1);
}

void ModPlot3DDialog::OKBtnClick() {
  DoApply(true);
  FreeRemoved();
  PlotWorkingCopy& w = WorkingPlot;
  w.UndoType |= UPlotText | UPlotObjects | UPlotPlots;
  // With its last curve deleted, the plot itself goes.
  if (!w.PlotWInfo.FirstPlotInfo) {
    MPRFreshen(CurrentPlotNo);
    DisposePlot(CurrentPlotNo);
    DocumentSaved = false;
    if (PlotList.empty()) return;
    // Another plot is current now. Taking its caption keeps the lines below from giving it the
    // title of the plot just removed.
    TitleEdit = PlotList[static_cast<std::size_t>(CurrentPlotNo - 1)]->UserCaption;
  }
  DocumentSaved = false;
  // The tab shows the plot's own caption.
  w.UserCaption = CutCaption(TitleEdit);
  PlotList[static_cast<std::size_t>(CurrentPlotNo - 1)]->UserCaption = w.UserCaption;
  SetCaption(w.UserCaption);
  MPRFreshen(CurrentPlotNo);
  PlotView().Repaint();
}

void ModPlot3DDialog::DrawSymbolItem(PlotCanvas& canvas, int item, const TRect& cell) const {
  if (item < 1 || item > 2) return;
  // The symbol is drawn at scale 1, so its size in the list follows SizeTrack and not the plot's
  // current scale.
  const Held<Extended> scale(DrawScale, 1);
  DrawPlotSymbol(canvas, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2,
                 PointSymbols[item - 1], ColorBox, SizeTrack, 0, cell, 0);
}

}  // namespace zol
