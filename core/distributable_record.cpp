/*
 * Reads one 32-bit field of the record at the program file's end, counting back from the file
 * size.
 */
#include "core/distributable_record.h"

#include <array>
#include <istream>

#include "core/binary_io.h"

namespace zol {

namespace {
constexpr std::int64_t EndMarkerSize = 4;
}  // namespace

std::int64_t DistributableBlockOffset(std::istream& program, std::int64_t fieldOffset) {
  program.seekg(0, std::ios::end);
  const std::int64_t size = program.tellg();
  // In a 100000-byte file the record starts at 14978, so field 1031 is read at 16009.
  const std::int64_t field =
      size - EndMarkerSize - static_cast<std::int64_t>(DistributableRecordSize) + fieldOffset;
  // A failed tellg gives -1, which ends here as 0.
  if (size < 0 || field < 0 || !program.seekg(field)) return 0;
  std::array<std::uint8_t, 4> raw{};
  if (!program.read(reinterpret_cast<char*>(raw.data()), raw.size())) return 0;
  return ByteReader(raw.data(), raw.size()).GetInt32();
}

}  // namespace zol
