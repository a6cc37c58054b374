// The text of the Equations window as the compiler reads it: code page 1252
// bytes with CR LF line breaks; positions count bytes of this text.  The
// Equations window owns the text; the headless program loads it from a file.
#pragma once

#include <string>

namespace zol {

extern std::string EquationsText;

}  // namespace zol
