/*
 * Asks before a save leaves out Diagram records kept from an older layout. The FromOlderLayout
 * flag drives it: OlderLayoutSectionNames turns it into the text for the question and the warning,
 * and an empty text means there is nothing to ask.
 */
#include "files/older_layout_sections.h"

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/user_interface.h"
#include "core/warning_list.h"
#include "files/kept_diagram_records.h"

namespace zol {

namespace {

std::string MessageWith(int number, const std::string& names) {
  SetErrorArg(1, names);
  return GetMessageText(number);
}

// Leaves out every kept record.
void DropKeptRecords() {
  KeptDiagramRecordSet& kept = KeptDiagramRecords;
  kept.HoldVariables = false;
  kept.FromOlderLayout = false;
}

}  // namespace

std::string OlderLayoutSectionNames() {
  return KeptDiagramRecords.FromOlderLayout
             ? "The Diagram's buttons, check boxes, radio groups, drop-down lists and sliders"
             : "";
}

bool AgreeToSaveWithoutOlderSections(bool autoSave) {
  const std::string names = OlderLayoutSectionNames();
  if (names.empty()) return true;
  // An auto-save is refused without a question, and the flags stay as they are.
  if (autoSave) return false;
  if (ShowAlert(MessageWith(MsgSaveWithoutOlderSections, names), AlertInformationYesNoDefaultNo,
                false) != mrYes)
    return false;
  // Done only after a yes; later saves then find no names and do not ask again.
  DropKeptRecords();
  AddWarning(MessageWith(WarnOlderSectionsLeftOut, names));
  return true;
}

bool KeptRecordsHoldVariableNumbers() { return KeptDiagramRecords.HoldVariables; }

}  // namespace zol
