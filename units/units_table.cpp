#include "units/units_table.h"

namespace zol {

void LoadUnitsTable(const std::string&) {}

}  // namespace zol
