/*
 * Keeps the list of plots and moves one at a time in and out of WorkingPlot, the copy that is
 * edited and drawn. Loading copies a record's settings but points at its text and object lists, so
 * changes to items reach the record at once, while settings reach it only when stored. A tab
 * change therefore has to store the old plot before PlotTabIndex moves and the new one is loaded.
 * Plots are known by address and by 1-based number; moving or deleting them means bringing the
 * numbers and the Diagram buttons back in step.
 */
#include "plot/plot_list.h"

#include <algorithm>

#include "core/global_reset.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/small_rects.h"
#include "core/text_helpers.h"
#include "core/windows/diagram_window.h"
#include "plot/hot_wire.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"

namespace zol {

// Owns the records. Each sits on the heap, so addresses such as WorkingPlot.Source stay valid
// while the vector grows or is reordered, and end only when the record is erased.
std::vector<std::unique_ptr<MultiplePlotRec>> PlotList;
std::int32_t CurrentPlotNo = 0;
std::int32_t PlotTabIndex = -1;
PlotWorkingCopy WorkingPlot;
std::string PlotWindowCaption;
std::uint8_t PlotSelectionKind = 0;
PlotObjectRec* SelectedObjectPtr = nullptr;

namespace {

constexpr std::int32_t FreeTextItem = -999;

std::int32_t Count() { return static_cast<std::int32_t>(PlotList.size()); }

// The working copy refers to no plot: its lists are its own empty ones.
void DetachWorkingCopy() {
  PlotWorkingCopy& w = WorkingPlot;
  // Chains made while no plot was loaded are the working copy's own; those
  // of a loaded plot are its record's.
  if (!w.Source) {
    FreeCurveChain(w.PlotWInfo.FirstPlotInfo);
    FreeCurveChain(w.UndoPlotPtr);
  }
  w.Source = nullptr;
  w.PlotWInfo.FirstPlotInfo = nullptr;
  w.UndoPlotWInfo.FirstPlotInfo = nullptr;
  w.UndoPlotPtr = nullptr;
  w.UndoType = 0;
  w.SelectedText = w.FirstSelectedText = nullptr;
  SelectedObjectPtr = nullptr;
  w.NoTexts.clear();
  w.NoUndoTexts.clear();
  w.NoObjects.clear();
  w.NoUndoObjects.clear();
  // Pointing at the empty lists rather than at null lets MovePlot and NewText use them without a
  // check.
  w.PlotTextList = &w.NoTexts;
  w.UndoTextList = &w.NoUndoTexts;
  w.PlotObjectList = &w.NoObjects;
  w.UndoObjectList = &w.NoUndoObjects;
}

// The working copy of a window that has shown no plot: the plot rectangle
// from the preferences without the tab strip.
void ResetWorkingCopy() {
  // Has to come first: the settings assigned below overwrite FirstPlotInfo, and a chain made
  // without a plot could then no longer be freed.
  DetachWorkingCopy();
  PlotWorkingCopy& w = WorkingPlot;
  w.H0 = FormatInfo.PlotLeft;
  w.HMax = static_cast<SmallInt>(FormatInfo.PlotLeft + FormatInfo.PlotWidth);
  w.VMax = FormatInfo.PlotTop;
  w.V0 = static_cast<SmallInt>(FormatInfo.PlotTop + FormatInfo.PlotHeight);
  w.PlotWInfo = NewPlotSettings(w.H0, w.HMax, w.V0, w.VMax);
  w.PlotWInfo.PlotWindowWidth = static_cast<SmallInt>(w.HMax + 100);
  w.PlotWInfo.PlotWindowHeight = static_cast<SmallInt>(w.V0 + 75);
  w.PlotWInfo.ShowToolBar = false;
  w.UndoPlotWInfo = w.PlotWInfo;
  w.PlotWindowNo = 0;
  w.oldRight = w.HMax;
  w.oldBottom = w.V0;
  w.FirstSelected = -1;
  w.FirstSelectedType = PSelectType::pNone;
  w.SelectedTextNo = -1;
  w.UserCaption.clear();
}

void ResetPlotList() {
  PlotList.clear();
  CurrentPlotNo = 0;
  PlotTabIndex = -1;
  PlotWindowCaption = GetMessageText(MsgPlotWindow) + "0";
  PlotSelectionKind = 0;
  SelectedObjectPtr = nullptr;
  ResetWorkingCopy();
}
ZOL_RESET_HOOK(ResetPlotList)
ZOL_MODEL_RESET_HOOK(DisposeAll)

// The animation panel kept inside the client area.
SmallPoint PanelInsideClient(SmallPoint at) {
  const PlotViewSize panel = PlotView().AnimatePanelSize();
  const PlotViewSize client = PlotView().ClientSize();
  int left = std::max<int>(at.X, 0);
  int top = std::max<int>(at.Y, 0);
  // A panel 200 wide at X = 500 in a client area 600 wide moves to 400; one wider than the client
  // area goes to 0, so its left edge stays visible.
  if (left + panel.Width > client.Width) left = std::max(client.Width - panel.Width, 0);
  if (top + panel.Height > client.Height) top = std::max(client.Height - panel.Height, 0);
  return {static_cast<SmallInt>(left), static_cast<SmallInt>(top)};
}

}  // namespace

PlotWInfoRec NewPlotSettings(SmallInt H0, SmallInt HMax, SmallInt V0, SmallInt VMax) {
  PlotWInfoRec s;
  s.PlotClipRect = {H0, VMax, HMax, V0};
  // A display sets these before a plot is saved; without one they stay.
  s.XDotsinInch = s.YDotsinInch = 96;
  s.AxisColorNo = FormatInfo.AxisColorNo;
  s.AxisStyleNo = FormatInfo.AxisStyleNo;
  s.AxisFontNo = FormatInfo.AxisFontNo;
  s.AxisSizeNo = FormatInfo.AxisSizeNo;
  s.BorderColorNo = FormatInfo.BorderColorNo;
  s.BorderPenThick = FormatInfo.BorderPenThick;
  s.TickWidth = 1;
  s.MajorTickSize = FormatInfo.MajorTickSize;
  s.MinorTickSize = FormatInfo.MinorTickSize;
  s.GridLineNo = FormatInfo.GridLineNo;
  s.GridLineColorNo = FormatInfo.GridLineColorNo;
  s.ToolBar_Left = static_cast<SmallInt>(HMax + 20);
  s.ToolBar_Top = VMax;
  s.ShowDescriptionHint = true;
  s.BandedLegend = true;
  s.ShowToolBar = true;
  s.PlotWindowHeight = static_cast<SmallInt>(V0 + 110);
  s.PlotWindowWidth = static_cast<SmallInt>(HMax + 105);
  s.TabColor = ButtonFaceTColor;
  return s;
}

MultiplePlotRec* CreateMPRPtr() {
  auto plot = std::make_unique<MultiplePlotRec>();
  MultiplePlotRec& p = *plot;
  p.H0 = FormatInfo.PlotLeft;
  p.HMax = static_cast<SmallInt>(FormatInfo.PlotWidth + FormatInfo.PlotLeft);
  p.VMax = static_cast<SmallInt>(FormatInfo.PlotTop + PlotTabHeight);
  p.V0 = static_cast<SmallInt>(FormatInfo.PlotHeight + FormatInfo.PlotTop + PlotTabHeight);
  if (MakePolarPlot) p.V0 = p.HMax;
  p.oldRight = WorkingPlot.HMax;
  p.oldBottom = WorkingPlot.V0;
  p.PlotWInfo = NewPlotSettings(p.H0, p.HMax, p.V0, p.VMax);
  p.UndoPlotWInfo = p.PlotWInfo;
  PlotView().ShowToolBar(true, p.PlotWInfo.ToolBar_Left, p.PlotWInfo.ToolBar_Top);
  PlotView().PlaceAnimatePanel(0, 0);
  PlotList.push_back(std::move(plot));
  // Count already includes the new plot here, so the first one is captioned "Plot 1" and numbered
  // 1.
  p.UserCaption = CutCaption("Plot " + std::to_string(Count()));
  p.PlotWindowNo = Count();
  return &p;
}

void MPRFreshen(std::int32_t n) {
  // Both tests are needed: the number must lie in the list, and that place must hold the record
  // the working copy was loaded from, or one plot's settings would overwrite another's.
  if (n < 1 || n > Count() || PlotList[n - 1].get() != WorkingPlot.Source) return;
  StoreWorkingCopy();
  PlotList[n - 1]->PlotWindowNo = n;
}

// The record keeps its number: a plot moved in the list is renumbered with
// its Diagram buttons, which find it by the number it had.
void StoreWorkingCopy() {
  const PlotWorkingCopy& w = WorkingPlot;
  // Source is compared by address with the listed records before it is followed, so a record no
  // longer in the list is not written to.
  const bool listed = std::any_of(PlotList.begin(), PlotList.end(),
                                  [&](const auto& plot) { return plot.get() == w.Source; });
  if (!w.Source || !listed) return;
  MultiplePlotRec& p = *w.Source;
  // The caption is taken from the record, not from WorkingPlot.UserCaption, so a new caption has
  // to be set on the record to be kept.
  p.UserCaption = CutCaption(p.UserCaption);
  p.H0 = w.H0;
  p.HMax = w.HMax;
  p.V0 = w.V0;
  p.VMax = w.VMax;
  p.PlotWInfo = w.PlotWInfo;
  p.UndoPlotWInfo = w.PlotWInfo;
  p.SelectedText = w.SelectedText;
  p.FirstSelectedText = w.FirstSelectedText;
  p.oldRight = w.oldRight;
  p.oldBottom = w.oldBottom;
  p.FirstSelected = w.FirstSelected;
  p.FirstSelectedType = w.FirstSelectedType;
  p.UndoType = w.UndoType;
  p.UndoPlotPtr = w.UndoPlotPtr;
  p.SelectedTextNo = w.SelectedTextNo;
  PlotViewLink& view = PlotView();
  // The window values have to follow the assignment of PlotWInfo above, which would overwrite them
  // with the working copy's. They go into the record only, not back into the working copy.
  p.PlotWInfo.ShowToolBar = view.ToolBarVisible();
  const SmallPoint toolBar = view.ToolBarPosition();
  p.PlotWInfo.ToolBar_Left = toolBar.X;
  p.PlotWInfo.ToolBar_Top = toolBar.Y;
  const PlotViewSize size = view.WindowSize();
  p.PlotWInfo.PlotWindowHeight = static_cast<SmallInt>(size.Height);
  p.PlotWInfo.PlotWindowWidth = static_cast<SmallInt>(size.Width);
  const SmallPoint panel = view.AnimatePanelPosition();
  p.PlotWInfo.AnimatePanelLeft = panel.X;
  p.PlotWInfo.AnimatePanelTop = panel.Y;
  p.mx = p.my = 0;
}

// PlotTabIndex still names the tab being left: index 2 stores plot 3. Without a tab, -1 becomes 0,
// which MPRFreshen turns away.
void PlotTabControlChanging() { MPRFreshen(PlotTabIndex + 1); }

// Nothing is stored here, so unstored settings of the plot left behind are lost unless MPRFreshen
// ran first, as PlotTabControlChanging and ShowPlot see to.
void PlotTabControlChange() {
  if (PlotList.empty()) return;
  if (PlotTabIndex < 0 || PlotTabIndex >= Count()) PlotTabIndex = 0;
  MultiplePlotRec& p = *PlotList[PlotTabIndex];
  CurrentPlotNo = PlotTabIndex + 1;
  PlotWorkingCopy& w = WorkingPlot;
  // Chains the working copy made without a plot are its own: freed, not lost.
  DetachWorkingCopy();
  // Set only after the detach, which takes a null Source to mean that the chains are its own to
  // free.
  w.Source = &p;
  w.H0 = p.H0;
  w.HMax = p.HMax;
  w.V0 = p.V0;
  w.VMax = p.VMax;
  w.PlotWInfo = p.PlotWInfo;
  w.UndoPlotWInfo = p.PlotWInfo;
  w.PlotWindowNo = PlotTabIndex + 1;
  w.SelectedText = p.SelectedText;
  SelectedObjectPtr = nullptr;
  w.FirstSelectedText = p.FirstSelectedText;
  w.PlotTextList = &p.PlotTextList;
  w.UndoTextList = &p.UndoTextList;
  w.PlotObjectList = &p.PlotObjectList;
  w.UndoObjectList = &p.UndoObjectList;
  w.oldRight = p.oldRight;
  w.oldBottom = p.oldBottom;
  w.FirstSelected = p.FirstSelected;
  w.FirstSelectedType = p.FirstSelectedType;
  w.UserCaption = p.UserCaption;
  w.UndoType = p.UndoType;
  w.UndoPlotPtr = p.UndoPlotPtr;
  w.SelectedTextNo = p.SelectedTextNo;

  PlotViewLink& view = PlotView();
  view.ShowToolBar(w.PlotWInfo.ShowToolBar, w.PlotWInfo.ToolBar_Left, w.PlotWInfo.ToolBar_Top);
  const SmallPoint panel =
      PanelInsideClient({w.PlotWInfo.AnimatePanelLeft, w.PlotWInfo.AnimatePanelTop});
  view.PlaceAnimatePanel(panel.X, panel.Y);
  w.PlotWInfo.AnimatePanelLeft = panel.X;
  w.PlotWInfo.AnimatePanelTop = panel.Y;
  if (!view.MinimizedOrMaximized())
    view.ResizeWindow(w.PlotWInfo.PlotWindowWidth, w.PlotWInfo.PlotWindowHeight);
  SetCaption(w.UserCaption);
  CheckHotWire();
  view.Repaint();
}

void ShowPlot(std::int32_t n) {
  if (n < 1 || n > Count()) return;
  // MPRFreshen goes by position, so PlotWindowNo has to match the plot's place in the list; after
  // MovePlotTab that is so again once RenumberPlotButtons has run.
  MPRFreshen(WorkingPlot.PlotWindowNo);
  PlotTabIndex = n - 1;
  PlotTabControlChange();
}

void ShowAnimatePanel(bool placeNewAtCorner) {
  PlotWInfoRec& settings = WorkingPlot.PlotWInfo;
  PlotViewLink& view = PlotView();
  if (settings.Animate == 0) {
    view.SetAnimatePanel(false, false);
    return;
  }
  SmallPoint at{settings.AnimatePanelLeft, settings.AnimatePanelTop};
  if (placeNewAtCorner && at.X == 0 && at.Y == 0) at = {WorkingPlot.H0, WorkingPlot.VMax};
  at = PanelInsideClient(at);
  view.PlaceAnimatePanel(at.X, at.Y);
  settings.AnimatePanelLeft = at.X;
  settings.AnimatePanelTop = at.Y;
  view.SetAnimatePanel(true, settings.Animate == 2);
}

void SetCaption(const std::string& S) {
  PlotWindowCaption = S.empty() ? GetMessageText(MsgPlotWindow) + std::to_string(CurrentPlotNo) : S;
  PlotView().CaptionChanged(PlotWindowCaption);
}

void DisposePlot(std::int32_t N) {
  if (N < 1 || N > Count()) return;
  ClearUndo();
  // Detached before the erase, because the working copy points into the record that is about to be
  // destroyed.
  if (PlotList[N - 1].get() == WorkingPlot.Source) DetachWorkingCopy();
  // The Diagram buttons are not changed here; RemovePlotButtons does that, going by the plot
  // number.
  PlotList.erase(PlotList.begin() + (N - 1));
  // The later plots move down one place, as their Diagram buttons do.
  for (std::int32_t p = N; p <= Count(); ++p) PlotList[p - 1]->PlotWindowNo = p;
  if (PlotList.empty()) {
    PlotTabIndex = -1;
    CurrentPlotNo = 0;
    PlotView().Close();
    return;
  }
  PlotTabIndex = 0;
  PlotTabControlChange();
}

void DisposeAll() {
  const bool hadPlots = !PlotList.empty();
  ClearUndo();
  DetachWorkingCopy();
  PlotList.clear();
  PlotTabIndex = -1;
  CurrentPlotNo = 0;
  if (hadPlots) PlotView().Close();
}

void MakeDuplicate(MultiplePlotRec*& MPRPtr, bool isZoom) {
  const MultiplePlotRec& source = *MPRPtr;
  // With three plots this becomes 4, although the working copy keeps its plot until the caller
  // shows the new one.
  CurrentPlotNo = Count() + 1;
  auto plot = std::make_unique<MultiplePlotRec>();
  MultiplePlotRec& p = *plot;
  p.PlotTextList = CopyTextItems(source.PlotTextList);
  p.PlotObjectList = CopyObjectItems(source.PlotObjectList);
  p.H0 = source.H0;
  p.HMax = source.HMax;
  p.V0 = source.V0;
  p.VMax = source.VMax;
  p.PlotWInfo = source.PlotWInfo;
  // The assignment above copied the source's chain pointer; without this replacement both records
  // would refer to the same curves. The undo settings are copied after it for the same reason.
  p.PlotWInfo.FirstPlotInfo = CopyCurveChain(source.PlotWInfo.FirstPlotInfo);
  p.UndoPlotWInfo = p.PlotWInfo;
  p.oldRight = source.oldRight;
  p.oldBottom = source.oldBottom;
  p.SelectedTextNo = source.SelectedTextNo;
  for (auto& text : p.PlotTextList) text->Selected = false;
  for (auto& object : p.PlotObjectList) object->Selected = false;
  p.UserCaption = CutCaption(source.UserCaption + (isZoom ? " (zoom)" : " (copy)"));
  PlotList.push_back(std::move(plot));
  p.PlotWindowNo = Count();
  // A zoom is not recorded here. The source can still be read after push_back, since the records
  // themselves do not move.
  if (!isZoom && MacroRecording)
    MacroMemoAdd("DuplicatePlot '" + source.UserCaption + "' '" + source.UserCaption + " (copy)'");
  MPRPtr = &p;
}

void MovePlotTab(std::int32_t from, std::int32_t to) {
  if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count()) return;
  // The target index counts after the removal, so it needs no correction: with A B C D, moving 0
  // to 2 gives B C A D. PlotTabIndex and the PlotWindowNo values stay as they were;
  // RenumberPlotButtons needs those old numbers.
  auto plot = std::move(PlotList[from]);
  PlotList.erase(PlotList.begin() + from);
  PlotList.insert(PlotList.begin() + to, std::move(plot));
}

