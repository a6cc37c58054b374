#include "files/older_layout_sections.h"

#include <vector>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/user_interface.h"
#include "core/warning_list.h"
#include "files/carried_sections.h"
#include "files/document_diagram_objects.h"
#include "files/document_diagram_windows.h"

namespace zol {

namespace {

const char* ContentName(CarriedSection section) {
  switch (section) {
    case CarriedSection::DiagramWindows: return "the Diagram windows";
    case CarriedSection::DiagramObjects: return "the Diagram objects with the report";
  }
  return "";
}

std::string MessageWith(int number, const std::string& names) {
  SetErrorArg(1, names);
  return GetMessageText(number);
}

}  // namespace

std::string OlderLayoutSectionNames() {
  std::vector<std::string> names;
  for (int i = 0; i < CarriedSectionCount; ++i)
    if (CarriedSectionFromOlderLayout[i]) names.emplace_back(ContentName(CarriedSection(i)));
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  if (!text.empty()) text[0] = 'T';
  return text;
}

bool AgreeToSaveWithoutOlderSections(bool autoSave) {
  const std::string names = OlderLayoutSectionNames();
  if (names.empty()) return true;
  if (autoSave) return false;
  if (ShowAlert(MessageWith(MsgSaveWithoutOlderSections, names), AlertInformationYesNoDefaultNo,
                false) != mrYes)
    return false;
  for (int i = 0; i < CarriedSectionCount; ++i) {
    if (!CarriedSectionFromOlderLayout[i]) continue;
    CarriedSectionBytes[i].reset();
    CarriedSectionFromOlderLayout[i] = false;
  }
  DiagramWindowsHoldItems = DiagramWindowsHoldItems &&
                            CarriedSectionBytes[int(CarriedSection::DiagramWindows)].has_value();
  DiagramObjectsHoldItems = DiagramObjectsHoldItems &&
                            CarriedSectionBytes[int(CarriedSection::DiagramObjects)].has_value();
  AddWarning(MessageWith(WarnOlderSectionsLeftOut, names));
  return true;
}

bool CarriedSectionsHoldVariableNumbers() {
  return DiagramWindowsHoldItems || DiagramObjectsHoldItems;
}

}  // namespace zol
