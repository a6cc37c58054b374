#include "compiler/name_compiler.h"

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/subscripts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/types.h"

namespace zol {

bool RunTimeSubscript = false;

static void ResetNameCompiler() { RunTimeSubscript = false; }
ZOL_RESET_HOOK(ResetNameCompiler)

namespace {

constexpr size_t MaxNameText = 255;

bool IsDelimiter(char c) { return IsNameDelimiter(c); }

// Complex mode, also while a CALL statement compiles with it switched off.
bool ComplexModeOn() { return CurrentBlock->doComplex || CurrentBlock->holdDoComplex; }

// Works out the subscript whose "[" stands at p (p ends on its "]"); false
// when the name must not be compiled further.
bool ReadSubscript(std::string& text, size_t& p) {
  bool holdsNames = false;
  // In a list call, and in the equations a CALL statement generates,
  // X[1..N] stands for its elements: the limits are worked out here and the
  // elements compiled one by one.
  const bool heldRangeMode = CompilingRangeArguments;
  CompilingRangeArguments = heldRangeMode || ListCallInStatement || CallStatementCompiling;
  const int result = ResolveSubscript(text, p, holdsNames);
  CompilingRangeArguments = heldRangeMode;
  if (result == ErrPreparedText900 || result == ErrRangeCompiled) return false;
  RunTimeSubscript = false;
  if (holdsNames && !CompilingDetached && (result == 481 || (result == 14 && CurrentRoutine > 0))) {
    ErrorState = 0;
    RunTimeSubscript = true;
  }
  if (CurrentRoutine > 0 && p < text.size() && text[p] == ArgSeparator) {
    const size_t close = text.find(']', p);
    p = close == std::string::npos ? text.size() - 1 : close;
  }
  if (holdsNames) MarkEquationText(CurrentEquation);
  return ErrorState == 0;
}

// Offers the name to the special compilers in order; true when one took it.
bool OfferToSpecialCompilers(NameFacts& facts) {
  static constexpr NameCompiler compilers[] = {
      CompileBuiltinCall,        CompileExternalFunctionCall, CompilePropertyCall,
      CompileModuleFunctionCall, CompileUserFunctionCall,     CompileNamedConstant,
      CompileSpecialName,
  };
  for (NameCompiler compiler : compilers) {
    if (compiler(facts)) return true;
  }
  return false;
}

}  // namespace

void CompileName(std::string& text, size_t& pos) {
  ErrorState = 0;
  const size_t start = pos;
  size_t end = start;
  bool subscriptRead = false;
  while (end < text.size() && !IsDelimiter(text[end])) ++end;
  if (end < text.size() && text[end] == '[') {
    subscriptRead = true;
    if (!ReadSubscript(text, end)) {
      pos = std::min(end, text.size() - 1);
      return;
    }
    ++end;  // past the "]"
    if (end < text.size() && !IsDelimiter(text[end])) {
      // Only a complex part may follow an element: X[2]_r.
      const std::string part = UpperCase(text.substr(end, 2));
      if ((part != "_R" && part != "_I") || !ComplexModeOn()) {
        SetSubscriptError();
        pos = end;
        return;
      }
      end += 2;
    }
  }
  if (!subscriptRead) RunTimeSubscript = false;

  pos = start;
  const std::string name = text.substr(start, end - start);
  NameFacts facts{text, pos, name, UpperCase(name.substr(0, MaxNameText)),
                  end < text.size() ? text[end] : '\0'};

  if (OfferToSpecialCompilers(facts)) return;
  if (ErrorState != 0) return;

  if (facts.Following == '(') {
    SetErrorArg(1, "Function " + facts.Name);
    ErrorHelpContext = 84;
    ErrorState = ErrUndefinedName;
    if (SecondPassMayFollow()) {
      ErrorState = ErrExternalProcedureNotFound;
      MarkEquationText(CurrentEquation);
    }
    pos = end - 1;
    return;
  }
  if (CurrentRoutine == 0) {
    CompileVariable(facts);
  } else {
    CompileLocalVariable(facts);
  }
}

}  // namespace zol
