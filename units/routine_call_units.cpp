// Calls of user routines on the unit stack.  A Function or Procedure call
// (code 208): the arguments, a Procedure's output index, and on top the
// routine's number.  A Module or SubProgram call equation (code 253): entry 1
// the variable that receives an output, then the inputs in order, and on top
// the number of the output the equation takes.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "units/builtin_call_units.h"
#include "units/dimension_vector.h"
#include "units/unit_algebra.h"
#include "units/unit_strings.h"

namespace zol {

namespace {

// Checks what is passed to a user routine against the units its parameters declare and, for a
// Function or Procedure, replaces the arguments on the stack by the units of the result.
// CheckUserRoutineCallUnits walks the parameter list beside the argument entries, then finds the
// result in that same list. CheckBlockCallUnits deals with a whole call equation and ends its
// check on every path. Each sets a context for the duration of the call, run.RoutineNo or
// CurrentBlock, and puts it back. Findings travel through ErrorState, where a prepared message can
// stay pending while more arguments are compared.
constexpr std::int32_t MaxRoutineOutputs = 100;

bool IsScaleLetter(char c) { return c == 'C' || c == 'K' || c == 'F' || c == 'R'; }

// Both texts begin with a temperature scale letter, and the letters differ.
bool DifferentScales(const std::string& a, const std::string& b) {
  // Meant for texts whose dimensions already agree: C and K then have equal factors, and only the
  // letter shows the difference.
  return !a.empty() && !b.empty() && IsScaleLetter(a[0]) && IsScaleLetter(b[0]) && a[0] != b[0];
}

bool DeclaredAny(const std::string& units) { return UpperCase(units) == "ANY"; }

// Factor and dimensions of a declared units text, read without disturbing a
// finding already pending; false with the parser's message in ErrorState.
bool ReadDeclaredUnits(const std::string& units, Extended& factor, DimensionVector& dims) {
  // The parser's failure is seen only in ErrorState, so a pending finding is set aside first and
  // put back on success. On failure the parser's error takes its place. Empty units skip the
  // parser and give a factor of 1 without dimensions.
  const int pending = ErrorState;
  ErrorState = 0;
  dims = {};
  factor = units.empty() ? 1 : ParseUnitString(units, dims);
  if (ErrorState > 0) return false;
  ErrorState = pending;
  return true;
}

// Call it right after SetError with the same number, since the text is built from the parameters
// stored there.
void PrepareMessage(int number, int helpContext) {
  ErrorMessageText = GetMessageText(number);
  ErrorState = ErrPreparedText;
  ErrorHelpContext = helpContext;
}

// Message 485 or 486: a parameter of another dimension than its argument.
void ReportParameterDimensions(const std::string& name, const std::string& owner,
                               const std::string& declared, const std::string& given,
                               int helpContext) {
  const int number = declared.empty() ? WarnParameterUnitsMissing : WarnParameterUnits;
  SetError(number, name, owner, declared, given);
  PrepareMessage(number, helpContext);
}

// RoutineNo names the called routine while its call is checked.
class RoutineNoScope {
 public:
  RoutineNoScope(UnitCheckRun& run, std::int32_t n) : run_(run), saved_(run.RoutineNo) {
    run.RoutineNo = n;
  }
  // The destructor restores the number on every early return of the check, so no path has to
  // remember it.
  ~RoutineNoScope() { run_.RoutineNo = saved_; }
  RoutineNoScope(const RoutineNoScope&) = delete;
  RoutineNoScope& operator=(const RoutineNoScope&) = delete;

