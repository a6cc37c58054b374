// The settings sections of a model document: the unit system, the stop
// criteria, the 26 default-variable entries and the custom colours.  Each
// writer appends its section; each reader takes it from the buffer under the
// version gates of the document (V, as the header gives it) and changes
// nothing when the section is cut short or holds an impossible count.
#pragma once

#include "core/binary_io.h"
#include "files/document_sections.h"

namespace zol {

// UnitSettings, 32 bytes.
void WriteUnitSystem(ByteWriter& out);
// 32 bytes, or 15 before 6.418 (energy in kJ, no spare bytes).  RDConv comes
// from Trig whatever the file holds; the default-units list is reloaded for
// the unit system read when it comes from its file and has no unsaved
// changes.
SectionResult ReadUnitSystem(ByteReader& in, double version);

// StopCriteria, 28 bytes, with the preferences' largest condition number.
void WriteStopCriteria(ByteWriter& out);
SectionResult ReadStopCriteria(ByteReader& in, double version);

// DefaultVarInfo, 1664 bytes.
void WriteDefaultVariables(ByteWriter& out);
SectionResult ReadDefaultVariables(ByteReader& in, double version);

// CustomColors: int32 count, then per string int32 length + 1 and the
// string as a short string.  A count of 0 leaves the list as it is.
void WriteCustomColors(ByteWriter& out);
SectionResult ReadCustomColors(ByteReader& in);

}  // namespace zol
