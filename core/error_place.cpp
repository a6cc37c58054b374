/*
 * Names an error's line from EquationsText itself, even when an editor is open.
 */
#include "core/error_place.h"

#include "core/equations_text.h"

namespace zol {

std::string EquationsLinePlace(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) {
  EquationsTextLines lines;
  const bool selected =
      selBeg >= 0 && selEnd > selBeg + 1 && static_cast<size_t>(selBeg) <= EquationsText.size();
  // A usable selection overrides the given lineNo; LineFromChar counts from 0, messages from 1.
  if (selected) lineNo = lines.LineFromChar(selBeg) + 1;
  if (lineNo <= 0) return {};
  return "Line " + std::to_string(lineNo) + ": " + lines.Line(lineNo - 1);
}

}  // namespace zol
