/*
 * Draws the Equations text, or a selection of it, onto the page of a print job. PrintEquationsText
 * cuts the text at CR, SplitLine turns a line into runs of one kind, and TextLayout places the
 * runs from x_ onward and wraps them at the right limit. One CommentState serves the whole text,
 * so lines must be split in order. A selection has its own simpler layout in one style. Both ways
 * ask Stopped() as they go, so an interrupted print may end in mid-line.
 */
#include "windows/equations/equations_print.h"

#include <array>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/drawing_state.h"
#include "core/equation_fonts.h"
#include "core/palette.h"
#include "core/print_job.h"
#include "core/settings.h"
#include "core/user_interrupt.h"

namespace zol {

namespace {

constexpr int ContinuationIndent = 45;
constexpr RgbColor Black{0, 0, 0};
constexpr RgbColor DirectiveTeal{0, 128, 128};

// The three kinds of text of the whole-text print.
enum TextKind { NormalText = 0, CommentText = 1, BangCommentText = 2 };

struct Run {
  std::string Text;
  TextKind Kind = NormalText;
  bool Directive = false;
};

bool Stopped() { return InterruptRequested || PreviewAction >= PreviewCancel; }

// A print style number: 0 regular, 1 bold, 2 italic, 3 underline.
PrintTextStyle CommentStyle(int styleNo, int colorNo) {
  PrintTextStyle style;
  style.Bold = styleNo == 1;
  style.Italic = styleNo == 2;
  style.Underline = styleNo == 3;
  if (FormatInfo.PrintColor) style.Color = ColorNoToRGB(colorNo);
  return style;
}

// The comment state carries from line to line.
struct CommentState {
  // Depth of open braces. A quote mark within braces is plain comment text, and so is a brace
  // within quotes.
  int braces = 0;
  bool quote = false;
  TextKind kind = CommentText;
};

// Cuts a line into runs of normal text and comments.
std::vector<Run> SplitLine(const std::string& line, CommentState& state) {
  std::vector<Run> runs;
  std::string segment;
  auto flush = [&](TextKind kind) {
    if (segment.empty()) return;
    // A run counts as a directive by its first character, so a $ right after a closed comment
    // starts one too.
    runs.push_back({segment, kind, kind == NormalText && segment[0] == '$'});
    segment.clear();
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool last = i + 1 == line.size();
    if (state.braces > 0) {
      segment += c;
      // Nested braces must balance: a{b{c}d}e gives the runs a, {b{c}d} and e. A { that is the
      // line's last character is not counted, here or as an opening.
      if (c == '{' && !last) ++state.braces;
      if (c == '}' && --state.braces == 0) flush(state.kind);
    } else if (state.quote) {
      segment += c;
      if (c == '"') {
        state.quote = false;
        flush(state.kind);
      }
    } else if ((c == '{' && !last) || c == '"') {
      flush(NormalText);
      state.kind = !last && line[i + 1] == '!' ? BangCommentText : CommentText;
      if (c == '{') {
        state.braces = 1;
      } else {
        state.quote = true;
      }
      segment += c;
    } else {
      segment += c;
    }
  }
  // The rest of an open comment is flushed in its own kind, and state carries the comment into the
  // next line.
  flush(state.braces > 0 || state.quote ? state.kind : NormalText);
  return runs;
}

bool IsBreakCharacter(char c) {
  switch (c) {
    case '\t':
    case '\r':
    case ' ':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case ';':
    case '=':
    case ']':
    case '^': return true;
    default: return false;
  }
}

// Lays runs out on the page, line by line, with tabs and breaks.
class TextLayout {
 public:
  // The print settings are read once here. tabStops is held by reference, so it must outlive the
  // layout.
  explicit TextLayout(const TabStopArray& tabStops) : tabStops_(tabStops) {
    styles_[NormalText] = PrintTextStyle{};
    styles_[CommentText] =
        CommentStyle(FormatInfo.PrintCommentStyleNo[0], FormatInfo.CommentColorNo[0]);
    styles_[BangCommentText] =
        CommentStyle(FormatInfo.PrintCommentStyleNo[1], FormatInfo.CommentColorNo[1]);
    // 0 marks a width not yet measured; Width fills the table on demand and stores at least 1, so
    // that a character is measured once.
    widths_.fill({});
    indent_ = FormatInfo.PrintIndentEquations ? ContinuationIndent : 0;
    limit_ = PrintPageWidth - PrintRightMargin;
  }

  void StartLine() { x_ = PrintLeftMargin; }

