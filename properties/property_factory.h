// The factory of property objects: the family object of a substance, the
// swap of an equation's object when a string-valued substance names another
// substance, and the species of the data file NASA.DAT.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"
#include "core/property_object.h"

namespace zol {

inline constexpr int NasaRecordSize = 497;
inline constexpr std::int32_t MaxNasaRecords = 1262;
// A record begins with the species' name as a short string of this capacity.
inline constexpr int NasaNameLength = 20;

// ProgramFolder/USERLIB/ZOL_SYSTEM/NASA.DAT.
std::string NasaDataFile();

using PropertyConstructor = PropertyObjectPtr (*)();

// The family constructor of built-in substance n (0..127); substances that
// share a family object share it.
PropertyConstructor BuiltinConstructor(std::int32_t n);

// The object of substance n (0..SubstanceCount) made by its family's
// constructor, with SubstanceNo and InfoNo set (InfoNo only below 80) and
// the entry marked in use; nullptr with ErrorState 353 when none was made.
PropertyObjectPtr AllocatePropertyObject(std::int32_t n);

// The object of a compiled call of substance n: for a built-in Helmholtz
// fluid a small call site sharing the substance's one fluid object
// (helmholtz_site.h), for any other substance AllocatePropertyObject's
// object.  The first site makes the fluid and the sites own it together;
// after a change of units or a cleared model (InvalidatePropertyCaches) the
// next site makes a fresh one.  Each new site fixes the fluid's reference
// state again, as a new object does.
PropertyObjectPtr AllocateCallSite(std::int32_t n);

// Makes the family object of a substance, before the factory's own
// settings: the built-in families, the user library's files and the species
// of NASA.DAT, unless another maker is registered (tests bring families of
// their own).
class PropertyFamilyMaker {
 public:
  virtual ~PropertyFamilyMaker() = default;
  virtual PropertyObjectPtr Make(std::int32_t n);
};
// Registers maker (not owned; nullptr: the families above again); reset
// with the rest of the global state.
void SetPropertyFamilyMaker(PropertyFamilyMaker* maker);

// Puts an object for the substance named by string nameId in place of obj in
// the equation's list (the table, else NASA.DAT, whose species is appended
// to the table); the old object is destroyed and obj names the new one.  The
// new object keeps the call's code, inputs and indicators, a C input in
// the first two places being 102 for a brine and 8 for any other substance.  Errors: 29 (help 360)
// for a name found nowhere, 375 when the table is full, 353 when obj is not in the list (which is
// left as it was).
void FindSubstance(std::int32_t nameId, EquationRec& eqn, PropertyObject*& obj);

// The 1-based record of the species (upper-cased name) in
// ProgramFolder/USERLIB/ZOL_SYSTEM/NASA.DAT; 0 when the file or the name is
// missing or the record lies beyond 1262.  A record cut short sets
// ErrorState 100 ("Error 100 while reading NASA.DAT").
std::int32_t FindNasaRecord(const std::string& name);

}  // namespace zol
