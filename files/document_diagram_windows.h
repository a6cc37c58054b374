// The Diagram windows section of a model document, carried whole until the
// Diagram window reads it: the background picture, the header record of the
// main window, the text items with their drop-down entries, the hot areas
// with their child windows, and the buttons.  Reading finds where the
// section ends under the document's version gates and keeps the bytes that
// a save writes back; a section of an older layout that holds more than the
// header record is kept as it came and marked, so that a save asks before
// leaving it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "files/diagram_section_scan.h"
#include "files/document_sections.h"

namespace zol {

// The first version whose Diagram windows section is written back as it came.
inline constexpr double DiagramWindowsCurrentLayout = 8.189;

// Set when a Diagram text item with a drop-down list was read from a
// document older than 4.815, whose entries are ids into the string list
// section that follows; emptied with the model.
extern bool DiagramDropDownsFromStringList;

// Set when the Diagram windows section holds more than the header record
// and a background picture; emptied with the model.
extern bool DiagramWindowsHoldItems;

// Reads the section of a document of the scan's version, keeps its bytes in
// the carried sections and sets the facts above.
SectionResult ReadCarriedDiagramWindows(ByteReader& in, double version);

// Reads one 75-byte record with its text and, for an item with a drop-down
// list, its drop-down string records (counted in records); a child-picture
// record brings its picture block.  Also used for the text items inside
// groups of Diagram objects.
void ScanDiagramTextRecord(SectionScan& scan, int& records);

// The section of a Diagram without items: the background picture given as
// its marker and block (none when empty), then the main window's header
// record alone.
void WriteEmptyDiagramWindows(ByteWriter& out, const std::vector<std::uint8_t>& picture = {});

}  // namespace zol
