#include "core/block_pool.h"

#include <algorithm>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZOL_POISON(p, n) ((void)(p), (void)(n))
#define ZOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace zol {

namespace {

// A free block holds the link to the next free block.
void*& NextFree(void* block) { return *static_cast<void**>(block); }

}  // namespace

BlockPool::BlockPool(std::size_t blockSize, std::size_t blocksPerChunk)
    // Room for the link, and blocks aligned for any record.
    : blockSize_((std::max(blockSize, sizeof(void*)) + alignof(std::max_align_t) - 1) /
                 alignof(std::max_align_t) * alignof(std::max_align_t)),
      blocksPerChunk_(blocksPerChunk) {}

void* BlockPool::Take() {
  // A freed block first, then the newest chunk's untouched ones in address
  // order: the order in which a chunk threaded in full would give them.
  if (free_) {
    void* block = free_;
    ZOL_UNPOISON(block, blockSize_);
    free_ = NextFree(block);
    return block;
  }
  if (untouched_ == 0) AddChunk();
  void* block = next_;
  next_ += blockSize_;
  --untouched_;
  ZOL_UNPOISON(block, blockSize_);
  return block;
}

void BlockPool::Give(void* block) noexcept {
  NextFree(block) = free_;
  free_ = block;
  ZOL_POISON(block, blockSize_);
}

void BlockPool::AddChunk() {
  auto chunk = std::make_unique_for_overwrite<std::byte[]>(blockSize_ * blocksPerChunk_);
  std::byte* first = chunk.get();
  next_ = first;
  untouched_ = blocksPerChunk_;
  ZOL_POISON(first, blockSize_ * blocksPerChunk_);
  const auto at = std::lower_bound(chunks_.begin(), chunks_.end(), first,
                                   [](const std::unique_ptr<std::byte[]>& c, const std::byte* p) {
                                     return std::less<>()(c.get(), p);
                                   });
  chunks_.insert(at, std::move(chunk));
}

bool BlockPool::Holds(const void* block) const {
  const auto* p = static_cast<const std::byte*>(block);
  auto after = std::upper_bound(chunks_.begin(), chunks_.end(), p,
                                [](const std::byte* q, const std::unique_ptr<std::byte[]>& c) {
                                  return std::less<>()(q, c.get());
                                });
  if (after == chunks_.begin()) return false;
  const std::byte* first = std::prev(after)->get();
  return !std::less<>()(p, first) && std::less<>()(p, first + blockSize_ * blocksPerChunk_);
}

}  // namespace zol
