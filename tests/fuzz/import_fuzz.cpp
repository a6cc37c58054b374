// libFuzzer target: whatever data file "$IMPORT" reads, into whatever list
// of variables, it must neither read nor write out of bounds, run into
// undefined behaviour, nor leave an error without a message or the
// reference list out of order.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/import_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = zol::fuzz::RunImportInput(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
