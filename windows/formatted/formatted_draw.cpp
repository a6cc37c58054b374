/*
 * Draws a laid-out equation item by item on a canvas. DrawFormattedEqn sets the pen at each item's
 * box and draws signs as short relative strokes, while texts go to DrawUnderScoreString, which
 * reads their markup and switches size, style and height as it goes. All of them share the pen
 * XPos and YPos, so each step starts where the last one ended. Vertical positions are multiplied
 * by mmSign only when they reach the canvas. L.UsedVerticalBar carries word of a superscript bar
 * from the text back to the item loop.
 */
#include "windows/formatted/formatted_draw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "core/charsets.h"
#include "core/display_names.h"
#include "core/model.h"
#include "core/settings.h"

namespace zol {

namespace {

constexpr RgbColor Blue{0, 0, 255};

// Each code listed here has its case in DrawUnderScoreString. One below 32 that was missing here
// would land in the run and vanish in DrawString.
bool IsControl(unsigned char c) {
  return c == 5 || c == 6 || c == 10 || c == 11 || c == 16 || c == 17 || c == 24 || c == 25 ||
         c == 160 || c == 165;
}

bool IsDrawnAccentCode(char c) { return c == '_' || c == '^' || c == '~' || c == '.' || c == ':'; }

}  // namespace

void FormattedDrawer::MoveTOSK(int x, int y) {
  XPos = x;
  YPos = y;
}

void FormattedDrawer::MoveSK(int dx, int dy) {
  XPos += dx;
  YPos += dy;
}

void FormattedDrawer::LineToSK(int dx, int dy) {
  // Strokes lie three quarters of the font height below the pen, 12 for a height of 16. This is
  // why the callers first move up by about a font height for tall signs. The pen ends at the
  // stroke's end, so calls can be chained.
  const int y = YPos + L.FontHeight * 3 / 4;
  Canvas.DrawLine(XPos, y * mmSign, XPos + dx, (y + dy) * mmSign);
  MoveSK(dx, dy);
}

void FormattedDrawer::DrawString(std::string_view s) {
  if (s.empty()) return;
  std::string shown;
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 32) continue;  // markup has no glyph
    // A "?" in the text stands for an en dash.
    shown += c == '?' ? EnDash : c;
  }
  if (!shown.empty()) Canvas.DrawText(XPos, YPos * mmSign, shown);
  XPos += static_cast<std::int16_t>(L.Metrics.StringWidth(s));
  MaxXPos = std::max(MaxXPos, XPos);
}

void FormattedDrawer::DrawItemText(const SItemRec& item) {
  // An item without a positive size draws nothing.
  if (item.Size > 0) DrawUnderScoreString(item.S, item);
}

void FormattedDrawer::DrawAccent(char code, int startX, const std::string& drawn, int size) {
  // The accent covers what lies between startX and the pen, so the letters must be drawn before
  // this is called.
  const int width = XPos - startX;
  const bool capital = !drawn.empty() && std::isupper(static_cast<unsigned char>(drawn[0]));
  const int y = YPos * mmSign + (capital ? 0 : 1);
  const std::string letter = drawn.substr(0, 1);
  switch (code) {
    case '_': Canvas.DrawOverBar(letter, startX, size, width, y); break;
    case '^': Canvas.DrawHatAccent(letter, startX, size, width, y - 1); break;
    case '~': {
      const double points = size * 72.0 / 96.0;
      // On screen, size 16 is 12 points, which raises the tilde by 9 + 1 = 10.
      const int raise = Printing() ? static_cast<int>(std::nearbyint(points * HUnit * 1.5 / 2)) +
                                         static_cast<int>(std::nearbyint(HUnit))
                                   : static_cast<int>(std::nearbyint(points * 1.5 / 2)) + 1;
      Canvas.DrawText(startX, y - raise, "~");
      break;
    }
    default: {  // one or two dots
      // The radius never falls below 1, so the dots stay visible in small sizes. Two dots stand
      // two radii to either side of the middle.
      const int radius = std::max(1, static_cast<int>(std::nearbyint(size / 10.0)));
      const int middle = startX + width / 2;
      if (code == '.') {
        Canvas.FillCircle(middle, y + radius, radius);
      } else {
        Canvas.FillCircle(middle - 2 * radius, y + radius, radius);
        Canvas.FillCircle(middle + 2 * radius, y + radius, radius);
      }
    }
  }
}

