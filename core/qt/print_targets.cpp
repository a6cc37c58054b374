/*
 * Turns a print job's drawing calls into QPainter calls, or keeps them for later. Begin of a
 * printer or PDF target opens the painter and attaches it to a PainterPrintPage; SetFonts must
 * come before texts are drawn or measured, since it gives the page its fonts and device.
 * StartSheet then begins each sheet, and End closes the document. ImagePrintTarget has no painter
 * of its own: its RecordedPrintPage measures texts at once but stores the drawing as closures,
 * which Render replays through a fresh PainterPrintPage on an image.
 */
#include "core/qt/print_targets.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPolygon>
#include <QSvgRenderer>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/messages.h"
#include "core/printer_orientation.h"
#include "core/qt/font_selection.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int PdfResolution = 600;

// TRect's Right and Bottom lie just outside the rectangle, while the corners of a QRect belong to
// it: Left 10 and Right 20 give the columns 10 to 19, a width of 10.
QRect ToQRect(const TRect& rect) {
  return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

QPolygon ToQPolygon(const std::vector<PrintPoint>& points) {
  QPolygon polygon;
  for (const PrintPoint& p : points) polygon << QPoint(p.X, p.Y);
  return polygon;
}

bool SymbolSlot(int slot) { return slot == PrintSymbolFont || slot == PrintSmallSymbolFont; }

}  // namespace

// --- the page ---------------------------------------------------------------

PrintTextMetrics PainterPrintPage::SetFonts(const std::array<PrintFontSpec, PrintFontCount>& specs,
                                            QPaintDevice* device) {
  device_ = device;
  for (int slot = 0; slot < PrintFontCount; ++slot) {
    const PrintFontSpec& spec = specs[static_cast<std::size_t>(slot)];
    // The Symbol bytes are drawn as Unicode letters, which the print face
    // has; a "Symbol" face of its own is rarely installed.
    const std::string& face = SymbolSlot(slot) ? specs[PrintNormalFont].Face : spec.Face;
    QFont font(QString::fromLatin1(face.c_str()));
    font.setStyleStrategy(QFont::PreferOutline);
    font.setPixelSize(std::max(spec.Size, 1));
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    if (spec.CellHeight) {
      // The size is the cell (ascent + descent): scale the pixel size to it.
      const QFontMetrics metrics(font, device);
      // With Size 100 and a measured cell of 125, the font becomes 100 * 100 / 125 = 80 pixels,
      // whose cell is about 100. The division drops the fraction.
      const int cell = metrics.ascent() + metrics.descent();
      if (cell > 0) font.setPixelSize(std::max(1, spec.Size * spec.Size / cell));
    }
    fonts_[static_cast<std::size_t>(slot)] = font;
  }
  const QFontMetrics normal(fonts_[PrintNormalFont], device);
  return {normal.ascent() + normal.descent(), normal.leading(), normal.averageCharWidth()};
}

// The style adds to the slot's font: a slot out of range falls back to the normal font, an empty
// Face or a PixelSize of 0 keeps the slot's own, and a false Bold or Italic does not switch off
// what the slot has.
QFont PainterPrintPage::FontOf(const PrintTextStyle& style) const {
  const int slot = style.Font >= 0 && style.Font < PrintFontCount ? style.Font : PrintNormalFont;
  QFont font = fonts_[static_cast<std::size_t>(slot)];
  if (!style.Face.empty()) font.setFamily(QString::fromLatin1(style.Face.c_str()));
  if (style.PixelSize > 0) font.setPixelSize(style.PixelSize);
  if (style.Bold) font.setBold(true);
  if (style.Italic) font.setItalic(true);
  if (style.Underline) font.setUnderline(true);
  return font;
}

