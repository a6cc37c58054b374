// The drawing tools of a diagram window's tool bar.  An object button edits
// the selected object of its kind in its dialog, or runs its tool: the tool
// takes the window's mouse and key events until its line, box, ellipse,
// poly-line or polygon is done, its button staying down meanwhile.  The new
// object lies in the object list from the first press, so the paint pass
// draws it as it grows; cancelling removes it again.
#include <algorithm>
#include <cstdlib>

#include "core/alerts.h"
#include "core/drawing_state.h"
#include "core/main_window_shell.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/ticks.h"
#include "plot/diagram_objects.h"
#include "plot/plot_drawing_state.h"
#include "windows/diagram/diagram_hit_test.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"

namespace zol {

namespace {

constexpr TColor Black = 0;
constexpr TColor White = 0x00FFFFFF;
constexpr TColor Green = 65280;
// A poly-line ends on a second release this soon after the previous one.
constexpr std::uint32_t DoubleRelease = 100;

// Poly-lines and polygons share one object kind, so code that must tell them apart looks at the
// tool, not at the object.
PlotObjecttype KindOf(DrawingTool tool) {
  switch (tool) {
    case DrawingTool::Line: return PlotObjecttype::PLine;
    case DrawingTool::Rectangle: return PlotObjecttype::PBox;
    case DrawingTool::Ellipse: return PlotObjecttype::PCircle;
    default: return PlotObjecttype::PPolyLine;
  }
}

// A new object of the tool's kind with the defaults of a first one.
PlotObjectRec DefaultObject(DrawingTool tool, std::int32_t windowNo) {
  PlotObjectRec object;
  object.ObjectType = KindOf(tool);
  object.LineNo = 1;
  object.LineColor = Black;
  object.FillColor = tool == DrawingTool::Polygon ? Green : White;
  object.FillStyleNo = 0;
  object.Curvature = tool == DrawingTool::Rectangle || tool == DrawingTool::Ellipse ? 0 : 3;
  object.ArrowHead = ArrowHeadType::none;
  // For a figure of the poly-line kind this flag is what differs in the object itself: false for a
  // polygon, true for a poly-line.
  object.SingleArrow = tool != DrawingTool::Polygon;
  object.AspectRatio = 1.0f;
  // ToolReleasePoint dereferences Pts without a check. Poly-line tools get their object from here
  // and never from a template, so this is where the points come to exist.
  if (object.ObjectType == PlotObjecttype::PPolyLine) object.Pts.emplace();
  object.WindowNo = static_cast<SmallInt>(windowNo);
  return object;
}

// A template's look without its variable bindings.
PlotObjectRec FromTemplate(const PlotObjectRec& last, std::int32_t windowNo) {
  // The whole record is copied, old bounds included; ToolMouseDown sets the bounds to the pressed
  // point before the object enters the list.
  PlotObjectRec object = last;
  object.Angle = object.AngleVarNo = object.LineColorVarNo = object.FillColorVarNo = 0;
  object.VarNo = {};
  // Without this the new object would belong to the group of the one it was copied from.
  object.Group.reset();
  object.Selected = false;
  object.WindowNo = static_cast<SmallInt>(windowNo);
  return object;
}

bool InsideClient(const DiagramWindowState& window, PlotPoint client) {
  // The right and bottom limits are exclusive: in a client area 400 wide, X = 399 is inside and
  // 400 is not.
  return client.X >= 0 && client.Y >= 0 && client.X < window.ClientWidth() &&
         client.Y < window.ClientHeight();
}

bool OnToolBar(const DiagramWindowState& window, PlotPoint client) {
  const DiagramWindowRec& r = *window.Record;
  return window.ToolBarVisible && client.X >= r.ToolBarLeft &&
         client.X < r.ToolBarLeft + window.ToolBarWidth && client.Y >= r.ToolBarTop &&
         client.Y < r.ToolBarTop + window.ToolBarHeight;
}

// A box made square with Shift: the shorter extent, with its own sign, for
// both.
PlotPoint SquareCorner(PlotPoint first, PlotPoint pt) {
  // From (10, 10), a pointer at (40, 90) has dx = 30 and dy = 80 and gives (40, 40); a pointer at
  // (90, 30) has dx = 80 and dy = 20 and gives (30, 30).
  const std::int32_t dx = pt.X - first.X;
  const std::int32_t dy = pt.Y - first.Y;
  if (std::abs(dx) < std::abs(dy)) return {pt.X, first.Y + dx};
  return {first.X + dy, pt.Y};
}

}  // namespace

void DiagramModel::OpenObjectDialog(DiagramWindowState& window, PlotObjecttype kind) {
  // Without a view there is no dialog, and the callers carry on as if it had been closed.
  if (view_) view_->EditObjects(window, kind);
}

// False means that the button has nothing to edit and its caller starts the tool instead. The
// kinds list says which selected objects the button accepts, while dialogKind says which dialog
// opens, as an ellipse uses the one for boxes.
bool DiagramModel::EditSelectedObject(DiagramWindowState& window,
                                      std::initializer_list<PlotObjecttype> kinds,
                                      PlotObjecttype dialogKind) {
  if (NObjectItemsSelected(window) == 0 || window.FirstSelectedType != PSelectType::PObject ||
      window.SelectedObjectPtr == nullptr)
    return false;
  if (std::find(kinds.begin(), kinds.end(), window.SelectedObjectPtr->ObjectType) == kinds.end())
    return false;
  OpenObjectDialog(window, dialogKind);
  // With the selection gone, the next click on the same button draws a new object instead of
  // editing this one again.
  UnselectAll(window);
  return true;
}

void DiagramModel::lineButtonClick(DiagramWindowState& window) {
  // A second click on a running line tool ends it (and its repeating).
  if (window.Tool == DrawingTool::Line) {
    // The repeat flag goes down together with the tool, and ending as cancelled removes a figure
    // that is half drawn.
    window.LineRightButtonDown = false;
    EndTool(window, true);
    return;
  }
  if (GestureRunning(window)) return;
  if (!EditSelectedObject(window, {PlotObjecttype::PLine}, PlotObjecttype::PLine)) AddLine(window);
}

void DiagramModel::BoxButtonClick(DiagramWindowState& window) {
  if (GestureRunning(window)) return;
  if (!EditSelectedObject(window, {PlotObjecttype::PBox}, PlotObjecttype::PBox)) AddBox(window, 1);
}

void DiagramModel::CircleButtonClick(DiagramWindowState& window) {
  if (GestureRunning(window)) return;
  if (!EditSelectedObject(window, {PlotObjecttype::PCircle}, PlotObjecttype::PBox))
    AddBox(window, 2);
}

void DiagramModel::PolylineButtonClick(DiagramWindowState& window, bool isPolyLine) {
  const DrawingTool tool = isPolyLine ? DrawingTool::PolyLine : DrawingTool::Polygon;
  // Just the button of the running kind ends the tool; the polygon button during a poly-line falls
  // through to the gesture test below.
  if (window.Tool == tool) {
    window.LineRightButtonDown = false;
    EndTool(window, true);
    return;
  }
  if (GestureRunning(window)) return;
  if (!EditSelectedObject(window, {PlotObjecttype::PPolyLine}, PlotObjecttype::PPolyLine))
    AddPolyLine(window, isPolyLine);
}

void DiagramModel::TextButtonClick(DiagramWindowState& window) {
  if (GestureRunning(window)) return;
  // The selected text is settled first, before the shell takes over the command.
  SetFirstSelectedText(window);
  MainShell().AddDiagramText();
}

void DiagramModel::AddLine(DiagramWindowState& window) { StartTool(window, DrawingTool::Line); }

void DiagramModel::AddBox(DiagramWindowState& window, int kind) {
  StartTool(window, kind == 2 ? DrawingTool::Ellipse : DrawingTool::Rectangle);
}

void DiagramModel::AddPolyLine(DiagramWindowState& window, bool isPolyLine) {
  StartTool(window, isPolyLine ? DrawingTool::PolyLine : DrawingTool::Polygon);
}

// Arms the tool without creating an object; the first left press does that. The backup is taken
// before the list changes, so undo can go back to the state without the new figure. When a tool
// repeats, EndTool comes through here again and each figure gets its own backup.
void DiagramModel::StartTool(DiagramWindowState& window, DrawingTool tool) {
  if (Printing) return;
  UnselectAll(window);
  MakeBackup(window);
  window.Tool = tool;
  window.ToolPressed = false;
  // -1 stands for no object yet; ToolMouseMove and EndTool test for it before they index the list.
  window.ToolObjectNo = -1;
  window.Cursor = DiagramCursor::Cross;
  Refresh(window);
}

// Answers true on every path, so a press made while a tool runs is not treated as an ordinary
// press of the window.
bool DiagramModel::ToolMouseDown(DiagramWindowState& window, MouseButton button, PlotPoint client,
                                 MouseKeys /*keys*/) {
  const DrawingTool tool = window.Tool;
  const bool boxLike = tool == DrawingTool::Rectangle || tool == DrawingTool::Ellipse;
  // A figure is already growing. For a poly-line the later presses do nothing, as its points are
  // added on release.
  if (window.ToolPressed) return true;
  const bool outside = !InsideClient(window, client) || OnToolBar(window, client);
  // A press with another button, outside the client area or on the tool bar ends a waiting line or
  // poly-line tool; a rectangle or ellipse tool just keeps waiting.
  if (button != MouseButton::Left || outside) {
    // A rectangle or ellipse can only be finished.
    if (!boxLike) {
      window.LineRightButtonDown = false;
      EndTool(window, true);
    }
    return true;
  }
  const std::int32_t windowNo = window.DiagramWindowNo();
  std::optional<PlotObjectRec> object;
  const auto& objects = DiagramObjects.ObjectList;
  // A line looks like the last line drawn in any window, a box or ellipse
  // like the last of its kind in this window.
  for (auto it = objects.rbegin(); it != objects.rend() && !object; ++it) {
    // The list is walked from its end, so the first match is the entry nearest the front of the
    // drawing, and the loop stops there.
    const PlotObjectRec& last = **it;
    if (tool == DrawingTool::Line && last.ObjectType == PlotObjecttype::PLine)
      object = FromTemplate(last, windowNo);
    if (boxLike && last.ObjectType == KindOf(tool) && window.Holds(last.WindowNo))
      object = FromTemplate(last, windowNo);
  }
  // Reached with no object for poly-lines and polygons, which take no template, and for the first
  // line or box of its kind.
  if (!object) object = DefaultObject(tool, windowNo);
  // Objects are stored in diagram coordinates, so the scroll is added to the client point.
  const PlotPoint at{client.X + window.ScrollX, client.Y + window.ScrollY};
  if (object->ObjectType != PlotObjecttype::PPolyLine)
    object->theRect = {Clamp16(at.X), Clamp16(at.Y), Clamp16(at.X), Clamp16(at.Y)};
  // Appending puts the new object on top of the others and makes its index the last one. EndTool
  // erases by that index, so the list order must not change while the tool runs.
  DiagramObjects.ObjectList.push_back(std::make_unique<PlotObjectRec>(std::move(*object)));
  window.ToolObjectNo = static_cast<std::int32_t>(DiagramObjects.ObjectList.size()) - 1;
  window.ToolPressed = true;
  window.ToolPoint = client;
  window.ToolReleaseTime = 0;
  Refresh(window);
  return true;
}

bool DiagramModel::ToolMouseMove(DiagramWindowState& window, PlotPoint client, MouseKeys keys) {
  if (!window.ToolPressed || window.ToolObjectNo < 0) return true;
  PlotObjectRec& object = *DiagramObjects.ObjectList[static_cast<std::size_t>(window.ToolObjectNo)];
  const PlotPoint at{client.X + window.ScrollX, client.Y + window.ScrollY};
  // This is a reference to the object's own rectangle. Left and Top stay at the pressed point and
  // serve as the anchor; the moves change just Right and Bottom, which may end up smaller than the
  // anchor.
  const SmallRect& r = object.theRect;
  switch (window.Tool) {
    case DrawingTool::Line: {
      const PlotPoint end = SnapLineEnd({r.Left, r.Top}, at, keys.Shift);
      object.theRect.Right = Clamp16(end.X);
      object.theRect.Bottom = Clamp16(end.Y);
      window.ToolPoint = client;
      break;
    }
    case DrawingTool::Rectangle:
    case DrawingTool::Ellipse: {
      const PlotPoint end = keys.Shift ? SquareCorner({r.Left, r.Top}, at) : at;
      object.theRect.Right = Clamp16(end.X);
      object.theRect.Bottom = Clamp16(end.Y);
      window.ToolPoint = client;
      break;
    }
    default: {
      // Moving changes no stored point of a poly-line. Only the loose end follows the pointer,
      // snapped from the last fixed point, and it is turned back to client coordinates because
      // ToolPoint is kept in those.
      PlotPoint end = at;
      if (object.NPts > 0)
        end = SnapLineEnd((*object.Pts)[static_cast<std::size_t>(object.NPts - 1)], at, keys.Shift);
      window.ToolPoint = {end.X - window.ScrollX, end.Y - window.ScrollY};
      break;
    }
  }
  Refresh(window);
  return true;
}

bool DiagramModel::ToolMouseUp(DiagramWindowState& window, MouseButton button, PlotPoint client,
                               MouseKeys keys) {
  if (!window.ToolPressed || button != MouseButton::Left) return true;
  // The release counts as a last move, so the figure ends where the button went up even if no move
  // was reported there.
  ToolMouseMove(window, client, keys);
  if (window.Tool == DrawingTool::PolyLine || window.Tool == DrawingTool::Polygon) {
    // ToolPoint is passed instead of client, since the move above may have snapped it. ToolPressed
    // stays true between releases, so the loose end keeps following the pointer until EndTool.
    ToolReleasePoint(window, window.ToolPoint, keys);
  } else {
    EndTool(window, false);
  }
  return true;
}

// Adds one point to a poly-line or polygon, or ends the figure. EndTool may erase the object, so
// each path that calls it must leave without touching object or points again.
void DiagramModel::ToolReleasePoint(DiagramWindowState& window, PlotPoint client,
                                    MouseKeys /*keys*/) {
  PlotObjectRec& object = *DiagramObjects.ObjectList[static_cast<std::size_t>(window.ToolObjectNo)];
  auto& points = *object.Pts;
  // Points are kept in diagram coordinates, as the bounds are.
  const PlotPoint at{client.X + window.ScrollX, client.Y + window.ScrollY};
  const std::uint32_t now = TickCount();
  const std::int32_t n = object.NPts;
  if (n > 0) {
    const PlotPoint last = points[static_cast<std::size_t>(n - 1)];
    // A release less than 2 pixels from the last point in both directions ends the figure and adds
    // nothing: after (100, 100), a release at (101, 99) ends it and one at (102, 100) adds a
    // point. With a single point so far, EndTool then drops the figure.
    if (std::abs(at.X - last.X) < 2 && std::abs(at.Y - last.Y) < 2) {
      EndTool(window, false);
      return;
    }
  }
  // The array is full once n reaches MaxPolyPoints; the points gathered so far are kept and the
  // figure ends.
  if (n > MaxPolyPoints - 1) {
    ShowAlert(GetMessageText(ErrTooManyPolylinePoints), AlertWarning, true);
    EndTool(window, false);
    return;
  }
  points[static_cast<std::size_t>(n)] = {Clamp16(at.X), Clamp16(at.Y)};
  object.NPts = static_cast<SmallInt>(n + 1);
  SetPolyLineRect(object);
  // The unsigned difference stays right when the tick counter wraps around. Releases at 1000 and
  // 1080 are 80 apart and count as double. The test on n keeps the first point out, as no release
  // came before it.
  const bool doubleRelease = n > 0 && now - window.ToolReleaseTime < DoubleRelease;
  window.ToolReleaseTime = now;
  // The second release has already stored its point, so that point remains the end of the
  // poly-line.
  if (window.Tool == DrawingTool::PolyLine && doubleRelease) {
    EndTool(window, false);
    return;
  }
  const PlotPoint first = points[0];
  // A polygon closes on a release less than 4 pixels from its first point in both directions, once
  // it has three points or more. With the first at (50, 50), a release at (52, 47) is replaced by
  // (50, 50), so the outline meets exactly; EndTool then takes the bounds again.
  if (window.Tool == DrawingTool::Polygon && object.NPts > 2 && std::abs(at.X - first.X) < 4 &&
      std::abs(at.Y - first.Y) < 4) {
    points[static_cast<std::size_t>(object.NPts - 1)] = first;
    EndTool(window, false);
  }
}

void DiagramModel::EndTool(DiagramWindowState& window, bool cancelled) {
  // Read before the window's tool is reset below, because the repeat at the end needs to know
  // which one ran.
  const DrawingTool tool = window.Tool;
  auto& objects = DiagramObjects.ObjectList;
  // False while the tool still waits for its first press, so nothing is erased then.
  const bool drawn = window.ToolPressed && window.ToolObjectNo >= 0 &&
                     window.ToolObjectNo < static_cast<std::int32_t>(objects.size());
  bool kept = drawn && !cancelled;
  if (kept && KindOf(tool) == PlotObjecttype::PPolyLine) {
    PlotObjectRec& object = *objects[static_cast<std::size_t>(window.ToolObjectNo)];
    SetPolyLineRect(object);
    // A figure needs two points.
    kept = object.NPts >= 2;
  }
  // The object is erased while ToolObjectNo still holds its index; that number is reset a few
  // lines further down.
  if (drawn && !kept) objects.erase(objects.begin() + window.ToolObjectNo);
  window.Tool = DrawingTool::None;
  window.ToolPressed = false;
  window.ToolObjectNo = -1;
  window.Cursor = DiagramCursor::Arrow;
  if (kept) DocumentSaved = false;
  // Pressed with the right button, the line and poly-line buttons draw one
  // figure after another until they are released.
  const bool repeats =
      tool == DrawingTool::Line || tool == DrawingTool::PolyLine || tool == DrawingTool::Polygon;
  // A cancelled tool does not repeat, so ending it by its button or by a press outside really
  // stops it.
  if (!cancelled && repeats && window.LineRightButtonDown) {
    StartTool(window, tool);
    return;
  }
  window.LineRightButtonDown = false;
  Refresh(window);
}

// The bar reports points relative to itself, so its place in the window is added to get client
// coordinates: x = 5 on a bar at ToolBarLeft = 100 becomes 105.
void DiagramModel::ToolBarMouseDown(DiagramWindowState& window, MouseButton button, MouseKeys keys,
                                    std::int32_t x, std::int32_t y) {
  const DiagramWindowRec& r = *window.Record;
  // On the tool bar the window's own press starts dragging it, or cancels
  // a line or poly-line tool that waits for its first point.
  FormMouseDown(window, button, keys, x + r.ToolBarLeft, y + r.ToolBarTop);
}

void DiagramModel::ToolBarMouseMove(DiagramWindowState& window, MouseKeys keys, std::int32_t x,
                                    std::int32_t y) {
  // The bar's place is read anew for each event, since the bar can be dragged between two of them.
  const DiagramWindowRec& r = *window.Record;
  FormMouseMove(window, keys, x + r.ToolBarLeft, y + r.ToolBarTop);
}

void DiagramModel::ToolBarMouseUp(DiagramWindowState& window, MouseButton button, MouseKeys keys,
                                  std::int32_t x, std::int32_t y) {
  const DiagramWindowRec& r = *window.Record;
  const std::int32_t clientX = x + r.ToolBarLeft;
  const std::int32_t clientY = y + r.ToolBarTop;
  // The bar's drag ends before FormMouseUp runs, so the window handles the release with that flag
  // already down.
  window.MoveToolBar = false;
  FormMouseUp(window, button, keys, clientX, clientY);
}

}  // namespace zol
