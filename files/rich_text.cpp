/*
 * Turns text with coloured highlight runs into a small RTF stream and reads RTF back into the same
 * form. The writer clips the runs, builds the colour table from them and walks the text once,
 * opening and closing highlights on the way. The reader goes through the stream with a stack of
 * group states: Step handles live content, SkipStep the groups that are dropped, and text reaches
 * the result through Put, which also builds the runs. Run positions count bytes of the text, with
 * End one past the last.
 */
#include "files/rich_text.h"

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
  std::stable_sort(runs.begin(), runs.end(),
                   [](const HighlightRun& a, const HighlightRun& b) { return a.Start < b.Start; });
  std::vector<HighlightRun> kept;
  std::int64_t covered = 0;
  for (HighlightRun run : runs) {
    // Runs 5 to 10 and 8 to 12 in a text of 11 bytes become 5 to 10 and 10 to 11: the earlier
    // start wins the overlap. A run left empty is dropped, so markBoundaries can rely on runs that
    // are in order, non-empty and do not overlap.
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
  out += "\\'";
  out += Digits[byte >> 4];
  out += Digits[byte & 0x0F];
}

}  // namespace

// Only the first five bytes are tested, so a blank or a byte order mark ahead of them makes the
// stream plain text, which ReadRichText then returns as it stands.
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
    // Numbers start at 1 because the table written below opens with a lone ";", which makes entry
    // 0 the empty one; "\highlight0" then means no highlight.
    entryOfRun.push_back(static_cast<size_t>(found - colors.begin()) + 1);
  }

  std::string out;
  out.reserve(text.size() + text.size() / 8 + 256);
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  out += EquationFaceName(FormatInfo.SFontNo);
  out += ";}}";
  if (!colors.empty()) {
    out += "{\\colortbl ;";
    for (const RgbColor& c : colors) {
      out += "\\red" + std::to_string(c.Red) + "\\green" + std::to_string(c.Green) + "\\blue" +
             std::to_string(c.Blue) + ";";
    }
    out += "}";
  }
  out += "\\pard\\f0\\fs" + std::to_string(2 * EquationFontSize(FormatInfo.SFontSizeNo)) + " ";

  size_t next = 0;  // the run that opens or is open
  bool open = false;
  // Called with the offset of the character about to be written. The open run is closed first, so
  // where two runs touch "\highlight0" comes before the next colour. The tests use <= and not ==
  // because CR LF is taken in one step and a run's start or end may lie between the two.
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
        // CR LF, a lone CR and a lone LF each make one "\par", so the kind of break is not kept:
        // reading gives CR LF for all three.
        if (i < text.size() && text[i] == '\n') ++i;
        [[fallthrough]];
      case '\n': out += "\\par\r\n"; break;
      case '\t': out += "\\tab "; break;
      case '\\':
      case '{':
      case '}':
        out += '\\';
        out += static_cast<char>(c);
        break;
      default:
        // Bytes outside printable ASCII go out as hex escapes: 0xE9 becomes "\'e9".
        if (c < 0x20 || c >= 0x7F) {
          AppendHexEscape(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  if (open) out += "\\highlight0 ";
  // The closing "\par" ends the last line. The reader drops a break still pending at the end, so
  // "a" comes back as "a" with no line break added.
  out += "\\par\r\n}\r\n";
  return out;
}

// ---------------------------------------------------------------- reading

namespace {

constexpr size_t MaxGroupDepth = 255;
constexpr size_t MaxControlWordLength = 32;
// Keeps Parameter * 10 plus a digit far within 64 bits, however many digits the stream holds.
constexpr std::int64_t MaxParameter = 1'000'000'000;

// What a group carries and restores on its "}".
struct GroupState {
  std::int64_t Background = 0;    // colour table entry; 0 none
  std::int64_t FallbackSize = 1;  // characters after "\u" that stand in for it
  bool ColorTable = false;
};

struct ControlWord {
  std::string_view Name;
  std::int64_t Parameter = 0;
  bool HasParameter = false;
};

bool IsLetterByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSkippedDestination(std::string_view name) {
  static constexpr std::string_view Skipped[] = {
      "fonttbl", "stylesheet", "info",    "pict",    "object",  "header", "footer",
      "headerl", "headerr",    "headerf", "footerl", "footerr", "footerf"};
  return std::find(std::begin(Skipped), std::end(Skipped), name) != std::end(Skipped);
}

// The code-page byte of a named character, or -1.
int NamedCharacter(std::string_view name) {
  static constexpr std::pair<std::string_view, int> Named[] = {
      {"emdash", 0x97},    {"endash", 0x96},    {"lquote", 0x91}, {"rquote", 0x92},
      {"ldblquote", 0x93}, {"rdblquote", 0x94}, {"bullet", 0x95}};
  for (const auto& [word, byte] : Named) {
    if (word == name) return byte;
  }
  return -1;
}

class RichTextReader {
 public:
  explicit RichTextReader(std::string_view in) : in_(in) { out_.Text.reserve(in.size()); }

  RichTextContent Read() {
    while (pos_ < in_.size() && !ended_) {
      if (skipDepth_ > 0) {
        SkipStep();
      } else {
        Step();
      }
    }
    // A final paragraph mark ends the last line and adds no break: a
    // pending one is dropped.
    return std::move(out_);
  }

 private:
  std::string_view in_;
  size_t pos_ = 0;
  bool ended_ = false;
  std::vector<GroupState> groups_;
  size_t skipDepth_ = 0;  // open groups of a group being skipped whole
  std::vector<RgbColor> colors_;
  RgbColor entry_;
  // A paragraph mark waits here until more text or another mark follows. Its background is kept
  // with it, because the group's may have changed by then.
  bool pendingBreak_ = false;
  std::int64_t pendingBackground_ = 0;
  RichTextContent out_;

  GroupState& Group() { return groups_.back(); }

  void Step() {
    const char c = in_[pos_++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': Escape(); break;
      case '\r':
      case '\n': break;
      default: Character(c);
    }
  }

  void OpenGroup() {
    if (groups_.empty()) {  // the outermost group, "{\rtf"
      groups_.emplace_back();
      return;
    }
    // "\*" marks a destination that a reader may ignore when it does not know it; here such groups
    // are skipped whole. Groups nested past the limit go the same way, which bounds the stack.
    if (in_.substr(pos_, 2) == "\\*" || groups_.size() >= MaxGroupDepth) {
      skipDepth_ = 1;
      return;
    }
    GroupState state = Group();
    state.ColorTable = false;
    groups_.push_back(state);
  }

  void CloseGroup() {
    if (groups_.empty()) return;  // a stray "}"
    groups_.pop_back();
    ended_ = groups_.empty();
  }

  // Skips the rest of the current group, its nested groups included.
  void SkipGroup() {
    // The group's state goes now, as SkipStep consumes its "}" without calling CloseGroup. When it
    // was the outermost group, SkipStep ends the reading there.
    groups_.pop_back();
    skipDepth_ = 1;
  }

  void SkipStep() {
    const char c = in_[pos_++];
    if (c == '{') {
      ++skipDepth_;
    } else if (c == '}') {
      if (--skipDepth_ == 0 && groups_.empty()) ended_ = true;
    } else if (c == '\\' && pos_ < in_.size()) {
      if (IsLetterByte(in_[pos_])) {
        // "\bin" must be followed even here: its raw bytes may hold braces, which would upset the
        // group count.
        const ControlWord word = ReadControlWord();
        if (word.Name == "bin") SkipBytes(word.Parameter);
      } else {
        ++pos_;  // "\{", "\}" and "\\" are no group marks
      }
    }
  }

  ControlWord ReadControlWord() {
    ControlWord word;
    const size_t start = pos_;
    while (pos_ < in_.size() && IsLetterByte(in_[pos_])) ++pos_;
    // Only the name is cut to 32 letters; pos_ has passed the whole word, so the rest is not taken
    // for text.
    word.Name = in_.substr(start, std::min(pos_ - start, MaxControlWordLength));
    bool negative = false;
    // A "-" belongs to the word only when a digit follows; otherwise it stays in the stream as
    // text.
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigitByte(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && IsDigitByte(in_[pos_])) {
      word.HasParameter = true;
      word.Parameter = std::min(word.Parameter * 10 + (in_[pos_] - '0'), MaxParameter);
      ++pos_;
    }
    if (negative) word.Parameter = -word.Parameter;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiting blank
    return word;
  }

  void SkipBytes(std::int64_t count) {
    if (count > 0) pos_ += std::min(static_cast<size_t>(count), in_.size() - pos_);
  }

  void Escape() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (IsLetterByte(c)) {
      Apply(ReadControlWord());
      return;
    }
    ++pos_;
    switch (c) {
      case '\\':
      case '{':
      case '}': Character(c); break;
      case '\'':
        if (const int byte = ReadHexByte(); byte >= 0) Character(static_cast<char>(byte));
        break;
      case '~': Character('\xA0'); break;
      case '_': Character('-'); break;
      case '\r':
      case '\n': Paragraph(); break;
      default: break;  // "\-", "\*" and the rest carry no text
    }
  }

  // The two hex digits after "\'", or -1 (nothing consumed) when there are none.
  int ReadHexByte() {
    if (pos_ + 1 >= in_.size()) return -1;
    const int high = HexValue(in_[pos_]);
    const int low = HexValue(in_[pos_ + 1]);
    if (high < 0 || low < 0) return -1;
    pos_ += 2;
    return high * 16 + low;
  }

  void Apply(const ControlWord& word) {
    const std::string_view name = word.Name;
    if (name == "par") {
      Paragraph();
    } else if (name == "line") {
      Text(LineBreak);
    } else if (name == "tab") {
      Character('\t');
    } else if (name == "u") {
      if (word.HasParameter) Unicode(word.Parameter);
    } else if (name == "uc") {
      Group().FallbackSize = std::max<std::int64_t>(word.Parameter, 0);
    } else if (name == "highlight" || name == "cb") {
      Group().Background = std::max<std::int64_t>(word.Parameter, 0);
    } else if (name == "plain") {
      Group().Background = 0;
    } else if (name == "colortbl") {
      // From here until the group closes, Character collects entries instead of text. Clearing
      // colors_ makes a second table replace the first; runs already made hold the colour itself
      // and stay as they are.
      Group().ColorTable = true;
      colors_.clear();
      entry_ = {};
    } else if (name == "red" || name == "green" || name == "blue") {
      if (!Group().ColorTable) return;
      const int value = static_cast<int>(std::clamp<std::int64_t>(word.Parameter, 0, 255));
      (name == "red" ? entry_.Red : name == "green" ? entry_.Green : entry_.Blue) = value;
    } else if (name == "bin") {
      SkipBytes(word.Parameter);
    } else if (IsSkippedDestination(name)) {
      SkipGroup();
    } else if (const int byte = NamedCharacter(name); byte >= 0) {
      Character(static_cast<char>(byte));
    }
  }

  void Unicode(std::int64_t parameter) {
    // A signed 16-bit number: negative ones stand for the upper half.
    const auto code = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
    const int byte = UnicodeToCp1252(code);
    Character(byte < 0 ? '?' : static_cast<char>(byte));
    SkipFallback(Group().FallbackSize);
  }

  // Skips the characters that stand in for a Unicode character for readers
  // without Unicode; a group mark ends them early.
  void SkipFallback(std::int64_t count) {
    while (count > 0 && pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{' || c == '}') return;
      ++pos_;
      // Line ends in the stream are no characters, so they do not use up the count.
      if (c == '\r' || c == '\n') continue;
      if (c == '\\' && pos_ < in_.size()) {
        if (IsLetterByte(in_[pos_])) {
          ReadControlWord();
        } else if (in_[pos_++] == '\'') {
          ReadHexByte();
        }
      }
      --count;
    }
  }

  void Paragraph() {
    // Two marks in a row must give two breaks, so the first is put out before the second is held.
    FlushBreak();
    pendingBreak_ = true;
    pendingBackground_ = Group().Background;
  }

  void FlushBreak() {
    if (!pendingBreak_) return;
    pendingBreak_ = false;
    Put('\r', pendingBackground_);
    Put('\n', pendingBackground_);
  }

  void Text(std::string_view text) {
    for (char c : text) Character(c);
  }

  void Character(char c) {
    if (Group().ColorTable) {
      // The ";" ends an entry, also an empty one: "{\colortbl ;\red255;}" gives entry 0 with the
      // default colour and entry 1 with red 255.
      if (c == ';') {
        colors_.push_back(entry_);
        entry_ = {};
      }
      return;
    }
    FlushBreak();
    Put(c, Group().Background);
  }

  void Put(char c, std::int64_t background) {
    const auto at = static_cast<std::int32_t>(out_.Text.size());
    out_.Text += c;
    // Entry 0 and numbers the table lacks leave the character in the text without a highlight.
    if (background <= 0 || static_cast<std::uint64_t>(background) >= colors_.size()) return;
    const RgbColor color = colors_[static_cast<size_t>(background)];
    std::vector<HighlightRun>& runs = out_.Highlights;
    // Neighbouring bytes of one colour extend the last run, so "ab" in one colour gives a single
    // run 0 to 2 and not two runs of one byte.
    if (!runs.empty() && runs.back().End == at && runs.back().Color == color) {
      ++runs.back().End;
    } else {
      runs.push_back({at, at + 1, color});
    }
  }
};

}  // namespace

RichTextContent ReadRichText(std::string_view stream) {
  if (!IsRichText(stream)) return {std::string(stream), {}};
  return RichTextReader(stream).Read();
}

}  // namespace zol
