// A print target that keeps what each page received, with fixed-width text
// metrics, so that printouts are tested by their texts and places.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/print_job.h"

namespace zol::test {

struct PrintedItem {
  enum class Kind {
    Text,
    Line,
    PolyLine,
    Polygon,
    Band,
    Ellipse,
    Picture,
    Drawing,
    Clip,
    ClipEllipse
  };
  Kind What = Kind::Text;
  int X = 0;
  int Y = 0;
  std::string Text;
  PrintTextStyle Style;
  std::vector<PrintPoint> Points;
  TRect Rect;
  RgbColor Color;
  int Width = 0;
  bool Filled = false;  // an ellipse's
};

// What the targets of one test received.
struct RecordedPrint {
  PrintPageGeometry Geometry{5100, 6600, 215.9, 279.4, false};
  PrintTextMetrics Metrics{50, 10, 25};
  // Width of a character (all fonts alike, bold too unless BoldCharWidth
  // is set).
  int CharWidth = 25;
  int BoldCharWidth = 0;
  // When set, a text's width is its length times this, rounded: wider than
  // its characters' widths summed, as with a real font's fractional advances.
  double Advance = 0;
  bool FailBegin = false;
  bool FailDuring = false;
  std::string DateTime = "12/14/26 1:02:03 AM";

  int Jobs = 0;
  int Ended = 0;
  std::string Title;
  int Copies = 0;
  std::array<PrintFontSpec, PrintFontCount> Fonts;
  // One entry per sheet the device started.
  std::vector<std::vector<PrintedItem>> Sheets;
  // The sheets the preview was asked to show.
  std::vector<int> Shown;
  // Called when the preview shows a sheet (a test's stand-in for the user).
  std::function<void()> OnShow;

  // The texts of a sheet in the order they were drawn.
  std::vector<std::string> Texts(std::size_t sheet) const {
    std::vector<std::string> texts;
    for (const PrintedItem& item : Sheets.at(sheet))
      if (item.What == PrintedItem::Kind::Text) texts.push_back(item.Text);
    return texts;
  }
};

class RecordingPrintPage : public PrintPage {
 public:
  explicit RecordingPrintPage(RecordedPrint& record) : record_(record) {}
  void Text(int x, int y, const std::string& text, const PrintTextStyle& style) override {
    PrintedItem& item = Add(PrintedItem::Kind::Text);
    item.X = x;
    item.Y = y;
    item.Text = text;
    item.Style = style;
    item.Color = style.Color;
  }
  int TextWidth(const std::string& text, const PrintTextStyle& style) override {
    if (record_.Advance > 0)
      return static_cast<int>(std::lround(static_cast<double>(text.size()) * record_.Advance));
    const bool bold = style.Bold && record_.BoldCharWidth > 0;
    return static_cast<int>(text.size()) * (bold ? record_.BoldCharWidth : record_.CharWidth);
  }
  void Line(PrintPoint from, PrintPoint to, int width, RgbColor color) override {
    PrintedItem& item = Add(PrintedItem::Kind::Line);
    item.Points = {from, to};
    item.Width = width;
    item.Color = color;
  }
  void PolyLine(const std::vector<PrintPoint>& points, int width, RgbColor color) override {
    PrintedItem& item = Add(PrintedItem::Kind::PolyLine);
    item.Points = points;
    item.Width = width;
    item.Color = color;
  }
  void Polygon(const std::vector<PrintPoint>& points, RgbColor fill) override {
    PrintedItem& item = Add(PrintedItem::Kind::Polygon);
    item.Points = points;
    item.Color = fill;
  }
  void FillBand(const TRect& rect, RgbColor color) override {
    PrintedItem& item = Add(PrintedItem::Kind::Band);
    item.Rect = rect;
    item.Color = color;
  }
  void Ellipse(const TRect& rect, int width, RgbColor pen, const RgbColor* fill) override {
    PrintedItem& item = Add(PrintedItem::Kind::Ellipse);
    item.Rect = rect;
    item.Width = width;
    item.Color = pen;
    item.Filled = fill != nullptr;
  }
  void Picture(const TRect& rect, const PrintPicture&) override {
    Add(PrintedItem::Kind::Picture).Rect = rect;
  }
  void Drawing(const TRect& rect, const std::string& svg) override {
    PrintedItem& item = Add(PrintedItem::Kind::Drawing);
    item.Rect = rect;
    item.Text = svg;
  }
  void Clip(const TRect& rect) override { Add(PrintedItem::Kind::Clip).Rect = rect; }
  void ClipEllipse(const TRect& rect) override { Add(PrintedItem::Kind::ClipEllipse).Rect = rect; }

 private:
  PrintedItem& Add(PrintedItem::Kind kind) {
    if (record_.Sheets.empty()) record_.Sheets.emplace_back();
    record_.Sheets.back().push_back({});
    record_.Sheets.back().back().What = kind;
    return record_.Sheets.back().back();
  }
  RecordedPrint& record_;
};

class RecordingPrintTarget : public PrintTarget {
 public:
  explicit RecordingPrintTarget(RecordedPrint& record, bool preview = false)
      : record_(record), page_(record), preview_(preview) {}
  bool Begin(const std::string& title, int copies) override {
    ++record_.Jobs;
    record_.Title = title;
    record_.Copies = copies;
    return !record_.FailBegin;
  }
  PrintPageGeometry Geometry() override { return record_.Geometry; }
  PrintTextMetrics SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) override {
    record_.Fonts = fonts;
    return record_.Metrics;
  }
  PrintPage& Page() override { return page_; }
  void StartSheet() override {
    // The preview draws every page on one bitmap; each starts a new record.
    record_.Sheets.emplace_back();
  }
  void FinishSheet(bool show) override {
    if (!preview_ || !show) return;
    record_.Shown.push_back(PageNumber);
    if (record_.OnShow) record_.OnShow();
  }
  bool Failed() override { return record_.FailDuring; }
  bool End() override {
    ++record_.Ended;
    return true;
  }
  std::string DateTimeText() override { return record_.DateTime; }

 private:
  RecordedPrint& record_;
  RecordingPrintPage page_;
  bool preview_;
};

// Registers targets that record into record for the life of the object:
// printers, PDF files and the preview alike.
class RecordingPrintTargets : public PrintTargetFactory {
 public:
  explicit RecordingPrintTargets(RecordedPrint& record) : record_(record) {
    PrintTargets().Set(this);
  }
  ~RecordingPrintTargets() override { PrintTargets().Set(nullptr); }
  std::unique_ptr<PrintTarget> OpenPrinter(const std::string& name) override {
    printers.push_back(name);
    return std::make_unique<RecordingPrintTarget>(record_);
  }
  std::unique_ptr<PrintTarget> OpenPdf(const std::string& path) override {
    pdfs.push_back(path);
    return std::make_unique<RecordingPrintTarget>(record_);
  }
  std::unique_ptr<PrintTarget> OpenPreview() override {
    return std::make_unique<RecordingPrintTarget>(record_, true);
  }
  std::vector<std::string> printers;
  std::vector<std::string> pdfs;

 private:
  RecordedPrint& record_;
};

}  // namespace zol::test
