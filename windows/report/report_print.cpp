/*
 * Prints the report's rich text as lines of measured pieces. PrintReportInJob and PrintReportAlone
 * each work out a frame in device pixels and a ReportSheets for their kind of output, and pass
 * both to PrintReportDocument. That breaks a paragraph at a time into lines with ParagraphLayout,
 * then draws them with DrawLine and asks the sheets for another page when a line would pass the
 * frame's bottom. Layout measures text on the page it will be drawn on, so a page must be open
 * before the first paragraph is laid out.
 */
#include "windows/report/report_print.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/message_ids.h"
#include "core/messages.h"

namespace zol {

namespace {

constexpr std::int32_t TwipsPerInch = 1440;
constexpr std::int32_t DefaultTabTwips = 720;
constexpr std::int32_t MarginTwips = 720;
constexpr std::int32_t JobFarMarginTwips = 360;
constexpr const char* AloneTitle = "ZOL Report Window";
// The share of the size above and below the baseline, as the common faces
// have them.
constexpr double AscentShare = 0.905;
constexpr double DescentShare = 0.212;
constexpr RgbColor FrameGrey{128, 128, 128};

// The product is taken in double, so large twips cannot overflow an int, and is rounded to the
// nearest pixel: 720 twips at 600 per inch give 300.
int Pixels(std::int32_t twips, int ppi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * ppi / TwipsPerInch));
}

// A piece of a line: text of one format, a tab, or a picture's box.
struct Piece {
  enum class Kind { Text, Tab, Picture, Break } What = Kind::Text;
  std::string Text;
  PrintTextStyle Style;
  int Width = 0;
  int TrimmedWidth = 0;  // without trailing blanks
  int Ascent = 0;        // above the baseline, a raised text's rise included
  int Descent = 0;
  // Negative for lowered text; DrawLine takes it off the baseline again to place the text.
  int Rise = 0;
  bool StrikeOut = false;
  std::optional<RgbColor> Background;
  int X = 0;  // from the line's start, once placed
};

// Both heights start at 0 and grow to the largest of the pieces placed, so pieces of different
// sizes share one baseline.
struct Line {
  std::vector<Piece> Pieces;
  int Start = 0;  // the line's left edge, from the frame's
  int Shift = 0;  // of its alignment
  int Ascent = 0;
  int Descent = 0;
  int Height() const { return Ascent + Descent; }
};

// Breaks one paragraph into lines. It keeps references to the paragraph, frame and page, and Lines
// moves the result out, so an object serves for one call. Pieces gather in word_ until a blank,
// tab, break or picture ends the word; only then is it decided which line they go on.
class ParagraphLayout {
 public:
  ParagraphLayout(const RichParagraph& paragraph, const ReportFrame& frame, PrintPage& page)
      : paragraph_(paragraph), frame_(frame), page_(page) {}

  std::vector<Line> Lines() {
    const ParagraphFormat& format = paragraph_.Format;
    const int left = Pixels(format.LeftIndent, frame_.Ppi);
    // The right limit as counted from the frame's left edge, not the room between the indents: a
    // frame from 100 to 1100 with a right indent of 50 gives 950, whatever the left indent.
    width_ = frame_.Right - frame_.Left - Pixels(format.RightIndent, frame_.Ppi);
    StartLine(left + Pixels(format.FirstIndent, frame_.Ppi));
    for (const RichRun& run : paragraph_.Runs) AddRun(run);
    // The last word usually has no blank after it and still waits in word_; it must be placed
    // before EndLine works out the alignment.
    EndWord();
    EndLine();
    // A line without pieces, as in an empty paragraph, would have no height; it takes that of the
    // paragraph's end format so that blank lines keep their room.
    for (Line& line : lines_) {
      if (line.Height() > 0) continue;
      const Piece empty = Measured(Piece{}, paragraph_.EndFormat);
      line.Ascent = empty.Ascent;
      line.Descent = empty.Descent;
    }
    return std::move(lines_);
  }

