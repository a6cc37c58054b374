// The devices a print job draws on, through one QPainter road: a printer, a
// PDF file (made in memory at 600 pixels per inch) and a page image for the
// preview.
#pragma once

#include <QFont>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/print_job.h"

namespace zol {

// Draws the page interface on a painter with the job's six fonts.
class PainterPrintPage : public PrintPage {
 public:
  void Attach(QPainter* painter) { painter_ = painter; }
  // Builds the fonts for device; answers the normal font's metrics.
  PrintTextMetrics SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts,
                            QPaintDevice* device);
  // New fonts on the device the page has.
  void ChangeFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) {
    SetFonts(fonts, device_);
  }
  void Text(int x, int y, const std::string& text, const PrintTextStyle& style) override;
  int TextWidth(const std::string& text, const PrintTextStyle& style) override;
  void Line(PrintPoint from, PrintPoint to, int width, RgbColor color) override;
  void PolyLine(const std::vector<PrintPoint>& points, int width, RgbColor color) override;
  void Polygon(const std::vector<PrintPoint>& points, RgbColor fill) override;
  void FillBand(const TRect& rect, RgbColor color) override;
  void Ellipse(const TRect& rect, int width, RgbColor pen, const RgbColor* fill) override;
  void Picture(const TRect& rect, const PrintPicture& picture) override;
  void Drawing(const TRect& rect, const std::string& svg) override;
  void Clip(const TRect& rect) override;
  void ClipEllipse(const TRect& rect) override;

 private:
  QFont FontOf(const PrintTextStyle& style) const;
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
  std::array<QFont, PrintFontCount> fonts_;
};

// A QPrinter job on a printer.
class PrinterPrintTarget : public PrintTarget {
 public:
  // name "" is the system's default printer.
  static std::unique_ptr<PrinterPrintTarget> ForPrinter(const std::string& name);
  ~PrinterPrintTarget() override;

  bool Begin(const std::string& title, int copies) override;
  PrintPageGeometry Geometry() override;
  PrintTextMetrics SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) override;
  PrintPage& Page() override { return page_; }
  void StartSheet() override;
  bool Failed() override;
  bool End() override;
  std::string DateTimeText() override;

 private:
  PrinterPrintTarget() = default;
  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  PainterPrintPage page_;
  bool sheetStarted_ = false;
};

// A job into a PDF file: Letter, portrait unless Print Setup chose
// landscape.  The document is made in memory and written whole when the job
// ends (WriteWholeFile), so a failed write leaves the old file as it was;
// End then sets ErrorState to the cause.
class PdfPrintTarget : public PrintTarget {
 public:
  // path "" measures the page only.
  explicit PdfPrintTarget(std::string path);
  ~PdfPrintTarget() override;

  bool Begin(const std::string& title, int copies) override;
  PrintPageGeometry Geometry() override;
  PrintTextMetrics SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) override;
  PrintPage& Page() override { return page_; }
  void StartSheet() override;
  bool End() override;
  std::string DateTimeText() override;
  bool FailureReported() override { return reported_; }

 private:
  bool RefusedAtOnce();
  std::string path_;
  QBuffer buffer_;
  QPdfWriter writer_{&buffer_};
  QPainter painter_;
  PainterPrintPage page_;
  bool sheetStarted_ = false;
  bool reported_ = false;
};

// The page a preview draws on: the drawing is kept, not painted, so that the
// page is painted at the size it is shown in (a screen's resolution) rather
// than at the printer's.  Texts are measured with the printer's fonts and
// pixel sizes, so that the layout is the printer's.
class RecordedPrintPage : public PrintPage {
 public:
  // Builds the fonts for measuring; answers the normal font's metrics.  A
  // change within a page holds for what is drawn after it.
  PrintTextMetrics SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts);
  // A new page: the drawing so far is dropped.
  void Clear() {
    calls_.clear();
    pageSpecs_ = specs_;
  }
  // Paints the page, scaled from pageSize to the image's size.
  void PaintOn(QImage& image, QSize pageSize) const;

  void Text(int x, int y, const std::string& text, const PrintTextStyle& style) override;
  int TextWidth(const std::string& text, const PrintTextStyle& style) override;
  void Line(PrintPoint from, PrintPoint to, int width, RgbColor color) override;
  void PolyLine(const std::vector<PrintPoint>& points, int width, RgbColor color) override;
  void Polygon(const std::vector<PrintPoint>& points, RgbColor fill) override;
  void FillBand(const TRect& rect, RgbColor color) override;
  void Ellipse(const TRect& rect, int width, RgbColor pen, const RgbColor* fill) override;
  void Picture(const TRect& rect, const PrintPicture& picture) override;
  void Drawing(const TRect& rect, const std::string& svg) override;
  void Clip(const TRect& rect) override;
  void ClipEllipse(const TRect& rect) override;

 private:
  std::array<PrintFontSpec, PrintFontCount> specs_;
  // The fonts in force as the page began.
  std::array<PrintFontSpec, PrintFontCount> pageSpecs_;
  // A one-pixel device for the font metrics (pixel sizes do not depend on it).
  QImage measureDevice_{1, 1, QImage::Format_RGB888};
  PainterPrintPage measure_;
  std::vector<std::function<void(PainterPrintPage&)>> calls_;
};

// The preview's page, of the printer's page size and resolution as the job
// sees it; a page is painted only when it is shown, at the size asked for.
class ImagePrintTarget : public PrintTarget {
 public:
  // The page size and resolution of the printer the preview stands for.
  explicit ImagePrintTarget(const std::string& printerName);
  // A page of that geometry (tests).
  explicit ImagePrintTarget(const PrintPageGeometry& geometry) : geometry_(geometry) {}
  // A page without a size gives 411.
  bool Begin(const std::string& title, int copies) override;
  PrintPageGeometry Geometry() override { return geometry_; }
  PrintTextMetrics SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) override;
  PrintPage& Page() override { return page_; }
  void StartSheet() override;
  void FinishSheet(bool show) override;
  bool End() override;
  std::string DateTimeText() override;
  bool FailureReported() override { return reported_; }
  // The page as drawn so far, painted at size (white where nothing is).
  QImage Render(QSize size) const;

 protected:
  virtual void ShowPage() {}
  // Begin failed: message shown (410 or 411) and said so to the job.
  void ReportFailure(int message);

 private:
  PrintPageGeometry geometry_;
  RecordedPrintPage page_;
  bool reported_ = false;
};

// The header's date and time: the locale's short date and long time.
std::string PrintDateTimeText();

// The geometry of a QPrinter's page as the job reads it.
PrintPageGeometry PrinterGeometry(const QPrinter& printer);

// Printers and PDF files for the job; the preview comes from the preview
// dialog (a subclass adds it).  Creates the offscreen QGuiApplication that
// the drawing needs when the program has none (the headless /PRINT road).
class QtPrintTargets : public PrintTargetFactory {
 public:
  std::unique_ptr<PrintTarget> OpenPrinter(const std::string& name) override;
  std::unique_ptr<PrintTarget> OpenPdf(const std::string& path) override;
};

// Makes sure a QGuiApplication exists (on the offscreen platform when the
// program started without one).
void EnsureDrawingApplication();

}  // namespace zol
