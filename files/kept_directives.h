// Model state that a document keeps inside its Equations text, as brace
// comments appended at the end: the equations left out of unit checking
// ("{$NC$"), a data folder chosen in the preferences ("{$WD$") and the lock
// of the text ("{$PW$").  The user never sees them: they are added only to
// the text a document stores, and taken out of a text as it is opened.
#pragma once

#include <string>

namespace zol {

// The directives of the open model, in the order NC, WD, PW; "" when there
// are none to keep.
std::string KeptDirectives();

// The Equations text as a document stores it: EquationsText with the
// directives appended.  EquationsText itself does not change.
std::string EquationsTextWithDirectives();

// Reading: each finds its directive in EquationsText (the first of its
// kind), applies it and deletes it (the highlights after it move back).
//
// The lock: the password (trimmed) becomes EquationsPassword and the text
// read-only.
void ApplyLockDirective();
// The data folder: applied only in a program that is not distributable,
// while DataFolder is still the factory one and when the folder exists;
// the directive goes in any case.
void ApplyDataFolderDirective();
// The list of equations left out of unit checking replaces
// UncheckedEquations.  Entries end with the character 1, so an entry may
// hold a brace comment: the directive ends at the first "}" after its last
// character 1.
void ApplyNoCheckDirective();

// All three, in the order of an opening; DocumentSaved is set.
void ApplyKeptDirectives();

}  // namespace zol
