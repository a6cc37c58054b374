// The table of defined units, read from "UNITS.TXT": every unit name that unit
// texts may use, with its factor to the base unit of its group and the
// group's dimensions.  Lines "$Name (L-M/T^2)" start a group; the lines after
// one hold "name factor", the factor always written with ".".
#pragma once

#include <iosfwd>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "units/dimension_vector.h"

namespace zol {

inline constexpr int UnitNameCapacity = 40;

struct UnitDefinitionRec {
  std::string Name;  // as written in the file, at most 40 characters
  Extended Factor = 1;
  DimensionVector Dimensions{};
  std::string DimensionName;  // the group's name, with a blank before "(" kept
  std::string UCName;         // Name in upper case, for lookups
};

// The table in file order; a lookup from the head walks it forward, from the
// tail backward.
extern std::vector<UnitDefinitionRec> UnitsTable;
// Counts the table's changes (cleared, a unit appended): an index over it
// holds while the count stays.
extern std::uint64_t UnitsTableChanges;

inline constexpr const char* UnitsFileName = "UNITS.TXT";

// Rebuilds the table from folder's "UNITS.TXT"; a missing file leaves the
// table as it was.  A distributable program reads the unit list behind its
// own file instead.
void LoadUnitsTable(const std::string& folder);

// Replaces the table by the units of a units file.  A damaged line stops the
// reading with an alert; the units read before it stay.
void ReadUnitsText(std::istream& in);

void FreeUnitsTable();

// Appends one unit at the tail.
void AppendUnit(UnitDefinitionRec unit);

}  // namespace zol
