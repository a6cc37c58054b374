/*
 * Turns strings, variable names and units into positioned drawing items, appended in paint order.
 * Callers give columns and lines; these become pixels once, and measured widths then place each
 * following run. Names and units are first rewritten into a compact form with marker bytes, then
 * walked from left to right while runs go out through AddText. WriteStr also leaves the width and
 * pixel line of its text in SWidth and YW, which hold until the next WriteStr.
 */
#include "windows/solution/solution_canvas.h"

#include "core/display_names.h"
#include "core/settings.h"
#include "core/solution_format_codes.h"
#include "core/text_helpers.h"
#include "core/unit_exponents.h"
#include "windows/solution/solution_texts.h"

namespace zol {

namespace {

constexpr int LongestDrawnName = 255;
constexpr char SuperscriptMark = '\x0E';  // a name's "|" on its way to drawing
constexpr char SymbolOn = '\x05';
constexpr char SymbolOff = '\x06';
// A dot accent is 2 pixels in radius in the two largest font sizes, else 1.
constexpr int LargeDotRadius = 2;
constexpr int FirstLargeFontSizeNo = 5;
// Screen pixels for units only, passed through Scaled; names shift by a fraction of LineHeight
// instead.
constexpr int ExponentRise = 2;
constexpr int SubscriptDrop = 6;

bool IsAccentCode(char c) { return c == '_' || c == '.' || c == '^' || c == '~' || c == ':'; }

// The search resumes behind the inserted text, so a replacement is never searched again. An empty
// from would loop forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The accent codes of GreekDisplayName as the drawing reads them.
void RewriteAccentCodes(std::string& text) {
  // The first underscore ends the base and the character after it is the accent, so "x\^" becomes
  // "x_^": base "x", then a hat.
  ReplaceAll(text, "\\_", "__");
  ReplaceAll(text, "\\^", "_^");
  ReplaceAll(text, "\\.", "_.");
  ReplaceAll(text, "\\:", "_:");
  ReplaceAll(text, "\\~", "_~");
}

SolutionFont StyleFont(int style) {
  return style == BoldText ? SolutionFont::Bold : SolutionFont::Normal;
}

}  // namespace

RgbColor SolutionCanvas::TextColor(int fc, int code) const {
  if (!Color) return SolutionBlack;
  if (fc > 0) return SolutionForeColor(fc);
  switch (code) {
    case RedText: return SolutionRed;
    case BlueText:
    case BoldBlueText: return SolutionBlue;
    case GreenText: return SolutionGreen;
    case GreyText: return SolutionGrey;
    case PurpleText: return SolutionPurple;
    default: return SolutionBlack;
  }
}

void SolutionCanvas::WriteStr(int x, int y, int fc, int code, const std::string& text) {
  SolutionFont font = SolutionFont::Normal;
  if (code == SymbolText || code == 7) font = SolutionFont::Symbol;
  if (code == BoldText || code == BoldBlueText) font = SolutionFont::Bold;
  YW = LineY(y);
  AddText(ColumnX(x), YW, text, font, TextColor(fc, code));
  SWidth = Width(text, font);
}

// Only the last item can take the new text, and only if x is exactly its right edge: a 12 pixel
// run at 10 is extended by a run at 22. Drawing one character at a time thus still gives whole
// runs, while an accent or fill in between starts a new item.
void SolutionCanvas::AddText(int x, int y, const std::string& text, SolutionFont font,
                             RgbColor color) {
  if (text.empty()) return;
  if (!Items.empty()) {
    SolutionItem& last = Items.back();
    if (last.Kind == SolutionItemKind::Text && last.Font == font && last.Color == color &&
        last.Y == y && last.X + Width(last.Text, font) == x) {
      last.Text += text;
      return;
    }
  }
  SolutionItem& item = NewItem(SolutionItemKind::Text, x, y);
  item.Text = text;
  item.Font = font;
  item.Color = color;
}

// The reference points into Items, so it is good only until the next item is added.
SolutionItem& SolutionCanvas::NewItem(SolutionItemKind kind, int x, int y, int w) {
  SolutionItem& item = Items.emplace_back();
  item.Kind = kind;
  item.X = x;
  item.Y = y;
  item.W = w;
  return item;
}

// Inserting moves the items from first on up by one, so indexes saved for them must be raised. Of
// two fills at the same index, the later one lies beneath. The index may equal the item count but
// not exceed it.
void SolutionCanvas::FillUnder(std::size_t first, const TRect& rect, RgbColor color) {
  SolutionItem fill;
  fill.Kind = SolutionItemKind::Fill;
  fill.Rect = rect;
  fill.Color = color;
  Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(first), std::move(fill));
}

