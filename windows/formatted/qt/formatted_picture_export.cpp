/*
 * Writes the formatted view to a picture file whose kind follows from the file name's extension.
 * One pass on a scratch image measures the view, then a second pass with a fresh model paints it
 * on the device for that kind. The result is gathered in a byte array before anything goes to
 * disk. The extension and file name are stored as error arguments before the first step that can
 * fail.
 */
#include "windows/formatted/qt/formatted_picture_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <string_view>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/types.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/plot_picture_export.h"
#include "windows/formatted/formatted_window.h"
#include "windows/formatted/qt/formatted_painter.h"

namespace zol {

namespace {

// The view's size, measured by a pass on a scratch image.
QSize ViewSize() {
  // One pixel is enough, because this pass is run for the extents the model records and not for
  // its image.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  PainterFormattedCanvas canvas(painter);
  FormattedWindowModel model;
  model.DrawWhole(canvas, DrawTarget::Picture);
  // Extents of 300 and 90 give a picture of 325 by 100; the floor of 1 keeps the size from being
  // empty.
  return {std::max(model.MaxXPos + 25, 1), std::max(model.MaxVPos + 10, 1)};
}

void DrawView(QPaintDevice& device) {
  // The painter ends with this function, so the device is complete before the caller saves or
  // finishes it.
  QPainter painter(&device);
  PainterFormattedCanvas canvas(painter);
  FormattedWindowModel model;
  model.DrawWhole(canvas, DrawTarget::Picture);
}

}  // namespace

int QtFormattedPictureWriter::WriteFormattedPicture(const std::string& fileName) {
  // Qt needs its application object before fonts can be measured, so this comes before ViewSize.
  EnsurePictureApplication();
  const std::string upper = UpperCase(fileName);
  const size_t dot = upper.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : upper.substr(dot + 1);
  SetErrorArg(1, extension);
  SetErrorArg(2, fileName);
  const QSize size = ViewSize();
  // Each kind is made in memory and written whole: a failed write keeps the
  // old file and says why.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (extension == "SVG") {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Formatted Equations"));
    DrawView(svg);
  } else if (extension == "PNG") {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    DrawView(image);
    if (!image.save(&buffer, "PNG")) return ErrPictureTypeUnknown;
  } else if (extension == "EMF") {
    EmfDevice metafile(size, PictureFudge, ScreenDpi(), "ZOL", "Formatted Equations");
    DrawView(metafile);
    const std::vector<std::uint8_t> drawing = metafile.Finish();
    // The metafile does not go through the buffer; its bytes are copied into the array, since the
    // vector ends with this block.
    bytes = QByteArray(reinterpret_cast<const char*>(drawing.data()),
                       static_cast<qsizetype>(drawing.size()));
  } else if (extension == "PDF") {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(96);
    // At 96 dots per inch one view unit is one dot, while the page is given in points of 1/72
    // inch: a width of 960 makes a page of 720 points.
    pdf.setPageSize(
        QPageSize(QSizeF(size.width() * 72.0 / 96, size.height() * 72.0 / 96), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    DrawView(pdf);
  } else {
    return ErrPictureTypeUnknown;
  }
  buffer.close();
  return WritePictureBytes(fileName, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace zol
