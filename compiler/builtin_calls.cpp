// Calls of the built-in functions in an equation's working text: the name is
// checked against the function table, the argument count is checked, the
// special forms rewrite their arguments, and the name is replaced by the
// function's code byte with its sub-code written in as the first argument, so
// that the postfix conversion reads the call as an operator.
#include "compiler/call_scanning.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_compiler.h"
#include "compiler/name_scanning.h"
#include "compiler/builtin_argument_rewrites.h"
#include "compiler/sum_product.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

enum CallCode : int {
  SumCode = 195,
  ProductCode = 196,
  UserMessageCode = 198,
  ConvertCode = 201,
  ListCode = 233,
  ArrayElementCode = 234,
  InterpolateCode = 241,
  Interpolate2DCode = 242,
  TableStatisticsCode = 243,
  LookupCode = 244,
  LookupColCode = 245,
  LookupRowCode = 246,
  OneArgumentCode = 247,
  UnitSystemCode = 248,
  TwoArgumentCode = 249,
  ThreeArgumentCode = 250,
  IntegralCode = 251,
  TableValueCode = 252,
};

constexpr int FunctionNameKind = 1;
constexpr int ListSumSubCode = 4;
constexpr int ListProductSubCode = 5;

// The table and integral functions are compiled by their own compilers,
// which this program does not have yet: their names stay undefined.
bool CompiledElsewhere(int code) {
  return (code >= InterpolateCode && code <= LookupRowCode) || code == IntegralCode ||
         code == TableValueCode;
}

// Inside a user routine the limits of an element range may name locals:
// each such name becomes the local's current value.
void ResolveLocalRangeLimits(std::string& text, size_t from) {
  if (CurrentRoutine <= 0) return;
  const size_t dots = text.find("..", from);
  if (dots == std::string::npos) return;
  const size_t open = text.rfind('[', dots);
  const size_t close = text.find(']', dots);
  if (open == std::string::npos || close == std::string::npos) return;
  // Each name of the bound, left to right, until one is no local.
  auto replaceLimit = [&](size_t first, size_t last) {
    size_t at = first;
    while (at < last) {
      const bool delimiter = NameDelimiters.find(text[at]) != std::string::npos;
      const bool startsName = !delimiter && NumberStartChars.find(text[at]) == std::string::npos;
      size_t end = at + 1;
      while (!delimiter && end < last && NameDelimiters.find(text[end]) == std::string::npos) ++end;
      if (startsName) {
        std::int32_t inUse = 0;
        Extended value = 0;
        if (FindLocalVariable(text.substr(at, end - at), CurrentRoutine, inUse, value) < 0) return;
        const std::string digits = std::to_string(RoundReal(value));
        text.replace(at, end - at, digits);
        last = last - (end - at) + digits.size();
        end = at + digits.size();
      }
      at = end;
    }
  };
  replaceLimit(dots + 2, close);
  replaceLimit(open + 1, dots);
}

// A list call (MIN, MAX, AVERAGE, Print, and the list form of SUM and
// PRODUCT): the values are collected into a call record and their count is
// written before the ")".
void CompileListCall(std::string& text, size_t open, const std::string& upperName) {
  FunctionRefRec* record = new FunctionRefRec;
  record->theFuncNo = -3;
  record->FuncName = upperName;
  AppendNArgFunctionRef(record);
  ListCallInStatement = true;
  ResolveLocalRangeLimits(text, open);
  const CallScan scan = ScanCallArguments(text, open + 1, false, record);
  if (ErrorState != 0) return;
  text.insert(scan.Close, std::string(1, ArgSeparator) + std::to_string(scan.Count));
}

// The list form of SUM and PRODUCT takes values only, no arithmetic.
bool ListFormHoldsOperator(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return false;
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == UnaryMinusChar) {
      return true;
    }
  }
  return false;
}

// The count check of a function without rules of its own.
void CheckArgumentCount(const BuiltinFunctionRec& rec, int count) {
  if (count == rec.NArgs) return;
  ErrorHelpContext = rec.HelpID;
  SetError(ErrArgumentCount, LowerCase(rec.Name), std::to_string(rec.NArgs));
}

void CheckTableArgumentCount(int count, int error, int help) {
  if (count == 2 || count == 3) return;
  ErrorHelpContext = help;
  ErrorState = error;
}

}  // namespace

