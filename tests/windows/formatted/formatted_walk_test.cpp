// Compiled equations laid out as formatted mathematics, measured with the
// fixed fake (a character is size / 2 wide, a text size + 4 high; the base
// size is 13, so a character is 6 wide and FontHeight 17).
#include "windows/formatted/formatted_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model.h"
#include "core/integral_term.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/lookup_table_window.h"
#include "solver/external_routines.h"
#include "tests/support/fake_property_family.h"
#include "tests/support/formatted_metrics_fake.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"
#include "windows/formatted/formatted_calls.h"

namespace zol {
namespace {

// The drawn items' texts, in order.
std::vector<std::string> Texts(const ItemList& list) {
  std::vector<std::string> texts;
  // Undrawn records and drawn ones with an empty text are skipped, so a position in the result is
  // not a position in the item list.
  for (const SItemRec& item : list)
    if (item.IsDrawn() && !item.S.empty()) texts.push_back(item.S);
  return texts;
}

// Returns the first drawn item whose text is exactly `text`, blanks included, so a plus is looked
// up as " + " and not "+". The pointer leads into `list`, which must outlive it; null means no
// match.
const SItemRec* Find(const ItemList& list, const std::string& text) {
  for (const SItemRec& item : list)
    if (item.IsDrawn() && item.S == text) return &item;
  return nullptr;
}

// Looks an item up by its SpecialChar instead of its text, for signs such as bars and radicals.
// Only the first match is returned, so tests that expect a pair collect the items themselves.
const SItemRec* FindKind(const ItemList& list, int kind) {
  for (const SItemRec& item : list)
    if (item.IsDrawn() && item.SpecialChar == kind) return &item;
  return nullptr;
}

// Whether the texts appear in this order (others may stand between).
bool InOrder(const ItemList& list, const std::vector<std::string>& wanted) {
  // `k` is the index of the next wanted text and moves only on a match. Taking the earliest match
  // each time is enough to decide whether the texts form a subsequence, and an empty `wanted` is
  // true for any list.
  size_t k = 0;
  for (const std::string& text : Texts(list))
    if (k < wanted.size() && text == wanted[k]) ++k;
  return k == wanted.size();
}

// Both the stored and the requested equation text go through this before they are compared, so the
// spacing a test types need not agree with what PEqn holds. Letter case still counts.
std::string Compact(std::string text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '~') out += c;
  return out;
}

class FormattedWalk : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture and calls this for each test, so the units table and fake
  // fluids 1 and 30 are put in place again every time. Globals such as ErrorState are not part of
  // the fixture and carry over between tests.
  void SetUp() override {
    test::LoadShippedUnitsTable();
    for (std::int32_t n : {1, 30}) test::InstallFakeFluid(n);
  }

  // Must stay declared before `layout`, which is constructed from it: members are initialised in
  // declaration order.
  test::FakeFormattedMetrics metrics;
  FormattedLayout layout{metrics};
  // Handed to every doFormatEqn call of the test, so it carries state from one laid-out equation
  // to the next. Tests assign a fresh value when they start on an unrelated sequence.
  FormatPassState pass;

  // Compiles the lines and lays out the main-program equation that was
  // written as `equation` (blanks aside).
  ItemList Lay(const std::vector<std::string>& lines, const std::string& equation) {
    // Compiling replaces the program that MainBlock describes, so a test that edits compiled
    // records must do so after its last Lay and then call doFormatEqn itself.
    test::CheckLines(lines);
    EXPECT_EQ(0, ErrorState) << equation;
    CurrentBlock = MainBlock;
    // The first equation whose text matches is laid out, and the walk stops there. Other equations
    // of the program, such as the "x = 1" that gives a variable its value, are passed over.
    for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      if (Compact(eqn->PEqn) != Compact(equation)) continue;
      // Cleared so that a compile error, already recorded by the expectation above, is not
      // mistaken for an error of the layout.
      ErrorState = 0;
      return doFormatEqn(layout, pass, *eqn, 0, 0);
    }
    // A missing equation fails the test but does not stop it: the caller receives an empty list,
    // so it should check pointers and sizes before using them.
    ADD_FAILURE() << "no equation " << equation;
    return {};
  }
  ItemList Lay(const std::string& equation) { return Lay({equation}, equation); }

  // Lays out every statement of routine 1, in order.
  std::vector<ItemList> LayRoutine(const std::vector<std::string>& lines) {
    test::CheckLines(lines);
    EXPECT_EQ(0, ErrorState);
    std::vector<ItemList> statements;
    // Starting from a fresh state keeps anything left by an earlier walk, an open block for
    // instance, out of this routine's first statement.
    pass = FormatPassState{};
    // Empty lists are kept in the result, so index n is the routine's nth statement. Tests that
    // want only the visible lines filter the empties out afterwards.
    for (EquationRec* eqn = UserFunctions[1]->FirstEqnHndl.get(); eqn; eqn = eqn->NextEqn) {
      ErrorState = 0;
      // The last argument is the routine's number, the same index as in UserFunctions;
      // main-program equations pass 0.
      statements.push_back(doFormatEqn(layout, pass, *eqn, 0, 1));
      EXPECT_EQ(0, ErrorState) << eqn->PEqn;
    }
    return statements;
  }
};

TEST_F(FormattedWalk, FractionsStackOrStayInline) {
  // Division groups from the left, (a/b)/c, yet the expected picture is a single fraction: a above
  // the bar, and b and c joined by a times dot below it.
  const ItemList list = Lay("y = a/b/c");
  const SItemRec* bar = FindKind(list, item_kind::MainFractionBar);
  ASSERT_NE(nullptr, bar);
  const SItemRec* b = Find(list, "b");
  const SItemRec* dot = Find(list, " \xB7 ");
  const SItemRec* c = Find(list, "c");
  ASSERT_TRUE(b && dot && c);
  EXPECT_EQ(item_op::Times, dot->Operator);
  // Box coordinates grow downwards, so a larger Top means lower on the page.
  for (const SItemRec* below : {b, dot, c}) EXPECT_GT(below->Box.Top, bar->Box.Bottom);
  // The main bar's box begins 9 above the axis, so the numerator is measured against Top + 9 and
  // not against Top itself.
  EXPECT_LT(Find(list, "a")->Box.Bottom, bar->Box.Top + 9);
  // "=" stands on the fraction's axis.
  const SItemRec* equals = Find(list, "  =  ");
  EXPECT_EQ(bar->Box.Top + 9, (equals->Box.Top + equals->Box.Bottom) / 2);

  // A quotient of two plain numbers stays on one line, with a slash item in place of a bar.
  const ItemList half = Lay("y = 1/2");
  const SItemRec* slash = Find(half, " / ");
  ASSERT_NE(nullptr, slash);
  EXPECT_EQ(item_op::InlineDivide, slash->Operator);
  // Three characters of 6 make 18, the usual 3 added to a text of the base size makes 21, and the
  // slash takes 2 more, 23 in all.
  EXPECT_EQ(3 * 6 + 3 + 2, slash->Width);
  EXPECT_EQ(Find(half, "1")->Box.Right + 1, slash->Box.Left);
}