 private:
  UnitCheckRun& run_;
  std::int32_t saved_;
};

// The number of stack entries the call's arguments occupy; -1 when the
// equation has no call record of the routine.
int ArgumentEntries(const EquationRec* eqn, const UserFunctionRec& routine) {
  if (!eqn) return -1;
  const std::string name = UpperCase(routine.Name);
  for (const FunctionRefRec* ref = eqn->FirstFuncRefHndl; ref; ref = ref->next) {
    if (UpperCase(ref->FuncName) != name) continue;
    const int k = std::clamp(std::min(routine.NInTexts, ref->NActualArgs), 0, MaxCallArgs);
    int entries = 0;
    // One argument can occupy several entries: counts of 1 and 3 make 4. Negative counts add
    // nothing, and k stays within MaxCallArgs so that ArgCount is not read past its end.
    for (int i = 1; i <= k; ++i) entries += std::max<int>(ref->ArgCount[i], 0);
    return entries;
  }
  return -1;
}

// Compares argument i (from the lowest) with the routine's local; false when
// the walk must stop.
bool CheckRoutineArgument(const UnitCheckRun& run, const UserFunctionRec& routine,
                          const ParRec& local, const UnitStackEntry& arg) {
  const std::string declared = StringVariableUnits(local.Units, run.RoutineNo);
  if (DeclaredAny(declared)) return true;
  Extended factor = 1;
  DimensionVector dims{};
  if (!ReadDeclaredUnits(declared, factor, dims)) return false;
  if (!SameDimensions(dims, arg.Dims)) {
    ReportParameterDimensions(local.Name, ("Function " + routine.Name).substr(0, 39), declared,
                              arg.Units, run.HelpContext);
    return false;
  }
  const Extended ratio = arg.Factor / factor;
  // The limit is relative: a ratio of 1.00005 passes, 1.0002 is reported. Pure numbers are exempt,
  // so a scaled dimensionless argument gives no finding here. A finding still returns true, and a
  // later argument may replace its message.
  if (std::fabs(ratio - 1) > 1E-4L && HasDimension(arg.Dims)) {
    // The cuts bound the length of the message. 40 characters hold "parameter " and 30 of the
    // name, " in Function " brings that to 53, the routine's name may run to 83, and the bracket
    // ends at 85.
    std::string first = ("parameter " + local.Name).substr(0, 40);
    first = (first + " in Function ").substr(0, 53);
    first = (first + routine.Name).substr(0, 83);
    first = (first + " [").substr(0, 85);
    SetError(MsgUnitsDifferByFactor, first + UnitTextOrDim(declared) + "]",
             "the units provided to this Function [" + UnitTextOrDim(arg.Units) + "]",
             ValueToText(DecForm{Auto, 4}, ratio));
    PrepareMessage(MsgUnitsDifferByFactor, run.HelpContext);
  } else if (DifferentScales(declared, arg.Units)) {
    SetError(MsgInputUnits, routine.Name, "temperature", declared, arg.Units);
    PrepareMessage(MsgInputUnits, run.HelpContext);
  }
  return true;
}

// Compares one variable of the called block with its entry on the stack.
void CompareBlockVariable(const UnitCheckRun& run, const BlockRec& block, std::int32_t varNo,
                          const UnitStackEntry& arg) {
  if (varNo < 1 || varNo >= static_cast<std::int32_t>(block.Variable.size()) ||
      !block.Variable[varNo])
    return;
  const VariableRec& var = *block.Variable[varNo];
  if (var.isStringVar) return;
  const std::string declared = StringVariableUnits(var.Units, 0);
  if (DeclaredAny(declared)) return;
  Extended factor = 1;
  DimensionVector dims{};
  if (!ReadDeclaredUnits(declared, factor, dims)) return;
  CheckSubProgramParameterUnits(run, block, var.Name, declared, dims, factor, arg);
}

}  // namespace

void CheckSubProgramParameterUnits(const UnitCheckRun& run, const BlockRec& block,
                                   const std::string& name, const std::string& declared,
                                   const DimensionVector& dims, Extended factor,
                                   const UnitStackEntry& arg) {
  if (!SameDimensions(dims, arg.Dims)) {
    ReportParameterDimensions(name, "SubProgram " + block.Name, declared, arg.Units,
                              run.HelpContext);
    return;
  }
  // A factor near zero is caught before the division, and then only the scales are compared.
  // Unlike CheckRoutineArgument, this check also reports scaled pure numbers.
  if (std::fabs(factor) <= 1E-20L || std::fabs(arg.Factor / factor - 1) <= 1E-4L) {
    if (DifferentScales(declared, arg.Units)) {
      SetError(MsgInputUnits, block.Name, "temperature", declared, arg.Units);
      PrepareMessage(MsgInputUnits, run.HelpContext);
    }
    return;
  }
  SetError(
      MsgUnitsDifferByFactor,
      "parameter " + name + " in SubProgram " + block.Name + " [" + UnitTextOrDim(declared) + "]",
      "the units provided to this SubProgram [" + UnitTextOrDim(arg.Units) + "]",
      ValueToText(DecForm{Auto, 4}, arg.Factor / factor));
  PrepareMessage(MsgUnitsDifferByFactor, run.HelpContext);
}

UnitCheckStep CheckUserRoutineCallUnits(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 1)) return UnitCheckStep::EndLoop;
  const auto n = static_cast<std::int32_t>(std::lround(run.Right().Value));
  // Parameter units are looked up with run.RoutineNo, so this must be in place before the
  // arguments are walked.
  const RoutineNoScope scope(run, n);
  if (n < 1 || n > NUserFunctions || n >= static_cast<std::int32_t>(UserFunctions.size()) ||
      !UserFunctions[n])
    return UnitCheckStep::EndLoop;
  const UserFunctionRec& routine = *UserFunctions[n];
  if (!routine.IsCalled) return UnitCheckStep::EndAtOnce;
  run.RelativeTempLetter = 0;
  run.AbsoluteTempLetter = 0;

  long output = 0;
  if (routine.NOuts > 0) {
    if (!HasUnitEntries(run, 2)) return UnitCheckStep::EndLoop;
    // After this the output index is on top. A Function has none and keeps its routine number
    // there, so in both cases exactly one entry lies above the arguments.
    --run.StackTop;
    output = std::lround(run.Right().Value);
  }
  const int entries = ArgumentEntries(run.Equation, routine);
  const int a = std::max(entries, 0);
  if (!HasUnitEntries(run, a + 1)) return UnitCheckStep::EndLoop;

  int i = 1;
  // The head of the list is the Function's own result, so parameters start at the next record.
  // With a = 3, parameter 1 meets FromTop(3) and parameter 3 meets FromTop(1). A string parameter
  // is skipped but still uses up its position.
  for (const ParRec* local = routine.FirstParHndl ? routine.FirstParHndl->next : nullptr;
       local && i <= a; local = local->next, ++i) {
    if (local->IsStringVar) continue;
    if (!CheckRoutineArgument(run, routine, *local, run.FromTop(a - i + 1))) break;
  }
  if (ErrorState > 0 && ErrorState != ErrPreparedText) return UnitCheckStep::EndAtOnce;
  const int pending = ErrorState;
  // The top moves to the slot of the first argument, or stays where it is when there are no
  // arguments, and the result is written there.
  run.StackTop = std::max(1, run.StackTop - a);

  if (routine.NOuts > MaxRoutineOutputs) return UnitCheckStep::EndAtOnce;
  // With two argument entries, output 1 is record 3 counted from the head at 0. A Function takes
  // record 0.
  const long position = routine.NOuts > 0 ? a + output : 0;  // from the list's first entry
  const ParRec* result = routine.FirstParHndl;
  for (long k = 0; result && k < position; ++k) result = result->next;
  if (position < 0 || !result) return UnitCheckStep::EndAtOnce;
  if (!result->Units.empty() && result->Units.back() == '$' && !SolveSucceeded)
    return UnitCheckStep::EndAtOnce;

  UnitStackEntry& entry = run.Right();
  entry.Units = ShortUnitText(StringVariableUnits(result->Units, n));
  entry.Value = result->Value;
  entry.Text = ShortUnitText(result->Name);
  entry.IsConstant = false;
  // Cleared so that reading the result's units is not mistaken for a failure because of an earlier
  // finding, which is put back once the read succeeds.
  ErrorState = 0;
  if (!ReadEntryUnits(entry)) return UnitCheckStep::EndAtOnce;
  ErrorState = pending;
  return UnitCheckStep::Next;
}

