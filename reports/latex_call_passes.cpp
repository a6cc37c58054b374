#include "reports/latex_call_passes.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/function_table.h"
#include "core/model.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "solver/external_routines.h"
#include "units/unit_conversion.h"
#include "reports/latex_text_helpers.h"

namespace zol {

namespace {

constexpr int MaxFactorials = 11;
constexpr int MaxCallsPerName = 26;

bool IsOpening(char c) { return c == '(' || c == '[' || c == '{' || c == LatexUnitBracket; }
bool IsClosing(char c) { return c == ')' || c == ']' || c == '}'; }

// A call's name may follow these.
bool MayPrecedeCall(char c, const LatexLineContext& context) {
  return IsIn(context.TermDelimiters, c) || c == LatexArgumentOpen || c == LatexArgumentClose;
}

bool PrecededByTermDelimiter(const std::string& text, std::size_t pos,
                             const LatexLineContext& context) {
  return pos == 0 || IsIn(context.TermDelimiters, text[pos - 1]);
}

std::string Capitalised(const std::string& name) {
  std::string out = LowerCase(name);
  if (!out.empty()) out[0] = UpperCase(out.substr(0, 1))[0];
  return out;
}

// The first argument separator at or after from outside parentheses and
// braces, before the ")" that closes the list; npos when there is none.
std::size_t NextArgument(const std::string& text, std::size_t from, char separator) {
  int depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (depth == 0 && c == separator) return i;
    if (c == '(' || c == '{') ++depth;
    if (c == ')' || c == '}') {
      if (depth == 0) return std::string::npos;
      --depth;
    }
  }
  return std::string::npos;
}

// The ")" that closes a list whose arguments begin at from; npos when none.
std::size_t ListEnd(const std::string& text, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && depth-- == 0) return i;
  }
  return std::string::npos;
}

