/*
 * Covers the removal of brace, quote and line comments from equation text, and the records that
 * tie them to editor positions. Strip sends one line through StripComments, and Comments then
 * reads the records from the global FirstComment list. An open comment carries over to the next
 * call, so lines of one comment must be stripped in order. BlankComments works on a whole text and
 * writes blanks instead, which keeps the positions. KeepCommentOffsets empties the list but
 * remembers the offsets for comments that come back.
 */
#include "compiler/comments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/memory.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

std::vector<CommentInfoRec*> Comments() {
  std::vector<CommentInfoRec*> list;
  for (auto* c = FirstComment; c; c = c->next) list.push_back(c);
  return list;
}

// Strips one editor line that starts at editor position 0.
std::string Strip(std::string line) {
  StripComments(line, LinePlacement{0, {}});
  return line;
}

TEST(StripComments, RemovesNestedBracesAndKeepsTheRest) {
  // The brace at position 5 closes just the inner level. The comment ends at 8, where the depth is
  // back to 0.
  EXPECT_EQ(Strip("{a {b} c} x=1"), " x=1");
  auto list = Comments();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Start, 1);  // just after the opening brace
  EXPECT_EQ(list[0]->Stop, 8);   // the closing brace
  EXPECT_FALSE(list[0]->ShowinFormat);
  EXPECT_EQ(CommentDepth, 0);
}

TEST(StripComments, TreatsOtherDelimitersInsideACommentAsText) {
  // The first closing brace has no open comment and stays as text. The three blanks left before y
  // are the ones that stood around the two comments.
  EXPECT_EQ(Strip("x=1 } \"a {b\" {c \"d} y"), "x=1 }   y");
  auto list = Comments();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0]->ShowinFormat);
  EXPECT_FALSE(list[1]->ShowinFormat);
  EXPECT_EQ(CommentDepth, 0);
}

TEST(BlankComments, BlanksWhatTheSetUpPassStripsAndKeepsLineBreaks) {
  struct Case {
    const char* what;
    std::string text;
    std::string blanked;
  };
  // A comment character becomes one blank, so the length stays the same: the 15 blanks are 12
  // comment characters and the three blanks around them. The brace within the line comment opens
  // nothing, or x=1 on the next line would be blanked too.
  const Case cases[] = {
      {"nested braces over lines", "a{b{c\r\n}d}e\r\nf", "a    \r\n   e\r\nf"},
      {"delimiters of the other kind inside", "x=1 } \"a {b\" {c \"d} y",
       "x=1 }" + std::string(15, ' ') + "y"},
      {"a line comment", "  // a {\r\nx=1", "        \r\nx=1"},
      {"// after a statement is no line comment", "x=1 // y", "x=1 // y"},
      {"// inside an open comment", "{\r\n// }\r\ny", " \r\n    \r\ny"},
      {"an unclosed comment runs to the end", "x \"a\r\nb", "x   \r\n "},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    BlankComments(text);
    EXPECT_EQ(text, c.blanked) << c.what;
  }
}

TEST(StripComments, RecordsKindAndCodeOfEachComment) {
  struct Case {
    const char* line;
    bool showInFormat;
    std::int32_t code;
    std::int32_t typeNo;
  };
  // For quote comments the code is the sum of the characters: "ab" gives 97 + 98 = 195, and a
  // leading "!" adds 33. The brace comments keep 0. A "!" sets the type number when it comes
  // first, not when it comes last.
  const Case cases[] = {
      {"\"ab\" x=1", true, 'a' + 'b', 0},
      {"x=1 \"!ab\"", true, '!' + 'a' + 'b', 1},
      {"{!note} x=1", false, 0, 1},
      {"{note!} x=1", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    KeepCommentOffsets();  // empties the list
    Strip(c.line);
    auto list = Comments();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->ShowinFormat, c.showInFormat);
    EXPECT_EQ(list[0]->Code, c.code);
    EXPECT_EQ(list[0]->CommentTypeNo, c.typeNo);
  }
}

