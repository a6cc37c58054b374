/*
 * Holds the curve-fit settings and restores their start values on reset.
 */
#include "core/curve_fit_info.h"

#include "core/global_reset.h"

namespace zol {

CurveFitInfoRec CurveFitInfo;

void InitCurveFitInfo() { CurveFitInfo = CurveFitInfoRec{}; }

ZOL_RESET_HOOK(InitCurveFitInfo)

}  // namespace zol
