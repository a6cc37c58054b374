// User Martin-Hou fluids: a ".MHE" text file holding one complete
// coefficient record, read once and kept under the fluid's substance number.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "core/types.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"

namespace zol {

// What a file gives besides the record.
struct MHEFileFacts {
  Extended MolarMass = 0;  // kg/kmol
  bool IsZeotropic = false;
};

// Reads the text after its name line into record.  On failure sets
// ErrorState 336 naming nameLine and the data line, and returns false; the
// record is then only partly written.
bool ReadMHEText(std::istream& in, const std::string& nameLine, MartinHouCoefficients& record,
                 MHEFileFacts& facts);

// The record of user substance substanceNo, read from path on first use and
// cached; later calls take the cached record without opening the file.  A
// failed read (355 or 336) caches nothing.
void ReadMHEFile(const std::string& path, std::int32_t substanceNo, Extended& molarMass,
                 bool& isZeotropic);

}  // namespace zol