 private:
  const RichParagraph& paragraph_;
  const ReportFrame& frame_;
  PrintPage& page_;
  int width_ = 0;
  std::vector<Line> lines_;
  std::vector<Piece> word_;
  int x_ = 0;  // from the frame's left edge
  int nextStart_ = 0;

  void StartLine(int start) {
    lines_.emplace_back();
    lines_.back().Start = start;
    x_ = start;
    // Lines after the first start at LeftIndent alone; FirstIndent counts only in the start that
    // Lines passes in.
    nextStart_ = Pixels(paragraph_.Format.LeftIndent, frame_.Ppi);
  }

  void EndLine() {
    Line& line = lines_.back();
    if (!line.Pieces.empty()) {
      const Piece& last = line.Pieces.back();
      // Trailing blanks are left out, so right-aligned text ends at its last visible character.
      // With width_ 1000, Start 100 and a last piece at 700 that is 100 wide, used is 700 and room
      // 200, which shifts a centred line by 100.
      const int used = last.X + last.TrimmedWidth - line.Start;
      // Content wider than the line gives no negative room, so it is not pushed out to the left.
      const int room = std::max(0, width_ - line.Start - used);
      switch (paragraph_.Format.Alignment) {
        case ParagraphAlignment::Center: line.Shift = room / 2; break;
        case ParagraphAlignment::Right: line.Shift = room; break;
        default: break;
      }
    }
  }

  void Place(Piece piece) {
    Line& line = lines_.back();
    piece.X = x_;
    // Moves on by the full width, trailing blanks included, so that the next word stands clear of
    // this one.
    x_ += piece.Width;
    line.Ascent = std::max(line.Ascent, piece.Ascent);
    line.Descent = std::max(line.Descent, piece.Descent);
    line.Pieces.push_back(std::move(piece));
  }

  void NewLine() {
    EndLine();
    StartLine(nextStart_);
  }

  // A word goes on the line when it fits, else on the next; a word wider
  // than a whole line is cut where the line ends.
  void EndWord() {
    if (word_.empty()) return;
    int width = 0;
    for (const Piece& piece : word_) width += piece.Width;
    // Blanks at the end of the word may hang over the edge. At x_ 900 with width_ 1000, a word of
    // 110 whose last 15 are blanks still fits.
    width -= word_.back().Width - word_.back().TrimmedWidth;
    if (x_ + width > width_ && !lines_.back().Pieces.empty()) NewLine();
    for (Piece& piece : word_) {
      // Only text of more than one character is cut; a picture or a single character that is too
      // wide goes down as it is, which also guarantees that the loop ends.
      while (x_ + piece.TrimmedWidth > width_ && piece.What == Piece::Kind::Text &&
             piece.Text.size() > 1) {
        // A piece that does not fit behind others first gets a fresh line, and is cut only when it
        // is too wide for that as well. The fresh line has no pieces, so this branch cannot repeat
        // without progress.
        if (!lines_.back().Pieces.empty() && x_ > nextStart_) {
          NewLine();
          continue;
        }
        Place(CutToFit(piece));
        NewLine();
      }
      Place(std::move(piece));
    }
    word_.clear();
  }

  // The longest head of piece that fits the line (one character at least);
  // piece keeps the rest.
  Piece CutToFit(Piece& piece) {
    // Needs a text of two characters or more: n stops one short of the length, so the rest is
    // never empty. Of "abcdef" with room for four, the head is "abcd" and piece keeps "ef",
    // measured anew for the caller's next turn.
    std::size_t n = 1;
    while (n + 1 < piece.Text.size() &&
           x_ + page_.TextWidth(piece.Text.substr(0, n + 1), piece.Style) <= width_)
      ++n;
    Piece head = piece;
    head.Text = piece.Text.substr(0, n);
    head.Width = head.TrimmedWidth = page_.TextWidth(head.Text, head.Style);
    piece.Text.erase(0, n);
    piece.Width = page_.TextWidth(piece.Text, piece.Style);
    piece.TrimmedWidth = page_.TextWidth(TrimmedRight(piece.Text), piece.Style);
    return head;
  }

