/*
 * Checks a pool of equal-sized blocks: what it hands out is aligned and distinct, comes round
 * again once given back, and can be told apart from other memory.
 */
#include "core/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace zol {
namespace {

TEST(BlockPool, BlocksAreAlignedApartAndServeAgainOnceGiven) {
  // Sizes below a link, odd ones and records' own; more blocks than a chunk.
  for (const std::size_t size : {std::size_t{1}, std::size_t{13}, std::size_t{208}}) {
    BlockPool pool(size, 16);
    std::vector<void*> taken;
    for (int i = 0; i < 50; ++i) {
      void* block = pool.Take();
      EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t)) << size;
      std::memset(block, 0xA5, size);  // the whole block is the caller's
      taken.push_back(block);
    }
    const std::set<void*> places(taken.begin(), taken.end());
    EXPECT_EQ(taken.size(), places.size()) << size;
    for (void* block : taken) EXPECT_TRUE(pool.Holds(block)) << size;

    for (void* block : taken) pool.Give(block);
    // Nothing is given back during this loop, so the 50 takes have to be met from the 50 returned
    // blocks; an address outside places would mean the pool grew.
    for (std::size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(1u, places.count(pool.Take())) << size;
  }
}

TEST(BlockPool, HoldsNoBlockFromElsewhere) {
  BlockPool pool(64, 8);
  int onTheStack = 0;
  auto fromTheHeap = std::make_unique<char[]>(64);
  EXPECT_FALSE(pool.Holds(&onTheStack));
  pool.Take();
  // Asked before and after the first Take, so that a pool with nothing handed out is covered too.
  EXPECT_FALSE(pool.Holds(&onTheStack));
  EXPECT_FALSE(pool.Holds(fromTheHeap.get()));
}

}  // namespace
}  // namespace zol
