// One fuzz input for the species list of NASA.DAT: any bytes as the file.
// Shared by the libFuzzer target and the plain test that replays its
// corpus.  Besides the sanitizers: one species per whole record up to the
// limit, numbered from 1, each name at most 20 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "properties/property_factory.h"
#include "windows/dialogs/function_info/thermo_substance_names.h"

namespace zol::fuzz {

inline void RunNasaSpeciesListInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<NasaSpecies> species = NasaSpeciesOfBytes(bytes);
  const std::size_t records = size / NasaRecordSize;
  if (species.size() != (records < NasaSpeciesListLimit ? records : NasaSpeciesListLimit))
    std::abort();
  for (std::size_t n = 0; n < species.size(); ++n) {
    if (species[n].recordNo != static_cast<std::int32_t>(n + 1) || species[n].name.size() > 20)
      std::abort();
  }
}

}  // namespace zol::fuzz
