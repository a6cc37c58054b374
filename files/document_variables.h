// The variables section of a block in a model document: int16 n, then n
// records of 122 bytes (118 before 3.2).  The writer can purge the main
// block's unused variables, numbering the kept ones 1, 2, ... and leaving
// the table of new numbers for the sections that store variable numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "core/binary_io.h"
#include "core/model.h"
#include "files/document_sections.h"

namespace zol {

inline constexpr int VariableFileSize = 122;
inline constexpr int OldVariableFileSize = 118;  // before 3.2: no ArrayNo, ColNo, Show

// New number of each old variable number (0: dropped); empty when the write
// did not renumber.
struct VariableRenumbering {
  std::vector<SmallInt> NewNumber;  // 1-based, entry 0 unused
  SmallInt KeptCount = 0;

  bool Active() const { return !NewNumber.empty(); }
  // The number as stored: unchanged when not renumbering, 0 out of range.
  SmallInt Map(int oldNumber) const;
};

// Writes the variables of block.  With purge, and only for the main block, a
// variable is kept when an equation uses it (InUse not 0), when it is in
// alsoKeep (the Diagram's and the Parametric table's variables, which their
// own writers name), when the Min/Max settings or the uncertainty lists
// name it, or when its comment is not empty.  References to guess and limit
// variables are written through the new numbers.  DebugUse holds the new
// numbers while the records are written; the block in memory keeps its
// numbering.
VariableRenumbering WriteBlockVariables(ByteWriter& out, BlockRec& block, bool purge,
                                        const std::vector<int>& alsoKeep = {});

// Whether a plot's graphic objects hold variable numbers, which a purge
// would leave pointing at other variables: the purge then keeps every
// variable.  The plots' other variable numbers are renumbered by their
// writer.
bool PlotObjectsHoldVariableNumbers();

// Reads the variables of block (into CurrentBlock's place for the time of
// the read).  A block that already holds exactly n variables keeps its
// records and their InUse.  More than 12,000 variables sets ErrorState 397
// with the count; an empty name or a name twice is damage.  On any failure
// the block is unchanged.
SectionResult ReadBlockVariables(ByteReader& in, BlockRec& block, double version);

// The Min/Max block as T7 writes it, with its variable numbers renumbered.
std::vector<std::uint8_t> WriteMinMaxBlockRenumbered(const VariableRenumbering& renumbering);

}  // namespace zol
