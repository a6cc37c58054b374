// The geometry of a picture of the working copy's plot: the plot, its text
// items and its objects mapped onto the picture at the copy's DrawScale,
// and put back exactly when the copy ends.  A point (x, y) is mapped to
//   x' = trunc((x - PlotMinMax.Left) * DrawScale) + PlotMinMax.Left + 250
// (y likewise from PlotMinMax.Top), and the picture is the extent of the
// plot's corners 40 pixels out (80 more on the right for a band plot's
// legend) shifted to (20, 0), with 40 and 20 pixels more of width and height.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/types.h"
#include "windows/plot/kept_plot.h"

namespace zol {

// A bitmap larger than this many bytes (4 a pixel) is not made: message 199.
extern std::size_t PictureBitmapMemoryLimit;

struct PictureSize2D {
  int Width = 0;
  int Height = 0;
};

// One copy of the working copy's plot.  Making it starts every mode:
// LastCopyTextObjectWindow is the plot's number, PlotMinMax the plot's
// extent (PrepareCopy) and the plot is kept.  Destroying it is the clean-up:
// the plot put back, DrawScale 1, and CopyingPicture, DrawingBitmap,
// doingBitMap and ToClip clear.
class PlotPictureCopy {
 public:
  PlotPictureCopy();
  ~PlotPictureCopy();
  PlotPictureCopy(const PlotPictureCopy&) = delete;
  PlotPictureCopy& operator=(const PlotPictureCopy&) = delete;

  // Maps the plot for a picture at scale (DrawScale from now on) and answers
  // the picture's size in pixels.  bitmap: the picture is a bitmap
  // (DrawingBitmap and doingBitMap set, PlotMinMax emptied).
  PictureSize2D MapForPicture(Extended scale, bool bitmap);
  // Puts the plot back as it was kept, DrawScale 1; the flags stay until
  // the copy ends.  For a metafile PlotMinMax is then the extent of the
  // plot's corners and its items' far corners.
  void Restore();

 private:
  KeptPlot kept_;
  bool mapped_ = false;
  bool bitmap_ = false;
};

// The extent of the plot for a copy (PrepareCopy): its rectangle 25 pixels
// out (20 on the right below), its text items and its objects.
void PrepareCopy();

}  // namespace zol
