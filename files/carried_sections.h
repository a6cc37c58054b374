// The document sections whose windows this program does not build yet: the
// Diagram windows and the Diagram objects with the report.  A document that
// was read keeps their bytes, and a save writes them back as they came; a
// model that was never read writes the forms of a model without Diagram
// items or report text.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/binary_io.h"
#include "files/document_sections.h"

namespace zol {

enum class CarriedSection {
  DiagramWindows,  // 11
  DiagramObjects,  // 13
};
inline constexpr int CarriedSectionCount = 2;

// The kept bytes of each section, emptied with the model.
extern std::optional<std::vector<std::uint8_t>> CarriedSectionBytes[CarriedSectionCount];
extern bool CarriedSectionFromOlderLayout[CarriedSectionCount];

// Writes the kept bytes, or the empty form.
void WriteCarriedSection(ByteWriter& out, CarriedSection section);

// Reads a section of the document of version `version` and keeps its bytes
// when it has a form this program carries; other content is damage.
SectionResult ReadCarriedSection(ByteReader& in, CarriedSection section, double version);

}  // namespace zol
