/*
 * Decides what a double click in the Plot window opens and leaves the opening to the caller
 * through a DoubleClickAnswer. PlotDoubleClick first brings the existing selection in line with
 * the click, then tries text items, objects, and last the axes and the plot area; text and objects
 * take part only while the tool bar is shown. The selection lives in WorkingPlot,
 * PlotSelectionKind, SelectedObjectNo and SelectedObjectPtr, which these functions share. The
 * After functions tidy up once the matching dialog has closed.
 */
#include "windows/plot/plot_double_click.h"

#include <algorithm>
#include <utility>

#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_hit_test.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_window_geometry.h"
#include "windows/plot/plot_window_model.h"
#include "windows/plot/plot_rects.h"

namespace zol {

namespace {

// How far outside a polar plot's circle a double click still reaches the
// radial axis.
constexpr int PolarAxisReach = 60;

// Without a curve the type falls back to Both, so AxisOrPlot treats an empty plot as an ordinary
// rectangular one.
PlotTypeInd FirstCurveType() {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  return first ? first->PlotType : PlotTypeInd::Both;
}

// The selection kind of an object under pt, or -1 when the point misses
// it.
int KindUnder(const PlotObjectRec& object, PlotPoint pt) {
  TRect r{object.theRect.Left, object.theRect.Top, object.theRect.Right, object.theRect.Bottom};
  // An object's corners may be stored in either order, while the hit test needs left before right
  // and top before bottom.
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  // A flat object is grown in its thin direction.
  if (r.Top == r.Bottom) r.Top -= 2, r.Bottom += 2;
  // A vertical line at 50 gets a rectangle from 48 to 52, which leaves something to hit.
  if (r.Left == r.Right) r.Left -= 2, r.Right += 2;
  if (!InRect(pt, r)) return -1;
  switch (object.ObjectType) {
    case PlotObjecttype::PLine: {
      // The stored corners are used here, not r: swapping them would turn a rising line into a
      // falling one.
      const SmallRect& s = object.theRect;
      return OnLineBody(pt, {s.Left, s.Top}, {s.Right, s.Bottom}) ? 2 : -1;
    }
    case PlotObjecttype::PBox: return 3;
    case PlotObjecttype::PCircle: return 4;
    case PlotObjecttype::PMeta: return 5;
    case PlotObjecttype::PPolyLine: return InsidePolyObject(object, pt) ? 7 : -1;
    default: return 0;
  }
}

// The front-most object under pt joins the selection and
// the item menu pops up over the selected objects.
bool ObjectMenu(PlotPoint pt, DoubleClickAnswer& answer) {
  MakeUndo(UPlotObjects);
  ObjectItemList& objects = *WorkingPlot.PlotObjectList;
  PlotObjectRec* examined = nullptr;
  // Runs from the last object to the first, so the one in front wins. The test comes before the
  // decrement, which lets the unsigned index stop at 0 without wrapping.
  for (std::size_t i = objects.size(); i-- > 0;) {
    PlotObjectRec& object = *objects[i];
    examined = &object;
    const int kind = KindUnder(object, pt);
    if (kind < 0) continue;
    // An object of another kind replaces the selection, one of the same kind joins it.
    // SelectedObjectNo therefore names the first object selected and is not moved by those that
    // join.
    if (kind != PlotSelectionKind) UnselectAll();
    if (NObjectItemsSelected() == 0) SelectedObjectNo = static_cast<std::int32_t>(i);
    SelectObject(object);
    myInvalidate(ObjectArea(object));
    break;
  }
  const std::int32_t selected = NObjectItemsSelected();
  if (selected == 0) return false;
  SelectedObjectPtr = examined;
  answer.Target = PlotDoubleClickTarget::ItemMenu;
  answer.At = pt;
  // Moving an object in the order makes sense only for a single one with others around it.
  answer.MoveEntries = selected == 1 && objects.size() > 1;
  if (selected == 1 && examined && examined->ObjectType == PlotObjecttype::PPolyLine &&
      examined->SelectedPt > 0) {
    answer.AddPoint = true;
    // A polyline keeps at least two points, so deleting is offered from three points on.
    answer.DeletePoint = examined->NPts > 2;
  }
  return true;
}

// The axes and the plot rectangle, when nothing else took the
// click.
void AxisOrPlot(PlotPoint pt, DoubleClickAnswer& answer) {
  const PlotWorkingCopy& w = WorkingPlot;
  // The selection is cleared only when something opens; a miss leaves that to EndDoubleClick.
  const auto open = [&](PlotDoubleClickTarget target, int axisNo) {
    UnselectAll();
    answer.Target = target;
    answer.AxisNo = axisNo;
  };
  const PlotTypeInd type = FirstCurveType();
  if (type == PlotTypeInd::PolarPlot) {
    const std::int64_t r = (w.HMax - w.H0) / 2;
    const std::int64_t dx = pt.X - (w.H0 + r), dy = pt.Y - (w.VMax + r);
    const std::int64_t distance2 = dx * dx + dy * dy;
    // Squared distances are compared, so no root is needed. With r = 200 a click up to 200 from
    // the centre opens the plot dialog and one up to 260 the radial axis; further out the target
    // stays None.
    if (distance2 <= r * r)
      open(PlotDoubleClickTarget::ModifyPlot, 0);
    else if (distance2 <= (r + PolarAxisReach) * (r + PolarAxisReach))
      open(PlotDoubleClickTarget::ModifyAxis, 2);
    return;
  }
  const bool is3D = type == PlotTypeInd::Plot3D;
  const PlotBands& bands = PlotWindowBands;
  // The first match wins, so an axis band goes before the plot rectangle where they overlap. The
  // bands of the second axes answer only when such a scale exists, and on a 3-D plot the X1 band
  // and the plot rectangle do not answer.
  if (InRect(pt, bands.X1AxisRect) && !is3D)
    open(PlotDoubleClickTarget::ModifyAxis, 1);
  else if (InRect(pt, bands.Y1AxisRect))
    open(PlotDoubleClickTarget::ModifyAxis, 2);
  else if (InRect(pt, bands.X2AxisRect) && X2ScaleExists())
    open(PlotDoubleClickTarget::ModifyAxis, 0);
  else if (InRect(pt, bands.Y2AxisRect) && Y2ScaleExists())
    open(PlotDoubleClickTarget::ModifyAxis, 3);
  else if (InRect(pt, w.PlotRect()) && !is3D)
    open(PlotDoubleClickTarget::ModifyPlot, 0);
}

// A click that opened nothing shows or hides the tool bar; every
// way through here ends with no selection and a repaint (the corner grip
// follows the tool bar there).
void EndDoubleClick(bool opened) {
  if (!opened) ToggleShownToolBar();
  UnselectAll();
  PlotView().Repaint();
}

}  // namespace

DoubleClickAnswer PlotDoubleClick(PlotMouseEditor& editor) {
  DoubleClickAnswer answer;
  PlotWorkingCopy& w = WorkingPlot;
  editor.IsDblClick = true;
  const PlotPoint pt = editor.LastClickPt;
  if (PlotSelectionKind == 1 && w.SelectedTextNo >= 0) {
    // A lone selected text that is not under the click is let go; a selection of two or more texts
    // is kept even when the click misses it.
    if (InTextRect(pt, false) != w.SelectedTextNo && NTextItemsSelected() < 2) {
      w.SelectedTextNo = -1;
      PlotSelectionKind = 0;
    }
  }
  const std::int32_t n = PlotSelectionKind != 0 ? SelectedObjectNo : 0;
  if (n >= 0) {
    const std::int32_t hit = OnObject(pt, false);
    // The click fell on another object or on none, so the old object selection ends here.
    if (hit != n) {
      SelectedObjectNo = -1;
      PlotSelectionKind = 0;
    } else if (hit >= 0) {
      // A handle hit clears the selection before it takes the object: the
      // object gives the selection kind again.
      SelectObject(*(*w.PlotObjectList)[static_cast<std::size_t>(hit)]);
    }
  }
  // The steps above only reset the kind and the numbers; this clears the items themselves.
  if (PlotSelectionKind == 0) UnselectAll();
  // A mixed selection has no single dialog, so the answer goes back unfilled and, as
  // EndDoubleClick is passed by, the tool bar stays as it is.
  if (NTextItemsSelected() > 0 && NObjectItemsSelected() > 0) return answer;

  const bool toolBar = PlotView().ToolBarVisible();
  if (toolBar) {
    TextItemList& texts = *w.PlotTextList;
    // Texts are searched from the first one on, unlike the objects, and the first hit wins.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      PlotTextRec& text = *texts[i];
      if (!InRect(pt, TextHitRect(text))) continue;
      if (PlotSelectionKind != 1) UnselectAll();
      text.Selected = true;
      myInvalidate(TextHitRect(text));
      w.SelectedTextNo = static_cast<std::int32_t>(i);
      break;
    }
  }
  // Has to come before ObjectMenu, which makes an undo copy of its own.
  ClearUndo();
  if (toolBar) {
    // Selected text goes before objects, so ObjectMenu is not reached while a text item is
    // selected.
    if (NTextItemsSelected() > 0 && w.SelectedTextNo >= 0) {
      answer.Target = PlotDoubleClickTarget::PlotText;
      return answer;
    }
    if (ObjectMenu(pt, answer)) return answer;
  }
  AxisOrPlot(pt, answer);
  if (answer.Target == PlotDoubleClickTarget::None) EndDoubleClick(false);
  return answer;
}

