// The table of unit definitions.
#pragma once

#include <string>

namespace zol {

// Rebuilds the table of unit definitions from folder's unit list file when it
// exists; otherwise the table stays as it was.
void LoadUnitsTable(const std::string& folder);

}  // namespace zol
