// The check-box and radio-group entries of the Diagram objects section:
// each one an object record (type 7 a check box, 8 a radio group) whose
// fields carry the control's settings, then its caption, its buttons and
// its command lists as counted texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "diagram/diagram_records.h"
#include "files/document_variables.h"
#include "plot/plot_records.h"

namespace zol {

class SectionScan;

// An object record with its pointers stored as 0 (and 1 for a group), as
// the objects section writes every record.
void WriteStoredObjectRecord(ByteWriter& out, const PlotObjectRec& record);

// A command list as stored: every line kept as typed, CR LF between lines.
std::string FilterCommandLines(const CommandLines& lines);

// The entries of every check box, then of every radio group, in list order,
// with the variable numbers as the variables section stored them.
void WriteCheckBoxes(ByteWriter& out, const VariableRenumbering& numbers);
void WriteRadioGroups(ByteWriter& out, const VariableRenumbering& numbers);
std::int32_t DiagramControlEntries();

// Reads what follows the entry's record and appends the control; false
// (the scan marked damaged) when a length does not fit the bytes left.
// Nothing is appended before the whole entry was read.
bool ReadCheckBoxEntry(SectionScan& scan, const PlotObjectRec& record, double version);
bool ReadRadioGroupEntry(SectionScan& scan, const PlotObjectRec& record);

// The variable numbers that check boxes and radio groups name.
std::vector<int> DiagramControlVariableNumbers();

}  // namespace zol