TEST_F(FormattedWalk, LayoutFractionPlacesNumeratorBarAndDenominator) {
  // Each one-letter item is 6 + 3 = 9 wide and 17 high, which is all that is needed to follow the
  // boxes below. No compiled equation is involved, so a failure here points at LayoutFraction
  // alone.
  ItemList a{MakeItem(layout, "a", 13)}, b{MakeItem(layout, "b", 13)};
  const ItemList list = LayoutFraction(layout, a, b);
  ASSERT_EQ(4u, list.size());
  EXPECT_EQ(item_kind::FractionHead, list[0].SpecialChar);
  EXPECT_EQ("a", list[1].S);
  // The numerator is inset by 2 from the left and ends at 7, while the denominator starts at 12.
  // The gap of 5 lies around 9, the distance from a main bar's Top to its axis.
  EXPECT_EQ((TRect{2, -10, 11, 7}), list[1].Box);
  EXPECT_EQ(item_kind::FractionBar, list[2].SpecialChar);
  EXPECT_EQ(item_op::FractionBar, list[2].Operator);
  // The operand width 9 plus 2 on either side gives 13.
  EXPECT_EQ(13, list[2].Width);
  EXPECT_EQ(0, list[2].Box.Top);
  EXPECT_EQ(1, list[2].Box.Bottom);
  EXPECT_EQ((TRect{2, 12, 11, 29}), list[3].Box);
  // The head's box encloses the whole fraction: the bar's width from 0 to 13, the numerator's top
  // at -10 and the denominator's bottom at 29.
  EXPECT_EQ((TRect{0, -10, 13, 29}), list[0].Box);
}

TEST_F(FormattedWalk, ParenthesesFollowTheOperators) {
  struct Case {
    std::string equation;
    std::vector<std::string> texts;  // "(" and ")" where they show
  } cases[] = {
      {"y = a-(b+c)", {"y", "a", "(", "b", "c", ")"}},
      {"y = a*(b+c)", {"y", "a", "(", "b", "c", ")"}},
      {"y = (a+b)*c", {"y", "(", "a", "b", ")", "c"}},
      {"y = a+b*c", {"y", "a", "b", "c"}},
      {"y = -(a+b)", {"y", "\x96", "(", "a", "b", ")"}},
      {"y = -x", {"y", "\x96", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    const ItemList list = Lay(c.equation);
    // Only one-character texts are compared. That drops the spaced operators such as " + " and "
    // =  ", while names, parentheses and the one-byte minus sign \x96 remain.
    std::vector<std::string> shown;
    for (const std::string& text : Texts(list))
      if (text.size() == 1) shown.push_back(text);
    EXPECT_EQ(c.texts, shown);
  }
}

TEST_F(FormattedWalk, PowersRaiseAndShrinkTheExponent) {
  ItemList list = Lay("y = x^2");
  const SItemRec* x = Find(list, "x");
  const SItemRec* two = Find(list, "2");
  ASSERT_TRUE(x && two);
  // At size 10 the fake makes a character 5 wide and a text 14 high, which is the height of the
  // exponent's box, from 4 above x's top to 10 below it.
  EXPECT_EQ(10, two->Size);
  // The exponent starts 9 to the right of x's left edge, exactly where x's own width of 6 + 3
  // ends.
  EXPECT_EQ((TRect{x->Box.Left + 9, x->Box.Top - 4, x->Box.Left + 16, x->Box.Top + 10}), two->Box);

  // The "+" after a one-item exponent stays on x's axis.
  list = Lay("y = x^2 + z");
  const SItemRec* plus = Find(list, " + ");
  // Assigning `list` destroyed the items that `x` pointed to, so it has to be looked up again
  // before use.
  x = Find(list, "x");
  EXPECT_EQ((x->Box.Top + x->Box.Bottom) / 2, (plus->Box.Top + plus->Box.Bottom) / 2);

  list = Lay("y = x^(a+b)");
  const SItemRec* a = Find(list, "a");
  EXPECT_EQ(10, a->Size);
  // Drawn parentheses: the shrunk exponent is lower than a line of text.
  const SItemRec* open = FindKind(list, item_kind::OpenParen);
  const SItemRec* close = FindKind(list, item_kind::CloseParen);
  ASSERT_TRUE(open && close);
  // With whole coordinates, being less than Left + 1 means that the parenthesis may touch the
  // letter but not overlap it.
  EXPECT_LT(open->Box.Right, a->Box.Left + 1);
  EXPECT_GT(close->Box.Left, Find(list, "b")->Box.Left);
  // The opening parenthesis reaches one unit back into x's box, so it starts just before the
  // base's right edge.
  EXPECT_EQ(Find(list, "x")->Box.Right - 1, open->Box.Left);

  list = Lay("y = sin(x)^2");
  // The power of a function call is moved: it stands between the name and its argument, as in sin²
  // (x), not behind the closing parenthesis.
  EXPECT_TRUE(InOrder(list, {"sin", "2", "(", "x", ")"}));
  const SItemRec* sin = Find(list, "sin");
  EXPECT_TRUE(sin->UnaryFunction);
  EXPECT_EQ(item_style::Bold, sin->Style);
  // The raised 2 begins exactly where the name's width ends, with no gap.
  EXPECT_EQ(sin->Box.Left + sin->Width, Find(list, "2")->Box.Left);
}

TEST_F(FormattedWalk, RootsAbsoluteValuesAndPi) {
  ItemList list = Lay("y = sqrt(x)");
  const SItemRec* radical = FindKind(list, item_kind::Radical);
  const SItemRec* x = Find(list, "x");
  ASSERT_TRUE(radical && x);
  // The radical's box reaches 2 above its operand and 1 below it, so a 17 high operand gets a box
  // 20 high.
  EXPECT_EQ(x->Box.Top - 2, radical->Box.Top);
  EXPECT_EQ(x->Box.Bottom + 1, radical->Box.Bottom);
  EXPECT_EQ(radical->Box.Left + 12, x->Box.Left);
  // The sign takes 12 in front of the operand and the operand is 9 wide, which gives 21. The
  // radical's width therefore covers its operand as well.
  EXPECT_EQ(21, radical->Width);

  list = Lay("y = abs(x)");
  // Both bars have the same kind and FindKind would return only the left one, so the whole list is
  // searched.
  std::vector<const SItemRec*> bars;
  for (const SItemRec& item : list)
    if (item.SpecialChar == item_kind::AbsBar) bars.push_back(&item);
  ASSERT_EQ(2u, bars.size());
  x = Find(list, "x");
  // A bar is 7 wide and the operand follows at once; the right bar starts at the operand's right
  // edge, without a gap on either side.
  EXPECT_EQ(7, bars[0]->Width);
  EXPECT_EQ(bars[0]->Box.Left + 7, x->Box.Left);
  EXPECT_EQ(x->Box.Right, bars[1]->Box.Left);

  // A typed constant with the digits of pi is replaced by the pi sign, even as one factor of a
  // product.
  list = Lay("A = 3.14159265359*r^2");
  EXPECT_NE(nullptr, FindKind(list, item_kind::Pi));
}

TEST_F(FormattedWalk, ConstantTexts) {
  struct Case {
    long double value;
    std::string text;
    int kind;
  } cases[] = {
      {0.1L, "0.1", 0},
      {2, "2", 0},
      {1.5E-7L,
       "1.5E\x96"
       "7",
       item_kind::ExponentNumber},
      {2500000, "2.5E6", item_kind::ExponentNumber},
      {1E10L, "1E10", item_kind::ExponentNumber},
      {3.14159265359L, "p", item_kind::Pi},
  };
  // The cases separate plain decimals from numbers in exponent form. 2500000 turns into 2.5E6, and
  // a negative exponent uses the character \x96 instead of a hyphen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SItemRec item = ConstantText(layout, c.value);
    EXPECT_EQ(c.text, item.S);
    EXPECT_EQ(c.kind, item.SpecialChar);
    // AutoDigits is a global that other number formatting may depend on; it has to read 4 after
    // each conversion, whichever form was chosen.
    EXPECT_EQ(4, AutoDigits);
  }
  const SItemRec small = ConstantText(layout, 1.5E-7L);
  EXPECT_EQ(41 + 24 + 1 - 6, small.Width);
  // The raised exponent reaches 2 above the line, so Top is -2 and the height is 17 + 2 = 19.
  EXPECT_EQ(-2, small.Box.Top);
  EXPECT_EQ(19, small.Height);
}

TEST_F(FormattedWalk, UnitTexts) {
  // In the expected texts \x05 and \x06 enclose a raised part. The literals are split after \x05
  // because a hexadecimal escape takes in all hex digits that follow, and "\x052" would be read as
  // a single character.
  struct Case {
    std::string units, shown;
  } cases[] = {
      {"m2",
       "m\x05"
       "2\x06"},
      {"m^3/kg",
       "m\x05"
       "3\x06/kg"},
      {"kJ/kg-K", "kJ/kg-K"},
      {"s-1", "s\x05-1\x06"},
      {"[m]", "m"},
      {"m^(2)",
       "m\x05"
       "2\x06"},
  };
  // A digit behind a unit letter is raised with or without a caret, and outer brackets and
  // parentheses around an exponent vanish. A hyphen is raised only as the sign of a number: "s-1"
  // has an exponent, "kJ/kg-K" has none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    EXPECT_EQ(c.shown, UnitDisplayText(c.units));
  }
}

