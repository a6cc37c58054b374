// Models kept as plain text: the Equations text alone, optionally headed by
// "{$DS" with the decimal separator it was written with and "}".  They are
// read by OpenModelFile (files/document_reader.h).
#pragma once

#include <string>

namespace zol {

// Turns a text written with the decimal separator writtenWith into the
// convention in force (DecimalChar), leaving comments, strings, directive
// lines and statement labels alone; the length does not change.
void ConvertEquationsTextSeparators(std::string& text, char writtenWith);

// Lone CR or LF line ends become CR LF.
std::string WithCrLf(const std::string& text);

}  // namespace zol
