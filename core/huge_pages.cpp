#include "core/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace zol {

void AdviseHugePages(void* data, std::size_t size) {
  constexpr std::uintptr_t HugePage = std::uintptr_t{1} << 21;
  if (size < 8 * HugePage) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
  const std::uintptr_t end = (start + size) & ~(HugePage - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace zol
