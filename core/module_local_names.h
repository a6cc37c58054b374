// The names under which a Module's local values are kept in the main block:
// "@block\call.name", the Module's block tag and the number of its call.
#pragma once

#include <string>

namespace zol {

// The block tag and call number of such a name; 0 and 0 for any other name.
void ModuleCallOf(const std::string& name, int& block, int& call);

}  // namespace zol
