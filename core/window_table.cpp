#include "core/window_table.h"

#include <cstdio>
#include <set>
#include <string>

#include "core/global_reset.h"
#include "platform/codepage.h"

namespace zol {

std::array<WindowModel*, WindowSlotCount + 1> WindowTable{};

// The warning texts written to standard error so far in this run.
static std::set<std::string> WarningsWritten;

static void ResetWindowTable() {
  WindowTable.fill(nullptr);
  WarningsWritten.clear();
}
ZOL_RESET_HOOK(ResetWindowTable)

// A stream cannot take a line back: each warning text is written once, also
// when a later pass of the same compile raises it again (a Warnings window,
// emptied by that pass, likewise ends with one line per text).
void WarningsWindow::AddWarning(const std::string& text) {
  if (!WarningsWritten.insert(text).second) return;
  std::fprintf(stderr, "Warning: %s\n", Cp1252ToUtf8(text).c_str());
}

}  // namespace zol
