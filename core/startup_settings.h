// Reading the stored settings at start-up: from a distributable program's
// appended data or from the defaults file.
#pragma once

#include <string>

namespace zol {

// Set by InitProgramState: the settings read are made current.
extern bool ApplyStoredSettings;
// The defaults file in ProgramFolder can be written, so the program may
// store its settings files; set by ReadStartupSettings.
extern bool DefaultsWritable;

// Reads the stored settings block from fileName (empty: the defaults file in
// ProgramFolder).  startupData is passed on from InitProgramState.
void ReadStartupSettings(const std::string& fileName, void* startupData);

}  // namespace zol