bool CompileBuiltinCall(NameFacts& facts) {
  if (facts.Following != '(' && facts.UpperName != "PI") return false;
  const int number = FindBuiltinFunction(facts.UpperName);
  if (number == 0) return false;
  const BuiltinFunctionRec& rec = FunctionTable[number];
  // Routine calls, operands and keywords belong to other compilers.
  if (rec.Code == CodeRoutineCall) return false;
  if ((rec.Code == CodeNotACall || rec.Code == CodeOperandName) && rec.UCName != "PI") {
    return false;
  }

  std::string& text = facts.Text;
  const size_t start = facts.Position;
  const size_t open = start + facts.Name.size();
  MatchNameCaseInEditor(facts.Name, rec.UCName, StatementSelBeg, FunctionNameKind,
                        StatementSelEnd);
  if (rec.UCName == "PI") {
    StoreConstant("", rec.Value);
    facts.Position = open - 1;
    return true;
  }

  const int code = rec.Code;
  int subCode = rec.SubCode;
  int finalCode = code;
  CallScan scan;
  scan.Start = open + 1;
  if (rec.NArgs >= 1 && code != ListCode) {
    scan = ScanCallArguments(text, open + 1, false, nullptr);
    if (ErrorState != 0) return true;
    switch (code) {
      case UserMessageCode: {
        scan = ScanCallArguments(text, open + 1, true, nullptr);
        if (ErrorState != 0) return true;
        if (scan.Count == 1 && scan.Id == 0 && text.find('$') != std::string::npos) scan.Id = -1;
        // A message that stood alone leaves an empty list behind it.
        const bool alone = open + 1 < text.size() && text[open + 1] == ')';
        // -1 (a message held by a string) is written with the minus token.
        const std::string id =
            scan.Id < 0 ? UnaryMinusChar + std::to_string(-scan.Id) : std::to_string(scan.Id);
        text.insert(open + 1, id + (alone ? "" : std::string(1, ArgSeparator)));
        break;
      }
      case ArrayElementCode:
        text.insert(scan.Close, std::string(1, ArgSeparator) + std::to_string(scan.Count));
        break;
      case LookupCode: CheckTableArgumentCount(scan.Count, ErrLookupFormat, 110); break;
      case LookupColCode: CheckTableArgumentCount(scan.Count, ErrLookupColFormat, 111); break;
      case LookupRowCode: CheckTableArgumentCount(scan.Count, ErrLookupRowFormat, 112); break;
      case IntegralCode:
        if (scan.Count != 2 && scan.Count != 4 && scan.Count != 5) {
          ErrorState = ErrIntegralArgumentCount;
        }
        break;
      case InterpolateCode:
      case Interpolate2DCode:
      case TableStatisticsCode:
        break;
      default:
        CheckArgumentCount(rec, scan.Count);
        break;
    }
  }
  if (code == ListCode) CompileListCall(text, open, rec.UCName);

  // The special forms.
  if (code == SumCode || code == ProductCode) {
    CompileIndexForm(text, open, code == SumCode ? '+' : '*', facts.Name, rec.HelpID);
    if (ErrorState == NotIndexForm) {
      ErrorState = 0;
      ErrorHelpContext = 0;
      if (ListFormHoldsOperator(text, open)) {
        SetErrorArg(1, rec.UCName);
        ErrorHelpContext = code == SumCode ? 122 : 116;
        ErrorState = ErrListFormOperations;
        return true;
      }
      subCode = code == SumCode ? ListSumSubCode : ListProductSubCode;
      finalCode = ListCode;
      CompileListCall(text, open, rec.UCName);
    }
  } else if (code == ConvertCode) {
    scan = ScanCallArguments(text, open + 1, false, nullptr);
    if (ErrorState == 0) CompileConvertArguments(text, scan);
  } else if (rec.UCName == "UNITSOF$") {
    if (ErrorState == 0) CompileUnitsOfArgument(text, scan);
  } else if (rec.UCName == "NARRAYROWS" || rec.UCName == "NARRAYCOLUMNS") {
    ArraysTableRequested = true;
    MarkEquationText(CurrentEquation);
  } else if (code == UnitSystemCode) {
    if (ErrorState == 0) CompileUnitSystemArgument(text, scan);
  } else if (rec.UCName == "INTEGRALVALUE") {
    if (ErrorState == 0) CompileIntegralValueArguments(text, scan);
  } else if (rec.UCName == "UNCERTAINTYOF") {
    if (ErrorState == 0) CompileUncertaintyOfArgument(text, scan);
  } else if (rec.UCName == "CONVERTTEMP") {
    if (ErrorState == 0) CompileConvertTempArguments(text, scan);
  } else if (rec.UCName == "RANDOM") {
    if (ErrorState == 0 || ErrorState == ErrArgumentCount) CompileRandomArguments(text, scan);
  }
  if (ErrorState != 0) return true;
  if (CompiledElsewhere(code)) return false;

  // The name becomes the code byte, the sub-code the first argument.
  text.replace(start, facts.Name.size(), 1, static_cast<char>(finalCode));
  if (subCode > 0) text.insert(start + 2, std::to_string(subCode) + ArgSeparator);
  facts.Position = start - 1;
  return true;
}

}  // namespace zol
