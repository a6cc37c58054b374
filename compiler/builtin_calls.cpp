// Calls of the built-in functions in an equation's working text: the name is
// checked against the function table, the argument count is checked, the
// special forms rewrite their arguments, and the name is replaced by the
// function's code byte with its sub-code written in as the first argument, so
// that the postfix conversion reads the call as an operator.
#include "compiler/call_scanning.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/integral_arguments.h"
#include "compiler/name_compiler.h"
#include "compiler/name_scanning.h"
#include "compiler/builtin_families.h"
#include "core/builtin_codes.h"
#include "compiler/list_calls.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"

namespace zol {

namespace {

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
  MatchNameCaseInEditor(facts.Name, rec.UCName, StatementSelBeg, FunctionNameKind, StatementSelEnd);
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
        } else {
          CompileIntegralArguments(text, scan);
        }
        break;
      case InterpolateCode:
      case Interpolate2DCode:
      case TableStatisticsCode: break;
      default: CheckArgumentCount(rec, scan.Count); break;
    }
  }
  if (code == ListCode) CompileListCall(text, open, rec.UCName);

  // The special forms, by the family that registered the name.
  if (const BuiltinArgumentCompiler compileArguments = FindBuiltinArgumentCompiler(rec.UCName)) {
    BuiltinCallText call{text, open, scan, rec, facts.Name, subCode, finalCode};
    compileArguments(call);
    subCode = call.SubCode;
    finalCode = call.Code;
  }
  if (ErrorState != 0) return true;

  // The name becomes the code byte, the sub-code the first argument.
  text.replace(start, facts.Name.size(), 1, static_cast<char>(finalCode));
  if (subCode > 0) text.insert(start + 2, std::to_string(subCode) + ArgSeparator);
  facts.Position = start - 1;
  return true;
}

}  // namespace zol
