#include "core/rich_text.h"

#include <gtest/gtest.h>

#include <random>

#include "core/settings.h"

namespace zol {
namespace {

constexpr RgbColor Yellow{255, 255, 0};
constexpr RgbColor Cyan{0, 255, 255};

std::string ReadText(std::string_view stream) { return ReadRichText(stream).Text; }

TEST(RichTextWriter, WritesTheFixedFormInTheEquationFont) {
  const std::string written = WriteRichText("x=1", {});
  EXPECT_EQ(written,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}"
            "\\pard\\f0\\fs20 x=1\\par\r\n}\r\n");
  EXPECT_EQ(written.size(), 100u);
  EXPECT_EQ(WriteRichText("", {}).size(), 97u);
  EXPECT_EQ(ReadText(written), "x=1");
  EXPECT_EQ(ReadText(WriteRichText("", {})), "");
  // The font follows the preferences.
  FormatInfo.SFontNo = 1;
  FormatInfo.SFontSizeNo = 3;
  EXPECT_NE(WriteRichText("x", {}).find("\\fcharset0 Arial;}}\\pard\\f0\\fs24 x"),
            std::string::npos);
}

TEST(RichTextWriter, EscapesWhatRichTextReserves) {
  const std::string written = WriteRichText("{a}\\b\t\xB0\x01", {});
  EXPECT_NE(written.find(" \\{a\\}\\\\b\\tab \\'b0\\'01\\par"), std::string::npos) << written;
  // Line breaks of any kind become paragraphs; the reader gives CR LF.
  EXPECT_NE(WriteRichText("a\rb\nc\r\nd", {}).find("a\\par\r\nb\\par\r\nc\\par\r\nd"),
            std::string::npos);
  EXPECT_EQ(ReadText(WriteRichText("a\rb\nc", {})), "a\r\nb\r\nc");
}

TEST(RichTextWriter, HighlightsTravelWithAColourTable) {
  const std::string text = "x=1\r\ny=2";
  const std::string written = WriteRichText(text, {{5, 8, Yellow}});
  EXPECT_NE(written.find("}}{\\colortbl ;\\red255\\green255\\blue0;}\\pard"), std::string::npos);
  EXPECT_NE(written.find("\\par\r\n\\highlight1 y=2\\highlight0 \\par"), std::string::npos);
  const RichTextContent read = ReadRichText(written);
  EXPECT_EQ(read.Text, text);
  EXPECT_EQ(read.Highlights, (std::vector<HighlightRun>{{5, 8, Yellow}}));

  // Runs out of order, overlapping or past the end are put in order and
  // clipped; each colour is one table entry.
  const RichTextContent clipped =
      ReadRichText(WriteRichText("abcdef", {{4, 9, Yellow}, {0, 2, Yellow}, {1, 3, Cyan}}));
  EXPECT_EQ(clipped.Highlights,
            (std::vector<HighlightRun>{{0, 2, Yellow}, {2, 3, Cyan}, {4, 6, Yellow}}));
}

TEST(RichTextReader, TakesWhatRichEditControlsWrite) {
  struct Case {
    std::string body;  // inside "{\rtf1 ...}"
    std::string text;
  };
  const Case cases[] = {
      {"a\\line b", "a\r\nb"},
      {"\\'b0C",
       "\xB0"
       "C"},
      {"\\u176?", "\xB0"},
      {"\\uc0\\u181 ", "\xB5"},
      {"\\u8364?", "\x80"},
      {"\\u945?", "?"},
      {"\\uc2\\u-3913\\'81\\'82x", "?x"},  // negative: the upper half; two fallbacks
      {"{\\*\\generator Writer 1.0;}x", "x"},
      {"{\\pict\\wmetafile8 0a1b{2c}3d}a\\bin4 {}\\xb", "ab"},
      {"\\cf1\\b x\\b0\\i y\\i0\\ul z\\ulnone", "xyz"},
      {"x=1\\par\\par", "x=1\r\n"},
      {"x=1\\par", "x=1"},
      {"a\r\nb\\~\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
       "ab\xA0\x97\x96\x91\x92\x93\x94\x95"},
      {"\\\\\\{\\}\\tab\\'zz", "\\{}\tzz"},
      {"{\\fonttbl{\\f0 Arial;}}{\\stylesheet{x}}{\\info{\\title t}}{\\header h}ok", "ok"},
      {"\\unknownword123 a\\-b", "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadText("{\\rtf1 " + c.body + "}"), c.text) << c.body;
}

TEST(RichTextReader, ToleratesDamage) {
  EXPECT_EQ(ReadText("{\\rtf1 abc"), "abc");  // no closing brace
  EXPECT_EQ(ReadText("{\\rtf1 abc\\par"), "abc");
  EXPECT_EQ(ReadText("{\\rtf1 a}b}"), "a");  // nothing after the end
  EXPECT_EQ(ReadText("{\\rtf1 a\\u"), "a");
  EXPECT_EQ(ReadText("{\\rtf1 a\\bin999999999999 bc}"), "a");  // a count past the end
  EXPECT_EQ(ReadText("{\\rtf1 a\\"), "a");
  EXPECT_EQ(ReadText("x=1"), "x=1");  // plain text stays as it is
  EXPECT_FALSE(IsRichText("{\\rt"));

  // Groups nested beyond 255 are skipped whole, without the stack.
  const std::string deep =
      "{\\rtf1 a" + std::string(100000, '{') + "b" + std::string(100000, '}') + "c}";
  EXPECT_EQ(ReadText(deep), "ac");
  EXPECT_EQ(ReadText(std::string(100000, '{')), std::string(100000, '{'));  // not rich text
  EXPECT_EQ(ReadText("{\\rtf1 " + std::string(100000, '{')), "");
  const std::string shallow =
      "{\\rtf1 " + std::string(200, '{') + "b" + std::string(200, '}') + "}";
  EXPECT_EQ(ReadText(shallow), "b");
  EXPECT_EQ(ReadRichText(shallow).TooDeepAt, std::nullopt);
  // The reader tells where the first skipped group opens: the brace that
  // would be group 256 below the document's own.
  EXPECT_EQ(ReadRichText(deep).TooDeepAt, std::optional<std::size_t>(8 + 254));
}

TEST(RichTextReader, BackgroundFollowsGroupsAndPlain) {
  const std::string stream =
      "{\\rtf1{\\colortbl ;\\red1\\green2\\blue3;\\red0\\green255\\blue255;}"
      "a{\\highlight1 bc}d\\cb2 ef\\plain g\\highlight7 h\\highlight2 i\\highlight2 j}";
  const RichTextContent read = ReadRichText(stream);
  EXPECT_EQ(read.Text, "abcdefghij");
  EXPECT_EQ(read.Highlights,
            (std::vector<HighlightRun>{{1, 3, {1, 2, 3}}, {4, 6, Cyan}, {8, 10, Cyan}}));
}

// Any code-page text (CR and LF only as pairs) with any runs comes back as
// it went.
TEST(RichTextCodec, RoundTripsRandomTextsAndHighlights) {
  std::mt19937 random(65);
  const RgbColor palette[] = {Yellow, Cyan, {12, 34, 56}};
  for (int trial = 0; trial < 300; ++trial) {
    std::string text;
    const int length = static_cast<int>(random() % 200);
    while (static_cast<int>(text.size()) < length) {
      const auto byte = static_cast<char>(1 + random() % 255);
      if (byte == '\r' || byte == '\n') {
        text += "\r\n";
      } else {
        text += byte;
      }
    }
    std::vector<HighlightRun> runs;
    std::int32_t at = 0;
    const auto size = static_cast<std::int32_t>(text.size());
    while (size > 0) {
      // Runs may touch each other and the ends of the text.
      const std::int32_t start = at + static_cast<std::int32_t>(random() % 20);
      const std::int32_t end = start + 1 + static_cast<std::int32_t>(random() % 20);
      if (end > size) break;
      // A run boundary between CR and LF has no place in rich text.
      if ((start > 0 && text[start - 1] == '\r') || text[end - 1] == '\r') {
        at = end;
        continue;
      }
      runs.push_back({start, end, palette[random() % 3]});
      at = end;
    }
    // Touching runs of one colour come back as one.
    std::vector<HighlightRun> expected;
    for (const HighlightRun& run : runs) {
      if (!expected.empty() && expected.back().End == run.Start &&
          expected.back().Color == run.Color) {
        expected.back().End = run.End;
      } else {
        expected.push_back(run);
      }
    }
    const RichTextContent read = ReadRichText(WriteRichText(text, runs));
    ASSERT_EQ(read.Text, text) << "trial " << trial;
    ASSERT_EQ(read.Highlights, expected) << "trial " << trial;
  }
}

// ------------------------------------------------------------ formatted text

constexpr std::string_view Header =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fcharset2 Symbol;}}{\\colortbl ;\\red255\\green0\\blue0;}";
// A red 10 x 10 PNG.
constexpr std::string_view PngHex =
    "89504e470d0a1a0a0000000d494844520000000a0000000a0802000000025058ea000000124944415478da63f8"
    "cfc08007318c4a634300b7ca639dd6d5ef740000000049454e44ae426082";

RichDocument ReadBody(std::string_view body) {
  return ReadRichDocument(std::string(Header) + std::string(body) + "}");
}

CharacterFormat Arial(std::int32_t points = 12) {
  CharacterFormat f;
  f.FontName = "Arial";
  f.Size = points * TwipsPerPoint;
  return f;
}

RichRun TextRun(std::string text, CharacterFormat format = Arial()) {
  RichRun run;
  run.Format = std::move(format);
  run.Text = std::move(text);
  return run;
}

// Every run of every paragraph, in order.
std::vector<RichRun> AllRuns(const RichDocument& document) {
  std::vector<RichRun> runs;
  for (const RichParagraph& p : document.Paragraphs)
    runs.insert(runs.end(), p.Runs.begin(), p.Runs.end());
  return runs;
}

struct FormattedCase {
  std::string name;
  std::string body;
  std::vector<RichRun> runs;
};

std::vector<FormattedCase> FormattedCases() {
  CharacterFormat bold = Arial();
  bold.Bold = true;
  CharacterFormat red = Arial();
  red.Color = RgbColor{255, 0, 0};
  CharacterFormat symbol;
  symbol.FontName = "Symbol";
  symbol.Charset = 2;
  CharacterFormat raised = Arial(8);
  raised.Offset = 4 * TwipsPerPoint;
  CharacterFormat up3 = Arial();
  up3.Offset = 3 * TwipsPerPoint;
  CharacterFormat hidden = Arial();
  hidden.Hidden = true;
  CharacterFormat locked = Arial();
  locked.Protected = true;
  CharacterFormat struck = Arial();
  struck.StrikeOut = true;
  RichRun alpha;
  alpha.Kind = RunKind::Character;
  alpha.Format = Arial();
  alpha.Code = 0x3B1;
  RichRun grin = alpha;  // beyond 16 bits: a surrogate pair
  grin.Code = 0x1F600;
  RichRun lineBreak;
  lineBreak.Kind = RunKind::LineBreak;
  lineBreak.Format = Arial();
  RichRun picture;
  picture.Kind = RunKind::Picture;
  picture.Format = Arial();
  picture.Picture = InlinePicture{.Kind = InlinePictureKind::Png,
                                  .Bytes = {},
                                  .Width = 10,
                                  .Height = 10,
                                  .GoalWidth = 150,
                                  .GoalHeight = 150};
  for (size_t i = 0; i < PngHex.size(); i += 2)
    picture.Picture->Bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(PngHex.substr(i, 2)), nullptr, 16)));
  return {
      {"runs",
       "\\pard\\f0\\fs24 p = \\b #1P\\b0  kPa\\par",
       {TextRun("p = "), TextRun("#1P", bold), TextRun(" kPa")}},
      {"colour", "\\cf1 red\\cf0", {TextRun("red", red)}},
      {"symbol", "\\f1 a", {TextRun("a", symbol)}},
      {"superscript", "\\super 2\\nosupersub x", {TextRun("2", raised), TextRun("x")}},
      {"raised", "\\up6 x\\up0", {TextRun("x", up3)}},
      {"hidden",
       "\\v ##03_12_\\v0 T=25.3 [C]\\v ##99\\v0",
       {TextRun("##03_12_", hidden), TextRun("T=25.3 [C]"), TextRun("##99", hidden)}},
      {"protected",
       "{\\protect x\\protect0}\\strike s\\strike0",
       {TextRun("x", locked), TextRun("s", struck)}},
      {"characters", "\\'e9\\u945?", {TextRun("\xE9"), alpha}},
      {"surrogate pair", "\\u-10179?\\u-8704?", {grin}},
      {"breaks", "a\\tab b\\line c", {TextRun("a\tb"), lineBreak, TextRun("c")}},
      {"picture",
       "{\\pict\\pngblip\\picw10\\pich10\\picwgoal150\\pichgoal150 " + std::string(PngHex) + "}",
       {picture}},
      {"generator", "{\\*\\generator Riched20 10.0;}x", {TextRun("x")}},
  };
}

