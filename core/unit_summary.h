// The one-line summary of the unit system shown in the status bar.
#pragma once

#include <string>

#include "core/settings.h"

namespace zol {

// For example "SI C kPa kJ mass deg" or "Eng F psia mass deg".
std::string UnitSystemSummary(const UnitInfoRec& units);
// The summary of UnitSettings.
std::string UnitSystemSummary();

}  // namespace zol
