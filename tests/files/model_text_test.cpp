/*
 * Checks how a text file becomes the equations text: UTF-8 turned into code page 1252, line breaks
 * into CR LF, and number and list separators into those of the current language. The first tests
 * give each conversion tables of inputs and results. The last two send files through
 * OpenModelFile, where the steps work together, and look at EquationsText, the alerts and
 * ErrorState. The target separators are global, so SetLanguageCharacters has to come before a
 * conversion.
 */
#include "files/model_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/equations_text.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "files/document_reader.h"
#include "platform/codepage.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The conversion works in place, so the text is taken by value and the changed copy returned.
std::string Converted(std::string text, char writtenWith) {
  ConvertEquationsTextSeparators(text, writtenWith);
  return text;
}

TEST(ConvertEquationsTextSeparators, FromCommaToPoint) {
  SetLanguageCharacters('.');
  struct Case {
    const char* in;
    const char* out;
  };
  // A colon between equations becomes a semicolon, but the one after a label and the one in :=
  // stay. Comments, strings and the $TABWIDTH line keep their commas.
  const Case cases[] = {
      {"x = 1,5 * f(2,5; 3)", "x = 1.5 * f(2.5, 3)"},
      {"a = 1: b = 2", "a = 1; b = 2"},
      {"10: x := 3: y := 4", "10: x := 3; y := 4"},
      {"x = 1,5 {keep 1,5; a: b} \"and 2,5\"", "x = 1.5 {keep 1,5; a: b} \"and 2,5\""},
      {"s$ = 'a,5;b': t = 1", "s$ = 'a,5;b'; t = 1"},
      {"x=1\r\n$TABWIDTH 2,5 cm\r\ny=2,5", "x=1\r\n$TABWIDTH 2,5 cm\r\ny=2.5"},
      {",5 + a[1,2]", ".5 + a[1.2]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Converted(c.in, ','), c.out) << c.in;
  EXPECT_EQ(Converted("x = 1,5", '.'), "x = 1,5");  // same convention: unchanged
}

TEST(ConvertEquationsTextSeparators, FromPointToComma) {
  SetLanguageCharacters(',');
  // The point in a.b belongs to a name, not a number, and stays.
  EXPECT_EQ(Converted("x = 1.5 * f(2.5, 3); y = a.b", '.'), "x = 1,5 * f(2,5; 3): y = a.b");
  EXPECT_EQ(Converted("$INTEGRALTABLE t: 0.5\r\n$TABWIDTH 2.5", '.'),
            "$INTEGRALTABLE t: 0,5\r\n$TABWIDTH 2.5");
}

TEST(WithCrLf, EveryKindOfLineBreakBecomesCrLf) {
  // CR LF counts as one break and a lone CR or LF as one each, so "\n\r\r\n\r" holds four.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"x = 1", "x = 1"},
      {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd"},
      {"\n\r\r\n\r", "\r\n\r\n\r\n\r\n"},
      {"end\r", "end\r\n"},
      {"\r\r\n\n", "\r\n\r\n\r\n"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(WithCrLf(text), expected) << text;
}

// Runs of plain ASCII around the converted characters, and bytes that are no
// UTF-8, which pass as they stand.
TEST(Utf8ToCp1252, AsciiRunsAroundConvertedAndStrayBytes) {
  // Some literals are split because a hex escape would otherwise take in the letter after it, as
  // in "\xB0" before "C".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"T = 3 \xC2\xB0"
       "C, \xE2\x82\xAC 5",
       "T = 3 \xB0"
       "C, \x80 5"},
      {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
      {"x\xE4\xB8\xADy", "x?y"},
      {"a\xFF"
       "b",
       "a\xFF"
       "b"},
      {"end\xC3", "end\xC3"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Utf8ToCp1252(text), expected) << text;
}

TEST(OpenModelFileText, ReadsLinesAsCrLfAndHonoursTheSeparatorMark) {
  SetLanguageCharacters('.');
  test::TempFolder folder;
  // The mark says the text was written with decimal commas, and it is removed from the result.
  const std::string file = folder.Write("model.txt", "{$DS,}x = 1,5\ny = 2\r\n\xC2\xB0T = 3\n");
  ASSERT_TRUE(OpenModelFile(false, file));
  EXPECT_EQ(EquationsText, "x = 1.5\r\ny = 2\r\n\xB0T = 3\r\n");

  const std::string plain = folder.Write("plain.txt", "a = 1\rb = 2");
  ASSERT_TRUE(OpenModelFile(false, plain));
  EXPECT_EQ(EquationsText, "a = 1\r\nb = 2");

  // A UTF-8 byte order mark must not hide the separator mark behind it.
  const std::string marked = folder.Write("marked.txt", "\xEF\xBB\xBF{$DS,}x = 1,5\n");
  ASSERT_TRUE(OpenModelFile(false, marked));
  EXPECT_EQ(EquationsText, "x = 1.5\r\n");
}

TEST(OpenModelFileText, ReportsWhatCannotBeReadAndKeepsTheText) {
  EquationsText = "x = 1";
  EXPECT_FALSE(OpenModelFile(false, "/nonexistent/model.txt"));
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text, "/nonexistent/model.txt was not found.");

  test::TempFolder folder;
  const std::string cut = folder.Write("cut.txt", std::string("a = 1\rb = 2\0junk", 16));
  EXPECT_FALSE(OpenModelFile(false, cut));
  EXPECT_EQ(
      test::FakeUI().alerts.back().text,
      "Line 2 of " + cut + " holds a NUL character (code 0), which a model text cannot contain.");
  EXPECT_EQ(ErrNulCharacter, ErrorState);  // shown, and the caller learns of it
  EXPECT_EQ(EquationsText, "x = 1");
}

}  // namespace
}  // namespace zol
