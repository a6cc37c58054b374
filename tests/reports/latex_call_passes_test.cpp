/*
 * Checks the passes that turn calls and quotients in a line of equation text into LaTeX:
 * fractions, function and property names, factorials, unit conversions, integrals, sums and roots.
 * Most tests give ExpectCases a table of inputs and expected outputs, where <XX> stands for one
 * marker byte. The passes are called one at a time, but their inputs already have the shape that
 * other passes leave: function names come out as \mbox{...}<1C>(x)<1D>, and the sum pass looks for
 * its call between those same markers. User functions, external routines and the units table are
 * global, so a test that depends on them fills them before it calls a pass.
 */
#include "reports/latex_call_passes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model.h"
#include "reports/latex_name_passes.h"
#include "solver/external_routines.h"
#include "tests/reports/latex_cases.h"
#include "tests/support/units_table.h"
#include "units/unit_conversion.h"

namespace zol::test {
namespace {

// Puts a user function into the global table, which takes over the record. NUserFunctions is
// raised to the highest slot used and never lowered, so filling slot 1 after slot 3 would leave it
// at 3. UCName must hold the upper-case form of the same name.
void AddUserFunction(int slot, const std::string& name) {
  auto routine = std::make_unique<UserFunctionRec>();
  routine->Name = name;
  routine->UCName = UpperCase(name);
  UserFunctions.Replace(slot, std::move(routine));
  NUserFunctions = std::max(NUserFunctions, slot);
}

// Returns the factor as the converter itself writes it, so expectations built from it do not
// depend on how many digits it prints. ErrorState is cleared because some callers ask for
// impossible conversions, such as m to kg, and still want the text.
std::string Factor(const std::string& from, const std::string& to) {
  Extended factor = 1;
  std::string text;
  UnitConversionFactor(from, to, factor, text);
  ErrorState = 0;
  return text;
}

// A quotient of two plain names stays on one line, while a number or a parenthesised group on
// either side gives a \frac that drops the parentheses. Chains group from the left: (a+b)/c/d
// first becomes a fraction over c, and that whole fraction is then the numerator over d. A slash
// with nothing after it is left alone. In Ex-1/y the E belongs to a name, so -1 is not read as its
// exponent.
TEST(LatexCallPasses, Fractions) {
  ExpectCases([](const std::string& s) { return TranslateFractions(s, point); },
              {{"z = a/b", "z = a/b"},
               {"z = (a+b)/c", "z = \\frac {a+b}{ c }"},
               {"z = Rate/Flow", "z = \\V{Rate}/\\V{Flow}"},
               {"z = (a+b)/c/d", "z = \\frac {\\frac {a+b}{ c }}{ d }"},
               {"z = f(a/b)", "z = f(a/b)"},
               // Blanks do not end a denominator: "x_1 " is no simple operand.
               {"z = 2/x_1 + (x^{2})/(2*y)", "z = \\frac {2}{ x_1  }+ \\frac {x^{2}}{ 2*y }"},
               {"z = 1/", "z = 1/"},
               // The sign of an exponent belongs to its number.
               {"z = x/2E-5 + 1", "z = \\frac {x}{ 2E-5  }+ 1"},
               {"z = 1.5e+3/(a+b)", "z = \\frac {1.5e+3}{ a+b }"},
               {"z = Ex-1/y", "z = Ex-1/y"}});
}

// A name counts as a call only when it stands alone and has a complete argument list: xcos(2), the
// variable cos and the unclosed exp( all stay. The <1C> and <1D> markers enclose the arguments and
// nest with them, as in sin(cos(x)). <0E> is the byte that ProtectSpecialChars writes for a dollar
// sign, so String<0E> is String$.
TEST(LatexCallPasses, FunctionNames) {
  AddUserFunction(1, "f");
  AddUserFunction(2, "alpha");
  // Registered names match by the part before the underscore: g_ is found as g(x), and LIB_FN
  // below as LIB(2). The user function alpha is deliberately in the table too, yet its call is
  // expected to stay unwrapped.
  AddUserFunction(3, "g_");
  ExternalFunctions.push_back({});
  ExternalFunctions.back().Name = "EXTF";
  ExternalFunctions.push_back({});
  ExternalFunctions.back().Name = "LIB_FN";
  ExternalProcedures.push_back({});
  ExternalProcedures.back().Name = "EXTP";
  ExpectCases([](const std::string& s) { return TranslateFunctionNames(s, point); },
              {{"sin(x)", "\\sin<1C>(x)<1D>"},
               {"cos(x)", "\\mbox{Cos}<1C>(x)<1D>"},
               {"Bessel_J0(x)", "J_0 <1C>(x)<1D>"},
               {"BesselJ(1, x)", "J<1C>(1, x)<1D>"},
               {"y = arccos(x) + cos(z)", "y = \\arccos<1C>(x)<1D> + \\mbox{Cos}<1C>(z)<1D>"},
               {"y = sinh  (x)", "y = \\sinh<1C>(x)<1D>"},
               {"y = sin(cos(x))", "y = \\sin<1C>(\\mbox{Cos}<1C>(x)<1D>)<1D>"},
               {"cos = xcos(2)", "cos = xcos(2)"},
               {"y = exp(", "y = exp("},
               {"T = ConvertTemp(C,F,T1)", "T = \\mbox{ConvertTemp}<1C>(C,F,T1)<1D>"},
               {"s = String<0E>(x)", "s = \\mbox{String$}<1C>(x)<1D>"},
               {"y = f(x) + alpha(x)", "y = \\F{f}<1C>(x)<1D> + alpha(x)"},
               {"y = g(x)", "y = \\F{g}<1C>(x)<1D>"},
               {"y = EXTF(x) + LIB(2)", "y = \\F{Extf}<1C>(x)<1D> + \\F{Lib}<1C>(2)<1D>"},
               {"CALL EXTP(x:y)", "CALL \\F{EXTP}<1C>(x:y)<1D>"}});
}

// Parentheses are dropped around a single name but kept around an expression, since N-1! would
// mean something else. Without a closed argument list, or inside a longer name, the word stays as
// it is.
TEST(LatexCallPasses, Factorials) {
  ExpectCases([](const std::string& s) { return TranslateFactorial(s, point); },
              {{"FACTORIAL(N)", "N!"},
               {"x = factorial (N-1)*2", "x = (N-1)!*2"},
               {"FACTORIAL N", "FACTORIAL N"},
               {"x = MyFACTORIAL(N)", "x = MyFACTORIAL(N)"},
               {"x = FACTORIAL", "x = FACTORIAL"},
               {"x = FACTORIAL(N", "x = FACTORIAL(N"}});
  // One run rewrites at most eleven factorials, so the twelfth call in the line must come through
  // unchanged.
  std::string calls, expected;
  for (int k = 1; k <= 12; ++k) {
    calls += "+FACTORIAL(N)";
    expected += k <= 11 ? "+N!" : "+FACTORIAL(N)";
  }
  EXPECT_EQ(TranslateFactorial(calls, point), expected);
}

TEST(LatexCallPasses, Convert) {
  // The units table has to be loaded first, since both the pass and Factor take their conversion
  // factors from it.
  LoadShippedUnitsTable();
  // The marker byte is kept in a string of its own because a hex escape takes in every hex digit
  // that follows: written in one literal with a following 1, it would become a different escape.
  const std::string bar = "\x16";
  EXPECT_EQ(TranslateConvert("Converter = 2", point), "Converter = 2");
  EXPECT_EQ(TranslateConvert("x = CONVERT(m,ft)", point),
            "x = \\rm { \\left" + bar + Factor("m", "ft") + "\\ \\frac {\\rm{ft}}{\\rm{m}}\\right" +
                bar + "}");
  // A factor's exponent is written as a power of ten (whatever digits the
  // conversion gives the mantissa), and the minus sign of a negative one
  // stays a minus sign.
  const std::string small = TranslateConvert("x = convert (mm, km)", point);
  // Makes sure that the factor from mm to km really is written with an exponent; otherwise the
  // power-of-ten check below would be looking for something the converter never produced.
  ASSERT_NE(Factor("mm", "km").find_first_of("Ee"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix
  // alone and leaves the remaining mantissa digits open.
  EXPECT_EQ(small.rfind("x = \\rm { \\left" + bar + "1", 0), 0u) << small;
  EXPECT_NE(small.find("\\times 10^(-6)\\ \\frac {\\rm{km}}{\\rm{mm}}\\right" + bar + "}"),
            std::string::npos)
      << small;
  const std::string large = TranslateConvert("CONVERT(km,mm)", point);
  EXPECT_NE(large.find("\\times 10^(6)\\ \\frac {\\rm{mm}}{\\rm{km}}"), std::string::npos) << large;
  // CONVERTTEMP begins with the same letters but is a different function, so only its spelling
  // changes and no factor is worked out.
  EXPECT_EQ(TranslateConvert("T = CONVERTTEMP(C,F,T1)", point), "T = ConvertTemp(C,F,T1)");
  // An error of the conversion is cleared; the factor text it gave is written.
  EXPECT_EQ(TranslateConvert("CONVERT(m,kg)", point), "\\rm { \\left" + bar + Factor("m", "kg") +
                                                          "\\ \\frac {\\rm{kg}}{\\rm{m}}\\right" +
                                                          bar + "}");
  EXPECT_EQ(ErrorState, 0);
  // An empty source unit counts as 1, and the target unit is then written beside the factor
  // instead of in a \frac.
  EXPECT_EQ(TranslateConvert("CONVERT(,ft)", point),
            "\\rm { \\left" + bar + Factor("1", "ft") + "\\ {\\rm ft} \\right" + bar + "}");
}

TEST(LatexCallPasses, ConvertCompoundUnits) {
  // Factors worked out by hand from the units table's entries (Btu 1055.056 J,
  // lbm 0.453592374 kg, R 0.55555556 K, ft 0.3048 m, hr 3600 s).  A "-" joining units is
  // a product point; a negative exponent is put in parentheses whole, for
  // the superscript pass.
  LoadShippedUnitsTable();
  // For the first case, 1000/1055.056 * 0.453592374 * 0.55555556 gives 0.238845867. The <1F> byte
  // stands where a unit had its own slash, so the only \frac is the one of target over source
  // unit.
  ExpectCases(
      [](const std::string& s) { return TranslateConvert(s, point); },
      {{"CONVERT(kJ/kg-K, BTU/lbm-R)",
        "\\rm { \\left<16>0.238845867\\ \\frac {\\rm{BTU<1F>lbm \\cdot R}}"
        "{\\rm{kJ<1F>kg \\cdot K}}\\right<16>}"},
       {"CONVERT(kJ/kg-K, J/g-K)",
        "\\rm { \\left<16>1\\ \\frac {\\rm{J<1F>g \\cdot K}}{\\rm{kJ<1F>kg \\cdot K}}\\right<16>}"},
       {"CONVERT(m^2, ft^2)",
        "\\rm { \\left<16>10.7639104\\ \\frac {\\rm{ft^2}}{\\rm{m^2}}\\right<16>}"},
       {"CONVERT(W/m^2-K, Btu/hr-ft^2-R)",
        "\\rm { \\left<16>0.17611016\\ \\frac {\\rm{Btu<1F>hr \\cdot ft^2 \\cdot R}}"
        "{\\rm{W<1F>m^2 \\cdot K}}\\right<16>}"},
       {"CONVERT(m^-1, ft^-1)",
        "\\rm { \\left<16>0.3048\\ \\frac {\\rm{ft^(-1)}}{\\rm{m^(-1)}}\\right<16>}"},
       {"CONVERT(kg*m^-3, g*cm^-3)",
        "\\rm { \\left<16>0.001\\ \\frac {\\rm{g*cm^(-3)}}{\\rm{kg*m^(-3)}}\\right<16>}"},
       {"x = MyCONVERT(m,ft) + yconvert (m,ft)", "x = MyCONVERT(m,ft) + yconvert (m,ft)"}});
  EXPECT_EQ(ErrorState, 0);
  // The superscript pass that follows raises the whole exponent.
  const std::string raised = TranslateSuperscripts(TranslateConvert("CONVERT(m^-1, ft^-1)", point),
                                                   LatexMode::Math, '^', point);
  EXPECT_NE(raised.find("\\frac {\\rm{ft^{-1}}}{\\rm{m^{-1}}}"), std::string::npos) << raised;
}

TEST(LatexCallPasses, PropertyNames) {
  // These inputs already have \left( and \right) for their parentheses. The substance, which is
  // the first argument, is wrapped in \F{}; when it is the only argument, the blank before \right)
  // ends up inside the braces.
  ExpectCases(
      [](const std::string& s) { return TranslatePropertyNames(s, point); },
      {{"Enthalpy \\left( Water, T=T1 \\right) ", "\\enthalpy \\left(\\F{Water}, T=T1 \\right) "},
       {"Phase<0E> \\left( Water, T=T1 \\right) ", "\\phasestr \\left(\\F{Water}, T=T1 \\right) "},
       {"T_sat \\left( R134a, P=P1 \\right) ", "\\tsat \\left(\\F{R134a}, P=P1 \\right) "},
       {"\\sigma_LJ \\left( N2 \\right) ", "\\sigmalj \\left(\\F{N2 }\\right) "},
       {"Enthalpy = 3", "Enthalpy = 3"},
       // Variables named like a property function, or ending in one, are no calls.
       {"z = \\sin<1C> \\left( Density \\right) <1D>+Pressure \\geq 2",
        "z = \\sin<1C> \\left( Density \\right) <1D>+Pressure \\geq 2"},
       {"y = MyCp \\left( x \\right) +Cp \\left( Air \\right) ",
        "y = MyCp \\left( x \\right) +\\cp \\left(\\F{Air }\\right) "}});
}

TEST(LatexCallPasses, Integrals) {
  // The flag is appended to the text so that one string comparison checks both results. A fifth
  // argument, the step size, is dropped from the output, and a sum as integrand gets brackets so
  // that the differential applies to all of it. The $INTEGRALTABLE directive changes only its
  // spacing and leaves the flag false.
  const auto integral = [](const std::string& s) {
    bool rewrote = false;
    std::string out = TranslateIntegral(s, point, rewrote);
    return out + (rewrote ? "|rewrote" : "");
  };
  ExpectCases(integral,
              {{"INTEGRAL \\left( f,x,0,1 \\right) ", "\\int_{0}^{1 }  f\\mbox{\\ d}x |rewrote"},
               {"INTEGRAL \\left( f, x, 0, 1 \\right) ", "\\int_{0}^{1 }  f\\mbox{\\ d}x |rewrote"},
               {"INTEGRAL \\left( a+b,x,0,1 \\right) ",
                "\\int_{0}^{1 } \\left[  a+b \\right]\\mbox{\\ d}x |rewrote"},
               {"INTEGRAL \\left( f,x,0,1,0.1 \\right) ", "\\int_{0}^{1}  f\\mbox{\\ d}x |rewrote"},
               {"INTEGRAL \\left( f,x,0, \\left( a \\right)  \\right) ",
                "\\int_{0}^{\\left( a \\right)  }  f\\mbox{\\ d}x |rewrote"},
               {"INTEGRAL \\left( f,x \\right) ", "\\int  f\\mbox{\\ d}x  |rewrote"},
               {"y = XINTEGRAL \\left( f,x \\right) ", "y = XINTEGRAL \\left( f,x \\right) "},
               {"$INTEGRALTABLE t,0,1", "$INTEGRALTABLE\\   t,0,1"}});
  // The second call is rewritten first; two runs rewrite both.
  bool rewrote = false;
  const std::string twice =
      "y = INTEGRAL \\left( f,x,0,1 \\right) +INTEGRAL \\left( g,t,0,2 \\right) ";
  const std::string once = TranslateIntegral(twice, point, rewrote);
  EXPECT_EQ(once, "y = INTEGRAL \\left( f,x,0,1 \\right) +\\int_{0}^{2 }  g\\mbox{\\ d}t ");
  EXPECT_EQ(TranslateIntegral(once, point, rewrote),
            "y = \\int_{0}^{1 }  f\\mbox{\\ d}x +\\int_{0}^{2 }  g\\mbox{\\ d}t ");
  EXPECT_TRUE(rewrote);
}

// The call is rewritten only when it has three arguments and the second assigns a start value, so
// X[1..3] and a bare i are left alone. The <1C> marker moves in front of \sum, which puts the
// operator and its limits inside the marked range. A term such as a+b is parenthesised, because
// otherwise the sum would seem to cover only a.
TEST(LatexCallPasses, SumsAndProducts) {
  const auto sum = [](const std::string& s) { return TranslateSumProduct(s, "SUM", point); };
  ExpectCases(sum, {{"y = \\mbox{Sum}<1C> \\left( x^i, i=1, N \\right) <1D>",
                     "y = <1C>\\sum \\limits_{ i=1}^{ N }  x^i <1D>"},
                    {"y = \\F{SUM}<1C> \\left( x^i, i=1, N \\right) <1D>",
                     "y = <1C>\\sum \\limits_{ i=1}^{ N }  x^i <1D>"},
                    {"y = \\mbox{Sum}<1C> \\left( a+b, i=1, N \\right) <1D>",
                     "y = <1C>\\sum \\limits_{ i=1}^{ N } ( a+b) <1D>"},
                    {"y = \\mbox{Sum}<1C> \\left( X[1..3] \\right) <1D>",
                     "y = \\mbox{Sum}<1C> \\left( X[1..3] \\right) <1D>"},
                    {"y = \\mbox{Sum}<1C> \\left( x, i, N \\right) <1D>",
                     "y = \\mbox{Sum}<1C> \\left( x, i, N \\right) <1D>"}});
  EXPECT_EQ(TranslateSumProduct(Marked("\\mbox{Product}<1C> \\left( x, i=1, N \\right) <1D>"),
                                "PRODUCT", point),
            Marked("<1C>\\prod \\limits_{ i=1}^{ N }  x <1D>"));
  // One call a line.
  const std::string two =
      Marked("\\F{SUM}<1C> \\left( x, i=1, N \\right) +\\F{SUM}<1C> \\left( y, j=1, M \\right) ");
  EXPECT_EQ(TranslateSumProduct(two, "SUM", point),
            Marked("<1C>\\sum \\limits_{ i=1}^{ N }  x +\\F{SUM}<1C> \\left( y, j=1, M \\right) "));
}

// Only the first root loses its parentheses, and only the outermost pair: a doubled pair keeps its
// inner one, and the blanks around the removed pair stay. Parentheses without a root are
// untouched.
TEST(LatexCallPasses, RootParentheses) {
  EXPECT_EQ(StripRootParentheses("\\sqrt \\left( \\left( a \\right) \\right) "),
            "\\sqrt  \\left( a \\right)  ");
  EXPECT_EQ(StripRootParentheses("\\sqrt{ \\left( x \\right) }+\\sqrt{ \\left( y \\right) }"),
            "\\sqrt{  x  }+\\sqrt{ \\left( y \\right) }");
  EXPECT_EQ(StripRootParentheses("\\left( x \\right) "), "\\left( x \\right) ");
}

// Both passes stop after 26 calls of one name, so the 27th has to survive exactly as it was typed.
TEST(LatexCallPasses, CallsOfOneNameAreBounded) {
  std::string calls, expected;
  for (int k = 1; k <= 27; ++k) {
    calls += "+sin(x)";
    expected += k <= 26 ? Marked("+\\sin<1C>(x)<1D>") : "+sin(x)";
  }
  EXPECT_EQ(TranslateFunctionNames(calls, point), expected);
  std::string properties, macros;
  for (int k = 1; k <= 27; ++k) {
    properties += "+Cp \\left( Air \\right) ";
    macros += k <= 26 ? "+\\cp \\left(\\F{Air }\\right) " : "+Cp \\left( Air \\right) ";
  }
  EXPECT_EQ(TranslatePropertyNames(properties, point), macros);
}

TEST(LatexCallPasses, EmptyTextStaysEmpty) {
  // Starts as true so that the check below proves that the integral pass resets the flag itself,
  // even when there is no text to work on.
  bool rewrote = true;
  EXPECT_EQ(TranslateFactorial("", point), "");
  EXPECT_EQ(TranslateConvert("", point), "");
  EXPECT_EQ(TranslateFractions("", point), "");
  EXPECT_EQ(TranslateFunctionNames("", point), "");
  EXPECT_EQ(TranslatePropertyNames("", point), "");
  EXPECT_EQ(TranslateIntegral("", point, rewrote), "");
  EXPECT_FALSE(rewrote);
  EXPECT_EQ(TranslateSumProduct("", "SUM", point), "");
  EXPECT_EQ(StripRootParentheses(""), "");
}

}  // namespace
}  // namespace zol::test
