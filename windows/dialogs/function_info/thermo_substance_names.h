// The gas species of NASA.DAT as the Function Information dialog lists
// them: each record's name with its record number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// The list stops after this many records.
inline constexpr std::int32_t NasaSpeciesListLimit = 1263;

struct NasaSpecies {
  std::string name;
  std::int32_t recordNo = 0;  // from 1
};

// The species of a NASA.DAT file's bytes: one per whole record; a short
// last record and bytes past the limit are not read.
std::vector<NasaSpecies> NasaSpeciesOfBytes(const std::string& bytes);
// The species of ProgramFolder's NASA.DAT; none when it cannot be read.
std::vector<NasaSpecies> FillNasaSpeciesList();

}  // namespace zol
