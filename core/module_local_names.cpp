/*
 * Splits a name such as "@3\2.x" into block 3 and call 2; a part that is no whole number stays 0.
 */
#include "core/module_local_names.h"

#include <cstdint>

#include "core/number_text.h"

namespace zol {

void ModuleCallOf(const std::string& name, int& block, int& call) {
  block = call = 0;
  const std::size_t slash = name.find('\\');
  if (name.empty() || name[0] != '@' || slash == std::string::npos) return;
  const std::size_t dot = name.find('.', slash);
  std::int32_t b = 0;
  std::int32_t c = 0;
  if (TextToInt(name.substr(1, slash - 1), b)) block = b;
  // Without a dot, the call number runs to the end.
  if (TextToInt(name.substr(slash + 1, dot == std::string::npos ? dot : dot - slash - 1), c))
    call = c;
}

}  // namespace zol
