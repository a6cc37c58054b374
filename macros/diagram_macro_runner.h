// The macro runner that link buttons of the Diagram window reach.
#pragma once

namespace zol {

void InstallDiagramMacroRunner();

}  // namespace zol
