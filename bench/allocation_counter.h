// Heap allocations counted by a replaced global operator new, for the
// benchmarks that report allocations per call.  Include it in one source
// file of a benchmark executable only: it defines the operators.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// The allocations made so far by this program, and the bytes they asked for.
inline std::atomic<long> Allocations{0};
inline std::atomic<long> AllocatedBytes{0};

// Neither side is inlined, so that the compiler never pairs a malloc with a
// "delete" or a "new" with a free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  AllocatedBytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
