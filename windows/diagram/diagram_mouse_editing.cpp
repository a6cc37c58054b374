// Mouse editing of a diagram window.  In design mode a press selects (Ctrl
// toggles, Shift adds), a drag after a short delay moves the selection or
// resizes an object by a handle, a drag on an empty place draws a rubber
// band, Ctrl+Shift draws a new hot area, and a drag on the background
// picture moves it.  In use mode a click opens the editor over an input item
// or the child window of a hot area.  The gestures are state machines on the
// window's own events; what follows the pointer is drawn over the next paint.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/alerts.h"
#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "plot/line_styles.h"
#include "plot/plot_canvas.h"
#include "plot/plot_drawing_state.h"
#include "windows/diagram/diagram_hit_test.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/diagram/media_player.h"

namespace zol {

namespace {

// A press starts moving things only after this long, so that a click does
// not nudge what it selects.
constexpr std::uint32_t DragDelay = 250;
// A hot area smaller than this many square pixels is taken for a slip.
constexpr std::int64_t SmallestHotArea = 50;
// The size of a child window made for a new hot area.
constexpr std::int32_t ChildClientWidth = 500;
constexpr std::int32_t ChildClientHeight = 250;
// The dot on a polygon's first point while it is drawn.
constexpr std::int32_t PolygonDotRadius = 3;

// Built from HoldLeft and HoldTop, the place in diagram coordinates. Left and Top have the scroll
// position taken off and would not compare with the rubber band.
TRect ControlRect(const DiagramControlRec& control) {
  return {control.HoldLeft, control.HoldTop, control.HoldLeft + control.Width,
          control.HoldTop + control.Height};
}

// Opposite handles lie four numbers apart and share a cursor: Box1 at the top left and Box5 at the
// bottom right. SelectedPt counts vertices from 1; with 0 no vertex is picked, and the drag moves
// the whole poly-line.
DiagramCursor CursorOf(TObjectID part, const PlotObjectRec& object) {
  switch (part) {
    case TObjectID::Corner1:
    case TObjectID::Corner2: return DiagramCursor::SizeAll;
    case TObjectID::PolyLinePt:
      return object.SelectedPt > 0 ? DiagramCursor::SizeAll : DiagramCursor::Drag;
    case TObjectID::Box1:
    case TObjectID::Box5: return DiagramCursor::SizeNWSE;
    case TObjectID::Box2:
    case TObjectID::Box6: return DiagramCursor::SizeNS;
    case TObjectID::Box3:
    case TObjectID::Box7: return DiagramCursor::SizeNESW;
    case TObjectID::Box4:
    case TObjectID::Box8: return DiagramCursor::SizeWE;
    default: return DiagramCursor::Drag;
  }
}

std::string ObjectDescription(const PlotObjectRec& object) {
  switch (object.ObjectType) {
    case PlotObjecttype::PLine: return " Line";
    case PlotObjecttype::PBox: return " Rectangle";
    case PlotObjecttype::PCircle: return " Circle";
    case PlotObjecttype::PMeta:
      if (object.Group) return " Group";
      if (object.RichText) return " Formatted text";
      if (object.aMeta) return " Picture (metafile)";
      return " Imported object";
    case PlotObjecttype::PRTF: return " Paragraph";
    case PlotObjecttype::PCheckBox: return " Checkbox";
    case PlotObjecttype::PRadioGroup: return " Radiogroup";
    case PlotObjecttype::PPolyLine: return object.SingleArrow ? " Polyline" : " Polygon";
    case PlotObjecttype::TextSeparator: return " ";
    default: return "";
  }
}

// The part of a ".left" variable's name before ".LEFT", when varNo names
// one.
std::optional<std::string> NameBeforeLeft(SmallInt varNo) {
  if (!ValidMainVarNo(varNo)) return std::nullopt;
  const std::string& name = MainBlock->Variable[varNo]->Name;
  // The search runs on an upper-case copy, so the case of the suffix does not matter, while the
  // result keeps its own spelling: Pump.left gives Pump.
  const auto at = UpperCase(name).find(".LEFT");
  if (at == std::string::npos) return std::nullopt;
  return name.substr(0, at);
}

}  // namespace

// The whole item must lie inside, and touching edges count: a band from 10 to 100 takes an item
// from 10 to 100 but not one from 9 to 50. The band must be normalized first.
bool DiagramModel::RectInsideBand(const TRect& item, const TRect& band) {
  return item.Left >= band.Left && item.Right <= band.Right && item.Top >= band.Top &&
         item.Bottom <= band.Bottom;
}

// MouseCaptureLost asks this to learn whether a release still has to be played. The flag of a new
// gesture belongs here too, or losing the capture would leave it running.
bool DiagramModel::GestureRunning(const DiagramWindowState& window) const {
  return window.TrackingBand || window.Tool != DrawingTool::None || window.MoveObject ||
         window.MoveText || window.Moveit || window.MoveToolBar || window.MoveAnimationBar ||
         window.MakeHotArea;
}

// Picks the text item under pt for a drag and, in design mode, updates the selection. SelectedText
// and MoveText are cleared first, so a miss leaves no earlier item picked. In design mode pt is in
// diagram coordinates.
bool DiagramModel::SelectTextAt(DiagramWindowState& window, PlotPoint pt, MouseKeys keys) {
  window.SelectedText = nullptr;
  window.MoveText = false;
  const bool design = window.DesignMode();
  auto& texts = Diagram.TextList;
  // The walk goes from the end of the list, so of overlapping items the later one wins. Testing
  // before the decrement lets the unsigned index stop at 0.
  for (std::size_t i = texts.size(); i-- > 0;) {
    DiagramTextRec& item = *texts[i];
    if (!window.Holds(item.WindowNo)) continue;
    if (!design) {
      // In use mode just visible input items answer. An item still NotMeasured has no usable
      // rectangle, and a hide variable above 0.99, in effect 1, counts as hidden.
      if (item.theRect.Right == NotMeasured || item.theRect.Bottom == NotMeasured) continue;
      if (ValidMainVarNo(item.HideVarNo) && MainBlock->Variable[item.HideVarNo]->Value > 0.99L)
        continue;
      if (item.Hidden || item.TextType != DiagTextType::inputvar) continue;
    }
    if (!Contains(Wide(item.theRect), pt)) continue;
    if (window.FirstSelected < 0) {
      window.FirstSelected = static_cast<std::int32_t>(i);
      window.FirstSelectedType = PSelectType::PText;
    }
    window.MoveText = true;
    window.SelectedText = &item;
    window.HoldTextRect = Wide(item.theRect);
    if (!design) return true;
    if (keys.Ctrl) {
      item.Selected = !item.Selected;
    } else {
      // A plain press on an unselected item replaces the selection; on a selected one it keeps the
      // others, so that several can be dragged together. The fields are filled again so that they
      // name this item whatever UnselectAll has cleared.
      if (!item.Selected && !keys.Shift) {
        UnselectAll(window);
        window.FirstSelected = static_cast<std::int32_t>(i);
        window.FirstSelectedType = PSelectType::PText;
        window.MoveText = true;
        window.SelectedText = &item;
      }
      item.Selected = true;
    }
    SetFirstSelectedText(window);
    window.Cursor = DiagramCursor::Drag;
    Refresh(window);
    return true;
  }
  return false;
}

// x and y arrive in client coordinates. A drawing tool gets them as they are, the rest with the
// scroll position added: 30 in a window scrolled by 200 becomes 230. A second press during a
// rubber band is ignored, so the band keeps its anchor.
void DiagramModel::FormMouseDown(DiagramWindowState& window, MouseButton button, MouseKeys keys,
                                 std::int32_t x, std::int32_t y) {
  if (Printing) return;
  if (window.Tool != DrawingTool::None) {
    ToolMouseDown(window, button, {x, y}, keys);
    return;
  }
  if (window.TrackingBand) return;
  const PlotPoint pt{x + window.ScrollX, y + window.ScrollY};
  if (button == MouseButton::Right) {
    RightMouseDown(window, pt, keys);
  } else {
    LeftMouseDown(window, pt, keys);
  }
}

void DiagramModel::RightMouseDown(DiagramWindowState& window, PlotPoint pt, MouseKeys keys) {
  window.MadeBackup = false;
  window.LastClickPt = pt;
  window.isRightMouseClick = true;
  window.Popup = DiagramPopup::None;
  if (!window.DesignMode()) return;
  bool hit = SelectTextAt(window, pt, keys);
  if (!hit) hit = OnObject(window, pt, true, keys.Shift) >= 0;
  // SelectTextAt may have armed a drag, which a right press must not start, so the move flags are
  // lowered again.
  window.MoveText = window.MoveObject = window.MoveAnimationBar = false;
  window.PopupPoint = {pt.X - window.ScrollX, pt.Y - window.ScrollY};
  const std::int32_t selected = NObjectItemsSelected(window) + NTextSelected(window);
  if (selected <= 1 && hit) {
    window.UngroupEnabled = window.AddPointEnabled = window.DeletePointEnabled = false;
    // The test is repeated because a text hit skips the first one. The menu entries below need the
    // object's index and its picked vertex.
    const std::int32_t n = OnObject(window, pt, true, keys.Shift);
    if (n >= 0) {
      PlotObjectRec& object = *DiagramObjects.ObjectList[static_cast<std::size_t>(n)];
      window.UngroupEnabled = object.Group != nullptr;
      object.Selected = true;
      if (object.ObjectType == PlotObjecttype::PPolyLine && object.SelectedPt > 0) {
        window.AddPointEnabled = true;
        // A vertex may go while at least two remain, so from three points up.
        window.DeletePointEnabled = object.NPts > 2;
      }
    }
    window.Popup = DiagramPopup::Item;
  } else {
    window.GroupEnabled = !InputOutputSelected(window);
    const bool any = selected + NButtonsSelected(window) + NCheckBoxesSelected(window) +
                         NRadioGroupsSelected(window) >
                     0;
    if (any) {
      window.Popup = DiagramPopup::Selection;
    } else {
      FormDblClick(window);
    }
  }
  Refresh(window);
}

// Decides which gesture a left press begins. In the long chain the first match wins, so its order
// is the precedence, and some conditions already select or act while they test.
void DiagramModel::LeftMouseDown(DiagramWindowState& window, PlotPoint pt, MouseKeys keys) {
  window.isRightMouseClick = window.MadeBackup = false;
  window.Popup = DiagramPopup::None;
  const bool design = window.DesignMode();
  const PlotPoint client{pt.X - window.ScrollX, pt.Y - window.ScrollY};
  const auto clearMoves = [&] {
    window.MoveText = window.Moveit = window.MoveObject = window.MoveToolBar =
        window.MoveAnimationBar = window.MakeHotArea = false;
  };
  if (!design && SelectTextAt(window, client.X, client.Y)) {
    clearMoves();
    CalcInProgress = false;
    return;
  }
  if (!UnloadHide(window)) {
    clearMoves();
    CalcInProgress = false;
    return;
  }
  if (window.IsDblClick) {
    window.IsDblClick = false;
    UpdateToolbarButtons(window);
    return;
  }
  // LastClickPt stays at the press, and MoveBackground takes the whole distance from it. DownX and
  // DownY are moved along by the drags that work step by step. DownXTime starts the drag delay.
  window.LastClickPt = pt;
  window.DownX = pt.X;
  window.DownY = pt.Y;
  window.DownXTime = TickCount();
  clearMoves();
  const std::int32_t area = inHotArea(window, pt, keys.Ctrl, keys.Shift);
  const DiagramWindowRec& record = *window.Record;
  const TRect toolBar{record.ToolBarLeft, record.ToolBarTop,
                      record.ToolBarLeft + window.ToolBarWidth,
                      record.ToolBarTop + window.ToolBarHeight};
  const TRect animationBar{AnimationBarPlace.X, AnimationBarPlace.Y,
                           AnimationBarPlace.X + AnimationBarSize.X,
                           AnimationBarPlace.Y + AnimationBarSize.Y};
  // The bars are placed in client coordinates and do not scroll, so they are tested with client,
  // not pt.
  if (design && Contains(toolBar, client)) {
    UnselectAll(window);
    window.MoveToolBar = true;
    window.Cursor = DiagramCursor::Drag;
  } else if (window.IsMain && AnimationBarVisible && Contains(animationBar, client)) {
    UnselectAll(window);
    window.MoveAnimationBar = true;
    window.Cursor = DiagramCursor::Drag;
  } else if (design && SelectTextAt(window, pt, keys)) {
    // The text item is picked; a drag moves it.
  } else if (design && keys.Ctrl && keys.Shift) {
    window.MakeHotArea = true;
    window.HotArea = {pt.X, pt.Y, pt.X, pt.Y};
  } else if (area > 0) {
    HotAreaRec& hot = *Diagram.HotAreaList[static_cast<std::size_t>(area - 1)];
    if (DiagramWindowState* child = WindowOfRecord(hot.theForm.get())) {
      // Several hot areas can share one child, so area and child are told on each click which
      // window it was opened from.
      hot.inWindowNo = window.DiagramWindowNo();
      child->Record->InWindowNo = window.DiagramWindowNo();
      Show(*child, true);
      ServeLastMovieButtonOf(*child);
    }
  } else if (PassClickToButton(window, pt)) {
    // The button acted.
  } else if (design && OnObject(window, pt, true, keys.Shift) >= 0) {
    PickObject(window, keys);
  } else if (design) {
    UnselectAll(window);
    // A background drag needs the main window and a picture; a width of 0 means there is none.
    // Shift skips it, so a rubber band can start on top of the picture.
    if (window.IsMain && record.DWidth != 0 && !keys.Shift) {
      window.DiagRect = {record.DiagramOffset.X, record.DiagramOffset.Y,
                         record.DiagramOffset.X + record.DWidth,
                         record.DiagramOffset.Y + record.DHeight};
      window.Moveit = Contains(window.DiagRect, pt);
    }
    if (!window.Moveit) {
      window.TrackingBand = true;
      window.BandAnchor = window.BandPoint = pt;
      // What an earlier drag or hover said no longer holds.
      window.ActionPanel.clear();
    }
  }
  window.IsDblClick = false;
  UpdateToolbarButtons(window);
}

// Works on the hit left by the OnObject call just before: SelectedObjectNo must be a valid index,
// and ObjectID decides whether DragObjects will move the object or pull a handle.
void DiagramModel::PickObject(DiagramWindowState& window, MouseKeys keys) {
  const std::int32_t n = window.SelectedObjectNo;
  PlotObjectRec& object = *DiagramObjects.ObjectList[static_cast<std::size_t>(n)];
  if (window.FirstSelected < 0) {
    window.FirstSelected = n;
    window.FirstSelectedType = PSelectType::PObject;
  }
  object.Selected = keys.Ctrl ? !object.Selected : true;
  // Ctrl has taken the last selected object out again: no drag is armed, and FirstSelected must
  // not go on naming it.
  if (NObjectItemsSelected(window) == 0) {
    window.FirstSelected = -1;
    Refresh(window);
    return;
  }
  window.DownXTime = TickCount();
  window.MoveObject = true;
  window.Cursor = CursorOf(window.ObjectID, object);
  window.OldObjectRect = Wide(object.theRect);
  Refresh(window);
}

void DiagramModel::FormMouseMove(DiagramWindowState& window, MouseKeys keys, std::int32_t x,
                                 std::int32_t y) {
  if (Printing) return;
  if (window.Tool != DrawingTool::None) {
    ToolMouseMove(window, {x, y}, keys);
    return;
  }
  const PlotPoint pt{x + window.ScrollX, y + window.ScrollY};
  const bool design = window.DesignMode();
  if (design) window.CursorPanel = " Cursor: " + std::to_string(pt.X) + ", " + std::to_string(pt.Y);
  // In the branches that move DownX and DownY along, this is the distance since the last step, not
  // since the press.
  const std::int32_t dx = pt.X - window.DownX;
  const std::int32_t dy = pt.Y - window.DownY;
  DiagramWindowRec& record = *window.Record;
  if (window.TrackingBand) {
    window.BandPoint = pt;
    Refresh(window);
  } else if (window.MoveToolBar || window.MoveAnimationBar) {
    // A bar follows the pointer and stays inside the client area.
    const bool toolBar = window.MoveToolBar;
    window.ActionPanel = toolBar ? " Moving Toolbar" : " Moving Animation Controls";
    std::int32_t& left = toolBar ? record.ToolBarLeft : AnimationBarPlace.X;
    std::int32_t& top = toolBar ? record.ToolBarTop : AnimationBarPlace.Y;
    const std::int32_t width = toolBar ? window.ToolBarWidth : AnimationBarSize.X;
    const std::int32_t height = toolBar ? window.ToolBarHeight : AnimationBarSize.Y;
    // std::clamp needs an upper limit not below the lower one, hence the inner max. A bar 400 wide
    // in a client area of 300 gets the limit 0 and stays there.
    left = std::clamp(left + dx, 0, std::max(0, record.ClientWidth - width));
    top = std::clamp(top + dy, 0, std::max(0, record.ClientHeight - height));
    window.DownX = pt.X;
    window.DownY = pt.Y;
    Refresh(window);
  } else if (window.MakeHotArea) {
    window.ActionPanel = " Creating new child Diagram window";
    // DownX and DownY stay at the press here and form the fixed corner. The area may run backwards
    // until FormMouseUp normalizes it.
    window.HotArea = {window.DownX, window.DownY, pt.X, pt.Y};
    Refresh(window);
  } else if ((window.MoveObject || window.MoveText) && design) {
    // A press moves nothing until the drag delay has passed.
    if (TickCount() - window.DownXTime <= DragDelay) return;
    // DownX and DownY stood still during the delay, so the first step makes up the whole distance:
    // pressed at 100 and now at 108, the selection moves by 8.
    window.ActionPanel = " Moving selected items";
    // One backup serves the whole drag. It is taken before the first change, so it holds the state
    // the drag began with.
    if (!window.MadeBackup) {
      MakeBackup(window);
      window.MadeBackup = true;
    }
    // These calls work out their offset from DownX and DownY, which therefore move to pt after the
    // last of them.
    DragObjects(window, pt, keys);
    DragTexts(window, pt);
    DragControls(window, pt);
    FormResize(window);
    window.DownX = pt.X;
    window.DownY = pt.Y;
    DocumentSaved = false;
    Refresh(window);
  } else if (window.Moveit && design) {
    window.ActionPanel = " Moving object";
    if (window.EditVisible) {
      window.EditVisible = false;
      EditorChanged(window);
    }
    // During the drag just this frame follows the pointer. The picture's offset and the items wait
    // for MoveBackground at the release.
    window.DiagRect = OffsetRect(window.DiagRect, dx, dy);
    window.DownX = pt.X;
    window.DownY = pt.Y;
    DocumentSaved = false;
    window.Cursor = DiagramCursor::Drag;
    Refresh(window);
  } else {
    DescribeHover(window, pt, keys);
  }
}

// Asks OnObject what lies under pt, then puts back the selection marks and the window's hit
// fields. The marks go back by index, so the list must keep its order and length meanwhile.
std::int32_t DiagramModel::ObjectUnder(DiagramWindowState& window, PlotPoint pt) {
  // OnObject marks the poly-line it hits; a hover changes nothing.
  std::vector<std::pair<bool, SmallInt>> marks;
  for (const auto& object : DiagramObjects.ObjectList)
    marks.emplace_back(object->Selected, object->SelectedPt);
  const std::int32_t selectedNo = window.SelectedObjectNo;
  const TObjectID part = window.ObjectID;
  PlotObjectRec* const current = window.SelectedObjectPtr;
  DiagramView* const view = view_;
  // The view is put aside so that nothing done during the probe reaches it.
  view_ = nullptr;
  const std::int32_t n = OnObject(window, pt, false);
  view_ = view;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    DiagramObjects.ObjectList[i]->Selected = marks[i].first;
    DiagramObjects.ObjectList[i]->SelectedPt = marks[i].second;
  }
  window.SelectedObjectNo = selectedNo;
  window.ObjectID = part;
  window.SelectedObjectPtr = current;
  return n;
}

