/*
 * Feeds equation lines to the cleaning and tokenising steps and checks the rewritten text, the
 * error code and the side effects on shared state. The table of statements goes through Compile,
 * which tokenises a line once cleaning has accepted it; other tests call a single step to see what
 * it leaves behind. Results travel through globals such as ErrorState and StatementPosOffset, so a
 * test sets the ones it depends on before the call.
 */
#include "compiler/tokeniser.h"

#include <gtest/gtest.h>

#include "compiler/compile_state.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/windows/warnings_window.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// Expected texts are written with "~" for the unary minus, "#" for the end
// token and "|" for a blank inside units.
std::string Tokens(std::string text) {
  for (char& c : text) {
    if (c == '~') c = UnaryMinusChar;
    if (c == '#') c = EndTokenChar;
    if (c == '|') c = UnitBlankChar;
  }
  return text;
}

// What the statement compiler does with a line: clean it, then tokenise it.
std::string Compile(std::string line) {
  // A failing row leaves its code in this global, and without the reset the next line would be
  // cleaned but not tokenised.
  ErrorState = 0;
  CleanEquationLine(line);
  if (ErrorState == 0) TokeniseEquation(line);
  return line;
}

struct TokeniseCase {
  const char* line;
  const char* expected;  // the tokenised text, or nullptr when an error is expected
  int error = 0;
  bool complex = false;
};

TEST(TokeniseEquation, RewritesOrRejectsEachStatement) {
  // A missing argument is an error, but after a name ending in % it is filled in as 1, so f(a,)
  // fails and f(a%,) passes. In complex mode < takes just the next factor as its angle, so 2 <
  // (a+b)*3 multiplies the polar number by 3.
  const TokeniseCase cases[] = {
      // Signs.
      {"x = -y", "(x)=(~y)#"},
      {"x = 2*(-y)", "(x)=(2*(~y))#"},
      {"x = 2*-y", nullptr, 3},
      {"x = +y", "(x)=(y)#"},
      {"-x = y", "(~x)=(y)#"},
      {"x = a^-b", "(x)=(a^~b)#"},
      {"y = f(a, -b, +c)", "(y)=(f(a,~b,c))#"},
      {"x = a**2", "(x)=(a^2)#"},
      {"x = a+-b", "(x)=(a-b)#"},
      {"++x = y", "(x)=(y)#"},  // a pair in the first two characters
      // Syntax errors.
      {"f(a,)", nullptr, 3},
      {"(*a) = b", nullptr, 3},
      {"y = f(a%,)", "(y)=(f(a%,1))#"},
      {"x y = 3", nullptr, 9},
      {"IF x>1 THEN y=2", nullptr, 244},
      {"IFx>1", nullptr, 244},
      {"x=(a", nullptr, 1},
      {"x)=(y", nullptr, 3},
      {"x=y=z", nullptr, 13},
      {"x+=1", nullptr, 3},
      {"x+1", nullptr, 12},
      {"X[1=2", nullptr, 76},
      {"x='ab", nullptr, 343},
      {"x = a*", nullptr, 3},
      {"x = f()", nullptr, 3},
      {"x = (a)(b)", nullptr, 3},
      {"y = Enthalpy(Steam,T=100,P=200)", "(y)=(Enthalpy(Steam,T=100,P=200))#"},
      // Strings.
      {"A$ = 'abc'", "(A$)=('abc')#"},
      {"A$ = B$", "(A$)=(B$)#"},
      {"A$ = 'a b--c'", "(A$)=('a b--c')#"},
      {"A$ = ''", "(A$)=('')#"},
      {"A$ = 3", nullptr, 246},
      {"x = 'abc'", nullptr, 245},
      {"x = A$ + B$", nullptr, 245},
      {"'abc' = x", nullptr, 245},
      {"A$[2] = 'abc'", "(A$[2])=('abc')#"},
      {"A$[2] = A$[1]", "(A$[2])=(A$[1])#"},
      {"A$[i+1] = B$", "(A$[i+1])=(B$)#"},
      {"A$[2] = 3", nullptr, 246},
      {"A$[2] = x", nullptr, 246},
      {"c = 3 [$/kg]", "(c)=(3[$/kg])#"},
      // Units, shorthands and complex mode.
      {"y = 3 [kJ  / kg]", "(y)=(3[kJ|/|kg])#"},
      {"x = CONVERT(kJ kg, J)", "(x)=(CONVERT(kJ|kg,J))#"},
      {"y = (2+3)[m]", "(y)=(((2+3)*1[m]))#"},
      {"y = (a+3)[m]", "(y)=((a+3)[m])#"},
      {"X[3].HIDE", "(X.HIDE[3])=(1)#"},
      {"X.hide", "(X.hide)=(1)#"},
      {"x.SHOW", "(x.Hide)=(0)#"},  // the name as the user spelled it
      {"Rate_b.show", "(Rate_b.Hide)=(0)#"},
      {"X[2].show", "(X.HIDE[2])=(0)#"},
      {"a((.SHOW))", nullptr, 1},  // what the shorthand keeps is unbalanced
      {"Z = 2<45", "(Z)=(PolarToRect(2,45))#", 0, true},
      {"Z = 10<-30 + 1<+5", "(Z)=(PolarToRect(10,~30)+PolarToRect(1,5))#", 0, true},
      {"Z = 2 < (a+b)*3", "(Z)=(PolarToRect(2,(a+b))*3)#", 0, true},
      {"Z_r = X_i + W_R", "(Real(Z))=(Imag(X)+Real(W))#", 0, true},
      {"Z = <45", nullptr, 3, true},
      {"Z = 2<", nullptr, 3, true},
      {"<((a)).HIDE", nullptr, 3, true},
      {"Z_r = 2", "(Z_r)=(2)#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The flag outlives a row, so it is set for each one: the last row, Z_r = 2, expects a plain
    // name after the complex rows.
    CurrentBlock->doComplex = c.complex;
    std::string text = Compile(c.line);
    EXPECT_EQ(ErrorState, c.error);
    if (c.expected) {
      EXPECT_EQ(text, Tokens(c.expected));
    }
  }
}

TEST(TokeniseEquation, DoubleMinusWarnsAndForcesAFreshCompile) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  EquationRec eqn;
  eqn.PEqn = "x=a--b";
  CurrentEquation = &eqn;
  std::string text = "x=a--b";
  TokeniseEquation(text);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(text, Tokens("(x)=(a+b)#"));
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "The two sequential negative signs have been replaced with a plus sign in x=a--b.");
  // Compared without Tokens, so this tilde is a real character in front of the stored statement,
  // not a unary minus.
  EXPECT_EQ(eqn.PEqn, "~x=a--b");
  // eqn is a local, so the global pointer to it has to be dropped before the test returns.
  CurrentEquation = nullptr;
}

