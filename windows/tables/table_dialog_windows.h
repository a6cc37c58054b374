// What the table dialogs' openers ask of the table windows.
#pragma once

namespace zol {

// The Parametric or the Lookup window exists (its dialogs act on its
// tables).
bool ParametricWindowExists();
bool LookupWindowExists();
// The Parametric and Lookup windows draw their shown tables anew.
void RepaintTableWindows();

}  // namespace zol
