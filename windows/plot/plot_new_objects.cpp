/*
 * Turns mouse and key events into one new object on the working plot. Start prepares the object
 * and the undo copy, the first press fixes the starting point, moves carry the loose end, and a
 * release adds a poly-line point or ends the drawing. Finishing and cancelling both return to the
 * idle state, in which events are ignored. Positions stay in client coordinates until the end,
 * when the scroll offset taken at the start turns them into plot coordinates.
 */
#include "windows/plot/plot_new_objects.h"

#include <algorithm>
#include <cstdlib>

#include "core/alerts.h"
#include "core/drawing_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_small_ints.h"

namespace zol {

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Green = 0x00FF00;

PlotObjecttype KindOf(DrawTool tool) {
  switch (tool) {
    case DrawTool::Line: return PlotObjecttype::PLine;
    case DrawTool::Box: return PlotObjecttype::PBox;
    case DrawTool::Ellipse: return PlotObjecttype::PCircle;
    default: return PlotObjecttype::PPolyLine;
  }
}

int Sign(long long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

std::unique_ptr<PlotObjectRec> NewObjectSettings(DrawTool tool) {
  const PlotObjecttype kind = KindOf(tool);
  const ObjectItemList& objects = *WorkingPlot.PlotObjectList;
  // The list is walked from its end, so the latest object of the kind supplies the values. Its
  // rectangle is copied too, but Finish replaces it.
  if (kind != PlotObjecttype::PPolyLine)
    for (auto earlier = objects.rbegin(); earlier != objects.rend(); ++earlier)
      if ((*earlier)->ObjectType == kind) {
        auto copy = std::make_unique<PlotObjectRec>(**earlier);
        // Both flags belong to the earlier object and would otherwise carry over to the new one.
        copy->IsZoomPlotObj = false;
        copy->Selected = false;
        return copy;
      }
  auto object = std::make_unique<PlotObjectRec>();
  object->ObjectType = kind;
  object->LineNo = 1;
  object->LineColor = 0;
  object->ArrowHead = ArrowHeadType::none;
  object->AspectRatio = 1.0f;
  switch (tool) {
    case DrawTool::Line:
      object->FillColor = 0;
      object->Curvature = 3;
      object->SingleArrow = true;
      break;
    case DrawTool::Box:
    case DrawTool::Ellipse:
      object->FillColor = White;
      object->Curvature = 0;
      object->SingleArrow = true;
      break;
    default:
      object->FillColor = tool == DrawTool::Polygon ? Green : White;
      object->Curvature = 3;
      object->SingleArrow = tool == DrawTool::PolyLine;
      object->WindowNo = static_cast<SmallInt>(WorkingPlot.PlotWindowNo);
      // Finish writes the points through Pts, so it has to exist before the drawing ends.
      object->Pts.emplace();
      break;
  }
  return object;
}

// The smaller offset is dropped when it is less than half the larger one; otherwise the line
// becomes diagonal with the length of dx. From (0, 0), the point (40, 10) gives (40, 0) and (40,
// -30) gives (40, -40).
PlotPoint ConstrainLine(PlotPoint from, PlotPoint to) {
  const long long dx = to.X - from.X, dy = to.Y - from.Y;
  if (2 * std::llabs(dy) < std::llabs(dx)) return {to.X, from.Y};
  if (2 * std::llabs(dx) < std::llabs(dy)) return {from.X, to.Y};
  return {to.X, static_cast<std::int32_t>(from.Y + Sign(dx * dy) * dx)};
}

// The smaller offset sets both sides: from (0, 0), both (30, 50) and (50, 30) give (30, 30).
PlotPoint ConstrainSquare(PlotPoint from, PlotPoint to) {
  const int dx = to.X - from.X, dy = to.Y - from.Y;
  if (std::abs(dx) < std::abs(dy)) return {to.X, from.Y + dx};
  return {from.X + dy, to.Y};
}

bool ObjectDrawing::Start(DrawTool tool, SmallPoint scroll) {
  Cancel();
  const PlotObjecttype kind = KindOf(tool);
  // An object of the button's kind selected: its dialog, not a new one.
  if (NObjectItemsSelected() > 0 && WorkingPlot.FirstSelectedType == PSelectType::PObject &&
      SelectedObjectPtr && SelectedObjectPtr->ObjectType == kind)
    return false;
  if (Printing) return false;
  UnselectAll();
  ClearUndo();
  // The undo copy must come before Finish appends the new object to the same list.
  MakeUndo(UPlotObjects);
  tool_ = tool;
  scroll_ = scroll;
  object_ = NewObjectSettings(tool);
  started_ = false;
  points_.clear();
  // Neither Finish nor Cancel clears this time, so without the reset a quick first release could
  // end a new poly-line at once.
  lastRelease_.reset();
  return true;
}

void ObjectDrawing::Press(PlotPoint at, bool left, bool insideClient, bool onToolBar) {
  if (!Active()) return;
  if (!left) {
    Cancel();
    return;
  }
  // Later left presses of a poly-line do nothing, as its points are taken on release. The tests
  // below therefore apply to the first press alone.
  if (started_) return;
  // A first press outside the client area or on the tool bar cancels.
  if (!insideClient || onToolBar) {
    Cancel();
    return;
  }
  started_ = true;
  start_ = end_ = at;
}

void ObjectDrawing::Move(PlotPoint at, bool shift) {
  if (!Active() || !started_) return;
  if (!shift)
    end_ = at;
  else if (tool_ == DrawTool::Box || tool_ == DrawTool::Ellipse)
    end_ = ConstrainSquare(start_, at);
  else
    end_ = ConstrainLine(IsPoly() && !points_.empty() ? points_.back() : start_, at);
}

void ObjectDrawing::Release(PlotPoint at, std::uint64_t time, bool shift) {
  if (!Active() || !started_) return;
  // Going through Move brings end_ to the release position with Shift applied, even if no move
  // came before.
  Move(at, shift);
  if (!IsPoly()) {
    Finish();
    return;
  }
  const PlotPoint p = end_;
  bool end = false;
  // A release at most one pixel from the last point in both directions ends the figure without
  // storing a second, nearly equal point.
  if (!points_.empty() && std::abs(p.X - points_.back().X) < 2 &&
      std::abs(p.Y - points_.back().Y) < 2) {
    end = true;
  } else if (static_cast<int>(points_.size()) >= MaxPolyPoints) {
    ShowAlert(GetMessageText(ErrTooManyPolylinePoints), AlertWarning, true);
    end = true;
  }
  if (!end) points_.push_back(p);
  // Two releases less than 100 ms apart also end a poly-line; here the second point, if it was
  // added above, stays.
  if (tool_ == DrawTool::PolyLine && lastRelease_ && time - *lastRelease_ < 100) end = true;
  // A polygon closes near its first point: with that at (100, 100), a release at (103, 98) ends
  // it, and the last stored point becomes exactly (100, 100).
  if (tool_ == DrawTool::Polygon && points_.size() > 2 && std::abs(p.X - points_.front().X) < 4 &&
      std::abs(p.Y - points_.front().Y) < 4) {
    end = true;
    points_.back() = points_.front();
  }
  lastRelease_ = time;
  start_ = p;
  if (end) Finish();
}

void ObjectDrawing::Enter() {
  // Only the points already released are kept; the moving end shown by Rubber is not added.
  if (Active() && IsPoly() && started_) Finish();
}

void ObjectDrawing::Escape() { Cancel(); }

std::vector<PlotPoint> ObjectDrawing::Rubber() const {
  if (!Active() || !started_) return {};
  if (!IsPoly()) return {start_, end_};
  std::vector<PlotPoint> rubber = points_;
  // Until the first release no point is stored, so the pressed position stands in for it.
  if (rubber.empty()) rubber.push_back(start_);
  rubber.push_back(end_);
  return rubber;
}

void ObjectDrawing::Finish() {
  PlotObjectRec& object = *object_;
  if (IsPoly()) {
    // A poly-line of fewer than 2 points could be neither drawn nor hit.
    if (points_.size() < 2) {
      Cancel();
      return;
    }
    object.NPts = static_cast<SmallInt>(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i)
      (*object.Pts)[i] = {points_[i].X + scroll_.X, points_[i].Y + scroll_.Y};
    UpdatePolyBounds(object);
  } else {
    object.theRect = {ClampedSmall(start_.X + scroll_.X), ClampedSmall(start_.Y + scroll_.Y),
                      ClampedSmall(end_.X + scroll_.X), ClampedSmall(end_.Y + scroll_.Y)};
  }
  // UpdatePolyBounds has to run before this copy, since it works from the points just written.
  object.myCopyRect = object.theRect;
  WorkingPlot.PlotObjectList->push_back(std::move(object_));
  tool_ = DrawTool::None;
  started_ = false;
  points_.clear();
  DocumentSaved = false;
  PlotView().Repaint();
}

void ObjectDrawing::Cancel() {
  if (!Active()) return;
  object_.reset();
  tool_ = DrawTool::None;
  started_ = false;
  points_.clear();
  PlotView().Repaint();
}

}  // namespace zol
