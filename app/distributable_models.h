// The models of the running distributable program: its record, and the
// opening of another of its models from its own file by the models' menu,
// a Diagram link button or a new reading by name.
#pragma once

#include "files/distributable_program.h"

namespace zol {

// The running program's record, as ReadRunningProgramRecord left it.
DistributableRec& RunningProgramRecord();
// Reads it from the program's file (an empty record when it cannot); the
// start does this before anything shows it.
void ReadRunningProgramRecord();

// Opens model modelNo (1 to 100) from the program's file.  The main menus
// then follow the model's switches (FileCommandShell::FollowModelSwitches),
// the Lookup table window closes when the model offers no plots, every
// Diagram window may fit itself to the screen again, and the model is
// compiled (with evaluate, solving what it can directly) and starts
// without undo history.
void OpenProgramModel(int modelNo, bool evaluate);

// The slot (1 to 100) whose model file has the open document's name, or
// DistributableFileIndex when none has.
int SlotOfOpenDocument();

}  // namespace zol
