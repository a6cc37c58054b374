/*
 * Turns mouse presses, moves and releases in the Plot window into selections, drags, zooms and the
 * crosshair. Press lets PressLeft pick at most one mode (a Move, Resize or Zoom flag); without one
 * it starts a rubber band. Move carries that mode on, mostly in working values such as PlotRect,
 * ZoomV and band_, while selected items are changed directly. Release applies the result to the
 * plot, and Overlay draws the state in between. Pointer positions arrive in client coordinates and
 * must pass through ToPlot before they are compared with items or plot limits.
 */
#include "windows/plot/plot_mouse_editing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/drawing_state.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_objects.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_animation.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_window_geometry.h"
#include "windows/plot/plot_small_ints.h"
#include "windows/plot/plot_rects.h"

namespace zol {

namespace {

// The smallest band that does anything, in square pixels.
constexpr std::int64_t MinBandArea = 400;
// The plot rectangle keeps at least this width and height when resized.
constexpr int MinPlotSide = 10;
// How close to the left edge and below the tab row a moved plot may come.
constexpr int MinPlotLeft = 50;
constexpr int PlotTopBelowTabs = 15;

TRect ToRect(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Shared edges count as inside. Both rectangles must be normalised first, as SelectInside does,
// since a line's rectangle may have its left greater than its right.
bool ContainsRect(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top &&
         inner.Bottom <= outer.Bottom;
}

// Moves without any limit, so the rectangle may reach negative coordinates; MoveKeptInWindow adds
// the limit.
void PlaceRect(SmallRect& r, int dx, int dy) {
  r.Left = static_cast<SmallInt>(r.Left + dx);
  r.Right = static_cast<SmallInt>(r.Right + dx);
  r.Top = static_cast<SmallInt>(r.Top + dy);
  r.Bottom = static_cast<SmallInt>(r.Bottom + dy);
}

// Moves the rectangle, then back so that its left and top stay at 0 or
// more; answers how far it really moved.
PlotPoint MoveKeptInWindow(SmallRect& r, int dx, int dy) {
  // With Left 3 and dx -10, dx becomes -3 and the left side lands on 0. A rectangle already left
  // of 0 is pulled back to 0 in the same way, even by a small move to the right.
  if (r.Left + dx < 0) dx = -r.Left;
  if (r.Top + dy < 0) dy = -r.Top;
  PlaceRect(r, dx, dy);
  return {dx, dy};
}

// only is the 1-based number of the single point to move; 0 or less moves them all.
void MovePoints(PlotObjectRec& object, int dx, int dy, int only) {
  if (!object.Pts) return;
  // NPts is held to the size of the point array, so a wrong count cannot index past it.
  const int n = std::clamp<int>(object.NPts, 0, MaxPolyPoints);
  for (int i = 0; i < n; ++i) {
    if (only >= 1 && i + 1 != only) continue;
    PlotPoint& p = (*object.Pts)[static_cast<std::size_t>(i)];
    p = {p.X + dx, p.Y + dy};
  }
  // The rectangle of a poly-line is derived from its points and must follow every change of them.
  UpdatePolyBounds(object);
}

// These numbers share PlotSelectionKind with the text items, whose kind is 1.
std::uint8_t SelectionKindOf(const PlotObjectRec& object) {
  switch (object.ObjectType) {
    case PlotObjecttype::PLine: return 2;
    case PlotObjecttype::PBox: return 3;
    case PlotObjecttype::PCircle: return 4;
    case PlotObjecttype::PMeta: return 5;
    case PlotObjecttype::PPolyLine: return 7;
    default: return 0;
  }
}

// Box1 to Box8 run clockwise from the top left corner: odd numbers are corners, even ones are
// sides. A poly-line gets the sizing cursor when a single point was hit, and the drag cursor when
// the whole line will move.
PlotCursor CursorOf(TObjectID id, const PlotObjectRec& object) {
  switch (id) {
    case TObjectID::Corner1:
    case TObjectID::Corner2: return PlotCursor::SizeAll;
    case TObjectID::PolyLinePt:
      return object.SelectedPt > 0 ? PlotCursor::SizeAll : PlotCursor::Drag;
    case TObjectID::Box1:
    case TObjectID::Box5: return PlotCursor::SizeNWSE;
    case TObjectID::Box3:
    case TObjectID::Box7: return PlotCursor::SizeNESW;
    case TObjectID::Box2:
    case TObjectID::Box6: return PlotCursor::SizeVer;
    case TObjectID::Box4:
    case TObjectID::Box8: return PlotCursor::SizeHor;
    default: return PlotCursor::Drag;
  }
}

// Undo copies of what a drag of items or of the whole plot changes.
constexpr UndoTypeInd ItemParts = UPlotText | UPlotObjects;
// Moving or resizing the plot changes the plot itself as well as its items, hence the extra part.
constexpr UndoTypeInd PlotParts = ItemParts | UPlotPlots;

// Answers nullptr both for no selected object and for more than one, so a caller cannot tell the
// two apart.
PlotObjectRec* OnlySelectedObject() {
  PlotObjectRec* found = nullptr;
  for (auto& object : *WorkingPlot.PlotObjectList) {
    if (!object->Selected) continue;
    if (found) return nullptr;
    found = object.get();
  }
  return found;
}

// After a handle moved: the proportions w0 : h0 of the box before.
void KeepProportions(SmallRect& r, TObjectID id, std::int64_t w0, std::int64_t h0) {
  // Extended keeps the divisions below from being cut to whole numbers.
  const Extended width = r.Right - r.Left, height = r.Bottom - r.Top;
  switch (id) {
    case TObjectID::Box1:
    case TObjectID::Box3:
      // At the top corners the width leads and the bottom stays put. A box of 200 by 100 dragged
      // to a width of 300 gets the height 300 * 100 / 200 = 150, so Top becomes Bottom - 150. A
      // box without width has no proportions to keep and is left as dragged.
      if (w0 != 0) r.Top = ClampedSmall(r.Bottom - RoundReal(width * h0 / w0));
      break;
    case TObjectID::Box2:
    case TObjectID::Box6:
      // The top and bottom handles change the height alone, so here the width follows it and the
      // left side stays.
      if (h0 != 0) r.Right = ClampedSmall(r.Left + RoundReal(height / h0 * w0));
      break;
    default:
      // For the remaining handles the width leads and the top stays where it is.
      if (w0 != 0) r.Bottom = ClampedSmall(r.Top + RoundReal(h0 * width / w0));
      break;
  }
}

// A box handle dragged to p; with shift the box keeps its proportions.
void DragHandle(PlotObjectRec& object, TObjectID id, PlotPoint p, bool shift) {
  // The box as it was before this step of the drag, not before the whole drag; the proportions are
  // taken from it.
  object.myCopyRect = object.theRect;
  SmallRect& r = object.theRect;
  const std::int64_t w0 = object.myCopyRect.Right - object.myCopyRect.Left;
  const std::int64_t h0 = object.myCopyRect.Bottom - object.myCopyRect.Top;
  const SmallInt x = ClampedSmall(p.X), y = ClampedSmall(p.Y);
  switch (id) {
    case TObjectID::Box1: r.Left = x, r.Top = y; break;
    case TObjectID::Box2: r.Top = y; break;
    case TObjectID::Box3: r.Right = x, r.Top = y; break;
    case TObjectID::Box4: r.Right = x; break;
    case TObjectID::Box5: r.Right = x, r.Bottom = y; break;
    case TObjectID::Box6: r.Bottom = y; break;
    case TObjectID::Box7: r.Left = x, r.Bottom = y; break;
    case TObjectID::Box8: r.Left = x; break;
    default: return;
  }
  if (shift) KeepProportions(r, id, w0, h0);
  FitPictureToRect(object);
}

}  // namespace

// Snaps the line from the fixed end e towards p to horizontal, vertical or a slope of 1/2, 1 or 2.
// Except for a vertical line the pointer's X is kept and Y gives way.
PlotPoint ConstrainLineEnd(PlotPoint e, PlotPoint p) {
  const int dx = p.X - e.X, dy = p.Y - e.Y;
  const int ax = std::abs(dx), ay = std::abs(dy);
  if (ax > 3 * ay) return {p.X, e.Y};
  if (ay > 3 * ax) return {e.X, p.Y};
  // The rise in the pointer's direction: slope 1/2, 1 or 2.
  const int rise = ay <= ax / 2 ? ax / 2 : ay < 2 * ax ? ax : 2 * ax;
  // From e (0, 0), the pointer (100, 40) is not flat enough for horizontal, as 100 <= 3 * 40. Its
  // 40 is at most 100 / 2, so the rise is 50 and the end is (100, 50). With the pointer at (100,
  // 120) the end is (100, 100).
  return {p.X, e.Y + (dy < 0 ? -rise : rise)};
}

// Items and plot limits are in scrolled coordinates, while the tool bar, DownX, DownY and the
// band's ends stay in client coordinates.
PlotPoint PlotMouseEditor::ToPlot(PlotPoint client) const {
  const SmallPoint scroll = view_.Scroll();
  return {client.X + scroll.X, client.Y + scroll.Y};
}

bool PlotMouseEditor::IsPolar() const {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  return first && first->PlotType == PlotTypeInd::PolarPlot;
}

void PlotMouseEditor::UpdateAlignButton() {
  view_.EnableAlignButton(NTextItemsSelected() + NObjectItemsSelected() > 0);
}

void PlotMouseEditor::Press(PlotMouseButton button, PlotPoint client, PlotModifiers mods) {
  // A band or the keyboard's crosshair has to end first; a second press would otherwise start
  // another mode on top of it.
  if (Printing || band_ || keyCrossHair_) return;
  view_.ReleaseCrossHairsButton();
  crossHairShown_ = false;
  if (button == PlotMouseButton::Right) {
    LastClickPt = ToPlot(client);
    // A right click during an animation just stops it and does not count as a DoubleClickDue.
    if (doingAnimation)
      doingAnimation = false;
    else
      DoubleClickDue = true;
    return;
  }
  if (button != PlotMouseButton::Left) return;
  // On a double click PressLeft is skipped and the selection stays as the first click left it.
  // ended is true when Shift took off the last selected item, and then no band may start.
  const bool ended = !IsDblClick && !PressLeft(client, mods);
  UpdateAlignButton();
  const bool anyMode =
      MoveText || MoveObject || Moveit || Resizeit || MoveToolBar || MoveAnimatePanel || ZoomIt > 0;
  // Reached for a press on empty ground, and also for one on a lone locked object, which sets no
  // mode either.
  if (!anyMode && !ended && !IsDblClick) {
    band_ = Band{client, client};
    // EndBand gives the input back.
    view_.GrabInput(true);
  }
  view_.OverlayChanged();
}

// The tests run in a fixed order and the first hit wins: tool bar or animation panel, resize box,
// text, object, plot edge, then the plot's inside for a move. The answer is false just when a
// Shift click emptied the selection; everything else, including a miss, answers true.
bool PlotMouseEditor::PressLeft(PlotPoint client, PlotModifiers mods) {
  PlotWorkingCopy& w = WorkingPlot;
  const PlotPoint pt = ToPlot(client);
  const SmallRect clip = w.PlotWInfo.PlotClipRect;
  // The modes of an earlier press are cleared first, so that the branches below leave one at most.
  MoveText = MoveObject = Moveit = Resizeit = MoveToolBar = MoveAnimatePanel = false;
  ZoomIt = 0;
  undoAtFirstMove_ = false;
  LastClickPt = pt;
  w.oldRight = clip.Right;
  w.oldBottom = clip.Bottom;
  const bool toolBarShown = PlotView().ToolBarVisible();
  if (toolBarShown) {
    // The text hit is found here but acted on further down, after the tool bar and the resize box
    // have had their turn.
    w.SelectedTextNo = InTextRect(pt, mods.Shift);
  } else {
    UnselectAll();
  }
  DownX = client.X;
  DownY = client.Y;
  // Moving and resizing work on this copy; the plot's own clip rectangle stays unchanged until
  // Release.
  PlotRect = ToRect(clip);

  const bool onToolBar = toolBarShown && InRect(client, view_.ToolBarRect());
  if (onToolBar || InRect(client, view_.AnimatePanelRect())) {
    (onToolBar ? MoveToolBar : MoveAnimatePanel) = true;
    doingAnimation = false;
    UnselectAll();
    view_.SetCursor(PlotCursor::Drag);
    return true;
  }
  if (!IsPolar() && InRect(pt, MakeResizeRect(w.H0, w.VMax, w.HMax, w.V0).ReSizeRect)) {
    Resizeit = true;
    UnselectAll();
    oldPlotClipRect = clip;
    // Unlike an item drag, which waits for its first movement, a resize takes its undo copies at
    // the press.
    StartUndo(PlotParts);
    view_.SetCursor(PlotCursor::SizeNWSE);
    return true;
  }
  if (w.SelectedTextNo >= 0) {
    // The first item selected stays the reference for alignment; later ones do not replace it.
    if (w.FirstSelected < 0) {
      w.FirstSelected = w.SelectedTextNo;
      w.FirstSelectedType = PSelectType::PText;
    }
    if (NTextItemsSelected() == 0) {
      // Shift took the last selected item off: nothing to drag.
      PlotView().Repaint();
      return false;
    }
    PlotSelectionKind = 1;
    SetFirstSelectedText();
    MoveText = true;
    PlotTextRect = (*w.PlotTextList)[static_cast<std::size_t>(w.SelectedTextNo)]->theRect;
    undoAtFirstMove_ = true;
    PinGroupDrag();
    view_.SetCursor(PlotCursor::Drag);
    return true;
  }
  // OnObject leaves the index of the hit object in SelectedObjectNo and the part that was hit in
  // ObjectID, which the cursor and the drag both use.
  if (toolBarShown && OnObject(pt, mods.Shift) >= 0) {
    PlotObjectRec& object = *(*w.PlotObjectList)[static_cast<std::size_t>(SelectedObjectNo)];
    if (w.FirstSelected < 0) {
      w.FirstSelected = SelectedObjectNo;
      w.FirstSelectedType = PSelectType::PObject;
    }
    PlotSelectionKind = SelectionKindOf(object);
    MoveObject = true;
    view_.SetCursor(CursorOf(ObjectID, object));
    OldObjectRect = object.theRect;
    // A lone locked object can be selected but not dragged. With other objects selected the drag
    // goes on, and DragObjects passes over the locked one.
    if (object.Locked && NObjectItemsSelected() == 1 && object.Selected) MoveObject = false;
    undoAtFirstMove_ = MoveObject;
    PinGroupDrag();
    return true;
  }
  // Within a pixel of the left, right, bottom or top edge: 1 to 4.
  const int edge = std::abs(pt.X - clip.Left) < 2     ? 1
                   : std::abs(pt.X - clip.Right) < 2  ? 2
                   : std::abs(pt.Y - clip.Bottom) < 2 ? 3
                   : std::abs(pt.Y - clip.Top) < 2    ? 4
                                                      : 0;
  // Just one coordinate is compared, so an edge can also be caught on its extension beyond the
  // plot's corners. Near a corner the left or right edge wins over the bottom or top one.
  if (edge > 0) {
    ZoomIt = edge;
    ZoomV = edge <= 2 ? pt.X : pt.Y;
    ZoomPt = pt;
    view_.SetCursor(edge <= 2 ? PlotCursor::SizeHor : PlotCursor::SizeVer);
    return true;
  }
  bool inside = InRect(pt, ToRect(clip));
  // A polar plot is a circle, so its square's corners do not count. With H0 100, HMax 300 and VMax
  // 50 the radius is 100 and the centre (200, 150); the point (260, 230) gives 60² + 80² = 10000
  // and is just inside.
  if (IsPolar()) {
    const int r = (w.HMax - w.H0) / 2;
    const std::int64_t dx = pt.X - (w.H0 + r), dy = pt.Y - (w.VMax + r);
    inside = static_cast<std::int64_t>(r) * r >= dx * dx + dy * dy;
  }
  // Without Ctrl or the Move Plot button, a press inside falls through and becomes a band.
  if (inside && (mods.Ctrl || view_.MovePlotButtonDown())) {
    Moveit = true;
    doingAnimation = false;
    UnselectAll();
    StartUndo(PlotParts);
    view_.SetCursor(PlotCursor::SizeAll);
    return true;
  }
  MoveText = false;
  UnselectAll();
  view_.SetCursor(PlotCursor::Arrow);
  return true;
}

void PlotMouseEditor::PinGroupDrag() {
  // Text items or other objects go along: the object moves whole, whatever
  // handle an earlier hit test left in ObjectID.
  if (!GroupSelected()) return;
  PlotObjectRec* only = OnlySelectedObject();
  if (!only) return;
  ObjectID = BodyOf(*only, ObjectID);
  // SelectedPt 0 makes MovePoints shift the whole line instead of one point.
  if (only->ObjectType == PlotObjecttype::PPolyLine) only->SelectedPt = 0;
}

void PlotMouseEditor::Move(PlotPoint client, PlotModifiers mods) {
  // The band and then the keyboard's crosshair take the movement for themselves. The button's
  // crosshair below does not: it is updated alongside whatever drag is going on.
  if (band_) {
    PlotPoint end = client;
    // With Shift the band takes the plot's proportions and the pointer's height is ignored: in a
    // plot 400 wide and 300 high, 200 pixels to the right give an end 150 pixels below the start.
    const PlotWorkingCopy& w = WorkingPlot;
    if (mods.Shift && w.HMax != w.H0)
      end.Y = band_->start.Y +
              static_cast<int>(RoundReal(static_cast<Extended>(client.X - band_->start.X) *
                                         (w.V0 - w.VMax) / (w.HMax - w.H0)));
    band_->end = end;
    view_.OverlayChanged();
    return;
  }
  if (keyCrossHair_) {
    UpdateCrossHair(client);
    return;
  }
  // Both buttons want the same pointer, and moving the plot has priority.
  if (view_.MovePlotButtonDown() && view_.CrossHairsButtonDown()) {
    view_.ReleaseCrossHairsButton();
    PlotView().Repaint();
  }
  if (view_.CrossHairsButtonDown()) {
    UpdateCrossHair(client);
  } else if (crossHairShown_ || view_.StatusShown()) {
    crossHairShown_ = false;
    view_.HideStatus();
    view_.OverlayChanged();
  }
  const int dx = client.X - DownX, dy = client.Y - DownY;
  if (inAddText) {
    view_.SetCursor(PlotCursor::IBeam);
  } else if (MoveToolBar || MoveAnimatePanel) {
    if (MoveToolBar) view_.MoveToolBarBy(dx, dy);
    if (MoveAnimatePanel) view_.MoveAnimatePanelBy(dx, dy);
    // The distance is counted from the last step, so the start must move along or the next step
    // would add this one again.
    DownX = client.X;
    DownY = client.Y;
  } else if (MoveObject || MoveText) {
    if (undoAtFirstMove_) {
      // Taken here, not at the press, so that a click that only selects
      // keeps the undo of the command before it.
      StartUndo(ItemParts);
      undoAtFirstMove_ = false;
    }
    DocumentSaved = false;
    // A drag begun on a text takes the selected objects with it, and one begun on an object takes
    // the texts.
    if (MoveObject || NObjectItemsSelected() > 0) DragObjects(dx, dy, ToPlot(client), mods.Shift);
    DragTexts(dx, dy);
    DownX = client.X;
    DownY = client.Y;
    view_.OverlayChanged();
  } else if (ZoomIt > 0) {
    // Just the marker line follows the pointer; the axis limit changes at the release.
    ZoomV = ZoomIt <= 2 ? ToPlot(client).X : ToPlot(client).Y;
    view_.OverlayChanged();
  } else if (Moveit) {
    int mx = dx, my = dy;
    // A Left of 60 with mx -30 would give 30, so mx becomes 50 - 60 = -10 and the plot stops at
    // 50.
    if (PlotRect.Left + mx < MinPlotLeft) mx = MinPlotLeft - PlotRect.Left;
    if (PlotRect.Top + my < PlotTabHeight + PlotTopBelowTabs)
      my = PlotTabHeight + PlotTopBelowTabs - PlotRect.Top;
    PlotRect = {PlotRect.Left + mx, PlotRect.Top + my, PlotRect.Right + mx, PlotRect.Bottom + my};
    DownX = client.X;
    DownY = client.Y;
    DocumentSaved = false;
    view_.OverlayChanged();
  } else if (Resizeit) {
    PlotPoint pt = ToPlot(client);
    // Bottom follows the width: for a rectangle of 400 by 200, a pointer 500 right of its left
    // side gives a bottom 250 below its top. A rectangle without width would divide by zero.
    if (mods.Shift && PlotRect.Right != PlotRect.Left)
      pt.Y =
          static_cast<int>(RoundReal(static_cast<Extended>(PlotRect.Bottom - PlotRect.Top) /
                                         (PlotRect.Right - PlotRect.Left) * (pt.X - PlotRect.Left) +
                                     PlotRect.Top));
    // Dragging past the top left corner leaves a small rectangle and cannot turn it inside out.
    PlotRect.Right = std::max(pt.X, PlotRect.Left + MinPlotSide);
    PlotRect.Bottom = std::max(pt.Y, PlotRect.Top + MinPlotSide);
    const SmallPoint scroll = view_.Scroll();
    DownX = PlotRect.Right - scroll.X;
    DownY = PlotRect.Bottom - scroll.Y;
    DocumentSaved = false;
    view_.OverlayChanged();
  } else {
    HoverCursor(client);
  }
}

void PlotMouseEditor::HoverCursor(PlotPoint client) {
  const PlotWorkingCopy& w = WorkingPlot;
  const PlotPoint pt = ToPlot(client);
  // The cursor a press picks stays while its drag lasts; without one it tells
  // what a press would do.
  if (!IsPolar() && InRect(pt, MakeResizeRect(w.H0, w.VMax, w.HMax, w.V0).ReSizeRect))
    view_.SetCursor(PlotCursor::SizeNWSE);
  else if (std::abs(pt.X - w.H0) <= 1 || std::abs(pt.X - w.HMax) <= 1)
    view_.SetCursor(PlotCursor::SizeHor);
  else if (std::abs(pt.Y - w.VMax) <= 1 || std::abs(pt.Y - w.V0) <= 1)
    view_.SetCursor(PlotCursor::SizeVer);
  else
    view_.SetCursor(PlotCursor::Arrow);
}

// A group moves whole by dx and dy. A lone object depends on ObjectID: its body moves by the step,
// while a line end or box handle is set to the pointer's position at.
void PlotMouseEditor::DragObjects(int dx, int dy, PlotPoint at, bool shift) {
  PlotWorkingCopy& w = WorkingPlot;
  // A text as the first item selected makes it a group too, even with a single object.
  if (NObjectItemsSelected() > 1 || w.FirstSelectedType == PSelectType::PText) {
    for (auto& object : *w.PlotObjectList) {
      // A locked object stays where it is, in a group too.
      if (!object->Selected || object->Locked) continue;
      if (object->ObjectType == PlotObjecttype::PPolyLine) {
        object->SelectedPt = 0;
        MovePoints(*object, dx, dy, 0);
        continue;
      }
      // Each rectangle is stopped at the window's left and top by itself, so items of a group can
      // close up there.
      MoveKeptInWindow(object->theRect, dx, dy);
    }
    return;
  }
  PlotObjectRec* object = OnlySelectedObject();
  if (!object || (object->Locked && !MoveObject)) return;
  SmallRect& r = object->theRect;
  switch (ObjectID) {
    case TObjectID::Line:
    case TObjectID::Box:
    case TObjectID::Circle:
    case TObjectID::Meta: PlaceRect(r, dx, dy); break;
    case TObjectID::PolyLinePt:
      if (object->ObjectType == PlotObjecttype::PPolyLine)
        MovePoints(*object, dx, dy, object->SelectedPt);
      else
        PlaceRect(r, dx, dy);
      break;
    case TObjectID::Corner1: {
      // The opposite end is the fixed one. A line's rectangle holds its two ends and not a
      // normalised box, so Left may pass Right.
      const PlotPoint p = shift ? ConstrainLineEnd({r.Right, r.Bottom}, at) : at;
      r.Left = ClampedSmall(p.X);
      r.Top = ClampedSmall(p.Y);
      break;
    }
    case TObjectID::Corner2: {
      const PlotPoint p = shift ? ConstrainLineEnd({r.Left, r.Top}, at) : at;
      r.Right = ClampedSmall(p.X);
      r.Bottom = ClampedSmall(p.Y);
      break;
    }
    case TObjectID::RTF: break;
    default: DragHandle(*object, ObjectID, at, shift); break;
  }
}

void PlotMouseEditor::DragTexts(int dx, int dy) {
  for (auto& text : *WorkingPlot.PlotTextList) {
    if (!text->Selected) continue;
    const PlotPoint moved = MoveKeptInWindow(text->theRect, dx, dy);
    // The offset grows by the distance really moved. A text at Left 4 dragged by -10 moves by -4,
    // and adding -10 would part its offset from its rectangle.
    if (text->PointNo > 0) {
      text->PointOffsetX = ClampedSmall(text->PointOffsetX + moved.X);
      text->PointOffsetY = ClampedSmall(text->PointOffsetY + moved.Y);
    }
  }
}

// The release position is not used; the last Move has already stored all that is needed.
void PlotMouseEditor::Release(PlotMouseButton button, PlotPoint /*client*/, PlotModifiers mods) {
  if (button != PlotMouseButton::Left) return;
  if (band_) {
    EndBand(mods);
    FinishRelease();
    return;
  }
  // Nothing in the plot changed, so the redraw in FinishRelease is left out.
  if (MoveToolBar || MoveAnimatePanel) {
    MoveToolBar = MoveAnimatePanel = false;
    view_.SetCursor(PlotCursor::Arrow);
    return;
  }
  if (ZoomIt > 0) {
    // An edge pressed and let go without a drag keeps its limit.
    const bool dragged = ZoomV != (ZoomIt <= 2 ? ZoomPt.X : ZoomPt.Y);
    if (dragged && !IsPolar()) DragAxisEdge(ZoomIt, ZoomV);
    ZoomIt = 0;
  }
  if (Moveit) {
    const SmallRect& clip = WorkingPlot.PlotWInfo.PlotClipRect;
    // PlotRect began as a copy of the clip rectangle, so the difference is the whole distance
    // dragged, after Move's limits.
    const int offsetX = PlotRect.Left - clip.Left, offsetY = PlotRect.Top - clip.Top;
    Moveit = false;
    // Such a small shift counts as a click: the plot stays, and FinishRelease with its redraw is
    // skipped.
    if (offsetX == 0 && std::abs(offsetY) <= 1) {
      view_.SetCursor(PlotCursor::Arrow);
      view_.OverlayChanged();
      return;
    }
    MovePlot(offsetX, offsetY);
  }
  if (Resizeit) {
    Resizeit = false;
    ResizePlotRect({static_cast<SmallInt>(PlotRect.Left), static_cast<SmallInt>(PlotRect.Top),
                    ClampedSmall(PlotRect.Right), ClampedSmall(PlotRect.Bottom)},
                   mods.Ctrl);
    PlotView().Repaint();
  }
  if (MoveObject || MoveText) {
    // Overlay gives the drag frames while either flag is set, so both go before the repaint.
    MoveObject = MoveText = false;
    PlotView().Repaint();
  }
  FinishRelease();
}

void PlotMouseEditor::FinishRelease() {
  view_.SetCursor(PlotCursor::Arrow);
  MPRFreshen(WorkingPlot.PlotWindowNo);
  // Cleared at the end, because EndBand still has to see it during the release of a double click.
  IsDblClick = false;
  view_.ReleaseMovePlotButton();
  SetCaption(WorkingPlot.UserCaption);
  view_.OverlayChanged();
}

void PlotMouseEditor::DoubleClick() {
  IsDblClick = true;
  // The band is marked and not removed, so that EndBand still runs and gives the input back.
  if (band_) band_->cancelled = true;
}

// True means that the key is used up.
bool PlotMouseEditor::BandKey(int key) {
  if (!band_) return false;
  constexpr int Escape = 27;
  if (key == Escape) {
    band_->cancelled = true;
    // The band is gone after this, so the later release of the button finds none and cannot select
    // or zoom.
    EndBand({});
    FinishRelease();
    return true;
  }
  // Arrow keys go on to the key handler; anything else is ignored.
  return key < 37 || key > 40;
}

void PlotMouseEditor::EndBand(PlotModifiers /*mods*/) {
  const Band band = *band_;
  band_.reset();
  // Done before the early returns below, since a cancelled or tiny band must let go of the input
  // too.
  view_.GrabInput(false);
  if (band.cancelled || IsDblClick) return;
  const std::int64_t width = band.end.X - band.start.X, height = band.end.Y - band.start.Y;
  // A band of 10 by 50 is 500 square pixels and counts; one of 10 by 30 is 300 and does nothing.
  // The product is negative when the band is drawn up or to the left alone, hence the absolute
  // value.
  if (std::abs(width * height) < MinBandArea) return;
  const PlotPoint a = ToPlot(band.start), b = ToPlot(band.end);
  const TRect rect = Normalised({a.X, a.Y, b.X, b.Y});
  const bool toolBarHidden = !PlotView().ToolBarVisible();
  // With the tool bar hidden items cannot be selected, so every band zooms; with it shown the Zoom
  // button decides, and serves for one band.
  if (toolBarHidden || view_.ZoomButtonDown()) {
    view_.ReleaseZoomButton();
    ZoomPlot(rect, toolBarHidden, [this](YesNoChkQuestion& q) { return view_.AskZoom(q); });
    return;
  }
  SelectInside(rect);
  UpdateAlignButton();
}

// Adds to the selection the items that lie wholly in the band and deselects none. Texts come
// first, so a text becomes the reference before any object can.
void PlotMouseEditor::SelectInside(const TRect& band) {
  PlotWorkingCopy& w = WorkingPlot;
  for (std::size_t i = 0; i < w.PlotTextList->size(); ++i) {
    PlotTextRec& text = *(*w.PlotTextList)[i];
    if (!ContainsRect(band, Normalised(ToRect(text.theRect)))) continue;
    text.Selected = true;
    if (w.FirstSelected < 0) {
      w.FirstSelected = static_cast<std::int32_t>(i);
      w.FirstSelectedType = PSelectType::PText;
      PlotSelectionKind = 1;
    }
  }
  SetFirstSelectedText();
  for (std::size_t i = 0; i < w.PlotObjectList->size(); ++i) {
    PlotObjectRec& object = *(*w.PlotObjectList)[i];
    // The bounds are taken afresh from the points, so that the test does not rely on a stored
    // rectangle.
    if (object.ObjectType == PlotObjecttype::PPolyLine) object.theRect = PolyBounds(object);
    if (!ContainsRect(band, Normalised(ToRect(object.theRect)))) continue;
    object.Selected = true;
    if (w.FirstSelected < 0) {
      w.FirstSelected = static_cast<std::int32_t>(i);
      w.FirstSelectedType = PSelectType::PObject;
      PlotSelectionKind = SelectionKindOf(object);
      SelectedObjectPtr = &object;
    }
  }
  PlotView().Repaint();
}

void PlotMouseEditor::CrossHairsButtonClick(bool down) {
  view_.ReleaseMovePlotButton();
  crossHairShown_ = false;
  // NoCrossHair in X marks that there is no position yet; Overlay then draws no lines.
  LastPt.X = NoCrossHair;
  if (down) {
    // The scales are read once here and used for every read-out until the crosshair is started
    // again.
    scales_ = SetupCrossHairs();
    view_.ShowStatus("");
  }
  PlotView().Repaint();
}

void PlotMouseEditor::UpdateCrossHair(PlotPoint client) {
  const SmallPoint scroll = view_.Scroll();
  // The clamped point is still in client coordinates. The scroll is added for the read-out alone,
  // and LastPt is stored without it.
  const PlotPoint at = ClampToPlotArea(client, scroll);
  view_.ShowStatus(CoordInfo(scales_, {at.X + scroll.X, at.Y + scroll.Y}));
  LastPt = at;
  crossHairShown_ = true;
  view_.OverlayChanged();
}

void PlotMouseEditor::StartKeyCrossHair(PlotPoint client) {
  scales_ = SetupCrossHairs();
  keyCrossHair_ = true;
  view_.SetCursor(PlotCursor::Hidden);
  UpdateCrossHair(client);
}

void PlotMouseEditor::EndKeyCrossHair() {
  // The keyboard handler calls this at every key release and loss of focus, so without a crosshair
  // it must leave cursor and caption alone.
  if (!keyCrossHair_) return;
  keyCrossHair_ = false;
  crossHairShown_ = false;
  LastPt.X = NoCrossHair;
  view_.SetCursor(PlotCursor::Arrow);
  SetCaption(WorkingPlot.UserCaption);
  view_.OverlayChanged();
}

// Builds the shapes anew from the current state and changes nothing, so each change of a mode,
// band_ or LastPt needs an OverlayChanged or a repaint to show.
std::vector<OverlayShape> PlotMouseEditor::Overlay() const {
  std::vector<OverlayShape> shapes;
  const PlotWorkingCopy& w = WorkingPlot;
  if (MoveObject || MoveText) {
    for (const auto& object : *w.PlotObjectList)
      if (object->Selected && !object->Locked) shapes.push_back({FrameObject(*object), false});
    for (const auto& text : *w.PlotTextList) {
      if (!text->Selected) continue;
      ItemOutline frame;
      frame.shape = ItemOutline::Shape::Rect;
      frame.rect = FrameText(text->theRect);
      frame.color = 255;
      shapes.push_back({frame, true});
    }
  }
  if (Moveit || Resizeit) shapes.push_back({Frameit(PlotRect, IsPolar()), false});
  if (band_ && !band_->cancelled) {
    const PlotPoint a = ToPlot(band_->start), b = ToPlot(band_->end);
    ItemOutline rect;
    rect.shape = ItemOutline::Shape::Rect;
    rect.rect = Normalised({a.X, a.Y, b.X, b.Y});
    shapes.push_back({rect, true});
  }
  // The same test as in Release: a line appears once the edge has left the place where it was
  // pressed.
  if (ZoomIt > 0 && ZoomV != (ZoomIt <= 2 ? ZoomPt.X : ZoomPt.Y)) {
    ItemOutline line;
    line.shape = ItemOutline::Shape::Line;
    line.color = 255;
    const TRect r = w.PlotRect();
    line.rect =
        ZoomIt <= 2 ? TRect{ZoomV, r.Top, ZoomV, r.Bottom} : TRect{r.Left, ZoomV, r.Right, ZoomV};
    shapes.push_back({line, false});
  }
  if (crossHairShown_ && LastPt.X != NoCrossHair)
    for (const ItemOutline& line : CrossHairs(LastPt, view_.Scroll()))
      shapes.push_back({line, false});
  return shapes;
}

}  // namespace zol
