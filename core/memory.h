// Memory blocks and handles.  A handle is a pointer to a master pointer that
// points to the data block; a failed allocation shows message 75 once, sets
// ErrorState 75 and yields no block.  The model's records themselves live in
// standard containers; these routines serve raw blocks and keep the
// reporting of memory shortage in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "core/owned_records.h"

namespace zol {

using Handle = void**;

// Set by NewHandle when its allocation failed, cleared when it starts.
extern bool MemoryFailed;

void* NewPtr(std::int32_t size);
Handle NewHandle(std::int32_t size);
// Frees the block and the master pointer and always clears the variable; an
// empty handle plays the Unexpected sound instead.
void DisposeHandle(Handle& handle);

// Frees every record of a chain linked through `next` and empties the head.
template <typename Rec>
void FreeLinkedList(Rec*& head) {
  while (head) {
    Rec* next = head->next;
    delete head;
    head = next;
  }
}
template <typename Rec, Rec* Rec::*Next, typename Free>
void FreeLinkedList(OwnedChain<Rec, Next, Free>& head) {
  head.clear();
}

// Empties the source text of every equation of user routine n (1-based);
// the equations themselves stay.
void FreeFunctionEquationTexts(int n);

// The data block of a handle (two indirections).
template <typename T>
T* Deref(Handle handle) {
  return handle ? static_cast<T*>(*handle) : nullptr;
}

// Reports a failed allocation the program's way: message 75 with sound,
// ErrorState 75.  For containers whose growth failed (std::bad_alloc).
void ReportOutOfMemory();

// Sizes a work array to n cleared entries, reporting a failure the way NewPtr
// does (message 75, ErrorState 75); false when the array could not be had.
template <typename T>
bool AllocateWorkArray(std::vector<T>& array, std::size_t n);

// Test hook: after `allowedFirst` more allocations through NewPtr/NewHandle
// (and AllocationAllowed), the next `count` fail.
void InjectAllocationFailures(int count, int allowedFirst = 0);
// True unless an injected failure is due (consumes one).
bool AllocationAllowed();

template <typename T>
bool AllocateWorkArray(std::vector<T>& array, std::size_t n) {
  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return false;
  }
  try {
    array.assign(n, T{});
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    return false;
  }
  return true;
}

}  // namespace zol
