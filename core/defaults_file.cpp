#include "core/defaults_file.h"

namespace zol {

void ReadDefaultVarFile() {}

}  // namespace zol
