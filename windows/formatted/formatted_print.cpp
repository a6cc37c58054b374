/*
 * Prints the formatted view by running the ordinary layout and drawing code on a canvas that
 * scales to the print job's page. Layout stays in view units: the canvas multiplies font sizes and
 * line widths by the scale and divides measured text widths by it. PrintFormattedView sets up
 * canvas, layout, drawer and view in that order, draws, and then advances the job's CurrentLine
 * past the output.
 */
#include "windows/formatted/formatted_print.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/equations_text.h"
#include "core/settings.h"
#include "windows/formatted/formatted_view.h"

namespace zol {

void PageFormattedCanvas::TextSizeStyle(int size, int style) {
  size_ = size;
  // The style is rebuilt from its defaults, so the colour is carried over; otherwise each font
  // change would lose it.
  const RgbColor color = style_.Color;
  style_ = PrintTextStyle{};
  style_.Color = color;
  const bool symbol = style == item_style::Symbol || style == item_style::BoldSymbol;
  style_.Font = symbol ? PrintSymbolFont : PrintNormalFont;
  style_.Bold = style == item_style::Bold || style == item_style::BoldSymbol;
  style_.Italic = style == item_style::Italic;
  style_.Underline = style == item_style::Underlined;
  style_.PixelSize = std::max(1, static_cast<int>(std::lround(size * scale_)));
}

int PageFormattedCanvas::StringWidth(std::string_view text) {
  // Measured at page size and scaled back, so the layout's widths match what the page will show.
  return static_cast<int>(std::lround(page_.TextWidth(std::string(text), style_) / scale_));
}

// The height depends on the size alone, not on the text or face: size 13 gives 17.
int PageFormattedCanvas::GetFontHeight(std::string_view) { return size_ * 5 / 4 + 1; }

void PageFormattedCanvas::DrawText(int x, int y, std::string_view text) {
  page_.Text(X(x), Y(y), std::string(text), style_);
}

void PageFormattedCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  const int width = std::max(1, static_cast<int>(std::lround(scale_)) - 1);
  page_.Line({X(x1), Y(y1)}, {X(x2), Y(y2)}, width, RgbColor{});
}

void PageFormattedCanvas::DrawHalfEllipse(const TRect& box, bool leftHalf) {
  // Half an ellipse as a run of lines.
  const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
  const double rx = (box.Right - box.Left) / 2.0, ry = (box.Bottom - box.Top) / 2.0;
  std::vector<PrintPoint> points;
  constexpr int Steps = 16;
  constexpr double Pi = 3.14159265358979323846;
  for (int k = 0; k <= Steps; ++k) {
    // Starts at the top centre and turns half a circle, through the left or the right edge, to the
    // bottom centre; 16 steps give 17 points.
    const double angle = Pi / 2 + (leftHalf ? 1 : -1) * Pi * k / Steps;
    points.push_back({X(static_cast<int>(std::lround(cx + rx * std::cos(angle)))),
                      Y(static_cast<int>(std::lround(cy - ry * std::sin(angle))))});
  }
  page_.PolyLine(points, std::max(1, static_cast<int>(std::lround(scale_)) - 1), RgbColor{});
}

void PageFormattedCanvas::FillCircle(int centreX, int centreY, int radius) {
  const RgbColor fill = style_.Color;
  page_.Ellipse(
      {X(centreX - radius), Y(centreY - radius), X(centreX + radius), Y(centreY + radius)}, 0, fill,
      &fill);
}

void PageFormattedCanvas::DrawOverBar(std::string_view, int x, int, int width, int y) {
  DrawLine(x, y + 1, x + width, y + 1);
}

void PageFormattedCanvas::DrawHatAccent(std::string_view, int x, int, int width, int y) {
  const int middle = x + width / 2;
  DrawLine(x + width / 4, y + 3, middle, y);
  DrawLine(middle, y, x + width - width / 4, y + 3);
}

namespace {

// New pages of the job for the view: the canvas's origin moves to the new
// page's current line, and the view's page ends where the paper does.
class JobPages : public FormattedPrintPages {
 public:
  JobPages(PageFormattedCanvas& canvas, FormattedView& view, double scale)
      : canvas_(canvas), view_(view), scale_(scale) {}
  int NewPage() override {
    PrintNewPage();
    Start();
    return 0;
  }
  // Needs CurrentLine to be that of the page in use, so NewPage starts the page first. The view
  // gets the height left below that line: 3000 high, a top of 600 and scale 6 leave 400.
  void Start() {
    const int top = CurrentLine * PrintLineHeight;
    canvas_.SetTop(top);
    view_.PageHeight = static_cast<int>((PrintPageHeight - top) / scale_);
  }

 private:
  PageFormattedCanvas& canvas_;
  FormattedView& view_;
  double scale_;
};

}  // namespace

void PrintFormattedView() {
  // The lower limit keeps the divisions by scale below from dividing by zero.
  const double scale = std::max(PrintScale(), 0.01);
  const int top = CurrentLine * PrintLineHeight;
  PageFormattedCanvas canvas(JobPage(), scale, top);
  FormattedFonts fonts = SetupFonts(canvas);
  // Replaces the screen's step with the job's line height in view units, even and at least 2: 110
  // at scale 6.25 gives 17, then 16. It must be set before the view is built with it.
  fonts.LineStep = std::max(2, static_cast<int>(PrintLineHeight / scale) / 2 * 2);
  FormattedLayout layout(canvas, fonts);
  FormattedDrawer drawer(layout, canvas, DrawTarget::Printer);
  FormattedView view(drawer, fonts.LineStep);
  JobPages pages(canvas, view, scale);
  view.Pages = &pages;
  // Sets the view's PageHeight, so it has to come before drawing.
  pages.Start();
  view.TxtBuffer = EquationsText;
  view.LayOutAll = true;
  view.doColor = FormatInfo.PrintColor;
  // This is the view's own position in view units, separate from the job's CurrentLine, which
  // counts lines.
  view.CurrentLine = 0;
  view.LeftMargin = static_cast<int>(PrintLeftMargin / scale);
  view.CommentPageWidth = static_cast<int>((PrintPageWidth - PrintRightMargin) / scale);
  view.PageWidth = static_cast<int>(PrintPageWidth / scale);
  view.RightMargin = static_cast<int>(PrintRightMargin / scale);
  layout.TextSizeStyle(fonts.FontSize, item_style::Normal);
  view.DrawFormatEqns({0, 0, 32766, 32766});
  // The job's line follows the view, in whole lines.
  const int used = static_cast<int>(std::ceil(view.CurrentLine * scale));
  // Rounds up so that later output starts below the view: 250 used at a line height of 100
  // advances 3 lines.
  CurrentLine += (used + PrintLineHeight - 1) / std::max(PrintLineHeight, 1);
}

}  // namespace zol
