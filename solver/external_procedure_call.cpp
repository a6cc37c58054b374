#include "solver/external_procedure_call.h"

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "solver/external_routines.h"

namespace zol {

namespace {

constexpr Extended FailedValue = -999;
constexpr int NumberSlotFromTop = 1;  // below the number of the output wanted

const ExternalProcedureRec* FindExternalProcedure(std::int32_t routineNo) {
  for (const ExternalProcedureRec& procedure : ExternalProcedures)
    if (procedure.RoutineNo == routineNo) return &procedure;
  return nullptr;
}

}  // namespace

void EvaluateExternalProcedureCall(EvaluationFrame& frame) {
  const ExternalProcedureRec* procedure = nullptr;
  if (frame.Top > NumberSlotFromTop) {
    const Extended number = frame.Values[frame.Top - NumberSlotFromTop];
    procedure = FindExternalProcedure(static_cast<std::int32_t>(std::lround(number)));
  }
  SetError(ErrExternalProcedureMissing, procedure ? procedure->Name : std::string());
  frame.EndAtOnce = true;
  frame.EndAtOnceValue = FailedValue;
}

}  // namespace zol
