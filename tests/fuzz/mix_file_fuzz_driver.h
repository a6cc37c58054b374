// One fuzz input for mixture files (*.MIX): whatever bytes the file holds,
// in the binary or the text layout, reading it must neither read out of
// bounds, run into undefined behaviour, nor yield more components than it
// may.  Shared by the libFuzzer target and the test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "properties/refrigerants_brines/refprop_mixture_file.h"

namespace zol::fuzz {

inline void RunMixFileInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* wanted : {"R410A", ""}) {
    const MixtureFileResult mix = ReadMixtureFile(bytes, wanted);
    if (mix.Components.size() > static_cast<std::size_t>(MaxMixtureComponents)) std::abort();
    if (mix.Matched && mix.ErrorLine == 0 && mix.Components.size() != mix.Fractions.size())
      std::abort();
  }
}

}  // namespace zol::fuzz
