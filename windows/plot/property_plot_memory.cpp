/*
 * Holds the remembered plot index and registers its clearing as a reset hook.
 */
#include "windows/plot/property_plot_memory.h"

#include "core/global_reset.h"

namespace zol {

std::int32_t LastPropPlotIndex = -1;

void ForgetPropertyPlotChoice() { LastPropPlotIndex = -1; }

ZOL_RESET_HOOK(ForgetPropertyPlotChoice)

}  // namespace zol
