// The one rich-text reader: a stream into the formatted-text model.
#include <algorithm>
#include <cstdint>
#include <map>

#include "core/rich_text.h"
#include "platform/codepage.h"

namespace zol {

namespace {

constexpr size_t MaxGroupDepth = 255;
constexpr size_t MaxControlWordLength = 32;
constexpr std::int64_t MaxParameter = 1'000'000'000;
constexpr std::int32_t DefaultSize = 240;

// Where the characters of a group go.
enum class Destination {
  Text,
  FontTable,
  ColorTable,
  Picture,
  Object  // the text of an object group is its own; only its result picture counts
};

// What a group carries and restores on its "}".
struct GroupState {
  CharacterFormat Format;
  std::int64_t FallbackSize = 1;  // characters after "\u" that stand in for it
  Destination Dest = Destination::Text;
  bool OwnsPicture = false;             // "\pict" began in this group
  bool OwnsObject = false;              // "\object" began in this group
  std::int32_t SizeBeforeSuperSub = 0;  // 0 while no "\super" or "\sub" is on
};

struct ControlWord {
  std::string_view Name;
  std::int64_t Parameter = 0;
  bool HasParameter = false;
};

bool IsLetterByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }
bool IsSpecialByte(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSkippedDestination(std::string_view name) {
  static constexpr std::string_view Skipped[] = {"stylesheet",   "info",
                                                 "header",       "footer",
                                                 "headerl",      "headerr",
                                                 "headerf",      "footerl",
                                                 "footerr",      "footerf",
                                                 "fldinst",      "nonshppict",
                                                 "listtable",    "listoverridetable",
                                                 "rsidtbl",      "generator",
                                                 "themedata",    "colorschememapping",
                                                 "latentstyles", "datastore",
                                                 "objdata",      "objclass"};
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

std::int32_t Twips(std::int64_t value) { return static_cast<std::int32_t>(value); }
// Sizes and offsets beyond 5000 points are taken as 5000.
std::int32_t HalfPointsToTwips(std::int64_t halfPoints) {
  return Twips(std::clamp<std::int64_t>(halfPoints, -10000, 10000) * 10);
}

struct FontEntry {
  std::string Name;
  std::int32_t Charset = 0;
};

class RichTextReader {
 public:
  explicit RichTextReader(std::string_view in) : in_(in) {}

  RichDocument Read() {
    out_.Paragraphs.reserve(ParagraphMarks());
    while (pos_ < in_.size() && !ended_) {
      if (skipDepth_ > 0) {
        SkipStep();
      } else {
        Step();
      }
    }
    // The last paragraph needs no paragraph mark; an empty one is none.
    if (!paragraph_.Runs.empty()) EndParagraph(paragraph_.Runs.back().Format);
    return std::move(out_);
  }

 private:
  std::string_view in_;
  size_t pos_ = 0;
  bool ended_ = false;
  std::vector<GroupState> groups_;
  size_t skipDepth_ = 0;  // open groups of a group being skipped whole

  std::map<std::int64_t, FontEntry> fonts_;
  std::int64_t defaultFont_ = 0;
  std::int64_t fontNo_ = 0;  // the entry being read in the font table
  FontEntry fontEntry_;
  std::vector<RgbColor> colors_;
  RgbColor colorEntry_;

  std::optional<InlinePicture> picture_;
  std::string pictureHex_;
  bool pictureBad_ = false;
  std::optional<CarriedObject> object_;
  size_t objectWordAt_ = 0;
  size_t wordAt_ = 0;  // the backslash of the control word being applied

  ParagraphFormat paragraphFormat_;
  RichParagraph paragraph_;
  RichDocument out_;

  GroupState& Group() { return groups_.back(); }

  // About as many paragraphs as "\par" words: a list of the right size saves
  // moving the paragraphs read so far while it grows.
  size_t ParagraphMarks() const {
    size_t count = 0;
    for (size_t at = in_.find("\\par"); at != std::string_view::npos;
         at = in_.find("\\par", at + 4))
      ++count;
    return count;
  }

  void Step() {
    const char c = in_[pos_++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': Escape(); break;
      case '\r':
      case '\n': break;
      default:
        if (Group().Dest == Destination::Text) {
          PlainSpan();
        } else {
          Character(c);
        }
    }
  }

  // Text up to the next group mark, control word or line end goes in at once.
  void PlainSpan() {
    const size_t start = pos_ - 1;
    while (pos_ < in_.size() && !IsSpecialByte(in_[pos_])) ++pos_;
    AppendText(paragraph_, in_.substr(start, pos_ - start), Group().Format);
  }

  void OpenGroup() {
    if (groups_.empty()) {  // the outermost group, "{\rtf"
      groups_.emplace_back();
      return;
    }
    if (groups_.size() >= MaxGroupDepth && !out_.TooDeepAt) out_.TooDeepAt = pos_ - 1;
    if (in_.substr(pos_, 2) == "\\*" || groups_.size() >= MaxGroupDepth) {
      skipDepth_ = 1;
      return;
    }
    GroupState state = Group();
    if (state.Dest == Destination::ColorTable) state.Dest = Destination::Text;
    state.OwnsPicture = state.OwnsObject = false;
    groups_.push_back(state);
  }

  void CloseGroup() {
    if (groups_.empty()) return;  // a stray "}"
    if (Group().OwnsPicture) EndPicture();
    if (Group().OwnsObject) EndObject();
    groups_.pop_back();
    ended_ = groups_.empty();
  }

  // Skips the rest of the current group, its nested groups included; a
  // picture or object begun in it is dropped.
  void SkipGroup() {
    if (Group().OwnsPicture) picture_.reset();
    if (Group().OwnsObject) object_.reset();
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
    word.Name = in_.substr(start, std::min(pos_ - start, MaxControlWordLength));
    bool negative = false;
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

  // Skips count bytes, or all that is left; answers whether there were as many.
  bool SkipBytes(std::int64_t count) {
    if (count <= 0) return true;
    const size_t left = in_.size() - pos_;
    pos_ += std::min(static_cast<size_t>(count), left);
    return static_cast<size_t>(count) <= left;
  }

  void Escape() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (IsLetterByte(c)) {
      wordAt_ = pos_ - 1;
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
    // An object's own words are written back with its bytes: applied here
    // too, they would act twice once read again.  Only its result picture
    // and the bytes of "\bin" count.
    if (object_) {
      if (ApplyPictureWord(word)) return;
      if (word.Name != "pict" && word.Name != "bin" && !IsSkippedDestination(word.Name)) return;
    }
    if (ApplyCharacterFormat(word) || ApplyParagraphFormat(word) || ApplyPictureWord(word)) return;
    const std::string_view name = word.Name;
    const std::int64_t n = word.Parameter;
    if (name == "par") {
      Paragraph();
    } else if (name == "line") {
      if (Group().Dest == Destination::Text) AppendRun(RunKind::LineBreak);
    } else if (name == "tab") {
      Character('\t');
    } else if (name == "u") {
      if (word.HasParameter) Unicode(n);
    } else if (name == "uc") {
      Group().FallbackSize = std::max<std::int64_t>(n, 0);
    } else if (name == "deff") {
      defaultFont_ = n;
    } else if (name == "fonttbl") {
      Group().Dest = Destination::FontTable;
    } else if (name == "colortbl") {
      Group().Dest = Destination::ColorTable;
      colors_.clear();
      colorEntry_ = {};
    } else if (name == "red" || name == "green" || name == "blue") {
      if (Group().Dest != Destination::ColorTable) return;
      const int value = static_cast<int>(std::clamp<std::int64_t>(n, 0, 255));
      (name == "red"     ? colorEntry_.Red
       : name == "green" ? colorEntry_.Green
                         : colorEntry_.Blue) = value;
    } else if (name == "pict") {
      BeginPicture();
    } else if (name == "object") {
      BeginObject();
    } else if (name == "bin") {
      Binary(n);
    } else if (IsSkippedDestination(name)) {
      SkipGroup();
    } else if (const int byte = NamedCharacter(name); byte >= 0) {
      Character(static_cast<char>(byte));
    }
  }

  void CommitFont() {
    const size_t first = fontEntry_.Name.find_first_not_of(' ');
    fontEntry_.Name.erase(0, first == std::string::npos ? fontEntry_.Name.size() : first);
    fonts_[fontNo_] = fontEntry_;
    // Text before any font word is in the default font.
    if (fontNo_ == defaultFont_) {
      for (GroupState& group : groups_) {
        if (!group.Format.FontName.empty()) continue;
        group.Format.FontName = fontEntry_.Name;
        group.Format.Charset = fontEntry_.Charset;
      }
    }
    fontEntry_ = {};
  }

  CharacterFormat PlainFormat() const {
    CharacterFormat format;
    if (const auto font = fonts_.find(defaultFont_); font != fonts_.end()) {
      format.FontName = font->second.Name;
      format.Charset = font->second.Charset;
    }
    return format;
  }

  std::optional<RgbColor> TableColor(std::int64_t entry) const {
    if (entry <= 0 || static_cast<std::uint64_t>(entry) >= colors_.size()) return std::nullopt;
    return colors_[static_cast<size_t>(entry)];
  }

  bool ApplyCharacterFormat(const ControlWord& word) {
    const std::string_view name = word.Name;
    const std::int64_t n = word.Parameter;
    // A toggle without a parameter, or with one other than 0, turns it on.
    const bool on = !word.HasParameter || n != 0;
    GroupState& group = Group();
    CharacterFormat& f = group.Format;
    if (name == "f") {
      if (group.Dest == Destination::FontTable) {
        fontNo_ = n;
        fontEntry_ = {};
      } else if (const auto font = fonts_.find(n); font != fonts_.end()) {
        f.FontName = font->second.Name;
        f.Charset = font->second.Charset;
      }
    } else if (name == "fcharset") {
      fontEntry_.Charset = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, 255));
    } else if (name == "fs") {
      f.Size = HalfPointsToTwips(word.HasParameter && n > 0 ? n : 24);
    } else if (name == "b") {
      f.Bold = on;
    } else if (name == "i") {
      f.Italic = on;
    } else if (name == "ul") {
      f.Underline = on;
    } else if (name == "ulnone") {
      f.Underline = false;
    } else if (name == "strike") {
      f.StrikeOut = on;
    } else if (name == "v") {
      f.Hidden = on;
    } else if (name == "protect") {
      f.Protected = on;
    } else if (name == "cf") {
      f.Color = TableColor(n);
    } else if (name == "cb" || name == "highlight") {
      f.Background = TableColor(n);
    } else if (name == "up") {
      f.Offset = HalfPointsToTwips(word.HasParameter ? n : 6);
    } else if (name == "dn") {
      f.Offset = -HalfPointsToTwips(word.HasParameter ? n : 6);
    } else if (name == "super" || name == "sub") {
      // As the rich-text menu raises and lowers text: a third of the size,
      // the text two thirds of it.
      if (group.SizeBeforeSuperSub == 0) group.SizeBeforeSuperSub = f.Size;
      const std::int32_t size = group.SizeBeforeSuperSub;
      f.Offset = name == "super" ? size / 3 : -(size / 3);
      f.Size = size * 2 / 3;
    } else if (name == "nosupersub") {
      if (group.SizeBeforeSuperSub != 0) f.Size = group.SizeBeforeSuperSub;
      group.SizeBeforeSuperSub = 0;
      f.Offset = 0;
    } else if (name == "plain") {
      f = PlainFormat();
      group.SizeBeforeSuperSub = 0;
    } else {
      return false;
    }
    return true;
  }

  bool ApplyParagraphFormat(const ControlWord& word) {
    const std::string_view name = word.Name;
    const std::int32_t n = Twips(word.Parameter);
    ParagraphFormat& p = paragraphFormat_;
    if (name == "pard") {
      p = {};
    } else if (name == "ql") {
      p.Alignment = ParagraphAlignment::Left;
    } else if (name == "qc") {
      p.Alignment = ParagraphAlignment::Center;
    } else if (name == "qr") {
      p.Alignment = ParagraphAlignment::Right;
    } else if (name == "qj") {
      p.Alignment = ParagraphAlignment::Justify;
    } else if (name == "li") {
      p.LeftIndent = n;
    } else if (name == "ri") {
      p.RightIndent = n;
    } else if (name == "fi") {
      p.FirstIndent = n;
    } else if (name == "sb") {
      p.SpaceBefore = n;
    } else if (name == "sa") {
      p.SpaceAfter = n;
    } else if (name == "tx") {
      if (p.TabStops.size() < 256) p.TabStops.push_back(n);
    } else {
      return false;
    }
    return true;
  }

  // ------------------------------------------------------------ pictures

  void BeginPicture() {
    if (picture_) return;  // a picture inside a picture is part of its data
    picture_.emplace();
    pictureHex_.clear();
    pictureBad_ = false;
    Group().Dest = Destination::Picture;
    Group().OwnsPicture = true;
  }

  bool ApplyPictureWord(const ControlWord& word) {
    if (!picture_ || Group().Dest != Destination::Picture) return false;
    const std::string_view name = word.Name;
    const auto n = static_cast<std::int32_t>(word.Parameter);
    InlinePicture& p = *picture_;
    if (name == "pngblip") {
      p.Kind = InlinePictureKind::Png;
    } else if (name == "jpegblip") {
      p.Kind = InlinePictureKind::Jpeg;
    } else if (name == "emfblip") {
      p.Kind = InlinePictureKind::Emf;
    } else if (name == "wmetafile") {
      p.Kind = InlinePictureKind::Wmf;
      p.MappingMode = n;
    } else if (name == "dibitmap" || name == "wbitmap") {
      p.Kind = InlinePictureKind::Dib;
    } else if (name == "picw") {
      p.Width = n;
    } else if (name == "pich") {
      p.Height = n;
    } else if (name == "picwgoal") {
      p.GoalWidth = n;
    } else if (name == "pichgoal") {
      p.GoalHeight = n;
    } else if (name == "picscalex") {
      p.ScaleX = n;
    } else if (name == "picscaley") {
      p.ScaleY = n;
    } else {
      return false;
    }
    return true;
  }

  void Binary(std::int64_t count) {
    const size_t start = pos_;
    const bool whole = SkipBytes(count);
    if (!picture_ || Group().Dest != Destination::Picture) return;
    if (!whole || !pictureHex_.empty()) pictureBad_ = true;
    if (pictureBad_) return;
    picture_->Bytes.insert(picture_->Bytes.end(), in_.begin() + static_cast<std::ptrdiff_t>(start),
                           in_.begin() + static_cast<std::ptrdiff_t>(pos_));
  }

  void PictureCharacter(char c) {
    if (c == ' ' || c == '\t') return;
    if (HexValue(c) < 0) {
      pictureBad_ = true;
    } else {
      pictureHex_ += c;
    }
  }

  void EndPicture() {
    if (!picture_) return;
    InlinePicture picture = std::move(*picture_);
    picture_.reset();
    if (pictureBad_ || pictureHex_.size() % 2 != 0) return;
    for (size_t i = 0; i < pictureHex_.size(); i += 2)
      picture.Bytes.push_back(
          static_cast<std::uint8_t>(HexValue(pictureHex_[i]) * 16 + HexValue(pictureHex_[i + 1])));
    pictureHex_.clear();
    if (object_) {
      if (!object_->Result) object_->Result = std::move(picture);
      return;
    }
    // The picture stands in the text of the group around its own.
    const CharacterFormat format =
        groups_.size() >= 2 ? groups_[groups_.size() - 2].Format : Group().Format;
    RichRun run;
    run.Kind = RunKind::Picture;
    run.Format = format;
    run.Picture = std::move(picture);
    paragraph_.Runs.push_back(std::move(run));
  }

  // ------------------------------------------------------------ objects

  // The object is kept from its control word on: what its group held
  // before that is read as usual.
  void BeginObject() {
    if (object_ || picture_) return;
    object_.emplace();
    object_->Bytes.assign(1, '{');
    objectWordAt_ = wordAt_;
    Group().Dest = Destination::Object;
    Group().OwnsObject = true;
  }

  void EndObject() {
    object_->Bytes += in_.substr(objectWordAt_, pos_ - objectWordAt_);
    RichRun run;
    run.Kind = RunKind::Object;
    run.Format = groups_.size() >= 2 ? groups_[groups_.size() - 2].Format : Group().Format;
    run.Object = std::move(object_);
    object_.reset();
    paragraph_.Runs.push_back(std::move(run));
  }

  // ------------------------------------------------------------ text

  void Unicode(std::int64_t parameter) {
    // A signed 16-bit number: negative ones stand for the upper half.
    const auto code = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
    if (const int byte = UnicodeToCp1252(code); byte >= 0) {
      Character(static_cast<char>(byte));
    } else if (Group().Dest == Destination::Text) {
      // The second half of a surrogate pair joins the first.
      if (RichRun* high = paragraph_.Runs.empty() ? nullptr : &paragraph_.Runs.back();
          high && high->Kind == RunKind::Character && high->Code >= 0xD800 &&
          high->Code <= 0xDBFF && code >= 0xDC00 && code <= 0xDFFF) {
        high->Code = 0x10000 + ((high->Code - 0xD800) << 10) + (code - 0xDC00);
      } else {
        RichRun& run = AppendRun(RunKind::Character);
        run.Code = code;
      }
    }
    SkipFallback(Group().FallbackSize);
  }

  // Skips the characters that stand in for a Unicode character for readers
  // without Unicode; a group mark ends them early.
  void SkipFallback(std::int64_t count) {
    while (count > 0 && pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{' || c == '}') return;
      ++pos_;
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

  RichRun& AppendRun(RunKind kind) {
    RichRun& run = paragraph_.Runs.emplace_back();
    run.Kind = kind;
    run.Format = Group().Format;
    return run;
  }

  void Paragraph() {
    if (Group().Dest == Destination::Text) EndParagraph(Group().Format);
  }

  void EndParagraph(const CharacterFormat& markFormat) {
    paragraph_.Format = paragraphFormat_;
    paragraph_.EndFormat = markFormat;
    const size_t runs = paragraph_.Runs.size();
    out_.Paragraphs.push_back(std::move(paragraph_));
    // Paragraphs of a text tend to look alike: room for as many runs as the
    // last one saves growing the list run by run.
    paragraph_ = {};
    paragraph_.Runs.reserve(runs);
  }

  void Character(char c) {
    switch (Group().Dest) {
      case Destination::Text:
        AppendText(paragraph_, std::string_view(&c, 1), Group().Format);
        break;
      case Destination::FontTable:
        if (c == ';') {
          CommitFont();
        } else {
          fontEntry_.Name += c;
        }
        break;
      case Destination::ColorTable:
        if (c == ';') {
          colors_.push_back(colorEntry_);
          colorEntry_ = {};
        }
        break;
      case Destination::Picture: PictureCharacter(c); break;
      case Destination::Object: break;
    }
  }
};

// Plain text: each line a paragraph in the default format.
RichDocument ReadPlainDocument(std::string_view stream) {
  RichDocument document;
  RichParagraph paragraph;
  for (size_t i = 0; i < stream.size(); ++i) {
    const char c = stream[i];
    if (c != '\r' && c != '\n') {
      AppendText(paragraph, std::string_view(&c, 1), {});
      continue;
    }
    if (c == '\r' && i + 1 < stream.size() && stream[i + 1] == '\n') ++i;
    document.Paragraphs.push_back(std::move(paragraph));
    paragraph = {};
  }
  if (!paragraph.Runs.empty()) document.Paragraphs.push_back(std::move(paragraph));
  return document;
}

}  // namespace

RichDocument ReadRichDocument(std::string_view stream) {
  if (!IsRichText(stream)) return ReadPlainDocument(stream);
  return RichTextReader(stream).Read();
}

}  // namespace zol
