// The steps of a distributable program's start that need no window: the
// number conventions its record asks for, its built-in procedure and the
// opening of its chosen model.  The windowed start and the headless road
// both take them.
#pragma once

#include <string>
#include <vector>

namespace zol {

// With the record's "US setting" the "." conventions hold whatever the
// locale says (decimal ".", argument separator ",", statement separator
// ";", thousands ","); REZODER6 is registered.  Before the first model is
// read.
void PrepareDistributableStart();

// The files a written program needs beside it besides its data: the
// windowed program's module, when it stands beside zol.
std::vector<std::string> DistributableCompanionFiles();

// Opens the model that "/n" of args chooses (1 without one) from the
// program's own file.  False when it could not be read (reported).
bool OpenChosenDistributableModel(const std::vector<std::string>& args);

}  // namespace zol
