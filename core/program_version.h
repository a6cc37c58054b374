// The program's version number as the files it writes carry it.
#pragma once

namespace zol {

inline constexpr char ProgramVersion[] = "9.068";

}  // namespace zol