std::size_t SkipBlanks(const std::string& text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

// A last argument read up to the call's ")" without the "\right" the
// parentheses pass wrote before it.
std::string WithoutRight(std::string argument) {
  const std::string right = "\\right";
  if (argument.size() >= right.size() &&
      argument.compare(argument.size() - right.size(), right.size(), right) == 0)
    argument.resize(argument.size() - right.size());
  return argument;
}

// --- Calls ---------------------------------------------------------------

// Where a call of a name stands: the name, its "(" and the matching ")".
struct CallPlace {
  std::size_t Name = std::string::npos;
  std::size_t Open = 0;
  std::size_t Close = 0;
};

// Each call pass looks at most `limit` times for the upper-case name.  An
// occurrence that is no call (a letter before it, no "(" after it) is broken
// by 0x0C so that the next look passes over it; a call goes to rewrite,
// which must take the name out of the text.  The breaks are deleted at the
// end.  The looking stops when a name ends the text.
template <typename Rewrite>
void RewriteEachCall(std::string& text, const std::string& upperName, int limit,
                     const LatexLineContext& context, Rewrite rewrite) {
  for (int n = 0; n < limit; ++n) {
    CallPlace call;
    call.Name = FindNoCase(text, upperName);
    if (call.Name == std::string::npos) break;
    if (call.Name > 0 && !MayPrecedeCall(text[call.Name - 1], context)) {
      text.insert(call.Name + 1, 1, LatexNotACall);
      continue;
    }
    call.Open = SkipBlanks(text, call.Name + upperName.size());
    if (call.Open == text.size()) break;
    call.Close = text[call.Open] == '(' ? MatchingClose(text, call.Open) : std::string::npos;
    if (call.Close == std::string::npos) {
      text.insert(call.Name, 1, LatexNotACall);
      continue;
    }
    rewrite(call);
  }
  EraseAll(text, LatexNotACall);
}

// Rewrites up to 26 calls of the upper-case name: the name becomes
// replacement, the "(" becomes 0x1C "(" and its ")" becomes ")" 0x1D; with
// bracesOnly the parentheses go, as the replacement draws its own (|x|).
void RewriteCalls(std::string& text, std::string upperName, const std::string& replacement,
                  const LatexLineContext& context, bool bracesOnly = false) {
  std::replace(upperName.begin(), upperName.end(), '$', LatexProtectedDollar);
  if (FindNoCase(text, upperName) == std::string::npos) return;
  const std::string open = bracesOnly ? "" : "(", close = bracesOnly ? "" : ")";
  RewriteEachCall(text, upperName, MaxCallsPerName, context, [&](const CallPlace& call) {
    text.replace(call.Close, 1, close + LatexArgumentClose);
    text.replace(call.Open, 1, std::string(1, LatexArgumentOpen) + open);
    text.replace(call.Name, call.Open - call.Name, 1, LatexPlaceholder);
  });
  text = ReplaceAllNoCase(std::string(1, LatexPlaceholder), replacement, text);
}

// How a call of a built-in function is written; empty when it is not.
std::string BuiltinReplacement(const BuiltinFunctionRec& record) {
  const std::string& name = record.UCName;
  switch (record.TexStyle) {
    // The base of LOG10 is a subscript ("\log10" would set log 10), closed
    // by the blank as the Bessel names' are.
    case 1: return name == "LOG10" ? "\\log_10 " : "\\" + LowerCase(name);
    case 2: return "\\mbox{" + Capitalised(name) + "}";
    case -4: {
      const std::size_t underscore = name.find('_');
      if (underscore == std::string::npos || underscore + 2 >= name.size()) return {};
      return std::string(1, name[underscore + 1]) + "_" + name[underscore + 2] + " ";
    }
    case 4: return name.size() >= 7 ? name.substr(6, 1) : std::string();
    // ABS: the preamble's \abs draws the bars.
    case 3: return "\\" + LowerCase(name);
    default: return {};
  }
}

// An external routine's name as searched and written: cut before its first
// underscore.
std::string ExternalName(const std::string& name) { return name.substr(0, name.find('_')); }

// --- CONVERT -------------------------------------------------------------

// A unit string of a CONVERT call as the conversion reads it.
std::string UnitArgument(std::string unit) {
  const std::size_t dollar = unit.find(LatexProtectedDollar);
  if (dollar != std::string::npos) unit[dollar] = '$';
  const std::size_t percent = unit.find(LatexProtectedPercent);
  if (percent != std::string::npos) unit[percent] = '%';
  TrimLeft(unit);
  return unit;
}

// The factor from `from` to `to` as LaTeX, without touching a pending error.
std::string FactorText(const std::string& from, const std::string& to) {
  const int pendingError = ErrorState;
  const auto pendingArgs = ErrorArgs;
  const int pendingHelp = ErrorHelpContext;
  ErrorState = 0;
  Extended factor = 1;
  std::string text;
  UnitConversionFactor(from, to, factor, text);
  ErrorState = pendingError;
  ErrorArgs = pendingArgs;
  ErrorHelpContext = pendingHelp;

  const std::size_t e = text.find_first_of("Ee");
  if (e == std::string::npos) return text + "\\ ";
  std::string exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent[0] == '+') exponent.erase(0, 1);
  if (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
  if (exponent.size() > 2 && exponent[0] == '-' && exponent[1] == '0') exponent.erase(1, 1);
  const bool zero = exponent.find_first_not_of("+-0") == std::string::npos;
  const std::string mantissa = text.substr(0, e);
  return (zero ? mantissa : mantissa + "\\times 10^(" + exponent + ")") + "\\ ";
}

// A unit string as written in the factor: "/" kept inline, a "-" that joins
// two units as a product point, and a negative exponent in parentheses
// ("m^-1" gives "m^(-1)") so that the superscript pass raises all of it.
std::string WrittenUnit(const std::string& unit) {
  std::string out;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    if (unit[i] == '/') {
      out += LatexInlineSlash;
    } else if (unit[i] == '-' && i > 0 && unit[i - 1] == '^') {
      std::size_t end = i + 1;
      while (end < unit.size() && (IsDigit(unit[end]) || unit[end] == '.')) ++end;
      out += "(" + unit.substr(i, end - i) + ")";
      i = end - 1;
    } else if (unit[i] == '-') {
      out += " \\cdot ";
    } else {
      out += unit[i];
    }
  }
  return out;
}

