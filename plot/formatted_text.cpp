/*
 * Draws plot text items whose strings carry backslash codes and underscores for subscripts, fonts,
 * accents and line breaks. DrawText walks the working plot's items; DrawFormattedText brings a
 * variable's text up to date, makes sure the item has a box, then runs a TextLayout pass that
 * draws. The same pass without drawing does the measuring, so both follow one path through the
 * string. The passes write to the item itself: its box, its HoldWidth and, through style codes,
 * its StyleNo. White fill, legend sample and frame are placed from the box, so they come after it
 * is measured.
 */
#include "plot/formatted_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/charsets.h"
#include "core/drawing_state.h"
#include "core/equation_fonts.h"
#include "core/font_numbers.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "plot/line_styles.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"
#include "plot/plot_view_link.h"

namespace zol {

// With 1 the text starts at the given point, with 2 it is centred on it and with 3 it ends there;
// TextAlignV works the same way vertically.
int TextAlignH = 1;
int TextAlignV = 1;
RememberedFontRec RememberedFont;

namespace {

// Stands in the Right or Bottom of an item's box until the box has been computed.
constexpr int Unmeasured = 999;
// Negative, so the mark_ > 0 test in Accent fails and the accent starts at the beginning of the
// line.
constexpr int NoMark = -999;
constexpr std::size_t MaxTextLength = 255;

// A font as the canvas selects it.
struct FontChoice {
  int FontNo = 0;
  int Size = 0;
  int ColorNo = 0;
  int Style = 0;
};

// The text without its codes: a backslash goes with the character behind
// it when that is a code letter, and every "_" goes.
std::string UnformattedText(const std::string& text) {
  static const std::string codeLetters = "ibmdu_^.-n";
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      if (i + 1 < text.size() && codeLetters.find(text[i + 1]) != std::string::npos) ++i;
    } else if (text[i] != '_') {
      plain += text[i];
    }
  }
  return plain;
}

bool HasLineBreak(const std::string& text) {
  return text.find("\\m") != std::string::npos || text.find("\\M") != std::string::npos;
}

bool IsLineBreakAt(const std::string& text, std::size_t i) {
  return text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'm' || text[i + 1] == 'M');
}

// One pass over an item: measuring its box, and with draw set drawing it.
class TextLayout {
 public:
  // The item is held by reference, because both passes store their results in it.
  TextLayout(PlotCanvas& canvas, PlotTextRec& item, bool rememberFont, bool draw)
      : canvas_(canvas), item_(item), remember_(rememberFont), draw_(draw) {}

  void Run() {
    // Needed before either branch: it selects the item's font and sets the line height that
    // drawing and layout rely on.
    Measure();
    const std::string& text = item_.theText;
    // With ShowSubscripts off, a text with codes is drawn as it stands, backslashes included.
    const bool formatted = FormatInfo.ShowSubscripts && (text.find('_') != std::string::npos ||
                                                         text.find('\\') != std::string::npos);
    if (!formatted) {
      if (draw_) DrawPlain();
      return;
    }
    LayOut();
  }

 private:
  bool Horizontal() const { return item_.Orientation == OrientationType::Horizontal; }
  bool Inclined() const { return item_.Orientation == OrientationType::Inclined; }
  bool SubOrSuperRunning() const { return underscoreSub_ || codeSub_ || superscript_; }
  int ItemColorNo() const { return DrawnColorNo(item_.ColorNo); }
  FontChoice ItemFont() const { return {item_.FontNo, item_.SizeNo, ItemColorNo(), item_.StyleNo}; }

  void Select(const FontChoice& font) {
    // Codes change font, size, colour and style, but angle and orientation are the item's
    // throughout.
    canvas_.SelectFont(font.FontNo, static_cast<double>(DrawScale), font.Size, item_.Angle,
                       static_cast<int>(item_.Orientation), font.ColorNo, font.Style);
    if (remember_)
      RememberFontSettings(font.FontNo, font.Size, font.Style, item_.Angle,
                           static_cast<int>(item_.Orientation), font.ColorNo);
  }

