// Finding one unit name in the units table.
#pragma once

#include <string>

#include "core/types.h"
#include "units/dimension_vector.h"

namespace zol {

// The direction of every lookup.  Clear: a name means its first definition
// in the table; set: the last one spelled exactly like that first one.  This
// tells the mass ounce from the fluid ounce (and the two "ton" and
// "minute"); a conversion that needed the other direction flips it, and it
// stays flipped for later unit checks until the model is reset.
extern bool UnitSearchBackward;

// The factor and dimensions of one upper-case unit name (parentheses and
// outer blanks are dropped).  The empty name and "DIM" are dimensionless.
// An unknown name sets ErrorState 346 (347 when it holds "*") with the name
// as ErrorArgs[1] and returns 1 with no dimensions.
Extended LookupUnit(std::string name, DimensionVector& dimensions);

}  // namespace zol
