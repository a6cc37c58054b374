/*
 * Carries two Diagram sections of a document from a read to a later save. Kept bytes go out
 * unchanged; without them the section's own writer puts out an empty form. The kept state is
 * global, indexed by the enum's value, and cleared by both reset hooks.
 */
#include "files/carried_sections.h"

#include "core/global_reset.h"
#include "files/document_diagram_objects.h"
#include "files/document_diagram_windows.h"

namespace zol {

std::optional<std::vector<std::uint8_t>> CarriedSectionBytes[CarriedSectionCount];
bool CarriedSectionFromOlderLayout[CarriedSectionCount] = {};

namespace {

void ForgetCarriedSections() {
  for (auto& bytes : CarriedSectionBytes) bytes.reset();
  for (bool& older : CarriedSectionFromOlderLayout) older = false;
}
ZOL_RESET_HOOK(ForgetCarriedSections)
ZOL_MODEL_RESET_HOOK(ForgetCarriedSections)

}  // namespace

void WriteCarriedSection(ByteWriter& out, CarriedSection section) {
  const auto& kept = CarriedSectionBytes[static_cast<int>(section)];
  // The test is on the optional, not on its size: a section kept with no bytes writes nothing.
  if (kept) {
    for (std::uint8_t byte : *kept) out.PutByte(byte);
    return;
  }
  switch (section) {
    case CarriedSection::DiagramWindows: WriteEmptyDiagramWindows(out); break;
    case CarriedSection::DiagramObjects: WriteEmptyDiagramObjects(out); break;
  }
}

SectionResult ReadCarriedSection(ByteReader& in, CarriedSection section, double version) {
  switch (section) {
    case CarriedSection::DiagramWindows: return ReadCarriedDiagramWindows(in, version);
    case CarriedSection::DiagramObjects: return ReadCarriedDiagramObjects(in, version);
  }
  return SectionDamaged("carried section", in.Position());
}

}  // namespace zol
