// The Diagram objects section of a model document: the graphic objects of
// every Diagram window with their groups and trailers, then the report
// entry, the check boxes and the radio groups.  The reader fills the
// Diagram's object list (plot/diagram_objects.h) and its check boxes and
// radio groups (files/document_diagram_controls.h); the report's rich text
// is kept as bytes (files/kept_diagram_records.h) and written back
// unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "files/document_sections.h"
#include "files/document_variables.h"

namespace zol {

// The first version whose check-box and radio-group entries are written
// back as they came.
inline constexpr double DiagramObjectsCurrentLayout = 8.75;

// Groups inside groups deeper than this are damage.
inline constexpr int MaxGroupNesting = 16;

// Writes the section with the variable numbers as the variables section
// stored them.
void WriteDiagramObjectsSection(ByteWriter& out, const VariableRenumbering& renumbering);

// Reads the section of a document of the given version into the emptied
// object list.
SectionResult ReadDiagramObjectsSection(ByteReader& in, double version);

// The section with the report entry alone, holding the report's rich text
// (an empty report when none is given).
void WriteEmptyDiagramObjects(ByteWriter& out);
void WriteReportEntryAlone(ByteWriter& out, const std::string& reportText);

// The variable numbers that the Diagram's objects and their groups name.
std::vector<int> DiagramObjectVariableNumbers();

}  // namespace zol
