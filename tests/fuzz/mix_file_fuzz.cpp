// libFuzzer target: whatever bytes a mixture file (*.MIX) holds, in the
// binary or the text layout, reading it must neither read out of bounds, run
// into undefined behaviour, nor yield more components than it may.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "properties/refrigerants_brines/refprop_mixture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* wanted : {"R410A", ""}) {
    const zol::MixtureFileResult mix = zol::ReadMixtureFile(bytes, wanted);
    if (mix.Components.size() > zol::MaxMixtureComponents) std::abort();
    if (mix.Matched && mix.ErrorLine == 0 && mix.Components.size() != mix.Fractions.size()) {
      std::abort();
    }
  }
  return 0;
}
