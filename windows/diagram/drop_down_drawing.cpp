/*
 * Draws one line of marked-up text by walking through it with a moving pen. doFancyDraw picks the
 * colour and scale and hands the text to a FancyWriter, which draws a leading Greek name, turns
 * accent codes into backslash escapes and then interprets the rest. Plain characters gather in a
 * run that is drawn in one call when the font, the height or the word changes, and the pen then
 * moves on by the run's width. A writer serves one Draw call, since its pen and script states are
 * not reset.
 */
#include "windows/diagram/drop_down_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/display_names.h"
#include "core/drawing_state.h"
#include "core/font_numbers.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "plot/plot_canvas.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "windows/diagram/diagram_window_state.h"

namespace zol {

namespace {

constexpr TColor DesignGrey = 0x808080;
constexpr char SymbolInfinity = '\xA5';
constexpr char RestoreMark = '\x01';

// The accent codes, each replaced once, at its first occurrence.
constexpr std::pair<const char*, const char*> Accents[] = {
    {"_DOT", "\\."}, {"_BAR", "\\_"}, {"_HAT", "\\^"},  {"_TILDE", "\\~"},
    {"|STAR", "*"},  {"|PLUS", "|+"}, {"|MINUS", "|-"}, {"_DDOT", "\\:"}};

bool PrintingBlack() { return Printing && !FormatInfo.PrintColor; }

// The code searched for must be in capitals, since the search runs on an upper-case copy; the text
// itself keeps its case.
void ReplaceFirstIgnoringCase(std::string& text, const std::string& what, const std::string& by) {
  const std::size_t at = UpperCase(text).find(what);
  if (at != std::string::npos) text.replace(at, what.size(), by);
}

// run_ holds text not yet drawn, which belongs to the font and pen position now in force, so these
// may change only after a Flush.
class FancyWriter {
 public:
  FancyWriter(PlotCanvas& canvas, const FancyFont& font, TColor color, const TRect& rect,
              double scale)
      : canvas_(canvas), base_(font), color_(color), rect_(rect), scale_(scale) {
    fontNo_ = base_.FontNo;
    size_ = base_.Size;
    x_ = wordStart_ = rect.Left;
    y_ = rect.Top;
  }

  int Draw(std::string text) {
    height_ = canvas_.TextHeight(text);
    Select();
    text = GreekLead(text);
    capitalStart_ = !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
    // Text from "//" on is not shown: "Water//liquid" draws "Water".
    text = text.substr(0, text.find("//"));
    // This runs before Characters, which would take the underscore for a subscript: "m_dot"
    // becomes "m\." and gets a dot over the m.
    for (const auto& [code, markup] : Accents) ReplaceFirstIgnoringCase(text, code, markup);
    if (text == "??") text = " ";
    Characters(text);
    Flush();
    RestoreFont();
    return x_ - rect_.Left + 2;
  }

 private:
  PlotCanvas& canvas_;
  FancyFont base_;
  TColor color_;
  TRect rect_;
  double scale_;
  int fontNo_ = 0;
  int size_ = 12;
  int x_ = 0;
  int y_ = 0;
  int height_ = 0;
  int wordStart_ = 0;
  int savedX_ = 0;
  bool sub_ = false;
  bool raise_ = false;
  bool quoting_ = false;
  bool capitalStart_ = false;
  std::string run_;

  void Select() {
    canvas_.SelectFont(fontNo_, scale_, size_, 0, 0, 0, fontNo_ == SymbolFontNo ? 0 : base_.Style);
    canvas_.SetTextColor(color_);
  }
  // Flush comes first because the pending run must be drawn and measured in the old font.
  void SetFont(int fontNo, int size) {
    Flush();
    fontNo_ = fontNo;
    size_ = size;
    Select();
  }
  void RestoreFont() { SetFont(base_.FontNo, base_.Size); }
  // Taken from the base size, so a script after a script shrinks no further: 12 gives 10, 15 gives
  // 13, 16 gives 12.
  int SmallSize() const { return base_.Size <= 15 ? base_.Size - 2 : 3 * base_.Size / 4; }
  // The pending text is drawn before the pen is saved, so savedX_ is where the superscript starts.
  // A base size of 12 gives 10 and lifts the text by 10 / 4 = 2.
  void EnterSuperscript() {
    Flush();
    savedX_ = x_;
    SetFont(fontNo_, SmallSize());
    y_ = rect_.Top - size_ / 4;
  }
  void EnterSubscript() {
    SetFont(fontNo_, SmallSize());
    y_ = rect_.Top + 3 * height_ / 8;
  }
  // Both states end: the base font on the baseline.
  void EndRaised() {
    // RestoreFont draws the pending script while y_ still holds its raised or lowered height, so
    // y_ is reset after it.
    sub_ = raise_ = false;
    RestoreFont();
    y_ = rect_.Top;
  }
  // Returns to where the superscript began, so in "x^2_1" the 1 stands under the 2.
  void PenBack() {
    Flush();
    x_ = savedX_;
  }

  void Add(char c) { run_ += c; }
  void Flush() {
    if (run_.empty()) return;
    canvas_.Text(x_, y_, run_, TextAlignment{}, false);
    x_ += canvas_.TextWidth(run_);
    run_.clear();
  }

  // With ShowSubscripts on, a name part that spells a Greek letter is drawn
  // as that letter; the text goes on from its first "_".
  std::string GreekLead(const std::string& text) {
    if (!FormatInfo.ShowSubscripts) return text;
    const std::size_t underscore = text.find('_');
    std::string shown = text.substr(0, underscore);
    // GreekDisplayName puts the Symbol letter into shown itself, so "alpha_1" draws that letter
    // and leaves "_1" for Characters.
    if (!GreekDisplayName(shown, 255)) return text;
    std::size_t from = underscore == std::string::npos ? text.size() : underscore;
    if (const std::size_t stay = shown.find("_@"); stay != std::string::npos) {
      shown.resize(stay);
      from = std::min(text.size(), stay + 4);
    }
    SetFont(SymbolFontNo, base_.Size);
    run_ = shown;
    Flush();
    RestoreFont();
    return text.substr(from);
  }

