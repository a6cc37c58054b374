/*
 * Builds equation records in pooled memory and destroys both pooled and plainly allocated ones.
 */
#include "core/equation_arena.h"

#include <new>

#include "core/block_pool.h"

namespace zol {

EquationRec* MakeEquationRecord() { return new (PoolOf<EquationRec>().Take()) EquationRec(); }

void DestroyEquationRecord(EquationRec* record) {
  if (!PoolOf<EquationRec>().Holds(record)) {
    delete record;
    return;
  }
  // The pool owns the memory, so only the destructor runs before the place goes back.
  record->~EquationRec();
  PoolOf<EquationRec>().Give(record);
}

}  // namespace zol
