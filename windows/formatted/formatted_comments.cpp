// The quote comments of the Equations text drawn between the formatted
// equations: on a line of their own, in front of the equation that follows
// on their line or behind the one before, with light markup (subscripts
// after "_" or "[", superscripts after "^", accents as name suffixes, tabs,
// line breaks) and wrapped at the page width.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "compiler/comments.h"
#include "core/charsets.h"
#include "core/model.h"
#include "core/settings.h"
#include "windows/formatted/formatted_view.h"

namespace zol {

namespace {

constexpr int CommentRightMargin = 40;
constexpr int TabStep = 20;

struct AccentSuffix {
  const char* name;
  char code;
};
constexpr AccentSuffix kAccentSuffixes[] = {
    {"ddot", ':'}, {"dot", '.'}, {"bar", '_'}, {"hat", '^'}, {"tilde", '~'}};

// The accent a "_" at i starts, and its suffix's length; 0 when none.
char AccentAt(const std::string& text, size_t i, size_t& length) {
  for (const AccentSuffix& suffix : kAccentSuffixes) {
    const size_t n = std::char_traits<char>::length(suffix.name);
    // The whole suffix must fit behind the "_": for "x_dot" i is 1 and n is 3, and 1 + 1 + 3
    // equals the size 5, so it is still tried.
    if (i + 1 + n > text.size()) continue;
    bool same = true;
    for (size_t k = 0; k < n && same; ++k)
      same = std::tolower(static_cast<unsigned char>(text[i + 1 + k])) == suffix.name[k];
    // The suffix ends the word.
    if (same &&
        (i + 1 + n == text.size() || !std::isalnum(static_cast<unsigned char>(text[i + 1 + n])))) {
      // The length counts the "_" as well, so "_dot" gives 4 and the caller can step over all of
      // it.
      length = n + 1;
      return suffix.code;
    }
  }
  return 0;
}

bool IsUnitsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsUnitsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Inside brackets a comment is read as units: "m2" is m squared and "s-1"
// one over s, so a "^" goes before such a power.
void MarkPowersInBrackets(std::string& text) {
  bool inside = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '[' || c == ']') {
      inside = c == '[';
      continue;
    }
    if (!inside || i == 0 || !IsUnitsLetter(text[i - 1])) continue;
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // A digit with a letter behind it is no power: "[m2]" becomes "[m^2]", but "[m2K]" stays as it
    // is. A minus counts only in front of a digit or the decimal character, so the hyphen in
    // "[a-b]" is left alone.
    const bool power = IsUnitsDigit(c) ? !IsUnitsLetter(next)
                                       : c == '-' && (IsUnitsDigit(next) || next == DecimalChar);
    // The text grows by one here, so i moves on with it. Otherwise the loop would meet the same
    // character again.
    if (power) text.insert(i++, 1, '^');
  }
}

bool EndsScript(char c) {
  return std::string_view(" \t\r)*+-/=").find(c) != std::string_view::npos;
}

}  // namespace

// Styles 1 and 2 trade places between screen and paper: 1 is italic on screen and bold in print.
// Small text, used for scripts, takes 3/5 of the font size on screen and 4/5 in print, so size 10
// gives 6 or 8. The face selected here stays active until another is chosen.
void FormattedView::SelectCommentFont(int type, bool small) {
  const bool screen = D.Target == DrawTarget::Window || D.Target == DrawTarget::Clipboard;
  int style = item_style::Normal;
  const int number = screen ? FormatInfo.CommentStyleNo[static_cast<size_t>(type & 1)]
                            : FormatInfo.PrintCommentStyleNo[static_cast<size_t>(type & 1)];
  if (number == 1) style = screen ? item_style::Italic : item_style::Bold;
  if (number == 2) style = screen ? item_style::Bold : item_style::Italic;
  if (number == 3) style = item_style::Underlined;
  const int size = small ? (screen ? L.FontSize * 3 / 5 : L.FontSize * 4 / 5) : L.FontSize;
  L.Metrics.SelectFace(FormatInfo.PFontNo);
  L.TextSizeStyle(size, style);
}

