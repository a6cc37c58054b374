#include "core/equation_arena.h"

#include <new>

#include "core/block_pool.h"

namespace zol {

namespace {

constexpr std::size_t RecordsPerChunk = 64;

// Never destroyed: records may be freed by the destructors of other globals
// at exit, in any order.
BlockPool& Arena() {
  static BlockPool* arena = new BlockPool(sizeof(EquationRec), RecordsPerChunk);
  return *arena;
}

}  // namespace

EquationRec* MakeEquationRecord() { return new (Arena().Take()) EquationRec(); }

void DestroyEquationRecord(EquationRec* record) {
  if (!Arena().Holds(record)) {
    delete record;
    return;
  }
  record->~EquationRec();
  Arena().Give(record);
}

}  // namespace zol
