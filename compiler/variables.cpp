/*
 * Turns names met while compiling into numbered variables of CurrentBlock or local records of
 * CurrentRoutine, creating what is missing. FindOrAddVariable looks a cut name up once, passes the
 * free hash slot to AddVariable when nothing is found, and then has MarkVariableReferenced number
 * the first reference. The functions share globals: failures are left in ErrorState with their
 * arguments, so a caller has to test it after each call. A new variable is the last one of its
 * block, which is why its number is read from NVars right after creation.
 */
#include "compiler/variables.h"

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_scanning.h"
#include "compiler/subscripts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/settings.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

bool IsIllegalNameCharacter(char c) {
  return OperatorPrecedence.find(c) != std::string::npos || c == '{' || c == '}' || c == '"';
}

void SetIllegalCharacterError(char c) {
  SetErrorArg(1, std::string(1, c));
  ErrorHelpContext = 2;
  ErrorState = ErrIllegalVariableName;
}

// While a statement is compiled on its own, X[k] with a name as subscript
// stands for the loop element X[i].
std::string NormaliseLoopName(const std::string& name) {
  // With X[k] the result is X[i], unless an X[i] already exists; then the name stays, so that no
  // second X[i] is made. Names with a numeric subscript such as X[3] and string names are left
  // alone.
  if (!CompilingDetached || name.empty() || name.back() != ']') return name;
  const size_t open = name.find('[');
  if (open == std::string::npos || name.find('$') != std::string::npos) return name;
  if (open + 2 >= name.size()) return name;  // nothing inside the brackets
  const char first = name[open + 1];
  if (first >= '0' && first <= '9') return name;
  const std::string loopName = name.substr(0, open) + "[i]";
  return FindVariable(loopName) > 0 ? name : loopName;
}

// Without a bracket find gives npos and the whole name comes back, so a plain X also counts as a
// relative of X[3].
std::string BeforeBracket(const std::string& name) { return name.substr(0, name.find('[')); }

// A new element such as X[3] takes the units of an earlier element of X and
// the guess and limit links of the template X[I] with its own subscript.
void ApplyArrayElementDefaults(VariableRec& var) {
  const std::string base = BeforeBracket(var.UCName);
  const std::string subscript = var.UCName.substr(base.size());
  const std::int32_t templateNo = FindVariable(base + "[I]");
  const VariableRec* sibling = nullptr;
  // The new variable already stands at NVars, so the loop stops before it; otherwise it could be
  // taken as its own sibling.
  for (int v = 1; v < CurrentBlock->NVars; ++v) {
    if (BeforeBracket(CurrentBlock->Variable[v]->UCName) == base) {
      sibling = CurrentBlock->Variable[v];
      break;
    }
  }
  if (!sibling) return;
  var.Units = sibling->Units;
  var.AutoSetUnits = false;
  if (templateNo <= 0) return;
  const VariableRec& pattern = *CurrentBlock->Variable[templateNo];
  // For a new X[3] a template link to T[I] becomes the number of T[3]. A link to a name without
  // [I], or one outside 1..NVars, is copied unchanged.
  const auto linkFor = [&](SmallInt link) -> SmallInt {
    if (link <= 0 || link > CurrentBlock->NVars) return link;
    const std::string& linked = CurrentBlock->Variable[link]->UCName;
    const size_t at = linked.find("[I]");
    if (at == std::string::npos) return link;
    return static_cast<SmallInt>(FindVariable(linked.substr(0, at) + subscript));
  };
  if (pattern.GuessVarNo != 0) var.GuessVarNo = linkFor(pattern.GuessVarNo);
  if (pattern.LowerVarNo != 0) var.LowerVarNo = linkFor(pattern.LowerVarNo);
  if (pattern.UpperVarNo != 0) var.UpperVarNo = linkFor(pattern.UpperVarNo);
}

// A Module or Subprogram variable starts from the main program's settings
// for the same name.
void CopyMainProgramSettings(VariableRec& var) {
  BlockRec* const block = CurrentBlock;
  // FindVariable takes no block and searches the current one, so CurrentBlock is switched for the
  // lookup and has to be put back before the early return below.
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(var.Name);
  CurrentBlock = block;
  if (n <= 0) return;
  const VariableRec& main = *MainBlock->Variable[n];
  var.Guess = main.Guess;
  var.Lower = main.Lower;
  var.Upper = main.Upper;
  var.Units = main.Units;
  var.AutoSetUnits = false;
}

}  // namespace

