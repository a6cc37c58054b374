/*
 * Checks the text routines for splitting input into items, removing quotes and brackets, replacing
 * text, and comparing strings and variable names. The splitting routines take each item off the
 * front of the line they are given, so callers loop until an empty item comes back. The one-pass
 * replacement is also compared with a slow, plain version on random texts.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <random>

#include "core/charsets.h"
#include "core/error_state.h"

namespace zol {
namespace {

// Collects items until NextToken returns an empty one, then checks that the text has been used up,
// trailing separators included.
std::vector<std::string> AllTokens(std::string text) {
  std::vector<std::string> items;
  for (std::string item; NextToken(text, item), !item.empty();) items.push_back(item);
  EXPECT_EQ(text, "");
  return items;
}

TEST(NextToken, SplitsItemsAndKeepsBracketsAndQuotesTogether) {
  using Items = std::vector<std::string>;
  EXPECT_EQ(AllTokens(" A = 3, B"), (Items{"A", "3", "B"}));
  // Blanks and commas inside brackets or quotes do not split an item.
  EXPECT_EQ(AllTokens("X[1, 2] 'a b';c"), (Items{"X[1, 2]", "'a b'", "c"}));
  EXPECT_EQ(AllTokens("\tP:Q\n"), (Items{"P", "Q"}));
  EXPECT_EQ(AllTokens(" ,;= "), Items{});

  // Once the comma is set as the language character it belongs to the number, so "1,5" stays whole
  // and only the semicolon separates.
  SetLanguageCharacters(',');
  EXPECT_EQ(AllTokens("1,5;2"), (Items{"1,5", "2"}));
}

TEST(NextDataItem, KeepsATimeWhole) {
  // NextToken would split at these colons, as it does with "P:Q".
  std::string line = " 1.5 2:30:00;'a:b'=4";
  std::vector<std::string> items;
  for (std::string item; NextDataItem(line, item), !item.empty();) items.push_back(item);
  EXPECT_EQ(items, (std::vector<std::string>{"1.5", "2:30:00", "'a:b'", "4"}));
}

TEST(StripQuoteMarks, CountsTheQuotes) {
  std::string text = "'abc'";
  StripQuoteMarks(text);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(ErrorState, 0);

  // The old argument shows that raising the error also clears it. A single quote mark is still
  // removed, but the odd count sets error 343.
  ErrorArgs[1] = "old";
  text = "it's";
  StripQuoteMarks(text);
  EXPECT_EQ(text, "its");
  EXPECT_EQ(ErrorState, 343);
  EXPECT_EQ(ErrorArgs[1], "");
}

TEST(Replace, AllOccurrences) {
  EXPECT_EQ(ReplaceAllNoCase("ab", "AB", "abab"), "ABAB");
  EXPECT_EQ(ReplaceAllNoCase("x", "xx", "aXbx"), "axxbxx");
  EXPECT_EQ(ReplaceAllNoCase("", "y", "abc"), "abc");

  // Replacing the first pair leaves "a**b", which holds a new pair made partly of the replacement,
  // so a second round gives "a*b".
  std::string text = "a***b";
  ReplaceAllText("**", "*", text);
  EXPECT_EQ(text, "a*b");
  text = "x>=y>=z";
  ReplaceAllText(">=", "\\geq ", text);
  EXPECT_EQ(text, "x\\geq y\\geq z");
  text = "aa";
  ReplaceAllText("a", "ba", text);  // would never end if searched from the start
  EXPECT_EQ(text, "baba");

  text = "1||2||3";
  // The last argument limits the length of the result: the full text would have five characters,
  // and three remain.
  ReplaceAllShort("||", "\r", text, 3);
  EXPECT_EQ(text, "1\r2");
}

// The rule ReplaceAllText keeps in one pass: replace the first occurrence,
// search from the start again, until none is left.
std::string ReplaceFirstUntilNone(const std::string& search, const std::string& replacement,
                                  std::string text) {
  // This ends only if the replacements run out, so a rule such as "a" to "ba", whose replacement
  // contains the search, must not be passed in.
  for (size_t p = text.find(search); p != std::string::npos; p = text.find(search))
    text.replace(p, search.size(), replacement);
  return text;
}

TEST(Replace, OnePassAgreesWithSearchingFromTheStartAgain) {
  struct Rule {
    const char* search;
    const char* replacement;
  };
  // The tokeniser's sign rules, and rules whose replacement completes a new
  // occurrence to its left or is longer than the search.
  const Rule rules[] = {{"--", "+"},  {"++", "+"},  {"+-", "-"},  {"-+", "-"}, {"**", "^"},
                        {"=-", "=~"}, {"ab", "ba"}, {"aab", "b"}, {"ab", ""},  {"b", "aa"}};
  // The fixed seed makes every run use the same texts, so a failure can be repeated. Lengths run
  // from 0 to 23, and the small alphabet makes matches and chains of matches frequent.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += "ab+-*=1"[random() % 7];
    for (const Rule& rule : rules) {
      std::string fast = text;
      ReplaceAllText(rule.search, rule.replacement, fast);
      ASSERT_EQ(fast, ReplaceFirstUntilNone(rule.search, rule.replacement, text))
          << rule.search << " -> " << rule.replacement << " in " << text;
    }
  }
}

TEST(ShortStrings, TrimStripAndCompare) {
  std::string text = "   abc def   ";
  // Leading blanks go before the cut to 6 characters; cutting first would leave only "abc".
  TrimShortString(text, 6);
  EXPECT_EQ(text, "abc de");
  text = "   abc     ";
  TrimShortString(text, 6);
  EXPECT_EQ(text, "abc");
  text = " a b ";
  RemoveBlanks(text);
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(StripBrackets("[x]"), "x");
  // Brackets and quotes are removed only as a pair, so a lone one stays.
  EXPECT_EQ(StripBrackets("x]"), "x]");
  EXPECT_EQ(StripQuotes("'x'"), "x");
  EXPECT_EQ(StripQuotes("'x"), "'x");
  EXPECT_EQ(CompareShortStrings("a", "b"), -1);
  EXPECT_EQ(CompareShortStrings("b", "a"), 1);
  EXPECT_EQ(CompareShortStrings("\xE9", "z"), 1);  // bytes compare unsigned
  EXPECT_EQ(CompareShortStrings("a", "a"), 0);
  BookMarkRec a, b;
  a.LineNo = 3;
  b.LineNo = 7;
  EXPECT_EQ(CompareBookmarkLines(a, b), -1);
  EXPECT_EQ(CompareBookmarkLines(b, a), 1);
}

TEST(ProtectQuotedChar, OnlyInsideQuotePairs) {
  const std::string text = "a 'b c' d 'e'";
  struct Case {
    int position;
    bool inside;
  };
  // Positions count from 1. The quote marks at 3 and 7 count as inside their pair, 9 lies between
  // two pairs, and 40 is past the end; outside a pair the text must stay unchanged.
  for (Case c : {Case{5, true}, Case{3, true}, Case{7, true}, Case{9, false}, Case{12, true},
                 Case{1, false}, Case{40, false}}) {
    std::string t = text;
    EXPECT_EQ(ProtectQuotedChar(t, c.position), c.inside) << c.position;
    if (c.inside) {
      EXPECT_EQ(t[c.position - 1], '\xA0');
    } else {
      EXPECT_EQ(t, text);
    }
  }
}

TEST(CompareVariableNames, NameThenIndex) {
  // The arguments are positions in this list. Names are compared first and without regard to case,
  // and then single whole-number indexes by value, so 2 comes before 10 although "10" sorts first
  // as text. Where no such index can be read, or a position is outside the list, the result is 0.
  const std::vector<std::string> names = {"X[10]",  "X[2]", "W",    "T[1,2]",
                                          "T[1,3]", "x",    "Y[a]", "Y[1]"};
  EXPECT_EQ(CompareVariableNames(names, 1, 0), -1);  // X[2] before X[10]
  EXPECT_EQ(CompareVariableNames(names, 0, 1), 1);
  EXPECT_EQ(CompareVariableNames(names, 2, 0), -1);  // W before both
  EXPECT_EQ(CompareVariableNames(names, 1, 2), 1);
  EXPECT_EQ(CompareVariableNames(names, 3, 4), 0);
  EXPECT_EQ(CompareVariableNames(names, 5, 0), 0);  // no index on one side
  EXPECT_EQ(CompareVariableNames(names, 6, 7), 0);  // not an integer
  EXPECT_EQ(CompareVariableNames(names, -1, 0), 0);
  EXPECT_EQ(CompareVariableNames(names, 2, 2), 0);
}

}  // namespace
}  // namespace zol
