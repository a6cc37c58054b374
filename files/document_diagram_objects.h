// The Diagram objects section of a model document, carried whole until the
// Diagram and Report windows read it: the graphic objects with their groups
// and trailers, then the report entry, the check boxes and the radio groups.
// Reading finds where the section ends under the document's version gates
// and keeps the bytes that a save writes back.  A section of an older layout
// that holds only the report entry is rewritten as the current report entry
// with the same text; any other older section is kept as it came and
// marked, so that a save asks before leaving it out.
#pragma once

#include <cstdint>
#include <string>

#include "core/binary_io.h"
#include "files/document_sections.h"

namespace zol {

// The first version whose Diagram objects section is written back as it came.
inline constexpr double DiagramObjectsCurrentLayout = 8.75;

// Groups inside groups deeper than this are damage.
inline constexpr int MaxGroupNesting = 16;

// Set when the Diagram objects section holds more than the report entry;
// emptied with the model.
extern bool DiagramObjectsHoldItems;

// Reads the section of a document of the given version and keeps its bytes
// in the carried sections.
SectionResult ReadCarriedDiagramObjects(ByteReader& in, double version);

// The section with the report entry alone, holding the report's rich text
// (an empty report when none is given).
void WriteEmptyDiagramObjects(ByteWriter& out);
void WriteReportEntryAlone(ByteWriter& out, const std::string& reportText);

}  // namespace zol
