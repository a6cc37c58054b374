// The settings records in their binary form, as the defaults file, the
// preferences file and a distributable program store them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/settings.h"

namespace zol {

inline constexpr int UnitInfoFileSize = 32;
inline constexpr int StopCriteriaFileSize = 28;
inline constexpr int DefaultVarInfoFileSize = 64;
inline constexpr int DefaultVarArrayFileSize = 26 * DefaultVarInfoFileSize;
inline constexpr int FormatInfoFileSize = 254;

void PutUnitInfo(ByteWriter& out, const UnitInfoRec& units);
void PutStopCriteria(ByteWriter& out, const StopCriteriaRec& stop);
void PutDefaultVarArray(ByteWriter& out, const DefaultVarArray& defaults);
void PutFormatInfo(ByteWriter& out, const FormatInfoRec& format);

// The 32-byte unit record of the settings files (defaults files of version
// 13 or more, and the preferences file).
UnitInfoRec ReadUnitSettingsBlock(ByteReader& in);
StopCriteriaRec GetStopCriteria(ByteReader& in);
DefaultVarArray GetDefaultVarArray(ByteReader& in);
// The fields the first `size` bytes hold come from the file; the others keep
// their values in `format`.
void GetFormatInfo(ByteReader& in, FormatInfoRec& format, int size = FormatInfoFileSize);

// The settings files are written whole: to name, or when it is empty to
// fileName in the user's configuration folder (created when missing),
// through the checked write (ReplaceFile): a failure is shown with its cause
// and answers false; the written name is in written.
bool WriteSettingsFile(const std::string& name, const char* fileName,
                       const std::vector<std::uint8_t>& bytes, std::string& written);

// The bytes of a file; empty when it cannot be read.
std::vector<std::uint8_t> ReadSettingsFile(const std::string& name);

}  // namespace zol
