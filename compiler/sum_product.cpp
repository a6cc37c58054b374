#include "compiler/sum_product.h"

#include "compiler/duplicate_loops.h"
#include "compiler/equation_records.h"
#include "compiler/name_scanning.h"
#include "compiler/postfix_code.h"
#include "compiler/subscripts.h"
#include "compiler/tokeniser.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"

namespace zol {

namespace {

// The most terms a SUM or PRODUCT expands to: far more than a model writes
// out, far fewer than would exhaust the memory of the expansion.
constexpr long MaxExpandedTerms = 1000000;

// Position of the first ArgSeparator outside parentheses and brackets from
// `from`, or of the ")" that closes the call when wanted; npos when none.
size_t FindTopLevel(const std::string& text, size_t from, bool wantClose) {
  int depth = 0, brackets = 0;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == '[') ++brackets;
    if (c == ']') --brackets;
    if (c == ')') {
      if (depth == 0) return wantClose ? i : std::string::npos;
      --depth;
    }
    if (!wantClose && c == ArgSeparator && depth == 0 && brackets == 0) return i;
  }
  return std::string::npos;
}

// Every whole-name occurrence of the upper-case name in text replaced; inside
// square brackets by subscriptReplacement when one is given.
std::string ReplaceWholeName(const std::string& text, const std::string& upperName,
                             const std::string& replacement,
                             const std::string* subscriptReplacement = nullptr) {
  if (upperName.empty()) return text;  // an empty name is found everywhere and never passed
  const std::string upper = UpperCase(text);
  std::string result;
  result.reserve(text.size());
  int bracketDepth = 0;
  size_t copied = 0;
  for (size_t p = upper.find(upperName); p != std::string::npos; p = upper.find(upperName, p)) {
    if (!IsWholeNameAt(upperName, upper, p, NameDelimiters)) {
      p += upperName.size();
      continue;
    }
    for (size_t i = copied; i < p; ++i) {
      if (text[i] == '[') ++bracketDepth;
      if (text[i] == ']' && bracketDepth > 0) --bracketDepth;
    }
    result.append(text, copied, p - copied);
    result += bracketDepth > 0 && subscriptReplacement ? *subscriptReplacement : replacement;
    p += upperName.size();
    copied = p;
  }
  result.append(text, copied, std::string::npos);
  return result;
}

// A limit written as a name shows its value in the equation's text.
void ShowLimitValue(const std::string& limit, long value) {
  const std::string valueText = std::to_string(value);
  if ((limit.size() == 1 && limit[0] >= '0' && limit[0] <= '9') || limit == valueText) return;
  EquationRec& eq = *CurrentEquation;
  const std::string replaced = ReplaceWholeName(eq.PEqn, UpperCase(limit), valueText);
  if (replaced == eq.PEqn) return;
  eq.PEqn = replaced;
  MarkEquationText(&eq);
}

void AppendSumProdInfo(SumProdInfoRec* info) {
  SumProdInfoRec** link = &CurrentEquation->FirstSumProdInfo.Head();
  while (*link) link = &(*link)->next;
  *link = info;
}

}  // namespace

void CompileIndexForm(std::string& text, size_t open, char op, const std::string& name,
                      int helpId) {
  const std::string upperName = UpperCase(name);
  auto notIndexForm = [&] {
    if (ErrorState == 0) {
      SetErrorArg(1, name);
      ErrorHelpContext = helpId;
      ErrorState = NotIndexForm;
    }
  };
  const size_t p0 = open + 1;
  const size_t separator = FindTopLevel(text, p0, false);
  const size_t close = FindTopLevel(text, p0, true);
  if (separator == std::string::npos || close == std::string::npos || separator > close) {
    notIndexForm();
    return;
  }
  const std::string term = text.substr(p0, separator - p0);
  const std::string indexPart = text.substr(separator + 1, close - separator - 1);
  const size_t equals = indexPart.find('=');
  if (equals == std::string::npos) {
    notIndexForm();
    return;
  }
  const std::string index = CutName(UpperCase(indexPart.substr(0, equals)));
  if (index.empty()) {
    SetErrorArg(1, name);
    ErrorHelpContext = helpId;
    ErrorState = ErrMissingIndexName;
    return;
  }
  const std::string loopVar = LoopVariableInUse(index);
  if (!loopVar.empty()) {
    SetErrorArg(1, loopVar);
    SetErrorArg(2, loopVar);
    SetErrorArg(3, upperName + " function");
    ErrorHelpContext = 102;
    ErrorState = ErrDuplicateIndexInUse;
    return;
  }
  const std::string limits = indexPart.substr(equals + 1);
  const size_t limitSeparator = limits.find(ArgSeparator);
  if (limitSeparator == std::string::npos) {
    notIndexForm();
    return;
  }
  const std::string firstText = CutName(limits.substr(0, limitSeparator));
  const std::string lastText = CutName(limits.substr(limitSeparator + 1));

  const int limitHelp = op == '*' ? 116 : 122;
  const long first = CompilingDetached ? 1 : EvaluateLimitName(firstText, upperName);
  if (ErrorState != 0) return;
  if (!CompilingDetached) ShowLimitValue(firstText, first);
  const long last = CompilingDetached ? 2 : EvaluateLimitName(lastText, upperName);
  if (ErrorState != 0) return;
  if (!CompilingDetached) ShowLimitValue(lastText, last);

  auto* info = new SumProdInfoRec;
  info->Term = term;
  info->FirstS = firstText;
  info->LastS = lastText;
  info->Index = LowerCase(index);
  AppendSumProdInfo(info);

  if (!ContinuationChunks.empty()) {
    SetErrorArg(1, name);
    ErrorHelpContext = limitHelp;
    ErrorState = ErrNestedSumProduct;
    return;
  }
  if (last < first) {
    ErrorHelpContext = limitHelp;
    ErrorState = ErrSumProductLimitsReversed;
    return;
  }
  // Both limits lie in the range of a 32-bit whole number (EvaluateLimit),
  // so the count cannot overflow.
  const long count = last - first + 1;
  if (count > MaxExpandedTerms) {
    SetErrorArg(1, std::to_string(first));
    SetErrorArg(2, std::to_string(last));
    SetErrorArg(3, UpperCase(name));
    SetErrorArg(4, std::to_string(MaxExpandedTerms));
    ErrorHelpContext = limitHelp;
    ErrorState = ErrTooManyTerms;
    return;
  }

  // Each product term in parentheses, so that a term holding "+" or "-"
  // multiplies as a whole.
  const bool enclose = op == '*';
  const std::string rest = text.substr(close);
  for (long k = 0; k < count; ++k) {
    // The text is tokenised by now: a negative index value takes the unary
    // minus in parentheses, so that k^2 at k = -2 is (-2)^2; subscripts,
    // which are read as text, take it bare.
    const long value = first + k;
    const std::string valueText = std::to_string(value);
    const std::string termText =
        value < 0 ? "(" + (UnaryMinusChar + std::to_string(-value)) + ")" : valueText;
    std::string chunk = ReplaceWholeName(term, index, termText, &valueText);
    if (enclose) chunk = "(" + chunk + ")";
    if (k + 1 < count) {
      chunk += op;
      chunk += ContinuedChunkChar;
    } else {
      chunk += ArgSeparator;
      chunk += SumTermSeparatorChar;
      chunk += SumTermSeparatorChar;
      chunk += rest;
    }
    ContinuationChunks.push_back(std::move(chunk));
  }
  text.resize(p0);
  text += ContinuedChunkChar;
}

}  // namespace zol
