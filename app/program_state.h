// The program-wide state at start-up: the characters of the equation
// language for the locale, the main block, the built-in and substance tables,
// the stored settings and the start values of the run-time globals.
#pragma once

#include <string>

namespace zol {

extern std::string VersionText;     // the program's version number
extern std::string BuildDateText;   // " (build date)", shown behind VersionText
extern std::string LengthUnitWord;  // "cm" in the SI unit system, "in" otherwise

// The locale's decimal separator as the system gives it, unless
// LocaleDecimalOverride is set (non-zero), which then stands for it.
char16_t LocaleDecimalSeparator();
extern char16_t LocaleDecimalOverride;

// Prepares MainBlock for a new run of the program and empties the window slots.
void InitMainBlockState();

// Called once at start-up, after ProgramFolder and DataFolder are known.
// startupData is passed on to ReadStartupSettings.
void InitProgramState(void* startupData);

}  // namespace zol
