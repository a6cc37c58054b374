// The default variable information file ".DVI": an 11-byte header (the
// short string "DVI_1" in a 10-character field) and the 26 entries A to Z.
#pragma once

#include <cstdint>
#include <vector>

#include "core/settings.h"

namespace zol {

inline constexpr const char* DefaultVarFileHeader = "DVI_1";
inline constexpr int DefaultVarFileHeaderSize = 11;
inline constexpr int DefaultVarFileSize = 1675;

// The bytes of a ".DVI" file holding the entries.
std::vector<std::uint8_t> DefaultVarFileBytes(const DefaultVarArray& entries);

// The entries a ".DVI" file holds; false, with entries unchanged, when the
// file is shorter than a whole file or its header is not ours.
bool ReadDefaultVarBytes(const std::vector<std::uint8_t>& bytes, DefaultVarArray& entries);

}  // namespace zol