TEST(FormattedTextReader, ReadsWhatRichEditControlsWrite) {
  for (const FormattedCase& c : FormattedCases()) {
    SCOPED_TRACE(c.name);
    const RichDocument read = ReadBody(c.body);
    EXPECT_EQ(AllRuns(read), c.runs);
    // Written and read again, the model is the same, and so are its bytes.
    const std::string written = WriteRichDocument(read);
    EXPECT_EQ(ReadRichDocument(written), read) << written;
    EXPECT_EQ(WriteRichDocument(ReadRichDocument(written)), written);
  }
}

TEST(FormattedTextReader, ReadsParagraphLayout) {
  const RichDocument read =
      ReadBody("\\pard\\qc\\tx720\\li100\\ri50\\fi-20\\sb10\\sa30 a\\par\\pard b");
  ASSERT_EQ(read.Paragraphs.size(), 2u);
  const ParagraphFormat centred{ParagraphAlignment::Center, 100, 50, -20, 10, 30, {720}};
  EXPECT_EQ(read.Paragraphs[0].Format, centred);
  EXPECT_EQ(read.Paragraphs[1].Format, ParagraphFormat{});
  EXPECT_EQ(ReadRichDocument(WriteRichDocument(read)), read);
}

// An object of another program: its group whole, shown by its result.
constexpr std::string_view ObjectGroup =
    "{\\object\\objemb\\objw100\\objh50{\\*\\objclass Paint.Picture}{\\*\\objdata "
    "01050000\\par 0200}{\\result{\\pict\\wmetafile8\\picw100\\pich50 0102}}}";