// Hot areas are asked first, then text items, then objects, and the first hit ends the search. Use
// mode just chooses between the hand and the arrow.
void DiagramModel::DescribeHover(DiagramWindowState& window, PlotPoint pt, MouseKeys keys) {
  const bool design = window.DesignMode();
  const std::int32_t area = inHotArea(window, pt, keys.Ctrl, keys.Shift);
  if (area > 0) {
    window.Cursor = DiagramCursor::HandPoint;
    if (design)
      window.ActionPanel =
          " Active area for child " + Diagram.HotAreaList[static_cast<std::size_t>(area - 1)]->Name;
    return;
  }
  window.Cursor = DiagramCursor::Arrow;
  if (!design) return;
  window.ActionPanel.clear();
  for (auto& entry : Diagram.TextList) {
    DiagramTextRec& item = *entry;
    if (!window.Holds(item.WindowNo) || !Contains(Wide(item.theRect), pt)) continue;
    const bool isStatic = item.TextType == DiagTextType::justtext;
    if (isStatic) {
      window.ActionPanel = " Static text item";
    } else {
      window.ActionPanel = item.TextType == DiagTextType::inputvar ? " Text input for variable "
                                                                   : " Text output for variable ";
      window.ActionPanel +=
          ValidMainVarNo(item.VarNo) ? MainBlock->Variable[item.VarNo]->Name : std::string("????");
    }
    // This changes the item itself: a number that names no variable becomes 0, which stands for
    // none.
    if (item.VarNo_Left != 0 && !ValidMainVarNo(item.VarNo_Left)) item.VarNo_Left = 0;
    if (const auto name = NameBeforeLeft(item.VarNo_Left))
      window.ActionPanel += (isStatic ? " name: " : "   Name: ") + *name;
    return;
  }
  const std::int32_t n = ObjectUnder(window, pt);
  if (n < 0) return;
  const PlotObjectRec& object = *DiagramObjects.ObjectList[static_cast<std::size_t>(n)];
  window.ActionPanel = ObjectDescription(object);
  if (const auto name = NameBeforeLeft(object.VarNo[1])) window.ActionPanel += " name: " + *name;
}

