// One fuzz input for the user's Martin-Hou files: the bytes of a ".MHE" file
// written to a temporary file and read by ReadMHEFile.  Shared by the
// libFuzzer target and the plain test that replays its corpus.  Besides the
// sanitizers, the reader must leave a complete record or none, and name a
// line it could have counted.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/substance_table.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_file.h"

namespace zol::fuzz {

inline void RunMheFileInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zol_mhe_fuzz_" + std::to_string(::getpid()) + ".MHE"))
                               .string();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  SubstanceRec entry;
  entry.Name = "Fuzz";
  entry.UCName = "FUZZ";
  entry.SubstanceType = RealFluidType;
  entry.FilePath = path;
  SubstanceTable.push_back(entry);
  SubstanceCount += 1;
  const std::int32_t n = SubstanceCount;
  Extended molarMass = 0;
  bool zeotropic = false;
  ReadMHEFile(path, n, molarMass, zeotropic);
  std::remove(path.c_str());
  const MartinHouCoefficients* record = MHCoefficientCache[n];
  if (ErrorState > 0) {
    // 336 on a line from the molar mass to the last conductivity value (the
    // newer layout has 7 + 6 + 31 + 11 + 26 value lines after line 3).
    const int line = std::atoi(ErrorArgs[2].c_str());
    if (ErrorState != ErrReadingLine || line < 2 || line > 84) std::abort();
    if (record || SubstanceTable[n].MartinHouData) std::abort();
    return;
  }
  if (!record || !record->Complete || record->Field[MolarMassField] != molarMass) std::abort();
  // A second object takes the cached record and agrees with the first.
  Extended cachedMolarMass = 0;
  bool cachedZeotropic = false;
  ReadMHEFile(path, n, cachedMolarMass, cachedZeotropic);
  if (ErrorState != 0 || MHCoefficientCache[n] != record) std::abort();
  if (cachedMolarMass != molarMass || cachedZeotropic != zeotropic) std::abort();
}

}  // namespace zol::fuzz
