/*
 * Draws the working plot and delivers it as a picture to the clipboard, to the diagram, to one
 * file or to a numbered series of files. CopyToClip picks the road by picture kind: metafile, SVG
 * and PDF are drawn as vectors, bitmap kinds go through a QImage, and a clipboard copy may carry
 * both. Both roads first map the plot to the picture's size and only then draw it. The results are
 * message numbers: 0 means nothing is left to report, and for any other number the error argument
 * is already set for the caller's alert.
 */
#include "windows/plot/qt/plot_copy_to_clip.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "core/alerts.h"
#include "core/clipboard_formats.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/macro_recording.h"
#include "core/messages.h"
#include "core/network_user.h"
#include "core/program_version.h"
#include "core/qt/print_targets.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "platform/qt/qt_text.h"
#include "plot/picture_file.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"
#include "plot/plot_view_link.h"
#include "plot/qt/plot_picture_export.h"
#include "windows/plot/plot_animation.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_picture_copy.h"

namespace zol {

namespace {

constexpr std::size_t VersionPartLength = 20;
constexpr std::size_t BytesPerPixel = 4;

void Warn(int message, const std::string& arg1 = {}) {
  SetErrorArg(1, arg1);
  ShowAlert(GetMessageText(message), AlertWarning, true);
}

QString Title() { return ToQString(WorkingPlot.UserCaption); }

// Falls back to 96 dots per inch when ScreenPPI holds no positive value.
int ScreenDpi() { return ScreenPPI > 0 ? ScreenPPI : 96; }

// The comment of a metafile: the program and its version, the document,
// the date and time, and the user.
std::string MetafileComment() {
  // The prefix takes 5 of the 20 characters, so at most 15 characters of the program's version are
  // kept.
  const std::string version = ("ZOL|V" + std::string(ProgramVersion)).substr(0, VersionPartLength);
  return version + "|" + DocumentFileName + "|" + PrintDateTimeText() + "|" + GetNetworkUserName() +
         "|";
}

struct Metafile {
  std::vector<std::uint8_t> Emf;
  QByteArray Svg, Pdf;
};

// The plot drawn through the metafile road: the enhanced metafile, and
// the SVG or PDF of the same drawing when asked.
Metafile DrawMetafile(PictureKind kind, bool withSvg) {
  PlotPictureCopy copy;
  const Extended scale = PictureDrawScale(FormatInfo.PlotCopyRes, ScreenDpi(), false);
  const PictureSize2D size = copy.MapForPicture(scale, false);
  const QSize area(size.Width, size.Height);
  Metafile m;
  const double units = static_cast<double>(scale);
  if (kind == PictureKind::Pdf) {
    m.Pdf = DrawPlotPdf(area, units, Title());
  } else if (kind == PictureKind::Svg) {
    m.Svg = DrawPlotSvg(area, units, Title());
  } else {
    m.Emf = DrawPlotMetafile(area, units, Title(), MetafileComment());
    if (withSvg) m.Svg = DrawPlotSvg(area, units, Title());
  }
  // Has to follow the last drawing, since the drawings rely on the mapping made by MapForPicture.
  copy.Restore();
  return m;
}

// The plot drawn into a bitmap; a null image after the warning when it is
// too large for JPEG or for memory.
QImage DrawBitmap(bool jpeg) {
  PlotPictureCopy copy;
  const Extended scale = PictureDrawScale(FormatInfo.PlotCopyRes, ScreenDpi(), true);
  const PictureSize2D size = copy.MapForPicture(scale, true);
  if (jpeg && (size.Width > MaxJpegSide || size.Height > MaxJpegSide)) {
    Warn(ErrJpegTooLarge, "Maximum supported image dimension is 65500 pixels");
    return {};
  }
  // Negative sides count as 0 and the product is formed in std::size_t, so large sides do not
  // overflow int. A picture of 1000 by 800 needs 1000 * 800 * 4 = 3200000 bytes.
  const std::size_t bytes =
      std::size_t(std::max(size.Width, 0)) * std::size_t(std::max(size.Height, 0)) * BytesPerPixel;
  QImage image;
  if (size.Width > 0 && size.Height > 0 && bytes <= PictureBitmapMemoryLimit)
    image = DrawPlotBitmap(QSize(size.Width, size.Height), FormatInfo.CopyPlotInColor);
  // Covers both a size refused by the test above and a drawing that came back null.
  if (image.isNull()) Warn(WarnPlotCopiedAsPicture);
  return image;
}

std::string PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(image);
  return bytes.toStdString();
}

std::string Bytes(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

// Returning the number lets a caller set the argument and pass the failure up in one expression.
int CannotWrite(const std::string& name) {
  SetErrorArg(1, name);
  return ErrCannotWriteFile;
}

// A selection counts only while the tool bar is shown; with the bar hidden the whole plot is
// copied.
bool ItemsSelected() {
  return NTextItemsSelected() + NObjectItemsSelected() > 0 && PlotView().ToolBarVisible();
}

bool FirstCurveIs3D() {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  return first && first->PlotType == PlotTypeInd::Plot3D;
}

int CopyToClipboard() {
  if (ItemsSelected()) {
    CopyItemsToClip();
    return 0;
  }
  // 1 gives the bitmap alone, 2 the metafile, the SVG and the bitmap, and any other value the
  // metafile and the SVG. A plot whose first curve is 3D is forced to 1.
  const int choice = FirstCurveIs3D() ? 1 : FormatInfo.doBitmapPlotCopy;
  std::vector<std::pair<std::string, std::string>> formats;
  if (choice != 1) {
    const Metafile m = DrawMetafile(PictureKind::Metafile, true);
    formats.emplace_back(MetafileClipboardFormat, Bytes(m.Emf));
    formats.emplace_back(SvgClipboardFormat, m.Svg.toStdString());
  }
  if (choice == 1 || choice == 2) {
    const QImage image = DrawBitmap(false);
    if (!image.isNull()) formats.emplace_back(BitmapClipboardFormat, PngBytes(image));
  }
  if (!UI().CopyFormatsToClipboard(formats)) return CannotWrite(ClipboardTarget);
  // Recorded only once the clipboard has taken the formats, so a failed copy leaves no macro line.
  MacroMemoAdd("Copy PlotWindow " + std::to_string(WorkingPlot.PlotWindowNo));
  return 0;
}

int WriteMetafileRoad(PictureKind kind, const std::string& name) {
  // The diagram receives the whole plot, so a selection of items does not take its place.
  const bool diagram = name == DiagramPlotTarget;
  if (kind == PictureKind::Metafile && !diagram && ItemsSelected()) {
    CopyItemsToClip();
    return 0;
  }
  const Metafile m = DrawMetafile(kind, false);
  if (diagram) {
    DiagPlotMetafile = m.Emf;
    return 0;
  }
  if (name == ClipboardTarget)
    return UI().CopyFormatsToClipboard({{MetafileClipboardFormat, Bytes(m.Emf)}})
               ? 0
               : CannotWrite(ClipboardTarget);
  const std::string bytes = kind == PictureKind::Svg   ? m.Svg.toStdString()
                            : kind == PictureKind::Pdf ? m.Pdf.toStdString()
                                                       : Bytes(m.Emf);
  // WritePictureFile reports a failure with a true result, the reverse of CopyFormatsToClipboard.
  return WritePictureFile(name, bytes) ? CannotWrite(name) : 0;
}

int WriteBitmapRoad(PictureKind kind, const std::string& name, int quality) {
  const QImage image = DrawBitmap(kind == PictureKind::Jpeg);
  // DrawBitmap has already warned, so 0 keeps the caller from showing a second alert.
  if (image.isNull()) return 0;
  std::string errorText;
  const int message =
      WriteBitmapPicture(image, kind, name, quality, FormatInfo.CopyPlotInColor, errorText);
  // This error brings its own text, which a message number alone could not carry up, so it is
  // shown here and counts as dealt with.
  if (message == ErrJpegUnexpected) {
    Warn(message, errorText);
    return 0;
  }
  return message ? CannotWrite(name) : 0;
}

}  // namespace

int CopyToClip(PictureKind kind, const std::string& name, int jpegQuality) {
  LastCopyTextObjectWindow = WorkingPlot.PlotWindowNo;
  if (kind == PictureKind::Clipboard) return CopyToClipboard();
  if (IsBitmapPicture(kind)) return WriteBitmapRoad(kind, name, jpegQuality);
  return WriteMetafileRoad(kind, name);
}

int AnimateToFiles(const std::string& fileName, int jpegQuality) {
  const std::optional<PictureKind> kind = PictureKindOfFileName(fileName);
  if (!kind) return CannotWrite(fileName);
  const std::filesystem::path path(fileName);
  const std::string extension = path.extension().string();
  // The frame number goes between stem and extension: frame 3 of plots/run.png is written to
  // plots/run_3.png.
  const std::string stem = (path.parent_path() / path.stem()).string();
  int message = 0;
  // The first failure is kept: later frames then write nothing and leave the message as it is. The
  // callback holds references to these locals, so it must not be called after this function
  // returns.
  PlotAnimation::RunToFiles([&](std::size_t frame) {
    if (message == 0)
      message = CopyToClip(*kind, stem + "_" + std::to_string(frame) + extension, jpegQuality);
  });
  return message;
}

}  // namespace zol