  void Characters(std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (c == '\'') {
        quoting_ = !quoting_;
        continue;
      }
      if (quoting_) {
        Add(c);
        continue;
      }
      switch (c) {
        case RestoreMark: RestoreFont(); break;
        case ' ':
        case '/':
        case ']':
          Flush();
          // Accents reach from the word start to the pen, so the next word is taken to begin one
          // blank further on.
          wordStart_ = x_ + canvas_.TextWidth(" ");
          if (sub_ || raise_) EndRaised();
          Add(c);
          break;
        case '-':
          if (raise_) {
            Flush();
            EndRaised();
          }
          Add(c);
          break;
        case '=':
          if (sub_ || raise_) {
            if (raise_) PenBack();
            EndRaised();
          }
          Add(c);
          break;
        case '^':
        case '|':
          raise_ = true;
          EnterSuperscript();
          break;
        case '_': Underscore(s, i); break;
        case SymbolInfinity: {
          // The current size is kept so that the sign stays small inside a script.
          const int size = size_;
          SetFont(SymbolFontNo, size);
          Add(c);
          SetFont(base_.FontNo, size);
          break;
        }
        case '\\':
          if (i + 1 < s.size()) i += Escape(s[i + 1]);
          break;
        default: Add(c);
      }
    }
  }

  // An underscore inside a subscript shows as a comma, so "T_1_2" has the subscript "1,2", and
  // "_@" starts no subscript. Replacements are written into s beyond i, so the loop in Characters
  // reads them next.
  void Underscore(std::string& s, std::size_t i) {
    if (raise_) {
      raise_ = false;
      PenBack();
    }
    if (sub_) {
      Add(',');
    } else if (i + 1 < s.size() && s[i + 1] == '@') {
      s.erase(i + 1, 1);
      RestoreFont();
    } else {
      Flush();
      sub_ = true;
      EnterSubscript();
    }
    std::string rest = s.substr(i + 1);
    if (UpperCase(rest.substr(0, 8)) == "INFINITY") {
      s.replace(i + 1, 8, 1, SymbolInfinity);
    } else if (GreekDisplayName(rest, 255)) {
      SetFont(SymbolFontNo, size_);
      s.replace(i + 1, std::string::npos, rest);
    }
  }

  // The escape before next; answers how many characters it consumed.
  int Escape(char next) {
    Flush();
    // Flush has moved the pen past the last letter, so this is the width of the word so far.
    const int width = x_ - wordStart_;
    switch (next) {
      case 's': SetFont(SymbolFontNo, size_); return 1;
      case 'n': SetFont(base_.FontNo, size_); return 1;
      case '_':
      case '^':
        canvas_.SetPen(color_, 1, PenStyle::Solid);
        canvas_.Accent(next == '_' ? AccentKind::Bar : AccentKind::Hat, wordStart_, y_, width + 1,
                       "gh", scale_);
        return 1;
      case '.':
      case ':': {
        // An eighth of the scaled font size, at least 1: size 12 at scale 1 gives 1.5, rounded to
        // 2.
        const int r = std::max(1, static_cast<int>(std::lround(base_.Size * scale_ / 8)));
        const int x = wordStart_ + width / 2;
        const int y = y_ + (capitalStart_ ? 0 : 1);
        const TColor dot = PrintingBlack() ? BlackTColor : color_;
        if (next == '.') {
          DrawDot(canvas_, x, y, dot, r);
        } else {
          DrawDoubleDot(canvas_, x, y, dot, r);
        }
        return 1;
      }
      default: break;
    }
    if (raise_) {
      raise_ = false;
      PenBack();
      EndRaised();
      return 0;
    }
    if (next == 'u' || next == 'd') {
      raise_ = true;
      if (next == 'u') {
        EnterSuperscript();
      } else {
        EnterSubscript();
      }
      return 1;
    }
    // The character after an unknown escape is not consumed, so Characters handles it as usual.
    RestoreFont();
    return 0;
  }
};

void Disc(PlotCanvas& canvas, int x, int y, int r) { canvas.Ellipse({x - r, y - r, x + r, y + r}); }

}  // namespace

void DrawDot(PlotCanvas& canvas, int x, int y, TColor color, int r) {
  canvas.Save();
  canvas.SetPen(color, 1, PenStyle::Solid);
  canvas.SetBrush(BrushStyle::Solid, color);
  Disc(canvas, x, y, r);
  canvas.Restore();
}

void DrawDoubleDot(PlotCanvas& canvas, int x, int y, TColor color, int r) {
  canvas.Save();
  canvas.SetPen(color, 1, PenStyle::Solid);
  canvas.SetBrush(BrushStyle::Solid, color);
  Disc(canvas, x - 2 * r, y, r);
  Disc(canvas, x + 2 * r, y, r);
  canvas.Restore();
}

int doFancyDraw(const DiagramWindowState& window, PlotCanvas& canvas, const FancyFont& font,
                const std::string& text, const TRect& rect) {
  TColor color = font.Color;
  if (window.DesignMode()) {
    color = DesignGrey;
  } else if (PrintingBlack()) {
    color = BlackTColor;
  }
  const double scale = Printing || window.doJPG ? static_cast<double>(DrawScale) : 1.0;
  return FancyWriter(canvas, font, color, rect, scale).Draw(text);
}

}  // namespace zol
