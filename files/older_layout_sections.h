// Carried sections that came from an older document layout (other record
// sizes and fix-ups) cannot be written back under this version's header.
// Before such a model is saved as a document the user is asked whether to
// save it without them; the answer without a display is No.
#pragma once

#include <string>

namespace zol {

// The sections marked as of an older layout, named for a message ("The
// Diagram windows and the Diagram objects with the report"); empty when none
// is marked.
std::string OlderLayoutSectionNames();

// Asks message 2052 when some carried section is of an older layout.  Yes:
// those sections go back to their empty forms and a warning line names them;
// No (the default, and an auto-save, which cannot ask): the save must not
// happen.  True when the save may go on.
bool AgreeToSaveWithoutOlderSections(bool autoSave);

// A purge keeps every variable while carried Diagram items, buttons, hot
// areas or objects hold variable numbers that cannot be renumbered.
bool CarriedSectionsHoldVariableNumbers();

}  // namespace zol
