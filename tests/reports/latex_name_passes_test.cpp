/*
 * Checks the passes that turn names, numbers and special characters into LaTeX: superscripts,
 * subscripts, indices, Greek letters, accents, primes, powers of ten, separators and table
 * headings. Where a pass takes a mode, math output is bare, while text output generally has to
 * carry its own dollar signs. Passes that depend on the decimal convention take a context, either
 * point or comma. Some passes leave marker bytes instead of final characters, and a later step
 * resolves them, so a few expectations go through CommonTail first.
 */
#include "reports/latex_name_passes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/reports/latex_cases.h"

namespace zol::test {
namespace {

// Under this convention the comma belongs to numbers and the semicolon separates arguments.
const LatexLineContext comma = DecimalComma();
constexpr LatexMode math = LatexMode::Math;
constexpr LatexMode text = LatexMode::Text;

TEST(LatexNamePasses, Superscripts) {
  // The exponent runs up to the next operator, blank or marker, so x^+1 gives empty braces.
  // Parentheses around an exponent are replaced by the braces, and nested powers are raised inside
  // them.
  ExpectCases([](const std::string& s) { return TranslateSuperscripts(s, math, '^', point); },
              {{"x^2*y", "x^{2}*y"},
               {"x^(a+b)", "x^{a+b}"},
               {"y = 2*x^2", "y = 2*x^{2}"},
               {"x^", "x^{}"},
               {"x^+1", "x^{}+1"},
               {"x^(a^b)", "x^{a^{b}}"},
               {"f(x^2)", "f(x^{2})"},
               {"x^y\\", "x^{y}\\"},
               {"x^a<1D>b", "x^{a}<1D>b"}});
  // With '|' as the sign, the raised part also ends at an underscore or a bracket, which leaves
  // the subscript or index after it for other passes.
  ExpectCases([](const std::string& s) { return TranslateSuperscripts(s, math, '|', point); },
              {{"h|o", "h^{o}"}, {"h|o_2", "h^{o}_2"}, {"h|o[3]", "h^{o}[3]"}});
  ExpectCases([](const std::string& s) { return TranslateSuperscripts(s, text, '^', point); },
              {{"x^2 m", "x$^{2}$ m"}});
}

TEST(LatexNamePasses, Subscripts) {
  // The pass takes no context, so it cannot know the separator. It leaves a marker for the second
  // underscore, which CommonTail turns into T_{sat,2} or T_{sat;2}.
  for (const LatexLineContext& context : {point, comma}) {
    const std::string separator(1, context.ArgSeparator);
    EXPECT_EQ(CommonTail(TranslateSubscripts("T_sat_2", math), context),
              "T_{sat" + separator + "2}");
  }
  EXPECT_EQ(CommonTail(TranslateSubscripts("T_infinity", math), point), "T_{\\infty}");
  ExpectCases([](const std::string& s) { return TranslateSubscripts(s, math); },
              {{"T_sat", "T_{sat}"},
               {"h_1 + x_2", "h_{1} + x_{2}"},
               {"A_[2]", "A_{<18>2}"},
               {"A_x[2]+1", "A_{x<18>2}+1"},
               {"a_ b", "a b"},
               {"T_(x)", "T_{(x})"},
               {"m_$x", "m_{x}"}});
  ExpectCases([](const std::string& s) { return TranslateSubscripts(s, text); },
              {{"T_sat is hot", "T$_{sat}$ is hot"}, {"T_in$", "T$_{in}$$"}});
}

TEST(LatexNamePasses, ArrayIndices) {
  // Nested indices become nested braces, quoted text is left alone, and so is a bracket that is
  // never closed. The <1E> byte comes back as a plain opening bracket.
  ExpectCases([](const std::string& s) { return TranslateArrayIndices(s, point); },
              {{"X[3]", "X_{3}"},
               {"X[A[2]]", "X_{A_{2}}"},
               {"X_{3}[2]", "X_{3},2]"},
               {"X_{a}[2]", "X_{a}_{2}"},
               {"s = 'a[1]' + X[1]", "s = 'a[1]' + X_{1}"},
               {"X[", "X["},
               {"<1E>m]", "[m]"}});
}

TEST(LatexNamePasses, GreekNames) {
  // Capitals throughout select the capital letter where LaTeX has one, so DELTA gives \Delta but
  // Delta gives \delta, and ALPHA still gives \alpha. DELTA may be joined to a following name,
  // which is then kept with it in braces; BETAX is not split. Names are matched whole, so the eta
  // inside theta and zeta is not replaced again.
  ExpectCases([](const std::string& s) { return TranslateGreekNames(s, math, point); },
              {{"DELTAP", "{\\Delta P}"},
               {"x = DELTAT_1 + 2", "x = {\\Delta T}_1 + 2"},
               {"Delta", "\\delta"},
               {"DELTA", "\\Delta"},
               {"ALPHA", "\\alpha"},
               {"BETAX", "BETAX"},
               {"JTHETA", "\\varphi"},
               {"GAMMA_(x)", "\\Gamma(x)"},
               {"beta", "\\beta"},
               {"theta+zeta*eta", "\\theta+\\zeta*\\eta"},
               {"PI_2", "\\pi_2"},
               {"h|mu", "h|\\mu"},
               {"x = epsilon/Upsilon", "x = \\epsilon/\\upsilon"}});
  ExpectCases([](const std::string& s) { return TranslateGreekNames(s, text, point); },
              {{"alpha of DELTAT", "$\\alpha$ of ${\\Delta T}$"}});
}

TEST(LatexNamePasses, AccentsAndPrimes) {
  ExpectCases(
      [](const std::string& s) { return TranslateAccent(s, "_dot", "\\dot ", math, point); },
      {{"m_dot", "\\dot {m}"}, {"Q = m_dot*h", "Q = \\dot {m}*h"}, {"_dot", "_dot"}});
  ExpectCases([](const std::string& s) { return TranslateAccent(s, "_dot", "\\dot", text, point); },
              {{"mass flow m_dot", "mass flow $\\dot{m}$"}});
  // The suffix is found in any mix of case, but only at the end of a name: a following letter or
  // index prevents the change.
  ExpectCases(TranslatePrimes, {{"h_PRIME", "h'"},
                                {"h_DPRIME", "h''"},
                                {"h_tprime+h_Prime", "h'''+h'"},
                                {"h_PRIMEx", "h_PRIMEx"},
                                {"h_PRIME[2]", "h_PRIME[2]"}});
}

TEST(LatexNamePasses, ExponentNumbers) {
  // The exponent loses its plus sign and leading zeros, so E-03 becomes -3 and e+05 becomes 5. The
  // digits in x2E5 belong to a name and stay. The flag chooses between a power of ten and an
  // upright E.
  ExpectCases([](const std::string& s) { return TranslateExponentNumbers(s, false, point); },
              {{"1.5E-03", "1.5\\times 10^{-3}"},
               {"2e+05", "2\\times 10^{5}"},
               {"x = 3E0", "x = 3\\times 10^{0}"},
               {"x2E5", "x2E5"},
               {"Energy = 1E3", "Energy = 1\\times 10^{3}"}});
  ExpectCases([](const std::string& s) { return TranslateExponentNumbers(s, true, point); },
              {{"1.5E-03", "1.5\\mbox{E-3}"}, {"1.5e3", "1.5\\mbox{E3}"}});
  EXPECT_EQ(TranslateExponentNumbers("1,5E-03", false, comma), "1,5\\times 10^{-3}");
}

TEST(LatexNamePasses, ProtectSpecialChars) {
  // Protecting swaps each character for a single control byte, which keeps other passes from
  // reading it as markup. Restoring does not give back the input but the escaped LaTeX form, so
  // a$b ends as a\$b.
  const std::string protectedText = ProtectSpecialChars("a$b%c#d&e{f}", ProtectDirection::Protect);
  EXPECT_EQ(protectedText, Marked("a<0E>b<0F>c<10>d<11>e<12>f<13>"));
  EXPECT_EQ(ProtectSpecialChars(protectedText, ProtectDirection::Restore),
            "a\\$b\\%c\\#d\\&e\\{f\\}");
  // A special character that ends the text is not protected, whether it is the only one or follows
  // others.
  EXPECT_EQ(ProtectSpecialChars("a = b + &", ProtectDirection::Protect), "a = b + &");
  EXPECT_EQ(ProtectSpecialChars("a&b&", ProtectDirection::Protect), Marked("a<11>b&"));
}

TEST(LatexNamePasses, WordsSeparatorsAndArguments) {
  // Names of two or more letters are wrapped, single letters are not, and names inside an index or
  // braces are skipped. A blank is added at the end of the text even when nothing is wrapped.
  ExpectCases([](const std::string& s) { return MarkLongNames(s, point); },
              {{"Rate = a", "\\V{Rate}  = a "},
               {"X[Rate]", "X[Rate] "},
               {"y = \\sqrt{Flow}", "y = \\sqrt{Flow} "},
               {"{Rate} = Flow", "{Rate} = \\V{Flow}  "},
               {"x = \\SC{Some text} + ab", "x = \\SC{Some text} + \\V{ab}  "},
               {"2ab", "2\\V{ab}  "}});
  ExpectCases([](const std::string& s) { return SpaceArgumentSeparators(s, point); },
              {{"f(a,b)", "f(a,\\ b)"}});
  EXPECT_EQ(SpaceArgumentSeparators("f(a;b)", comma), "f(a;\\ b)");
  // Only the name to the left of an equals sign is set upright, and the arguments of INTERPOLATE
  // are exempt.
  ExpectCases([](const std::string& s) { return TranslateNamedArguments(s, point); },
              {{"h(Water,T=T1)", "h(Water,\\mbox{T}=T1)"},
               {"h(Water,\\V{Tx}=T1,P=2)", "h(Water,\\mbox{{Tx}}=T1,\\mbox{P}=2)"},
               {"y = INTERPOLATE(T,x=1)", "y = INTERPOLATE(T,x=1)"},
               {"f(a,b)", "f(a,b)"}});
  ExpectCases(EscapeDollarBeforeBrace, {{"\\mbox{Chr$}", "\\mbox{Chr\\$}"}, {"$x", "$x"}});
  ExpectCases(TranslateDerivativeNames,
              {{"\\V{dT<1B>dt} ", "\\V{\\mbox{\\rm d}T/\\mbox{\\rm d}t} "}, {"a<1B>b", "a/b"}});
  EXPECT_EQ(TranslateRingA("\xE5", math), "\\mbox{\\aa}");
  EXPECT_EQ(TranslateRingA("\xE5", text), "\\aa");
}

TEST(LatexNamePasses, EmptyTextStaysEmpty) {
  // Lambdas bind the extra arguments so that passes with different signatures fit one list.
  const std::vector<Pass> passes = {
      [](const std::string& s) { return ProtectSpecialChars(s, ProtectDirection::Protect); },
      [](const std::string& s) { return ProtectSpecialChars(s, ProtectDirection::Restore); },
      [](const std::string& s) { return TranslateGreekNames(s, math, point); },
      [](const std::string& s) { return TranslateSuperscripts(s, math, '^', point); },
      TranslatePrimes,
      [](const std::string& s) { return TranslateAccent(s, "_dot", "\\dot ", math, point); },
      EscapeDollarBeforeBrace,
      [](const std::string& s) { return TranslateSubscripts(s, text); },
      [](const std::string& s) { return TranslateArrayIndices(s, point); },
      [](const std::string& s) { return SpaceArgumentSeparators(s, point); },
      [](const std::string& s) { return TranslateExponentNumbers(s, false, point); },
      TranslateDerivativeNames,
      [](const std::string& s) { return TranslateRingA(s, math); },
      [](const std::string& s) { return TranslateNamedArguments(s, point); },
      [&](const std::string& s) { return MarkLongNames(s, point); },
      [](const std::string& s) { return TranslateColumnHeading(s, 255, math); },
      [](const std::string& s) { return SubscriptInText(s, 255); },
  };
  for (const Pass& pass : passes) EXPECT_EQ(pass(""), "");
}

TEST(LatexNamePasses, RepetitionIsBounded) {
  // No digit comes before any E here, so nothing may change however long the run is.
  EXPECT_EQ(TranslateExponentNumbers(std::string(200, 'E'), false, point), std::string(200, 'E'));

  std::string numbers, expected;
  for (int k = 1; k <= 27; ++k) {
    numbers += " 1E2";
    expected += k <= 26 ? " 1\\times 10^{2}" : " 1E2";
  }
  EXPECT_EQ(TranslateExponentNumbers(numbers, false, point), expected);

  // Separators have their own limit: 51 of the 100 commas get a space and the other 49 stay bare.
  const std::string spaced = SpaceArgumentSeparators(std::string(100, ','), point);
  std::string first51;
  for (int k = 0; k < 51; ++k) first51 += ",\\ ";
  EXPECT_EQ(spaced, first51 + std::string(49, ','));
}

TEST(LatexNamePasses, TableHeadings) {
  EXPECT_EQ(TranslateColumnHeading("T (C)", 255, math), "T\\; \\left( C \\right) ");
  // The limit applies to the translated text, not the input: the five characters of T (C) grow
  // past 8, and the cut may fall in the middle of a macro.
  EXPECT_EQ(TranslateColumnHeading("T (C)", 8, math), "T\\; \\lef");
  EXPECT_EQ(TranslateColumnHeading("5%", 255, math), "5\\%");
  EXPECT_EQ(TranslateColumnHeading("m_dot", 255, math), "m\\dot ");
  EXPECT_EQ(TranslateColumnHeading("m_dot", 255, text), "m_dot");
  EXPECT_EQ(SubscriptInText("T_in & out", 255), "T{$_{in}$} \\& out");
  EXPECT_EQ(SubscriptInText("T_in & out", 6), "T{$_{i");
}

}  // namespace
}  // namespace zol::test
