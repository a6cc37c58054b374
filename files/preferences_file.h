// The preferences file "ZOL.PRF": a user's stored settings, folders and
// recent files between sessions.  Version 5 is written; 1 to 5 are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/highlight_colors.h"  // HiliteColorIndex, which the file keeps

namespace zol {

inline constexpr std::int32_t PreferencesFileVersion = 5;
inline constexpr const char* PreferencesLeafName = "ZOL.PRF";

// The recent-file list of the File menu.
extern std::vector<std::string> RecentFiles;

// The preferences file start-up reads: the configuration folder's, else the
// program folder's; empty when there is none.
std::string FindPreferencesFile();

// Copies the integral fields of StoredFormatInfo into IntegralStepSettings.
void ApplyIntegralPreferences();

// Writes the stored settings, the folders and the recent files to fileName
// (empty: ZOL.PRF in the configuration folder, created when missing), then
// reads the file back so that what was written is current.  Nothing in a
// distributable program.  An error is shown and answers false.
bool WritePreferencesFile(const std::string& fileName = {});

// The default file folder of the preferences (PreferenceFolders entry 0)
// becomes the data folder when it names another folder (compared as resolved
// paths); the constants, the units table and the default units are then
// loaded from it.  An empty entry leaves the data folder as it is.
void TakeDataFolder();

// Reads the file and makes what it holds current, the data folder included.
// A file that cannot be read, or is cut short or damaged, shows one error
// (ReportIOError), applies nothing and answers false.
bool ReadPreferencesFile(const std::string& fileName);
// The same for the bytes of a file already read.
bool ReadPreferencesBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace zol
