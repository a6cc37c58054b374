/*
 * Turns the Equations text and its highlights into rich text and back, with a few helpers for the
 * formatted model. For writing, WritableRuns makes the highlights sorted and disjoint, which lets
 * WriteRichText open and close them in one pass over the bytes. For reading, ReadRichDocument
 * gives the model and TextView flattens it to bytes, gathering backgrounds into runs as it goes.
 * PlainText uses the same view, so its offsets agree with those of the highlights.
 */
#include "core/rich_text.h"

#include <algorithm>
#include <cstdint>

#include "core/equation_fonts.h"
#include "core/settings.h"
#include "platform/codepage.h"

namespace zol {

namespace {

constexpr std::string_view RichTextMark = "{\\rtf";
constexpr std::string_view LineBreak = "\r\n";

// ---------------------------------------------------------------- writing

// The runs in text order, clipped to the text and to each other.
std::vector<HighlightRun> WritableRuns(std::vector<HighlightRun> runs, size_t textSize) {
  // Stable, so of two runs with the same start the one the caller gave first keeps the shared
  // part.
  std::stable_sort(runs.begin(), runs.end(),
                   [](const HighlightRun& a, const HighlightRun& b) { return a.Start < b.Start; });
  std::vector<HighlightRun> kept;
  std::int64_t covered = 0;
  for (HighlightRun run : runs) {
    // In a text of 12 bytes, runs 0-10, 3-8 and 5-15 come out as 0-10 and 10-12: the second is
    // wholly covered and dropped, the third is cut at both ends.
    const std::int64_t start = std::max<std::int64_t>({run.Start, covered, 0});
    const std::int64_t end = std::min<std::int64_t>(run.End, static_cast<std::int64_t>(textSize));
    if (end <= start) continue;
    run.Start = static_cast<std::int32_t>(start);
    run.End = static_cast<std::int32_t>(end);
    kept.push_back(run);
    covered = end;
  }
  return kept;
}

void AppendHexEscape(std::string& out, unsigned char byte) {
  constexpr char Digits[] = "0123456789abcdef";
  // Byte 0xE9 becomes \'e9; the form needs exactly two digits.
  out += "\\'";
  out += Digits[byte >> 4];
  out += Digits[byte & 0x0F];
}

}  // namespace

bool IsSymbolFont(const CharacterFormat& format) {
  return format.Charset == 2 || format.FontName == "Symbol";
}

void AppendText(RichParagraph& paragraph, std::string_view text, const CharacterFormat& format) {
  if (text.empty()) return;
  if (!paragraph.Runs.empty()) {
    RichRun& last = paragraph.Runs.back();
    // Only the last run is tried, so text after a picture or line break starts a new run even in
    // an equal format.
    if (last.Kind == RunKind::Text && last.Format == format) {
      last.Text += text;
      return;
    }
  }
  RichRun& run = paragraph.Runs.emplace_back();
  run.Format = format;
  run.Text = text;
}

CharacterFormat ToggleSubscript(CharacterFormat format, bool superscript) {
  // Any offset means going back, whatever superscript says. Integer division can lose a little on
  // the round trip: size 250 goes to 166 and returns as 249.
  if (format.Offset != 0) {
    format.Offset = 0;
    format.Size = format.Size * 3 / 2;
  } else {
    format.Offset = superscript ? format.Size / 3 : -(format.Size / 3);
    format.Size = format.Size * 2 / 3;
  }
  return format;
}

void AppendColorTable(std::string& out, const std::vector<RgbColor>& colors) {
  // The lone semicolon is entry 0, the automatic colour, so the colours given are numbered from 1.
  out += "{\\colortbl ;";
  for (const RgbColor& c : colors) {
    out += "\\red" + std::to_string(c.Red) + "\\green" + std::to_string(c.Green) + "\\blue" +
           std::to_string(c.Blue) + ";";
  }
  out += "}";
}

bool IsRichText(std::string_view stream) {
  return stream.substr(0, RichTextMark.size()) == RichTextMark;
}

std::string WriteRichText(std::string_view text, const std::vector<HighlightRun>& highlights) {
  const std::vector<HighlightRun> runs = WritableRuns(highlights, text.size());
  // The colour table: each distinct colour once, in order of first use.
  std::vector<RgbColor> colors;
  std::vector<size_t> entryOfRun;
  for (const HighlightRun& run : runs) {
    auto found = std::find(colors.begin(), colors.end(), run.Color);
    if (found == colors.end()) found = colors.insert(colors.end(), run.Color);
    // Kept in step with runs by index. Yellow, green, yellow gives entries 1, 2, 1.
    entryOfRun.push_back(static_cast<size_t>(found - colors.begin()) + 1);
  }

  std::string out;
  out.reserve(text.size() + text.size() / 8 + 256);
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  out += EquationFaceName(FormatInfo.SFontNo);
  out += ";}}";
  if (!colors.empty()) AppendColorTable(out, colors);
  // \fs counts half points, hence the doubling: a 10-point font is written as \fs20.
  out += "\\pard\\f0\\fs" + std::to_string(2 * EquationFontSize(FormatInfo.SFontSizeNo)) + " ";

  size_t next = 0;  // the run that opens or is open
  bool open = false;
  // Called with the offset of the next byte to write. Closing comes before opening, so two
  // touching runs switch at the same offset. The tests use "at or before" because a CR LF pair
  // moves two bytes at once: with the pair at 4 and 5, a run ending at 5 is closed at offset 6.
  const auto markBoundaries = [&](size_t at) {
    if (open && static_cast<size_t>(runs[next].End) <= at) {
      out += "\\highlight0 ";
      open = false;
      ++next;
    }
    // A run that lies inside a line break has nothing to mark.
    while (!open && next < runs.size() && static_cast<size_t>(runs[next].End) <= at) ++next;
    if (!open && next < runs.size() && static_cast<size_t>(runs[next].Start) <= at) {
      out += "\\highlight" + std::to_string(entryOfRun[next]) + " ";
      open = true;
    }
  };
  for (size_t i = 0; i < text.size();) {
    if (!runs.empty()) markBoundaries(i);
    const auto c = static_cast<unsigned char>(text[i]);
    ++i;
    switch (c) {
      case '\r':
        if (i < text.size() && text[i] == '\n') ++i;
        [[fallthrough]];
      case '\n': out += "\\par\r\n"; break;
      // The space ends the control word and is not text; without it a letter that follows would be
      // read as part of the word.
      case '\t': out += "\\tab "; break;
      case '\\':
      case '{':
      case '}':
        out += '\\';
        out += static_cast<char>(c);
        break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          AppendHexEscape(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  // The loop never calls markBoundaries at the end of the text, so a run reaching that far is
  // still open here.
  if (open) out += "\\highlight0 ";
  out += "\\par\r\n}\r\n";
  return out;
}

// ---------------------------------------------------------------- the views

namespace {

// The text of a document with each byte's background.
class TextView {
 public:
  explicit TextView(const RichDocument& document) {
    bool first = true;
    for (const RichParagraph& paragraph : document.Paragraphs) {
      // The break belongs to the paragraph before it and takes the background of that paragraph's
      // mark. The last paragraph gets none.
      if (!first) Put(LineBreak, previousMark_);
      first = false;
      for (const RichRun& run : paragraph.Runs) PutRun(run);
      previousMark_ = paragraph.EndFormat.Background;
    }
  }

  // Moves the result out, so it can only be called on a view that is being given up.
  RichTextContent Content() && { return std::move(out_); }

 private:
  RichTextContent out_;
  std::optional<RgbColor> previousMark_;

  void PutRun(const RichRun& run) {
    switch (run.Kind) {
      case RunKind::Text: Put(run.Text, run.Format.Background); break;
      case RunKind::Character: Put("?", run.Format.Background); break;
      case RunKind::LineBreak: Put(LineBreak, run.Format.Background); break;
      case RunKind::Picture:
      case RunKind::Object: break;
    }
  }

  void Put(std::string_view text, const std::optional<RgbColor>& background) {
    const auto start = static_cast<std::int32_t>(out_.Text.size());
    out_.Text += text;
    const auto end = static_cast<std::int32_t>(out_.Text.size());
    if (!background || start == end) return;
    std::vector<HighlightRun>& runs = out_.Highlights;
    // Touching pieces of one colour become one run, even when they differ in font or a picture
    // stood between them.
    if (!runs.empty() && runs.back().End == start && runs.back().Color == *background) {
      runs.back().End = end;
    } else {
      runs.push_back({start, end, *background});
    }
  }
};

}  // namespace

std::string PlainText(const RichDocument& document) { return TextView(document).Content().Text; }

RichTextContent ReadRichText(std::string_view stream) {
  // Plain text comes back byte for byte, its line ends not changed to CR LF.
  if (!IsRichText(stream)) return {std::string(stream), {}, std::nullopt};
  const RichDocument document = ReadRichDocument(stream);
  RichTextContent content = TextView(document).Content();
  // TextView does not carry this over, so it is copied here.
  content.TooDeepAt = document.TooDeepAt;
  return content;
}

}  // namespace zol