// Several selected objects, or a selection that began with a text item, move as a whole. A single
// object obeys the part it was picked by, so it may be resized or have one vertex moved. Locked
// objects stay put.
void DiagramModel::DragObjects(DiagramWindowState& window, PlotPoint pt, MouseKeys keys) {
  const std::int32_t dx = pt.X - window.DownX;
  const std::int32_t dy = pt.Y - window.DownY;
  auto& objects = DiagramObjects.ObjectList;
  // Widens the window's known extent to take in the new place. The rectangle is normalized first,
  // as a line may run in any direction, and starts no lower than 0.
  const auto grow = [&](const PlotObjectRec& object) {
    TRect r = Normalized(Wide(object.theRect));
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    SetMinMaxRect(window, r);
  };
  if (NObjectItemsSelected(window) > 1 || window.FirstSelectedType == PSelectType::PText) {
    for (auto& object : objects) {
      if (!object->Selected || object->Locked || !window.Holds(object->WindowNo)) continue;
      MoveObjectBy(*object, dx, dy);
      grow(*object);
    }
    return;
  }
  // FirstSelected is an index into the list that its type names, so the type is checked before the
  // objects are indexed with it.
  if (window.FirstSelectedType != PSelectType::PObject || window.FirstSelected < 0 ||
      window.FirstSelected >= static_cast<std::int32_t>(objects.size()))
    return;
  PlotObjectRec& object = *objects[static_cast<std::size_t>(window.FirstSelected)];
  if (object.Locked || !object.Selected) return;
  // Shift keeps the proportions; a plot shown as a picture always does.
  const bool lock = keys.Shift || (object.ObjectType == PlotObjecttype::PMeta &&
                                   object.SingleArrow && object.DiagPlotWindowNo > 0);
  // Line ends and box handles go to the pointer itself, while a vertex or a whole object is
  // shifted by the step.
  switch (window.ObjectID) {
    case TObjectID::Corner1:
    case TObjectID::Corner2:
      MoveLineEnd(object, window.ObjectID == TObjectID::Corner1, pt, lock);
      break;
    case TObjectID::Box1:
    case TObjectID::Box2:
    case TObjectID::Box3:
    case TObjectID::Box4:
    case TObjectID::Box5:
    case TObjectID::Box6:
    case TObjectID::Box7:
    case TObjectID::Box8:
      MoveBoxHandle(object, window.ObjectID, pt, lock);
      FitObjectContents(window, object);
      break;
    default:
      if (window.ObjectID == TObjectID::PolyLinePt && object.SelectedPt > 0 && object.Pts &&
          object.SelectedPt <= object.NPts) {
        // Only the picked vertex moves.
        PlotPoint& p = (*object.Pts)[static_cast<std::size_t>(object.SelectedPt - 1)];
        p = {Clamp16(p.X + dx), Clamp16(p.Y + dy)};
        SetPolyLineRect(object);
      } else {
        MoveObjectBy(object, dx, dy);
        // A formatted text that sizes itself reaches to the window's edge.
        if (object.RichText && object.AutoSizeRTF)
          object.theRect.Right = Clamp16(window.ClientWidth());
      }
      FitObjectContents(window, object);
      break;
  }
  grow(object);
  DocumentSaved = false;
}

