// The constants block of a distributable program: a signed 16-bit count and
// that many 432-byte records, each field at a fixed offset (short strings are
// a length byte and their capacity; reals 10 bytes, little-endian).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace zol {

inline constexpr int ConstantRecordSize = 432;

// Reads the block at the stream's position into ConstantsList, emptied once
// the count was read; the records read whole are kept in file order.  A
// string constant's value is its text interned again: the stored id belongs
// to the program that wrote it.  False when the block ended early.
bool ReadConstantsBlock(std::istream& in);

// Writes ConstantsList as such a block, in list order; its exact inverse.
void WriteConstantsBlock(std::ostream& out);

// The block at offset of file (offset 0: none, nothing happens).  A file that
// cannot be opened or positioned leaves the list as it was; a block that
// ends early plays the sound of unexpected events.
void LoadConstantsBlock(const std::string& file, std::int64_t offset);

// The constants of a distributable program file, found through the
// constants offset of the record at the end of the file.
void LoadDistributableConstants(const std::string& programFile);

}  // namespace zol
