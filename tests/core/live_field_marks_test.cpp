/*
 * Checks that field marks in a text are found one after another, each search starting where the
 * last mark ended, and that stripping removes the marks but keeps the text between them.
 */
#include "core/live_field_marks.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(LiveFieldMarks, FindsOpeningAndClosingMarks) {
  const std::string text = "x ##03_12_T=25.3 [C]##99 y";
  const auto opening = FindLiveFieldMark(text);
  ASSERT_TRUE(opening);
  EXPECT_EQ(text.substr(opening->Start, opening->Length), "##03_12_");
  EXPECT_FALSE(opening->Closing);
  const auto closing = FindLiveFieldMark(text, opening->Start + opening->Length);
  ASSERT_TRUE(closing);
  EXPECT_EQ(text.substr(closing->Start, closing->Length), "##99");
  EXPECT_TRUE(closing->Closing);
  EXPECT_FALSE(FindLiveFieldMark(text, closing->Start + closing->Length));
}

TEST(LiveFieldMarks, MarksCutShortRunToTheEnd) {
  const std::pair<std::string, std::string> cases[] = {
      {"a##03_12_b##99c", "abc"},
      {"a##03_12", "a"},
      {"a##9", "a"},
      {"a##", "a"},
      {"a#b", "a#b"},
      {"##01_x_##01_y_v##99##99", "v"},
  };
  // In the last case two openings and two closings go and only "v" stays, while a lone # is
  // ordinary text.
  for (const auto& [text, stripped] : cases)
    EXPECT_EQ(WithoutLiveFieldMarks(text), stripped) << text;
}

}  // namespace
}  // namespace zol
