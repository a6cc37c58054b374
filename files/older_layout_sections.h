// Diagram records kept as bytes that came from an older document layout
// (buttons, check boxes, radio groups, drop-down lists and sliders read
// differently under this version's header) cannot be written back.  Before
// such a model is saved as a document the user is asked whether to save it
// without them; the answer without a display is No.
#pragma once

#include <string>

namespace zol {

// The kept records of an older layout, named for a message; empty when
// there are none.
std::string OlderLayoutSectionNames();

// Asks message 2052 when some kept record is of an older layout.  Yes:
// those records are left out and a warning line names them; No (the
// default, and an auto-save, which cannot ask): the save must not happen.
// True when the save may go on.
bool AgreeToSaveWithoutOlderSections(bool autoSave);

// A purge keeps every variable while kept Diagram records hold variable
// numbers that cannot be renumbered.
bool KeptRecordsHoldVariableNumbers();

}  // namespace zol
