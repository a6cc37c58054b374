// The double click of a diagram window in design mode: the dialog of the
// text item, graphic object or hot area under the point, else the window's
// own size.  A handled double click makes the next mouse-down start no
// gesture.
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_hit_test.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"

namespace zol {

namespace {

// The first text item of the window whose rectangle holds pt.
DiagramTextRec* TextItemAt(const DiagramWindowState& window, PlotPoint pt) {
  // The search runs from the front of the shared list, so where two text items of the window
  // overlap, the one drawn lower answers.
  for (auto& item : Diagram.TextList)
    if (window.Holds(item->WindowNo) && Contains(Wide(item->theRect), pt)) return item.get();
  return nullptr;
}

// A line of no height is still hit on its own row.
TRect HitRect(const PlotObjectRec& object) {
  // A figure dragged up or to the left is stored with Right below Left or Bottom below Top, so its
  // edges are put in order before the point is tested.
  TRect r = Normalized(Wide(object.theRect));
  if (r.Top == r.Bottom) ++r.Bottom;
  return r;
}

}  // namespace

// The click arrives in client coordinates and is kept in diagram coordinates: x = 10 with ScrollX
// = 200 is stored as 210. The keys are held just for the FormDblClick call and then cleared, so
// Ctrl and Shift of this click cannot leak into a later one.
void DiagramModel::DoubleClick(DiagramWindowState& window, MouseKeys keys, std::int32_t x,
                               std::int32_t y) {
  window.LastClickPt = {x + window.ScrollX, y + window.ScrollY};
  dblClickKeys_ = keys;
  FormDblClick(window);
  dblClickKeys_ = {};
}

void DiagramModel::EditText(DiagramWindowState& window, DiagramTextRec& item) {
  if (item.TextType == DiagTextType::inputvar) UnloadHide(window);
  window.SelectedText = &item;
  EditTextItem(window, item);
  // Cleared after the dialog has returned, so that no text drag is left pending from the press
  // that led here.
  window.MoveText = false;
}

// Answers true once a dialog was opened for an object; false lets FormDblClick go on to hot areas,
// selected text and the window itself.
bool DiagramModel::EditObjectAt(DiagramWindowState& window, PlotPoint pt) {
  // Must be read before the loop, which itself selects the object it hits.
  const bool anySelectedBefore = NObjectItemsSelected(window) > 0;
  PlotObjectRec* hit = nullptr;
  auto& objects = DiagramObjects.ObjectList;
  for (std::size_t i = 0; i < objects.size() && hit == nullptr; ++i) {
    PlotObjectRec& object = *objects[i];
    if (!window.Holds(object.WindowNo) || !Contains(HitRect(object), pt)) continue;
    // An object already selected is taken on its rectangle alone; an unselected one must also be
    // the object that OnObject names for this point.
    if (!object.Selected && OnObject(window, pt, false) != static_cast<std::int32_t>(i)) continue;
    object.Selected = true;
    // With an earlier selection the current object number stays as it was, although the dialog
    // kind below still follows the object just hit.
    if (!anySelectedBefore) window.SelectedObjectNo = static_cast<std::int32_t>(i);
    hit = &object;
  }
  // With no object under the point the current selected one speaks.
  if (hit == nullptr && NObjectItemsSelected(window) > 0) hit = window.SelectedObjectPtr;
  if (hit == nullptr) return false;
  Refresh(window);
  switch (hit->ObjectType) {
    case PlotObjecttype::PLine: OpenObjectDialog(window, PlotObjecttype::PLine); break;
    case PlotObjecttype::PPolyLine: OpenObjectDialog(window, PlotObjecttype::PPolyLine); break;
    case PlotObjecttype::PMeta:
      // A picture tied to a plot window gets its own dialog; other pictures share the dialog of
      // boxes. Delete in the plot dialog frees the object, so hit must not be read after this
      // call.
      if (hit->DiagPlotWindowNo > 0) {
        EditPlotPictureObject(window, *hit);
        break;
      }
      [[fallthrough]];
    case PlotObjecttype::PBox:
    case PlotObjecttype::PCircle:
    case PlotObjecttype::PRTF: OpenObjectDialog(window, PlotObjecttype::PBox); break;
    // The object stays selected here, since UnselectAll is passed over.
    default: return false;
  }
  UnselectAll(window);
  window.IsDblClick = !window.isRightMouseClick;
  return true;
}

void DiagramModel::EditPlotPictureObject(DiagramWindowState& window, PlotObjectRec& object) {
  // The dialog works on a copy with width and height in place of right and bottom, so Cancel
  // leaves the object untouched.
  PlotPictureFields fields;
  fields.PlotWindowNo = object.DiagPlotWindowNo;
  fields.LB = object.theRect.Left;
  fields.TB = object.theRect.Top;
  fields.WB = object.theRect.Right - object.theRect.Left;
  fields.HB = object.theRect.Bottom - object.theRect.Top;
  fields.MaintainAspect = object.SingleArrow;
  fields.HideVarNo = object.HideVarNo;
  for (std::size_t k = 0; k < fields.VarNo.size(); ++k) fields.VarNo[k] = object.VarNo[k];
  fields.isHidden = object.Hide;
  switch (EditPlotPicture(window, fields)) {
    case PlotButtonDialogResult::Cancel: return;
    case PlotButtonDialogResult::Delete: {
      // As every other deletion: Undo brings it back, and a save must know.
      MakeBackup(window);
      DocumentSaved = false;
      auto& objects = DiagramObjects.ObjectList;
      // The object is found by address and freed here, so the reference is dead afterwards;
      // ForgetItems follows before the repaint so that the window does not draw from pointers to
      // it.
      std::erase_if(objects, [&](const auto& each) { return each.get() == &object; });
      window.ForgetItems();
      Refresh(window);
      return;
    }
    case PlotButtonDialogResult::OK: break;
  }
  // The far edges are added in 32 bits and then clamped to the 16-bit range: LB = 100 and WB = 300
  // give a right edge of 400.
  object.theRect = {Clamp16(fields.LB), Clamp16(fields.TB), Clamp16(fields.LB + fields.WB),
                    Clamp16(fields.TB + fields.HB)};
  object.SingleArrow = fields.MaintainAspect;
  object.HideVarNo = static_cast<SmallInt>(fields.HideVarNo);
  for (std::size_t k = 0; k < fields.VarNo.size(); ++k)
    object.VarNo[k] = static_cast<SmallInt>(fields.VarNo[k]);
  object.Hide = fields.isHidden;
  object.myCopyRect = object.theRect;
  const std::int32_t width = object.theRect.Right - object.theRect.Left;
  // A zero width would divide by zero, so the old ratio is kept; a picture 300 wide and 150 high
  // gets 0.5.
  if (width != 0)
    object.AspectRatio =
        static_cast<float>(object.theRect.Bottom - object.theRect.Top) / static_cast<float>(width);
  object.DiagPlotWindowNo = static_cast<SmallInt>(fields.PlotWindowNo);
  UpdateDiagPlots();
  Refresh(window);
}

void DiagramModel::FormDblClick(DiagramWindowState& window) {
  if (!window.DesignMode()) return;
  const PlotPoint pt = window.LastClickPt;
  // Ctrl and Shift together skip the text items, so a hot area lying under a text can be reached;
  // graphic objects are still tried before it.
  const bool hotAreaKeys = dblClickKeys_.Ctrl && dblClickKeys_.Shift;
  if (!hotAreaKeys) {
    if (DiagramTextRec* item = TextItemAt(window, pt)) {
      EditText(window, *item);
      window.IsDblClick = true;
      Refresh(window);
      return;
    }
  }
  if (EditObjectAt(window, pt)) return;
  if (hotAreaKeys) {
    const std::int32_t area = inHotArea(window, pt, true, true);
    // Hot area numbers start at 1, so 0 means that none was hit.
    if (area > 0) {
      ModifyHotArea(window, area);
      window.IsDblClick = true;
      Refresh(window);
      return;
    }
  }
  // Nothing lies under the point, so a selected text item is edited wherever the click fell;
  // failing that, a child window offers its menu and the main window its size.
  if (NTextSelected(window) > 0 && window.FirstSelectedText != nullptr) {
    EditText(window, *window.FirstSelectedText);
  } else if (!window.IsMain) {
    // The popup is placed in client coordinates, so the scroll added by DoubleClick is taken off
    // again.
    window.PopupPoint = {pt.X - window.ScrollX, pt.Y - window.ScrollY};
    window.Popup = DiagramPopup::Window;
  } else {
    doResize(window);
  }
}

void DiagramModel::ChildWindowProperties(DiagramWindowState& window) {
  const auto& areas = Diagram.HotAreaList;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // The child window belongs to the hot area that holds the very same record, so addresses are
    // compared. The index i becomes area number i + 1.
    if (areas[i]->theForm.get() != window.Record.get()) continue;
    // Deleting the hot area frees this window: nothing touches it after.
    window.IsDblClick = true;
    ModifyHotArea(window, static_cast<std::int32_t>(i + 1));
    return;
  }
}

}  // namespace zol
