// The document sections whose windows this program does not build yet: the
// table windows, the plots, the window positions, the Diagram windows, the
// string list, the Diagram objects with the report, and the uncertainty
// settings.  A document that was read keeps their bytes, and a save writes
// them back as they came; a model that was never read writes the forms of a
// model without tables, windows, plots, Diagram items, report text or
// uncertainty lists.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/binary_io.h"
#include "files/document_sections.h"

namespace zol {

enum class CarriedSection {
  TableWindows,     // 6
  Plots,            // 8
  WindowPositions,  // 10
  DiagramWindows,   // 11
  StringList,       // 12
  DiagramObjects,   // 13
  Uncertainty,      // 15
};
inline constexpr int CarriedSectionCount = 7;

// The kept bytes of each section, emptied with the model.
extern std::optional<std::vector<std::uint8_t>> CarriedSectionBytes[CarriedSectionCount];
extern bool CarriedSectionFromOlderLayout[CarriedSectionCount];

// Writes the kept bytes, or the empty form.
void WriteCarriedSection(ByteWriter& out, CarriedSection section);

// Reads a section of the document of version `version` and keeps its bytes
// when it has a form this program carries; other content is damage.
SectionResult ReadCarriedSection(ByteReader& in, CarriedSection section, double version);

}  // namespace zol