ItemDialog PropertiesDialog() {
  // Text comes first here as in PlotDoubleClick. SelectedObjectPtr is the object that ObjectMenu
  // left, and boxes, circles and metafiles share one dialog.
  if (NTextItemsSelected() > 0) return ItemDialog::PlotText;
  if (!SelectedObjectPtr) return ItemDialog::None;
  switch (SelectedObjectPtr->ObjectType) {
    case PlotObjecttype::PLine: return ItemDialog::Line;
    case PlotObjecttype::PBox:
    case PlotObjecttype::PCircle:
    case PlotObjecttype::PMeta: return ItemDialog::Box;
    case PlotObjecttype::PPolyLine: return ItemDialog::PolyLine;
    default: return ItemDialog::None;
  }
}

void AfterPlotTextDialog() { UnselectAll(); }

void AfterModifyAxis(bool accepted) {
  if (accepted) CheckHotWire();
  // A polar plot is repainted even when the dialog was cancelled; passing true keeps the tool bar
  // from being switched.
  if (FirstCurveType() == PlotTypeInd::PolarPlot) EndDoubleClick(true);
}

void AfterModifyPlot() {
  // With no plot left in the list there is nothing to update or repaint.
  if (PlotList.empty()) return;
  CheckHotWire();
  UnselectAll();
  EndDoubleClick(true);
}

}  // namespace zol
