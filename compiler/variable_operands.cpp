// The last compilers a name is offered to: named constants, the special
// names, and finally variables of the block or locals of the routine.

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/call_arguments.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_compiler.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "core/wall_clock.h"
#include "info/constants.h"

namespace zol {

namespace {

// Reading goes on after the name.
void MovePastName(NameFacts& facts) { facts.Position += facts.Name.size() - 1; }

// Folder texts end with "/" so that a file name can follow directly.
std::string WithSlash(const std::string& folder) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder;
  return folder + "/";
}

// The folder of a file with its final separator ("/" for a file in the
// root); empty for a name without a folder.
std::string FolderWithSlash(const std::string& file) {
  return file.substr(0, file.find_last_of("\\/") + 1);
}

// Text of the special names that become string constants; false for others.
bool SpecialStringName(const std::string& upperName, std::string& text) {
  // A distributable program's models live in the program file itself.
  if (upperName == "ZOLFILEDIR$") {
    text = DistributableMode ? WithSlash(ProgramFolder) : FolderWithSlash(DocumentFileName);
  } else if (upperName == "ZOLFILENAME$") {
    text = DistributableMode ? std::string() : DocumentFileName;
  } else if (upperName == "ZOLPROGRAMDIR$") {
    text = WithSlash(ProgramFolder);
  } else if (upperName == "DATE$") {
    text = WallClockText("%x");
  } else if (upperName == "TIME$") {
    text = WallClockText("%X");
  } else {
    return false;
  }
  return true;
}

// Calls compileOne for the name, or for every element when the name holds
// a range and the statement asks for ranges to be expanded.
template <typename CompileOne>
void ForEachElement(const std::string& name, CompileOne compileOne) {
  const size_t dots = name.find("..");
  if (dots == std::string::npos || !(ListCallInStatement || CallStatementCompiling)) {
    compileOne(name);
    return;
  }
  std::string marked = name;
  for (size_t d = marked.find(".."); d != std::string::npos; d = marked.find("..", d))
    marked.replace(d, 2, 1, RangeMarker);
  TextList elements;
  ExpandArrayRange(marked, marked.find(RangeMarker), elements);
  for (const std::string& element : elements) {
    if (ErrorState != 0) return;
    compileOne(element);
  }
}

// A macro's statement: X[k] takes the current value of the main-program
// variable k as its subscript.
bool ApplyMacroSubscript(std::string& name) {
  const size_t open = name.find('[');
  if (!MacroSubscripts || open == std::string::npos || open + 1 >= name.size()) return true;
  if (name[open + 1] >= '0' && name[open + 1] <= '9') return true;
  const size_t close = name.find(']', open);
  const std::string index =
      name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  BlockRec* const block = CurrentBlock;
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(index);
  CurrentBlock = block;
  if (n < 1 || MainBlock->Variable[n]->Value == UnsetValue) {
    SetPreparedError("Index of variable " + name + " is not defined.");
    return false;
  }
  const long value = static_cast<long>(RoundReal(MainBlock->Variable[n]->Value));
  name.replace(open + 1, index.size(), std::to_string(value));
  return true;
}

// Pairs the real and imaginary part variables of one complex variable.
void PairComplexParts(std::int32_t n, const std::string& name, const char* partnerTail) {
  VariableRec& var = *CurrentBlock->Variable[n];
  if (var.PVarNo != 0) return;
  const std::int32_t partner = FindVariable(name.substr(0, name.size() - 2) + partnerTail);
  if (partner < 1) return;
  var.PVarNo = static_cast<SmallInt>(partner);
  CurrentBlock->Variable[partner]->PVarNo = static_cast<SmallInt>(n);
}

void CompileOneVariable(std::string name) {
  if (!ApplyMacroSubscript(name)) return;
  const std::int32_t n = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (ErrorState != 0 || n < 1) return;
  if (CurrentEquation && !CompilingDetached) {
    std::vector<std::string>& spellings = CurrentEquation->VariableSpellings;
    // Room for the few names of a usual equation at once.
    if (spellings.empty()) spellings.reserve(4);
    if (std::find(spellings.begin(), spellings.end(), name) == spellings.end())
      spellings.push_back(name);
  }
  if (CurrentBlock->doComplex) {
    const std::string upper = UpperCase(name);
    VariableRec& var = *CurrentBlock->Variable[n];
    if (upper.ends_with("_I")) {
      var.EType = imagPart;
      EmitCode(-12);
      EmitCode(n);
      PairComplexParts(n, name, "_R");
      return;
    }
    if (upper.ends_with("_R")) {
      var.EType = realPart;
      PairComplexParts(n, name, "_I");
    }
  }
  EmitCode(-2);
  EmitCode(n);
}

// Complex mode: a name stands for its real and imaginary parts unless it
// names one part, a string or the imaginary unit.
void CompileComplexVariable(const NameFacts& facts) {
  const std::string& upper = facts.UpperName;
  if (upper.size() == 1 && upper[0] == UpperCase(std::string(1, ImaginaryUnitChar))[0]) {
    EmitCode(-10);
    return;
  }
  const bool onePart = upper.size() >= 3 && (upper.ends_with("_R") || upper.ends_with("_I"));
  const bool isString = upper.ends_with("$");
  if (!onePart && !isString) {
    CompileOneVariable(facts.Name + "_r");
    if (!CallStatementCompiling && ErrorState == 0) CompileOneVariable(facts.Name + "_i");
    return;
  }
  CompileOneVariable(facts.Name);
  if (ErrorState != 0) return;
  EquationRec& eqn = *CurrentEquation;
  const std::int32_t n = eqn.PolArray[eqn.NPols - 1];
  CurrentBlock->Variable[n]->isStringVar = isString;
  if (eqn.NPols == 2) {
    if (upper.ends_with("_I")) {
      eqn.ImagonLeft = true;
    } else {
      eqn.RealonLeft = true;
    }
  }
}

}  // namespace

