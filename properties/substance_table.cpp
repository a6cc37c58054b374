#include "properties/substance_table.h"

namespace zol {

void BuildSubstanceTable() {}

}  // namespace zol