std::string ConversionText(const std::string& fromArgument, const std::string& toArgument) {
  std::string from = UnitArgument(fromArgument), to = UnitArgument(toArgument);
  const bool noFromUnit = from.empty();
  if (from.empty()) from = "1";
  if (to.empty()) to = "1";
  const std::string factor = FactorText(from, to);
  const std::string bar(1, LatexConvertBar);
  if (noFromUnit) return " \\left" + bar + factor + "{\\rm " + WrittenUnit(to) + "} \\right" + bar;
  return " \\left" + bar + factor + "\\frac {\\rm{" + WrittenUnit(to) + "}}{\\rm{" +
         WrittenUnit(from) + "}}\\right" + bar;
}

// --- Fractions -----------------------------------------------------------

std::string WithoutEnclosingParentheses(const std::string& operand) {
  if (operand.size() >= 2 && operand.front() == '(' &&
      MatchingClose(operand, 0) == operand.size() - 1)
    return operand.substr(1, operand.size() - 2);
  return operand;
}

bool IsSimpleOperand(const std::string& operand, const LatexLineContext& context) {
  return operand.find_first_of(context.TermDelimiters) == std::string::npos;
}

// A simple operand that names a variable of two or more letters is marked.
std::string MarkedOperand(const std::string& operand, const LatexLineContext& context) {
  if (IsSimpleOperand(operand, context) && operand.size() >= 2 &&
      !IsNumberChar(operand[0], context) && operand.find_first_of("_|\\") == std::string::npos)
    return "\\V{" + operand + "}";
  return operand;
}

// True when the "+" or "-" at pos is the sign of a number's exponent
// (2E-5), which belongs to its operand.
bool IsExponentSign(const std::string& text, std::size_t pos, const LatexLineContext& context) {
  if ((text[pos] != '+' && text[pos] != '-') || pos < 2 ||
      (text[pos - 1] != 'E' && text[pos - 1] != 'e'))
    return false;
  std::size_t start = pos - 1;
  while (start > 0 && !IsIn(context.TermDelimiters, text[start - 1])) --start;
  return start < pos - 1 && std::all_of(text.begin() + start, text.begin() + pos - 1,
                                        [&](char c) { return IsNumberChar(c, context); });
}

// Start of the numerator of the "/" at slash.
std::size_t NumeratorStart(const std::string& text, std::size_t slash,
                           const LatexLineContext& context) {
  std::size_t start = slash;
  int depth = 0;
  while (start > 0) {
    const char c = text[start - 1];
    if (IsClosing(c)) {
      ++depth;
    } else if (IsOpening(c)) {
      if (depth == 0) break;
      --depth;
    } else if (depth == 0 && start != slash && c != '^' && IsIn(context.OperandDelimiters, c) &&
               !IsExponentSign(text, start - 1, context)) {
      break;
    }
    --start;
  }
  return SkipBlanks(text, start) < slash ? SkipBlanks(text, start) : start;
}

// End (one past) of the denominator of the "/" at slash.
std::size_t DenominatorEnd(const std::string& text, std::size_t slash,
                           const LatexLineContext& context) {
  std::size_t end = slash + 1;
  int depth = 0;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (IsOpening(c)) {
      ++depth;
    } else if (IsClosing(c)) {
      if (depth == 0) break;
      --depth;
    } else if (depth == 0 && c != '^' && c != ' ' && IsIn(context.OperandDelimiters, c) &&
               !IsExponentSign(text, end, context)) {
      break;
    }
  }
  return end;
}

// --- Property functions --------------------------------------------------

// \enthalpy, \tsat (first underscore dropped), \phasestr for PHASE$.
std::string PropertyMacro(const std::string& name) {
  std::string macro = LowerCase(name);
  const std::size_t underscore = macro.find('_');
  if (underscore != std::string::npos) macro.erase(underscore, 1);
  return "\\" + ReplaceAllNoCase("$", "str", macro);
}

// --- INTEGRAL, SUM and PRODUCT -------------------------------------------

// Start of the call to rewrite: the second of the calls when there are two.
std::size_t IntegralCall(const std::string& text, const LatexLineContext& context) {
  const std::string key = "INTEGRAL \\LEFT(";
  std::size_t first = std::string::npos;
  for (std::size_t pos = FindNoCase(text, key); pos != std::string::npos;
       pos = FindNoCase(text, key, pos + 1)) {
    if (!PrecededByTermDelimiter(text, pos, context)) continue;
    if (first != std::string::npos) return pos;
    first = pos;
  }
  return first;
}