bool CompileNamedConstant(NameFacts& facts) {
  if (!facts.UpperName.ends_with("#") && !facts.UpperName.ends_with("#$")) return false;
  const int k = FindNamedConstant(facts.UpperName);
  if (k < 0) return false;
  EmitCode(-7);
  EmitCode(k);
  MovePastName(facts);
  return true;
}

bool CompileSpecialName(NameFacts& facts) {
  const std::string& upper = facts.UpperName;
  // Every special name ends in "#" or "$": a plain variable is none.
  if (upper.empty() || (upper.back() != '#' && upper.back() != '$')) return false;
  std::string text;
  if (upper == "TABLERUN#") {
    EmitCode(-6);
    if (CurrentRoutine > 0 && UserFunctions[CurrentRoutine])
      UserFunctions[CurrentRoutine]->NoCache = true;
  } else if (upper == "TABLENAME$") {
    // The statement's fixed form "(left)=(right)": TABLENAME$ alone on the
    // left is an assignment to it.
    if (facts.Position == 1 && facts.Text.compare(1 + facts.Name.size(), 2, ")=") == 0) {
      SetError(ErrNameInUse, "TABLENAME$", "string function");
      return true;
    }
    EmitCode(-8);
  } else if (upper == "LOOP#") {
    EmitCode(-9);
  } else if (upper == "PIXELSPERINCH#") {
    EmitCode(-31);
  } else if (SpecialStringName(upper, text)) {
    StoreStringConstant(InternString(text));
    // The text is taken anew at every compile.
    MarkEquationText(CurrentEquation);
  } else {
    return false;
  }
  MovePastName(facts);
  return true;
}

void CompileVariable(NameFacts& facts) {
  if (CurrentBlock->doComplex) {
    CompileComplexVariable(facts);
  } else if (facts.Name.size() > static_cast<size_t>(MaxNameLength)) {
    SetError(ErrNameTooLong, facts.Name.substr(0, MaxNameLength));
    return;
  } else {
    ForEachElement(facts.Name, CompileOneVariable);
  }
  MovePastName(facts);
}

void CompileLocalVariable(NameFacts& facts) {
  if (RunTimeSubscript) {
    // X[e] becomes ARRAYELMT('X', e), read on as a built-in call.
    const size_t open = facts.Name.find('[');
    if (open == std::string::npos || facts.Name.back() != ']') {
      ErrorHelpContext = 4;
      ErrorState = ErrBadSubscript;
      return;
    }
    const std::string subscript = facts.Name.substr(open + 1, facts.Name.size() - open - 2);
    const std::string call =
        "ARRAYELMT('" + facts.Name.substr(0, open) + "'" + ArgSeparator + subscript + ")";
    facts.Text.replace(facts.Position, facts.Name.size(), call);
    RunTimeSubscript = false;
    facts.Position -= 1;
    return;
  }
  const std::int32_t offset = static_cast<std::int32_t>(facts.Position);
  ForEachElement(facts.Name, [offset](const std::string& name) {
    const std::int32_t parNo = FindOrAddLocalVariable(name, offset);
    if (ErrorState != 0) return;
    EmitCode(-3);
    EmitCode(parNo);
  });
  MovePastName(facts);
}

}  // namespace zol