void FormattedDrawer::DrawUnderScoreString(std::string s, const SItemRec& item) {
  int startX = XPos;  // accents span from here
  int size = item.Size;
  int style = item.Style;
  // A Greek letter that stands alone ("_@") is drawn two sizes larger.
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, "_@") == 0) {
    // The mark is cut off whatever the style; only the symbol styles grow.
    s.resize(s.size() - 2);
    if (style == item_style::Symbol || style == item_style::BoldSymbol) size += 2;
  }
  // The upper-case copy serves only to find the ending in any case; "x|plus" becomes "x|+" and the
  // rest keeps its letters.
  std::string upper = s;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.size() >= 5 && upper.compare(upper.size() - 5, 5, "|PLUS") == 0)
    s.replace(s.size() - 5, 5, "|+");
  Select(size, style);
  // Without subscripts the text is drawn in one piece, so "_" and "|" show as ordinary characters.
  if (!FormatInfo.ShowSubscripts) {
    DrawString(s);
    return;
  }

  int current = size;  // the size drawn now
  bool super = false, sub = false, lowered = false;
  bool barOpen = false, separatorDrawn = false;
  int barStart = 0;
  std::string run;         // characters waiting to be drawn in the current state
  std::string drawnSoFar;  // the item's text drawn so far (for accents)
  // Draws the waiting characters in the present size and style. It has to run before either of
  // them or the pen changes, or those characters would take on the new state.
  const auto flush = [&] {
    if (run.empty()) return;
    Select(current, style);
    DrawString(run);
    drawnSoFar += run;
    run.clear();
  };
  const auto restore = [&] { current = size; };
  const auto endSubscript = [&](int up) {
    MoveSK(0, -up * VUnit);
    restore();
    sub = false;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const bool more = i + 1 < s.size();
    if (IsControl(c)) {
      flush();
      switch (c) {
        case 5:
          // A superscript starts from the baseline, so a lowered state is undone first.
          if (sub || lowered) {
            MoveSK(0, -(size / 2 - 2) * VUnit);
            sub = lowered = false;
          }
          current = size - 3;
          // Codes 5 and 6 form a pair, as do 10 and 11, and their moves cancel out. With size 12
          // the superscript goes up 2 units and back down 2, and the lowered text goes down 4 and
          // back up 4, both drawn in size 9.
          MoveSK(0, -(size / 2 - 4) * VUnit);
          super = true;
          break;
        case 6:
          MoveSK(0, (size / 2 - 4) * VUnit);
          restore();
          super = sub = false;
          break;
        case 10:
          current = size - 3;
          MoveSK(0, (size / 2 - 2) * VUnit);
          lowered = true;
          break;
        case 11:
          MoveSK(0, -(size / 2 - 2) * VUnit);
          restore();
          lowered = sub = false;
          break;
        case 16: style = item_style::Symbol; break;
        case 17: style = item_style::Normal; break;
        case 24:
          style = item_style::Normal;
          Canvas.SetColor(Blue);
          break;
        case 25: Canvas.SetColor(FormattedBlack); break;
        case 160:
          // Takes back the third of the font height by which "_" lowers the pen.
          MoveSK(0, -L.FontHeight / 3);
          restore();
          style = item.Style;
          sub = false;
          break;
        case 165:
          Select(current, item_style::Symbol);
          DrawString("\xA5");
          break;
      }
      continue;
    }
    switch (c) {
      case '\'':
        if (sub) {
          flush();
          endSubscript(size / 2 - 2);
        }
        run += static_cast<char>(c);
        continue;
      case '*':
      case '+':
      case '-':
      case '/':
      case 150:
        // An operator normally ends the subscript and returns to the line, unless the item marks
        // its operators as part of the subscript.
        if (sub && !item.OperatorisSubscript) {
          flush();
          endSubscript(size / 2 - 1);
        }
        run += static_cast<char>(c);
        continue;
      case 'E':
      case 'e':
        // Only in a number is the E an exponent: "1.5E-3" is drawn as 1.5 x 10 with a raised -3.
        // With size 12 the exponent stands 3 units up in size 9. Elsewhere E is a plain letter.
        if (item.SpecialChar != item_kind::ExponentNumber) break;
        flush();
        Select(size - 2, style);
        MoveSK(3 * HUnit, 1 * VUnit);
        DrawString("x");
        MoveSK(3 * HUnit, -1 * VUnit);
        Select(size, style);
        DrawString("10");
        current = size - 3;
        MoveSK(2 * HUnit, (3 - size / 2) * VUnit);
        continue;
      case '\\':
        if (more && IsDrawnAccentCode(s[i + 1])) {
          // The letter must be on the canvas before its accent: DrawAccent reads the pen for the
          // width and drawnSoFar for the letter's shape.
          flush();
          DrawAccent(s[i + 1], startX, drawnSoFar, size);
          ++i;
          if (sub) {
            restore();
            sub = false;
          }
          continue;
        }
        break;
      case ']':
        flush();
        if (super) {
          MoveSK(0, (size / 2 - 4) * VUnit);
        } else if (sub) {
          MoveSK(0, -(size / 2 - 2) * VUnit);
        }
        restore();
        super = sub = false;
        run += ']';
        continue;
      case '_':
        flush();
        // A "_" behind a "|" part goes back to where the superscript began, so that the two stand
        // above each other instead of side by side.
        if (barOpen) {
          MoveSK(1 * HUnit, L.FontHeight / 3);
          XPos = barStart;
          barOpen = super = false;
          restore();
        }
        if (sub) {
          // A further "_" in the subscript draws the argument separator, but a trailing one draws
          // nothing. The first separator also switches to the symbol font when the second index is
          // Greek.
          if (more) {
            run += ArgSeparator;
            flush();
            if (item.IsGreek2 && !separatorDrawn) style = item_style::Symbol;
            separatorDrawn = true;
          }
        } else if (more && s[i + 1] == '@') {
          std::string rest = s.substr(i + 2, MaxFormattedItemText);
          if (GreekDisplayName(rest, MaxFormattedItemText)) {
            Select(size + 2, item_style::Symbol);
            DrawString(rest.substr(0, 1));
            Select(size, style);
            // Ends the loop, since the Greek letter stands for all the text that was left.
            i = s.size();
          } else {
            // The Greek letter is drawn; what follows it on the baseline
            // ("DELTAT_bar": T with its bar) is ordinary text, with its
            // accent suffixes turned into markup that belongs to it alone.
            s.replace(i + 2, std::string::npos, rest);
            style = item_style::Normal;
            // Accents that follow must span only the new letters, so their start and their text
            // begin afresh here.
            startX = XPos;
            drawnSoFar.clear();
            // Steps over the "@"; the loop then goes on with the replaced text.
            ++i;
          }
        } else {
          style = item.IsGreek1 ? item_style::Symbol : item_style::Normal;
          current = size - 3;
          MoveSK(1 * HUnit, L.FontHeight / 3);
          sub = true;
        }
        continue;
      case '|':
        flush();
        current = size - 3;
        style = item_style::Normal;
        MoveSK(-1 * HUnit, 2 * HUnit - L.FontHeight / 3);
        super = true;
        barOpen = true;
        barStart = XPos;
        // Tells DrawFormattedEqn to move the items after this one to the right.
        L.UsedVerticalBar = true;
        continue;
      default: break;
    }
    run += static_cast<char>(c);
  }
  flush();
}

