// The Tables menu's "Open Lookup Table": one or more lookup files chosen in
// an open dialog with the box "Read with format specification", each read
// into a Lookup table of its own, text files with a format file when the box
// was ticked.
#pragma once

#include "core/user_interface.h"

namespace zol {

inline constexpr char ReadWithFormatText[] = "Read with format specification";

// The filter entry the dialog last closed on, kept until the program ends.
extern int LookupOpenFilterIndex;

// The open dialog's request: several files, the lookup filters, the folder
// of the preferences' first entry and the box, not ticked; the filter entry
// it closes on, by OK or Cancel, is kept for the next use.
FileDialogRequest LookupOpenRequest();

// Stops at the first file that fails, after reporting it; the files read
// before it stay loaded.  After a success the Lookup window shows in front.
void OpenLookupTable1Click();

}  // namespace zol
