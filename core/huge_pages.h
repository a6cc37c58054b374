// Fresh buffers of many megabytes (a document read whole, a plots section
// being written, the heap a large model is compiled into) are touched page by
// page once; in 2 MB pages that is a few faults instead of thousands.
#pragma once

#include <cstddef>

namespace zol {

// Requests from this size up get mappings of their own (set at the process
// start); smaller ones come from the heap.
inline constexpr int SeparateMappingsFrom = 4 << 20;

// Asks the system to back the whole 2 MB pages inside [data, data + size)
// with huge pages, when the buffer is large enough for it to pay (16 MB).
// Only advice: the memory reads and writes the same either way.
void AdviseHugePages(void* data, std::size_t size);

// Makes the heap's free top at least `bytes` large in one growth and advises
// huge pages for it, so that the many small records of a large model are
// carved from 2 MB pages. Does nothing below 16 MB or when an earlier call
// already grew it this far.
void GrowHeapInHugePages(std::size_t bytes);

}  // namespace zol