  void Put(const Run& run) {
    PrintTextStyle style = styles_[run.Kind];
    if (run.Kind == NormalText) style.Color = run.Directive ? DirectiveTeal : Black;
    const std::string& text = run.Text;
    std::size_t pos = 0;
    while (pos < text.size() && !Stopped()) {
      if (text[pos] == '\t') {
        NextTabStop(run.Kind);
        ++pos;
        continue;
      }
      std::size_t end = text.find('\t', pos);
      if (end == std::string::npos) end = text.size();
      // The characters that fit by their widths; the text's own width, which
      // a font's fractional advances can make wider, has the last word.
      int width = 0;
      std::size_t i = pos;
      for (; i < end; ++i) {
        const int w = Width(text[i], run.Kind);
        if (x_ + width + w > limit_) break;
        width += w;
      }
      while (i > pos && x_ + TextWidth(text.substr(pos, i - pos), style) > limit_) --i;
      if (i == end) {
        Draw(text.substr(pos, end - pos), style);
        x_ += TextWidth(text.substr(pos, end - pos), style);
        pos = end;
        continue;
      }
      // Too long: cut after the last break character that fits, else where
      // it is full; a line start takes at least one character.
      std::size_t cut = i;
      // i is the first character that doesn't fit. With room for 6 characters, "a+b*cde" is cut
      // after the *, at 4; without a break character the cut stays at i.
      for (std::size_t k = i; k > pos; --k)
        if (IsBreakCharacter(text[k - 1])) {
          cut = k;
          break;
        }
      // Without this, a line too narrow for one character would never get further. In mid-line cut
      // may equal pos: nothing is drawn and the text is tried again on the next line.
      if (cut == pos && x_ == LineStart()) cut = pos + 1;
      Draw(text.substr(pos, cut - pos), style);
      PrintAdvanceLine(1);
      x_ = LineStart();
      pos = cut;
      // One blank at the break is dropped so that the continued line doesn't begin with it.
      if (pos < text.size() && text[pos] == ' ') ++pos;
    }
  }

 private:
  int LineStart() const { return PrintLeftMargin + indent_; }

  void Draw(const std::string& text, const PrintTextStyle& style) {
    if (!text.empty()) JobPage().Text(x_, CurrentLineY(), text, style);
  }

  int TextWidth(const std::string& text, const PrintTextStyle& style) {
    return text.empty() ? 0 : JobPage().TextWidth(text, style);
  }

  int Width(char c, TextKind kind) {
    int& width = widths_[kind][static_cast<unsigned char>(c)];
    if (width == 0) width = std::max(1, JobPage().TextWidth(std::string(1, c), styles_[kind]));
    return width;
  }

  void NextTabStop(TextKind kind) {
    // The search begins at entry 1, and the first stop right of x_ in array order wins; past them
    // all a tab is as wide as a blank.
    for (int k = 1; k < static_cast<int>(tabStops_.size()); ++k) {
      const int stop = PrintLeftMargin + PrintTabStop(tabStops_[static_cast<std::size_t>(k)]);
      if (stop > x_) {
        x_ = stop;
        return;
      }
    }
    x_ += Width(' ', kind);
  }

  const TabStopArray& tabStops_;
  std::array<PrintTextStyle, 3> styles_;
  std::array<std::array<int, 256>, 3> widths_;
  int indent_ = 0;
  int limit_ = 0;
  int x_ = 0;
};

}  // namespace

int PrintTabStop(std::int32_t stop) {
  // round(stop × 1.076 × OutputPPI / ScreenPPI), exactly, half to even.
  const std::int64_t numerator = static_cast<std::int64_t>(stop) * 1076 * OutputPPI;
  const std::int64_t denominator = 1000LL * std::max(ScreenPPI, 1);
  std::int64_t quotient = numerator / denominator;
  const std::int64_t twice = 2 * (numerator % denominator);
  // At 600 over 96 PPI, stop 100 comes to 672.5 and stays at the even 672, while stop 300 comes to
  // 2017.5 and goes up to 2018.
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
  return static_cast<int>(quotient);
}

void PrintEquationsText(const std::string& text, const TabStopArray& tabStops) {
  TextLayout layout(tabStops);
  CommentState state;
  std::size_t start = 0;
  while (start <= text.size() && !Stopped()) {
    std::size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // The cut is made at CR, so the LF of a CR LF pair is left at the head of the following line.
    if (!line.empty() && line[0] == '\n') line.erase(0, 1);
    start = end + 1;
    // The text's final line break ends it.
    if (end == text.size() && line.empty()) break;
    PrintAdvanceLine(1);
    layout.StartLine();
    for (const Run& run : SplitLine(line, state)) layout.Put(run);
  }
}

void PrintEquationsSelection(const std::string& selection) {
  const PrintTextStyle style;
  int x = PrintLeftMargin;
  int pendingX = x;
  std::string pending;
  auto flush = [&] {
    if (!pending.empty()) JobPage().Text(pendingX, CurrentLineY(), pending, style);
    pending.clear();
  };
  auto newLine = [&] {
    flush();
    PrintAdvanceLine(1);
    x = PrintLeftMargin;
  };
  for (const char c : selection) {
    if (Stopped()) break;
    if (c == '\n') continue;
    if (c == '\r') {
      newLine();
      continue;
    }
    const bool breaks = std::string_view(" +-/*({").find(c) != std::string_view::npos;
    // A break needs both a full line and a break character, so a long word runs on until one
    // comes. A + moves to the new line, a blank is dropped.
    if (PrintPageWidth < x + 2 * PrintLeftMargin && breaks) {
      newLine();
      if (c == ' ') continue;
    }
    if (pending.empty()) pendingX = x;
    const std::string piece = c == '\t' ? std::string(5, ' ') : std::string(1, c);
    // Characters are gathered here and drawn in one piece by flush; x adds up their single widths
    // for the line break test.
    pending += piece;
    x += JobPage().TextWidth(piece, style);
  }
  flush();
}

void Printselection1Click(const std::string& selection) {
  PrintCanvasMode = false;
  if (!BeginPrintJob(DocumentPrintTitle(), 1)) return;
  PrintAdvanceLine(1);
  PrintEquationsSelection(selection);
  EndPrintJob();
}

}  // namespace zol