void DiagramModel::FitObjectContents(DiagramWindowState& window, PlotObjectRec& /*object*/) {
  // A picture is drawn stretched to its rectangle and a formatted text laid
  // out in it at each paint, so the contents follow with the next paint.
  Refresh(window);
}

// MoveTextBy stops an item at 0 and keeps its size, so near the edge the spacing between items
// dragged together can change.
void DiagramModel::DragTexts(DiagramWindowState& window, PlotPoint pt) {
  const std::int32_t dx = pt.X - window.DownX;
  const std::int32_t dy = pt.Y - window.DownY;
  for (auto& item : Diagram.TextList) {
    if (!item->Selected || !window.Holds(item->WindowNo)) continue;
    MoveTextBy(*item, dx, dy);
    SetMinMaxRect(window, Wide(item->theRect));
    DocumentSaved = false;
  }
}

void DiagramModel::DragControls(DiagramWindowState& window, PlotPoint pt) {
  DragControls(window, pt.X - window.DownX, pt.Y - window.DownY, nullptr, false);
}

// The control passed as dragged is skipped and left to the caller. HoldLeft and HoldTop are the
// place in the diagram, and Left and Top follow from them: without keepNegative, HoldLeft 20 moved
// by -50 becomes 0, and with ScrollX 30 Left becomes -30.
void DiagramModel::DragControls(DiagramWindowState& window, std::int32_t dx, std::int32_t dy,
                                const DiagramControlRec* dragged, bool keepNegative) {
  const auto drag = [&](auto& list) {
    for (auto& control : list) {
      if (control.get() == dragged || !control->Selected || !window.Holds(control->WindowNo))
        continue;
      control->HoldLeft += dx;
      control->HoldTop += dy;
      if (!keepNegative) {
        control->HoldLeft = std::max(0, control->HoldLeft);
        control->HoldTop = std::max(0, control->HoldTop);
      }
      control->Left = control->HoldLeft - window.ScrollX;
      control->Top = control->HoldTop - window.ScrollY;
    }
  };
  drag(Diagram.ButtonList);
  drag(Diagram.RadioGroupList);
  drag(Diagram.CheckButtonList);
}

