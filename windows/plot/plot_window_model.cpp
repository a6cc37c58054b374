/*
 * Answers the Plot window's questions and runs its commands on two stores: PlotList, which holds
 * the plots, and WorkingPlot, the copy of the shown plot that is edited. Before another plot is
 * shown, the working copy is usually stored with MPRFreshen; ShowTab then sets PlotTabIndex and
 * calls PlotTabControlChange. Plot numbers count from 1 and tab indexes from 0, so plot n stands
 * at tab n - 1. The tab dialog's results, the resize and the tab drop run inside RunWindowCommand
 * and check their index there.
 */
#include "windows/plot/plot_window_model.h"

#include <algorithm>

#include "core/desktop.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/window_commands.h"
#include "plot/formatted_text.h"
#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/print_page_canvas.h"
#include "windows/plot/plot_animation.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_print.h"
#include "windows/plot/plot_window_geometry.h"

namespace zol {

namespace {

std::int32_t Count() { return static_cast<std::int32_t>(PlotList.size()); }

// Shows the plot at tab index.
void ShowTab(std::int32_t index) {
  PlotTabIndex = index;
  PlotTabControlChange();
}

// The shown plot moves to tab index `to` and is shown there; the caller
// renumbers the Diagram window's plot buttons.
void MoveShownPlot(std::int32_t to) {
  // The working copy is stored before the list is reordered, while its PlotWindowNo still matches
  // the plot's place.
  MPRFreshen(WorkingPlot.PlotWindowNo);
  MovePlotTab(PlotTabIndex, to);
  ShowTab(to);
  DocumentSaved = false;
}

}  // namespace

// The link takes the address of the caller's view, not of a copy, so the view has to outlive the
// model; the destructor clears the link.
PlotWindowModel::PlotWindowModel(PlotViewLink& view) : view_(view) { SetPlotViewLink(&view_); }

PlotWindowModel::~PlotWindowModel() { SetPlotViewLink(nullptr); }

std::int32_t PlotWindowModel::PlotCount() { return Count(); }

std::string PlotWindowModel::PlotCaption(std::int32_t n) {
  // A number outside 1 to Count gives an empty caption, so TabCaption(-1), which asks for plot 0,
  // is answered too.
  return n >= 1 && n <= Count() ? PlotList[n - 1]->UserCaption : std::string();
}

std::int32_t PlotWindowModel::CurrentPlotNumber() { return CurrentPlotNo; }

void PlotWindowModel::Print(std::int32_t n) {
  if (n < 1 || n > Count()) return;
  // Printing works on the shown plot, so plot n is brought up first and stays shown afterwards; a
  // caller that wants the former plot back has to select it.
  SelectPlot(n);
  PrintPage& page = JobPage();
  PrintPageCanvas canvas(page);
  const PrintTextStyle style = PlotDescriptionStyle();
  // The text is measured and drawn with one style on one page, so the measured widths fit what is
  // printed. Both functions refer to the local page and style and must not be kept beyond this
  // call.
  const PlotPrintText text{
      [&](const std::string& line) { return page.TextWidth(line, style); },
      [&](int x, int y, const std::string& line) { page.Text(x, y, line, style); }};
  const SmallPoint dpi = view_.DotsPerInch();
  const PlotViewSize screen = view_.ScreenSize();
  // A view that reports no horizontal resolution counts as 96 dots per inch, which keeps a zero
  // out of the print scaling.
  PrintPlot(canvas, text, dpi.X > 0 ? dpi.X : 96, screen.Width, screen.Height);
}

void PlotWindowModel::SelectPlot(std::int32_t n) {
  if (n < 1 || n > Count()) return;
  MPRFreshen(WorkingPlot.PlotWindowNo);
  ShowTab(n - 1);
}

static MultiplePlotRec* Plot(std::int32_t n) {
  return n >= 1 && n <= Count() ? PlotList[n - 1].get() : nullptr;
}

bool PlotWindowModel::PrintSelected(std::int32_t n) {
  return Plot(n) && Plot(n)->PlotWInfo.PrintSelected;
}

void PlotWindowModel::SetPrintSelected(std::int32_t n, bool on) {
  if (!Plot(n)) return;
  // The flag is kept twice in the plot's record, and a third time in the working copy when this
  // plot is its source. All of them change together, so the shown plot and the list do not
  // disagree. SetHoldPrintSelected follows the same rule.
  Plot(n)->PlotWInfo.PrintSelected = Plot(n)->PrintSelected = on;
  if (Plot(n) == WorkingPlot.Source) WorkingPlot.PlotWInfo.PrintSelected = on;
}

bool PlotWindowModel::HoldPrintSelected(std::int32_t n) {
  return Plot(n) && Plot(n)->PlotWInfo.HoldPrintSelected;
}

void PlotWindowModel::SetHoldPrintSelected(std::int32_t n, bool on) {
  if (!Plot(n)) return;
  Plot(n)->PlotWInfo.HoldPrintSelected = Plot(n)->HoldPrintSelected = on;
  if (Plot(n) == WorkingPlot.Source) WorkingPlot.PlotWInfo.HoldPrintSelected = on;
}

// The zol:: prefix is needed: without it the name would find this method again and recurse without
// end. Has3DPoints below needs it for the same reason.
void PlotWindowModel::UpdateAnimate(std::int32_t row) { zol::UpdateAnimate(row); }

void PlotWindowModel::Invalidate() { view_.Repaint(); }

EditFacts PlotWindowModel::EditState() {
  EditFacts facts;
  facts.selectedTexts = NTextItemsSelected();
  facts.selectedObjects = NObjectItemsSelected();
  facts.canUndo = WorkingPlot.UndoType != 0;
  return facts;
}

void PlotWindowModel::Edit(EditCommand command) {
  switch (command) {
    case EditCommand::Undo: doUndo(); break;
    case EditCommand::Cut: CutWithUndo(); break;
    case EditCommand::Copy:
    case EditCommand::CopyWithHeaders:
      // Without a selection the plot is copied as a picture, which the
      // picture export does.
      CopyItemsToClip();
      break;
    case EditCommand::Paste: PasteItems(CtrlKeyDown()); break;
    case EditCommand::SelectAll: SelectAllText(); break;
    default: break;
  }
}

void PlotWindowModel::Activated() {
  // The plot in the working copy decides the current number; with none loaded, the number set
  // earlier stays. An empty list ends at the range check, since no number lies between 1 and 0.
  CurrentPlotNo = WorkingPlot.PlotWindowNo > 0 ? WorkingPlot.PlotWindowNo : CurrentPlotNo;
  if (CurrentPlotNo < 1 || CurrentPlotNo > Count()) return;
  ShowTab(CurrentPlotNo - 1);
  CheckHotWire();
}

std::string PlotWindowModel::TabCaption(std::int32_t i) { return PlotCaption(i + 1); }

std::string PlotWindowModel::TabHint(std::int32_t i) { return PlotTabHint(i); }

TColor PlotWindowModel::TabColor(std::int32_t i) {
  return i >= 0 && i < Count() ? PlotList[i]->PlotWInfo.TabColor : ButtonFaceTColor;
}

std::int32_t PlotWindowModel::ShownTab() { return PlotTabIndex; }

void PlotWindowModel::ChooseTab(std::int32_t i) {
  if (i < 0 || i >= Count()) return;
  // PlotTabControlChanging has to run while PlotTabIndex still names the tab being left; ShowTab
  // overwrites the index.
  PlotTabControlChanging();
  ShowTab(i);
}

void PlotWindowModel::ToolBarMoved(int left, int top) {
  WorkingPlot.PlotWInfo.ToolBar_Left = static_cast<SmallInt>(left);
  WorkingPlot.PlotWInfo.ToolBar_Top = static_cast<SmallInt>(top);
}

void PlotWindowModel::SetScreenDots(int x, int y) {
  WorkingPlot.PlotWInfo.XDotsinInch = static_cast<SmallInt>(x);
  WorkingPlot.PlotWInfo.YDotsinInch = static_cast<SmallInt>(y);
}

bool PlotWindowModel::HasSelection() { return WorkingPlot.FirstSelectedType != PSelectType::pNone; }

void PlotWindowModel::ClearSelection() { UnselectAll(); }

bool PlotWindowModel::PolyLinePointChosen() {
  // A SelectedPt of 0 means that the poly-line is selected as a whole, without one of its points.
  return SelectedObjectPtr && SelectedObjectPtr->ObjectType == PlotObjecttype::PPolyLine &&
         SelectedObjectPtr->SelectedPt > 0;
}

void PlotWindowModel::Deactivated() { MPRFreshen(WorkingPlot.PlotWindowNo); }

// Unlike ShownTab, which returns the index as it stands, this answers -1 for an empty list.
std::int32_t PlotWindowModel::SelectedTab() { return PlotList.empty() ? -1 : PlotTabIndex; }

FirstCurveKind PlotWindowModel::FirstCurve() {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (PlotList.empty() || first == nullptr) return FirstCurveKind::None;
  switch (first->PlotType) {
    case PlotTypeInd::PolarPlot: return FirstCurveKind::Polar;
    case PlotTypeInd::ContourPlot:
    case PlotTypeInd::BandedPlot: return FirstCurveKind::Contour;
    case PlotTypeInd::Plot3D: return FirstCurveKind::Plot3D;
    default: return FirstCurveKind::Plain;
  }
}

bool PlotWindowModel::Has3DPoints() { return !PlotList.empty() && zol::Has3DPoints(); }

bool PlotWindowModel::ToolBarVisible() { return PlotView().ToolBarVisible(); }

void PlotWindowModel::SetCurrentPlotNumber(std::int32_t n) { CurrentPlotNo = n; }

bool PlotWindowModel::ToggleToolBar() { return ToggleShownToolBar(); }

bool ToggleShownToolBar() {
  if (PlotList.empty()) return false;
  DocumentSaved = false;
  PlotViewLink& view = PlotView();
  if (view.ToolBarVisible()) {
    // Hiding passes the current position along with the request.
    view.ShowToolBar(false, view.ToolBarPosition().X, view.ToolBarPosition().Y);
    return true;
  }
  const PlotViewSize client = view.ClientSize();
  const PlotViewSize bar = view.ToolBarSize();
  // The bar is first brought in from the left and top, then pulled back from the right and bottom:
  // in a client area 800 wide, a bar of 200 at 700 goes to 600. One wider than the client area
  // starts at 0.
  int left = std::max<int>(view.ToolBarPosition().X, 0);
  int top = std::max<int>(view.ToolBarPosition().Y, 0);
  if (left + bar.Width >= client.Width) left = std::max(client.Width - bar.Width, 0);
  if (top + bar.Height >= client.Height) top = std::max(client.Height - bar.Height, 0);
  view.ShowToolBar(true, left, top);
  return true;
}

PlotTabDialogValues PlotWindowModel::OpenTabDialog(std::int32_t tabIndex) {
  PlotTabDialogValues values;
  // An index outside the list returns the default values and leaves the shown plot as it is.
  if (tabIndex < 0 || tabIndex >= Count()) return values;
  // The plot being left is stored before tabIndex is shown; the values below are read from the
  // working copy after that switch.
  MPRFreshen(WorkingPlot.PlotWindowNo);
  ShowTab(tabIndex);
  const PlotWInfoRec& settings = WorkingPlot.PlotWInfo;
  values.Caption = "Information for Plot " + std::to_string(tabIndex + 1);
  values.Title = WorkingPlot.UserCaption;
  values.Description = settings.Description;
  values.PrintDescription = settings.PrintDescription;
  values.TabColor = settings.TabColor;
  values.Position = tabIndex + 1;
  values.PositionMax = Count();
  values.PositionEnabled = Count() > 1;
  values.Animate = settings.Animate;
  values.AnimateInterval = settings.AnimateInterval;
  return values;
}

bool PlotWindowModel::TabDialogOK(const PlotTabDialogValues& values) {
  return RunWindowCommand(CommandEffect::ChangesModel, [&] {
    if (PlotTabIndex < 0 || PlotTabIndex >= Count()) return;
    DocumentSaved = false;
    MultiplePlotRec& plot = *PlotList[PlotTabIndex];
    PlotWorkingCopy& w = WorkingPlot;
    // Title, description and colour go into the working copy and the list's record together, so
    // the tab strip, which reads the list, agrees with the shown plot at once.
    w.PlotWInfo.TabColor = plot.PlotWInfo.TabColor = values.TabColor;
    w.UserCaption = plot.UserCaption = CutCaption(values.Title);
    w.PlotWInfo.Description = plot.PlotWInfo.Description = values.Description;
    SetCaption(plot.UserCaption);
    w.PlotWInfo.PrintDescription = values.PrintDescription;
    plot.PlotWInfo.ShowDescriptionHint = w.PlotWInfo.ShowDescriptionHint;
    plot.PlotWInfo.PrintDescription = w.PlotWInfo.PrintDescription;
    // Position counts from 1: a 3 means tab index 2. A position outside the list, or the present
    // one, moves nothing, while the other values still apply.
    const std::int32_t to = values.Position - 1;
    if (to != PlotTabIndex && to >= 0 && to < Count()) MoveShownPlot(to);
    // The animation values are set after a possible move, because ShowTab runs in between, and
    // they go into the working copy alone.
    w.PlotWInfo.Animate = values.Animate;
    w.PlotWInfo.AnimateInterval = values.AnimateInterval;
    ShowAnimatePanel(true);
    RenumberPlotButtons();
  });
}

bool PlotWindowModel::TabDialogDuplicate() {
  return RunWindowCommand(CommandEffect::ChangesModel, [] {
    if (PlotTabIndex < 0 || PlotTabIndex >= Count()) return;
    // MakeDuplicate is given the list's record, not the working copy, so edits not yet stored have
    // to reach that record first.
    MPRFreshen(WorkingPlot.PlotWindowNo);
    MultiplePlotRec* plot = PlotList[PlotTabIndex].get();
    MakeDuplicate(plot, false);
    DocumentSaved = false;
    ShowTab(CurrentPlotNo - 1);
  });
}

bool PlotWindowModel::TabDialogDelete() {
  return RunWindowCommand(CommandEffect::ChangesModel, [] {
    if (PlotTabIndex < 0 || PlotTabIndex >= Count()) return;
    const std::int32_t n = PlotTabIndex + 1;
    DisposePlot(n);
    RemovePlotButtons(n);
    DocumentSaved = false;
    if (!PlotList.empty()) ShowTab(std::min(n, Count() - 1));
  });
}

bool PlotWindowModel::doaResize(const SmallRect& newPlotClipRect) {
  return RunWindowCommand(CommandEffect::ChangesModel, [&] {
    if (PlotTabIndex < 0 || PlotTabIndex >= Count()) return;
    // The resize changes the working copy; MPRFreshen then stores it under the plot's number, tab
    // index plus 1. Font sizes are not held, as keepTextSizes stays at its default of false.
    ResizePlotRect(newPlotClipRect);
    DocumentSaved = false;
    MPRFreshen(PlotTabIndex + 1);
    view_.Repaint();
  });
}

bool PlotWindowModel::DropTab(std::int32_t dropIndex) {
  return RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // With no press recorded, the drop just notes its tab and moves nothing.
    if (OnTab < 0) {
      OnTab = dropIndex;
      return;
    }
    if (dropIndex == OnTab) {
      OnTab = PlotTabIndex;
      return;
    }
    // The plot that moves is the shown one, not the one at OnTab. With tab 0 pressed and shown, a
    // drop on tab 2 moves it there, and PlotTabIndex and OnTab both end as 2. A drop on no tab
    // (-1) keeps the order and only sets OnTab back to the shown tab.
    if (dropIndex >= 0 && dropIndex < Count() && dropIndex != PlotTabIndex) {
      MoveShownPlot(dropIndex);
      RenumberPlotButtons();
    }
    OnTab = PlotTabIndex;
  });
}

}  // namespace zol
