// libFuzzer target: the species list of NASA.DAT is read whatever the file
// holds.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/thermo_substance_names_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunNasaSpeciesListInput(data, size);
  return 0;
}
