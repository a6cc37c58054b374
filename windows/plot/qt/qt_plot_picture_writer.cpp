#include "windows/plot/qt/qt_plot_picture_writer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/types.h"
#include "plot/picture_kinds.h"
#include "plot/plot_list.h"
#include "plot/qt/emf_writer.h"
#include "windows/plot/qt/plot_copy_to_clip.h"

namespace zol {

namespace {

// Shows plot plotNo; false, with 256 and "Plot n", when there is none.
bool ShowPicturePlot(std::int32_t plotNo) {
  if (plotNo < 1 || plotNo > static_cast<std::int32_t>(PlotList.size())) {
    SetErrorArg(1, "Plot " + std::to_string(plotNo));
    return false;
  }
  ShowPlot(plotNo);
  return true;
}

}  // namespace

void EnsurePictureApplication() {
  if (QGuiApplication::instance()) return;
  // The platform's remarks (no runtime folder and the like) are no output
  // of a run without a display.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  static int argc = 3;
  static char program[] = "zol", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {program, option, platform, nullptr};
  // Kept to the end of the process: Qt's own clean-up runs after it.
  new QGuiApplication(argc, argv);
}

int QtPlotPictureWriter::WritePlotPicture(std::int32_t plotNo, const std::string& fileName,
                                          int jpegQuality) {
  const std::optional<PictureKind> kind = PictureKindOfFileName(fileName);
  if (!kind) {
    std::string extension = std::filesystem::path(fileName).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    SetErrorArg(1, UpperCase(extension));
    SetErrorArg(2, fileName);
    return ErrPictureTypeUnknown;
  }
  if (!ShowPicturePlot(plotNo)) return ErrNotFound;
  EnsurePictureApplication();
  return CopyToClip(*kind, fileName, jpegQuality);
}

int QtPlotPictureWriter::CopyPlotToClipboard(std::int32_t plotNo) {
  if (!ShowPicturePlot(plotNo)) return ErrNotFound;
  // A run without a display has no clipboard.
  if (!QGuiApplication::instance()) {
    SetErrorArg(1, ClipboardTarget);
    return ErrCannotWriteFile;
  }
  return CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1);
}

std::optional<std::vector<std::uint8_t>> QtPlotPictureWriter::ImageToMetafile(
    const std::string& image) {
  EnsurePictureApplication();
  const QImage decoded = QImage::fromData(reinterpret_cast<const uchar*>(image.data()),
                                          static_cast<int>(image.size()));
  if (decoded.isNull()) return std::nullopt;
  // One logical unit a pixel at the picture's own size.
  EmfDevice metafile(decoded.size(), PictureFudge, "ZOL", "Picture");
  {
    QPainter painter(&metafile);
    painter.drawImage(QPoint(0, 0), decoded);
  }
  return metafile.Finish();
}

}  // namespace zol
