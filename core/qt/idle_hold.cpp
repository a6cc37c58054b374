#include "core/qt/idle_hold.h"

#include "core/global_reset.h"

namespace zol {

static int IdleHolds = 0;

static void ResetIdleHolds() { IdleHolds = 0; }
ZOL_RESET_HOOK(ResetIdleHolds)

IdleHold::IdleHold() { ++IdleHolds; }

IdleHold::~IdleHold() { --IdleHolds; }

bool IdleAllowed() { return IdleHolds <= 0; }

}  // namespace zol
