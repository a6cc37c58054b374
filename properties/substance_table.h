// The substance table and the property-function table.
#pragma once

namespace zol {

// Builds the substance table and the property-function table; called once at
// start-up.
void BuildSubstanceTable();

}  // namespace zol
