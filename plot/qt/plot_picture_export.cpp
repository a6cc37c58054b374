/*
 * Draws the plot held in the program's global state as pixels, SVG, PDF or an enhanced metafile
 * and returns the result. DrawPlot is the common step: a function sets up a paint device at the
 * wanted resolution, lets DrawPlot paint on it, and reads the output once its painter has ended.
 * Renderer methods that paint or decode call EnsurePictureApplication first, because Qt needs an
 * application object for fonts; code calling the free drawing functions directly has to see to
 * that itself.
 */
#include "plot/qt/plot_picture_export.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cstdio>

#include "core/equation_fonts.h"
#include "core/message_ids.h"
#include "core/qt/print_targets.h"
#include "platform/qt/qt_text.h"
#include "plot/curve_drawing.h"
#include "plot/formatted_text.h"
#include "plot/picture_file.h"
#include "plot/plot_display.h"
#include "plot/plot_drawing_state.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/painter_canvas.h"
#include "plot/qt/picture_player.h"
#include "plot/tiff_writer.h"

namespace zol {

namespace {

// The smoothed curves of pictures are sampled as finely as printed ones.
constexpr std::int32_t PictureSmoothingSamples = 205;

// The globals have to be set before DisplayPlot runs, and nothing here puts their old values back.
// The painter ends on return, so the device's output is complete when the caller goes on.
void DrawPlot(QPaintDevice& device) {
  QPainter painter(&device);
  SmoothingSampleCount = PictureSmoothingSamples;
  ClipRgn = {};
  PainterCanvas canvas(painter);
  DisplayPlot(canvas);
}

}  // namespace

TiffBitmap TiffOf(const QImage& bitmap) {
  QImage image = bitmap;
  if (image.format() != QImage::Format_Mono) image = image.convertToFormat(QImage::Format_RGB888);
  TiffBitmap tiff;
  tiff.Width = image.width();
  tiff.Height = image.height();
  const bool mono = image.format() == QImage::Format_Mono;
  tiff.BitsPerPixel = mono ? 1 : 24;
  // Qt's padding of each row to four bytes is taken over: a 24-bit row of 5 pixels has 16 bytes,
  // not 15.
  tiff.BytesPerLine = static_cast<int>(image.bytesPerLine());
  tiff.Pixels.resize(std::size_t(tiff.BytesPerLine) * tiff.Height);
  for (int y = 0; y < tiff.Height; ++y) {
    const uchar* row = image.constScanLine(y);
    std::uint8_t* out = &tiff.Pixels[std::size_t(y) * tiff.BytesPerLine];
    if (mono) {
      // Black is zero: bit 1 is a white pixel.
      const bool whiteIsOne = qGray(image.color(1)) > qGray(image.color(0));
      // The colour table tells which bit value is white; if it is 0, the bits are flipped, so 0xF0
      // becomes 0x0F. The cast drops the bits added by integer promotion.
      for (int i = 0; i < tiff.BytesPerLine; ++i)
        out[i] = static_cast<std::uint8_t>(whiteIsOne ? row[i] : ~row[i]);
    } else {
      // Blue, green, red, as a device-independent bitmap holds them.
      for (int x = 0; x < tiff.Width; ++x) {
        out[3 * x] = row[3 * x + 2];
        out[3 * x + 1] = row[3 * x + 1];
        out[3 * x + 2] = row[3 * x];
      }
    }
  }
  return tiff;
}

QImage DrawPlotBitmap(QSize size, bool color) {
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;
  // At 96 dots per inch this is 3780 dots per metre. It has to be set before drawing, as the
  // canvas takes its resolution from the device.
  image.setDotsPerMeterX(qRound(ScreenDpi() / 0.0254));
  image.setDotsPerMeterY(qRound(ScreenDpi() / 0.0254));
  image.fill(Qt::white);
  DrawPlot(image);
  // Drawn in colour and reduced afterwards; the threshold makes each pixel black or white by its
  // own brightness, with no dither pattern.
  if (!color) return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  return image.convertToFormat(QImage::Format_RGB888);
}

std::optional<std::string> EncodedImage(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(image)) return std::nullopt;
  return bytes.toStdString();
}

int WritePictureBytes(const std::string& fileName, std::string_view bytes) {
  return WritePictureFile(fileName, bytes);
}

QByteArray DrawPlotSvg(QSize size, double unitsPerPixel, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  // QSvgGenerator opens the buffer itself when painting begins, and the document is complete when
  // DrawPlot's painter ends.
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(qRound(ScreenDpi() * unitsPerPixel));
  svg.setTitle(title);
  DrawPlot(svg);
  return bytes;
}

QByteArray DrawPlotPdf(QSize size, double unitsPerPixel, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setCreator("ZOL");
    const int dpi = qRound(ScreenDpi() * unitsPerPixel);
    pdf.setResolution(dpi);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The page in points that gives back the size in device units: 1920 units at 960 dots per inch
    // are 144 points. ExactMatch keeps Qt from replacing it by a similar standard page.
    pdf.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    DrawPlot(pdf);
  }
  return bytes;
}

std::vector<std::uint8_t> DrawPlotMetafile(QSize size, double unitsPerPixel, const QString& title,
                                           const std::string& comment) {
  EmfDevice metafile(size, unitsPerPixel, ScreenDpi(), "ZOL", title);
  DrawPlot(metafile);
  metafile.AddComment(comment);
  return metafile.Finish();
}

