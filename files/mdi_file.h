// The ".MDI" file that keeps the Distributable Program Setup dialog's
// information for later: the program's name as a 256-byte short string,
// then the distributable record as the dialog holds it.  Files of versions
// 1 to 9 are read; versions 1 and 2 hold a shorter record of six slots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/distributable_program.h"

namespace zol {

// Reads the file into programName and record, whose slots start from their
// defaults; a slot the file's version does not hold keeps them.  A file
// that cannot be opened, ends early or says a version or slot count no
// version has is reported (ReportIOError with the file's name) and leaves
// both as they were.
bool ReadMDIFile(const std::string& fileName, std::string& programName, DistributableRec& record);

// The same on the file's bytes.
bool DecodeMDIBytes(const std::vector<std::uint8_t>& bytes, std::string& programName,
                    DistributableRec& record);

// Writes the file (version 9, the record whole, ProgramSize 0).  Errors are
// reported; false then.
bool WriteMDIFile(const std::string& fileName, const std::string& programName,
                  const DistributableRec& record);

}  // namespace zol
