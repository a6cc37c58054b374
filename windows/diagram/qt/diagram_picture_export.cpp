/*
 * Turns a diagram window into picture files by running the model's paint pass on different Qt
 * paint devices. WriteDiagramPicture chooses the format from the file name; bitmap formats go
 * through DiagramBitmap, metafile and SVG are painted at scale 1, and PDF goes through the print
 * job. Apart from PDF and TIFF, the finished bytes are written in one piece by WritePictureBytes.
 * The functions that write a picture on command answer 0 or a message number, and some set the
 * message's arguments first.
 */
#include "windows/diagram/qt/diagram_picture_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <optional>
#include <string_view>

#include "core/alerts.h"
#include "core/drawing_state.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "platform/qt/qt_text.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/painter_canvas.h"
#include "plot/qt/plot_picture_export.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_movie_frame.h"
#include "windows/diagram/diagram_picture_size.h"

namespace zol {

namespace {

// The save-as-picture command's JPEG quality.
constexpr int SavedDiagramQuality = 90;

bool EmptyExtent(const TRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }

// The extent of a paint made now, with the fonts of pictures.
TRect MeasuredExtent(DiagramModel& model, DiagramWindowState& window) {
  // The single pixel is only there to give the painter a device; what counts is the text metrics
  // of PainterCanvas.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  PainterCanvas metrics(painter);
  return model.MeasureExtent(window, metrics);
}

// The extent of the window's last paint, or of a paint made now when it
// has not been painted.
TRect PaintedExtent(DiagramModel& model, DiagramWindowState& window) {
  // The measured value is not used directly: the answer is read from window.MinMax in both cases.
  if (EmptyExtent(window.MinMax)) MeasuredExtent(model, window);
  return window.MinMax;
}

// The window drawn at scale on a device of the extent times the scale.
template <class Device>
void PaintOn(Device& device, DiagramModel& model, DiagramWindowState& window, Extended scale) {
  // The painter ends when this function returns, so the caller may then finish or read the device.
  QPainter painter(&device);
  PainterCanvas canvas(painter);
  model.PaintPicture(window, canvas, scale);
}

std::string UpperExtension(const std::string& fileName) {
  const std::string upper = UpperCase(fileName);
  const std::size_t dot = upper.rfind('.');
  const std::size_t slash = upper.find_last_of("/\\");
  // A dot before the last slash belongs to a folder: "a.b/pic" has no extension, while
  // "a.b/pic.jpg" gives ".JPG".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return upper.substr(dot);
}

// Stores the file name as the message's first argument, so the caller has just the number to pass
// on.
int WriteFailed(const std::string& fileName) {
  SetErrorArg(1, fileName);
  return ErrCannotWriteFile;
}

// Encoded bytes written whole (the old file kept on failure); 0 or the
// message of the cause.
int WriteEncoded(const std::string& fileName, const std::optional<std::string>& bytes) {
  // No value means that the encoding failed; the file is then not touched.
  return bytes ? WritePictureBytes(fileName, *bytes) : WriteFailed(fileName);
}

}  // namespace

QImage DiagramBitmap(DiagramModel& model, DiagramWindowState& window) {
  const std::optional<DiagramPictureSize> size =
      PictureSizeOf(PaintedExtent(model, window), AnimationRunning);
  // Both an extent that yields no size and a bitmap that cannot be allocated end in a null image,
  // which callers must test for.
  if (!size) return {};
  QImage image(size->Width, size->Height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  // A new QImage holds undefined pixels, and the paint pass need not cover them all.
  image.fill(Qt::white);
  PaintOn(image, model, window, size->Scale);
  return image;
}

int MakeJPG(DiagramModel& model, DiagramWindowState& window, const std::string& fileName,
            int quality) {
  EnsurePictureApplication();
  const QImage image = DiagramBitmap(model, window);
  if (image.isNull()) {
    ShowAlert(GetMessageText(WarnPlotCopiedAsPicture), AlertWarning, true);
    return WarnPlotCopiedAsPicture;
  }
  // The BMP branch comes before the colour conversion, so a BMP keeps its colours even when
  // pictures are copied in grey.
  if (UpperExtension(fileName) == ".BMP") return WriteEncoded(fileName, EncodedImage(image, "bmp"));
  const QImage encoded = image.convertToFormat(
      FormatInfo.CopyPlotInColor ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
  return WriteEncoded(fileName, EncodedImage(encoded, "jpeg", quality));
}

int QtDiagramPictureWriter::MakeJPG(const std::string& fileName, int quality) {
  DiagramModel& model = TheDiagramModel();
  // The qualifier is needed: inside the class the plain name finds the member with two parameters
  // and hides the free function.
  return zol::MakeJPG(model, model.MainWindow(), fileName, quality);
}

std::vector<std::uint8_t> DiagramFrameMetafile(DiagramModel& model, DiagramWindowState& window) {
  const QSize size(window.ClientWidth(), window.ClientHeight());
  if (size.isEmpty()) return {};
  // The device has the client area's size, not the drawing's extent, so the frames of a window of
  // constant size are equally large.
  EmfDevice metafile(size, AnimationFrameScale(ScreenDpi()), ScreenDpi(), "ZOL", "Diagram");
  {
    // The inner block ends the painter before Finish collects the records.
    QPainter painter(&metafile);
    if (!painter.isActive()) return {};
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PainterCanvas canvas(painter);
    PaintMovieFrame(model, window, canvas);
  }
  return metafile.Finish();
}

void QtDiagramPictureWriter::SaveDiagramFrameAsMetafile(const std::string& fileName) {
  DiagramModel& model = TheDiagramModel();
  const std::vector<std::uint8_t> bytes = DiagramFrameMetafile(model, model.MainWindow());
  if (bytes.empty()) return;
  // A frame that cannot be written is left out; the old file stays whole.
  WritePictureBytes(fileName,
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int QtDiagramPictureWriter::WriteDiagramPicture(const std::string& fileName) {
  EnsurePictureApplication();
  DiagramModel& model = TheDiagramModel();
  DiagramWindowState& window = model.MainWindow();
  const std::optional<PictureKind> kind = DiagramPictureKind(fileName);
  if (!kind) {
    const std::string extension = UpperExtension(fileName);
    // The message shows the extension without its dot, ".XYZ" as "XYZ"; a name without an
    // extension has nothing to cut.
    SetErrorArg(1, extension.empty() ? extension : extension.substr(1));
    SetErrorArg(2, fileName);
    return ErrPictureTypeUnknown;
  }
  if (!model.HoldsDrawing(window)) {
    SetErrorArg(1, fileName);
    return ErrDiagramHoldsNothing;
  }
  // Measured afresh for the metafile and SVG sizes. An extent from 10 to 210 gives a width of 200,
  // and a flat drawing such as a level line still gets at least 1.
  const TRect extent = MeasuredExtent(model, window);
  const QSize size(std::max(extent.Right - extent.Left, 1),
                   std::max(extent.Bottom - extent.Top, 1));
  switch (*kind) {
    case PictureKind::Bitmap:
    case PictureKind::Jpeg: return zol::MakeJPG(model, window, fileName, SavedDiagramQuality);
    case PictureKind::Png:
    case PictureKind::Tiff: {
      const QImage image = DiagramBitmap(model, window);
      if (image.isNull()) {
        ShowAlert(GetMessageText(WarnPlotCopiedAsPicture), AlertWarning, true);
        return WarnPlotCopiedAsPicture;
      }
      // TIFF has a writer of its own; PNG shares the path of the other encoded pictures.
      if (*kind == PictureKind::Tiff) return BitmapToTiffFile(fileName, TiffOf(image));
      return WriteEncoded(fileName, EncodedImage(image, "png"));
    }
    case PictureKind::Metafile: {
      EmfDevice metafile(size, PictureFudge, ScreenDpi(), "ZOL", "Diagram");
      PaintOn(metafile, model, window, 1);
      const std::vector<std::uint8_t> bytes = metafile.Finish();
      return WritePictureBytes(
          fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    case PictureKind::Svg: {
      QByteArray bytes;
      // The generator writes its drawing into bytes through this buffer when the painter in
      // PaintOn ends, so bytes is complete only after that call.
      QBuffer buffer(&bytes);
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(size);
      svg.setViewBox(QRect(QPoint(0, 0), size));
      svg.setTitle(QStringLiteral("Diagram"));
      PaintOn(svg, model, window, 1);
      return WritePictureBytes(fileName, bytes.toStdString());
    }
    case PictureKind::Pdf: {
      // One page of the print job, the diagram printed alone.
      const std::string kept = PrintFileName;
      // The print job takes its target from this global. Each way out below puts the old name
      // back, or later printing would go to this file.
      PrintFileName = fileName;
      // The job shows why it could not start or finish.
      if (!BeginPrintJob(DocumentPrintTitle(), 1)) {
        PrintFileName = kept;
        return ErrUserCancelled;
      }
      model.Print(window, true);
      const bool written = EndPrintJob();
      PrintFileName = kept;
      return written ? 0 : ErrUserCancelled;
    }
    case PictureKind::Clipboard: break;
  }
  return 0;
}

}  // namespace zol