  // Steps common to both passes: the item's font and the box.
  void Measure() {
    Select(ItemFont());
    // Layout computes each piece's position itself; with another alignment OutTextxyP would shift
    // every piece by its own size.
    SetTextAlignment(1, 1);
    const std::string& text = item_.theText;
    // This width still counts the code characters. For formatted text, LayOut later replaces the
    // right edge (horizontal) or the top edge (vertical) with the place the pen reached.
    int width = TextWidthP(canvas_, text);
    int height = TextHeightP(canvas_, text);
    lineHeight_ = height;
    SmallRect& r = item_.theRect;
    if (item_.Orientation == OrientationType::Vertical) {
      int length = 0;
      // At scale 1 a box with a known place renews HoldWidth from its height. At another scale the
      // length is HoldWidth scaled, so a held 80 at scale 3 gives 240.
      if (std::fabs(DrawScale - 1) < 1E-9 && r.Left != Unmeasured) {
        item_.HoldWidth = static_cast<SmallInt>(r.Bottom - r.Top);
        length = TextWidthP(canvas_, UnformattedText(text));
      } else {
        length = NearestPixel(item_.HoldWidth * DrawScale);
      }
      height = length;
      width = lineHeight_;
    } else if (Inclined()) {
      item_.HoldWidth = static_cast<SmallInt>(width);
      const Extended a = item_.Angle * 3.14159265359L / 180;
      const Extended t = width + EquationLineHeight;
      // The box of a slanted text comes from its length t: with t 200 and Angle 30, about 0.5 *
      // 200 * 1.01 = 101 high and 175 wide.
      height = NearestPixel(std::fabs(std::sin(a)) * t * 1.01L);
      // A positive angle rises from the starting point, so the height turns negative (101 becomes
      // -99) and Bottom ends up above Top.
      if (item_.Angle > 0) height = 2 - height;
      // The lower limit keeps a nearly upright text, whose cosine is close to 0, from getting a
      // box without width.
      width = std::max(NearestPixel(std::cos(a) * t * 1.01L), EquationCharWidth);
    }
    turnedWidth_ = width;
    if (r.Left < 0) {
      // Moves the box to the left edge at its old width: -5 to 20 becomes 0 to 25. Right has to
      // change first, while Left still holds the old value.
      r.Right = static_cast<SmallInt>(r.Right - r.Left);
      r.Left = 0;
    }
    if (r.Top < PlotTabHeight) {
      r.Bottom = static_cast<SmallInt>(r.Bottom + PlotTabHeight - r.Top);
      r.Top = static_cast<SmallInt>(PlotTabHeight);
    }
    r.Right = static_cast<SmallInt>(r.Left + width + 1);
    // Compared with >= because the shift below the tabs may already have pushed an unmeasured 999
    // higher. A measured Bottom is kept, while Right is computed anew on each pass.
    if (r.Bottom >= Unmeasured) {
      r.Bottom = static_cast<SmallInt>(r.Top + height + 1);
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsLineBreakAt(text, i)) continue;
        if (Horizontal()) {
          r.Bottom = static_cast<SmallInt>(r.Bottom + lineHeight_);
        } else if (!Inclined()) {
          // Each break in vertical text adds a column to the right, and the length becomes the
          // longer of the texts before and behind the break.
          r.Right = static_cast<SmallInt>(r.Right + width);
          const int before = TextWidthP(canvas_, UnformattedText(text.substr(0, i)));
          // IsLineBreakAt has checked that both characters of the code exist, so i + 2 is at most
          // the text's size.
          const int after = TextWidthP(canvas_, UnformattedText(text.substr(i + 2)));
          r.Bottom = static_cast<SmallInt>(r.Top + std::max(before, after));
        }
      }
    }
  }

  void DrawPlain() {
    const SmallRect& r = item_.theRect;
    int x = r.Left;
    int y = r.Top;
    // Vertical text runs upwards, so it starts at the bottom of its box.
    if (item_.Orientation == OrientationType::Vertical) y = r.Bottom;
    if (Inclined() && item_.Angle < 0) x += lineHeight_;
    OutTextxyP(canvas_, x, y, item_.theText, item_.Opaque);
  }

  // The pen's coordinate along the line.
  int Pen() const { return Horizontal() ? penX_ : penY_; }
  // The X of the current column of vertical text: with a line height of 14 and two breaks it lies
  // 28 pixels right of the box's left edge.
  int BaseCross() const { return item_.theRect.Left + lineHeight_ * breaks_; }

  // The pen advances whether or not anything is drawn, which makes the measuring pass end where
  // the drawing pass will. The width is taken in the font selected at that moment, so font changes
  // must come before the output.
  void Output(const std::string& s) {
    const int w = TextWidthP(canvas_, s);
    if (Horizontal()) {
      if (draw_) OutTextxyP(canvas_, penX_, lineTop_, s, item_.Opaque);
      penX_ += w;
    } else if (Inclined()) {
      // Along the text's own direction, a subscript or superscript moved
      // across it.
      const int x = inclinedLeft_ + NearestPixel(inclinedX_ + drop_ * sine_);
      const int y = item_.theRect.Top + NearestPixel(inclinedY_ + drop_ * cosine_);
      if (draw_) OutTextxyP(canvas_, x, y, s, item_.Opaque);
      AdvanceAlongLine(w);
    } else {
      if (draw_) OutTextxyP(canvas_, crossX_, penY_, s, item_.Opaque);
      penY_ -= w;
      // The highest point reached by any column, since the last one may be shorter than an earlier
      // one.
      minY_ = std::min(minY_, penY_);
    }
  }

  void EndSubOrSuper() {
    // Lets callers end a subscript without asking first whether one is running.
    if (!SubOrSuperRunning()) return;
    underscoreSub_ = codeSub_ = superscript_ = false;
    lineTop_ = baseTop_;
    crossX_ = BaseCross();
    drop_ = 0;
    // Returns to the font last set by a font code, which need not be the item's own.
    Select(itemFont_);
  }

  void StartSubscript(bool underscore) {
    if (italic_ && !underscore) AdvanceAlongLine(2);
    // The base is stored only from an unshifted line; taken inside another subscript or
    // superscript, the shifted top would become the level to return to.
    if (!SubOrSuperRunning()) baseTop_ = lineTop_;
    // Small sizes lose 2 and larger ones a quarter: 12 becomes 10, 20 becomes 15.
    const int size = item_.SizeNo <= 15 ? item_.SizeNo - 2 : item_.SizeNo * 3 / 4;
    Select({item_.FontNo, size, ItemColorNo(), item_.StyleNo});
    if (Horizontal()) {
      // Counted from the base, so repeated codes do not add up; a line height of 16 moves the text
      // 6 pixels down.
      lineTop_ = baseTop_ + lineHeight_ * 3 / 8;
    } else {
      crossX_ = BaseCross() + turnedWidth_ * 3 / 8;
    }
    drop_ = lineHeight_ * 3 / 8;
    superscript_ = false;
    (underscore ? underscoreSub_ : codeSub_) = true;
  }

  void StartSuperscript() {
    // Restores the base level and font first, so the superscript rises from the line and not from
    // the subscript.
    if (underscoreSub_) EndSubOrSuper();
    if (italic_) AdvanceAlongLine(2);
    if (!SubOrSuperRunning()) baseTop_ = lineTop_;
    // The limit is 14 here and 15 for subscripts, so size 15 becomes 11 as a superscript but 13 as
    // a subscript.
    const int size = item_.SizeNo <= 14 ? item_.SizeNo - 2 : item_.SizeNo * 3 / 4;
    Select({item_.FontNo, size, ItemColorNo(), item_.StyleNo});
    if (Horizontal()) {
      lineTop_ = baseTop_ - lineHeight_ * 3 / 15;
    } else {
      crossX_ = BaseCross() - turnedWidth_ * 2 / 15;
    }
    drop_ = -lineHeight_ * 3 / 15;
    underscoreSub_ = codeSub_ = false;
    superscript_ = true;
  }

  void AdvanceAlongLine(int pixels) {
    if (Horizontal()) {
      penX_ += pixels;
    } else if (Inclined()) {
      inclinedX_ += pixels * cosine_;
      // Screen Y grows downwards, so advancing along a rising text lowers Y; vertical text
      // subtracts for the same reason.
      inclinedY_ -= pixels * sine_;
    } else {
      penY_ -= pixels;
    }
  }

  void LineBreak() {
    ++breaks_;
    SmallRect& r = item_.theRect;
    if (Horizontal()) {
      // Saved before the pen goes back to the left, because the right edge of the box must hold
      // the longest line.
      widest_ = std::max(widest_, penX_);
      penX_ = r.Left;
      lineTop_ += lineHeight_;
      // The base moves along with the line, so a subscript still running across the break ends on
      // the new line.
      baseTop_ += lineHeight_;
    } else if (!Inclined()) {
      crossX_ += lineHeight_;
      r.Right = static_cast<SmallInt>(r.Right + lineHeight_);
      penY_ = r.Bottom;
    }
  }

  void ToggleStyle(char code) {
    if (code == 'b') {
      bold_ = !bold_;
      // Bold is the lowest bit: dividing and multiplying by 2 clears it, so 6 becomes 7 with bold
      // on and 7 becomes 6 with it off.
      item_.StyleNo = static_cast<SmallInt>(item_.StyleNo / 2 * 2 + (bold_ ? 1 : 0));
    } else {
      TextStyle style = UnpackTextStyle(item_.StyleNo);
      if (code == 'i') {
        italic_ = !italic_;
        style.Italic = italic_;
      } else {
        underline_ = !underline_;
        style.Underline = underline_;
      }
      // Packing supplies the lowest three bits; the bits above them are kept from the old number.
      item_.StyleNo = static_cast<SmallInt>(PackTextStyle(style) | (item_.StyleNo & ~7));
    }
    Select({item_.FontNo, item_.SizeNo, ItemColorNo(), item_.StyleNo});
  }

  // The item's own font, size and colour again.
  void UnknownCode() {
    EndSubOrSuper();
    // Drops what font codes chose, but currentFont_, currentSize_ and currentColor_ keep their
    // values, so the next font code brings the other two back.
    itemFont_ = ItemFont();
    Select(itemFont_);
  }

  // "fnD", "fsDD", "fcDD", "s" or "n" at i (after a backslash or an
  // accent); the characters it took, 0 when none matches.
  std::size_t FontCode(std::size_t i) {
    const std::string& t = item_.theText;
    // Callers pass an i no greater than the text's size, so this unsigned subtraction does not
    // wrap; the checks on left guard each read beyond i.
    const std::size_t left = t.size() - i;
    if (left >= 3 && t[i] == 'f') {
      const char kind = t[i + 1];
      if (kind == 'n' && t[i + 2] >= '0' && t[i + 2] <= '7') {
        currentFont_ = t[i + 2] - '0';
        SelectCurrent();
        return 3;
      }
      if (left >= 4 && kind == 's' && IsDigit(t[i + 2]) && IsDigit(t[i + 3])) {
        // "fs00" gives size 1 instead of 0.
        currentSize_ = std::max(1, (t[i + 2] - '0') * 10 + (t[i + 3] - '0'));
        SelectCurrent();
        return 4;
      }
      // The first digit may only be 0 or 1, which limits the colours to 00 to 19.
      if (left >= 4 && kind == 'c' && (t[i + 2] == '0' || t[i + 2] == '1') && IsDigit(t[i + 3])) {
        currentColor_ = (t[i + 2] - '0') * 10 + (t[i + 3] - '0');
        SelectCurrent();
        return 4;
      }
      return 0;
    }
    if (left >= 1 && t[i] == 's') {
      // Stored in itemFont_ as well, so a subscript that ends later returns to the symbol font.
      itemFont_ = {SymbolFontNo, item_.SizeNo, ItemColorNo(), item_.StyleNo};
      Select(itemFont_);
      return 1;
    }
    if (left >= 1 && t[i] == 'n') {
      EndSubOrSuper();
      crossX_ = BaseCross();
      itemFont_ = ItemFont();
      Select(itemFont_);
      return 1;
    }
    return 0;
  }

  // The font codes' colour keeps its number also in a black-and-white copy.
  void SelectCurrent() {
    // Each code changes one value and selects all three: "\fn2" followed by "\fs18" gives font 2
    // at size 18.
    itemFont_ = {currentFont_, currentSize_, currentColor_, item_.StyleNo};
    Select(itemFont_);
  }

  // Puts a dot, bar or caret over the span from the mark, or from the start of the box without
  // one, to the pen. It relies on the text under the accent having been output already; inclined
  // text gets no accent.
  void Accent(char kind) {
    if (Inclined()) return;
    const SmallRect& r = item_.theRect;
    const int pen = Pen();
    const int start = mark_ > 0 ? mark_ : (Horizontal() ? r.Left : r.Bottom);
    const bool capital = accentLetter_ >= 'A' && accentLetter_ <= 'Z';
    const std::string letter(1, accentLetter_);
    const TColor color = ColorNoToTColor(ItemColorNo());
    const double scale = static_cast<double>(DrawScale);
    if (draw_) {
      // The accent changes pen and brush, so the canvas state is put back before the text goes on.
      canvas_.Save();
      const int width = NearestPixel(DrawScale);
      if (kind == '.') {
        // Size 12 at scale 1 gives a radius of 1 pixel, size 24 one of 2.
        const int radius = NearestPixel(item_.SizeNo * DrawScale / 12);
        int cx = start + (pen - start) / 2;
        int cy = lineTop_ + (capital ? 0 : 1);
        if (!Horizontal()) {
          cx = r.Left + (capital ? 0 : 1);
          cy = start + (pen - start) / 2;
        }
        canvas_.SetPen(ColorNoToTColor(item_.ColorNo), 1, PenStyle::Solid);
        canvas_.SetBrush(BrushStyle::Solid, color);
        canvas_.Ellipse({cx - radius, cy - radius, cx + radius, cy + radius});
      } else if (Horizontal()) {
        canvas_.SetPen(color, width, PenStyle::Solid);
        if (kind == '_') {
          canvas_.Accent(AccentKind::Bar, start, lineTop_, pen - start, letter, scale);
        } else {
          canvas_.Accent(AccentKind::Hat, start, lineTop_ + NearestPixel(DrawScale), pen - start,
                         letter, scale);
        }
      } else {
        canvas_.SetPen(color, width, PenStyle::Solid);
        if (kind == '_') {
          canvas_.Line(r.Left, start, r.Left, pen);
        } else {
          // A caret centred on the span from the mark to the pen.
          const int outside = r.Left + NearestPixel(2 * DrawScale);
          const int apex = r.Left - NearestPixel(4 * DrawScale);
          canvas_.Line(outside, start, apex, (start + pen) / 2);
          canvas_.Line(apex, (start + pen) / 2, outside, pen);
        }
      }
      canvas_.Restore();
    }
    // In vertical text a drawn caret sets the mark back to the bottom of the box, and so does a
    // bar that found no mark; a dot leaves it alone.
    if (!Horizontal() && (kind == '^' ? draw_ : kind == '_' && mark_ <= 0)) mark_ = r.Bottom;
  }

  // Reads the text from left to right, one character or code per step, moving the pen and
  // switching fonts on the way. Afterwards it corrects the box from where the pen ended.
  void LayOut() {
    const std::string& t = item_.theText;
    SmallRect& r = item_.theRect;
    accentLetter_ = t.empty() ? ' ' : t[0];
    penX_ = r.Left;
    penY_ = Horizontal() ? r.Top : r.Bottom;
    // Inclined text starts where its plain text would.
    inclinedLeft_ = r.Left + (item_.Angle < 0 ? lineHeight_ : 0);
    const Extended a = item_.Angle * std::numbers::pi_v<Extended> / 180;
    cosine_ = std::cos(a);
    sine_ = std::sin(a);
    lineTop_ = baseTop_ = r.Top;
    crossX_ = r.Left;
    // Starting from the item's values lets the first font code change one of them and keep the
    // other two.
    currentFont_ = item_.FontNo;
    currentSize_ = item_.SizeNo;
    currentColor_ = item_.ColorNo;
    itemFont_ = ItemFont();
    std::size_t subStart = 0;
    std::size_t i = 0;
    while (i < t.size()) {
      const char c = t[i];
      if (c == '_' && !underscoreSub_) {
        StartSubscript(true);
        subStart = i + 1;
        ++i;
        continue;
      }
      if (underscoreSub_) {
        if (c == '_') {
          // A second underscore does not nest: "T_1_2" shows 1, the argument separator and 2 in
          // the same subscript.
          Output(std::string(1, ArgSeparator));
          ++i;
          continue;
        }
        // In "h_(a)" the bracket was opened inside the subscript, so its ")" stays there; in
        // "f(x_1)" it was opened before, so ")" ends the subscript.
        const bool closesGroup =
            c == ')' && t.substr(subStart, i - subStart).find('(') != std::string::npos;
        // The ending character is not consumed here; it goes on to be output at the base level.
        if (c == ' ' || c == '=' || (c == ')' && !closesGroup)) EndSubOrSuper();
      }
      if (c != '\\') {
        Output(std::string(1, c));
        ++i;
        continue;
      }
      if (i + 1 >= t.size()) {  // a code cut off at the end
        EndSubOrSuper();
        break;
      }
      const char d = t[i + 1];
      // From here i is behind the two-character code, which is why the font code test below steps
      // back by one to include d.
      i += 2;
      if (d == '\x01') {
        // The next accent starts here instead of at the beginning of the line.
        mark_ = Pen();
      } else if (d == '_' || d == '^' || d == '.') {
        Accent(d);
        // A font code may follow an accent directly, without a backslash of its own; when none
        // does, the item's own font returns.
        const std::size_t took = FontCode(i);
        if (took == 0) UnknownCode();
        i += took;
      } else if (d == 'm' || d == 'M') {
        LineBreak();
      } else if ((d == 'b' || d == 'B') && !SubOrSuperRunning()) {
        ToggleStyle('b');
      } else if (d == 'i' || d == 'I') {
        ToggleStyle('i');
      } else if (d == '-') {
        ToggleStyle('-');
      } else if (d == 'u') {
        StartSuperscript();
      } else if (d == 'd') {
        StartSubscript(false);
      } else if (const std::size_t took = FontCode(i - 1); took > 0) {
        // The count includes d, which has been skipped already: "\fs18" takes 4, so 3 are left to
        // skip.
        i += took - 1;
      } else {
        // Only the backslash goes; the next character is read as usual.
        --i;
        UnknownCode();
      }
    }
    if (Horizontal()) {
      // Without a line break widest_ is still -1 and the pen decides alone.
      r.Right = static_cast<SmallInt>(std::max(penX_, widest_));
    } else if (!Inclined()) {  // an inclined box stays as measured
      r.Top = static_cast<SmallInt>(HasLineBreak(t) ? std::min(penY_, minY_) : penY_);
    }
  }

  PlotCanvas& canvas_;
  PlotTextRec& item_;
  bool remember_;
  bool draw_;
  int lineHeight_ = 0;
  int turnedWidth_ = 0;
  int penX_ = 0, penY_ = 0;
  // Inclined text: its start, the distance along it, and the shift across
  // it of a subscript (down) or superscript (up).
  int inclinedLeft_ = 0;
  Extended cosine_ = 1, sine_ = 0;
  Extended inclinedX_ = 0, inclinedY_ = 0;
  int drop_ = 0;
  // lineTop_ is where horizontal text is drawn now, baseTop_ the level it returns to after a
  // shift; crossX_ is the drawing column of vertical text.
  int lineTop_ = 0, baseTop_ = 0, crossX_ = 0;
  int breaks_ = 0;
  int widest_ = -1;
  int minY_ = 32766;
  int mark_ = NoMark;
  bool underscoreSub_ = false, codeSub_ = false, superscript_ = false;
  bool bold_ = false, italic_ = false, underline_ = false;
  int currentFont_ = 0, currentSize_ = 0, currentColor_ = 0;
  FontChoice itemFont_;
  char accentLetter_ = ' ';
};