// Draws the items in list order and returns their bounds without the equation's own offset. The
// parenthesis depth belongs to the caller and carries over between calls. An empty list gives an
// empty rectangle.
TRect FormattedDrawer::DrawFormattedEqn(ItemList& list, int hOffset, const EquationRec* eqn,
                                        int& parenNo, int vOffset) {
  if (list.empty()) return {};
  const int origin = hOffset;
  if (eqn) {
    const int scale = Printing() ? HUnit : 1;
    hOffset += eqn->OffsetX * scale;
    vOffset += eqn->OffsetY * (Printing() ? VUnit : 1);
  }
  // Remembers the equation's own offset so that the bounds can leave it out. With an offset of 10
  // and one bar that adds 2, hOffset is 12 past the origin, and only the 2 counts towards the
  // right edge.
  const int shift = hOffset - origin;
  int right = list.front().Box.Left;
  for (SItemRec& item : list) {
    if (!item.IsDrawn()) continue;
    MoveTOSK(hOffset + item.Box.Left, vOffset + item.Box.Top);
    const int d = item.Box.Bottom - item.Box.Top;
    switch (item.SpecialChar) {
      case item_kind::Text:
      case item_kind::BreakOperator:
      case item_kind::Units: DrawItemText(item); break;
      case item_kind::ExponentNumber:
        MoveSK(0, 2 * VUnit);
        DrawItemText(item);
        break;
      case item_kind::FractionBar:
      case item_kind::MainFractionBar:
        MoveSK(0, -3 * VUnit);
        LineToSK(item.Width, 0);
        break;
      case item_kind::Radical:
        // The root is drawn from right to left: the top line, the long stroke down, the short one
        // up and the hook. For a height of 24 the last three go 6, 4 and 3 to the left.
        MoveSK(item.Box.Right - item.Box.Left, 4 * VUnit - L.FontHeight);
        LineToSK(hOffset + item.Box.Left + d / 2 - XPos, 0);
        LineToSK(-d / 4, d);
        LineToSK(-d / 6, -d / 2);
        LineToSK(-d / 8, d / 8);
        break;
      case item_kind::OpenParen:
      case item_kind::OpenParenAlt:
        // Odd depths get square brackets and even ones round. The opening sign counts up before
        // the test and the closing sign counts down after it, so both ends of a pair see the same
        // number and match.
        ++parenNo;
        if (parenNo % 2 != 0) {
          MoveSK(4 * HUnit, 5 * VUnit - L.FontHeight);
          LineToSK(-3 * HUnit, 0);
          LineToSK(0, item.Height);
          LineToSK(3 * HUnit, 0);
        } else {
          const int left = XPos + 2 * HUnit;
          Canvas.DrawHalfEllipse(
              {left, YPos * mmSign, left + item.Width, (YPos + item.Height) * mmSign}, true);
        }
        break;
      case item_kind::CloseParen:
      case item_kind::CloseParenAlt:
        if (parenNo % 2 != 0) {
          MoveSK(1 * HUnit, 5 * VUnit - L.FontHeight);
          LineToSK(3 * HUnit, 0);
          LineToSK(0, item.Height);
          LineToSK(-3 * HUnit, 0);
        } else {
          const int left = XPos - 1 * HUnit;
          Canvas.DrawHalfEllipse(
              {left, YPos * mmSign, left + item.Width, (YPos + item.Height) * mmSign}, false);
        }
        --parenNo;
        break;
      case item_kind::AbsBar:
        MoveSK(3 * HUnit, 2 * VUnit - L.FontHeight);
        LineToSK(0, item.Height);
        break;
      case item_kind::ConversionBar:
        MoveSK(4 * HUnit, 5 * VUnit - L.FontHeight);
        LineToSK(0, item.Height);
        break;
      case item_kind::IntegralSign:
        Select(item.Size, item_style::Symbol);
        MoveSK(0, -2 * VUnit);
        DrawString("\xF2");
        break;
      case item_kind::SumSign:
      case item_kind::ProductSign:
        // In the symbol font the letters S and P show as the capital sigma and pi.
        Select(item.Size, item_style::Symbol);
        DrawString(item.SpecialChar == item_kind::SumSign ? "S" : "P");
        break;
      case item_kind::Pi:
        Select(item.Size, item_style::Symbol);
        MoveSK(0, -1 * VUnit);
        DrawString("p");
        break;
      default: break;
    }
    right = std::max(right, item.Box.Left + item.Width + (hOffset - origin - shift));
    if (L.UsedVerticalBar) {
      // Moves all later items, and the flag is cleared so that each bar counts once.
      hOffset += 2 * HUnit;
      L.UsedVerticalBar = false;
    }
  }
  TRect& bounds = list.front().Box;
  // The bounds replace the first item's box, which afterwards no longer holds the position that
  // the layout gave it.
  bounds = {bounds.Left - 3 * HUnit, bounds.Top - 1 * VUnit, right, bounds.Bottom + 1 * VUnit};
  return bounds;
}