void CheckVariableName(const std::string& name) {
  if (name.empty()) return;
  std::string copy = UpperCase(name);
  const char first = copy[0];
  // The copy is in upper case, so the range A to Z accepts small first letters too.
  if (first != '@' && (first < 'A' || first > 'Z')) {
    SetIllegalCharacterError(first);
    return;
  }
  size_t errorAt = std::string::npos;
  size_t i = 1;
  // The scan ends at the first error, and an error already pending on entry keeps it from
  // starting.
  for (; i < copy.size() && ErrorState == 0; ++i) {
    const char c = copy[i];
    if (c == '[') {
      bool holdsNames = false;
      ErrorState = ResolveSubscript(copy, i, holdsNames);
    } else if (IsIllegalNameCharacter(c)) {
      SetIllegalCharacterError(c);
      errorAt = i;
    }
  }
  // After an illegal character at index p, i is p + 1. An illegal character within the limit keeps
  // its own error, while one beyond it is reported as a name that is too long.
  const bool beyondLimit = i > static_cast<size_t>(MaxNameLength);
  if (beyondLimit &&
      (ErrorState == 0 || (ErrorState == ErrIllegalVariableName && errorAt >= MaxNameLength))) {
    SetErrorArg(1, "");
    ErrorState = ErrNameTooLong;
  }
}

namespace {

// Slot given to AddVariable when the caller has not looked the name up.
constexpr std::int32_t SlotNotLookedUp = -1;

// CreateVariable; freeSlot is where a lookup of name just now found it
// missing, so that the hash is not probed twice for it.
void AddVariable(const std::string& name, std::int32_t freeSlot) {
  BlockRec& block = *CurrentBlock;
  if (block.NVars + 1 > MaxVariables) {
    block.NVars = MaxVariables;
    SetErrorArg(1, std::to_string(MaxVariables));
    ErrorHelpContext = 17;
    ErrorState = ErrTooManyVariables;
    return;
  }
  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return;
  }
  // Variables are numbered from 1, so the array holds NVars + 1 entries and VariableComments is
  // grown to cover the same index. ApplyArrayElementDefaults relies on NVars being raised already.
  block.NVars += 1;
  block.Variable.resize(block.NVars + 1);
  VariableRec* var = block.Variable.Replace(block.NVars, std::make_unique<VariableRec>());
  while (static_cast<int>(VariableComments.size()) <= block.NVars) VariableComments.emplace_back();

  var->Name = CutName(NormaliseLoopName(name));
  var->isStringVar =
      (!var->Name.empty() && var->Name.back() == '$') || var->Name.find("$[") != std::string::npos;
  const DefaultVarInfoRec& defaults = DefaultVarInfoFor(var->Name);
  var->Guess = defaults.Guess;
  var->Lower = defaults.Lower;
  var->Upper = defaults.Upper;
  var->DisplayF = defaults.DisplayF;
  var->Units = defaults.Units;
  var->Value = UnsetValue;
  var->Show = 1;
  // NoShow as a default style only means hidden: it becomes Show = 0 and the style falls back to
  // Auto, so the variable has a usable format once it is shown.
  if (var->DisplayF.Style == NoShow) {
    var->Show = 0;
    var->DisplayF.Style = Auto;
  }
  if (var->isStringVar) {
    var->DisplayF = DecForm{StrVar, 0};
    // The value of a string variable is an id in the string pool, as GetStringVariableText reads
    // it, so it starts at 1 instead of UnsetValue.
    var->Guess = var->Value = 1.0L;
  }
  var->UCName = UpperCase(var->Name);
  // A loop element's name may have been changed above: the given slot was
  // for the name as given.
  const std::int32_t slot =
      freeSlot != SlotNotLookedUp && var->Name == name ? freeSlot : VarNameHashSlot(var->UCName);
  // Runs once UCName is set, since base and subscript are cut from it, and before the variable
  // enters the hash.
  if (!var->isStringVar && !var->Name.empty() && var->Name.back() == ']')
    ApplyArrayElementDefaults(*var);
  EnterVariableInHash(slot, block.NVars);
  var->HoldValue = var->Value;
  // Comes last so that the main program's guess, limits and units win over the letter defaults and
  // over units taken from a sibling.
  if (&block != MainBlock) CopyMainProgramSettings(*var);
}

}  // namespace

void CreateVariable(const std::string& name) { AddVariable(name, SlotNotLookedUp); }