// The enclosed form of an argument that holds "+" or "-".
std::string Enclosed(const std::string& argument, const char* open, const char* close) {
  return argument.find_first_of("+-") == std::string::npos ? argument : open + argument + close;
}

// The upper limit without a fifth argument (the step).
std::string WithoutStep(const std::string& upper, char separator) {
  std::size_t cut = std::string::npos;
  int depth = 0;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const char c = upper[i];
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == separator && depth == 0) cut = i;
  }
  return upper.substr(0, cut);
}

// Rewrites the INTEGRAL call at call; false when no separator follows its
// integrand.  Blanks after a separator are skipped.
bool RewriteIntegral(std::string& text, std::size_t call, const LatexLineContext& context) {
  const char separator = context.ArgSeparator;
  const std::size_t first = call + std::string("INTEGRAL \\left(").size();
  const std::size_t integrandEnd = NextArgument(text, first, separator);
  if (integrandEnd == std::string::npos) return false;
  const std::size_t variableStart = SkipBlanks(text, integrandEnd + 1);
  const std::size_t variableEnd =
      std::min(text.find_first_of(std::string(1, separator) + ") ", variableStart), text.size());
  const std::string integral =
      Enclosed(text.substr(first, integrandEnd - first), "\\left[ ", " \\right]") + "\\mbox{\\ d}" +
      text.substr(variableStart, variableEnd - variableStart);

  std::size_t lowerStart = 0, lowerEnd = std::string::npos;
  std::size_t upperStart = 0, upperEnd = std::string::npos;
  if (variableEnd < text.size() && text[variableEnd] == separator) {
    lowerStart = SkipBlanks(text, variableEnd + 1);
    lowerEnd = NextArgument(text, lowerStart, separator);
  }
  if (lowerEnd != std::string::npos) {
    upperStart = SkipBlanks(text, lowerEnd + 1);
    upperEnd = ListEnd(text, upperStart);
  }
  if (upperEnd == std::string::npos) {
    const std::string written = "\\int " + integral;
    text.replace(call, variableEnd - call, written);
    const std::size_t right = text.find("\\right)", call + written.size());
    if (right != std::string::npos) text.erase(right, 7);
    return true;
  }
  const std::string lower = text.substr(lowerStart, lowerEnd - lowerStart);
  const std::string upper =
      WithoutStep(WithoutRight(text.substr(upperStart, upperEnd - upperStart)), separator);
  text.replace(call, upperEnd + 1 - call, "\\int_{" + lower + "}^{" + upper + "} " + integral);
  return true;
}

// Start of the first SUM or PRODUCT call in either written form, and the
// length of the form found.
std::size_t SumProductCall(const std::string& text, const std::string& upperName,
                           const LatexLineContext& context, std::size_t& keyLength) {
  const std::string tail = std::string(1, LatexArgumentOpen) + " \\LEFT(";
  const std::string keys[] = {"\\F{" + upperName + "}" + tail, "\\MBOX{" + upperName + "}" + tail};
  std::size_t best = std::string::npos;
  for (const std::string& key : keys) {
    for (std::size_t pos = FindNoCase(text, key); pos != std::string::npos;
         pos = FindNoCase(text, key, pos + 1)) {
      if (!PrecededByTermDelimiter(text, pos, context)) continue;
      if (pos < best) {
        best = pos;
        keyLength = key.size();
      }
      break;
    }
  }
  return best;
}

}  // namespace

std::string TranslateFactorial(const std::string& text, const LatexLineContext& context) {
  std::string out = text;
  RewriteEachCall(out, "FACTORIAL", MaxFactorials, context, [&](const CallPlace& call) {
    const std::string argument = out.substr(call.Open + 1, call.Close - call.Open - 1);
    const std::string written = argument.find_first_of("+-*/^") == std::string::npos
                                    ? argument + "!"
                                    : "(" + argument + ")!";
    out.replace(call.Name, call.Close + 1 - call.Name, written);
  });
  return out;
}

