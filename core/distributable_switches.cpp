#include "core/distributable_switches.h"

#include "core/global_reset.h"

namespace zol {

DistributableSwitches ModelSwitches;

namespace {

void ResetModelSwitches() { ModelSwitches = {}; }
ZOL_RESET_HOOK(ResetModelSwitches)

}  // namespace

}  // namespace zol
