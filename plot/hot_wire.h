// Curves that follow their tables: read again from the tables.
#pragma once

namespace zol {

// Reads the curves of the shown plot that follow their tables again.
void CheckHotWire();

}  // namespace zol