TEST_F(FormattedWalk, UnitsFollowConstantsAndVariables) {
  // Both switches are globals, so each part of this test sets those it relies on before it lays
  // anything out.
  DisplayUnitsForConstants = true;
  DisplayUnitsForVariables = false;
  ItemList list = Lay("L = 5 [m]");
  const SItemRec* units = FindKind(list, item_kind::Units);
  ASSERT_NE(nullptr, units);
  // The units are a text of their own, enclosed in \x18 and \x19. Behind a constant they begin
  // with a blank; behind a variable, further down, they do not.
  EXPECT_EQ("\x18 [m]\x19", units->S);
  EXPECT_TRUE(InOrder(list, {"5", " ", units->S}));

  DisplayUnitsForVariables = true;
  test::CheckLines({"y = x", "x = 1"});
  // The units are written into the variable after compiling. Lay cannot be used here, because it
  // would compile again and replace the record that was just changed.
  MainBlock->Variable[FindVariable("x")]->Units = "m^2";
  CurrentBlock = MainBlock;
  // The first equation is "y = x", whose right side is the variable that was given units.
  list = doFormatEqn(layout, pass, *MainBlock->FirstEqnHndl, 0, 0);
  units = FindKind(list, item_kind::Units);
  ASSERT_NE(nullptr, units);
  EXPECT_EQ(
      "\x18[m\x05"
      "2\x06]\x19",
      units->S);

  DisplayUnitsForVariables = false;
  list = Lay({"R = 5 [OHM]"}, "R = 5 [OHM]");
  units = FindKind(list, item_kind::Units);
  ASSERT_NE(nullptr, units);
  // OHM is shown as the letter W between \x10 and \x11, inside the marks that enclose the units as
  // a whole.
  EXPECT_EQ("\x18 [\x10W\x11]\x19", units->S);

  DisplayUnitsForConstants = false;
  DisplayUnitsForVariables = false;
  EXPECT_EQ(nullptr, FindKind(Lay("L = 5 [m]"), item_kind::Units));
}

TEST_F(FormattedWalk, NamesShowSubscriptsAndGreekLetters) {
  // Names are split into base and subscripts only while this is on; the last part of the test
  // switches it off and expects the name as typed.
  FormatInfo.ShowSubscripts = true;
  struct Case {
    std::string equation, name;
    int style;
    bool greek1, greek2, operatorSubscript;
  } cases[] = {
      {"T_in = 1", "T_in", 0, false, false, false},
      {"alpha_1 = 1", "a_1", item_style::Symbol, false, false, false},
      {"T_alpha = 1", "T_a", 0, true, false, false},
      {"x_a_beta = 1", "x_a_b", 0, false, true, false},
  };
  // A Greek base turns the whole item to the Symbol style, as alpha_1 becomes "a_1". A Greek
  // subscript leaves the style alone and sets a flag: IsGreek1 for the first subscript, IsGreek2
  // for the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    const ItemList list = Lay(c.equation);
    ASSERT_GE(list.size(), 2u);
    // Item 0 is the record that leads the line, so the left side's name is item 1.
    const SItemRec& name = list[1];
    EXPECT_EQ(c.name, name.S);
    EXPECT_EQ(c.style, name.Style);
    EXPECT_EQ(c.greek1, name.IsGreek1);
    EXPECT_EQ(c.greek2, name.IsGreek2);
  }
  EXPECT_EQ("x_3", Lay("x[3] = 1")[1].S);

  // An index computed in a routine is a subscript at size 10; an index
  // expression in a sum keeps its operator in the subscript.
  const std::vector<ItemList> indexed =
      LayRoutine({"FUNCTION f(n)", "x[1] := 2", "x[2] := 3", "f := x[n]", "END", "y = f(2)"});
  ASSERT_GE(indexed.size(), 3u);
  // The index n is not known until the routine runs, so x and n stay separate items, unlike the
  // constant index above, which is merged into "x_3".
  EXPECT_TRUE(InOrder(indexed[2], {"f", " := ", "x", "n"}));
  EXPECT_EQ(10, Find(indexed[2], "n")->Size);
  const ItemList sum = Lay("s = sum(x[i+1], i=1, 3)");
  // In a sum the element and its index form one text, closed by \xA0.
  const SItemRec* shifted = Find(sum, "x_i+1\xA0");
  ASSERT_NE(nullptr, shifted);
  EXPECT_TRUE(shifted->OperatorisSubscript);

  // In complex mode the parts of a variable show by its name alone.
  const ItemList complex = Lay({"$COMPLEX ON i", "y = z*2", "z = 1 + 2*i"}, "y = z*2");
  EXPECT_EQ((std::vector<std::string>{"y", "  =  ", "z", " \xB7 ", "2"}), Texts(complex));

  FormatInfo.ShowSubscripts = false;
  const ItemList plain = Lay("T_alpha = 1");
  EXPECT_EQ("T_alpha", plain[1].S);
  EXPECT_FALSE(plain[1].IsGreek1);
}

TEST_F(FormattedWalk, DuplicatedEquationsShowTheirTemplateAndRange) {
  // The loop is unrolled into one equation for each i. Just one of them may give a visible line,
  // which is why all are laid out and the non-empty lists counted.
  test::CheckLines({"DUPLICATE i=1,10", "x[i] = i", "END"});
  ASSERT_EQ(0, ErrorState);
  CurrentBlock = MainBlock;
  std::vector<ItemList> shown;
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    ItemList list = doFormatEqn(layout, pass, *eqn, 0, 0);
    if (!list.empty()) shown.push_back(std::move(list));
  }
  ASSERT_EQ(1u, shown.size());
  // The line shows the equation as written, with x_i and not x_1, followed by the range that i
  // runs through.
  EXPECT_TRUE(
      InOrder(shown[0], {"x_i", "  =  ", "i", "        ", "for ", " i", " = ", "1  to  ", "10"}));
  EXPECT_TRUE(Find(shown[0], "for ")->IsinDuplicate);
}