// Ends the running gesture. A rubber band is settled first, and the steps below still run to lower
// the other flags.
void DiagramModel::FormMouseUp(DiagramWindowState& window, MouseButton /*button*/, MouseKeys keys,
                               std::int32_t x, std::int32_t y) {
  if (Printing) return;
  if (window.Tool != DrawingTool::None) {
    ToolMouseUp(window, MouseButton::Left, {x, y}, keys);
    return;
  }
  if (window.TrackingBand) {
    window.BandPoint = {x + window.ScrollX, y + window.ScrollY};
    EndRubberBand(window, false);
  }
  const PlotPoint pt{x + window.ScrollX, y + window.ScrollY};
  window.MoveToolBar = false;
  if (window.MoveAnimationBar) {
    window.MoveAnimationBar = false;
    Refresh(window);
  }
  // Done on each release, so without a Ctrl+Shift press the area is empty and MakeHotArea ends up
  // false. An area of 5 by 9, 45 pixels, is dropped; 5 by 10 is kept.
  window.HotArea = Normalized(window.HotArea);
  const TRect& h = window.HotArea;
  if (static_cast<std::int64_t>(h.Right - h.Left) * (h.Bottom - h.Top) < SmallestHotArea)
    window.MakeHotArea = false;
  if (window.MakeHotArea) {
    FinishHotArea(window);
  } else if (window.Moveit) {
    MoveBackground(window, pt, keys);
  } else {
    window.MoveText = window.MoveObject = false;
    DiagramTextRec* edited = window.ETextPtr;
    if (!window.DesignMode() && edited && edited->TextType == DiagTextType::inputvar &&
        !edited->Selected && !window.EditVisible) {
      window.SelectedText = edited;
      LoadShow(window);
    }
    if (window.DesignMode()) Refresh(window);
  }
  window.MakeHotArea = false;
  window.HotArea = {0, 0, 0, 0};
  window.MoveObject = false;
  // The hand belongs to a hot area under the pointer and is left alone; a cursor set by a drag is
  // reset.
  if (window.Cursor != DiagramCursor::HandPoint) window.Cursor = DiagramCursor::Arrow;
}

