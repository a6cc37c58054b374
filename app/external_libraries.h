// Registering the routines of the user's dynamic libraries: a library of one
// function (".dlf"), of one procedure (".dlp" list interface, ".fdl" array
// interface), or a general library (".dll", ".so") that names its routines
// through its DLFNames, DLPNames and FDLNames lists.  Every routine's record
// shares its library, which closes with the last record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/shared_library.h"

namespace zol {

// Counted up for each routine about to be registered, also when it then
// fails: compiled code names a routine by this number, and a failed one
// leaves a gap.
extern std::int32_t NExternalFunctions;
extern std::int32_t NExternalProcedures;
// The general libraries whose routines were registered, as named on disk.
extern std::vector<std::string> LoadedDllFiles;

enum class LibraryKind { NotALibrary, Function, ListProcedure, ArrayProcedure, General, Equations };

// The kind of library a file name says, from its extension in any letter
// case: ".dlf", ".dlp", ".fdl", ".dll" or ".so", ".lib".
LibraryKind LibraryKindOf(const std::string& fileName);
inline bool IsDynamicLibrary(LibraryKind kind) {
  return kind != LibraryKind::NotALibrary && kind != LibraryKind::Equations;
}

// Opens the library at path for its routines.  A Windows library (2062) and
// one the loader refuses (368, with its reason) are reported; null then.
std::shared_ptr<SharedLibrary> OpenUserLibrary(const std::string& path);

// Registers one function.  Without a library, fileName (in folder) is a
// ".dlf" library of its own and is opened here; otherwise routineName is an
// entry of the general library libraryName.  False when nothing was
// registered: the name is taken (silently), the library did not load or
// lacks the entry (reported).
bool AddExternalFunction(const std::string& folder, const std::string& fileName,
                         const std::string& libraryName, bool ownsHandle,
                         std::shared_ptr<SharedLibrary> library, const std::string& routineName);
// Likewise for a procedure; a file of its own takes its interface from its
// extension, an entry of a general library the one given.
bool AddExternalProcedure(const std::string& folder, const std::string& fileName,
                          const std::string& libraryName, bool ownsHandle, bool arrayInterface,
                          std::shared_ptr<SharedLibrary> library, const std::string& routineName);
// Opens a general library and registers the routines of its three name
// lists; a library that registers nothing is closed again.  False when it
// did not load.
bool LoadDllRoutines(const std::string& folder, const std::string& fileName);

// The items of a name list, split at every comma, untrimmed, empty ones kept.
std::vector<std::string> SplitNameList(const std::string& names);

// The built-in procedures: CURVEFIT1D once, however often libraries load;
// REZODER6 for a distributable program's start.
void AddCurveFit1DProcedure();
void AddLegacyRefpropProcedure();

// The first existing file among base + each extension (any letter case),
// as spelled on disk; empty when none exists.
std::string FindHelpFile(const std::string& base, const std::vector<std::string>& extensions);

}  // namespace zol
