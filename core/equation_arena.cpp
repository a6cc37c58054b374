#include "core/equation_arena.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <vector>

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

constexpr std::size_t RecordsPerChunk = 64;

// One slot holds a record, or, while free, the link to the next free slot.
union Slot {
  Slot() {}
  ~Slot() {}
  EquationRec record;
  Slot* nextFree;
};

class EquationArena {
 public:
  EquationRec* Take() {
    if (!free_) AddChunk();
    Slot* slot = free_;
    ZOL_UNPOISON(slot, sizeof(Slot));
    free_ = slot->nextFree;
    return new (&slot->record) EquationRec();
  }

  // False when the record was not made here.
  bool Give(EquationRec* record) {
    if (!Holds(record)) return false;
    record->~EquationRec();
    auto* slot = reinterpret_cast<Slot*>(record);
    slot->nextFree = free_;
    free_ = slot;
    ZOL_POISON(slot, sizeof(Slot));
    return true;
  }

 private:
  void AddChunk() {
    auto chunk = std::make_unique<Slot[]>(RecordsPerChunk);
    Slot* first = chunk.get();
    for (std::size_t i = RecordsPerChunk; i-- > 0;) {
      first[i].nextFree = free_;
      free_ = &first[i];
      ZOL_POISON(&first[i], sizeof(Slot));
    }
    // Kept in address order for Holds.
    const auto at = std::lower_bound(
        chunks_.begin(), chunks_.end(), first,
        [](const std::unique_ptr<Slot[]>& c, const Slot* p) { return std::less<>()(c.get(), p); });
    chunks_.insert(at, std::move(chunk));
  }

  bool Holds(const EquationRec* record) const {
    const auto* p = reinterpret_cast<const Slot*>(record);
    auto after = std::upper_bound(
        chunks_.begin(), chunks_.end(), p,
        [](const Slot* q, const std::unique_ptr<Slot[]>& c) { return std::less<>()(q, c.get()); });
    if (after == chunks_.begin()) return false;
    const Slot* first = std::prev(after)->get();
    return !std::less<>()(p, first) && std::less<>()(p, first + RecordsPerChunk);
  }

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  Slot* free_ = nullptr;
};

// Never destroyed: records may be freed by the destructors of other globals
// at exit, in any order.
EquationArena& Arena() {
  static EquationArena* arena = new EquationArena;
  return *arena;
}

}  // namespace

EquationRec* MakeEquationRecord() { return Arena().Take(); }

void DestroyEquationRecord(EquationRec* record) {
  if (!Arena().Give(record)) delete record;
}

}  // namespace zol
