#include "plot/hot_wire.h"

namespace zol {

// No curve is read from a table yet: nothing to read again.
void CheckHotWire() {}

}  // namespace zol
