// The formatted-text model as rich text.  Each run that changes the format
// starts from "\plain" and names what differs from it, so that a run's
// format never depends on the runs before it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/rich_text.h"

namespace zol {

namespace {

// Builds a rich-text string from a document in two passes. The constructor walks the runs and
// paragraph ends to collect the distinct fonts and colours; Write then walks the paragraphs again
// and refers to those lists by position. The lists must therefore be complete and keep their order
// before any format is written. The format last written is remembered across runs and paragraphs,
// so one writer serves one Write call.
struct WrittenFont {
  std::string Name;
  std::int32_t Charset = 0;
  bool operator==(const WrittenFont&) const = default;
};

// Twips as half points (sizes and offsets), rounded.
std::int64_t HalfPoints(std::int32_t twips) { return std::lround(twips / 10.0); }

class RichTextWriter {
 public:
  explicit RichTextWriter(const RichDocument& document) : document_(document) { CollectTables(); }

  std::string Write() {
    std::string body;
    for (const RichParagraph& paragraph : document_.Paragraphs) WriteParagraph(body, paragraph);
    // "\deff0" makes font 0 the one "\plain" returns to, which is why WriteFormat leaves out
    // "\f0".
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      out +=
          "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(fonts_[i].Charset) + " ";
      WriteText(out, fonts_[i].Name);
      out += ";}";
    }
    out += "}";
    if (!colors_.empty()) AppendColorTable(out, colors_);
    out += "\r\n\\uc1";
    out += body;
    out += "}\r\n";
    return out;
  }

 private:
  const RichDocument& document_;
  std::vector<WrittenFont> fonts_;
  std::vector<RgbColor> colors_;
  // Starting at "\plain " means that leading text in the default format gets no format words at
  // all.
  std::string current_ = "\\plain ";  // the control words of the format in force

  // A format without a font name adds no entry; FontIndex later sends it to font 0.
  void AddFont(const CharacterFormat& f) {
    if (f.FontName.empty()) return;
    const WrittenFont entry{f.FontName, f.Charset};
    if (std::find(fonts_.begin(), fonts_.end(), entry) == fonts_.end()) fonts_.push_back(entry);
  }

  void AddColor(const std::optional<RgbColor>& color) {
    if (color && std::find(colors_.begin(), colors_.end(), *color) == colors_.end())
      colors_.push_back(*color);
  }

  // Has to visit the same formats that WriteParagraph passes to WriteFormat, end formats included,
  // since ColorIndex relies on finding its colour.
  void CollectTables() {
    for (const RichParagraph& paragraph : document_.Paragraphs) {
      for (const RichRun& run : paragraph.Runs) {
        AddFont(run.Format);
        AddColor(run.Format.Color);
        AddColor(run.Format.Background);
      }
      AddFont(paragraph.EndFormat);
      AddColor(paragraph.EndFormat.Color);
      AddColor(paragraph.EndFormat.Background);
    }
    // Keeps entry 0 present for "\deff0" when no format names a font.
    if (fonts_.empty()) fonts_.push_back({std::string(DefaultRichTextFace), 0});
  }

  std::size_t FontIndex(const CharacterFormat& f) const {
    const auto found = std::find(fonts_.begin(), fonts_.end(), WrittenFont{f.FontName, f.Charset});
    return found == fonts_.end() ? 0 : static_cast<std::size_t>(found - fonts_.begin());
  }

  // Counts from 1, because the reader takes entry 0 as no colour: the first collected colour is
  // written as "\cf1". A colour missing from the list would yield a number past its end.
  std::size_t ColorIndex(const RgbColor& color) const {
    return static_cast<std::size_t>(std::find(colors_.begin(), colors_.end(), color) -
                                    colors_.begin()) +
           1;
  }

  // Formats that write alike are one: the control words are compared, not
  // the models, so that reading and writing again changes nothing.
  void WriteFormat(std::string& out, const CharacterFormat& f) {
    std::string words = "\\plain";
    if (const std::size_t font = FontIndex(f); font != 0) words += "\\f" + std::to_string(font);
    // Compared after rounding to half points: 240 twips give 24 and need no word, and neither do
    // 242, while 200 give "\fs20".
    if (const std::int64_t size = HalfPoints(f.Size); size != 24)
      words += "\\fs" + std::to_string(size);
    if (f.Bold) words += "\\b";
    if (f.Italic) words += "\\i";
    if (f.Underline) words += "\\ul";
    if (f.StrikeOut) words += "\\strike";
    if (f.Hidden) words += "\\v";
    if (f.Protected) words += "\\protect";
    if (f.Color) words += "\\cf" + std::to_string(ColorIndex(*f.Color));
    if (f.Background) words += "\\highlight" + std::to_string(ColorIndex(*f.Background));
    if (const std::int64_t offset = HalfPoints(f.Offset); offset > 0) {
      words += "\\up" + std::to_string(offset);
    } else if (offset < 0) {
      words += "\\dn" + std::to_string(-offset);
    }
    // The blank ends the last word and is consumed with it; without it, text such as "5" after
    // "\fs20" would be read as "\fs205".
    words += ' ';
    if (words == current_) return;
    current_ = words;
    out += words;
  }

