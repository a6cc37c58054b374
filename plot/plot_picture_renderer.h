// What the copies of a plot need drawn and encoded: the working copy's
// plot, already mapped onto the picture with DrawScale set, drawn into a
// bitmap file's bytes, an SVG or PDF drawing or an enhanced metafile.  The
// windowed program registers the renderer that draws through Qt
// (plot/qt/plot_picture_export.h); the default draws nothing, so that a
// program without pictures makes none.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "plot/picture_kinds.h"
#include "plot/plot_canvas.h"

namespace zol {

// A bitmap file's bytes, or why there are none.
struct EncodedBitmap {
  std::string Bytes;
  // 0; 199 when the bitmap cannot be made; 615 when the encoder failed,
  // with its words in ErrorText.
  int Message = 0;
  std::string ErrorText;
};

class PlotPictureRenderer {
 public:
  virtual ~PlotPictureRenderer() = default;
  // Pictures can be drawn; false without a renderer.
  virtual bool Available() { return false; }
  // The clipboard can take them: false in a run without a display.
  virtual bool ClipboardAvailable() { return false; }
  // The plot on a white bitmap of width × height pixels, in colour (24 bits)
  // or black and white (1 bit; JPEG grey), as the file of the kind (Bitmap,
  // Jpeg, Png or Tiff), JPEG at quality.
  virtual EncodedBitmap Bitmap(PictureKind /*kind*/, int /*width*/, int /*height*/, bool /*color*/,
                               int /*quality*/) {
    return {{}, WarnPlotCopiedAsPicture, {}};
  }
  // The plot as the drawing of the kind (Metafile, Svg or Pdf) of width ×
  // height logical units, unitsPerPixel to a screen pixel; a metafile has
  // the description "ZOL" and title and the comment record comment.
  virtual std::string Drawing(PictureKind /*kind*/, int /*width*/, int /*height*/,
                              double /*unitsPerPixel*/, const std::string& /*title*/,
                              const std::string& /*comment*/) {
    return {};
  }
  // The date and time as the locale writes them (short date, long time).
  virtual std::string DateTimeText() { return {}; }
  // A picture (the bytes of an enhanced metafile) as an SVG drawing, for
  // the print job's page, which takes vector drawings; nothing when it
  // cannot be converted.
  virtual std::optional<std::string> PictureSvg(const std::vector<std::uint8_t>& /*metafile*/) {
    return std::nullopt;
  }
  // A white bitmap of width x height with draw's figures on it, drawn with
  // the pen and brush given; a device without bitmaps (a printer's page)
  // draws turned shapes through it.  Without a renderer the bitmap stays
  // white.
  virtual RgbBitmap FigureBitmap(int width, int height, CanvasPen /*pen*/, BrushStyle /*brush*/,
                                 TColor /*brushColor*/,
                                 const std::function<void(PlotCanvas&)>& /*draw*/) {
    return RgbBitmap(width, height);
  }
  // Width in pixels of text in plot font fontNo at pixel size and style, as
  // the screen draws it.  Without fonts to measure, the equation font's
  // average character width grown to the size.
  virtual int TextWidth(int fontNo, int size, int style, const std::string& text);
  // Lends measure a canvas that measures text as the screen does, so that a
  // picture of a plot no window has drawn has the window's text sizes.
  // Without fonts to measure nothing is lent.
  virtual void MeasureOnScreenCanvas(const std::function<void(PlotCanvas&)>& /*measure*/) {}
  // The enhanced metafile of one bitmap record holding a plain image; nothing
  // for bytes that are no image.
  virtual std::optional<std::vector<std::uint8_t>> ImageToMetafile(const std::string& /*image*/) {
    return std::nullopt;
  }
};

HandlerSlot<PlotPictureRenderer>& PlotPictureRenderers();

}  // namespace zol