// Takes comments off the cursor up to position "to" and places each by comparing its line with
// those of the equations before and after it. The cursor only moves forward here, so calls have to
// come in text order.
void FormattedView::DrawCommentsBefore(std::int32_t from, std::int32_t to) {
  if (!DisplayComments) return;
  while (commentCursor_ && commentCursor_->Start - 1 <= to) {
    CommentInfoRec& comment = *commentCursor_;
    // The cursor moves on before the tests below, so a hidden, unselected or out-of-range comment
    // is passed for good and cannot stall the loop.
    commentCursor_ = comment.next;
    if (!comment.ShowinFormat) continue;
    if (toClip && !comment.FormatSelected) continue;
    if (toClip && DoUnselectClip) comment.FormatSelected = false;
    std::int32_t start = comment.Start;
    std::int32_t length = comment.Stop - comment.Start;
    if (comment.CommentTypeNo == 1) ++start, --length;
    // A range outside the text is skipped.
    if (start < 0 || length < 0 ||
        static_cast<size_t>(start) + static_cast<size_t>(length) > TxtBuffer.size())
      continue;
    const std::string text =
        TxtBuffer.substr(static_cast<size_t>(start), static_cast<size_t>(length));
    D.Canvas.SetColor(
        doColor ? ColorNoToRGB(
                      FormatInfo.CommentColorNo[static_cast<size_t>(comment.CommentTypeNo & 1)])
                : FormattedBlack);
    const std::int32_t c = LineOf(comment.Start);
    // A "to" above 999998 means that no equation follows; its line becomes the largest integer,
    // which no comment line reaches. A negative "from" likewise gives line -1 for no equation
    // before.
    const std::int32_t n = to > 999998 ? 2147483647 : LineOf(to);
    const std::int32_t p = from < 0 ? -1 : LineOf(from);
    // A comment that shares its line with both neighbours fails the second test and goes behind
    // the previous equation.
    if (c >= n && c != p) {
      // The comment opens the next equation's line.
      if (pending_) AdvanceY(LineStep);
      pending_ = false;
      commentWidth_ = DrawCommentText(comment, text, LeftMargin, CurrentLine) + 15 * HUnit;
    } else if (c == p) {
      // The comment closes the previous equation's line.
      const int x = prevBox_.Right + 10 * HUnit;
      const int y = (prevBox_.Top + prevBox_.Bottom) / 2 - L.FontHeight / 4 - 1 * VUnit - 3;
      if (y > CurrentLine) {
        DrawCommentText(comment, text, LeftMargin, CurrentLine);
        AdvanceY(2 * LineStep);
      } else {
        commentWidth_ = DrawCommentText(comment, text, x, y) + 30 * HUnit;
      }
    } else {
      if (pending_) AdvanceY(LineStep);
      pending_ = false;
      DrawCommentText(comment, text, LeftMargin, CurrentLine);
      // A comment that ended on a line break has already moved down two steps in DrawCommentText,
      // so the step is not taken twice.
      if (!commentEndedOnBreak_) AdvanceY(2 * LineStep);
    }
    if (comment.FormatSelected && !toClip)
      D.InverttheRect(comment.Box, comment.OffsetX, comment.OffsetY);
  }
  // Drawing a comment leaves its own face, style and color selected, so the equation font and
  // black are put back for what is drawn next.
  L.Metrics.SelectFace(L.FontNo);
  L.TextSizeStyle(L.FontSize, item_style::Normal);
  if (doColor) D.Canvas.SetColor(FormattedBlack);
}