// Items are added to the selection and none is taken out, as the press that began the band has
// already called UnselectAll. A cancelled band selects nothing.
void DiagramModel::EndRubberBand(DiagramWindowState& window, bool cancelled) {
  window.TrackingBand = false;
  Refresh(window);
  if (cancelled) return;
  const TRect band = Normalized(
      {window.BandAnchor.X, window.BandAnchor.Y, window.BandPoint.X, window.BandPoint.Y});
  // The first item taken becomes the anchor and later ones leave it alone. The order of the loops
  // decides its type: a text goes before an object, an object before a control.
  const auto anchor = [&](std::size_t index, PSelectType type) {
    if (window.FirstSelected >= 0) return;
    window.FirstSelected = static_cast<std::int32_t>(index);
    window.FirstSelectedType = type;
  };
  for (std::size_t i = 0; i < Diagram.TextList.size(); ++i) {
    DiagramTextRec& item = *Diagram.TextList[i];
    if (!window.Holds(item.WindowNo) || !RectInsideBand(Wide(item.theRect), band)) continue;
    item.Selected = true;
    anchor(i, PSelectType::PText);
  }
  for (std::size_t i = 0; i < DiagramObjects.ObjectList.size(); ++i) {
    PlotObjectRec& object = *DiagramObjects.ObjectList[i];
    // A line keeps its corners in drawing order, so they are sorted first. Otherwise a line from
    // 150 back to 20 would pass as inside a band from 10 to 100.
    if (!window.Holds(object.WindowNo) || !RectInsideBand(Normalized(Wide(object.theRect)), band))
      continue;
    object.Selected = true;
    anchor(i, PSelectType::PObject);
  }
  const auto controls = [&](auto& list, PSelectType type) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto& control = *list[i];
      if (!window.Holds(control.WindowNo) || !RectInsideBand(ControlRect(control), band)) continue;
      control.Selected = true;
      anchor(i, type);
    }
  };
  controls(Diagram.ButtonList, PSelectType::PButton);
  controls(Diagram.CheckButtonList, PSelectType::PCB);
  controls(Diagram.RadioGroupList, PSelectType::PRG);
  UpdateToolbarButtons(window);
}

