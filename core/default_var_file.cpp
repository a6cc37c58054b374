/*
 * Converts the default-variable entries to and from the bytes of their file, with the header
 * written first and checked first.
 */
#include "core/default_var_file.h"

#include "core/binary_io.h"
#include "core/settings_records.h"

namespace zol {

std::vector<std::uint8_t> DefaultVarFileBytes(const DefaultVarArray& entries) {
  ByteWriter out;
  out.PutShortString(DefaultVarFileHeader, DefaultVarFileHeaderSize - 1);
  PutDefaultVarArray(out, entries);
  return out.Bytes();
}

bool ReadDefaultVarBytes(const std::vector<std::uint8_t>& bytes, DefaultVarArray& entries) {
  // Only a minimum is asked for, so bytes after the last entry are ignored.
  if (bytes.size() < static_cast<size_t>(DefaultVarFileSize)) return false;
  ByteReader in(bytes);
  if (in.GetShortString(DefaultVarFileHeaderSize - 1) != DefaultVarFileHeader) return false;
  const DefaultVarArray read = GetDefaultVarArray(in);
  if (in.Failed()) return false;
  entries = read;
  return true;
}

}  // namespace zol