  static std::string TrimmedRight(const std::string& text) {
    // For a text of blanks alone the search gives npos, which plus one wraps to 0, so the answer
    // is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  Piece Measured(Piece piece, const CharacterFormat& format) const {
    // The size is in twips and never falls below one pixel. At 300 per inch, 240 twips give an em
    // of 50, ascent 45 and descent 11; an Offset of 48 twips raises it by 10, making them 55 and
    // 1.
    const int em = std::max(1, Pixels(format.Size, frame_.Ppi));
    PrintTextStyle& style = piece.Style;
    if (IsSymbolFont(format)) {
      style.Font = PrintSymbolFont;
    } else {
      style.Face = format.FontName.empty() ? std::string(DefaultRichTextFace) : format.FontName;
    }
    style.PixelSize = em;
    style.Bold = format.Bold;
    style.Italic = format.Italic;
    style.Underline = format.Underline;
    style.Color = format.Color.value_or(RgbColor{0, 0, 0});
    piece.StrikeOut = format.StrikeOut;
    piece.Background = format.Background;
    piece.Rise = Pixels(format.Offset, frame_.Ppi);
    piece.Ascent = static_cast<int>(std::lround(em * AscentShare)) + piece.Rise;
    piece.Descent = static_cast<int>(std::lround(em * DescentShare)) - piece.Rise;
    return piece;
  }

  void AddText(const std::string& text, const CharacterFormat& format, bool endsWord) {
    if (text.empty()) return;
    Piece piece = Measured(Piece{}, format);
    piece.Text = text;
    piece.Width = page_.TextWidth(text, piece.Style);
    // The narrower width is measured only where blanks can end the text; otherwise the two widths
    // are equal.
    piece.TrimmedWidth = endsWord ? page_.TextWidth(TrimmedRight(text), piece.Style) : piece.Width;
    word_.push_back(std::move(piece));
    if (endsWord) EndWord();
  }

  // Tab stops are measured from the frame's left edge.
  void AddTab() {
    // The waiting word must be placed first, since the next stop is looked for from where it ends.
    EndWord();
    int stop = 0;
    for (const std::int32_t twips : paragraph_.Format.TabStops) {
      stop = Pixels(twips, frame_.Ppi);
      if (stop > x_) break;
    }
    // No stop of the paragraph lies beyond x_, so stops go on every 720 twips from the last one.
    // Without stops at 600 per inch they fall every 300 pixels, and x_ 650 moves to 900.
    if (stop <= x_) {
      const std::int32_t last =
          paragraph_.Format.TabStops.empty() ? 0 : paragraph_.Format.TabStops.back();
      std::int32_t twips = last;
      while (Pixels(twips, frame_.Ppi) <= x_) twips += DefaultTabTwips;
      stop = Pixels(twips, frame_.Ppi);
    }
    // A stop past the right limit breaks the line instead, and the text after the tab starts at
    // the next line's indent.
    if (stop > width_) {
      NewLine();
      return;
    }
    x_ = stop;
  }

  void AddPicture(const InlinePicture& picture, const CharacterFormat& format) {
    // A picture is a word of its own: ending the word before and after it allows a line break on
    // either side.
    EndWord();
    // Without a goal size the picture's own size counts as pixels at 96 per inch: 96 wide is 1440
    // twips, and a ScaleX of 50 then makes that 720.
    const std::int32_t widthTwips =
        picture.GoalWidth > 0 ? picture.GoalWidth : picture.Width * TwipsPerInch / 96;
    const std::int32_t heightTwips =
        picture.GoalHeight > 0 ? picture.GoalHeight : picture.Height * TwipsPerInch / 96;
    Piece piece = Measured(Piece{}, format);
    piece.What = Piece::Kind::Picture;
    piece.Width = piece.TrimmedWidth = Pixels(widthTwips * picture.ScaleX / 100, frame_.Ppi);
    // Replaces the text ascent from Measured, so the picture stands on the baseline and makes the
    // line as tall as itself.
    piece.Ascent = Pixels(heightTwips * picture.ScaleY / 100, frame_.Ppi);
    piece.Descent = 0;
    word_.push_back(std::move(piece));
    EndWord();
  }