void LayoutFormattedText(PlotCanvas& canvas, PlotTextRec& item, bool rememberFont, bool draw) {
  // A new object for each pass starts with all style toggles off and no mark; only the item
  // carries results over.
  TextLayout(canvas, item, rememberFont, draw).Run();
}

// A variable item shows the main block's variable: name, value and units.
void UpdateVariableText(PlotTextRec& item) {
  if (item.VarNo <= 0 || MainBlock == nullptr || item.VarNo > MainBlock->NVars) return;
  // An item that does not update itself is filled in once, while its text is still the "~"
  // placeholder.
  if (!item.AutoVarUpdate && item.theText != "~") return;
  const VariableRec& var = *MainBlock->Var(item.VarNo);
  std::string text;
  if (item.ShowVarName) text = var.Name + "=";
  text += ValueToText(var.DisplayF, var.Value);
  // A variable without units shows "[ ]".
  if (item.ShowVarUnits) text += " [" + (var.Units.empty() ? std::string(" ") : var.Units) + "]";
  if (text.size() > MaxTextLength) text.resize(MaxTextLength);
  item.theText = text;
}

void FillWhite(PlotCanvas& canvas, const TRect& rect) {
  // Without an outline, the fill alone makes up the patch.
  canvas.SetPen(WhiteTColor, 1, PenStyle::None);
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
  canvas.Rectangle(rect);
}