TEST(FormattedTextReader, CarriesObjectsByteForByte) {
  const RichDocument read = ReadBody("a" + std::string(ObjectGroup) + "b");
  const std::vector<RichRun> runs = AllRuns(read);
  ASSERT_EQ(runs.size(), 3u);
  ASSERT_TRUE(runs[1].Object);
  EXPECT_EQ(runs[1].Object->Bytes, ObjectGroup);
  ASSERT_TRUE(runs[1].Object->Result);
  EXPECT_EQ(runs[1].Object->Result->Kind, InlinePictureKind::Wmf);
  EXPECT_EQ(runs[1].Object->Result->Bytes, (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(PlainText(read), "ab");

  // An edit elsewhere in the text leaves the object's bytes alone.
  RichDocument edited = read;
  edited.Paragraphs[0].Runs[0].Text = "edited ";
  const std::string written = WriteRichDocument(edited);
  EXPECT_NE(written.find(ObjectGroup), std::string::npos);
  EXPECT_EQ(ReadRichDocument(written), edited);

  // The object's own words, in its result picture too, are written back
  // with its bytes: they leave the text's layout and fonts alone.
  const RichDocument wordy = ReadBody(
      "\\pard\\tx5 a{\\object\\tx7\\qc\\f0{\\fonttbl{\\f0 Odd;}}{\\result{\\pict\\tx9 0102}}}");
  ASSERT_EQ(wordy.Paragraphs.size(), 1u);
  EXPECT_EQ(wordy.Paragraphs[0].Format, (ParagraphFormat{.TabStops = {5}}));
  EXPECT_EQ(AllRuns(wordy)[1].Format, AllRuns(wordy)[0].Format);
  const std::string wordyWritten = WriteRichDocument(wordy);
  EXPECT_EQ(WriteRichDocument(ReadRichDocument(wordyWritten)), wordyWritten);
}

TEST(FormattedTextReader, BoundsWhatItCannotTrust) {
  struct Case {
    std::string body;
    std::vector<RunKind> kinds;
  };
  const Case cases[] = {
      {"{\\pict\\pngblip 0a1}x", {RunKind::Text}},   // odd hex: no picture
      {"{\\pict\\pngblip 0a1g}x", {RunKind::Text}},  // not hex
      {"{\\pict\\pngblip\\bin99 ab}x", {}},          // "\bin" past the end
      {"{\\pict\\pngblip\\bin2 ab}x", {RunKind::Picture, RunKind::Text}},
      {"{\\pict\\emfblip 0102}", {RunKind::Picture}},  // undecodable: kept
      {"{\\object\\objemb{{\\result x}", {}},          // never closed
      {"\\fs999999999999 x\\up-99999999999 y", {RunKind::Text, RunKind::Text}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::vector<RunKind> kinds;
    for (const RichRun& run : AllRuns(ReadBody(c.body))) kinds.push_back(run.Kind);
    EXPECT_EQ(kinds, c.kinds);
  }
  // A picture from "\bin" is written back in hex and read as the same bytes.
  const RichDocument binary = ReadBody("{\\pict\\pngblip\\bin2 ab}");
  EXPECT_EQ(ReadRichDocument(WriteRichDocument(binary)), binary);
}

// The Equations' reading is a view of the formatted text: the same streams
// give the same text and highlights through either.
TEST(FormattedTextReader, EquationsViewFollowsTheModel) {
  const std::string stream = WriteRichText("x=1\r\ny=2", {{5, 8, Yellow}});
  const RichDocument read = ReadRichDocument(stream);
  EXPECT_EQ(PlainText(read), "x=1\r\ny=2");
  ASSERT_EQ(read.Paragraphs.size(), 2u);
  EXPECT_EQ(read.Paragraphs[1].Runs[0].Format.Background, Yellow);
  EXPECT_EQ(read.Paragraphs[1].Runs[0].Format.FontName, "MS Sans Serif");
  EXPECT_EQ(ReadRichText(WriteRichDocument(read)).Highlights, ReadRichText(stream).Highlights);
}

}  // namespace
}  // namespace zol
