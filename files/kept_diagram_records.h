// The records of the Diagram sections that this program does not interpret
// yet: the report's rich text.  A document that was read keeps
// them as it stored them, in their places, and a save writes them back
// unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zol {

struct KeptDiagramRecordSet {
  // The report entry's rich text, as read.
  std::optional<std::vector<std::uint8_t>> ReportText;
  // Buttons or sliders hold variable numbers
  // that a purge cannot renumber.
  bool HoldVariables = false;
  // A kept record came from a layout older than the one written back
  // unchanged: a save must ask before leaving it out.
  bool FromOlderLayout = false;
};

// Emptied with the model.
extern KeptDiagramRecordSet KeptDiagramRecords;

}  // namespace zol
