#include "plot/hot_wire.h"

namespace zol {

// The curves are read again once the tables give their rows to plots.
void CheckHotWire() {}

}  // namespace zol
