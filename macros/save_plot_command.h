// Macro commands that write plots as pictures: SAVEPLOT.
#pragma once

#include <string>

namespace zol {

// SAVEPLOT plot file: plot plot ('caption', a number, or a string variable)
// becomes the shown plot and is written as the picture its file name's
// extension asks for, JPEG at quality 99.  The reference and the file name
// keep their case.
void SavePlotCommand(const std::string& command, bool& handled);

}  // namespace zol