void EnsurePictureApplication() {
  // With an application already there nothing changes, its message handler included. Otherwise the
  // handler goes in before the application is made, so that messages from its start are dropped
  // too.
  if (QGuiApplication::instance()) return;
  // The platform's remarks (no runtime folder and the like) are no output
  // of a run without a display.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  // QGuiApplication refers to argc and argv for as long as it lives, so both are static; the count
  // matches the three strings before the null pointer.
  static int argc = 3;
  static char program[] = "zol", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {program, option, platform, nullptr};
  // Kept to the end of the process: Qt's own clean-up runs after it.
  new QGuiApplication(argc, argv);
}

// Asks without creating an application; a call of EnsurePictureApplication here would make the
// answer always true.
bool QtPlotPictureRenderer::ClipboardAvailable() { return QGuiApplication::instance() != nullptr; }

EncodedBitmap QtPlotPictureRenderer::Bitmap(PictureKind kind, int width, int height, bool color,
                                            int quality) {
  EnsurePictureApplication();
  EncodedBitmap result;
  const QImage image = DrawPlotBitmap(QSize(width, height), color);
  if (image.isNull()) {
    result.Message = WarnPlotCopiedAsPicture;
    return result;
  }
  if (kind == PictureKind::Tiff) {
    result.Bytes = BitmapToTiffStream(TiffOf(image));
    return result;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, kind == PictureKind::Jpeg  ? "jpeg"
                               : kind == PictureKind::Png ? "png"
                                                          : "bmp");
  QImage encoded = image;
  if (kind == PictureKind::Jpeg) {
    // Only the low byte counts: 331 (0x14B) gives 75 (0x4B).
    writer.setQuality(quality & 0xFF);
    // JPEG has no one-bit pixels, so the black and white image is stored as grey.
    encoded = image.convertToFormat(color ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
  }
  if (!writer.write(encoded)) {
    result.Message = ErrJpegUnexpected;
    result.ErrorText = writer.errorString().toStdString();
    return result;
  }
  result.Bytes = bytes.toStdString();
  return result;
}

int QtPlotPictureRenderer::TextWidth(int fontNo, int size, int style, const std::string& text) {
  int width = 0;
  MeasureOnScreenCanvas([&](PlotCanvas& canvas) {
    canvas.SelectFont(fontNo, 1, size, 0, 0, 0, style);
    // The measuring function runs before MeasureOnScreenCanvas returns, so width can be captured
    // by reference.
    width = TextWidthP(canvas, text);
  });
  return width;
}

void QtPlotPictureRenderer::MeasureOnScreenCanvas(const std::function<void(PlotCanvas&)>& measure) {
  EnsurePictureApplication();
  // One pixel is enough, as measuring needs the device's metrics and not its area.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  measure(canvas);
}

std::string QtPlotPictureRenderer::Drawing(PictureKind kind, int width, int height,
                                           double unitsPerPixel, const std::string& title,
                                           const std::string& comment) {
  EnsurePictureApplication();
  const QSize size(width, height);
  const QString caption = ToQString(title);
  if (kind == PictureKind::Svg) return DrawPlotSvg(size, unitsPerPixel, caption).toStdString();
  if (kind == PictureKind::Pdf) return DrawPlotPdf(size, unitsPerPixel, caption).toStdString();
  // Kinds other than SVG and PDF end here, and only this format takes the comment.
  const std::vector<std::uint8_t> metafile =
      DrawPlotMetafile(size, unitsPerPixel, caption, comment);
  // Copied as a range, so zero bytes in the metafile do not end the string.
  return {metafile.begin(), metafile.end()};
}

std::string QtPlotPictureRenderer::DateTimeText() { return PrintDateTimeText(); }

std::optional<std::vector<std::uint8_t>> QtPlotPictureRenderer::ImageToMetafile(
    const std::string& image) {
  EnsurePictureApplication();
  const QImage decoded = QImage::fromData(reinterpret_cast<const uchar*>(image.data()),
                                          static_cast<int>(image.size()));
  if (decoded.isNull()) return std::nullopt;
  // One logical unit a pixel at the picture's own size.
  EmfDevice metafile(decoded.size(), PictureFudge, ScreenDpi(), "ZOL", "Picture");
  {
    // The inner scope ends the painter before Finish is called.
    QPainter painter(&metafile);
    painter.drawImage(QPoint(0, 0), decoded);
  }
  return metafile.Finish();
}

std::optional<std::string> QtPlotPictureRenderer::PictureSvg(
    const std::vector<std::uint8_t>& metafile) {
  const std::optional<QByteArray> svg = MetafileToSvg(metafile);
  if (!svg) return std::nullopt;
  return svg->toStdString();
}

RgbBitmap QtPlotPictureRenderer::FigureBitmap(int width, int height, CanvasPen pen,
                                              BrushStyle brush, TColor brushColor,
                                              const std::function<void(PlotCanvas&)>& draw) {
  // The qualifier picks the free function; without it the member would call itself without end.
  return zol::FigureBitmap(width, height, pen, brush, brushColor, draw);
}

}  // namespace zol
