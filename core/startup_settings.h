// Reading the stored settings at start-up: from a distributable program's
// appended data or from the defaults file.
#pragma once

#include <string>

namespace zol {

// Set by InitProgramState: the settings read are made current.
extern bool ApplyStoredSettings;
// The defaults file can be written in the user's configuration folder, so
// the program may store its settings files there; set by ReadStartupSettings.
extern bool DefaultsWritable;
// A distributable program's record could not be read.
extern bool DistributableFailed;

// Reads the stored settings block: from the program file when it is a
// distributable program, else from fileName (empty: the defaults file of
// the configuration folder, then of ProgramFolder).  A missing or damaged
// defaults file gives the factory settings and one warning.  The settings
// become current; the user name, the equation fonts and the characters that
// follow from the settings are set.  startupData is passed on from
// InitProgramState.
void ReadStartupSettings(const std::string& fileName, void* startupData);

}  // namespace zol