void SolutionCanvas::AddUnderline(int x, int y, int w) {
  NewItem(SolutionItemKind::Underline, x, y, w);
}

void SolutionCanvas::AddFrame(const TRect& rect) { NewItem(SolutionItemKind::Frame).Rect = rect; }

void SolutionCanvas::AddInvert(const TRect& rect) { NewItem(SolutionItemKind::Invert).Rect = rect; }

void SolutionCanvas::AddAccent(SolutionItemKind kind, int x, int y, int w, const std::string& base,
                               bool capital) {
  SolutionItem& item = NewItem(kind, x, y, w);
  item.Text = base;
  item.Capital = capital;
}

void DrawVariableName(SolutionCanvas& canvas, int& x, int y, std::string name, int fc, int style) {
  const int cw = canvas.CharWidth;
  const std::string typed = name;
  if (!name.empty() && name.back() == ']') {
    name.pop_back();
    const std::size_t bracket = name.find('[');
    if (bracket != std::string::npos) name[bracket] = '_';
  }
  ApplyPrimeSuffixes(name, LongestDrawnName);
  const bool greek = GreekDisplayName(name, LongestDrawnName);
  RewriteAccentCodes(name);
  // With the underscore in front, a superscript splits off like a subscript: "x|2" becomes "x_",
  // the mark, "2".
  ReplaceAll(name, "|", std::string{'_', SuperscriptMark});

  if (!FormatInfo.ShowSubscripts || name.find('_') == std::string::npos) {
    canvas.WriteStr(x, y, fc, greek ? SymbolText : style, FormatInfo.ShowSubscripts ? name : typed);
    // Rounds up to whole columns but forgives one pixel of overrun: with 8 pixel columns, a width
    // of 9 takes one column and 10 takes two.
    x += (canvas.SWidth + cw - 2) / cw;
    return;
  }

  const int top = canvas.LineY(y);
  const int left = canvas.ColumnX(x);
  const RgbColor color = canvas.TextColor(fc, style);
  const std::size_t underscore = name.find('_');
  const std::string base = name.substr(0, underscore);
  std::string rest = name.substr(underscore + 1);
  const SolutionFont baseFont = greek ? SolutionFont::Symbol : StyleFont(style);
  canvas.AddText(left, top, base, baseFont, color);
  const int baseWidth = canvas.Width(base, baseFont);
  int w = baseWidth;

  // An inline segment stays on the baseline after the base.
  if (!rest.empty() && rest[0] == '@') {
    rest.erase(0, 1);
    const bool greekSegment = GreekDisplayName(rest, LongestDrawnName);
    if (!rest.empty() && rest.back() == '@') rest.pop_back();
    RewriteAccentCodes(rest);
    const std::size_t end = rest.find('_');
    const std::string segment = rest.substr(0, end);
    const SolutionFont font = greekSegment ? SolutionFont::Symbol : StyleFont(style);
    canvas.AddText(left + w, top, segment, font, color);
    // Only w grows here; baseWidth stays as it was, so accents still cover the base alone.
    w += canvas.Width(segment, font);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
  }

  // A superscript after the last subscript is drawn first, stacked over it.
  const std::size_t mark = rest.find(SuperscriptMark);
  // For "x_1|2" rest is "1_", mark, "2" and becomes mark, "2_1", so both parts start at the same
  // x. A mark at position 0 is already first. A leading accent code has to stay in front, because
  // accents are read before the superscript.
  if (mark != std::string::npos && mark > 0 && rest[mark - 1] == '_' &&
      rest.find('_', mark) == std::string::npos) {
    const std::string before = rest.substr(0, mark - 1);
    const std::string super = rest.substr(mark);
    if (!before.empty() && IsAccentCode(before[0])) {
      rest = before.substr(0, 1) + super + "_" + before.substr(1);
    } else {
      rest = super + "_" + before;
    }
    if (rest.size() > 2 && rest.back() == '_') rest.pop_back();
  }

  // Accents span the base; a ":" may follow another accent.
  const bool capital = !base.empty() && std::isupper(static_cast<unsigned char>(base[0]));
  const bool large = FormatInfo.SFontSizeNo >= FirstLargeFontSizeNo;
  // On paper the dots scale with the printer's pixels.
  const int dotRadius = canvas.PRatio == 1 ? (large ? LargeDotRadius : 1)
                        : large            ? canvas.Scaled(1) * 3 / 2
                                           : canvas.Scaled(1);
  const auto drawAccent = [&](char code) {
    switch (code) {
      case '_': canvas.AddAccent(SolutionItemKind::Bar, left, top, baseWidth, base, capital); break;
      case '^': canvas.AddAccent(SolutionItemKind::Hat, left, top, baseWidth, base, capital); break;
      case '~':
        // The tilde is a text run at the left edge of the base, raised by five eighths of the font
        // size, rounded: size 10 gives 54 / 8 = 6 pixels.
        canvas.AddText(left, top - (canvas.Metrics.FontSize() * 5 + 4) / 8, "~",
                       SolutionFont::Normal, color);
        break;
      case '.':
        canvas.AddAccent(SolutionItemKind::Dot, left + baseWidth / 2, top, dotRadius, base,
                         capital);
        break;
      case ':':
        for (int side : {-1, 1})
          canvas.AddAccent(SolutionItemKind::Dot, left + baseWidth / 2 + side * (dotRadius + 1),
                           top, dotRadius, base, capital);
        break;
      default: break;
    }
  };
  if (!rest.empty() && IsAccentCode(rest[0])) {
    drawAccent(rest[0]);
    rest.erase(0, 1);
    if (!rest.empty() && rest[0] == ':') {
      drawAccent(':');
      rest.erase(0, 1);
    }
  }

  // Once some shown name has a superscript, shifts shrink for all names: in a 20 pixel line
  // subscripts drop 4 pixels instead of 6, and superscripts rise 5.
  const int d = canvas.Superscripts ? 5 : 3;
  int superEnd = 0;
  if (!rest.empty() && rest[0] == SuperscriptMark) {
    const std::size_t end = rest.find('_');
    const std::string super = rest.substr(1, end == std::string::npos ? end : end - 1);
    const SolutionFont font = super == "-" ? SolutionFont::Normal : SolutionFont::Small;
    canvas.AddText(left + w, top - (canvas.LineHeight / d + 1), super, font, color);
    // w is not advanced, so the subscripts start below the superscript; the wider of the two then
    // decides how far x moves.
    superEnd = w + canvas.Width(super, font);
    rest = end == std::string::npos ? std::string() : rest.substr(end);
  }

  // The subscripts, one after another, separated by commas.
  if (!rest.empty() && rest[0] == '_') rest.erase(0, 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('_');
    std::string piece = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    // Each piece is tested by itself, so Greek and plain subscripts can stand side by side.
    const bool greekPiece = GreekDisplayName(piece, LongestDrawnName);
    const SolutionFont font = greekPiece ? SolutionFont::SmallSymbol : SolutionFont::Small;
    canvas.AddText(left + w, top + canvas.LineHeight / d, piece, font, color);
    w += canvas.Width(piece, font);
    if (end != std::string::npos) {
      canvas.AddText(left + w, top + canvas.LineHeight / d, ",", SolutionFont::Small, color);
      w += canvas.Width(",", SolutionFont::Small);
    }
  }
  if (superEnd > w) w = superEnd;
  x += (w + cw - 2) / cw;
}