void MovePlot(std::int32_t OffsetX, std::int32_t OffsetY) {
  for (auto& text : *WorkingPlot.PlotTextList) OffsetSmallRect(text->theRect, OffsetX, OffsetY);
  for (auto& object : *WorkingPlot.PlotObjectList) {
    OffsetSmallRect(object->theRect, OffsetX, OffsetY);
    if (!object->Pts) continue;
    const int n = std::clamp<int>(object->NPts, 0, MaxPolyPoints);
    for (int i = 0; i < n; ++i)
      (*object->Pts)[i] = {(*object->Pts)[i].X + OffsetX, (*object->Pts)[i].Y + OffsetY};
  }
  SmallRect& plot = WorkingPlot.PlotWInfo.PlotClipRect;
  OffsetSmallRect(plot, OffsetX, OffsetY);
  // The four edges are read back from the moved rectangle, which keeps PlotClipRect and the
  // working copy's edges equal.
  WorkingPlot.H0 = plot.Left;
  WorkingPlot.VMax = plot.Top;
  WorkingPlot.HMax = plot.Right;
  WorkingPlot.V0 = plot.Bottom;
  PlotView().Repaint();
}

void RenumberPlotButtons() {
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  const std::vector<DiagramWindow::PlotButtonRef> buttons = diagram.PlotButtons();
  // Numbers are compared with the list taken before any change. If plots 1 and 2 swapped places,
  // the plot now first still has number 2, so buttons showing 2 become 1 and those showing 1
  // become 2. The touched flags keep a button from being assigned twice when two plots carry the
  // same number.
  std::vector<bool> touched(buttons.size(), false);
  for (std::int32_t p = 1; p <= Count(); ++p) {
    MultiplePlotRec& plot = *PlotList[p - 1];
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (touched[i] || buttons[i].PlotNo != plot.PlotWindowNo) continue;
      diagram.SetPlotButtonNumber(buttons[i].Index, p);
      touched[i] = true;
    }
    // Changed only after the buttons are matched, since the search above needs the old number.
    plot.PlotWindowNo = p;
    if (&plot == WorkingPlot.Source) WorkingPlot.PlotWindowNo = p;
  }
}

