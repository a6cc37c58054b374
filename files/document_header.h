// The 16-byte header of a model document and the version numbers taken from
// it: the kind letter ("X" real mode, "C" complex with i, "c" complex with j,
// "W" an older real mode), the program's version text, "," when written
// under a decimal comma and "L" for a landscape printer.  Also the decimal
// separator of the document being read.
#pragma once

#include <string>

#include "core/binary_io.h"

namespace zol {

inline constexpr int DocumentHeaderSize = 16;
inline constexpr int DocumentHeaderCapacity = 15;

// The separator the document being read was written with; "." when a read
// starts.
extern char DocumentDecimalChar;

// The header text for the state in force: complex mode and its imaginary
// unit, DecimalChar and the printer's orientation.  Each piece is appended
// and the text cut to 15 characters, so a long version text loses the
// separator and "L" rather than its own characters.
std::string DocumentHeaderText(const std::string& versionText);
void WriteDocumentHeader(ByteWriter& out, const std::string& versionText);

struct DocumentHeader {
  std::string Text;
  // The kind letter is one of "W", "X", "C", "c"; otherwise the document is
  // older than this header and only its version is taken.
  bool Current = false;
  bool Complex = false;
  bool Usingj = false;
  bool Landscape = false;
  char Decimal = '.';
  double Version = 0;  // V; 0 when the text holds no number
};

// Reads the 16 bytes (zeros past the end of the buffer).
DocumentHeader ReadDocumentHeader(ByteReader& in);
DocumentHeader ParseDocumentHeader(const std::string& text);

// The version number of a version text: its number plus 0.0001, so that a
// gate of "at least x" passes a document of version x; 0 for a text that is
// no number.  "(X)" in the text is dropped first.
double VersionNumber(const std::string& versionText);

// Applies a header that was read: complex mode and its imaginary unit, the
// printer's orientation (when one is installed) and DocumentDecimalChar.
void ApplyDocumentHeader(const DocumentHeader& header);

}  // namespace zol