// The set-up pass joins a line ending in "&" to the next one; positions
// after the join move on by the "&" and the line break of each joined line.
TEST(StripComments, MapsPositionsOfJoinedLinesToTheEditor) {
  for (std::string lineBreak : {"\r", "\r\n"}) {
    SCOPED_TRACE(lineBreak.size());
    ResetCommentState();
    KeepCommentOffsets();
    const std::string editor = "x=1+&" + lineBreak + "y {a note" + lineBreak + "ending} z=2";
    const std::int32_t line2 = 5 + lineBreak.size();
    const std::int32_t line3 = editor.find("ending");

    std::string joined = "x=1+y {a note";
    // The pair says that joined position 4, the y, stands at line2 in the editor, which is 6 or 7
    // depending on the line break.
    StripComments(joined, LinePlacement{0, {{4, line2}}});
    EXPECT_EQ(joined, "x=1+y ");
    // The comment is still open here. Its record appears once the closing brace in the next line
    // is read.
    EXPECT_TRUE(Comments().empty());
    std::string last = "ending} z=2";
    StripComments(last, LinePlacement{line3, {}});
    EXPECT_EQ(last, " z=2");

    auto list = Comments();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Start, 7 + 1 + lineBreak.size());  // joined position + "&" + break
    // Stop is the position of the closing brace, so the difference is the comment's length in the
    // editor, line break included.
    EXPECT_EQ(editor.substr(list[0]->Start, list[0]->Stop - list[0]->Start),
              "a note" + lineBreak + "ending");
  }
}

TEST(StripComments, GivesAnUnchangedQuoteCommentItsOffsetsBack) {
  Strip("\"keep\" x=1 \"other\"");
  Comments()[0]->OffsetX = 12;
  Comments()[0]->OffsetY = -3;
  KeepCommentOffsets();
  EXPECT_EQ(FirstComment, nullptr);

  // The comment's own text decides the match: the equation beside it is now x=2, and "keep" still
  // gets 12 and -3 back.
  Strip("\"keep\" x=2 \"keep\" \"keeps\"");
  auto list = Comments();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->OffsetX, 12);
  EXPECT_EQ(list[0]->OffsetY, -3);
  EXPECT_EQ(list[1]->OffsetX, 0);  // the kept record was used up
  EXPECT_EQ(list[2]->OffsetX, 0);  // a changed comment starts afresh
}

TEST(StripComments, ReadsAUnitsComment) {
  SetUpLineNo = 7;
  EXPECT_EQ(Strip("x := 3 \"[m]\""), "x := 3 ");
  EXPECT_EQ(UnitsComment, "m");
  EXPECT_EQ(UnitsCommentLineNo, 7);
  // Blanks before the bracket are skipped and the words after it are ignored.
  Strip("y := 3 {  [kJ/kg-K] more}");
  EXPECT_EQ(UnitsComment, "kJ/kg-K");

  // Included text records no comment but still reads its units.
  IncludedTextMode = true;
  // The lines above left records in the list, so it is emptied before the test checks that
  // included text adds none.
  KeepCommentOffsets();
  Strip("z := 1 {[kPa]}");
  EXPECT_EQ(UnitsComment, "kPa");
  EXPECT_TRUE(Comments().empty());
}

TEST(StripComments, RecordsNothingForLinesFromOutsideTheEditor) {
  std::string line = "x=1 {c}";
  // A default LinePlacement gives the line no place in the editor. The comment is still cut, but a
  // record would have no position to hold.
  StripComments(line, LinePlacement{});
  EXPECT_EQ(line, "x=1 ");
  EXPECT_TRUE(Comments().empty());
}

TEST(StripComments, ReportsMemoryShortageForARecord) {
  // Makes the allocation of the comment's record fail. The list must then stay empty rather than
  // hold a half-made record.
  InjectAllocationFailures(1);
  Strip("{c} x=1");
  EXPECT_EQ(ErrorState, 75);
  EXPECT_TRUE(Comments().empty());
}

}  // namespace
}  // namespace zol
