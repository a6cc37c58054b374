// The substances the property functions know, by number, and the 38 property
// functions of the equation language.  Built at start-up from the built-in
// list and the user library's property files; afterwards entries are only
// appended (gas species of NASA.DAT met by the compiler or the evaluator).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

inline constexpr std::int32_t BuiltinSubstanceCount = 127;
// Substance numbers run from 0 (DEFER) to this; an entry beyond is refused.
inline constexpr std::int32_t MaxSubstanceNo = 250;
inline constexpr int MaxSubstanceName = 30;
inline constexpr std::int32_t AirH2OSubstance = 2;
// Help topic of a substance name that no table knows (error 29).
inline constexpr int UnknownSubstanceHelp = 360;

// SubstanceRec::SubstanceType.
enum SubstanceTypeCode : std::int32_t {
  DeferType = 0,         // named at run time by a string variable
  IdealGasType = 1,      // also a user ".IDG" file
  RealFluidType = 2,     // Martin-Hou or the NBS steam equation; also a user ".MHE" file
  HelmholtzType = -2,    // Helmholtz-energy equation of state
  MoistAirType = 3,      // AirH2O
  NasaSpeciesType = 11,  // a species of NASA.DAT
  BrineType = 102,
};

struct SubstanceRec {
  std::string Name;      // as written in a property call (at most 30 characters)
  std::string UCName;    // upper case of Name: every lookup compares against it
  std::string LongName;  // brines only
  std::int32_t SubstanceType = DeferType;
  std::int32_t SortOrder = 0;  // 1-based position in the order of UCName
  std::string FilePath;        // a user property file; empty for the others
  // Coefficient records a family keeps after their first use: the user
  // ideal-gas file's, and the Martin-Hou fluid's.  Typeless here, freed by
  // the deleter the family gave them.
  std::shared_ptr<void> DataHndl;
  std::shared_ptr<void> MartinHouData;
  // Built-in: help topic (0 none); NASA.DAT species: record number; user
  // file: minus the position of its description in SubstanceDescriptions,
  // or 0.
  std::int32_t InfoNo = 0;
  std::uint8_t RefState = 0;  // reference-state choice 0..3
  Extended RefOffsetH = 0;
  Extended RefOffsetS = 0;
  bool InUse = false;  // a property object was made for it
};

// Entries 0..SubstanceCount, index = substance number.
extern std::vector<SubstanceRec> SubstanceTable;
extern std::int32_t SubstanceCount;
// Descriptions of the user property files, in the order they were read.
extern std::vector<std::string> SubstanceDescriptions;
// The Martin-Hou family's marker of the state it last computed; 0 none.
extern std::int32_t MartinHouStateMarker;

// Which kinds of substance accept a property function, in this order.
enum ApplicableTo { ToRealFluids, ToIdealGases, ToBrines, ToAirH2O, ToNasaSpecies };

struct PropertyFunctionDesc {
  std::string Name;
  std::string UCName;
  // 0 substance only; 2 or 3 state arguments; -1 one, temperature; -2 one,
  // pressure.
  std::int32_t NArgs = 0;
  std::int32_t HelpID = 0;
  std::int32_t Code = 0;     // call code 209..223
  std::int32_t SubCode = 0;  // selects the operation among those of one code
  std::string Symbol;        // for formatted equations
  std::array<bool, 5> Applies{};
};

// The 38 property functions in table order.
extern std::vector<PropertyFunctionDesc> PropertyFunctionTable;

// Builds the built-in table, adds the user library's files and builds the
// property-function table.
void BuildSubstanceTable();

// Adds the property files of DataFolder/USERLIB and of its "mhe Property
// Files" folder (nothing while Ctrl is held).  Each pattern's scan stops at
// its first error and shows it.
void ScanUserLibrary();

// Adds the files of folder whose names match "*" + extension (any letter
// case), in name order, while no error is pending; shows the error that
// stopped it.
void ScanPropertyFiles(const std::string& extension, const std::string& folder);

// Appends one user property file: its first line not starting with "//"
// gives the name and, after "|", a description.  Errors 375 (table full),
// 355 (the file cannot be read) and 651 (a name already in the table).  A
// file without a name line is not added.
void AddPropertyFile(const std::string& path);

// False, with ErrorState 375, when no substance number is left.
bool SubstanceRoomLeft();

// Appends a NASA.DAT species (type 11, record number as InfoNo); its number,
// or 0 with error 375 when the table is full.
std::int32_t AppendNasaSpecies(const std::string& upperName, std::int32_t recordNo);

// The first entry from `from` to SubstanceCount whose UCName is upperName;
// -1 when none.
std::int32_t FindSubstanceEntry(const std::string& upperName, std::int32_t from);

// The property function of this upper-case name; nullptr when none.
const PropertyFunctionDesc* FindPropertyFunction(const std::string& upperName);

}  // namespace zol
