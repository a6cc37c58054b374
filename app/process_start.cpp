#include "app/process_start.h"

#include <malloc.h>

#include <clocale>
#include <csignal>

#include "core/huge_pages.h"

namespace zol {

namespace {

// A solve frees its block's work arrays and an opened document the last
// one's text, layout and model: the heap keeps that memory for the next
// rather than handing it back to the system and taking it again page by
// page, and the arrays of a large block stay in the heap instead of
// mappings of their own.
void KeepFreedMemory() {
  constexpr int KeptBytes = 64 << 20;
  mallopt(M_TRIM_THRESHOLD, KeptBytes);
  mallopt(M_MMAP_THRESHOLD, SeparateMappingsFrom);
}

}  // namespace

void PrepareProcess() {
  std::setlocale(LC_TIME, "");
  std::signal(SIGXFSZ, SIG_IGN);
  KeepFreedMemory();
}

}  // namespace zol
