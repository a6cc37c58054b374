// Finding where a carried Diagram section ends without interpreting it: a
// cursor over the document's bytes that trusts no count, size or length
// before checking it against the bytes left, and remembers the first byte
// where the section could not go on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/binary_io.h"

namespace zol {

class SectionScan {
 public:
  SectionScan(ByteReader& in, double version) : in_(in), version_(version), start_(in.Position()) {}

  double Version() const { return version_; }
  std::size_t Start() const { return start_; }
  std::size_t Position() const { return in_.Position(); }
  const std::uint8_t* Data() const { return in_.Data(); }
  bool Failed() const { return failed_; }
  // The byte where the section was found damaged.
  std::size_t FailedAt() const { return failedAt_; }

  // Marks the section damaged at the byte (the first mark stays).
  void Fail(std::size_t at) {
    if (failed_) return;
    failed_ = true;
    failedAt_ = at;
  }

  // Whether count more bytes are there; a shortfall damages the section at
  // its last byte.
  bool Has(std::size_t count) {
    if (failed_) return false;
    if (in_.Remaining() < count) Fail(in_.Size());
    return !failed_;
  }
  std::int16_t Int16() { return Has(2) ? in_.GetInt16() : 0; }
  std::int32_t Int32() { return Has(4) ? in_.GetInt32() : 0; }
  bool Skip(std::size_t count) {
    if (!Has(count)) return false;
    in_.Skip(count);
    return true;
  }
  // Reads count bytes into a record buffer of at least that size.
  bool Take(std::uint8_t* record, std::size_t count) {
    if (!Has(count)) return false;
    in_.GetBytes(record, count);
    return true;
  }
  // An int32 byte count followed by that many bytes; a negative count is
  // damage.
  bool CountedBytes() {
    const std::size_t at = Position();
    const std::int32_t n = Int32();
    if (failed_) return false;
    if (n < 0) {
      Fail(at);
      return false;
    }
    return Skip(static_cast<std::size_t>(n));
  }

 private:
  ByteReader& in_;
  double version_;
  std::size_t start_;
  bool failed_ = false;
  std::size_t failedAt_ = 0;
};

inline std::int16_t RecordInt16(const std::uint8_t* record, std::size_t at) {
  return static_cast<std::int16_t>(record[at] | (record[at + 1] << 8));
}

inline std::int32_t RecordInt32(const std::uint8_t* record, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(record[at]) |
                                   (static_cast<std::uint32_t>(record[at + 1]) << 8) |
                                   (static_cast<std::uint32_t>(record[at + 2]) << 16) |
                                   (static_cast<std::uint32_t>(record[at + 3]) << 24));
}

}  // namespace zol