TEST_F(FormattedWalk, RoutineStatementsShowControlLinesAndIndents) {
  const std::vector<ItemList> lines = LayRoutine({"FUNCTION m(a, b)", "IF a > b THEN", "m := a",
                                                  "ELSE", "m := b", "ENDIF", "END", "y = m(1, 2)"});
  // Statements that show nothing, such as the routine's end, are dropped, so the indexes below
  // count visible lines.
  std::vector<ItemList> shown;
  for (const ItemList& line : lines)
    if (!line.empty()) shown.push_back(line);
  ASSERT_EQ(5u, shown.size());
  EXPECT_TRUE(InOrder(shown[0], {"If  ", "a", " > ", "b", "  Then"}));
  EXPECT_TRUE(shown[0][0].IsIForELSE);
  // One block level is 18 wide. "If" and "EndIf" stand at 0, the statements between them at 18,
  // and "Else" half a level in, at 9.
  EXPECT_EQ(0, shown[0][0].IFIndent);
  EXPECT_TRUE(InOrder(shown[1], {"m", " := ", "a"}));
  EXPECT_EQ(18, shown[1][0].IFIndent);
  EXPECT_EQ(std::vector<std::string>{"Else"}, Texts(shown[2]));
  EXPECT_EQ(9, shown[2][0].IFIndent);
  EXPECT_EQ(18, shown[3][0].IFIndent);
  EXPECT_EQ(std::vector<std::string>{"EndIf"}, Texts(shown[4]));
  EXPECT_EQ(0, shown[4][0].IFIndent);
}

TEST_F(FormattedWalk, HiddenLinesAndTheRoutineEndShowNothing) {
  test::CheckLines({"FUNCTION f(x)", "f := x", "END", "y = f(1)"});
  ASSERT_EQ(0, ErrorState);
  CurrentBlock = MainBlock;
  EquationRec* end = UserFunctions[1]->FirstEqnHndl.get();
  while (end->NextEqn) end = end->NextEqn;
  // The label 99999 marks the statement that closes a routine. The check makes sure that the loop
  // above stopped on that record and not on an ordinary statement.
  EXPECT_EQ(99999, end->EqnLabel);
  EquationRec& hidden = *MainBlock->FirstEqnHndl;
  hidden.EHide = true;
  // The two records belong to different code, so the routine number has to go with the record: 1
  // for the end statement, 0 for the hidden main equation.
  for (EquationRec* eqn : {end, &hidden}) {
    ErrorState = 0;
    EXPECT_TRUE(doFormatEqn(layout, pass, *eqn, 0, eqn == end ? 1 : 0).empty());
    EXPECT_EQ(0, ErrorState);
  }
}

TEST_F(FormattedWalk, RoutineConditionsLoopsJumpsAndLabels) {
  const std::vector<ItemList> lines =
      LayRoutine({"FUNCTION g(x)", "IF x >= 3 THEN y := 1 ELSE y := 2",
                  "IF (x > 1) AND (x < 4) THEN", "y := 3", "ENDIF", "n := 0", "REPEAT",
                  "n := n + 1", "UNTIL n >= 5", "GOTO 10", "10: g := y", "END", "z = g(1)"});
  std::vector<ItemList> shown;
  for (const ItemList& line : lines)
    if (!line.empty()) shown.push_back(line);
  // Finds a visible line by its first text. The result points into `shown`, which therefore must
  // not grow after the first call.
  const auto line = [&shown](const std::string& first) -> const ItemList* {
    for (const ItemList& l : shown)
      if (!Texts(l).empty() && Texts(l)[0] == first) return &l;
    return nullptr;
  };
  // Both conditions begin with "If  ", so the lookup by first text would give the first one twice.
  // Indexing text 0 relies on every kept line having a drawn text.
  std::vector<const ItemList*> ifs;
  for (const ItemList& l : shown)
    if (Texts(l)[0] == "If  ") ifs.push_back(&l);
  ASSERT_EQ(2u, ifs.size());
  EXPECT_NE(nullptr, Find(*ifs[0], " >= "));
  EXPECT_NE(nullptr, Find(*ifs[1], " and "));
  const ItemList* repeat = line("Repeat");
  ASSERT_NE(nullptr, repeat);
  const ItemList* until = line("Until ");
  ASSERT_NE(nullptr, until);
  EXPECT_NE(nullptr, Find(*until, " >= "));
  // "n := n + 1" is the only statement with a plus, which makes it a handle for the loop's body:
  // 18 in, while Until returns to 0.
  const ItemList* body = nullptr;
  for (const ItemList& l : shown)
    if (Find(l, " + ")) body = &l;
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(18, (*body)[0].IFIndent);
  EXPECT_EQ(0, (*until)[0].IFIndent);
  const ItemList* go = line("GoTo");
  ASSERT_NE(nullptr, go);
  const SItemRec* target = Find(*go, "10");
  EXPECT_EQ(item_style::Underlined, target->Style);
  // One character's width, 6, separates the keyword from the label it jumps to; the same gap
  // stands between a label and its statement below.
  EXPECT_EQ(Find(*go, "GoTo")->Box.Right + 6, target->Box.Left);
  // The label stands in front of its statement, on the same line.
  const ItemList* label = line("10:");
  ASSERT_NE(nullptr, label);
  EXPECT_EQ((std::vector<std::string>{"10:", "g", " := ", "y"}), Texts(*label));
  const SItemRec* number = Find(*label, "10:");
  EXPECT_EQ(item_style::Underlined, number->Style);
  const SItemRec* g = Find(*label, "g");
  EXPECT_EQ(number->Box.Left + number->Width + 6, g->Box.Left);
  // Equal sums of Top and Bottom mean equal centres. Leaving out the division by two avoids losing
  // a half unit to rounding.
  EXPECT_EQ(number->Box.Top + number->Box.Bottom, g->Box.Top + g->Box.Bottom);
}