TRect Widened(const SmallRect& r, int left, int dx, int dy) {
  return {left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

const PlotInfoRec* LegendCurve(int plotNo) {
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    if (c->PlotNo == plotNo) return c;
  return nullptr;
}

bool IsCurveOf3DPoints(const PlotInfoRec& curve) {
  return curve.PlotType == PlotTypeInd::Plot3D && curve.YScale == 2;
}

// The line and symbol of the curve left of a legend item; the sample's
// length, 0 without a curve.
int DrawLegendSample(PlotCanvas& canvas, PlotTextRec& item, bool rememberFont, int s) {
  const PlotInfoRec* curve = LegendCurve(item.LegendPlotNo);
  if (curve == nullptr) return 0;
  int symbolNo = curve->SymbolNo;
  int lineNo = curve->LineNo;
  if (IsCurveOf3DPoints(*curve)) {
    // Only the local copies change; the curve's record keeps its own numbers.
    if (symbolNo == 1) symbolNo = 8;
    if (symbolNo == 2) symbolNo = 9;
    if (lineNo == 2) lineNo = 3;
  }
  const SmallRect& r = item.theRect;
  const int L = NearestPixel(45.0L * s);
  SetPlotPen(canvas, lineNo, curve->ColorNo);
  const int y = (r.Top + r.Bottom) / 2 - 1;
  if (item.Opaque) {
    // Filling and text layout replace the curve's pen, so it is kept here and set again for the
    // sample line.
    const CanvasPen pen = canvas.Pen();
    // The patch reaches left over the sample and covers the text already drawn, so the text is
    // drawn a second time.
    FillWhite(canvas, Widened(r, r.Left - L, 2, 1));
    LayoutFormattedText(canvas, item, rememberFont, true);
    canvas.SetPen(pen.Color, pen.Width, pen.Style);
  }
  const int lineEnd = r.Left - NearestPixel(2.0L * s);
  // Kinds 1 and 3 are drawn in one stroke, 2 and 4 to 8 in dashes; kind 0 leaves only the symbol.
  if (lineNo == 1 || lineNo == 3) {
    canvas.Line(r.Left - L, y, lineEnd, y);
  } else if (lineNo == 2 || (lineNo >= 4 && lineNo <= 8)) {
    DashState dashes;
    DrawDottedLine(canvas, {r.Left - L, y}, {lineEnd, y}, dashes);
  }
  TRect cell{};
  if (symbolNo > 15)
    cell = {r.Left - L, r.Top + NearestPixel(2.0L * s), r.Left - NearestPixel(3.0L * s),
            r.Bottom - NearestPixel(4.0L * s)};
  DrawPlotSymbol(canvas, r.Left - L / 2, y, symbolNo, curve->ColorNo, curve->SymbolSize, 0, cell,
                 0);
  return L;
}

void DrawFrame(PlotCanvas& canvas, const PlotTextRec& item, int legendLength) {
  const int d = NearestPixel(DrawScale);
  const SmallRect& r = item.theRect;
  // A legend's frame starts left of the line sample, which lies outside the text's own box.
  const int left = (item.LegendPlotNo > 0 ? r.Left - legendLength : r.Left) - 3 * d;
  const int right = r.Right + 3 * d;
  const int top = r.Top - 2 * d;
  const int bottom = r.Bottom + 2 * d - d;
  canvas.SetBrush(BrushStyle::Solid, BlackTColor);
  canvas.SetPen(BlackTColor, NearestPixel(DrawScale / 2), PenStyle::Solid);
  canvas.PolyLine({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
  canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
}

}  // namespace

void SetTextAlignment(int h, int v) {
  TextAlignH = h;
  TextAlignV = v;
}

void RememberFontSettings(int fontNo, int size, int style, int angle, int orientation,
                          int colorNo) {
  RememberedFont = {fontNo, size, style, angle, orientation, colorNo};
}

int TextWidthP(PlotCanvas& canvas, const std::string& text) {
  return text.empty() ? 0 : canvas.TextWidth(text);
}

int TextHeightP(PlotCanvas& canvas, const std::string& text) {
  return text.empty() ? 0 : canvas.TextHeight(text);
}

void OutTextxyP(PlotCanvas& canvas, int x, int y, const std::string& S, bool isOpaque) {
  // Measured only when the alignment needs it: plot text is drawn a
  // character at a time at left and top alignment.
  if (TextAlignH == 2 || TextAlignH == 3) {
    // The 4 extra pixels count in both cases: a text 20 wide moves left by 12 when centred and by
    // 24 when right-aligned.
    const int w = TextWidthP(canvas, S) + 4;
    x -= TextAlignH == 2 ? w / 2 : w;
  }
  if (TextAlignV == 2 || TextAlignV == 3) {
    const int h = TextHeightP(canvas, S);
    y -= TextAlignV == 2 ? h / 2 : h;
  }
  canvas.Text(x, y, S, {1, 1}, isOpaque);
}

bool IsUnmeasured(const PlotTextRec& item) {
  return item.theRect.Bottom == Unmeasured || item.theRect.Right == Unmeasured;
}

void MeasureFormattedText(PlotCanvas& canvas, bool rememberFont, PlotTextRec& item) {
  if (!IsUnmeasured(item)) return;
  SmallRect& r = item.theRect;
  // Comes before the layout because the new value can change the text's length.
  UpdateVariableText(item);
  const SmallInt left = r.Left;
  const SmallInt top = r.Top;
  LayoutFormattedText(canvas, item, rememberFont, false);
  // The layout may have moved the box on to the visible area. Only its size is taken, and the
  // item's own corner is put back: 0 to 40 with an old Left of -5 becomes -5 to 35.
  r = {left, top, static_cast<SmallInt>(r.Right - r.Left + left),
       static_cast<SmallInt>(r.Bottom - r.Top + top)};
  // A turned text drawn at another scale takes its length from here, as it
  // would after the window's next paint.
  if (item.Orientation == OrientationType::Vertical)
    item.HoldWidth = static_cast<SmallInt>(r.Bottom - r.Top);
}

void DrawFormattedText(PlotCanvas& canvas, bool rememberFont, PlotTextRec& item) {
  const int s = Printing || CopyingPicture || DrawingBitmap ? NearestPixel(DrawScale) : 1;
  if (doingAnimation && item.MarkIt < 0) return;
  UpdateVariableText(item);
  SmallRect& r = item.theRect;
  if (item.Opaque) {
    // An opaque item is measured on every draw, because the white patch must fit the current text
    // and go down before it.
    LayoutFormattedText(canvas, item, rememberFont, false);
    if (item.Orientation != OrientationType::Inclined) FillWhite(canvas, Widened(r, r.Left, 2, 1));
    LayoutFormattedText(canvas, item, rememberFont, true);
  } else {
    MeasureFormattedText(canvas, rememberFont, item);
    LayoutFormattedText(canvas, item, rememberFont, true);
  }
  int legendLength = 0;
  if (item.Orientation == OrientationType::Horizontal && item.LegendPlotNo > 0)
    legendLength = DrawLegendSample(canvas, item, rememberFont, s);
  if (item.Box) DrawFrame(canvas, item, legendLength);
}

void DrawText(PlotCanvas& canvas) {
  if (!PrintCanvasMode) canvas.SetClip(ClipRgn);
  for (const auto& item : *WorkingPlot.PlotTextList) {
    // An item with a negative MarkIt is not drawn, yet its box still goes into FillPlotMinMax; a
    // drawn item's box is read after drawing, when it is complete.
    if (item->MarkIt >= 0) DrawFormattedText(canvas, ToClip, *item);
    FillPlotMinMax(item->theRect.Left, item->theRect.Top);
    FillPlotMinMax(item->theRect.Right, item->theRect.Bottom);
  }
}

bool Has3DPoints() {
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    if (IsCurveOf3DPoints(*c)) return true;
  return false;
}

void SInvalidate() {
  if (WorkingPlot.PlotWInfo.FirstPlotInfo != nullptr) PlotView().Repaint();
}

}  // namespace zol
