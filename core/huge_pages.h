// Fresh buffers of many megabytes (a document read whole, a plots section
// being written) are touched page by page once; in 2 MB pages that is a few
// faults instead of thousands.
#pragma once

#include <cstddef>

namespace zol {

// Asks the system to back the whole 2 MB pages inside [data, data + size)
// with huge pages, when the buffer is large enough for it to pay (16 MB).
// Only advice: the memory reads and writes the same either way.
void AdviseHugePages(void* data, std::size_t size);

}  // namespace zol
