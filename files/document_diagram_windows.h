// The Diagram windows section of a model document: the main window's
// background picture, its header record (tool bar, grid, animation bar),
// the text items, the hot areas with their child windows, and the buttons.
// The reader fills the Diagram's store (diagram/diagram_items.h) and keeps
// the records of controls it does not interpret as bytes
// (files/kept_diagram_records.h); old-style background pictures become
// picture objects once the whole document is read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "files/document_sections.h"
#include "files/document_variables.h"

namespace zol {

// The first version whose kept records are written back as they came.
inline constexpr double DiagramWindowsCurrentLayout = 8.189;

// Set when a Diagram text item with a drop-down list was read from a
// document older than 4.815, whose entries are ids into the string list
// section that follows; emptied with the model.
extern bool DiagramDropDownsFromStringList;

// Writes the section: marker 0 (no window keeps an old-style picture), the
// record count and the records, with the variable numbers as the
// variables section stored them.
void WriteDiagramSection(ByteWriter& out, const VariableRenumbering& renumbering);

// The section of the Diagram as it stands, with the variable numbers kept.
void WriteEmptyDiagramWindows(ByteWriter& out);

// Reads the section of a document of the given version into the emptied
// Diagram.  Every count and length is checked against the bytes left.
SectionResult ReadDiagramSection(ByteReader& in, double version, const std::string& documentPath);

// Documents older than 4.815 keep a drop-down list's entries as ids into
// the string list section: once that is read, each list takes the texts of
// its ids, with its stored entry chosen (else the first), and its item
// shows the chosen entry.
void RebuildOldDropDowns();

// The main window's and the child windows' old-style pictures read with the
// document become picture objects of their windows.
void ConvertBackgroundPictures();

// The variable numbers that the Diagram's text items and hot areas name
// (for a purge, which keeps them).
std::vector<int> DiagramItemVariableNumbers();

}  // namespace zol