void PainterPrintPage::Text(int x, int y, const std::string& text, const PrintTextStyle& style) {
  if (!painter_ || text.empty()) return;
  const QFont font = FontOf(style);
  painter_->setFont(font);
  painter_->setPen(ToQColor(style.Color));
  if (style.Opaque) {
    painter_->setBackgroundMode(Qt::OpaqueMode);
    painter_->setBackground(Qt::white);
  } else {
    painter_->setBackgroundMode(Qt::TransparentMode);
  }
  // y is the top of the text, but drawText wants its baseline: y 200 with an ascent of 80 draws at
  // 280.
  const int ascent = QFontMetrics(font, device_).ascent();
  const QString shown = DrawingText(text, SymbolSlot(style.Font));
  if (style.Angle == 0) {
    painter_->drawText(QPoint(x, y + ascent), shown);
    return;
  }
  // The origin moves to the text's top left corner before the turn, so the text turns about that
  // corner, counterclockwise for a positive Angle in degrees. save and restore keep the turn from
  // what is drawn next.
  painter_->save();
  painter_->translate(x, y);
  painter_->rotate(-style.Angle);  // the page's y axis points down
  painter_->drawText(QPoint(0, ascent), shown);
  painter_->restore();
}

// Needs no painter, only what SetFonts stored, so RecordedPrintPage can measure on a page that is
// never attached. The text is converted as in Text, or the width would not match the drawing.
int PainterPrintPage::TextWidth(const std::string& text, const PrintTextStyle& style) {
  return QFontMetrics(FontOf(style), device_)
      .horizontalAdvance(DrawingText(text, SymbolSlot(style.Font)));
}

void PainterPrintPage::Line(PrintPoint from, PrintPoint to, int width, RgbColor color) {
  if (!painter_) return;
  painter_->setPen(QPen(ToQColor(color), std::max(width, 0)));
  painter_->drawLine(from.X, from.Y, to.X, to.Y);
}

void PainterPrintPage::PolyLine(const std::vector<PrintPoint>& points, int width, RgbColor color) {
  if (!painter_) return;
  painter_->setPen(QPen(ToQColor(color), std::max(width, 0)));
  painter_->drawPolyline(ToQPolygon(points));
}

void PainterPrintPage::Polygon(const std::vector<PrintPoint>& points, RgbColor fill) {
  if (!painter_) return;
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(ToQColor(fill));
  painter_->drawPolygon(ToQPolygon(points));
  painter_->setBrush(Qt::NoBrush);
}

void PainterPrintPage::FillBand(const TRect& rect, RgbColor color) {
  if (painter_) painter_->fillRect(ToQRect(rect), ToQColor(color));
}

void PainterPrintPage::Ellipse(const TRect& rect, int width, RgbColor pen, const RgbColor* fill) {
  if (!painter_) return;
  // A width of 0 or less means no outline here, while Line draws a hairline for it; a null fill
  // leaves the inside as it was.
  painter_->setPen(width > 0 ? QPen(ToQColor(pen), width) : QPen(Qt::NoPen));
  painter_->setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
  painter_->drawEllipse(ToQRect(rect));
  painter_->setBrush(Qt::NoBrush);
}

void PainterPrintPage::Picture(const TRect& rect, const PrintPicture& picture) {
  // The product is taken in size_t, as 50000 by 50000 pixels would overflow an int. A picture with
  // fewer pixels than its size claims is not drawn, since QImage would read past them.
  if (!painter_ || picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() < static_cast<std::size_t>(picture.Width) * picture.Height)
    return;
  const QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width,
                     picture.Height, picture.Width * 4, QImage::Format_ARGB32);
  painter_->drawImage(ToQRect(rect), image);
}

void PainterPrintPage::Drawing(const TRect& rect, const std::string& svg) {
  if (!painter_ || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  // The SVG renderer changes the painter's state, so it is put back afterwards. A drawing that
  // cannot be parsed becomes a grey frame in its place.
  painter_->save();
  if (renderer.isValid()) {
    renderer.render(painter_, QRectF(ToQRect(rect)));
  } else {
    painter_->setPen(QPen(QColor(128, 128, 128), 0));
    painter_->setBrush(Qt::NoBrush);
    // The outline drawn by drawRect reaches one pixel past the rectangle at the right and bottom,
    // so it is pulled in to stay inside rect.
    painter_->drawRect(ToQRect(rect).adjusted(0, 0, -1, -1));
  }
  painter_->restore();
}

// An empty rect ends clipping; any other replaces the clip before it, one of ClipEllipse included,
// so clips do not add up.
void PainterPrintPage::Clip(const TRect& rect) {
  if (!painter_) return;
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) {
    painter_->setClipping(false);
  } else {
    painter_->setClipRect(ToQRect(rect));
  }
}