// Reads the text one character at a time. Ordinary characters gather in "run", and a special
// character first flushes them and then changes the script, the line or the pen. The result is the
// width used, or 0 when nothing is left to draw.
int FormattedView::DrawCommentText(CommentInfoRec& comment, const std::string& rawText, int x,
                                   int y) {
  const bool printing = D.Printing();
  const int scale = printing ? HUnit : 1;
  const int askedX = x;
  // A comment that starts on the line of the comment before it, not right
  // of that one's end (two comments behind one equation), follows it.
  if (y == LastCommentBox.Top && x <= LastCommentBox.Right)
    x = LastCommentBox.Right + 25 * scale / 2;
  comment.Box.Left = x;
  comment.Box.Top = y;
  commentEndedOnBreak_ = false;
  std::string text = rawText;
  // With the units of variables shown, a leading units comment is dropped.
  if (DisplayUnitsForVariables && !text.empty() && text[0] == '[') {
    // "[kJ] heat" leaves " heat". Without a closing bracket the whole text counts as units and
    // nothing remains.
    const size_t close = text.find(']');
    text = close == std::string::npos ? std::string() : text.substr(close + 1);
  }
  MarkPowersInBrackets(text);
  if (text.empty()) {
    // LastCommentBox is left untouched, so an empty comment does not push the next one to the
    // right.
    comment.Box = {x, y, x, y};
    return 0;
  }
  const int left = x + comment.OffsetX * scale;
  int penY = y + comment.OffsetY * (printing ? VUnit : 1);
  D.MoveTOSK(left, penY);
  // With font size 12 and VUnit 1 a subscript goes 5 down and a superscript 2 up.
  const int lowered = static_cast<int>(std::nearbyint(5.0 * L.FontSize * VUnit / 12));
  const int raised = static_cast<int>(std::nearbyint(L.FontSize * VUnit / 5.0));
  const int pageRight = CommentPageWidth - CommentRightMargin * scale;
  const int type = comment.CommentTypeNo;
  int maxX = left;
  int depth = 0;
  int script = 0;  // 1 subscript, -1 superscript
  bool bracketDrawn = false;
  int wordStart = left;
  const auto endScript = [&] {
    if (script == 0) return;
    // Takes back exactly the shift that startScript made; the early return keeps a second call
    // from moving the pen again.
    D.YPos -= script > 0 ? lowered : -raised;
    script = 0;
    SelectCommentFont(type, false);
  };
  const auto startScript = [&](int kind) {
    script = kind;
    SelectCommentFont(type, true);
    D.YPos += kind > 0 ? lowered : -raised;
  };
  const auto newLine = [&](int step, int toX) {
    // CurrentLine and penY have to move together: the box's bottom is taken from the first, the
    // pen's height from the second. An open script keeps its shift on the new line.
    AdvanceY(step);
    penY += step;
    D.MoveTOSK(toX, penY + (script > 0 ? lowered : script < 0 ? -raised : 0));
  };
  const auto draw = [&](std::string_view s) {
    D.DrawString(s);
    // The pen returns to the left at each break, so the widest line is remembered rather than the
    // last one.
    maxX = std::max(maxX, D.XPos);
  };
  SelectCommentFont(type, false);
  std::string run;  // ordinary characters waiting to be drawn together
  const auto flush = [&] {
    if (run.empty()) return;
    draw(run);
    run.clear();
  };
  const int wrapStep = printing ? LineStep : LineStep * 4 / 3;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    const bool special = c == '\r' || c == '\n' || c == '\t' || c == '[' || c == ']' ||
                         c == '\xB7' || c == '_' || c == '^' || EndsScript(c);
    if (!special) {
      // A word that reaches the page's edge goes on on the next line.
      if (!run.empty() && D.XPos + L.Metrics.StringWidth(run + c) >= pageRight) {
        // What has gathered of the word is drawn first, so the break falls inside the word. A run
        // that is still empty does not break, which puts at least one character on the line.
        flush();
        newLine(wrapStep, left);
      }
      run += c;
      continue;
    }
    flush();
    // Near the edge a blank or an operator starts a new line when the rest
    // of the text would not fit.
    const bool nearEdge = D.XPos > pageRight - 5 * CommentRightMargin * scale / 2;
    const bool breakable = c == ' ' || c == '\t' || c == '*' || c == '+' || c == '-';
    // At scale 1 the zone near the edge is the last 100 units before pageRight, and the rest must
    // be wider than 40 to cause a break. A short tail may therefore run into the margin instead of
    // standing alone on a new line.
    if (D.XPos >= pageRight ||
        (nearEdge && breakable &&
         L.Metrics.StringWidth(std::string_view(text).substr(i)) > CommentRightMargin * scale)) {
      newLine(wrapStep, left);
      // The blank is used up by the break; an operator goes on below and opens the new line.
      if (c == ' ') continue;
    }
    if (c == '\r' || c == '\n') {
      // A "\r\n" pair counts as one break. Skipping its second half here also lets the end test
      // below see whether text follows.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endScript();
      const bool atEnd = i + 1 >= text.size();
      newLine(atEnd ? 2 * LineStep : (printing ? LineStep : LineStep * 4 / 3 + 2), LeftMargin);
      commentEndedOnBreak_ = atEnd;
      wordStart = D.XPos;
      continue;
    }
    if (c == '\t') {
      endScript();
      const int step = TabStep * scale;
      // Goes to the next stop strictly to the right, counted from x 0 and not from the comment's
      // start: with a step of 20, both 40 and 45 lead to 60.
      D.XPos = (D.XPos / step + 1) * step;
      wordStart = D.XPos;
      continue;
    }
    if (c == '[') {
      // A "[" inside a subscript separates indexes with a comma. At the start or after a blank it
      // is a real bracket, and behind a word it opens a subscript, so "T[1]" shows a lowered 1
      // without brackets.
      if (script > 0) {
        draw(",");
      } else if (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t') {
        draw("[");
        bracketDrawn = true;
      } else {
        startScript(1);
        D.XPos += 1 * HUnit;
      }
      continue;
    }
    if ((c == ']' || c == '\xB7') && script != 0) {
      endScript();
      // The "]" is drawn only if its "[" was: "[m^2]" keeps both brackets, while in "T[1]" the "]"
      // merely ends the subscript.
      if (c == '\xB7' || bracketDrawn) draw(std::string(1, c));
      bracketDrawn = bracketDrawn && c != ']';
      continue;
    }
    if (c == ']' || c == '\xB7') {
      draw(std::string(1, c));
      bracketDrawn = false;
      continue;
    }
    if (c == '_') {
      size_t length = 0;
      if (const char accent = AccentAt(text, i, length)) {
        // The accent spans the word from its start to the pen, which is why the run had to be
        // flushed first.
        const int width = D.XPos - wordStart;
        const int radius = std::max(1, scale);
        const int middle = wordStart + width / 2;
        const int top = D.YPos;
        switch (accent) {
          case '.': D.Canvas.FillCircle(middle, top + radius, radius); break;
          case ':':
            D.Canvas.FillCircle(middle - 2 * radius, top + radius, radius);
            D.Canvas.FillCircle(middle + 2 * radius, top + radius, radius);
            break;
          case '_':
            D.Canvas.DrawOverBar(text.substr(i > 0 ? i - 1 : 0, 1), wordStart, L.FontSize, width,
                                 top);
            break;
          case '^':
            D.Canvas.DrawHatAccent(text.substr(i > 0 ? i - 1 : 0, 1), wordStart, L.FontSize, width,
                                   top);
            break;
          default: D.Canvas.DrawText(wordStart, top - 3, "~"); break;
        }
        // The loop adds the last step: for "x_bar" i goes from 1 to 4 here and then to 5, the end
        // of the text.
        i += length - 1;
        continue;
      }
      // A further "_" in a subscript becomes a comma, so "x_1_2" shows the index 1,2.
      if (script > 0) {
        draw(",");
      } else {
        startScript(1);
      }
      continue;
    }
    if (c == '^') {
      if (script < 0) {
        draw(",");
      } else {
        // Returns to the baseline first, so the raise is not measured from a subscript's level.
        endScript();
        startScript(-1);
      }
      continue;
    }
    if (EndsScript(c)) {
      if (c == ')') --depth;
      // A minus right behind "^" is the sign of the power, as in "s^-1", and must not end the
      // superscript it opens.
      const bool keepMinus = c == '-' && i > 0 && text[i - 1] == '^';
      // Inside parentheses an operator leaves the script open: at the "+" of "x^(a+b)" the depth
      // is 1, so b stays raised.
      if (script != 0 && (c == ' ' || depth < 1) && !keepMinus) endScript();
      draw(std::string(1, c));
      wordStart = D.XPos;
      continue;
    }
  }
  // No special character follows the last word, so it is still waiting in the run.
  flush();
  endScript();
  comment.Box.Right = maxX;
  // At least one line high; CurrentLine has moved down with each break, so a wrapped comment gets
  // a taller box.
  comment.Box.Bottom = std::max(CurrentLine + LineStep + 2, comment.Box.Top + LineStep + 2);
  LastCommentBox = comment.Box;
  // The room taken from where the comment was asked to start.
  return maxX - (askedX + comment.OffsetX * scale);
}

}  // namespace zol
