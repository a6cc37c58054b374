// Models kept as plain text: the Equations text alone, optionally headed by
// "{$DS" with the decimal separator it was written with and "}".
#pragma once

#include <string>

namespace zol {

// Reads the text file into EquationsText (code page 1252, CR LF line
// breaks), converting it when it was written with the other decimal
// separator.  A file that cannot be read (see ReadModelFileBytes) is
// reported and answers false.
bool LoadModelTextFile(const std::string& fileName);

// Turns a text written with the decimal separator writtenWith into the
// convention in force (DecimalChar), leaving comments, strings, directive
// lines and statement labels alone; the length does not change.
void ConvertEquationsTextSeparators(std::string& text, char writtenWith);

// Lone CR or LF line ends become CR LF.
std::string WithCrLf(const std::string& text);

}  // namespace zol
