// The defaults file "ZOL.DFT" (the stored settings as one block, which a
// distributable program also carries) and the default-variable file
// "ZOL_DFLT.DVI".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/settings.h"

namespace zol {

inline constexpr int DefaultsFileVersion = 17;
inline constexpr int DefaultsBlockSize = 1994;
inline constexpr const char* DefaultsFileName = "ZOL.DFT";
inline constexpr const char* DefaultVarFileName = "ZOL_DFLT.DVI";

// The stored settings as a settings block holds them, read into copies so
// that a block that fails half-way changes nothing.
struct StoredSettingsBlock {
  int Version = DefaultsFileVersion;
  UnitInfoRec Units;
  StopCriteriaRec Stop;
  DefaultVarArray DefaultVars;
  FormatInfoRec Format;
  IntegralStepSettingsRec Integral;
};

// The settings block of the stored settings, as the defaults file holds it.
std::vector<std::uint8_t> DefaultsBlockBytes();

// Writes the settings block to fileName (empty: ZOL.DFT in the user's
// configuration folder, which is created when missing).  An error is shown
// (ReportIOError) and answers false.
bool WriteDefaultsFile(const std::string& fileName = {});

// Reads a settings block of any version, starting from the stored settings
// as they stand.  False when the block is cut short or newer than ours.
bool ReadDefaultsBlock(ByteReader& in, StoredSettingsBlock& block);

// The preference fields that blocks of version 4 or less lack.
void SetOldFormatDefaults(FormatInfoRec& format);

// Makes the block the stored settings and the current ones, with the
// adjustments of the current preferences its version calls for.
void ApplyDefaultsBlock(const StoredSettingsBlock& block);

// Reads the default-variable file of DataFolder into DefaultVarInfo when it
// exists.  A file that is cut short or not a ".DVI" file is refused with a
// warning (once a program run) and DefaultVarInfo stays as it is.
void ReadDefaultVarFile();

}  // namespace zol