void RemovePlotButtons(std::int32_t n) {
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  const std::vector<DiagramWindow::PlotButtonRef> buttons = diagram.PlotButtons();
  // For n = 2, buttons of plots 1, 2, 3 and 4 end as 1, removed, 2 and 3. Where buttons are listed
  // by rising Index, going from the back means that freeing one does not disturb the indexes still
  // to be handled.
  for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
    if (button->PlotNo == n)
      diagram.FreePlotButton(button->Index);
    else if (button->PlotNo > n)
      diagram.SetPlotButtonNumber(button->Index, button->PlotNo - 1);
  }
}

namespace {

bool LaterCurveUses(SmallInt PlotInfoRec::*scale) {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (!first) return false;
  // Starts at the second curve, so a lone curve on the second axis gives false.
  for (const PlotInfoRec* curve = first->next; curve; curve = curve->next)
    if (curve->*scale == 2) return true;
  return false;
}

}  // namespace

bool X2ScaleExists() { return LaterCurveUses(&PlotInfoRec::XScale); }
bool Y2ScaleExists() { return LaterCurveUses(&PlotInfoRec::YScale); }

std::string PlotTabHint(std::int32_t tabIndex) {
  if (DistributableMode || tabIndex < 0 || tabIndex >= Count()) return {};
  const MultiplePlotRec& plot = *PlotList[tabIndex];
  std::string hint = TrimBlanks(plot.PlotWInfo.Description);
  const PlotInfoRec* first = plot.PlotWInfo.FirstPlotInfo;
  // Both axis names have to be there: Volume on Y and Time on X give "Volume vs Time". A 3D first
  // curve gives no such hint.
  if (hint.empty() && first && first->PlotType != PlotTypeInd::Plot3D &&
      !first->AxisName[1].empty() && !first->AxisName[2].empty())
    hint = first->AxisName[2] + " vs " + first->AxisName[1];
  return hint;
}