std::string TranslateConvert(const std::string& text, const LatexLineContext& context) {
  const std::string name = "CONVERT";
  std::string out = ReplaceAllNoCase("CONVERTTEMP", "TONVERTTEMP", text);
  std::size_t pos = 0;
  while ((pos = FindNoCase(out, name, pos)) != std::string::npos) {
    const std::size_t after = pos + name.size();
    const std::size_t open = SkipBlanks(out, after);
    // A name that ends in CONVERT (MyCONVERT) is no call either.
    const bool call = (pos == 0 || MayPrecedeCall(out[pos - 1], context)) &&
                      after + 1 < out.size() && IsIn(context.TermDelimiters, out[after]) &&
                      open < out.size() && out[open] == '(';
    const std::size_t close = call ? MatchingClose(out, open) : std::string::npos;
    const std::size_t separator =
        close == std::string::npos ? close : out.find(context.ArgSeparator, open + 1);
    if (separator == std::string::npos || separator > close) {
      pos = after;
      continue;
    }
    const std::string written = "\\rm {" +
                                ConversionText(out.substr(open + 1, separator - open - 1),
                                               out.substr(separator + 1, close - separator - 1)) +
                                "}";
    out.replace(pos, close + 1 - pos, written);
    pos += written.size();
  }
  std::replace(out.begin(), out.end(), '$', LatexProtectedDollar);
  std::replace(out.begin(), out.end(), '%', LatexProtectedPercent);
  ReplaceAllText("TONVERTTEMP", "ConvertTemp", out);
  return out;
}

std::string TranslateFractions(const std::string& text, const LatexLineContext& context) {
  std::string out = text;
  std::size_t slash;
  while ((slash = out.find('/')) != std::string::npos) {
    const std::size_t start = NumeratorStart(out, slash, context);
    const std::size_t end = DenominatorEnd(out, slash, context);
    const std::string numerator = WithoutEnclosingParentheses(out.substr(start, slash - start));
    const std::string denominator =
        WithoutEnclosingParentheses(out.substr(slash + 1, end - slash - 1));
    const std::string top = MarkedOperand(numerator, context);
    const std::string bottom = MarkedOperand(denominator, context);
    std::string written;
    if (IsSimpleOperand(numerator, context) && IsSimpleOperand(denominator, context)) {
      written = top + LatexInlineSlash + bottom;
    } else {
      std::string before = out.substr(0, start);
      TrimRight(before);
      const bool afterFrac =
          before.size() >= 5 && before.compare(before.size() - 5, 5, "\\frac") == 0;
      written = (afterFrac ? "{\\frac " + top : "\\frac {" + top) + "}{ " + bottom + " }";
    }
    out.replace(start, end - start, written);
  }
  std::replace(out.begin(), out.end(), LatexInlineSlash, '/');
  return out;
}

std::string TranslateFunctionNames(const std::string& text, const LatexLineContext& context) {
  std::string out = text;
  for (std::size_t k = 1; k < FunctionTable.size(); ++k) {
    // Most lines call few of the functions: the others cost one search.
    std::string name = FunctionTable[k].UCName;
    std::replace(name.begin(), name.end(), '$', LatexProtectedDollar);
    if (FindNoCase(out, name) == std::string::npos) continue;
    const std::string replacement = BuiltinReplacement(FunctionTable[k]);
    if (!replacement.empty())
      RewriteCalls(out, FunctionTable[k].UCName, replacement, context,
                   FunctionTable[k].TexStyle == 3);
  }
  ReplaceAllText("Converttemp", "ConvertTemp", out);
  for (std::int32_t k = 1;
       k <= NUserFunctions && k < static_cast<std::int32_t>(UserFunctions.size()); ++k) {
    const UserFunctionRec* routine = UserFunctions[k];
    if (routine == nullptr || IsGreekName(UpperCase(routine->Name))) continue;
    // The name is searched and written without a trailing underscore, which
    // inside \F{} would open a subscript with nothing to close it.
    std::string name = routine->Name;
    if (!name.empty() && name.back() == '_') name.pop_back();
    RewriteCalls(out, UpperCase(name), "\\F{" + name + "}", context);
  }
  for (const ExternalFunctionRec& routine : ExternalFunctions) {
    const std::string name = ExternalName(routine.Name);
    RewriteCalls(out, UpperCase(name), "\\F{" + Capitalised(name) + "}", context);
  }
  for (const ExternalProcedureRec& routine : ExternalProcedures) {
    const std::string name = UpperCase(ExternalName(routine.Name));
    RewriteCalls(out, name, "\\F{" + name + "}", context);
  }
  return out;
}

