// The plots section of the model document, carried whole until the Plot
// window reads it: its layout is followed far enough to find where the
// section ends, checking every count and size against the bytes left, and
// its bytes are kept for the next save.
#pragma once

#include <string>

#include "core/binary_io.h"
#include "files/document_sections.h"

namespace zol {

// The last version whose plot layout a save can write back unchanged.
inline constexpr double CurrentPlotLayoutVersion = 8.865;

// Reads the plots section of a document of version `version`; `kindLetter`
// is whether the header began with a kind letter.  A plot that cannot be
// read shows message 368 as a warning naming the plot and `fileName`, sets
// ErrorState 368 and ends the section unkept: the document is not read
// further.  A kept section of an older layout that holds curves is marked
// in CarriedSectionFromOlderLayout.  A poly-line in a kept section clears
// PolylineWarningDue.
SectionResult ReadPlotSection(ByteReader& in, double version, bool kindLetter,
                              const std::string& fileName);

}  // namespace zol
