// The formatted view printed on the print job's page: a canvas over the
// job's page (core/print_job.h) that scales the view's screen units to the
// printer's, and the print pass with its page breaks.
#pragma once

#include "core/print_job.h"
#include "windows/formatted/formatted_draw.h"

namespace zol {

class PageFormattedCanvas : public FormattedCanvas {
 public:
  // scale: printer pixels per screen pixel; top: the page pixel at which
  // the view's y 0 lies.
  PageFormattedCanvas(PrintPage& page, double scale, int top)
      : page_(page), scale_(scale), top_(top) {}

  void TextSizeStyle(int size, int style) override;
  int StringWidth(std::string_view text) override;
  int GetFontHeight(std::string_view text) override;
  void DrawText(int x, int y, std::string_view text) override;
  void SetColor(RgbColor color) override { style_.Color = color; }
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawHalfEllipse(const TRect& box, bool leftHalf) override;
  void FillCircle(int centreX, int centreY, int radius) override;
  void DrawOverBar(std::string_view letter, int x, int size, int width, int y) override;
  void DrawHatAccent(std::string_view letter, int x, int size, int width, int y) override;
  void InvertRect(const TRect&) override {}  // printing shows no selection

  // The view's y 0 moves to this page pixel (a new page began).
  void SetTop(int top) { top_ = top; }

 private:
  int X(int x) const { return static_cast<int>(x * scale_); }
  int Y(int y) const { return top_ + static_cast<int>(y * scale_); }
  PrintPage& page_;
  double scale_;
  int top_;
  int size_ = 13;
  PrintTextStyle style_;
};

// Prints the whole view at the job's CurrentLine, starting new pages as the
// view runs past the page's end; the job's CurrentLine follows.
void PrintFormattedView();

}  // namespace zol