  void AddRun(const RichRun& run) {
    if (run.Format.Hidden) return;
    switch (run.Kind) {
      case RunKind::Text: {
        // Words end after their blanks; tabs stand alone.
        std::size_t from = 0;
        // Only the last of several blanks ends a word, so "ab  cd", a tab and "ef" become "ab  ",
        // then "cd", the tab, and "ef".
        for (std::size_t i = 0; i < run.Text.size(); ++i) {
          const bool tab = run.Text[i] == '\t';
          const bool wordEnd =
              run.Text[i] == ' ' && (i + 1 == run.Text.size() || run.Text[i + 1] != ' ');
          if (!tab && !wordEnd) continue;
          AddText(run.Text.substr(from, i + (tab ? 0 : 1) - from), run.Format, !tab);
          if (tab) AddTab();
          from = i + 1;
        }
        // The rest stays in word_, so a word whose format changes halfway through is not broken
        // between its runs.
        AddText(run.Text.substr(from), run.Format, false);
        break;
      }
      case RunKind::Character: AddText("?", run.Format, false); break;
      case RunKind::LineBreak:
        EndWord();
        NewLine();
        break;
      case RunKind::Picture:
        if (run.Picture) AddPicture(*run.Picture, run.Format);
        break;
      case RunKind::Object:
        if (run.Object && run.Object->Result) AddPicture(*run.Object->Result, run.Format);
        break;
    }
  }
};

void DrawLine(PrintPage& page, const Line& line, int left, int top) {
  const int baseline = top + line.Ascent;
  for (const Piece& piece : line.Pieces) {
    // X was taken from x_ and so already holds the line's Start; only the frame's left edge and
    // the alignment's shift are added.
    const int x = left + piece.X + line.Shift;
    if (piece.What == Piece::Kind::Picture) {
      // The picture's place, framed: the page has no decoder for its bytes.
      const int y = baseline - piece.Ascent;
      const int right = x + piece.Width, bottom = baseline;
      page.PolyLine({{x, y}, {right, y}, {right, bottom}, {x, bottom}, {x, y}}, 1, FrameGrey);
      continue;
    }
    // Fills the whole height of the line, and before the text is drawn, which it would otherwise
    // cover.
    if (piece.Background)
      page.FillBand({x, top, x + piece.Width, top + line.Height()}, *piece.Background);
    const int em = piece.Style.PixelSize;
    const int textTop = baseline - piece.Rise - static_cast<int>(std::lround(em * AscentShare));
    page.Text(x, textTop, piece.Text, piece.Style);
    if (piece.StrikeOut) {
      // A third of the em above the piece's own baseline, and not drawn under trailing blanks: an
      // em of 50 puts it 16 pixels up and 3 thick.
      const int y = baseline - piece.Rise - em / 3;
      page.Line({x, y}, {x + piece.TrimmedWidth, y}, std::max(1, em / 15), piece.Style.Color);
    }
  }
}

// The open job's pages: each goes on below its header.
class JobSheets : public ReportSheets {
 public:
  PrintPage& Page() override { return JobPage(); }
  std::optional<int> NextPage() override {
    PrintNewPage();
    // Starting a page can end the printout; the job's state has to be read after the call, before
    // anything is drawn.
    if (!PrintingActive || CurrentLine == 0 || PreviewAction >= PreviewCancel) return std::nullopt;
    // The text rectangle's top, or below the page header when that reaches
    // further down.
    return std::max(Pixels(MarginTwips, OutputPPI), CurrentLineY());
  }
};

