/*
 * Puts Solution drawing items on the current print job's page and measures text for their layout.
 * Measuring and drawing both take their font from SolutionPrintStyle, so the widths used for
 * layout match the text that is drawn. Sizes that are fixed on a 96 PPI screen are scaled by
 * OutputPPI.
 */
#include "windows/solution/solution_print.h"

#include <algorithm>

#include "core/settings.h"

namespace zol {

namespace {

TRect Shifted(const TRect& rect, int dx) {
  return {rect.Left + dx, rect.Top, rect.Right + dx, rect.Bottom};
}

}  // namespace

PrintTextStyle SolutionPrintStyle(SolutionFont font, RgbColor color) {
  PrintTextStyle style;
  switch (font) {
    case SolutionFont::Normal: style.Font = PrintNormalFont; break;
    case SolutionFont::Bold: style.Font = PrintBoldFont; break;
    case SolutionFont::Small: style.Font = PrintSmallFont; break;
    case SolutionFont::Symbol: style.Font = PrintSymbolFont; break;
    case SolutionFont::SmallSymbol: style.Font = PrintSmallSymbolFont; break;
    // There is no separate italic print font: it is the normal one with the italic flag set.
    case SolutionFont::Italic:
      style.Font = PrintNormalFont;
      style.Italic = true;
      break;
  }
  style.Color = color;
  return style;
}

int PrintSolutionMetrics::TextWidth(std::string_view text, SolutionFont font) const {
  return JobPage().TextWidth(std::string(text), SolutionPrintStyle(font));
}

int PrintSolutionMetrics::FontSize() const {
  // Multiplies before dividing to keep the integer precision: 12 points at 600 PPI give 12 * 600 /
  // 96 = 75.
  return PrintFontPoints(FormatInfo.PFontSizeNo) * OutputPPI / 96;
}

void DrawSolutionItem(const SolutionItem& item, int offsetX) {
  PrintPage& page = JobPage();
  const int x = item.X + offsetX;
  // One screen pixel in printer pixels, 6 at 600 PPI; the minimum of 1 keeps lines visible below
  // 96 PPI.
  const int stroke = std::max(1, OutputPPI / 96);
  switch (item.Kind) {
    case SolutionItemKind::Text:
      page.Text(x, item.Y, item.Text, SolutionPrintStyle(item.Font, item.Color));
      break;
    case SolutionItemKind::Fill: page.FillBand(Shifted(item.Rect, offsetX), item.Color); break;
    case SolutionItemKind::Underline:
      page.Line({x, item.Y}, {x + item.W, item.Y}, stroke, SolutionBlack);
      break;
    case SolutionItemKind::Frame: {
      const TRect r = Shifted(item.Rect, offsetX);
      // The first corner is repeated at the end to close the outline.
      page.PolyLine({{r.Left, r.Top},
                     {r.Right, r.Top},
                     {r.Right, r.Bottom},
                     {r.Left, r.Bottom},
                     {r.Left, r.Top}},
                    stroke, SolutionBlack);
      break;
    }
    case SolutionItemKind::Bar:
      page.Line({x, item.Y}, {x + item.W, item.Y}, stroke, SolutionBlack);
      break;
    case SolutionItemKind::Hat: {
      // The peak lies at item.Y and the feet a quarter of the width lower: W = 20 gives 5. Narrow
      // hats still rise 2 pixels.
      const int rise = std::max(2, item.W / 4);
      page.PolyLine({{x, item.Y + rise}, {x + item.W / 2, item.Y}, {x + item.W, item.Y + rise}},
                    stroke, SolutionBlack);
      break;
    }
    case SolutionItemKind::Invert: break;  // the selection stays on the screen
    case SolutionItemKind::Dot: {
      // For a dot, X and Y are the centre and W is the radius, so its box is 2 * W wide.
      const RgbColor fill = SolutionBlack;
      page.Ellipse({x - item.W, item.Y - item.W, x + item.W, item.Y + item.W}, 0, SolutionBlack,
                   &fill);
      break;
    }
  }
}

}  // namespace zol