  static void WriteParagraphFormat(std::string& out, const ParagraphFormat& p) {
    // "\pard" clears the previous paragraph's settings, so zero lengths and left alignment can be
    // left out. Character formats are untouched by it, which lets current_ stay valid.
    out += "\\pard";
    switch (p.Alignment) {
      case ParagraphAlignment::Left: break;
      case ParagraphAlignment::Center: out += "\\qc"; break;
      case ParagraphAlignment::Right: out += "\\qr"; break;
      case ParagraphAlignment::Justify: out += "\\qj"; break;
    }
    const auto length = [&out](std::string_view word, std::int32_t twips) {
      if (twips != 0) out += "\\" + std::string(word) + std::to_string(twips);
    };
    length("li", p.LeftIndent);
    length("ri", p.RightIndent);
    length("fi", p.FirstIndent);
    length("sb", p.SpaceBefore);
    length("sa", p.SpaceAfter);
    for (const std::int32_t stop : p.TabStops) out += "\\tx" + std::to_string(stop);
    out += ' ';
  }

  static void WriteText(std::string& out, std::string_view text) {
    constexpr char Digits[] = "0123456789abcdef";
    for (const char ch : text) {
      // Unsigned, so that bytes from 0x80 up compare and shift as 128 to 255 and stay within
      // Digits: 0xE9 becomes "\'e9".
      const auto c = static_cast<unsigned char>(ch);
      if (c == '\t') {
        out += "\\tab ";
      } else if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += ch;
      } else if (c < 0x20 || c >= 0x7F) {
        out += "\\'";
        out += Digits[c >> 4];
        out += Digits[c & 0x0F];
      } else {
        out += ch;
      }
    }
  }

  static void WritePicture(std::string& out, const InlinePicture& p) {
    out += "{\\pict";
    switch (p.Kind) {
      case InlinePictureKind::Png: out += "\\pngblip"; break;
      case InlinePictureKind::Jpeg: out += "\\jpegblip"; break;
      case InlinePictureKind::Emf: out += "\\emfblip"; break;
      case InlinePictureKind::Wmf: out += "\\wmetafile" + std::to_string(p.MappingMode); break;
      case InlinePictureKind::Dib: out += "\\dibitmap0"; break;
    }
    out += "\\picw" + std::to_string(p.Width) + "\\pich" + std::to_string(p.Height);
    out += "\\picwgoal" + std::to_string(p.GoalWidth) + "\\pichgoal" + std::to_string(p.GoalHeight);
    if (p.ScaleX != 100) out += "\\picscalex" + std::to_string(p.ScaleX);
    if (p.ScaleY != 100) out += "\\picscaley" + std::to_string(p.ScaleY);
    constexpr char Digits[] = "0123456789abcdef";
    for (size_t i = 0; i < p.Bytes.size(); ++i) {
      // The break before byte 0 also ends the last control word, whose number would otherwise
      // swallow the first hex digits. Later breaks come after 64 bytes, or 128 digits, and the
      // reader ignores them.
      if (i % 64 == 0) out += "\r\n";
      out += Digits[p.Bytes[i] >> 4];
      out += Digits[p.Bytes[i] & 0x0F];
    }
    out += "}";
  }

  void WriteRun(std::string& out, const RichRun& run) {
    WriteFormat(out, run.Format);
    switch (run.Kind) {
      case RunKind::Text: WriteText(out, run.Text); break;
      case RunKind::Character: {
        // Signed 16-bit numbers, with "?" for readers without Unicode; a
        // character beyond 16 bits as its surrogate pair.
        const auto unit = [&out](char32_t code) {
          const auto n = static_cast<std::int64_t>(code);
          out += "\\u" + std::to_string(n > 32767 ? n - 65536 : n) + "?";
        };
        if (run.Code > 0xFFFF && run.Code <= 0x10FFFF) {
          unit(0xD800 + ((run.Code - 0x10000) >> 10));
          unit(0xDC00 + ((run.Code - 0x10000) & 0x3FF));
        } else {
          unit(std::min<char32_t>(run.Code, 0xFFFF));
        }
        break;
      }
      case RunKind::LineBreak: out += "\\line "; break;
      case RunKind::Picture:
        if (run.Picture) WritePicture(out, *run.Picture);
        break;
      case RunKind::Object:
        // Copied unescaped, as the bytes are rich text already; those the reader stores hold the
        // object's whole group, braces included.
        if (run.Object) out += run.Object->Bytes;
        break;
    }
  }

  void WriteParagraph(std::string& out, const RichParagraph& paragraph) {
    WriteParagraphFormat(out, paragraph.Format);
    for (const RichRun& run : paragraph.Runs) WriteRun(out, run);
    // The reader takes the paragraph mark's format from what is in force at "\par", so this must
    // come first. It adds nothing when the last run had the same format.
    WriteFormat(out, paragraph.EndFormat);
    out += "\\par\r\n";
  }
};

}  // namespace

// The writer keeps a reference to the document and lives for this call alone, so each document
// starts with fresh tables and format state.
std::string WriteRichDocument(const RichDocument& document) {
  return RichTextWriter(document).Write();
}

}  // namespace zol