class TargetSheets : public ReportSheets {
 public:
  TargetSheets(PrintTarget& target, int top) : target_(target), top_(top) {}
  PrintPage& Page() override { return target_.Page(); }
  std::optional<int> NextPage() override {
    // The full sheet is finished before the target is asked for failure, so no new sheet is
    // started on a failed one.
    target_.FinishSheet(false);
    if (target_.Failed()) return std::nullopt;
    target_.StartSheet();
    return top_;
  }

 private:
  PrintTarget& target_;
  int top_;
};

}  // namespace

int PrintReportDocument(const RichDocument& document, const ReportFrame& frame,
                        ReportSheets& sheets) {
  int pages = 1;
  int y = frame.Top;
  bool lineOnPage = false;
  bool firstPage = true;
  for (const RichParagraph& paragraph : document.Paragraphs) {
    y += Pixels(paragraph.Format.SpaceBefore, frame.Ppi);
    for (const Line& line : ParagraphLayout(paragraph, frame, sheets.Page()).Lines()) {
      // A line that fits no page must not ask for pages for ever: after a page change both flags
      // are false and the line is drawn regardless. firstPage lets even the very first line move
      // on, since the frame may start far down the page. With Bottom 1000, a line of 20 at y 990
      // moves.
      if (y + line.Height() > frame.Bottom && (lineOnPage || firstPage)) {
        const std::optional<int> top = sheets.NextPage();
        if (!top) return pages;
        ++pages;
        y = *top;
        lineOnPage = firstPage = false;
      }
      // The page is asked for again at each line, as NextPage may have changed it since the
      // paragraph was laid out.
      DrawLine(sheets.Page(), line, frame.Left, y);
      y += line.Height();
      lineOnPage = true;
    }
    y += Pixels(paragraph.Format.SpaceAfter, frame.Ppi);
  }
  return pages;
}

void PrintReportInJob(const RichDocument& document) {
  if (!PrintingActive) return;
  ReportFrame frame;
  frame.Ppi = OutputPPI;
  frame.Left = Pixels(MarginTwips, OutputPPI);
  frame.Right = PrintPageWidth - Pixels(JobFarMarginTwips, OutputPPI);
  frame.Top = CurrentLineY();
  frame.Bottom = PrintPageHeight - Pixels(JobFarMarginTwips, OutputPPI);
  // Turning pages may move the job's current line, so it is put back afterwards.
  const int kept = CurrentLine;
  JobSheets sheets;
  PrintReportDocument(document, frame, sheets);
  CurrentLine = kept;
}

bool PrintReportAlone(const RichDocument& document, PrintTarget& target, int copies) {
  if (!target.Begin(AloneTitle, std::max(1, copies)) || target.Failed()) {
    // A target that has already told the user of its failure gets no second alert.
    if (!target.FailureReported()) ShowAlert(GetMessageText(ErrPrinter), AlertError, true);
    return false;
  }
  const PrintPageGeometry page = target.Geometry();
  ReportFrame frame;
  frame.Ppi = PageResolution(page);
  frame.Left = frame.Top = Pixels(MarginTwips, frame.Ppi);
  frame.Right = page.Width;
  frame.Bottom = page.Height;
  // The fonts depend on the resolution, known only from the geometry, and are set before the first
  // sheet starts.
  target.SetFonts(MakePrintFonts(frame.Ppi));
  target.StartSheet();
  TargetSheets sheets(target, frame.Top);
  PrintReportDocument(document, frame, sheets);
  // NextPage finishes only the sheets that are followed by another; the last one is finished here.
  target.FinishSheet(false);
  const bool printed = target.End() && !target.Failed();
  if (!printed) ShowAlert(GetMessageText(ErrPrinter), AlertError, true);
  return printed;
}

}  // namespace zol
