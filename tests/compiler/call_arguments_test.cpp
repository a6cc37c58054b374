/*
 * Checks how the text of a call is cut into arguments, first by counting them and then by taking
 * them one at a time. CountCallArguments starts just behind the opening parenthesis, splits inputs
 * from outputs at the colon and can fill a FunctionRefRec as well. NextCallArgument consumes its
 * text from the front and uses a TextList for the elements of an expanded range. Errors arrive in
 * the global ErrorState, which is cleared between checks where an earlier one has failed.
 */
#include <gtest/gtest.h>

#include "compiler/call_arguments.h"
#include "compiler/code_arrays.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/string_pool.h"

namespace zol {
namespace {

// Ranges count by element: A[1..2,1..3] gives 2 * 3 = 6. Commas and colons inside quotes, inner
// parentheses or brackets do not separate. 12000 elements still pass, while 12001 and 200 * 61 =
// 12200 give error 75.
TEST(CallArguments, CountsInputsAndOutputs) {
  struct Case {
    const char* call;
    int inputs;
    int outputs;
    int error;
  } cases[] = {
      {"f(a, b)", 2, 0, 0},
      {"p(a : x, y)", 1, 2, 0},
      {"p(X[1..3] : y)", 3, 1, 0},
      {"f(A[1..2,1..3])", 6, 0, 0},
      {"f('a,b:c', d)", 2, 0, 0},
      {"f(g(a, b), X[2, 3])", 2, 0, 0},
      {"f()", 0, 0, 0},
      {"f(X[1..12000])", 12000, 0, 0},
      {"f(X[1..12001])", 0, 0, 75},
      {"f(A[1..200,1..61])", 0, 0, 75},
      {"f('a, b)", 0, 0, 162},
      {"p(a : (b)", 1, 0, 1},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    const std::string call = c.call;
    const CallArgumentCounts counts = CountCallArguments(call, call.find('(') + 1, 0);
    EXPECT_EQ(c.error, ErrorState) << c.call;
    if (c.error == 0) {
      EXPECT_EQ(c.inputs, counts.Inputs) << c.call;
      EXPECT_EQ(c.outputs, counts.Outputs) << c.call;
    }
  }
}

TEST(CallArguments, RecordTakesTheCountsAndTheWantedPosition) {
  FunctionRefRec record;
  const std::string call = "p(a, X[1..2] : y)";
  // Counting starts at index 2, behind "p(". The range adds two inputs to "a", so there are 3
  // inputs and 4 arguments with y.
  const CallArgumentCounts counts = CountCallArguments(call, 2, 1, &record);
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(3, record.NIns);
  EXPECT_EQ(1, record.NOuts);
  EXPECT_EQ(4, record.NActualArgs);
  EXPECT_EQ(3u, counts.WantedEnd);  // the separator after "a"

  // A range without an array name in front of it is refused.
  FunctionRefRec notAnArray;
  CountCallArguments("f([1..2])", 2, 0, &notAnArray);
  EXPECT_EQ(3, ErrorState);
}

// The count stops at 299, and a single range of 300 elements is refused like 300 separate
// arguments.
TEST(CallArguments, ACallOf300ArgumentsIsRefused) {
  std::string call = "f(";
  for (int i = 1; i <= 300; ++i) call += (i > 1 ? "," : "") + std::string("a");
  call += ")";
  FunctionRefRec record;
  CountCallArguments(call, 2, 0, &record);
  EXPECT_EQ(ErrTooManyArguments, ErrorState);
  EXPECT_EQ(299, record.NActualArgs);

  ErrorState = 0;
  FunctionRefRec wide;
  CountCallArguments("f(X[1..300])", 2, 0, &wide);
  EXPECT_EQ(ErrTooManyArguments, ErrorState);
}

TEST(CallArguments, NextArgumentExpandsRanges) {
  // Here \xFF stands between the bounds of a range. The literal is split after it because a hex
  // escape takes in all hex digits that follow, and the 3 would become part of it.
  TextList list;
  std::string text =
      "X[1\xFF"
      "3] : y)";
  std::int32_t id = 0;
  EXPECT_EQ("X[1]", NextCallArgument(list, 30, id, text));
  // The first element carries the id of a name for the whole range, the following ones -1, and an
  // ordinary argument 0.
  EXPECT_EQ(InternString("X_1..3\x0B"), id);
  EXPECT_EQ("X[2]", NextCallArgument(list, 30, id, text));
  EXPECT_EQ(-1, id);
  EXPECT_EQ("X[3]", NextCallArgument(list, 30, id, text));
  EXPECT_EQ(-1, id);
  EXPECT_EQ("y", NextCallArgument(list, 30, id, text));
  EXPECT_EQ(0, id);
  EXPECT_EQ("", text);

  std::string quoted = "'a', b*(c+d), e)";
  EXPECT_EQ("'a'", NextCallArgument(list, 30, id, quoted));
  EXPECT_EQ("b*(c+d)", NextCallArgument(list, 30, id, quoted));
  EXPECT_EQ("e", NextCallArgument(list, 30, id, quoted));

  // The name has 31 characters against a limit of 30, and the error shows its first 30. With a
  // limit of 255 the longer expression below passes.
  std::string longName = "A234567890123456789012345678901, b)";
  NextCallArgument(list, 30, id, longName);
  EXPECT_EQ(18, ErrorState);
  EXPECT_EQ("A23456789012345678901234567890", ErrorArgs[1]);
  ErrorState = 0;
  std::string longExpression = "A234567890123456789012345678901+1)";
  EXPECT_EQ("A234567890123456789012345678901+1", NextCallArgument(list, 255, id, longExpression));
  EXPECT_EQ(0, ErrorState);
}

TEST(CallArguments, TwoDimensionalRangesExpandRowByRow) {
  TextList list;
  // The 3 is the index of the first \xFF. The second subscript runs fastest.
  ExpandArrayRange(
      "A[1\xFF"
      "2,1\xFF"
      "3]",
      3, list);
  EXPECT_EQ((TextList{"A[1,1]", "A[1,2]", "A[1,3]", "A[2,1]", "A[2,2]", "A[2,3]"}), list);
  EXPECT_EQ("A[1,1]", PopExpandedArgument(list));
  FreeTextList(list);
  EXPECT_EQ("", PopExpandedArgument(list));

  // One element above 12000 fails as a whole: no partial expansion stays in the list.
  ExpandArrayRange(
      "X[1\xFF"
      "12001]",
      3, list);
  EXPECT_EQ(ErrOutOfMemory, ErrorState);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace zol