void PainterPrintPage::ClipEllipse(const TRect& rect) {
  if (!painter_) return;
  QPainterPath ellipse;
  ellipse.addEllipse(QRectF(ToQRect(rect)));
  painter_->setClipPath(ellipse);
}

// --- printers and PDF files -------------------------------------------------

std::unique_ptr<PrinterPrintTarget> PrinterPrintTarget::ForPrinter(const std::string& name) {
  std::unique_ptr<PrinterPrintTarget> target(new PrinterPrintTarget);
  if (!name.empty()) target->printer_.setPrinterName(ToQString(name));
  target->printer_.setPageOrientation(CurrentPrinter().Landscape() ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
  return target;
}

PrinterPrintTarget::~PrinterPrintTarget() {
  if (painter_.isActive()) painter_.end();
}

bool PrinterPrintTarget::Begin(const std::string& title, int copies) {
  // The name and the copies must be set before the painter begins, which starts the job on the
  // printer.
  printer_.setDocName(ToQString(title));
  printer_.setCopyCount(copies);
  if (!painter_.begin(&printer_)) return false;
  page_.Attach(&painter_);
  return true;
}

PrintPageGeometry PrinterGeometry(const QPrinter& printer) {
  const QRectF pixels = printer.pageRect(QPrinter::DevicePixel);
  const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
  return {static_cast<int>(std::lround(pixels.width())),
          static_cast<int>(std::lround(pixels.height())), paper.width(), paper.height(),
          printer.pageLayout().orientation() == QPageLayout::Landscape};
}

PrintPageGeometry PrinterPrintTarget::Geometry() { return PrinterGeometry(printer_); }

PrintTextMetrics PrinterPrintTarget::SetFonts(
    const std::array<PrintFontSpec, PrintFontCount>& fonts) {
  return page_.SetFonts(fonts, &printer_);
}

void PrinterPrintTarget::StartSheet() {
  // Beginning the painter opened the first sheet, so only later ones need newPage; calling it for
  // the first would leave a blank sheet in front. sheetStarted_ is never reset, so a target serves
  // one job.
  if (sheetStarted_) printer_.newPage();
  sheetStarted_ = true;
}

bool PrinterPrintTarget::Failed() { return printer_.printerState() == QPrinter::Error; }

bool PrinterPrintTarget::End() {
  const bool ended = painter_.isActive() ? painter_.end() : true;
  return ended && printer_.printerState() != QPrinter::Error;
}

std::string PrinterPrintTarget::DateTimeText() { return PrintDateTimeText(); }

std::string PrintDateTimeText() {
  const QLocale locale;
  const QDateTime now = QDateTime::currentDateTime();
  return FromQString(locale.toString(now.date(), QLocale::ShortFormat) + " " +
                     locale.toString(now.time(), QLocale::LongFormat));
}

PdfPrintTarget::PdfPrintTarget(std::string path) : path_(std::move(path)) {
  writer_.setResolution(PdfResolution);
  writer_.setPageSize(QPageSize(QPageSize::Letter));
  // Without margins the painter's origin is the corner of the paper, which matches the full page
  // that Geometry reports: Letter, 8.5 by 11 inches, is 5100 by 6600 pixels in portrait.
  writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer_.setPageOrientation(CurrentPrinter().Landscape() ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
}

PdfPrintTarget::~PdfPrintTarget() {
  if (painter_.isActive()) painter_.end();
}

// A file the job could never put in place is refused before anything is
// drawn: a folder of that name, a read-only file, a folder that is not there.
bool PdfPrintTarget::RefusedAtOnce() {
  const std::filesystem::path file = SaveTarget(ExactFilePath(path_));
  std::error_code error;
  // A bare file name has no parent and is looked up in the current folder. With an error code,
  // is_directory answers false instead of throwing.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  int cause = 0;
  if (std::filesystem::is_directory(file, error))
    cause = EISDIR;
  else if (FileMarkedReadOnly(file))
    cause = EACCES;
  else if (!std::filesystem::is_directory(folder, error))
    cause = ENOENT;
  if (cause == 0) return false;
  // ErrorState serves only to fetch the message here and gets its old value back; reported_ tells
  // the job, through FailureReported, that the alert was shown.
  const int before = ErrorState;
  SetWriteFailure(ExactFilePath(path_), cause, cause == EACCES);
  ShowAlert(GetMessageText(ErrorState), AlertError, true);
  ErrorState = before;
  reported_ = true;
  return true;
}

bool PdfPrintTarget::Begin(const std::string& title, int /*copies*/) {
  if (!path_.empty() && RefusedAtOnce()) return false;
  writer_.setTitle(ToQString(title));
  if (!buffer_.open(QIODevice::WriteOnly) || !painter_.begin(&writer_)) return false;
  page_.Attach(&painter_);
  return true;
}

PrintPageGeometry PdfPrintTarget::Geometry() {
  const QRect pixels = writer_.pageLayout().fullRectPixels(PdfResolution);
  const QRectF paper = writer_.pageLayout().fullRect(QPageLayout::Millimeter);
  return {pixels.width(), pixels.height(), paper.width(), paper.height(),
          writer_.pageLayout().orientation() == QPageLayout::Landscape};
}

PrintTextMetrics PdfPrintTarget::SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) {
  return page_.SetFonts(fonts, &writer_);
}

void PdfPrintTarget::StartSheet() {
  if (sheetStarted_) writer_.newPage();
  sheetStarted_ = true;
}

bool PdfPrintTarget::End() {
  // Ending the painter writes the rest of the document, so the buffer is complete only after it;
  // if that fails, the file is not touched. The string_view borrows the buffer's bytes during the
  // call.
  if (painter_.isActive() && !painter_.end()) return false;
  buffer_.close();
  const QByteArray& bytes = buffer_.data();
  return WriteWholeFile(ExactFilePath(path_), std::string_view(bytes.constData(), bytes.size()));
}

std::string PdfPrintTarget::DateTimeText() { return PrintDateTimeText(); }

// --- the preview's page -----------------------------------------------------

PrintTextMetrics RecordedPrintPage::SetFonts(
    const std::array<PrintFontSpec, PrintFontCount>& fonts) {
  // A change after the first drawing call is recorded in its place among the calls; before it, the
  // fonts become the page's starting ones. With fonts A, a text, then fonts B, the page replays as
  // A, text, B, and Clear makes B the start of the next page. measure_ switches at once either
  // way.
  if (!calls_.empty()) calls_.push_back([=](PainterPrintPage& page) { page.ChangeFonts(fonts); });
  specs_ = fonts;
  if (calls_.empty()) pageSpecs_ = fonts;
  return measure_.SetFonts(fonts, &measureDevice_);
}

// Only reads the recording, so it can run again at another size. Fonts and positions stay in page
// pixels and the painter scales them: a page 5100 wide on an image 510 wide is drawn at 0.1, and a
// 100-pixel font comes out as 10.
void RecordedPrintPage::PaintOn(QImage& image, QSize pageSize) const {
  QPainter painter(&image);
  painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing |
                         QPainter::SmoothPixmapTransform);
  painter.scale(static_cast<qreal>(image.width()) / std::max(pageSize.width(), 1),
                static_cast<qreal>(image.height()) / std::max(pageSize.height(), 1));
  PainterPrintPage page;
  // Must come before the replay, as it also stores the device that a recorded ChangeFonts uses.
  page.SetFonts(pageSpecs_, &image);
  page.Attach(&painter);
  for (const auto& call : calls_) call(page);
}

