/*
 * Keeps the equations text in one string and maps a character position to a line number by
 * counting the carriage returns before it.
 */
#include "compiler/equations_text.h"

#include <algorithm>

#include "core/global_reset.h"

namespace zol {

std::string EquationsText;

static void ResetEquationsText() { EquationsText.clear(); }
ZOL_RESET_HOOK(ResetEquationsText)

std::int32_t EquationsLineFromChar(std::int32_t position) {
  // Clamping keeps the iterator in range: a negative position counts as 0, one past the end as the
  // size.
  const auto end = EquationsText.begin() +
                   std::clamp<std::int32_t>(position, 0, static_cast<std::int32_t>(EquationsText.size()));
  // Lines count from 0: in "a\rb", position 1 gives 0 and position 2 gives 1.
  return static_cast<std::int32_t>(std::count(EquationsText.begin(), end, '\r'));
}

}  // namespace zol
