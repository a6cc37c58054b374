#include "files/rich_text.h"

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

}  // namespace
}  // namespace zol
