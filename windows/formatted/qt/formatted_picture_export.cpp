#include "windows/formatted/qt/formatted_picture_export.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <fstream>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/types.h"
#include "platform/qt/qt_text.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/plot_picture_export.h"
#include "windows/formatted/formatted_window.h"
#include "windows/formatted/qt/formatted_painter.h"

namespace zol {

namespace {

// The view's size, measured by a pass on a scratch image.
QSize ViewSize() {
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  PainterFormattedCanvas canvas(painter);
  FormattedWindowModel model;
  model.DrawWhole(canvas, DrawTarget::Picture);
  return {std::max(model.MaxXPos + 25, 1), std::max(model.MaxVPos + 10, 1)};
}

void DrawView(QPaintDevice& device) {
  QPainter painter(&device);
  PainterFormattedCanvas canvas(painter);
  FormattedWindowModel model;
  model.DrawWhole(canvas, DrawTarget::Picture);
}

}  // namespace

int QtFormattedPictureWriter::WriteFormattedPicture(const std::string& fileName) {
  EnsurePictureApplication();
  const std::string upper = UpperCase(fileName);
  const size_t dot = upper.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : upper.substr(dot + 1);
  const QString path = ToQString(fileName);
  SetErrorArg(1, extension);
  SetErrorArg(2, fileName);
  const QSize size = ViewSize();
  if (extension == "SVG") {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Formatted Equations"));
    DrawView(svg);
  } else if (extension == "PNG") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawView(image);
    if (!image.save(path, "PNG")) return ErrPictureTypeUnknown;
  } else if (extension == "EMF") {
    EmfDevice metafile(size, PictureFudge, ScreenDpi(), "ZOL", "Formatted Equations");
    DrawView(metafile);
    const std::vector<std::uint8_t> bytes = metafile.Finish();
    std::ofstream out(fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return ErrPictureTypeUnknown;
  } else if (extension == "PDF") {
    QPdfWriter pdf(path);
    pdf.setResolution(96);
    pdf.setPageSize(
        QPageSize(QSizeF(size.width() * 72.0 / 96, size.height() * 72.0 / 96), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    DrawView(pdf);
  } else {
    return ErrPictureTypeUnknown;
  }
  return QFile::exists(path) ? 0 : ErrPictureTypeUnknown;
}

}  // namespace zol