void MarkVariableReferenced(std::int32_t n, const std::string& name) {
  BlockRec& block = *CurrentBlock;
  if (n < 1 || n > block.NVars || !block.Variable[n]) return;
  VariableRec& var = *block.Variable[n];
  // A statement compiled on its own may change the spelling but takes no reference number, which
  // leaves the block's numbering as it was.
  if (CompilingDetached) {
    if (!name.empty()) var.Name = CutName(name);
    return;
  }
  // InUse holds the reference number, and nonzero means already numbered. If variable 7 is the
  // third one referenced, VarRefNo[3] = 7 and its InUse = 3; later references change neither these
  // nor the spelling.
  if (var.InUse != 0) return;
  block.NVarRefNo += 1;
  block.VarRefNo[block.NVarRefNo] = static_cast<SmallInt>(n);
  var.InUse = block.NVarRefNo;
  if (!name.empty()) var.Name = CutName(name);
  block.NAlphaVar += 1;
  block.AlphaVar[block.NAlphaVar] = static_cast<SmallInt>(n);
}

std::int32_t FindOrAddVariable(const std::string& name, std::int32_t start, std::int32_t end) {
  const std::string cut = CutName(name);
  std::int32_t slot = 0;
  std::int32_t n = FindVariable(cut, slot);
  if (n < 1) {
    AddVariable(cut, slot);
    // The number is taken only while ErrorState is 0; otherwise n keeps the failed lookup's value
    // below 1.
    if (ErrorState == 0) {
      n = CurrentBlock->NVars;
      MarkVariableReferenced(n, cut);
    }
  } else {
    // Marking goes first because a first reference sets the spelling that the editor text is then
    // matched to.
    MarkVariableReferenced(n, cut);
    if (FormatInfo.SameCase)
      MatchNameCaseInEditor(cut, CurrentBlock->Variable[n]->Name, start, 2, end);
  }
  return n;
}

std::int32_t FindOrAddLocalVariable(const std::string& name, std::int32_t offset) {
  UserFunctionRec* routine = UserFunctions[CurrentRoutine];
  if (!routine) return 0;
  const std::string ucName = UpperCase(CutName(name));
  std::int32_t position = 0;
  ParRec* last = nullptr;
  for (ParRec* par = routine->FirstParHndl; par; par = par->next, ++position) {
    last = par;
    if (par->UCName != ucName) continue;
    // In a routine with outputs the first record stands for the routine itself, so its name cannot
    // serve as a local variable.
    if (position == 0 && routine->NOuts > 0) {
      ErrorHelpContext = 148;
      SetErrorArg(1, "\r\nProcedure " + routine->Name.substr(0, 40));
      SetErrorArg(2, routine->Name);
      ErrorState = ErrVariableNamedAsRoutine;
      return 0;
    }
    MatchNameCaseInEditor(name, par->Name, StatementSelBeg + offset, position == 0 ? 1 : 2,
                          StatementSelEnd);
    return par->ParVarNo;
  }
  // After the loop position equals the number of records, so with three records the new one gets
  // position 3 and is linked behind the last.
  auto* par = new ParRec;
  NewParRec(*par, CurrentRoutine, position, name);
  if (last) {
    last->next = par;
  } else {
    routine->FirstParHndl = par;
  }
  return par->ParVarNo;
}

void GetStringVariableText(const std::string& name, std::int32_t& id, std::string& text) {
  // These results stand when the name is no string name or, outside a routine, no known string
  // variable: the text is then the name itself.
  text = name;
  id = 0;
  const bool endsInDollar = !name.empty() && name.back() == '$';
  const bool stringElement =
      !name.empty() && name.back() == ']' && name.find("$[") != std::string::npos;
  if (!endsInDollar && !stringElement) return;
  if (CurrentRoutine > 0) {
    std::int32_t inUse = 0;
    Extended value = 0;
    // A subscript not yet set is tolerated here: the error state from before the lookup is put
    // back, while other errors from it remain.
    const int pending = ErrorState;
    FindLocalVariable(name, CurrentRoutine, inUse, value);
    if (ErrorState == ErrSubscriptNotSet && pending != ErrSubscriptNotSet) ErrorState = pending;
    id = static_cast<std::int32_t>(RoundReal(value));
  } else {
    const std::int32_t n = FindVariable(name);
    if (n < 1 || !CurrentBlock->Variable[n]->isStringVar) return;
    const Extended value = CurrentBlock->Variable[n]->Value;
    // Values outside 0..StringValuesCount() give id 0, so the conversion cannot produce an id
    // beyond the pool.
    id = value >= 0 && value <= StringValuesCount() ? static_cast<std::int32_t>(RoundReal(value))
                                                    : 0;
  }
  text = GetPoolString(id);
  // The equation depends on a string known only now: never take it over.
  if (CurrentEquation) MarkEquationText(CurrentEquation);
}

bool IsStringName(const std::string& name) {
  // Just the first "$" is tested: A$ and A$[2] are string names, A$B is not.
  const size_t p = name.find('$');
  if (p == std::string::npos) return false;
  return p + 1 == name.size() || name[p + 1] == '[' || name[p + 1] == ArgSeparator;
}

}  // namespace zol
