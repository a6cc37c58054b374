#include "tables/parametric_run.h"

namespace zol {

// No Parametric table exists yet: no variable is a column.
bool ParametricRunValue(std::int32_t /*varNo*/, Extended& /*value*/) { return false; }

}  // namespace zol