// True means the user declined. Each overlapping area of this window brings its own question,
// until one is not answered with Yes. area must be normalized.
bool DiagramModel::HotAreaOverlapRefused(DiagramWindowState& window, const TRect& area) {
  for (const auto& other : Diagram.HotAreaList) {
    if (other->inWindowNo != window.DiagramWindowNo()) continue;
    const TRect r = Normalized(other->theRect);
    // The strict comparisons let neighbours share an edge: areas from 0 to 100 and from 100 to 200
    // do not overlap.
    const bool overlaps =
        r.Left < area.Right && area.Left < r.Right && r.Top < area.Bottom && area.Top < r.Bottom;
    if (!overlaps) continue;
    SetErrorArg(1, other->Name);
    if (ShowAlert(GetMessageText(MsgAreaOverlaps), AlertWarningYesNo, true) != mrYes) return true;
  }
  return false;
}

// Both questions, about an overlap and for a name, come before any change to the list, so
// declining either of them adds no area.
void DiagramModel::FinishHotArea(DiagramWindowState& window) {
  window.MakeHotArea = false;
  const TRect area = window.HotArea;
  if (HotAreaOverlapRefused(window, area)) return;
  std::string name =
      UI().InputBox(GetMessageText(MsgEnterHotAreaName), "Name: ", "").value_or(std::string());
  // Leading spaces are cut off. A name of spaces alone is erased whole and then refused like an
  // empty or cancelled answer.
  name.erase(0, name.find_first_not_of(' ') == std::string::npos ? name.size()
                                                                 : name.find_first_not_of(' '));
  if (name.empty()) return;
  DisposeBackup();
  auto hot = std::make_unique<HotAreaRec>();
  hot->Enabled = true;
  hot->Name = name.substr(0, MaxItemText);
  hot->doPrint = false;
  hot->theRect = area;
  hot->inWindowNo = window.DiagramWindowNo();
  if (window.IsMain) {
    window.UpaLevelBtnVisible = false;
    // In the main window a hot area of the same name shares its child.
    for (const auto& other : Diagram.HotAreaList) {
      if (UpperCase(other->Name) != UpperCase(name)) continue;
      // The record is shared, not copied: both areas open the same window, whose caption takes the
      // spelling given last.
      hot->theForm = other->theForm;
      hot->theForm->Caption = hot->Name;
      break;
    }
  }
  if (!hot->theForm) {
    hot->theForm = std::make_shared<DiagramWindowRec>();
    // Counted before the new area joins the list: with three areas present the child gets number
    // 4.
    hot->theForm->DiagramWindowNo = static_cast<std::int32_t>(Diagram.HotAreaList.size()) + 1;
    hot->theForm->Caption = hot->Name;
    hot->theForm->InWindowNo = window.DiagramWindowNo();
    hot->theForm->ClientWidth = ChildClientWidth;
    hot->theForm->ClientHeight = ChildClientHeight;
  }
  Diagram.HotAreaList.push_back(std::move(hot));
  DocumentSaved = false;
  Refresh(window);
}

