/*
 * Stores postfix code elements for the current equation and for its call records, and links those
 * records into lists. The equation's code is filled from index 0, a record's argument code from
 * index 1, and both arrays grow in fixed steps. When memory is refused, the element is dropped and
 * the counts stay as they were.
 */
#include "compiler/code_arrays.h"

#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"

namespace zol {

namespace {

// 200 bytes are 50 elements.
constexpr int GrowthBytes = 200;

void AppendToList(FunctionRefRec*& head, FunctionRefRec* record) {
  if (!record) {
    ErrorState = ErrStack;
    return;
  }
  // Following the address of each link lets an empty list need no case of its own.
  FunctionRefRec** link = &head;
  while (*link) link = &(*link)->next;
  *link = record;
}

}  // namespace

void EmitCode(std::int32_t e) {
  EquationRec& eqn = *CurrentEquation;
  if (eqn.PolArraySize / CodeElementBytes < eqn.NPols + 1) {
    if (!AllocationAllowed()) {
      ReportOutOfMemory();
      return;
    }
    eqn.PolArraySize += GrowthBytes;
    eqn.PolArray.resize(eqn.PolArraySize / CodeElementBytes, 0);
  }
  eqn.PolArray[eqn.NPols] = e;
  eqn.NPols += 1;
}

void AppendCode(FunctionRefRec& record, std::int32_t e) {
  // A new argument beyond the last countable one is refused before anything
  // is written.
  if (e >= 0 && record.NArgs > 0 && record.NActualArgs >= MaxCountedArgs) {
    SetErrorArg(1, std::to_string(MaxCountedArgs));
    ErrorState = ErrTooManyArguments;
    return;
  }
  // Index 0 is not used, so 200 bytes hold 49 codes and the 50th makes the array grow.
  if (record.NArgs + 1 > record.ArgArraySize / CodeElementBytes - 1) {
    if (!AllocationAllowed()) {
      ReportOutOfMemory();
      return;
    }
    record.ArgArraySize += GrowthBytes;
  }
  record.ArgArray.resize(record.ArgArraySize / CodeElementBytes, 0);
  record.NArgs += 1;
  record.ArgArray[record.NArgs] = e;
  if (record.NArgs == 1) record.NActualArgs = 0;
  if (e >= 0) {
    record.NActualArgs += 1;
    record.ArgCount[record.NActualArgs] = 1;
    // The end mark moves along with each new argument: the codes 5, -1, -1, 7 leave ArgCount at 3,
    // 1, 9999.
    record.ArgCount[record.NActualArgs + 1] = 9999;
  } else if (record.NActualArgs > 0) {
    record.ArgCount[record.NActualArgs] += 1;
  }
}

FunctionRefRec* NewFunctionRef(std::int32_t number, const std::string& name,
                               FunctionRefRec*& list) {
  if (!AllocationAllowed()) {
    ErrorState = ErrStack;
    return nullptr;
  }
  auto* record = new FunctionRefRec;
  record->FuncName = CutName(name);
  record->theFuncNo = number;
  record->ArgArraySize = GrowthBytes;
  record->ArgArray.assign(GrowthBytes / CodeElementBytes, 0);
  record->next = list;
  list = record;
  return record;
}

void AppendFunctionRef(FunctionRefRec* record) {
  AppendToList(CurrentEquation->FirstFuncRefHndl, record);
}

void AppendNArgFunctionRef(FunctionRefRec* record) {
  AppendToList(CurrentEquation->FirstNArgFuncRefHndl, record);
}

}  // namespace zol
