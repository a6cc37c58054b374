// Unit checking of one compiled equation: its postfix code is replayed on a
// stack of unit descriptions (units/unit_stack.h) instead of numbers, and
// wherever two quantities must agree their units are compared.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

struct EquationRec;

// EquationRec.UnitsOK of an equation not checked yet.
inline constexpr SmallInt UnitsNotChecked = -9;

// Checks the equation (routineNo: its user Function or Procedure, 0 for a
// block's equation; helpContext: the topic of prepared messages).  The
// verdict is ErrorState: 0, or the number of the message describing the
// problem (100: the text is in ErrorMessageText).  False when the check could
// not follow the equation, which then counts as not checked.
bool CheckEquationUnits(EquationRec* eqn, std::int32_t helpContext, std::int32_t routineNo,
                        bool insertConvert);

// The one way to record a verdict: clears ErrorState, checks, stores the
// outcome in UnitsOK and returns the finding's text (empty when none).
// ErrorState is 0 again afterwards; ErrorArgs and ErrorHelpContext keep what
// the check left.
std::string RecordEquationUnits(EquationRec& eqn, std::int32_t helpContext, std::int32_t routineNo,
                                bool insertConvert);

}  // namespace zol