// The distance comes from LastClickPt, because DownX and DownY have followed the pointer: pressed
// at 100 and released at 140 gives 40. A release on the press point changes nothing and makes no
// backup.
void DiagramModel::MoveBackground(DiagramWindowState& window, PlotPoint pt, MouseKeys keys) {
  window.Moveit = false;
  if (pt == window.LastClickPt) return;
  const std::int32_t dx = pt.X - window.LastClickPt.X;
  const std::int32_t dy = pt.Y - window.LastClickPt.Y;
  MakeBackup(window);
  DiagramWindowRec& record = *window.Record;
  window.MinMax = OffsetRect(window.MinMax, dx, dy);
  record.DiagramOffset = {Clamp16(record.DiagramOffset.X + dx),
                          Clamp16(record.DiagramOffset.Y + dy)};
  // With Ctrl the picture moves alone; otherwise this window's texts, objects, hot areas and
  // buttons are shifted by the same distance.
  if (!keys.Ctrl) {
    for (auto& item : Diagram.TextList)
      if (window.Holds(item->WindowNo)) MoveTextBy(*item, dx, dy);
    if (window.EditVisible) {
      window.EditRect = OffsetRect(window.EditRect, dx, dy);
      EditorChanged(window);
    }
    for (auto& object : DiagramObjects.ObjectList)
      if (window.Holds(object->WindowNo)) MoveObjectBy(*object, dx, dy);
    for (auto& area : Diagram.HotAreaList)
      if (area->inWindowNo == window.DiagramWindowNo())
        area->theRect = OffsetRect(area->theRect, dx, dy);
    for (auto& button : Diagram.ButtonList) {
      if (!window.Holds(button->WindowNo)) continue;
      button->HoldLeft = std::max(0, button->HoldLeft + dx);
      button->HoldTop = std::max(0, button->HoldTop + dy);
    }
    FormResize(window);
  }
  DocumentSaved = false;
  Refresh(window);
}

// Escape cancels a rubber band before the tools are asked. While a tool is active its keys end
// here and do not go on to KeyReachedWindow.
void DiagramModel::FormKeyDown(DiagramWindowState& window, int key, MouseKeys keys) {
  if (key == KeyEscape && window.TrackingBand) {
    EndRubberBand(window, true);
    return;
  }
  if (window.Tool != DrawingTool::None) {
    const bool cancellable = window.Tool == DrawingTool::Line ||
                             window.Tool == DrawingTool::PolyLine ||
                             window.Tool == DrawingTool::Polygon;
    if (key == KeyEscape && cancellable) {
      window.LineRightButtonDown = false;
      EndTool(window, true);
    } else if (key == KeyEnter && window.ToolPressed &&
               (window.Tool == DrawingTool::PolyLine || window.Tool == DrawingTool::Polygon)) {
      // Enter takes the pointer's place as a release would, and ends the
      // figure.
      ToolMouseUp(window, MouseButton::Left, window.ToolPoint, keys);
      // The release may have ended the tool already, so it is ended here just when it is still
      // active.
      if (window.Tool != DrawingTool::None) EndTool(window, false);
    }
    return;
  }
  KeyReachedWindow(window, key, keys);
}

// Plays a release at the last known point, so that a gesture does not stay half done without the
// mouse.
void DiagramModel::MouseCaptureLost(DiagramWindowState& window) {
  if (window.Tool != DrawingTool::None) {
    if (window.ToolPressed) ToolMouseUp(window, MouseButton::Left, window.ToolPoint, {});
    return;
  }
  if (!GestureRunning(window)) return;
  // Both points are in diagram coordinates and FormMouseUp adds the scroll position, so it is
  // taken off below. For a new hot area DownX and DownY are still the press point, but the result
  // is read from HotArea.
  const PlotPoint last =
      window.TrackingBand ? window.BandPoint : PlotPoint{window.DownX, window.DownY};
  FormMouseUp(window, MouseButton::Left, {}, last.X - window.ScrollX, last.Y - window.ScrollY);
}

// Draws in diagram coordinates, so ToolPoint, kept in client coordinates, gets the scroll position
// added. Frames are normalized because a drag may run up or to the left.
void DiagramModel::DrawGestureOverlay(const DiagramWindowState& window, PlotCanvas& canvas) {
  const auto frame = [&](const TRect& r) {
    canvas.SetPen(0, 1, PenStyle::Dot);
    canvas.SetBrush(BrushStyle::None, 0);
    canvas.Rectangle(Normalized(r));
  };
  if (window.TrackingBand)
    frame({window.BandAnchor.X, window.BandAnchor.Y, window.BandPoint.X, window.BandPoint.Y});
  if (window.MakeHotArea) frame(window.HotArea);
  if (window.Moveit) frame(window.DiagRect);
  if ((window.Tool == DrawingTool::PolyLine || window.Tool == DrawingTool::Polygon) &&
      window.ToolObjectNo >= 0 &&
      window.ToolObjectNo < static_cast<std::int32_t>(DiagramObjects.ObjectList.size())) {
    const PlotObjectRec& object =
        *DiagramObjects.ObjectList[static_cast<std::size_t>(window.ToolObjectNo)];
    if (object.Pts && object.NPts > 0) {
      const PlotPoint last = (*object.Pts)[static_cast<std::size_t>(object.NPts - 1)];
      canvas.SetPen(0, 1, PenStyle::Solid);
      canvas.Line(last.X, last.Y, window.ToolPoint.X + window.ScrollX,
                  window.ToolPoint.Y + window.ScrollY);
      // A black dot marks where a polygon closes.
      if (window.Tool == DrawingTool::Polygon) {
        const PlotPoint first = (*object.Pts)[0];
        canvas.SetBrush(BrushStyle::Solid, 0);
        canvas.Ellipse({first.X - PolygonDotRadius, first.Y - PolygonDotRadius,
                        first.X + PolygonDotRadius, first.Y + PolygonDotRadius});
      }
    }
  }
  PenNormal(canvas);
}

}  // namespace zol
