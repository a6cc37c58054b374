/*
 * Renders a diagram window, or just its selection, into the picture formats placed on the
 * clipboard, and turns SVG text into a PNG. The size is settled first; then the same Draw routine
 * paints on a metafile, an SVG and an image device in turn, so the formats show the same content.
 * Each result is returned as a format name with its bytes.
 */
#include "windows/diagram/qt/diagram_clipboard_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "core/clipboard_formats.h"
#include "core/equation_fonts.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/painter_canvas.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// The drawing on one device: the whole window from its extent's corner,
// or the selection from the selection's corner.
void Draw(QPaintDevice& device, DiagramModel& model, DiagramWindowState& window, bool selection) {
  // The painter ends when Draw returns, so callers can read the finished output straight
  // afterwards.
  QPainter painter(&device);
  PainterCanvas canvas(painter);
  if (selection) {
    model.PaintSelection(window, canvas);
  } else {
    model.PaintPicture(window, canvas, 1);
  }
}

// The selection's size: its extent, at least 1 by 1.
QSize SelectionSize(DiagramModel& model, DiagramWindowState& window) {
  const TRect extent = model.SelectionExtent(window);
  // An extent from 40 to 100 gives 60; one with equal edges gives 1, so the devices never get an
  // empty size.
  return QSize(std::max(extent.Right - extent.Left, 1), std::max(extent.Bottom - extent.Top, 1));
}

std::vector<std::uint8_t> Metafile(DiagramModel& model, DiagramWindowState& window, bool selection,
                                   QSize size) {
  EmfDevice metafile(size, 1.0, ScreenDpi(), "ZOL", "Diagram");
  Draw(metafile, model, window, selection);
  return metafile.Finish();
}

}  // namespace

// Gives the selection's metafile alone, without the cost of the SVG and PNG.
std::vector<std::uint8_t> DiagramSelectionMetafile(DiagramModel& model,
                                                   DiagramWindowState& window) {
  return Metafile(model, window, true, SelectionSize(model, window));
}

std::vector<std::pair<std::string, std::string>> DiagramClipboardPictures(
    DiagramModel& model, DiagramWindowState& window, bool selection) {
  QSize size;
  if (selection) {
    size = SelectionSize(model, window);
  } else {
    // The extent of a paint made now, and the margin of the picture.
    QImage scratch(1, 1, QImage::Format_RGB32);
    // The measuring needs a canvas but no visible output, so one pixel is enough. It comes before
    // WholePictureSize, which is read from the window afterwards.
    QPainter painter(&scratch);
    PainterCanvas metrics(painter);
    model.MeasureExtent(window, metrics);
    const TRect whole = model.WholePictureSize(window);
    size = QSize(whole.Right, whole.Bottom);
  }
  std::vector<std::pair<std::string, std::string>> formats;
  {
    const std::vector<std::uint8_t> bytes = Metafile(model, window, selection, size);
    // The string is built from a range and so keeps zero bytes; it is binary data, not text.
    formats.emplace_back(MetafileClipboardFormat, std::string(bytes.begin(), bytes.end()));
  }
  {
    // The buffer is declared before the generator that writes to it and so outlives it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Diagram"));
    Draw(svg, model, window, selection);
    formats.emplace_back(SvgClipboardFormat, buffer.data().toStdString());
  }
  QImage image(size, QImage::Format_RGB32);
  // An image that cannot be allocated is null; the bitmap is then left out and the other formats
  // are still returned.
  if (!image.isNull()) {
    image.fill(Qt::white);
    Draw(image, model, window, selection);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    formats.emplace_back(BitmapClipboardFormat, buffer.data().toStdString());
  }
  return formats;
}

// Returns nothing when the SVG cannot be read or the image cannot be allocated.
std::optional<std::string> SvgAsPng(const std::string& svg, int screenPPI) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  if (!renderer.isValid()) return std::nullopt;
  // The drawing's own size (points) at the screen's pixels per inch.
  const QSizeF points = renderer.defaultSize();
  // A width of 200 at 144 pixels per inch gives 200 * 144 / 96 = 300. The minimum of 1 keeps a
  // tiny drawing from rounding to an empty image.
  const QSize size(std::max(1, qRound(points.width() * screenPPI / 96.0)),
                   std::max(1, qRound(points.height() * screenPPI / 96.0)));
  QImage image(size, QImage::Format_ARGB32);
  if (image.isNull()) return std::nullopt;
  // White shows wherever the drawing paints nothing.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  // Painting is ended before the image is saved.
  painter.end();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data().toStdString();
}

}  // namespace zol