std::unique_ptr<PlotTextRec> NewText(const std::string& S, OrientationType Orient, SmallInt Symbol,
                                     SmallInt Font, SmallInt Size, SmallInt Style, SmallInt Color,
                                     bool isOpaque) {
  auto text = std::make_unique<PlotTextRec>();
  PlotTextRec& t = *text;
  if (WorkingPlot.PlotWindowNo >= 1) {
    const SmallRect& clip = WorkingPlot.PlotWInfo.PlotClipRect;
    // A rectangle from 50 to 450 puts the left edge at 225, which is 25 pixels left of the middle.
    t.theRect.Left = static_cast<SmallInt>((clip.Left + clip.Right) / 2 - 25);
    t.theRect.Top = static_cast<SmallInt>(clip.Top + 15);
  } else {
    t.theRect.Left = 25;
    t.theRect.Top = 50;
  }
  t.theRect.Right = 999;
  t.theRect.Bottom = 999;
  t.myCopyRect = t.theRect;
  t.theText = S;
  t.Orientation = Orient;
  t.LegendPlotNo = Symbol;
  t.FontNo = Font;
  t.SizeNo = Size;
  t.StyleNo = Style;
  t.ColorNo = Color;
  t.Opaque = isOpaque;
  return text;
}

PlotTextRec* NewText(std::int32_t aPlotWindowNo, const std::string& S, OrientationType Orient,
                     SmallInt Symbol, SmallInt Font, SmallInt Size, SmallInt Style, SmallInt Color,
                     bool isOpaque) {
  if (aPlotWindowNo == FreeTextItem) return nullptr;
  TextItemList* list = WorkingPlot.PlotTextList;
  // Numbers outside the list, not just 0, fall back to the working copy's list.
  if (aPlotWindowNo >= 1 && aPlotWindowNo <= Count())
    list = &PlotList[aPlotWindowNo - 1]->PlotTextList;
  // The start position comes from the working copy's rectangle, whichever list receives the item.
  list->push_back(NewText(S, Orient, Symbol, Font, Size, Style, Color, isOpaque));
  return list->back().get();
}

}  // namespace zol