UnitCheckStep CheckBlockCallUnits(UnitCheckRun& run) {
  const std::int32_t blockNo = run.Equation ? run.Equation->CallBlockNo : 0;
  if (blockNo < 1 || blockNo >= static_cast<std::int32_t>(BlockList.size()) || !BlockList[blockNo])
    return UnitCheckStep::EndAtOnce;
  BlockRec& block = *BlockList[blockNo];
  if (!HasUnitEntries(run, std::max<int>(block.NIns, 0) + 2)) return UnitCheckStep::EndAtOnce;
  BlockRec* const caller = CurrentBlock;
  // The called block is current only while its variables are compared. There is no return before
  // the line that restores the caller, and an added one would have to restore it too.
  CurrentBlock = &block;
  const long k = std::lround(run.Right().Value);
  const UnitStackEntry& receiver = run.Stack[1];
  // Each equation of the call takes one output, so the inputs are compared only in the one for
  // output 1. The others compare just their receiver, if the number fits the block's outputs.
  if (k != 1) {
    if (k >= 2 && k <= block.NOuts && k <= MaxBlockArgs)
      CompareBlockVariable(run, block, block.VarNoOuts[k], receiver);
  } else {
    block.inUse = true;
    // Entry 1 is the receiver, so input i lies at entry i + 1. The walk runs from the last input
    // down and stops at the first finding.
    for (int i = std::min<int>(block.NIns, MaxBlockArgs); i >= 1 && ErrorState <= 0; --i)
      CompareBlockVariable(run, block, block.VarNoIns[i], run.Stack[i + 1]);
    if (ErrorState <= 0 && block.NOuts >= 1)
      CompareBlockVariable(run, block, block.VarNoOuts[1], receiver);
  }
  CurrentBlock = caller;
  return UnitCheckStep::EndAtOnce;
}

}  // namespace zol
