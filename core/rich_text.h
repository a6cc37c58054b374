// Formatted text and its rich-text (RTF) codec.  The model holds what the
// Report, the Diagram's rich-text items and the Formatted Equations window
// keep: paragraphs with their layout, runs of code-page 1252 text with their
// character formats, inline pictures and objects of other programs carried
// as their bytes.  There is one reader: the Equations' text and highlights
// (ReadRichText) are a view of the formatted text it gives.  Two writers:
// WriteRichDocument writes a model, WriteRichText the one fixed form of the
// Equations text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/equations_text.h"

namespace zol {

// ---------------------------------------------------------------- the model

// The face of text that names none.
inline constexpr std::string_view DefaultRichTextFace = "Arial";

// Lengths are in twips (1/20 point, 1/1440 inch).
inline constexpr std::int32_t TwipsPerPoint = 20;

enum class ParagraphAlignment { Left, Center, Right, Justify };

struct ParagraphFormat {
  ParagraphAlignment Alignment = ParagraphAlignment::Left;
  std::int32_t LeftIndent = 0;
  std::int32_t RightIndent = 0;
  std::int32_t FirstIndent = 0;  // of the first line, from LeftIndent
  std::int32_t SpaceBefore = 0;
  std::int32_t SpaceAfter = 0;
  std::vector<std::int32_t> TabStops;
  bool operator==(const ParagraphFormat&) const = default;
};

struct CharacterFormat {
  std::string FontName;      // face; empty for the document's default
  std::int32_t Charset = 0;  // 0 ANSI, 2 Symbol
  std::int32_t Size = 240;   // twips
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool Hidden = false;
  bool Protected = false;
  std::optional<RgbColor> Color;       // none: the automatic colour
  std::optional<RgbColor> Background;  // none: no highlight
  std::int32_t Offset = 0;             // twips, up for superscript, down below 0
  bool operator==(const CharacterFormat&) const = default;
};

// Symbol-font text is stored as the font's codes ("a" stands for alpha).
bool IsSymbolFont(const CharacterFormat& format);

enum class InlinePictureKind { Png, Jpeg, Dib, Emf, Wmf };

struct InlinePicture {
  InlinePictureKind Kind = InlinePictureKind::Png;
  std::vector<std::uint8_t> Bytes;
  std::int32_t Width = 0;       // \picw: pixels (metafiles: their own units)
  std::int32_t Height = 0;      // \pich
  std::int32_t GoalWidth = 0;   // twips shown, 0 for the natural size
  std::int32_t GoalHeight = 0;  //
  std::int32_t ScaleX = 100;    // per cent
  std::int32_t ScaleY = 100;
  std::int32_t MappingMode = 8;  // of a WMF (\wmetafileN)
  bool operator==(const InlinePicture&) const = default;
};

// An "\object" group of another program, kept whole and shown by its result
// picture.
struct CarriedObject {
  std::string Bytes;  // from its "{" to its "}"
  std::optional<InlinePicture> Result;
  bool operator==(const CarriedObject&) const = default;
};

enum class RunKind {
  Text,       // Text holds code-page 1252 bytes ("\t" a tab)
  Character,  // one character the code page lacks, as Code
  LineBreak,  // a line break inside the paragraph
  Picture,
  Object
};

struct RichRun {
  RunKind Kind = RunKind::Text;
  CharacterFormat Format;
  std::string Text;
  char32_t Code = 0;
  std::optional<InlinePicture> Picture;
  std::optional<CarriedObject> Object;
  bool operator==(const RichRun&) const = default;
};

struct RichParagraph {
  ParagraphFormat Format;
  std::vector<RichRun> Runs;
  CharacterFormat EndFormat;  // of the paragraph mark
  bool operator==(const RichParagraph&) const = default;
};

struct RichDocument {
  std::vector<RichParagraph> Paragraphs;
  // Where the first group nested deeper than the reader follows opens (its
  // text is skipped); none for a document read whole.
  std::optional<std::size_t> TooDeepAt;
  bool operator==(const RichDocument&) const = default;
};

// The format that sub- and superscript give, and back: a third of the size
// up or down, the text two thirds of it; raised or lowered text returns to
// normal (so 12-point text becomes 8-point text 4 points up).
CharacterFormat ToggleSubscript(CharacterFormat format, bool superscript);

// Appends text in format to the paragraph, joining the last run when it is
// text of the same format.
void AppendText(RichParagraph& paragraph, std::string_view text, const CharacterFormat& format);

// The document's text as code-page bytes: paragraphs joined by CR LF, line
// breaks as CR LF, pictures and objects left out, characters the code page
// lacks as "?".
std::string PlainText(const RichDocument& document);

// ---------------------------------------------------------------- the codec

// Whether the stream is rich text (it begins with "{\rtf").
bool IsRichText(std::string_view stream);

// The formatted text of a stream: rich text when IsRichText, plain text
// otherwise (CR LF, CR or LF end its paragraphs).  Any bytes are accepted: a
// missing closing brace at the end, a stray "}" and unknown control words
// are tolerated, groups nested too deep are skipped whole, counts are
// bounded by the bytes left, a picture whose data is not whole hex pairs is
// dropped, and nothing is read outside the stream.
RichDocument ReadRichDocument(std::string_view stream);

// The model as rich text: a header with the fonts and colours in use and
// code page 1252, the paragraphs, pictures in hex and carried objects byte
// for byte.  Reading it back gives the model again (sizes and offsets to the
// half point).
std::string WriteRichDocument(const RichDocument& document);

// Appends the colour table group, "{\\colortbl ;" and an entry a colour.
void AppendColorTable(std::string& out, const std::vector<RgbColor>& colors);

// The Equations text and its background highlights.
struct RichTextContent {
  std::string Text;
  std::vector<HighlightRun> Highlights;
  std::optional<std::size_t> TooDeepAt;  // as RichDocument's
};

// The text as rich text in the equation font of the preferences
// (FormatInfo.SFontNo and SFontSizeNo).  Runs are taken in text order;
// empty runs, the parts of a run beyond the text and overlaps with an
// earlier run are left out.
std::string WriteRichText(std::string_view text, const std::vector<HighlightRun>& highlights);

// The text and highlights of a stream, as ReadRichDocument reads it.
RichTextContent ReadRichText(std::string_view stream);

}  // namespace zol
