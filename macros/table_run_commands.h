// The macro commands that build, fill and run the Parametric table, and that
// minimise, maximise and propagate uncertainties: NEWTABLE, ALTERVAL,
// SOLVETABLE, MINIMIZE, MAXIMIZE, MINIMIZETABLE, MAXIMIZETABLE and
// UNCERTAINTY.  They set what the dialogs set and call the same drivers.
#pragma once

#include <string>

namespace zol {

void NewTableCommand(const std::string& command, bool& handled);
void AlterValCommand(const std::string& command, bool& handled);
void SolveTableCommand(const std::string& command, bool& handled);
void MinMaxCommand(const std::string& command, bool& handled);
void UncertaintyCommand(const std::string& command, bool& handled);

// One "/" option of a min/max command (the "/" removed, upper-cased);
// further items come from rest.
void ParseMacroOption(const std::string& option, std::string& rest);
// The method named by a METHOD word; any other word keeps the method.
void SetMinMaxMethod(const std::string& word);
// The next item of rest that is no option, applying the options met.
std::string NextMacroName(std::string& rest);

}  // namespace zol
