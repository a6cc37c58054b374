#include "compiler/statement_separation.h"

#include <gtest/gtest.h>

#include "core/charsets.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

constexpr auto none = std::string::npos;

TEST(FindStatementSeparator, DecimalPointCutsAtTheFirstSemicolon) {
  SetLanguageCharacters('.');
  EXPECT_EQ(FindStatementSeparator("x=1; y=2; z=3"), 3u);
  EXPECT_EQ(FindStatementSeparator("x=f(1,2)"), none);
  EXPECT_EQ(FindStatementSeparator("10: x := 3"), none);
}

TEST(FindStatementSeparator, DecimalCommaKeepsLabelsAssignmentsAndCalls) {
  SetLanguageCharacters(',');
  struct Case {
    const char* line;
    size_t at;
  };
  const Case cases[] = {
      {"x := 3: y := 4", 6},        {"  x = 1: y = 2", 7},
      {"10: x := 3", none},         {"1,5: x := 3", none},
      {"CALL p(a: b)", none},       {"procedure p(a: b)", none},
      {"x = 'a:b': y = 1", 9},      {"y = 2:", 5},
      {"$EXPORT 'f': a, b", none},  {"$INTEGRALTABLE t: 0,1", none},
      {"x = 1 CALL q(a: b)", none}, {"", none},
  };
  for (const Case& c : cases) EXPECT_EQ(FindStatementSeparator(c.line), c.at) << c.line;
}

TEST(CleanControlCharacters, BlanksTheFirstLineFeedAndEofAndEveryTab) {
  std::string line = "\na\t=\tb\n\x1A\x1A";
  CleanControlCharacters(line);
  EXPECT_EQ(line, " a = b\n \x1A");
  std::string nuls("x\0y", 3);
  CleanControlCharacters(nuls);
  EXPECT_EQ(nuls, "x y");
}

}  // namespace
}  // namespace zol
