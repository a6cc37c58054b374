// The unit list that a distributable program carries behind its file: a
// signed 16-bit count, then the units in table order, 190 bytes each (name
// at 0, factor at 41, dimensions at 51, group name at 141, two 32-bit link
// fields at 182 and 186; reals 10 bytes little-endian).
#pragma once

#include <iosfwd>
#include <string>

namespace zol {

inline constexpr int UnitRecordSize = 190;

// Writes the whole table; the link fields are written as 0.
void WriteUnitList(std::ostream& out);

// Appends the units of a list at the stream's position to the table; stored
// links mean nothing in this process and are ignored.  False when the list
// ended early (the records read whole stay).
bool ReadUnitList(std::istream& in);

// The unit list of a distributable program file.  A file that cannot be
// opened or positioned plays the sound of unexpected events.
void LoadDistributableUnitList(const std::string& programFile);

}  // namespace zol
