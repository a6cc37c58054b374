// Reading a number from a dialog's edit field.
#pragma once

#include "core/types.h"

class QLineEdit;

namespace zol {

// The field's number when it lies within its range kind (see IsInEntryRange):
// true and the value.  A rejected entry plays the Error sound, gives the
// field the focus with its whole text selected, and answers false and 0.
bool ReadRealFromControl(QLineEdit* control, Extended low, Extended high, int kind,
                         Extended& value);

}  // namespace zol