void FormattedDrawer::DrawFuncName(std::string s, int style) {
  if (FormatInfo.ShowSubscripts) {
    std::replace(s.begin(), s.end(), '[', '_');
    const size_t close = s.find(']');
    if (close != std::string::npos) s[close] = '\x0B';
  }
  SItemRec item;
  item.Size = L.FontSize;
  item.Style = style;
  DrawUnderScoreString(s, item);
  // With subscripts shown, a name such as "h_a" leaves the pen a third of the font height low;
  // this brings it back to the line for what follows. A "|" leaves it high and is corrected the
  // other way.
  if (s.find('_') != std::string::npos) MoveSK(0, -L.FontHeight / 3);
  if (s.find('|') != std::string::npos) MoveSK(1 * HUnit, L.FontHeight / 3);
  Select(L.FontSize, item_style::Normal);
}

void FormattedDrawer::InverttheRect(TRect rect, int offsetX, int offsetY) {
  if (!Highlights()) return;
  // The offset is added after the sign change, so it counts in canvas direction.
  Canvas.InvertRect({rect.Left + offsetX, rect.Top * mmSign + offsetY, rect.Right + offsetX,
                     rect.Bottom * mmSign + offsetY});
}

SmallInt SumOffset16(int offset, int delta) {
  // The sum is formed in 64 bits and then held within 16: 32000 + 1000 gives 32767 instead of
  // wrapping to a negative offset.
  return static_cast<SmallInt>(
      std::clamp<long long>(static_cast<long long>(offset) + delta, -32768, 32767));
}

}  // namespace zol
