// The buttons of the Diagram windows as records of the Diagram windows
// section: one record a button, its kind stored as the record's type, and
// the creators that turn a record back into a button.
#pragma once

#include <vector>

#include "core/binary_io.h"
#include "diagram/diagram_records.h"
#include "files/document_variables.h"

namespace zol {

// The record of a button, its variables renumbered.
DiagramTextRec StoredButtonRecord(const DiagramButtonRec& button,
                                  const VariableRenumbering& numbers);

// Every button of ButtonList in list order.
void WriteDiagramButtons(ByteWriter& out, const VariableRenumbering& numbers);

// The creators, one a kind: each appends a button made from the record of
// a document of that version.
void MakeCalcButtonFromRecord(const DiagramTextRec& record, double version);
void MakePlotButtonFromRecord(const DiagramTextRec& record, double version);
void MakeLinkButtonFromRecord(const DiagramTextRec& record, double version);
void MakeMovieButtonFromRecord(const DiagramTextRec& record, double version);
void MakePrintButtonFromRecord(const DiagramTextRec& record, double version);
void MakeSaveButtonFromRecord(const DiagramTextRec& record, double version);
void MakeLoadButtonFromRecord(const DiagramTextRec& record, double version);
void MakeHelpButtonFromRecord(const DiagramTextRec& record, double version);

// A button record of a window, with the rules for older documents: a
// Calculate record without size makes no button (the Unexpected sound
// plays), and hidden Calculate, Save, Load and Help records of versions
// that could not hide them make none.
void MakeButtonFromRecord(const DiagramTextRec& record, double version);

// The variables the buttons name, for a purge.
std::vector<int> DiagramButtonVariableNumbers();

}  // namespace zol