// A test shows the keyword and relations as typed: the compiler stores an IF
// block's test negated and an IFNOT block's test plain.
TEST_F(FormattedWalk, TestsShowTheirKeywordAndRelationsAsTyped) {
  struct Case {
    const char* header;
    std::vector<std::string> shown;
  };
  // The compound cases matter most. Negating "x > 1 or x <= 4" gives "x <= 1 and x > 4", so
  // turning the stored test back must change both the relations and the word between them.
  const Case cases[] = {
      {"IF x <> 3 THEN", {"If  ", "x", " <> ", "3", "  Then"}},
      {"IFNOT x >= 3 THEN", {"IfNot  ", "x", " >= ", "3", "  Then"}},
      {"IF (x > 1) OR (x <= 4) THEN", {"If  ", " > ", " or ", " <= ", "  Then"}},
      {"IFNOT (x < 1) AND (x = 4) THEN", {"IfNot  ", " < ", " and ", " = ", "  Then"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const std::vector<ItemList> lines = LayRoutine(
        {"FUNCTION g(x)", c.header, "g := 1", "ELSE", "g := 2", "ENDIF", "END", "z = g(1)"});
    const ItemList* head = nullptr;
    for (const ItemList& line : lines)
      if (Find(line, "  Then")) head = &line;
    ASSERT_NE(nullptr, head);
    EXPECT_TRUE(InOrder(*head, c.shown));
    // InOrder accepts other texts in front of the first match, so the keyword is also required to
    // be the very first text of the line.
    EXPECT_EQ(c.shown[0], Texts(*head)[0]);
  }
}

// The operands of a condition move whole: a fraction stays stacked, a root
// keeps its operand under the radical and an absolute value between its bars.
TEST_F(FormattedWalk, ConditionsKeepTheirOperandsWhole) {
  const std::vector<ItemList> lines =
      LayRoutine({"FUNCTION g(a, b, c)", "IF a/b > c THEN", "g := 1", "ENDIF", "n := 0", "REPEAT",
                  "n := n + 1", "UNTIL abs(n) > sqrt(c)", "g := n", "END", "z = g(1, 2, 3)"});
  const ItemList* condition = nullptr;
  const ItemList* until = nullptr;
  // The loop's Until and the If are found by their keywords, as their positions depend on how many
  // statements the compiler produces.
  for (const ItemList& line : lines) {
    if (Find(line, "If  ")) condition = &line;
    if (Find(line, "Until ")) until = &line;
  }
  ASSERT_TRUE(condition && until);
  const SItemRec* bar = FindKind(*condition, item_kind::MainFractionBar);
  ASSERT_NE(nullptr, bar);
  EXPECT_LT(Find(*condition, "a")->Box.Bottom, bar->Box.Top + 9);
  EXPECT_GT(Find(*condition, "b")->Box.Top, bar->Box.Bottom);
  // Both operands must lie within the bar's width. If the bar were shifted without them, or they
  // without it, one of the two edges would fail.
  for (const char* part : {"a", "b"}) {
    const SItemRec* item = Find(*condition, part);
    EXPECT_GE(item->Box.Left, bar->Box.Left) << part;
    EXPECT_LE(item->Box.Left + item->Width, bar->Box.Left + bar->Width) << part;
  }
  const SItemRec* relation = Find(*condition, " > ");
  // The relation may start only where the fraction's full width ends, and c only behind the
  // relation, so the three parts cannot overlap.
  EXPECT_GE(relation->Box.Left, bar->Box.Left + bar->Width);
  EXPECT_GE(Find(*condition, "c")->Box.Left, relation->Box.Left + relation->Width);

  const SItemRec* radical = FindKind(*until, item_kind::Radical);
  ASSERT_NE(nullptr, radical);
  const SItemRec* c = Find(*until, "c");
  EXPECT_GT(c->Box.Left, radical->Box.Left);
  // The radical's width includes its operand, so c must end within it. A sign moved on its own
  // would leave c outside.
  EXPECT_LE(c->Box.Left + c->Width, radical->Box.Left + radical->Width);
  std::vector<const SItemRec*> bars;
  for (const SItemRec& item : *until)
    if (item.SpecialChar == item_kind::AbsBar) bars.push_back(&item);
  ASSERT_EQ(2u, bars.size());
  const SItemRec* n = Find(*until, "n");
  EXPECT_LE(bars[0]->Box.Right, n->Box.Left);
  EXPECT_GE(bars[1]->Box.Left, n->Box.Left + n->Width);
  // The right bar has to end before the relation starts, which shows that the absolute value moved
  // as one piece to the left side.
  EXPECT_LE(bars[1]->Box.Right, Find(*until, " > ")->Box.Left);
}

TEST_F(FormattedWalk, DuplicateLoopsShowTheirFirstAndLastLines) {
  // The indents can be followed by hand: each open loop adds 18 to the lines inside it, and its
  // "Duplicate" and "End" lines stand at the level outside. In the nested case b_i,j is inside two
  // loops, hence 36.
  struct Case {
    std::vector<std::string> lines;
    std::int32_t routine;  // whose statements are shown; 0 the main program
    // The texts of every line shown, and its indent.
    std::vector<std::string> shown;
    std::vector<int> indents;
  } cases[] = {
      {{"FUNCTION f(x)", "s := 0", "DUPLICATE i=1,3", "s := s + i", "END", "f := s", "END",
        "y = f(1)"},
       1,
       {"s := 0", "Duplicate i=1,3", "s := s + i", "End", "f := s"},
       {0, 0, 18, 0, 0}},
      // Unrolled in the main program, the loop's lines still stand around
      // the line as written.
      {{"DUPLICATE i=1,10", "x[i] = i", "END", "y = 1"},
       0,
       {"Duplicate i=1,10", "x_i  =  i        for  i = 1  to  10", "End", "y  =  1"},
       {0, 18, 0, 0}},
      {{"DUPLICATE i=1,2", "a[i] = i", "DUPLICATE j=1,3", "b[i,j] = j", "END", "c[i] = 0", "END"},
       0,
       {"Duplicate i=1,2", "a_i  =  i        for  i = 1  to  2", "Duplicate j=1,3",
        "b_i,j  =  j        for  i = 1  to  2,for  j = 1  to  3", "End",
        "c_i  =  0        for  i = 1  to  2", "End"},
       {0, 18, 18, 36, 18, 18, 0}},
      {{"DUPLICATE i=1,2", "DUPLICATE j=1,2", "b[i,j] = j", "END", "END", "z = 2"},
       0,
       {"Duplicate i=1,2", "Duplicate j=1,2",
        "b_i,j  =  j        for  i = 1  to  2,for  j = 1  to  2", "End", "End", "z  =  2"},
       {0, 18, 36, 18, 0, 0}},
      // A loop that writes out no equation shows none of its lines.
      {{"DUPLICATE i=3,1", "x[i] = i", "END", "DUPLICATE k=1,2", "END", "y = 1"},
       0,
       {"y  =  1"},
       {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[1]);
    test::CheckLines(c.lines);
    ASSERT_EQ(0, ErrorState);
    CurrentBlock = MainBlock;
    // Every case is a different program, so loops still counted as open from the case before must
    // not shift its lines.
    pass = FormatPassState{};
    std::vector<std::string> shown;
    std::vector<int> indents;
    // A routine owns its first equation through a smart pointer while the main block holds a plain
    // one, hence the get() in one branch.
    EquationRec* first =
        c.routine > 0 ? UserFunctions[c.routine]->FirstEqnHndl.get() : MainBlock->FirstEqnHndl;
    for (EquationRec* eqn = first; eqn; eqn = eqn->NextEqn) {
      // One equation can stand for several visible lines. ShownLines supplies the records to lay
      // out in order, including a loop's first and last lines, which have no equation of their
      // own.
      for (EquationRec* line : ShownLines(*eqn)) {
        const ItemList list = doFormatEqn(layout, pass, *line, 0, c.routine);
        ASSERT_EQ(0, ErrorState) << eqn->PEqn;
        if (list.empty()) continue;
        // The texts are joined without separators, so the blanks in the expected strings are those
        // that the items carry themselves.
        std::string text;
        for (const std::string& part : Texts(list)) text += part;
        shown.push_back(text);
        // The indent is kept on the record that leads the line, item 0.
        indents.push_back(list[0].IFIndent);
      }
    }
    EXPECT_EQ(c.shown, shown);
    EXPECT_EQ(c.indents, indents);
  }
}

// Two tabs in the Lookup table window.
struct TwoLookupTabs : LookupTableWindow {
  std::int32_t TableCount() override { return 2; }
  std::string TableCaption(std::int32_t n) override { return "Tab " + std::to_string(n); }
};

TEST_F(FormattedWalk, TableNames) {
  // The pool is emptied first because the ids depend on what was interned before. With an empty
  // pool the three strings get 2, 3 and 4, and 216010 then leads to "c".
  EmptyStringPool();
  for (const char* text : {"a", "b", "c"}) InternString(text);  // ids 2, 3, 4
  TwoLookupTabs tabs;
  // The registry receives the address of a local object, so it must be cleared again before the
  // test returns, as is done after the loop.
  SetWindow<LookupTableWindow>(&tabs);
  struct Case {
    std::int32_t n;
    std::string name;
  } cases[] = {{0, ""}, {-2, "'Tab 2'"}, {-1001, "'PARAMETRIC'"}, {216010, "'c'"}};
  // A table number of 0 gives an empty name and still succeeds. -2 takes its caption from tab 2 of
  // the registered window, and -1001 is the parametric table.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // The starting text "?" shows that the name was really written, also in the case where the
    // result is empty.
    std::string name = "?";
    EXPECT_TRUE(TableDisplayName(c.n, 0, name));
    EXPECT_EQ(c.name, name);
  }
  SetWindow<LookupTableWindow>(nullptr);
  std::string name;
  // Cleared first so that the 66 expected below can only come from this call.
  ErrorState = 0;
  EXPECT_FALSE(TableDisplayName(5, 0, name));  // no lookup file 5
  EXPECT_EQ(66, ErrorState);
}

// Fits the signature a function record needs for its Entry. The tests compare the layout of the
// call, so the returned value plays no part.
long double ExternalFunctionStandIn(char*, std::int32_t, ParamRec*) { return 0; }
void ExternalProcedureStandIn(char*, std::int32_t, ParamRec*, ParamRec*) {}

// An external function shows its string argument first, in quotes; an
// external procedure's CALL shows on its last output, as a Procedure's does.
TEST_F(FormattedWalk, ExternalRoutinesShowTheirNameAndArguments) {
  ExternalFunctionRec function;
  // The name is registered in capitals and the equations below type "ext"; the expected texts show
  // the registered spelling.
  function.Name = "EXT";
  function.RoutineNo = 4;
  function.Entry = ExternalFunctionStandIn;
  ExternalFunctions.push_back(function);
  ExternalProcedureRec procedure;
  procedure.Name = "PX";
  procedure.RoutineNo = 1;
  procedure.ListEntry = ExternalProcedureStandIn;
  // Goes with ListEntry: the interface tells which kind of entry point the record supplies.
  procedure.Interface = ProcedureInterface::List;
  ExternalProcedures.push_back(procedure);

  EXPECT_EQ((std::vector<std::string>{"y", "  =  ", "EXT", "(", "'abc'", ", ", "2", ")"}),
            Texts(Lay("y = ext('abc', 2)")));
  // A string variable is shown by its name without quotes; the quotes belong to literal texts
  // only.
  EXPECT_EQ((std::vector<std::string>{"y", "  =  ", "EXT", "(", "s$", ", ", "2", ")"}),
            Texts(Lay({"s$ = 'abc'", "y = ext(s$, 2)"}, "y = ext(s$, 2)")));

  test::CheckLines({"CALL PX(1, 2 : u, v)"});
  ASSERT_EQ(0, ErrorState);
  CurrentBlock = MainBlock;
  std::vector<std::vector<std::string>> shown;
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    shown.push_back(Texts(doFormatEqn(layout, pass, *eqn, 0, 0)));
  // The call has two outputs and gives two equations. The one for u shows nothing, and the one for
  // v, the last, carries the whole CALL.
  ASSERT_EQ(2u, shown.size());
  EXPECT_TRUE(shown[0].empty());
  EXPECT_EQ(
      (std::vector<std::string>{"Call  ", "PX", "(", "1", ", ", "2", " :", "u", ", ", "v", ")"}),
      shown[1]);
}

// An external procedure or function whose key is no longer known (a damaged
// code, or a library gone) shows "????" as its name.
TEST_F(FormattedWalk, UnknownExternalRoutinesShowQuestionMarks) {
  // An ordinary equation is compiled just to get a valid record, whose code is then replaced by
  // hand.
  test::CheckLines({"y = a + b"});
  EquationRec& eqn = *MainBlock->FirstEqnHndl;
  CurrentBlock = MainBlock;
  struct Case {
    std::int32_t code;
    std::vector<Extended> constants;  // the operands as the compiler writes them
  } cases[] = {
      {255, {987654, 0, 1}},        // routine, no text, no numbers: a count of 1
      {254, {5, 1, 1, 987654, 1}},  // an input, its count, one output, routine, output 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Each -1 takes the next entry of ConArray as an operand. For code 255 this gives -1, -1, -1,
    // 255 with three constants, so NPols is 4 and NCons is 3.
    eqn.PolArray.assign(c.constants.size(), -1);
    eqn.PolArray.push_back(c.code);
    // The counts are stored apart from the vectors and have to be set whenever these change.
    eqn.NPols = static_cast<std::int32_t>(eqn.PolArray.size());
    eqn.ConArray = c.constants;
    eqn.NCons = static_cast<std::int32_t>(c.constants.size());
    ErrorState = 0;
    pass = FormatPassState{};
    const ItemList list = doFormatEqn(layout, pass, eqn, 0, 0);
    // An unknown routine is not an error: the equation is still shown, with a placeholder for the
    // name.
    EXPECT_EQ(0, ErrorState);
    EXPECT_NE(nullptr, Find(list, "????"));
  }
}

TEST_F(FormattedWalk, MessagesOfRoutinesShowAsCalls) {
  const std::vector<ItemList> lines =
      LayRoutine({"FUNCTION g(x)", "CALL WARNING('careful', x)",
                  "CALL ERROR('a message longer than thirty characters')", "PRINT 'out.txt', x",
                  "g := 1", "END", "z = g(1)"});
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{"Call ", "WARNING", "(", "'careful'", ", ", "x", ")"}),
            Texts(lines[0]));
  // The long message is cut to 26 characters and two dots; with its two quotes that makes 30.
  EXPECT_EQ(
      (std::vector<std::string>{"Call ", "ERROR", "(", "'a message longer than thir..'", ")"}),
      Texts(lines[1]));

  // PRINT shows its file and values after the bold word, without parentheses.
  EXPECT_EQ((std::vector<std::string>{"Print", "'out.txt'", ", ", "x"}), Texts(lines[2]));
  EXPECT_EQ(item_style::Bold, Find(lines[2], "Print")->Style);

  // A labelled message (the compiler takes no label on a CALL line, so one
  // is set here) keeps its label, and the label is no operand of it.
  EquationRec& message = *UserFunctions[1]->FirstEqnHndl->NextEqn;
  message.EqnLabel = 20;
  pass = FormatPassState{};
  EXPECT_EQ((std::vector<std::string>{"20:", "Call ", "ERROR", "(",
                                      "'a message longer than thir..'", ")"}),
            Texts(doFormatEqn(layout, pass, message, 0, 1)));
  EXPECT_EQ(0, ErrorState);
}