std::string MarkedUnitsText(const std::string& units) {
  std::string text = UnitsText(units);
  if (text.empty()) return text;
  ReplaceAll(text, "**", "^");
  for (char& c : text)
    if (c == '\xC0') c = '-';
  MarkUnitExponents(text);
  // The upper-case copy makes the search ignore case. It stays in step with text because three
  // characters replace three. The test for position 0 is needed: at - 1 would wrap round to the
  // end of the string and find the same matches again without end.
  const std::string upper = UpperCase(text);
  for (std::size_t at = upper.rfind("OHM"); at != std::string::npos;
       at = at == 0 ? std::string::npos : upper.rfind("OHM", at - 1))
    text.replace(at, 3, std::string{SymbolOn, 'W', SymbolOff});
  return text;
}

// Walks the marked text with a pen at (px, py); the flags in force when a character is drawn
// choose its font. In "m^2/s" the "^" raises the pen, "2" is drawn small, and "/" returns to the
// line before it is drawn.
int WriteNiceUnits(SolutionCanvas& canvas, const std::string& units, int x, bool autoSet, int y) {
  const std::string text = MarkedUnitsText(units);
  if (text.empty()) return 0;
  const RgbColor color = !canvas.Color ? SolutionBlack : autoSet ? SolutionPurple : SolutionBlue;
  const int left = canvas.ColumnX(x);
  const int top = canvas.LineY(y);
  int px = left;
  int py = top;
  bool symbol = false;
  bool exponent = false;
  bool subscript = false;
  bool group = false;
  char previous = 0;
  int previousWidth = 0;
  const auto font = [&] {
    if (exponent || subscript) return symbol ? SolutionFont::SmallSymbol : SolutionFont::Small;
    return symbol ? SolutionFont::Symbol : SolutionFont::Normal;
  };
  const auto draw = [&](char c) {
    const std::string one(1, c);
    canvas.AddText(px, py, one, font(), color);
    previousWidth = canvas.Width(one, font());
    px += previousWidth;
  };
  const auto endRaised = [&] {
    exponent = subscript = group = false;
    py = top;
  };
  for (char c : text) {
    if (c == SymbolOn || c == SymbolOff) {
      symbol = c == SymbolOn;
    } else if (c == '^') {
      // An exponent after a subscript steps back over the last character drawn, so in "a_1^2" the
      // 2 stands above the 1.
      if (subscript) {
        subscript = false;
        py = top;
        px -= previousWidth;
      }
      exponent = true;
      py = top - canvas.Scaled(ExponentRise);
    } else if (c == '_' && subscript) {
      draw(',');
    } else if (c == '_') {
      exponent = false;
      subscript = true;
      py = top + canvas.Scaled(SubscriptDrop);
    } else if (c == '(' && exponent) {
      // Inside brackets the separators no longer end the exponent: "m^(1/2)" stays raised up to
      // and including the ")".
      group = true;
      draw(c);
    } else if (c == ')' && group) {
      draw(c);
      endRaised();
    } else if ((exponent || subscript) && !group &&
               (c == ' ' || c == ']' || c == '*' || c == '/' || c == '\\' || c == ')' ||
                c == '\xB7' || (c == '-' && previous != '^'))) {
      // A closing bracket is drawn before the state is reset and so keeps the small font; other
      // separators are drawn after it, back on the line.
      if (c == ')') {
        draw(c);
        endRaised();
      } else {
        endRaised();
        draw(c);
      }
    } else {
      draw(c);
    }
    // Markers count as previous too. That keeps the minus of "s^-1" in the exponent, while the one
    // in "m^2-K" ends it.
    previous = c;
  }
  return px - left;
}

}  // namespace zol
