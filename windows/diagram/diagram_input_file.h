// The save and load buttons of the Diagram window: the main block's inputs
// and the states of the radio groups and check boxes written to a
// variable-information file (".VAR") and read back; and the refresh of the
// input and output items from the variables that loading ends with.
#pragma once

#include <string>
#include <vector>

#include "diagram/diagram_records.h"

namespace zol {

class DiagramModel;

// The lines the save button writes: the model line ("//" and the model's
// path, when it is a ".ZOL" file), the main block's variable lines sorted
// by their upper-case copies, then "//RGn=" and "//CBn=" for each radio
// group and check box.
std::vector<std::string> DiagramInputsFileLines();

// The file the save dialog proposes: the model's path up to its ".ZOL"
// (any case), or else with its extension, followed by ".VAR"; "" for a
// model without a name.
std::string DefaultDiagramInputsFile();

// True when file is the open model's own file, which a save of inputs
// never replaces.
bool IsOpenModelFile(const std::string& file);

// The save button: the current values become the guesses, the dialog
// names the file, the file is written, and the button's variable (if any)
// takes the file's name.
void WriteDiagramInputsFile(DiagramModel& model, DiagramButtonRec& button);

// The load button: the dialog names the file, its variable lines and the
// "//RG" and "//CB" lines (in the order of the lines) are applied, the
// items refreshed, and every save button proposes the file from then on.
void LoadDiagramInputsFile(DiagramModel& model, DiagramButtonRec& button);

// The "//RG" and "//CB" lines of a file, applied to the radio groups and
// check boxes in list order; other lines, non-integers and lines beyond
// the controls there are change nothing.
void ApplyControlLines(const std::vector<std::string>& lines);

}  // namespace zol
