#include "plot/qt/plot_picture_export.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <string_view>

#include "core/message_ids.h"
#include "plot/curve_drawing.h"
#include "plot/picture_file.h"
#include "plot/plot_display.h"
#include "plot/plot_drawing_state.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/painter_canvas.h"
#include "plot/tiff_writer.h"

namespace zol {

namespace {

constexpr int ScreenDpi = 96;
// The smoothed curves of pictures are sampled as finely as printed ones.
constexpr std::int32_t PictureSmoothingSamples = 205;

void DrawPlot(QPaintDevice& device) {
  QPainter painter(&device);
  SmoothingSampleCount = PictureSmoothingSamples;
  ClipRgn = {};
  PainterCanvas canvas(painter);
  DisplayPlot(canvas);
}

TiffBitmap TiffOf(const QImage& bitmap) {
  QImage image = bitmap;
  if (image.format() != QImage::Format_Mono) image = image.convertToFormat(QImage::Format_RGB888);
  TiffBitmap tiff;
  tiff.Width = image.width();
  tiff.Height = image.height();
  const bool mono = image.format() == QImage::Format_Mono;
  tiff.BitsPerPixel = mono ? 1 : 24;
  tiff.BytesPerLine = static_cast<int>(image.bytesPerLine());
  tiff.Pixels.resize(std::size_t(tiff.BytesPerLine) * tiff.Height);
  for (int y = 0; y < tiff.Height; ++y) {
    const uchar* row = image.constScanLine(y);
    std::uint8_t* out = &tiff.Pixels[std::size_t(y) * tiff.BytesPerLine];
    if (mono) {
      // Black is zero: bit 1 is a white pixel.
      const bool whiteIsOne = qGray(image.color(1)) > qGray(image.color(0));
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

}  // namespace

QImage DrawPlotBitmap(QSize size, bool color) {
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.setDotsPerMeterX(qRound(ScreenDpi / 0.0254));
  image.setDotsPerMeterY(qRound(ScreenDpi / 0.0254));
  image.fill(Qt::white);
  DrawPlot(image);
  if (!color) return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  return image.convertToFormat(QImage::Format_RGB888);
}

int WriteBitmapPicture(const QImage& bitmap, PictureKind kind, const std::string& fileName,
                       int quality, bool color, std::string& errorText) {
  if (kind == PictureKind::Tiff) return BitmapToTiffFile(fileName, TiffOf(bitmap));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, kind == PictureKind::Jpeg  ? "jpeg"
                               : kind == PictureKind::Png ? "png"
                                                          : "bmp");
  QImage image = bitmap;
  if (kind == PictureKind::Jpeg) {
    writer.setQuality(quality & 0xFF);
    image = bitmap.convertToFormat(color ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
  }
  if (!writer.write(image)) {
    errorText = writer.errorString().toStdString();
    return kind == PictureKind::Jpeg ? ErrJpegUnexpected : ErrCannotWriteFile;
  }
  return WritePictureFile(fileName, std::string_view(bytes.constData(), bytes.size()));
}

QByteArray DrawPlotSvg(QSize size, double unitsPerPixel, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(qRound(ScreenDpi * unitsPerPixel));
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
    const int dpi = qRound(ScreenDpi * unitsPerPixel);
    pdf.setResolution(dpi);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    DrawPlot(pdf);
  }
  return bytes;
}

std::vector<std::uint8_t> DrawPlotMetafile(QSize size, double unitsPerPixel, const QString& title,
                                           const std::string& comment) {
  EmfDevice metafile(size, unitsPerPixel, "ZOL", title);
  DrawPlot(metafile);
  metafile.AddComment(comment);
  return metafile.Finish();
}

}  // namespace zol
