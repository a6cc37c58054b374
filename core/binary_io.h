// Little-endian byte buffers for the binary files: 16- and 32-bit integers,
// 80-bit reals as exactly 10 bytes, short strings of fixed capacity (a length
// byte and N characters) and the small shared records, all field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/types.h"

namespace zol {

inline constexpr int ExtendedFileSize = 10;

class ByteWriter {
 public:
  void PutByte(std::uint8_t value) { bytes_.push_back(value); }
  void PutBool(bool value) { PutByte(value ? 1 : 0); }
  void PutInt16(std::int16_t value);
  void PutInt32(std::int32_t value);
  void PutUInt32(std::uint32_t value);
  void PutExtended(Extended value);
  // An IEEE 64-bit real, 8 bytes.
  void PutDouble(double value);
  // A length byte and `capacity` characters; longer text is cut, the unused
  // tail is zero.
  void PutShortString(const std::string& text, int capacity);
  void PutDecForm(const DecForm& form);
  void PutRect(const TRect& rect);
  // Bytes as they stand, in one block.
  void PutBytes(const void* data, std::size_t count);
  // Reals as 10 bytes each, in one block: the layout of PutExtended
  // repeated, without growing the buffer once per value.
  void PutExtendedArray(const Extended* values, std::size_t count);
  // count zero bytes.
  void PutZeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }
  // Room for count more bytes, so that a large write grows the buffer once.
  void Reserve(std::size_t count);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // The bytes without a copy; the writer is empty afterwards.
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads from a byte range; reading past its end yields zeros and sets Failed().
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit ByteReader(const std::vector<std::uint8_t>& bytes)
      : ByteReader(bytes.data(), bytes.size()) {}

  // The small reads are inline: records are read field by field, tens of
  // thousands of fields in a large document.
  std::uint8_t GetByte() {
    std::uint8_t value = 0;
    Take(&value, 1);
    return value;
  }
  bool GetBool() { return GetByte() != 0; }
  std::int16_t GetInt16() {
    std::uint8_t b[2];
    Take(b, 2);
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
  }
  std::int32_t GetInt32() { return static_cast<std::int32_t>(GetUInt32()); }
  std::uint32_t GetUInt32() {
    std::uint8_t b[4];
    Take(b, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  }
  Extended GetExtended();
  double GetDouble();
  // Reads the length byte and `capacity` characters; a length above the
  // capacity is cut to it.
  std::string GetShortString(int capacity);
  DecForm GetDecForm();
  TRect GetRect();
  // Bytes as they stand; zeros and Failed() when fewer remain.
  void GetBytes(void* out, std::size_t count) { Take(out, count); }
  // Passes over count bytes; Failed() when fewer remain.
  void Skip(std::size_t count);
  // count reals of 10 bytes each into values, as GetExtended one after
  // another would read them.
  template <class Allocator>
  void GetExtendedArray(std::vector<Extended, Allocator>& values, std::size_t count) {
    values.clear();
    values.resize(count);
    GetExtendedValues(values.data(), count);
  }
  void GetExtendedValues(Extended* values, std::size_t count);

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return size_ - pos_; }
  std::size_t Size() const { return size_; }
  const std::uint8_t* Data() const { return data_; }
  bool Failed() const { return failed_; }

 private:
  bool Take(void* out, std::size_t count) {
    if (failed_ || size_ - pos_ < count) return TakePastEnd(out, count);
    // No bytes may go to a null place (an empty vector's data()).
    if (count != 0) std::memcpy(out, data_ + pos_, count);
    pos_ += count;
    return true;
  }
  // Zeros into out, and the reader failed; false.
  bool TakePastEnd(void* out, std::size_t count);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace zol