// Stores the call with copies of its arguments, since PaintOn runs it when the caller's own may be
// gone. Nothing is checked here; PainterPrintPage does that at each replay.
void RecordedPrintPage::Text(int x, int y, const std::string& text, const PrintTextStyle& style) {
  calls_.push_back([=](PainterPrintPage& page) { page.Text(x, y, text, style); });
}

int RecordedPrintPage::TextWidth(const std::string& text, const PrintTextStyle& style) {
  return measure_.TextWidth(text, style);
}

void RecordedPrintPage::Line(PrintPoint from, PrintPoint to, int width, RgbColor color) {
  calls_.push_back([=](PainterPrintPage& page) { page.Line(from, to, width, color); });
}

void RecordedPrintPage::PolyLine(const std::vector<PrintPoint>& points, int width, RgbColor color) {
  calls_.push_back([=](PainterPrintPage& page) { page.PolyLine(points, width, color); });
}

void RecordedPrintPage::Polygon(const std::vector<PrintPoint>& points, RgbColor fill) {
  calls_.push_back([=](PainterPrintPage& page) { page.Polygon(points, fill); });
}

void RecordedPrintPage::FillBand(const TRect& rect, RgbColor color) {
  calls_.push_back([=](PainterPrintPage& page) { page.FillBand(rect, color); });
}

