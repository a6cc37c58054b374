// Library files (".LIB"): the Equations text of a library of routines in
// plain form, its Modules and Subprograms and the units of its routines'
// local variables, behind a 31-byte header of its own.  They are loaded at
// start-up and by Load Library, and open like any model file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "files/document_sections.h"

namespace zol {

inline constexpr int LibraryHeaderSize = 31;
inline constexpr int LibraryHeaderCapacity = 30;

// "$SB1-", DecimalChar when it is not ".", the kind letter and the version
// text (as a document's header gives them, cut to 15), then CR; cut to 30.
std::string LibraryHeaderText(const std::string& versionText);

// The bytes of the library file of the open model: the header, int32 n and
// the Equations text as it stands (no directives, no separator prefix), the
// other blocks and the function-local variables.
std::vector<std::uint8_t> WriteLibraryFile();

struct LibraryHeader {
  bool Library = false;  // the header's text begins with "$SB1"
  char Decimal = '.';
  double Version = 0;  // V; 0 when the text holds no number
};

// Reads the 31 bytes that begin a file other than a document (zeros past
// the end of the buffer).  A library's complex-mode letter changes nothing.
LibraryHeader ReadLibraryHeader(ByteReader& in);

// The sections after a library's text: the other blocks when V > 4.6, the
// function-local variables when V >= 6.38 and bytes remain.
SectionResult ReadLibrarySections(ByteReader& in, double version);

}  // namespace zol
