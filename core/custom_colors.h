// The custom colours of the colour dialog, as "ColorA=000000" .. "ColorP=..."
// strings (hex RGB).  Program state: created at start-up, kept by the model
// document, not emptied with the model.
#pragma once

#include <string>
#include <vector>

namespace zol {

extern std::vector<std::string> CustomColors;

// The sixteen strings the program starts with.
std::vector<std::string> StartCustomColors();

}  // namespace zol