void RecordedPrintPage::Ellipse(const TRect& rect, int width, RgbColor pen, const RgbColor* fill) {
  // fill points to the caller's colour, so the colour itself is kept and its address taken afresh
  // at replay; null stays null.
  const std::optional<RgbColor> kept = fill ? std::optional<RgbColor>(*fill) : std::nullopt;
  calls_.push_back(
      [=](PainterPrintPage& page) { page.Ellipse(rect, width, pen, kept ? &*kept : nullptr); });
}

void RecordedPrintPage::Picture(const TRect& rect, const PrintPicture& picture) {
  calls_.push_back([=](PainterPrintPage& page) { page.Picture(rect, picture); });
}

void RecordedPrintPage::Drawing(const TRect& rect, const std::string& svg) {
  calls_.push_back([=](PainterPrintPage& page) { page.Drawing(rect, svg); });
}

void RecordedPrintPage::Clip(const TRect& rect) {
  calls_.push_back([=](PainterPrintPage& page) { page.Clip(rect); });
}

void RecordedPrintPage::ClipEllipse(const TRect& rect) {
  calls_.push_back([=](PainterPrintPage& page) { page.ClipEllipse(rect); });
}

ImagePrintTarget::ImagePrintTarget(const std::string& printerName) {
  // The page of the printer the job would go to, else of a PDF file.
  std::unique_ptr<PrintTarget> printer;
  if (CurrentPrinter().PrinterInstalled())
    printer = PrinterPrintTarget::ForPrinter(printerName);
  else
    printer = std::make_unique<PdfPrintTarget>("");
  // Only the page size is wanted: Begin is never called on this target, so no job starts and no
  // file is written.
  geometry_ = printer->Geometry();
}

void ImagePrintTarget::ReportFailure(int message) {
  ShowAlert(GetMessageText(message), AlertError, true);
  reported_ = true;
}

bool ImagePrintTarget::Begin(const std::string& /*title*/, int /*copies*/) {
  if (geometry_.Width <= 0 || geometry_.Height <= 0) {
    ReportFailure(ErrPreviewBitmap);
    return false;
  }
  page_.Clear();
  return true;
}

PrintTextMetrics ImagePrintTarget::SetFonts(
    const std::array<PrintFontSpec, PrintFontCount>& fonts) {
  return page_.SetFonts(fonts);
}

// page_ holds one sheet at a time: it must be shown from FinishSheet, through ShowPage, or
// rendered before the next StartSheet or End drops it.
void ImagePrintTarget::StartSheet() { page_.Clear(); }

void ImagePrintTarget::FinishSheet(bool show) {
  if (show) ShowPage();
}

bool ImagePrintTarget::End() {
  page_.Clear();
  return true;
}

std::string ImagePrintTarget::DateTimeText() { return PrintDateTimeText(); }

QImage ImagePrintTarget::Render(QSize size) const {
  // An empty size would give a null image, hence at least 1 by 1. The image can still be null when
  // memory is short, and no painter could begin on it. A new QImage holds undefined pixels, so it
  // is filled first.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB888);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  page_.PaintOn(image, QSize(geometry_.Width, geometry_.Height));
  return image;
}

// --- the factory ------------------------------------------------------------

void EnsureDrawingApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  // The headless road: fonts and painting need an application, on the
  // offscreen platform so that no display is asked for.
  static int argc = 1;
  // Static, because QGuiApplication goes on using argc and argv as long as it lives, and this one
  // is never deleted.
  static char name[] = "zol";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = [] {
    // Must come before the constructor, which reads it; the 1 replaces a platform already set in
    // the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QGuiApplication(argc, argv);
  }();
  (void)application;
}

std::unique_ptr<PrintTarget> QtPrintTargets::OpenPrinter(const std::string& name) {
  // The application comes first, since the target's QPrinter needs one.
  EnsureDrawingApplication();
  return PrinterPrintTarget::ForPrinter(name);
}

std::unique_ptr<PrintTarget> QtPrintTargets::OpenPdf(const std::string& path) {
  EnsureDrawingApplication();
  return std::make_unique<PdfPrintTarget>(path);
}

}  // namespace zol
