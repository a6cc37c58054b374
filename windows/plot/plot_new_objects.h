// Drawing a new graphic object on the shown plot with the mouse: a line, a
// rectangle, an ellipse, an open poly-line or a closed polygon.  The window
// feeds its mouse and key events in while the object is drawn; the drawing
// keeps the object being made and the rubber figure to show, and appends
// the object to the plot when it ends.  A cancelled object leaves nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "plot/plot_records.h"

namespace zol {

enum class DrawTool : std::uint8_t { None, Line, Box, Ellipse, PolyLine, Polygon };

// A new object's values: copied from the last earlier line (for a line) or
// object of the same kind (rectangle, ellipse), else the defaults of its
// kind; a poly-line or polygon always takes the defaults.
std::unique_ptr<PlotObjectRec> NewObjectSettings(DrawTool tool);

// Shift while drawing: a line or segment becomes horizontal, vertical or
// diagonal; a rectangle or ellipse a square.
PlotPoint ConstrainLine(PlotPoint from, PlotPoint to);
PlotPoint ConstrainSquare(PlotPoint from, PlotPoint to);

class ObjectDrawing {
 public:
  // What a tool-bar button does: with an object of the button's kind
  // selected nothing is drawn and the answer is false (the caller opens
  // that object's dialog and then clears the selection); otherwise the
  // selection is cleared, undo copies of the objects are made and drawing
  // starts.
  bool Start(DrawTool tool, SmallPoint scroll);
  bool Active() const { return tool_ != DrawTool::None; }
  DrawTool Tool() const { return tool_; }

  // Mouse and key events in client coordinates.  insideClient: the press
  // lies in the client area; onToolBar: on the floating tool bar.
  void Press(PlotPoint at, bool left, bool insideClient, bool onToolBar);
  void Move(PlotPoint at, bool shift);
  // time: the event's time stamp in milliseconds.
  void Release(PlotPoint at, std::uint64_t time, bool shift);
  void Enter();
  void Escape();

  // The figure to show over the plot in client coordinates: a line's two
  // ends, a box's two corners, or a poly-line's points with the moving end;
  // empty before the first press.
  std::vector<PlotPoint> Rubber() const;
  // The object being made (nullptr when none), for its colours.
  const PlotObjectRec* Object() const { return object_.get(); }

 private:
  void Finish();
  void Cancel();
  bool IsPoly() const { return tool_ == DrawTool::PolyLine || tool_ == DrawTool::Polygon; }

  DrawTool tool_ = DrawTool::None;
  SmallPoint scroll_;
  std::unique_ptr<PlotObjectRec> object_;
  bool started_ = false;
  PlotPoint start_, end_;
  std::vector<PlotPoint> points_;
  std::optional<std::uint64_t> lastRelease_;
};

}  // namespace zol
