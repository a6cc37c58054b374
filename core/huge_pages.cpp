#include "core/huge_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zol {

namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{1} << 21;
constexpr std::size_t SmallestAdvised = 8 * HugePage;

}  // namespace

void AdviseHugePages(void* data, std::size_t size) {
  if (size < SmallestAdvised) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
  const std::uintptr_t end = (start + size) & ~(HugePage - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void GrowHeapInHugePages(std::size_t bytes) {
  // The program keeps 64 MB of freed heap (set at the process start): below
  // that, the grown top is not handed back at once.
  constexpr int LargestMappingThreshold = 32 << 20;  // the most glibc takes
  constexpr std::size_t Largest = LargestMappingThreshold - (2 << 20);
  static std::size_t grown = 0;
  bytes = std::min(bytes, Largest);
  if (bytes < SmallestAdvised || bytes <= grown) return;
  grown = bytes;
  // A request of that size from the heap itself makes it grow at its top by
  // at least as much, unless the free top is that large already.
  mallopt(M_MMAP_THRESHOLD, LargestMappingThreshold);
  auto* const start = static_cast<char*>(std::malloc(bytes));
  mallopt(M_MMAP_THRESHOLD, SeparateMappingsFrom);
  auto* const end = static_cast<char*>(::sbrk(0));
  // Only the heap's own top is advised, not a mapping of its own that the
  // request got instead, nor a sanitizer's heap.
  if (start && start + bytes <= end && end - start < static_cast<std::ptrdiff_t>(bytes + HugePage))
    AdviseHugePages(start, bytes);
  std::free(start);
}

}  // namespace zol