TEST_F(FormattedWalk, CallsOfRoutinesShowTheirArguments) {
  ItemList list = Lay({"FUNCTION f(a, b)", "f := a + b", "END", "y = f(1, 2)"}, "y = f(1, 2)");
  EXPECT_TRUE(InOrder(list, {"f", "(", "1", ", ", "2", ")"}));
  // The name of a called routine is bold, which sets it apart from a variable with the same
  // letters.
  EXPECT_EQ(item_style::Bold, Find(list, "f")->Style);

  test::CheckLines({"PROCEDURE p(a, b : c, d)", "c := a", "d := b", "END", "CALL p(1, 2 : c, d)"});
  ASSERT_EQ(0, ErrorState);
  CurrentBlock = MainBlock;
  std::vector<ItemList> shown;
  // The procedure has two outputs and so two equations; the loop collects the empty one as well,
  // to show which of them carries the call.
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    shown.push_back(doFormatEqn(layout, pass, *eqn, 0, 0));
  ASSERT_EQ(2u, shown.size());
  EXPECT_TRUE(shown[0].empty());
  EXPECT_EQ(
      (std::vector<std::string>{"Call  ", "p", "(", "1", ", ", "2", " :", "c", ", ", "d", ")"}),
      Texts(shown[1]));

  // A Module's CALL shows on its call equation; the link equations show nothing.
  test::CheckLines({"MODULE mm(a : b)", "b = a*2", "END", "CALL mm(1 : q)"});
  ASSERT_EQ(0, ErrorState);
  CurrentBlock = MainBlock;
  std::vector<std::vector<std::string>> calls;
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    const ItemList call = doFormatEqn(layout, pass, *eqn, 0, 0);
    // The equation that carries a Module's CALL is recognised by its negative CallBlockNo. Every
    // equation is laid out, in program order, but only this kind is collected.
    if (eqn->CallBlockNo < 0) calls.push_back(Texts(call));
  }
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ((std::vector<std::string>{"Call  ", "mm", "(", "1", " :", "q", ")"}), calls[0]);
}

