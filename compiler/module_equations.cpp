/*
 * Merges the equations of a Module into the block being compiled. CopyModuleEquations walks the
 * Module's list, makes a new record for each equation, empties it, fills it with plain fields and
 * then with arrays and lists, and last renumbers the variables in the copy. The renumbering reads
 * each Module variable's Extra, so those numbers must be set before the walk begins. Failure
 * travels through ErrorState, tested after a record is made and again after its data is copied.
 */
#include "compiler/module_equations.h"

#include <memory>
#include <string>

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/integral_term.h"
#include "core/model_disposal.h"
#include "properties/property_factory.h"

namespace zol {

namespace {

// The element after this operand is a variable number, as it is after code::Variable, so
// TranslateVariables renumbers both.
constexpr std::int32_t ImagVariableOperand = -12;

// The plain fields of the record; lists and arrays are CopyEquationData's.
void CopyEquationFields(const EquationRec& from, EquationRec& to) {
  to.Res = from.Res;
  to.LHS = from.LHS;
  to.RelRes = from.RelRes;
  to.SelBeg = from.SelBeg;
  to.SelEnd = from.SelEnd;
  to.LineNo = from.LineNo;
  to.ExtraER = from.ExtraER;
  to.UnitsOK = from.UnitsOK;
  to.DoCheckUnits = from.DoCheckUnits;
  to.EqnLabel = from.EqnLabel;
  to.FormatEqnRect = from.FormatEqnRect;
  to.FormatEqnSelected = from.FormatEqnSelected;
  to.IsLoopEqn = from.IsLoopEqn;
  to.isDiagramEqn = from.isDiagramEqn;
  to.OffsetX = from.OffsetX;
  to.OffsetY = from.OffsetY;
  to.ResPVPos = from.ResPVPos;
  to.LastVarinUse = from.LastVarinUse;
  to.OneUnknown = from.OneUnknown;
  to.CallBlockNo = from.CallBlockNo;
  to.EType = from.EType;
  to.RealonLeft = from.RealonLeft;
  to.ImagonLeft = from.ImagonLeft;
  to.CountUse = from.CountUse;
  to.ResidualDiagramInputDisplayed = from.ResidualDiagramInputDisplayed;
  to.CallsFunction = from.CallsFunction;
  to.CountUseWarning = from.CountUseWarning;
  to.isVarInfoEqn = from.isVarInfoEqn;
  to.IterationNo = from.IterationNo;
  to.DuplicateInd = from.DuplicateInd;
}

FunctionRefRec* CopyCallDescriptions(const FunctionRefRec* from) {
  FunctionRefRec* first = nullptr;
  // link is the place where the next copy's address goes, at first the head itself. The order is
  // kept, and an empty list gives nullptr without a special case.
  FunctionRefRec** link = &first;
  for (; from; from = from->next) {
    *link = new FunctionRefRec(*from);
    (*link)->next = nullptr;
    link = &(*link)->next;
  }
  return first;
}

// A new object of the same substance for each property call, with the
// call's fields; error 353 when one cannot be made.
void CopyPropertyObjects(const EquationRec& from, EquationRec& to) {
  // Writing starts at the head, so the target's list must be empty beforehand;
  // DisposeEquationObjects sees to that in CopyModuleEquations.
  PropertyObject** link = &to.FirstPropFunc.Head();
  for (const PropertyObject* obj = from.FirstPropFunc; obj; obj = obj->Next) {
    PropertyObjectPtr copy = AllocatePropertyObject(obj->SubstanceNo);
    // Copies made before the failure stay linked to the target equation.
    if (!copy) return;
    copy->FuncCode = obj->FuncCode;
    copy->SubstanceNo = obj->SubstanceNo;
    copy->InfoNo = obj->InfoNo;
    copy->SubstanceArg = obj->SubstanceArg;
    copy->Quiet = obj->Quiet;
    copy->NInputs = obj->NInputs;
    copy->Indicator = obj->Indicator;
    copy->MolarHFusion = obj->MolarHFusion;
    *link = copy.release();
    link = &(*link)->Next;
  }
}

// The copy's variable operands and recorded variable numbers name the
// caller's copies of the Module's variables.
void TranslateVariables(EquationRec& eqn, const BlockRec& block) {
  // If the Extra of variable 3 is 41, 3 becomes 41. Numbers outside 1 to NVars, such as 0, come
  // back unchanged.
  auto copyOf = [&](std::int32_t n) {
    return n >= 1 && n <= block.NVars ? block.Variable[n]->Extra : n;
  };
  // An element that takes an index fills two places. Stepping over the second keeps an index from
  // being read as an operand; the bound guarantees that it exists.
  for (std::int32_t i = 0; i + 1 < eqn.NPols; ++i) {
    const std::int32_t element = eqn.PolArray[i];
    if (!TakesIndex(element)) continue;
    ++i;
    if (element == code::Variable || element == ImagVariableOperand)
      eqn.PolArray[i] = copyOf(eqn.PolArray[i]);
  }
  for (const VariableNumberSlot& slot : eqn.VariableNumberSlots) {
    if (slot.Constant < 0 || slot.Constant >= eqn.NCons) continue;
    Extended& value = eqn.ConArray[slot.Constant];
    // The constant holds Base plus a variable number. With Base 100 and value 103, variable 3 is
    // looked up; if its Extra is 41, the constant becomes 141.
    value = slot.Base + copyOf(static_cast<std::int32_t>(value) - slot.Base);
  }
}

// Tag 5 and CallNo 2 give "@5\2: ".
std::string CopiedEquationPrefix(const BlockRec& block) {
  return "@" + std::to_string(block.Tag) + "\\" + std::to_string(block.CallNo) + ": ";
}

}  // namespace

// Also used on a record that NewEquationRec has just made, so that what it holds is released
// before the copied lists replace it.
void DisposeEquationObjects(EquationRec& eqn) {
  eqn.PEqn.clear();
  eqn.FirstFuncRefHndl.clear();
  eqn.FirstNArgFuncRefHndl.clear();
  eqn.FirstPropFunc.clear();
  eqn.FirstSumProdInfo.clear();
  eqn.TestHndl.reset();
  DisposeLoopInfo(eqn);
  FreeIntegralTerms(eqn.FirstIntegral);
}

// The arrays must belong to the copy alone, because TranslateVariables then overwrites elements of
// PolArray and ConArray in place.
void CopyEquationData(const EquationRec& from, EquationRec& to) {
  to.NCons = from.NCons;
  to.ConArraySize = from.ConArraySize;
  to.ConArray = from.ConArray;
  to.ConUnitsArraySize = from.ConUnitsArraySize;
  to.ConUnitsArray = from.ConUnitsArray;
  to.NStrs = from.NStrs;
  to.StrArraySize = from.StrArraySize;
  to.StrArray = from.StrArray;
  to.NPols = from.NPols;
  to.PolArraySize = from.PolArraySize;
  to.PolArray = from.PolArray;
  to.VariableNumberSlots = from.VariableNumberSlots;
  to.FirstFuncRefHndl = CopyCallDescriptions(from.FirstFuncRefHndl);
  to.FirstNArgFuncRefHndl = CopyCallDescriptions(from.FirstNArgFuncRefHndl);
  CopyPropertyObjects(from, to);
  // A Module with integral terms is solved as a Subprogram, never copied.
  to.FirstIntegral = nullptr;
}

void CopyModuleEquations(BlockRec& block) {
  block.NCalls = 1;
  const std::string prefix = CopiedEquationPrefix(block);
  for (const EquationRec* from = block.FirstEqnHndl; from; from = from->NextEqn) {
    // A leading "~" is dropped so that the prefix comes directly before the equation: "~x=1"
    // becomes "@5\2: x=1".
    const bool marked = !from->PEqn.empty() && from->PEqn[0] == '~';
    const std::string text = prefix + from->PEqn.substr(marked ? 1 : 0);
    NewEquationRec(text, from->LineNo);
    // Equations merged before an error stay in the caller.
    if (ErrorState != 0) return;
    EquationRec& to = *CurrentEquation;
    DisposeEquationObjects(to);
    CopyEquationFields(*from, to);
    CopyEquationData(*from, to);
    if (ErrorState != 0) return;
    to.NPtrs = 0;  // what they point to stays the Module equation's
    to.GoToHndl = nullptr;
    to.FirstDParHndl = nullptr;
    to.Skip = false;
    to.Block = 0;
    // Set again because DisposeEquationObjects cleared the text given to NewEquationRec.
    to.PEqn = text;
    to.EHide = true;
    // Must follow CopyEquationData, which supplies the arrays and slots it changes.
    TranslateVariables(to, block);
    if (!CompilingDetached) CurrentBlock->NEqns += 1;
  }
  for (int k = 1; k <= block.NEqnIntegralVars && k <= MaxIntegrals; ++k) {
    if (CurrentBlock->NEqnIntegralVars >= MaxIntegrals) break;
    // Records are numbered from 1, so the raised count is the new record's index: with 2 present,
    // the next goes to 3.
    CurrentBlock->NEqnIntegralVars += 1;
    CurrentBlock->IntegralInfo[CurrentBlock->NEqnIntegralVars] = block.IntegralInfo[k];
  }
}

}  // namespace zol
