/*
 * Checks the helpers that take apart the text of table ranges: where a list item ends, what a
 * bound is worth, which ranges an index list holds and which element names it expands to. Outcome
 * runs the helper a case asks for and turns its result or its error into text, so one table of
 * cases serves them all. It clears ErrorState before each call, and the variables n and m have to
 * exist before the cases run. The second test repeats some of this with the decimal comma, where
 * the semicolon separates items.
 */
#include "compiler/table_ranges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/model.h"

namespace zol {
namespace {

enum class Helper { ItemEnd, Ranges, Bound, Elements };

// What the helper gives, as text: a number, the ranges "low..high", the
// element names, or "error N".
std::string Outcome(Helper helper, const std::string& text) {
  ErrorState = 0;
  std::string result;
  switch (helper) {
    // Returned at once, without a look at ErrorState, unlike the results of the other helpers.
    case Helper::ItemEnd: return std::to_string(ItemEndPosition(text));
    case Helper::Bound: result = std::to_string(RangeBoundValue(text)); break;
    case Helper::Ranges: {
      std::vector<IndexRange> ranges;
      ParseIndexRanges(text, ranges);
      for (const IndexRange& r : ranges)
        result +=
            (result.empty() ? "" : " ") + std::to_string(r.Low) + ".." + std::to_string(r.High);
      break;
    }
    case Helper::Elements:
      for (const std::string& name : ArrayRangeElements(text))
        result += (result.empty() ? "" : " ") + name;
      break;
  }
  // An error replaces whatever the helper had collected up to then. Values of zero or below leave
  // the result as it is.
  return ErrorState > 0 ? "error " + std::to_string(ErrorState) : result;
}

void AddVariable(const std::string& name, SmallInt inUse, Extended value) {
  CreateVariable(name);
  // The variable just created is the last one of the current block, so NVars is its number.
  CurrentBlock->Variable[CurrentBlock->NVars]->InUse = inUse;
  CurrentBlock->Variable[CurrentBlock->NVars]->Value = value;
}

TEST(TableRanges, ItemsBoundsAndRanges) {
  AddVariable("n", -1, 4);  // known
  AddVariable("m", 1, 7);   // an unknown of the solve
  struct Case {
    Helper helper;
    const char* text;
    const char* expected;
  };
  // Item ends count from 1 and give the position after the item: "X[1, 2]" has seven characters,
  // hence 8. An index list needs at least one "..", so "3,7]" fails while "3,1..2]" passes and
  // turns its 3 into 3..3. Elements come with the last index changing fastest, and a range that
  // runs downwards gives none.
  const Case cases[] = {
      {Helper::ItemEnd, "X[1, 2] rest", "8"},
      {Helper::ItemEnd, "'a b' c", "6"},
      {Helper::ItemEnd, "abc", "4"},
      {Helper::ItemEnd, "a,b", "2"},
      {Helper::ItemEnd, "'x[' y", "5"},  // a bracket inside quotes is text

      {Helper::Bound, "", "error 265"},
      {Helper::Bound, "  2.6 ", "3"},
      {Helper::Bound, "-2", "-2"},
      {Helper::Bound, "N#", "0"},  // no such constant: no error
      {Helper::Bound, "k", "0"},   // no such variable: no error
      {Helper::Bound, "n", "4"},
      {Helper::Bound, "m", "error 265"},
      {Helper::Bound, "1x", "error 265"},
      {Helper::Bound, "1E10", "error 265"},

      {Helper::Ranges, "1..3,7]", "1..3 7..7"},
      {Helper::Ranges, "7]", "error 3"},
      {Helper::Ranges, "3,7]", "error 3"},
      {Helper::Ranges, "3,1..2]", "3..3 1..2"},
      {Helper::Ranges, "1..n]", "1..4"},
      {Helper::Ranges, "1..m]", "error 265"},
      {Helper::Ranges, " 1 .. 3 , 2..4]", "1..3 2..4"},

      {Helper::Elements, "X[1..2,3]", "X[1,3] X[2,3]"},
      {Helper::Elements, "T[1..2,5,1..2]", "T[1,5,1] T[1,5,2] T[2,5,1] T[2,5,2]"},
      {Helper::Elements, "X[3..1]", ""},
      {Helper::Elements, "X[1..2,1,1,1]", "error 266"},
      {Helper::Elements, "X1..3", "error 3"},
      {Helper::Elements, "X[1..12001]", "error 2070"},
      {Helper::Elements, "X[1..200,1..200]", "error 2070"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.helper, c.text), c.expected) << c.text;
  // Asked directly, the unknown constant gives 32766, while RangeBoundValue above makes 0 of it.
  EXPECT_EQ(ConstantBoundValue("N#"), 32766);
}

TEST(TableRanges, TheDecimalCommaSeparatesBySemicolon) {
  SetLanguageCharacters(',');
  EXPECT_EQ(Outcome(Helper::ItemEnd, "a,b c"), "4");
  EXPECT_EQ(Outcome(Helper::ItemEnd, "a;b"), "2");
  // The comma now belongs to the number: 2,6 is 2.6 and rounds to 3. The names are put together
  // with the semicolon as well.
  EXPECT_EQ(Outcome(Helper::Elements, "X[1..2;2,6]"), "X[1;3] X[2;3]");
  // The empty item between the two semicolons is dropped, and the separator inside the brackets
  // does not split the element.
  EXPECT_EQ(ListItems(" a;;  X[1;2] 'p q'"), (std::vector<std::string>{"a", "X[1;2]", "'p q'"}));
}

}  // namespace
}  // namespace zol
