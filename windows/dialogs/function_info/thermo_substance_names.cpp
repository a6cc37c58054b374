/*
 * Lists the species names of NASA.DAT by cutting its bytes into fixed-size records.
 * FillNasaSpeciesList reads at most the bytes of the listed records and NasaSpeciesOfBytes decodes
 * them. No record is skipped, so entry i of the list has record number i + 1.
 */
#include "windows/dialogs/function_info/thermo_substance_names.h"

#include <algorithm>
#include <fstream>

#include "core/binary_io.h"
#include "core/file_names.h"
#include "properties/property_factory.h"

namespace zol {

std::vector<NasaSpecies> NasaSpeciesOfBytes(const std::string& bytes) {
  std::vector<NasaSpecies> species;
  const std::size_t records =
      std::min<std::size_t>(bytes.size() / NasaRecordSize, NasaSpeciesListLimit);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  for (std::size_t n = 0; n < records; ++n) {
    ByteReader record(data + n * NasaRecordSize, NasaRecordSize);
    species.push_back({record.GetShortString(NasaNameLength), static_cast<std::int32_t>(n + 1)});
  }
  return species;
}

std::vector<NasaSpecies> FillNasaSpeciesList() {
  const std::string path = NasaDataFile();
  if (!FileExistsAnyCase(path)) return {};
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  std::string bytes(static_cast<std::size_t>(NasaRecordSize) * NasaSpeciesListLimit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer ends the read early, so the bytes really read set the size. A
  // failed open gives 0 and an empty list.
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return NasaSpeciesOfBytes(bytes);
}

}  // namespace zol
