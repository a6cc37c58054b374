/*
 * Moves the working plot into picture coordinates and back again. A copy first measures the texts
 * and works out the plot's extent, then keeps the plot; mapping overwrites the kept items in
 * place, and restoring brings them back. The mapping starts from PlotMinMax, so the extent has to
 * be prepared first, and a second mapping needs a restore in between because it would otherwise
 * start from mapped positions. WorkingPlot, PlotMinMax, DrawScale and the copy flags are shared
 * with the drawing code.
 */
#include "windows/plot/plot_picture_copy.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/global_reset.h"
#include "plot/formatted_text.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_small_ints.h"

namespace zol {

namespace {
// Two gigabytes: QImage holds no more.
constexpr std::size_t DefaultBitmapMemoryLimit = std::size_t{1} << 31;
}  // namespace

std::size_t PictureBitmapMemoryLimit = DefaultBitmapMemoryLimit;

namespace {

// The limit is a writable global, so a changed value lasts until this hook runs. At 4 bytes a
// pixel the default admits a square of 23170 pixels a side, but not one of 23171.
void ResetPictureCopyState() { PictureBitmapMemoryLimit = DefaultBitmapMemoryLimit; }
ZOL_RESET_HOOK(ResetPictureCopyState)

// Where the picture's points start.
constexpr int PictureOrigin = 250;
// The margins of a bitmap around the plot rectangle, and the room of a band
// plot's colour legend.
constexpr int BitmapMargin = 40;
constexpr int BandLegendRoom = 80;
constexpr int LeftRoom = 20;

// The edges start inside out, so the first point widened sets all four. This holds for coordinates
// within a million either way of zero.
struct Extent {
  long long Left = 1000000, Top = 1000000, Right = -1000000, Bottom = -1000000;
  void Widen(long long x, long long y) {
    Left = std::min(Left, x);
    Top = std::min(Top, y);
    Right = std::max(Right, x);
    Bottom = std::max(Bottom, y);
  }
};

// The first plot decides for the whole window. Without one the answer is Both, so neither the
// polar nor the banded rules apply.
PlotTypeInd FirstPlotType() {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  return first ? first->PlotType : PlotTypeInd::Both;
}

// Text items no window has drawn yet keep the edges that mark them
// unmeasured; they are measured as the screen would, so that the picture of
// a plot is the same whether or not a window drew it.
void MeasureUnmeasuredTexts() {
  PlotWorkingCopy& w = WorkingPlot;
  const bool unmeasured = std::any_of(w.PlotTextList->begin(), w.PlotTextList->end(),
                                      [](const auto& text) { return IsUnmeasured(*text); });
  if (!unmeasured) return;
  // One unmeasured item is enough to have all of them measured again.
  PlotPictureRenderers().Get().MeasureOnScreenCanvas([&](PlotCanvas& canvas) {
    for (auto& text : *w.PlotTextList) MeasureFormattedText(canvas, false, *text);
  });
}

}  // namespace

void PrepareCopy() {
  PlotWorkingCopy& w = WorkingPlot;
  // The extent below reads the text rectangles, so measuring comes first.
  MeasureUnmeasuredTexts();
  const SmallRect clip = w.PlotWInfo.PlotClipRect;
  PlotMinMax = {1000, 1000, 0, 0};
  w.H0 = clip.Left;
  w.VMax = clip.Top;
  w.HMax = clip.Right;
  w.V0 = clip.Bottom;
  // A polar plot reaches down by its width, rounded down to an even number: H0 100, HMax 401 and
  // VMax 50 give a bottom of 350. This is an assignment, so it must precede the widening calls.
  if (FirstPlotType() == PlotTypeInd::PolarPlot)
    PlotMinMax.Bottom = 2 * ((w.HMax - w.H0) / 2) + w.VMax;
  FillPlotMinMax(w.H0 - 25, w.VMax - 25);
  FillPlotMinMax(w.HMax + 20, w.V0 + 25);
  FillPlotMinMax(w.HMax + 25, w.VMax - 25);
  for (const auto& text : *w.PlotTextList) {
    FillPlotMinMax(text->theRect.Left, text->theRect.Top);
    FillPlotMinMax(text->theRect.Right, text->theRect.Bottom);
  }
  for (const auto& object : *w.PlotObjectList) {
    FillPlotMinMax(object->theRect.Left, object->theRect.Top);
    FillPlotMinMax(object->theRect.Right, object->theRect.Bottom);
  }
}

PlotPictureCopy::PlotPictureCopy() {
  LastCopyTextObjectWindow = WorkingPlot.PlotWindowNo;
  PrepareCopy();
  // Keeping comes after PrepareCopy, so the state put back later already has the measured texts
  // and the edges taken from the clip rectangle.
  kept_ = KeepPlot();
  CopyingPicture = true;
  ToClip = true;
}

PlotPictureCopy::~PlotPictureCopy() {
  // Restore does nothing if no mapping is in force, so the plot is put back once more below for
  // whatever changed outside a mapping.
  Restore();
  PutBackPlot(kept_);
  CopyingPicture = DrawingBitmap = doingBitMap = ToClip = false;
}

PictureSize2D PlotPictureCopy::MapForPicture(Extended scale, bool bitmap) {
  PlotWorkingCopy& w = WorkingPlot;
  mapped_ = true;
  bitmap_ = bitmap;
  DrawingBitmap = doingBitMap = bitmap;
  DrawScale = scale;
  const TRect from = PlotMinMax;
  Extent e;
  const auto mapX = [&](long long x) {
    return static_cast<long long>((x - from.Left) * scale) + from.Left + PictureOrigin;
  };
  const auto mapY = [&](long long y) {
    return static_cast<long long>((y - from.Top) * scale) + from.Top + PictureOrigin;
  };
  const bool polar = FirstPlotType() == PlotTypeInd::PolarPlot;
  const int legend = FirstPlotType() == PlotTypeInd::BandedPlot ? BandLegendRoom : 0;
  e.Widen(mapX(w.H0 - BitmapMargin), mapY(w.V0 + BitmapMargin));
  e.Widen(mapX(w.HMax + BitmapMargin + legend),
          mapY(polar ? w.HMax + w.VMax - w.H0 + BitmapMargin : w.VMax - BitmapMargin));

  // The plot, its texts and its objects, mapped and widening the extent.
  const auto map = [&](SmallRect& r, bool widen) {
    // The results stay wide here, because they may exceed a small integer until the shift is
    // applied.
    const long long l = mapX(r.Left), t = mapY(r.Top), rr = mapX(r.Right), b = mapY(r.Bottom);
    if (widen) {
      e.Widen(l, t);
      e.Widen(rr, b);
    }
    return std::array<long long, 4>{l, t, rr, b};
  };
  SmallRect plot{w.H0, w.VMax, w.HMax, w.V0};
  const auto p = map(plot, true);
  std::vector<std::array<long long, 4>> texts, objects;
  std::vector<std::vector<std::array<long long, 2>>> points;
  for (auto& text : *w.PlotTextList) {
    // The unmapped rectangle is saved before theRect is overwritten further down.
    text->myCopyRect = text->theRect;
    texts.push_back(map(text->theRect, true));
  }
  for (auto& object : *w.PlotObjectList) {
    object->myCopyRect = object->theRect;
    objects.push_back(map(object->theRect, true));
    // Every object gets an entry, empty unless it is a poly-line with points, so that points[i]
    // stays in step with objects[i].
    points.emplace_back();
    if (object->ObjectType == PlotObjecttype::PPolyLine && object->Pts)
      for (int i = 0; i < object->NPts && i < static_cast<int>(object->Pts->size()); ++i)
        points.back().push_back({mapX((*object->Pts)[i].X), mapY((*object->Pts)[i].Y)});
  }

  // Everything shifted so that the extent starts at (20, 0).
  const long long dx = LeftRoom - e.Left, dy = -e.Top;
  if (bitmap) PlotMinMax = {0, 0, 0, 0};
  // With scale 2, PlotMinMax.Left 75 and H0 100, mapX gives 375 for H0 and 295 for its margin at
  // 60. If nothing lies further left, dx is -275 and H0 becomes 100: the left room of 20 plus
  // twice the margin of 40.
  w.H0 = ClampedSmall(p[0] + dx);
  w.VMax = ClampedSmall(p[1] + dy);
  w.HMax = ClampedSmall(p[2] + dx);
  w.V0 = ClampedSmall(p[3] + dy);
  w.PlotWInfo.PlotClipRect = {w.H0, w.VMax, w.HMax, w.V0};
  // Only the top left corner of a text is mapped into place; its mapped far corner has served the
  // extent alone.
  for (std::size_t i = 0; i < texts.size(); ++i)
    (*w.PlotTextList)[i]->theRect = {ClampedSmall(texts[i][0] + dx), ClampedSmall(texts[i][1] + dy),
                                     999, 999};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    PlotObjectRec& object = *(*w.PlotObjectList)[i];
    object.theRect = {ClampedSmall(objects[i][0] + dx), ClampedSmall(objects[i][1] + dy),
                      ClampedSmall(objects[i][2] + dx), ClampedSmall(objects[i][3] + dy)};
    for (std::size_t k = 0; k < points[i].size(); ++k)
      (*object.Pts)[k] = {ClampedSmall(points[i][k][0] + dx), ClampedSmall(points[i][k][1] + dy)};
  }
  // Continuing the example with HMax 400 and no legend, the extent runs from 295 to 1055 and the
  // width is 800. The cap of 2^30 keeps the conversion to int in range.
  const long long width = e.Right - e.Left + 2 * LeftRoom, height = e.Bottom - e.Top + LeftRoom;
  return {static_cast<int>(std::min(width, 1LL << 30)),
          static_cast<int>(std::min(height, 1LL << 30))};
}

void PlotPictureCopy::Restore() {
  if (!mapped_) return;
  mapped_ = false;
  PutBackPlot(kept_);
  DrawScale = 1;
  // A bitmap copy ends here. For a metafile the extent is worked out from the plot just put back,
  // so this must follow PutBackPlot.
  if (bitmap_) return;
  PlotWorkingCopy& w = WorkingPlot;
  PlotMinMax = {1000, 1000, 0, 0};
  FillPlotMinMax(w.H0, w.VMax);
  FillPlotMinMax(w.HMax, w.V0);
  for (const auto& text : *w.PlotTextList)
    FillPlotMinMax(text->theRect.Right, text->theRect.Bottom);
  for (const auto& object : *w.PlotObjectList)
    FillPlotMinMax(object->theRect.Right, object->theRect.Bottom);
}

}  // namespace zol
