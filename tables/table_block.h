// The table block: the one binary form in which a table travels (model
// documents, stored Parametric tables, ".LKT" lookup files).  Columns carry
// their names, widths, colours, formats, values, entered flags and, for
// string columns, their texts; rows may carry borders and colours.
#pragma once

#include <cstdint>
#include <string>

#include "core/binary_io.h"

namespace zol {

struct LookupFileRec;

// Targets of ReadTableBlock besides the window numbers 4, 6, 8 and 10.
inline constexpr int StoredParametricTarget = -4;
inline constexpr int LookupFileTarget = 0;
// The most columns a block may hold (as many as a block has variables).
inline constexpr std::int32_t MaxBlockColumns = 12000;
// The 16-bit row count that announces a 32-bit one.
inline constexpr std::int16_t LongRowCountMark = -32765;
// The most characters of the version text (a letter and the program version)
// that heads a block with string columns and a ".LKT" file.
inline constexpr int VersionHeaderCapacity = 15;

// Writes the table that the window numbered windowNo (4 Parametric, 6
// Lookup, 8 Arrays, 10 Integral) shows; an absent window gives a count of 0.
// renumber: Parametric columns take their VarNoCopy; fileForm: the block
// stands alone (".LKT"), else it binds Parametric columns to variables.
void WriteTableBlock(ByteWriter& out, int windowNo, bool renumber, bool fileForm);

// Reads one block into a new table of the target's window, or into file for
// LookupFileTarget.  version: the file's version (below 4.72 the old empty
// marker 9.99E+98 becomes UnsetValue).  ErrorState 801 when the block is
// damaged; the table made for it is deleted again then.
void ReadTableBlock(ByteReader& in, int target, LookupFileRec* file, double version);

}  // namespace zol