std::string TranslatePropertyNames(const std::string& text, const LatexLineContext& context) {
  std::string out = text;
  // The Greek pass wrote \sigma_LJ for the property function SIGMA_LJ.
  for (std::size_t pos = FindNoCase(out, "\\SIGMA_LJ "); pos != std::string::npos;
       pos = FindNoCase(out, "\\SIGMA_LJ ", pos))
    out.erase(pos, 1);
  const std::string argumentEnds =
      std::string(1, context.ArgSeparator) + LatexProtectedDollar + ")\\_";
  for (const PropertyFunctionDesc& function : PropertyFunctionTable) {
    std::string name = function.UCName;
    std::replace(name.begin(), name.end(), '$', LatexProtectedDollar);
    // Only a call counts: a variable of the same name ("Density \right)",
    // "Pressure \geq") or a longer name ending in it (MyCp) stays as it is.
    const std::string call = name + " \\LEFT(";
    std::size_t from = 0;
    int rewritten = 0;
    while (rewritten < MaxCallsPerName) {
      const std::size_t pos = FindNoCase(out, call, from);
      if (pos == std::string::npos) break;
      from = pos + 1;
      if (pos > 0 && !MayPrecedeCall(out[pos - 1], context)) continue;
      ++rewritten;
      out.replace(pos, name.size(), 1, LatexPlaceholder);
      const std::size_t open = out.find('(', pos);
      if (open == std::string::npos) continue;
      if (open + 1 < out.size() && out[open + 1] == ' ') out.erase(open + 1, 1);
      const std::size_t end = std::min(out.find_first_of(argumentEnds, open + 1), out.size());
      out.insert(end, "}");
      out.insert(open + 1, "\\F{");
    }
    if (rewritten > 0)
      out = ReplaceAllNoCase(std::string(1, LatexPlaceholder), PropertyMacro(function.Name), out);
  }
  return out;
}

std::string TranslateIntegral(const std::string& text, const LatexLineContext& context,
                              bool& rewrote) {
  std::string out = text;
  const std::size_t call = IntegralCall(out, context);
  rewrote = call != std::string::npos && RewriteIntegral(out, call, context);
  const std::size_t table = FindNoCase(out, "INTEGRALTABLE");
  if (table != std::string::npos) out.insert(table + 13, "\\  ");
  return out;
}

std::string TranslateSumProduct(const std::string& text, const std::string& name,
                                const LatexLineContext& context) {
  std::size_t keyLength = 0;
  const std::size_t call = SumProductCall(text, UpperCase(name), context, keyLength);
  if (call == std::string::npos) return text;
  const char separator = context.ArgSeparator;
  const std::size_t first = call + keyLength;
  const std::size_t summandEnd = NextArgument(text, first, separator);
  const std::size_t indexEnd =
      summandEnd == std::string::npos ? summandEnd : NextArgument(text, summandEnd + 1, separator);
  const std::size_t lastEnd =
      indexEnd == std::string::npos ? indexEnd : ListEnd(text, indexEnd + 1);
  if (lastEnd == std::string::npos) return text;
  const std::string index = text.substr(summandEnd + 1, indexEnd - summandEnd - 1);
  if (index.find('=') == std::string::npos) return text;
  const std::string summand = Enclosed(text.substr(first, summandEnd - first), "(", ")");
  const std::string last = WithoutRight(text.substr(indexEnd + 1, lastEnd - indexEnd - 1));
  const std::string symbol = UpperCase(name) == "PRODUCT" ? "\\prod" : "\\sum";
  std::string out = text;
  out.replace(call, lastEnd + 1 - call,
              std::string(1, LatexArgumentOpen) + symbol + " \\limits_{" + index + "}^{" + last +
                  "} " + summand);
  return out;
}

std::string StripRootParentheses(const std::string& text) {
  const std::string open = "\\left(", close = "\\right)";
  const std::size_t root = text.find("\\sqrt");
  const std::size_t first = root == std::string::npos ? root : text.find(open, root);
  if (first == std::string::npos) return text;
  std::string out = text;
  int depth = 0;
  for (std::size_t i = first; i < out.size(); ++i) {
    if (out.compare(i, open.size(), open) == 0) ++depth;
    if (out.compare(i, close.size(), close) == 0 && --depth == 0) {
      out.erase(i, close.size());
      break;
    }
  }
  out.erase(first, open.size());
  return out;
}

}  // namespace zol