TEST(TokeniseEquation, ReportsTheStatementOfAnUnmatchedQuote) {
  std::string text = "x='a'+'b";
  TokeniseEquation(text);
  EXPECT_EQ(ErrorState, 343);
  EXPECT_EQ(GetMessageText(343), "Unmatched quote marks. in x='a'+'b");
  EXPECT_EQ(text, "x='a'+'b");  // the hidden literal is back
}

TEST(TokeniseEquation, KeepsLiteralsHiddenForAnUnbalancedStatement) {
  std::string text = "x=('a'";
  TokeniseEquation(text);
  EXPECT_EQ(ErrorState, 1);
  EXPECT_EQ(text, "x=('&'");
  // Error 1 leaves the mask in the text, so whoever needs the statement as written must restore
  // the literals first.
  RestoreStringLiterals(text);
  EXPECT_EQ(text, "x=('a'");
}

TEST(TokeniseEquation, RestoresLiteralsThatLookMasked) {
  // The literal itself starts with the masking character, so that character alone does not prove
  // that something is hidden.
  std::string text = "A$='&x'";
  TokeniseEquation(text);
  EXPECT_EQ(ErrorState, 0);
  text = "B$=X$";  // a second statement must not see the first one's literals
  TokeniseEquation(text);
  EXPECT_EQ(text, Tokens("(B$)=(X$)#"));

  text = "A$=f$('&&','ab','')";
  TokeniseEquation(text);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(text, Tokens("(A$)=(f$('&&','ab',''))#"));
}

TEST(CleanEquationLine, MovesTheStatementStartAndKeepsGotoLabels) {
  // Two leading blanks are dropped, so the start moves from 10 to 12 and still points at the x.
  StatementSelBeg = 10;
  std::string text = "  x = 1";
  CleanEquationLine(text);
  EXPECT_EQ(text, "x=1");
  EXPECT_EQ(StatementSelBeg, 12);

  // With a routine active the blank in GOTO 10 has to survive; the reset below returns the later
  // lines to the rules for equations.
  CurrentRoutine = 1;
  text = "GOTO 10";
  CleanEquationLine(text);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(text, "GOTO 10");
  CurrentRoutine = 0;

  // Blanks inside a closed pair of quotes are text; after a quote without
  // its partner they separate names.
  text = "A$ = 'a  b' ";
  CleanEquationLine(text);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(text, "A$='a  b'");
  text = "x = 'a b";
  CleanEquationLine(text);
  // The blank between a and b counts as one between two names, as in x y = 3. Cleaning therefore
  // fails with 9 before tokenising could report the unmatched quote as 343.
  EXPECT_EQ(ErrorState, 9);
  EXPECT_EQ(text, "x='a b");
}

TEST(TokeniseEquation, UnaryPlusMovesThePositionOffset) {
  StatementPosOffset = 0;
  std::string text = "x=(+a)*(+b)";
  TokeniseEquation(text);
  EXPECT_EQ(text, Tokens("(x)=((a)*(b))#"));
  // Each dropped unary plus shortens the text by one character, so two of them move the offset
  // from 0 to -2.
  EXPECT_EQ(StatementPosOffset, -2);
}

TEST(TokeniseEquation, UsesTheSeparatorsOfTheDecimalComma) {
  // With a decimal comma the arguments are separated by semicolons, in generated text too: 2,5<45
  // is one number and an angle and becomes PolarToRect(2,5;45).
  SetLanguageCharacters(',');
  EXPECT_EQ(Compile("y = f(a; -b)"), Tokens("(y)=(f(a;~b))#"));
  EXPECT_EQ(Compile("y = f(a%;)"), Tokens("(y)=(f(a%;1))#"));
  Compile("y = f(a;)");
  EXPECT_EQ(ErrorState, 3);
  CurrentBlock->doComplex = true;
  EXPECT_EQ(Compile("Z = 2,5<45"), Tokens("(Z)=(PolarToRect(2,5;45))#"));
}

}  // namespace
}  // namespace zol
