// The working copy's plot drawn into pictures: a bitmap, an SVG or PDF
// file, or an enhanced metafile, once the picture copy has mapped the plot
// onto the picture (windows/plot/plot_picture_copy.h) and set DrawScale.
// Bitmaps are encoded as BMP, JPEG, PNG or TIFF files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/picture_kinds.h"
#include "plot/plot_picture_renderer.h"
#include "plot/tiff_writer.h"

namespace zol {

// The bitmap as a TIFF writer's bitmap: 1 bit for a black-and-white one,
// else 24 bits.
TiffBitmap TiffOf(const QImage& bitmap);

// The image encoded as format ("png", "jpeg", "bmp"; quality -1 the
// encoder's own), in memory for a whole-file write; nullopt when the encoder
// fails.
std::optional<std::string> EncodedImage(const QImage& image, const char* format, int quality = -1);

// A picture's bytes written whole (WritePictureFile) for the windows' views:
// 0, or the message of the cause with the old file kept.
int WritePictureBytes(const std::string& fileName, std::string_view bytes);

// The plot on a white bitmap of that size: 24-bit colour, or black and
// white (1 bit) without colour.
QImage DrawPlotBitmap(QSize size, bool color);

// The plot as an SVG drawing or a one-page PDF of that size in logical
// units, unitsPerPixel of them to a screen pixel.
QByteArray DrawPlotSvg(QSize size, double unitsPerPixel, const QString& title);
QByteArray DrawPlotPdf(QSize size, double unitsPerPixel, const QString& title);

// The plot as an enhanced metafile, its description "ZOL", the title, and
// the comment record's text after the drawing.
std::vector<std::uint8_t> DrawPlotMetafile(QSize size, double unitsPerPixel, const QString& title,
                                           const std::string& comment);

// The renderer of the windowed program: draws through the plot canvas on
// QImage, QSvgGenerator, QPdfWriter and the metafile writer.
class QtPlotPictureRenderer : public PlotPictureRenderer {
 public:
  bool Available() override { return true; }
  bool ClipboardAvailable() override;
  EncodedBitmap Bitmap(PictureKind kind, int width, int height, bool color, int quality) override;
  std::string Drawing(PictureKind kind, int width, int height, double unitsPerPixel,
                      const std::string& title, const std::string& comment) override;
  std::string DateTimeText() override;
  int TextWidth(int fontNo, int size, int style, const std::string& text) override;
  void MeasureOnScreenCanvas(const std::function<void(PlotCanvas&)>& measure) override;
  std::optional<std::vector<std::uint8_t>> ImageToMetafile(const std::string& image) override;
  std::optional<std::string> PictureSvg(const std::vector<std::uint8_t>& metafile) override;
  RgbBitmap FigureBitmap(int width, int height, CanvasPen pen, BrushStyle brush, TColor brushColor,
                         const std::function<void(PlotCanvas&)>& draw) override;
};

// Without an application object (a run without a display), one on the
// offscreen platform, for the fonts and their metrics.
void EnsurePictureApplication();

}  // namespace zol