TEST_F(FormattedWalk, SubprogramCallsInRoutinesShowOnTheirLastOutput) {
  const std::vector<ItemList> lines =
      LayRoutine({"SUBPROGRAM S(a : b)", "b = a^2 + 1", "END", "SUBPROGRAM Q(a, b : s, d)",
                  "s = a + b", "d = a - b", "END", "FUNCTION g(z)", "CALL S(z : w)",
                  "CALL Q(z, 1 : u, v)", "g := w", "END", "v = g(3)"});
  ASSERT_GE(lines.size(), 3u);
  // S has one output, so its statement is also the last and shows the call. Q has two: the
  // statement for u stays empty, and the one for v shows everything.
  EXPECT_EQ((std::vector<std::string>{"Call  ", "S", "(", "z", " :", "w", ")"}), Texts(lines[0]));
  EXPECT_TRUE(lines[1].empty());
  EXPECT_EQ(
      (std::vector<std::string>{"Call  ", "Q", "(", "z", ", ", "1", " :", "u", ", ", "v", ")"}),
      Texts(lines[2]));
}

TEST_F(FormattedWalk, FunctionCodesShowTheirNames) {
  struct Case {
    std::string equation;
    std::vector<std::string> texts;
    // Off for a function shown as an operator between its operands, where the first text is an
    // operand and no name is drawn.
    bool boldName = true;  // the first text is the call's bold name
  } cases[] = {
      {"y = exp(x)", {"exp", "(", "x", ")"}},
      {"y = log10(x)", {"log"}},
      {"y = ln(x)", {"ln"}},
      {"y = cos(x)", {"cos"}},
      {"y = tan(x)", {"tan"}},
      {"y = arcsin(x)", {"arcsin"}},
      {"y = tanh(x)", {"tanh"}},
      {"y = Bessel_J0(x)", {"J_0", "(", "x", ")"}},
      {"y = conj(x)", {"conj"}},
      {"y = Min(a, b, c)", {"Min", "(", "a", ", ", "b", ", ", "c", ")"}},
      {"y = If(a, b, c, d, e)", {"If ", "(", "a", ", ", "e", ")"}},
      {"y = Min(X[1..3])", {"Min", "(", "X_1..3\x0B", ")"}},
      {"y = CHI_SQUARE(2, 3)", {"c2", "(", "2", ", ", "3", ")"}},
      {"y = GAMMA_(x)", {"G", "(", "x", ")"}},
      {"y = random(0, 1, 99999)", {"RANDOM", "(", "0", ", ", "1", ", ", "Seed", ")"}},
      {"y = UnitSystem('SI')", {"UnitSystem('SI')"}},
      {"h = enthalpy(Steam, T=300, P=100)",
       {"h", "(", "Steam", ", T =", "300", ", P =", "100", ")"}},
      {"M = MolarMass(Water)", {"MolarMass", "(", "Water", ")"}},
      {"z = POLARTORECT(a, b)", {"a", " \xD0 ", "b"}, false},
      {"v = volume(Steam, T=300, P=100)", {"v", "(", "Steam", ", T =", "300", ", P =", "100", ")"}},
      {"c = Cp(Steam, T=300, P=100)", {"Cp", "(", "Steam", ", T =", "300", ")"}},
      {"mu = Viscosity(Steam, T=300, P=100)", {"Visc", "(", "Steam"}},
      {"Pr = Prandtl(Steam, T=300, P=100)", {"Pr", "(", "Steam"}},
      {"Ts = T_sat(Steam, P=100)", {"T_sat", "(", "Steam", ", P =", "100", ")"}},
      {"Ps = P_sat(Steam, T=300)", {"P_sat", "(", "Steam", ", T =", "300", ")"}},
      {"Tf = FreezingPt(EG, C=20)", {"FreezingPt", "(", "EG", ", C =", "20", ")"}},
      {"y = Mod(a, b)", {"MOD", "(", "a", ", ", "b", ")"}},
      {"y = IntegralValue(t, x)", {"INTEGRALVALUE", "(", "t", ", ", "'x'", ")"}},
      {"T = ConvertTemp(C, F, 100)", {"ConvertTemp", "(", "C", ", ", "F", ", ", "100", ")"}},
      {"c = RGB(1, 2, 3)", {"RGB", "(", "1", ", ", "2", ", ", "3", ")"}},
      {"u$ = UnitsOf$(x)", {"UnitsOf$", "(", "x", ")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    const ItemList list = Lay(c.equation);
    EXPECT_TRUE(InOrder(list, c.texts)) << ::testing::PrintToString(Texts(list));
    // The whole list is searched because the left side can have the same text as the function: in
    // "h = enthalpy(...)" the variable h comes first, and only the second h is bold.
    bool boldName = false;
    for (const SItemRec& item : list) {
      boldName = boldName || (item.S == c.texts[0] && (item.Style == item_style::Bold ||
                                                       item.Style == item_style::BoldSymbol));
    }
    EXPECT_EQ(c.boldName, boldName);
  }
  // The compiler adds the variable's number to UncertaintyOf; it is not shown.
  EXPECT_EQ((std::vector<std::string>{"u", "  =  ", "UncertaintyOf", "(", "X", ")"}),
            Texts(Lay("u = UncertaintyOf(X)")));
  const ItemList property = Lay("h = enthalpy(Steam, T=300, P=100)");
  const SItemRec* h = nullptr;
  for (const SItemRec& item : property)
    if (item.S == "h" && item.Style == item_style::Bold) h = &item;
  ASSERT_NE(nullptr, h);
  const SItemRec* t = Find(property, ", T =");
  // The value starts 6, one character, before the end of the label's width, which brings it close
  // to the equals sign.
  EXPECT_EQ(t->Box.Left + t->Width - 6, Find(property, "300")->Box.Left);
  const ItemList rho = Lay("rho = density(Water, T=300, x=0)");
  EXPECT_TRUE(InOrder(rho, {"r", "(", "Water", ", T =", "300", ", x =", "0", ")"}));
  // Both the variable rho and the density function are drawn as "r". UnaryFunction picks out the
  // function's name.
  for (const SItemRec& item : rho)
    if (item.S == "r" && item.UnaryFunction) {
      EXPECT_EQ(item_style::Symbol, item.Style);
    }
}

TEST_F(FormattedWalk, ConversionsIntegralsAndSums) {
  ItemList list = Lay({"v = x*convert(ft, m)", "x = 1"}, "v = x*convert(ft, m)");
  const SItemRec* m = Find(list, "m");
  const SItemRec* ft = Find(list, "ft");
  ASSERT_TRUE(m && ft);
  // Converting from ft to m multiplies by m per ft, so the target unit stands above the bar and
  // the source unit below it.
  EXPECT_LT(m->Box.Bottom, ft->Box.Top);
  int bars = 0;
  for (const SItemRec& item : list) bars += item.SpecialChar == item_kind::ConversionBar;
  EXPECT_EQ(2, bars);
  EXPECT_TRUE(InOrder(list, {"x", " \xB7 ", "m", "ft"}));
  // With string variables the units are not known when the equation is laid out, so no fraction
  // can be built and the call is shown with its arguments.
  const std::vector<ItemList> routine =
      LayRoutine({"FUNCTION k(u$, w$)", "k := convert(u$, w$)", "END", "c = k('ft', 'm')"});
  ASSERT_FALSE(routine.empty());
  EXPECT_TRUE(InOrder(routine[0], {"k", "Convert", "(", "u$", ", ", "w$", ")"}))
      << ::testing::PrintToString(Texts(routine[0]));

  list = Lay("y = integral(t^2, t, 0, 1)");
  const SItemRec* sign = FindKind(list, item_kind::IntegralSign);
  ASSERT_NE(nullptr, sign);
  EXPECT_GE(sign->Size, 15);
  const SItemRec* open = Find(list, "(");
  EXPECT_EQ(sign->Box.Right, open->Box.Left);
  EXPECT_EQ(9, Find(list, "0")->Size);
  EXPECT_EQ(9, Find(list, "1")->Size);
  const SItemRec* d = Find(list, "d");
  // The letter t occurs in the integrand too, so the variable of integration is picked by its
  // place to the right of the "d".
  const SItemRec* t = nullptr;
  for (const SItemRec& item : list)
    if (item.S == "t" && item.Box.Left > d->Box.Left) t = &item;
  ASSERT_NE(nullptr, t);
  EXPECT_EQ(d->Box.Left + d->Width + 1, t->Box.Left);

  list = Lay("s = sum(x[i], i=1, 10)");
  sign = FindKind(list, item_kind::SumSign);
  ASSERT_NE(nullptr, sign);
  EXPECT_EQ(24, sign->Size);
  EXPECT_EQ(item_style::Symbol, sign->Style);
  const SItemRec* lower = Find(list, "i=1");
  const SItemRec* upper = Find(list, "10");
  ASSERT_TRUE(lower && upper);
  EXPECT_EQ(10, lower->Size);
  // The lower limit ends 8 below the sign's box and the upper one 4 below its top, so both reach
  // into the space around the sign.
  EXPECT_EQ(sign->Box.Bottom + 8, lower->Box.Bottom);
  EXPECT_EQ(sign->Box.Top + 4, upper->Box.Bottom);
  // A lower limit wider than the sign widens the sign's item by its own width plus 3, so the
  // operand cannot run into the limit.
  EXPECT_GE(sign->Width, lower->Width + 3);
  EXPECT_EQ(sign->Box.Right + 4, Find(list, "(")->Box.Left);
  EXPECT_NE(nullptr, Find(list, "x_i\xA0"));

  // The list is a temporary that is gone after this statement, so the pointer may be compared with
  // null but not followed.
  const SItemRec* product = FindKind(Lay("p = product(x[i], i=1, 10)"), item_kind::ProductSign);
  ASSERT_NE(nullptr, product);
}

TEST_F(FormattedWalk, FaultsEndWithTheirErrorsAndFreeTheStack) {
  test::CheckLines({"y = a + b"});
  EquationRec& eqn = *MainBlock->FirstEqnHndl;
  CurrentBlock = MainBlock;
  // Kept so that the valid code can be put back once the damaged versions have been tried.
  const std::vector<std::int32_t> good = eqn.PolArray;
  struct Case {
    std::string what;
    std::vector<std::int32_t> code;
    int error;
  } cases[] = {
      {"one operand before +", {-2, 1, 5}, 3},
      {"two entries at the end", {-2, 1, -2, 2}, 9},
      {"relation without operands", {-2, 1, 199}, 89},
      {"unknown code", {-2, 1, 190}, 9},
      {"unknown sub-code of 247", {-1, -2, 1, 247}, 9},
  };
  // In these codes -2 and the number after it load a variable, and 5 adds. {-2, 1, 5} thus adds
  // with one operand, and {-2, 1, -2, 2} leaves two entries where one result is due. The cases
  // share one layout and state, so leftovers of a failed walk would disturb the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eqn.PolArray = c.code;
    eqn.NPols = static_cast<std::int32_t>(c.code.size());
    // The single constant 99 is what the -1 in the last case loads, as the sub-code for 247.
    eqn.ConArray = {99};
    eqn.NCons = 1;
    ErrorState = 0;
    EXPECT_TRUE(doFormatEqn(layout, pass, eqn, 0, 0).empty());
    EXPECT_EQ(c.error, ErrorState);
  }
  // An error is reported at the equation laid out last.
  EXPECT_EQ(&eqn, MainBlock->LastEqnHndl);
  // Code whose source text is lost.
  eqn.PolArray = good;
  eqn.NPols = static_cast<std::int32_t>(good.size());
  // The valid code is back in place here, so the error 3 can come only from the empty source text;
  // the text is restored afterwards.
  const std::string source = eqn.PEqn;
  eqn.PEqn.clear();
  ErrorState = 0;
  EXPECT_TRUE(doFormatEqn(layout, pass, eqn, 0, 0).empty());
  EXPECT_EQ(3, ErrorState);
  eqn.PEqn = source;
  // A sub-code that is not a number shows nothing, without an error.
  eqn.PolArray = {-2, 1, -2, 2, 247};
  // Code 247 finds variable 2 where its sub-code should be, which ends the layout quietly, unlike
  // the unknown number 99 above.
  eqn.NPols = 5;
  ErrorState = 0;
  EXPECT_TRUE(doFormatEqn(layout, pass, eqn, 0, 0).empty());
  EXPECT_EQ(0, ErrorState);

  // The record of a list call that does not describe its operands: too many
  // or too few arguments, or fewer entries than it counts.
  for (const auto& [nargs, entries] : {std::pair{2, 3}, std::pair{4, 4}, std::pair{3, 1}}) {
    SCOPED_TRACE(nargs);
    // Compiling again for each pair gives every round an intact record to damage. The call has
    // three arguments: a count of 2 is too low, 4 too high, and 3 is right but has just one entry
    // behind it.
    test::CheckLines({"y = Min(a, b, c)"});
    CurrentBlock = MainBlock;
    FunctionRefRec* list = MainBlock->FirstEqnHndl->FirstNArgFuncRefHndl.get();
    ASSERT_NE(nullptr, list);
    list->NArgs = nargs;
    list->ArgArray.resize(entries);
    ErrorState = 0;
    EXPECT_TRUE(doFormatEqn(layout, pass, *MainBlock->FirstEqnHndl, 0, 0).empty());
    EXPECT_EQ(9, ErrorState);
  }

  test::CheckLines({"h = enthalpy(Steam, T=300, P=100)"});
  CurrentBlock = MainBlock;
  // The code still refers to a property call while its record is gone, which has an error number
  // of its own, 328.
  MainBlock->FirstEqnHndl->FirstPropFunc.clear();
  ErrorState = 0;
  EXPECT_TRUE(doFormatEqn(layout, pass, *MainBlock->FirstEqnHndl, 0, 0).empty());
  EXPECT_EQ(328, ErrorState);

  test::CheckLines({"y = integral(t^2, t, 0, 1)"});
  CurrentBlock = MainBlock;
  // The integral need not belong to the first equation, so the list is searched for the one that
  // holds an integral record.
  EquationRec* integral = MainBlock->FirstEqnHndl;
  while (integral && !integral->FirstIntegral) integral = integral->NextEqn;
  ASSERT_NE(nullptr, integral);
  // The term number no longer agrees with the one in the equation's code, so the lookup of the
  // integral fails with 331.
  integral->FirstIntegral->TermNo = 7;
  ErrorState = 0;
  EXPECT_TRUE(doFormatEqn(layout, pass, *integral, 0, 0).empty());
  EXPECT_EQ(331, ErrorState);
}

}  // namespace
}  // namespace zol
