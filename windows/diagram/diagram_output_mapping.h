// A diagram window drawn onto another device (a printed page, a picture):
// its objects and text items are moved into the device's coordinates for
// the drawing and put back afterwards, so that the one paint pass draws
// them there.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

struct DiagramWindowState;
struct DiagramTextRec;

// (x, y) in the diagram lies at (round((x - From.X) × Scale) + To.X,
// round((y - From.Y) × Scale) + To.Y) on the device.
struct OutputMapping {
  Extended Scale = 1;
  PlotPoint From;
  PlotPoint To;
  PlotPoint Map(PlotPoint p) const;
  TRect Map(const TRect& r) const;
};

// While it lives, the window's objects (placed by their variables in use
// mode, as the window shows them) and text items (to be measured again) lie
// in device coordinates, and the window's Device is the mapping, by which
// text items placed by variables find their place; every stored rectangle
// and point is back when it ends.
class ItemsOnDevice {
 public:
  ItemsOnDevice(DiagramWindowState& window, const OutputMapping& mapping);
  ~ItemsOnDevice();
  ItemsOnDevice(const ItemsOnDevice&) = delete;
  ItemsOnDevice& operator=(const ItemsOnDevice&) = delete;

 private:
  DiagramWindowState& window_;
  OutputMapping mapping_;
  std::vector<PlotObjectRec*> objects_;
  std::vector<DiagramTextRec*> items_;
};

}  // namespace zol
