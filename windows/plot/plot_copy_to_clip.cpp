/*
 * Draws the shown plot as a picture and sends it to the clipboard, to a file or into
 * DiagPlotMetafile. CopyToClip picks the route: metafile, SVG and PDF go through DrawMetafileRoad,
 * bitmap kinds through DrawBitmapRoad, and the clipboard may use both. Results are message
 * numbers, 0 meaning that nothing is left to report; bitmap warnings are shown on the spot and
 * also end in 0. AnimateToFiles calls CopyToClip for the frames that PlotAnimation sets up, until
 * one returns a message.
 */
#include "windows/plot/plot_copy_to_clip.h"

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
#include "core/settings.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "plot/picture_file.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "plot/plot_picture_writer.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_animation.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_picture_copy.h"

namespace zol {

namespace {

constexpr std::size_t VersionPartLength = 20;
constexpr std::size_t BytesPerPixel = 4;
// The encoder's own words in message 615 are cut to this many characters.
constexpr std::size_t EncoderErrorLength = 120;

PlotPictureRenderer& Renderer() { return PlotPictureRenderers().Get(); }

void Warn(int message, const std::string& arg1 = {}) {
  SetErrorArg(1, arg1);
  ShowAlert(GetMessageText(message), AlertWarning, true);
}

// The comment of a metafile: the program and its version, the document,
// the date and time, and the user.
std::string MetafileComment() {
  // The limit covers the prefix as well: the five characters of ZOL|V leave 15 for the version.
  const std::string version = ("ZOL|V" + std::string(ProgramVersion)).substr(0, VersionPartLength);
  return version + "|" + DocumentFileName + "|" + Renderer().DateTimeText() + "|" +
         GetNetworkUserName() + "|";
}

// The plot drawn through the metafile road as the kind (Metafile, Svg or
// Pdf).
std::string DrawMetafileRoad(PictureKind kind) {
  // MapForPicture gives the size the renderer needs, so it comes first; Restore waits until the
  // finished drawing is held in a string.
  PlotPictureCopy copy;
  const Extended scale = PictureDrawScale(FormatInfo.PlotCopyRes, ScreenDpi(), false);
  const PictureSize2D size = copy.MapForPicture(scale, false);
  std::string drawing = Renderer().Drawing(kind, size.Width, size.Height,
                                           static_cast<double>(scale), WorkingPlot.UserCaption,
                                           kind == PictureKind::Metafile ? MetafileComment() : "");
  copy.Restore();
  return drawing;
}

// The plot drawn into a bitmap file of the kind; nothing after the warning
// when it is too large for JPEG or for memory, or the encoder failed.
std::optional<std::string> DrawBitmapRoad(PictureKind kind, int quality) {
  PlotPictureCopy copy;
  const Extended scale = PictureDrawScale(FormatInfo.PlotCopyRes, ScreenDpi(), true);
  const PictureSize2D size = copy.MapForPicture(scale, true);
  if (kind == PictureKind::Jpeg && (size.Width > MaxJpegSide || size.Height > MaxJpegSide)) {
    Warn(ErrJpegTooLarge, "Maximum supported image dimension is 65500 pixels");
    return std::nullopt;
  }
  // Negative sides count as 0, since converted to size_t they would turn into huge numbers. A
  // picture of 2000 by 1500 needs 12,000,000 bytes.
  const std::size_t bytes =
      std::size_t(std::max(size.Width, 0)) * std::size_t(std::max(size.Height, 0)) * BytesPerPixel;
  // Starts out as a failure: if the size is empty or over the memory limit, the renderer is not
  // called and this message is the one shown.
  EncodedBitmap bitmap{{}, WarnPlotCopiedAsPicture, {}};
  if (size.Width > 0 && size.Height > 0 && bytes <= PictureBitmapMemoryLimit)
    bitmap = Renderer().Bitmap(kind, size.Width, size.Height, FormatInfo.CopyPlotInColor, quality);
  if (bitmap.Message != 0) {
    Warn(bitmap.Message, bitmap.ErrorText.substr(0, EncoderErrorLength));
    return std::nullopt;
  }
  return bitmap.Bytes;
}

// Returns the message number with its argument set, unlike Warn, which shows the alert itself.
int CannotWrite(const std::string& name) {
  SetErrorArg(1, name);
  return ErrCannotWriteFile;
}

bool ItemsSelected() {
  // A selection counts only while the tool bar is visible; otherwise the whole plot is taken.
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
  if (!Renderer().ClipboardAvailable()) return CannotWrite(ClipboardTarget);
  // 1 copies a bitmap alone, 2 the drawings and a bitmap, other values the drawings alone. A plot
  // whose first curve is 3-D is forced to 1.
  const int choice = FirstCurveIs3D() ? 1 : FormatInfo.doBitmapPlotCopy;
  std::vector<std::pair<std::string, std::string>> formats;
  if (choice != 1) {
    formats.emplace_back(MetafileClipboardFormat, DrawMetafileRoad(PictureKind::Metafile));
    // Most programs here paste SVG: the same drawing goes with it.
    formats.emplace_back(SvgClipboardFormat, DrawMetafileRoad(PictureKind::Svg));
  }
  // A refused bitmap has already shown its warning and is just left out, so with choice 2 the two
  // drawings are still copied.
  if (choice == 1 || choice == 2)
    if (const std::optional<std::string> png = DrawBitmapRoad(PictureKind::Png, 1))
      formats.emplace_back(BitmapClipboardFormat, *png);
  if (!UI().CopyFormatsToClipboard(formats)) return CannotWrite(ClipboardTarget);
  MacroMemoAdd("Copy PlotWindow " + std::to_string(WorkingPlot.PlotWindowNo));
  return 0;
}

int WriteMetafileRoad(PictureKind kind, const std::string& name) {
  const bool diagram = name == DiagramPlotTarget;
  // Only the Metafile kind gives way to selected items, and not when the target is the diagram; it
  // returns before name is used as a destination.
  if (kind == PictureKind::Metafile && !diagram && ItemsSelected()) {
    CopyItemsToClip();
    return 0;
  }
  if (!Renderer().Available()) return 0;
  const std::string drawing = DrawMetafileRoad(kind);
  if (diagram) {
    DiagPlotMetafile.assign(drawing.begin(), drawing.end());
    return 0;
  }
  if (name == ClipboardTarget)
    return Renderer().ClipboardAvailable() &&
                   UI().CopyFormatsToClipboard({{MetafileClipboardFormat, drawing}})
               ? 0
               : CannotWrite(ClipboardTarget);
  return WritePictureFile(name, drawing);
}

int WriteBitmapRoad(PictureKind kind, const std::string& name, int quality) {
  if (!Renderer().Available()) return 0;
  const std::optional<std::string> bytes = DrawBitmapRoad(kind, quality);
  // DrawBitmapRoad has already shown the warning, so 0 is returned although no file was written.
  if (!bytes) return 0;
  return WritePictureFile(name, *bytes);
}

}  // namespace

int CopyToClip(PictureKind kind, const std::string& name, int jpegQuality) {
  LastCopyTextObjectWindow = WorkingPlot.PlotWindowNo;
  if (kind == PictureKind::Clipboard) return CopyToClipboard();
  if (IsBitmapPicture(kind)) return WriteBitmapRoad(kind, name, jpegQuality);
  return WriteMetafileRoad(kind, name);
}

int UnknownPictureType(const std::string& fileName) {
  std::string extension = std::filesystem::path(fileName).extension().string();
  // extension() keeps the dot, so run.xyz is reported as XYZ; a name without an extension gives an
  // empty argument.
  if (!extension.empty()) extension.erase(0, 1);
  SetErrorArg(1, UpperCase(extension));
  SetErrorArg(2, fileName);
  return ErrPictureTypeUnknown;
}

int AnimateToFiles(const std::string& fileName, int jpegQuality) {
  const std::optional<PictureKind> kind = PictureKindOfFileName(fileName);
  if (!kind) return UnknownPictureType(fileName);
  return AnimateToFiles(*kind, fileName, jpegQuality);
}

int AnimateToFiles(PictureKind kind, const std::string& fileName, int jpegQuality) {
  const std::filesystem::path path(fileName);
  const std::string extension = path.extension().string();
  // The frame number goes between stem and extension: run.png becomes run_1.png, run_2.png and so
  // on, in the same folder.
  const std::string stem = (path.parent_path() / path.stem()).string();
  int message = 0;
  PlotAnimation::RunToFiles([&](std::size_t frame) {
    // After the first message number the remaining frames are passed over without writing. The
    // pass still runs to its end, so RunToFiles shows all items again.
    if (message == 0)
      message = CopyToClip(kind, stem + "_" + std::to_string(frame) + extension, jpegQuality);
  });
  return message;
}

}  // namespace zol
