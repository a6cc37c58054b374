// The macro commands that set the unit system (UNITS) and the stop criteria
// (STOPCRIT).  Neither recompiles: the next Solve uses the new settings.
#pragma once

#include <string>

namespace zol {

// "UNITS K MPA MOLAR RAD KJ": each known keyword changes its fields of
// UnitSettings; other items are ignored.
void UnitsCommand(const std::string& command, bool& handled);

// "STOPCRIT IT=100 TIME=60 RES=1E-8 VAR=1E-10": each pair sets its field of
// StopCriteria; a value that does not convert keeps the old one.
void StopCritCommand(const std::string& command, bool& handled);

}  // namespace zol
