// The name check of a new variable name and the scan that finds the
// occurrences a rename replaces in the Equations text.
#include "windows/dialogs/var_info/var_rename.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(VarRename, NameCheck) {
  struct Case {
    const char* name;
    char separator;
    bool legal;
  };
  // The separator divides array subscripts and is illegal in the name outside brackets: A,B fails
  // with a comma as separator but passes with a semicolon. Subscripts must be numbers in closed
  // brackets, so A[x] and A[1 both fail.
  const Case cases[] = {
      {"1abc", ',', false}, {"a+b", ',', false},   {"A,B", ',', false},  {"x{", ',', false},
      {"", ',', false},     {"A[1", ',', false},   {"q\"", ',', false},  {"A[x]", ',', false},
      {"A_1", ',', true},   {"A[1,2]", ',', true}, {"T_out", ',', true}, {"A[1;2]", ';', true},
      {"A;B", ';', false},  {"A,B", ';', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsLegalVariableName(c.name, c.separator), c.legal);
  }
}

TEST(VarRename, Occurrences) {
  struct Case {
    const char* label;
    std::string text;
    // Bounds of the text to search. An end of 100 lies beyond these short texts and so takes in
    // all of them; in the block case, end 5 takes the X at 4 and leaves the one at 7.
    std::int32_t start, end;
    // Each span gives the positions of the opening and closing brace, both included: in "X = 1
    // {X}" they are 6 and 8.
    std::vector<CommentSpan> comments;
    // The third value, set for an array prefix, lets "X[" match the start of X[1] while AX[2]
    // stays as it is.
    RenameRequest rename;
    std::string after;
  };
  const std::string commented = "X = 1 {X}";
  const Case cases[] = {
      {"whole names only", "X = XX + X_1 + 2*X", 0, 100, {}, {"X", "Y"}, "Y = XX + X_1 + 2*Y"},
      {"any case found, new case written", "x = 2*x", 0, 100, {}, {"X", "X"}, "X = 2*X"},
      {"comments kept", commented, 0, 100, {{6, 8}}, {"X", "Y"}, "Y = 1 {X}"},
      // Comments in any order; one that ends before an occurrence does not
      // hide it, a long one holding a short one hides what both hold.
      {"comments in any order",
       "{X} X {X {X} X} X",
       0,
       100,
       {{6, 14}, {0, 2}, {9, 11}},
       {"X", "Y"},
       "{X} Y {X {X} X} Y"},
      {"CONVERT call kept", "X = CONVERT(X, ft)*X", 0, 100, {}, {"X", "Y"}, "Y = CONVERT(X, ft)*Y"},
      {"nested parentheses in CONVERT",
       "X = convert((X), ft) + X",
       0,
       100,
       {},
       {"X", "Y"},
       "Y = convert((X), ft) + Y"},
      {"unclosed CONVERT takes the line",
       "X = CONVERT(X + X\r\nb = X",
       0,
       100,
       {},
       {"X", "Y"},
       "Y = CONVERT(X + X\r\nb = Y"},
      {"only the block's range", "a = X\r\nX = 2", 0, 5, {}, {"X", "Y"}, "a = Y\r\nX = 2"},
      {"string variable kept", "X$ = 'a'\r\nX = 1", 0, 100, {}, {"X", "Y"}, "X$ = 'a'\r\nY = 1"},
      {"array prefix",
       "X[1] = 1\r\nAX[2] = X[1]",
       0,
       100,
       {},
       {"X[", "Y[", true},
       "Y[1] = 1\r\nAX[2] = Y[1]"},
      {"longer new name", "X+X+X", 0, 100, {}, {"X", "height"}, "height+height+height"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<std::size_t> found =
        RenameOccurrences(c.text, c.start, c.end, c.comments, c.rename);
    // The positions refer to the text before any replacement. In "X+X+X" they are 0, 2 and 4, and
    // each "height" moves what follows by 5 characters, which the replacing has to allow for.
    EXPECT_EQ(ReplaceOccurrences(c.text, found, c.rename), c.after);
  }
}

}  // namespace
}  // namespace zol
