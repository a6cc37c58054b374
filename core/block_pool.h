// Blocks of one size for records that a model holds by the thousand and
// frees together (compiled equations, Diagram items and objects).  Blocks
// are made in chunks and a freed block serves the next request, so a model
// reset followed by reading the next document costs a few chunk allocations
// rather than one allocation and one free per record.  Not thread-safe: like
// the model data it serves, it is used from one thread.  Under
// AddressSanitizer a free block is poisoned, so a use after free is still
// caught.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace zol {

class BlockPool {
 public:
  BlockPool(std::size_t blockSize, std::size_t blocksPerChunk);

  void* Take();
  void Give(void* block) noexcept;
  // Whether the block came from this pool.
  bool Holds(const void* block) const;

 private:
  void AddChunk();

  std::size_t blockSize_;
  std::size_t blocksPerChunk_;
  // Kept in address order for Holds.
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  void* free_ = nullptr;
  // The newest chunk's blocks never handed out, from next_ on: a block's
  // memory is first touched when it is taken, so a small model touches few
  // pages of a chunk.
  std::byte* next_ = nullptr;
  std::size_t untouched_ = 0;
};

// The pool of Record's blocks, made at first use and never destroyed:
// records in global lists may be freed by the destructors of other globals
// at exit, in any order.  Call it from one source file per Record (the
// record's operator new and delete), so that the program has one pool.
template <typename Record>
BlockPool& PoolOf() {
  static BlockPool* pool = new BlockPool(sizeof(Record), 64);
  return *pool;
}

}  // namespace zol
