/*
 * Lists the species of the NASA data file by cutting its bytes into records of fixed size and
 * taking the name at the start of each. FillNasaSpeciesList loads the bytes and NasaSpeciesOfBytes
 * cuts them; a species' number is its record's place in the file, counted from 1.
 */
#include "windows/dialogs/function_info/nasa_species_list.h"

#include <algorithm>
#include <fstream>

#include "core/file_names.h"
#include "core/folders.h"
#include "properties/property_factory.h"

namespace zol {

namespace {

// A record begins with the name as a short string of up to 20 characters.
constexpr std::size_t NasaNameLength = 20;

}  // namespace

std::vector<NasaSpecies> NasaSpeciesOfBytes(const std::string& bytes) {
  std::vector<NasaSpecies> species;
  // The whole-number division leaves out a record cut short at the end.
  const std::size_t records =
      std::min<std::size_t>(bytes.size() / NasaRecordSize, NasaSpeciesListLimit);
  for (std::size_t n = 0; n < records; ++n) {
    const std::size_t start = n * NasaRecordSize;
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(bytes[start]), NasaNameLength);
    species.push_back({bytes.substr(start + 1, length), static_cast<std::int32_t>(n + 1)});
  }
  return species;
}

std::vector<NasaSpecies> FillNasaSpeciesList() {
  const std::string path = ProgramFolder + "/USERLIB/ZOL_SYSTEM/NASA.DAT";
  if (!FileExistsAnyCase(path)) return {};
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  std::string bytes(static_cast<std::size_t>(NasaRecordSize) * NasaSpeciesListLimit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer makes the read fail, yet gcount still tells how many bytes
  // arrived; a file that did not open gives 0 and so an empty list.
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return NasaSpeciesOfBytes(bytes);
}

}  // namespace zol
