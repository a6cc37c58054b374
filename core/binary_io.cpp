#include "core/binary_io.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/huge_pages.h"

namespace zol {

void ByteWriter::PutInt16(std::int16_t value) {
  auto v = static_cast<std::uint16_t>(value);
  PutByte(static_cast<std::uint8_t>(v & 0xFF));
  PutByte(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::PutUInt32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) PutByte(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::PutInt32(std::int32_t value) { PutUInt32(static_cast<std::uint32_t>(value)); }

void ByteWriter::PutExtended(Extended value) {
  // On x86-64 the first 10 bytes of a long double are the 80-bit real,
  // already little-endian; the other 6 are padding.
  const std::size_t at = bytes_.size();
  bytes_.resize(at + ExtendedFileSize);
  std::memcpy(bytes_.data() + at, &value, ExtendedFileSize);
}

void ByteWriter::Reserve(std::size_t count) {
  const std::size_t wanted = bytes_.size() + count;
  if (wanted <= bytes_.capacity()) return;
  bytes_.reserve(wanted);
  AdviseHugePages(bytes_.data(), bytes_.capacity());
}

void ByteWriter::PutDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int shift = 0; shift < 64; shift += 8) PutByte(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::PutShortString(const std::string& text, int capacity) {
  std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity));
  PutByte(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
  bytes_.insert(bytes_.end(), static_cast<std::size_t>(capacity) - length, 0);
}

void ByteWriter::PutDecForm(const DecForm& form) {
  PutByte(form.Style);
  PutInt16(form.Digits);
}

void ByteWriter::PutRect(const TRect& rect) {
  PutInt32(rect.Left);
  PutInt32(rect.Top);
  PutInt32(rect.Right);
  PutInt32(rect.Bottom);
}

void ByteWriter::PutBytes(const void* data, std::size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), bytes, bytes + count);
}

void ByteWriter::PutExtendedArray(const Extended* values, std::size_t count) {
  // Through a small block on the stack: the buffer grows by whole blocks
  // and is written once, without being zeroed first.
  constexpr std::size_t BlockValues = 256;
  std::uint8_t block[BlockValues * ExtendedFileSize];
  // Growing by at least the size held keeps a run of arrays from copying the
  // buffer once per array.
  const std::size_t wanted = bytes_.size() + count * ExtendedFileSize;
  if (wanted > bytes_.capacity()) bytes_.reserve(std::max(wanted, 2 * bytes_.capacity()));
  while (count > 0) {
    const std::size_t n = std::min(count, BlockValues);
    for (std::size_t i = 0; i < n; ++i)
      std::memcpy(block + i * ExtendedFileSize, &values[i], ExtendedFileSize);
    bytes_.insert(bytes_.end(), block, block + n * ExtendedFileSize);
    values += n;
    count -= n;
  }
}

bool ByteReader::TakePastEnd(void* out, std::size_t count) {
  failed_ = true;
  pos_ = size_;
  if (count != 0) std::memset(out, 0, count);
  return false;
}

void ByteReader::Skip(std::size_t count) {
  if (failed_ || size_ - pos_ < count) {
    failed_ = true;
    pos_ = size_;
    return;
  }
  pos_ += count;
}

Extended ByteReader::GetExtended() {
  std::uint8_t raw[sizeof(Extended)] = {};
  Take(raw, ExtendedFileSize);
  Extended value = 0;
  std::memcpy(&value, raw, sizeof(Extended));
  return value;
}

void ByteReader::GetExtendedValues(Extended* values, std::size_t count) {
  if (failed_ || Remaining() / ExtendedFileSize < count) {
    for (std::size_t i = 0; i < count; ++i) values[i] = GetExtended();
    return;
  }
  // Each value goes as one 16-byte store of its 10 bytes and 6 zeros: no
  // trip through the FPU, whose 10-byte load from freshly written bytes
  // stalls on every value, and values read alike are alike byte for byte.
  // The stores bypass the cache: megabytes of fresh values would otherwise
  // be read from memory only to be overwritten.  The last value is copied
  // on its own, as its 16-byte load would run past the bytes.
  const std::uint8_t* from = data_ + pos_;
  const __m128i keep = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0);
  const bool aligned = reinterpret_cast<std::uintptr_t>(values) % alignof(__m128i) == 0;
  std::size_t i = 0;
  for (; aligned && i + 1 < count; ++i, from += ExtendedFileSize) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_stream_si128(reinterpret_cast<__m128i*>(&values[i]), _mm_and_si128(bytes, keep));
  }
  _mm_sfence();
  for (; i < count; ++i, from += ExtendedFileSize) {
    std::memset(reinterpret_cast<std::uint8_t*>(&values[i]) + ExtendedFileSize, 0,
                sizeof(Extended) - ExtendedFileSize);
    std::memcpy(&values[i], from, ExtendedFileSize);
  }
  pos_ += count * ExtendedFileSize;
}

double ByteReader::GetDouble() {
  std::uint8_t b[8];
  Take(b, 8);
  std::uint64_t bits = 0;
  for (int k = 7; k >= 0; --k) bits = (bits << 8) | b[k];
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string ByteReader::GetShortString(int capacity) {
  std::size_t length = std::min<std::size_t>(GetByte(), static_cast<std::size_t>(capacity));
  // The field through a buffer of its own, so that the string holds only
  // its text: a short name then needs no heap at all.
  if (capacity > 0 && capacity <= 255) {
    char field[255];
    Take(field, static_cast<std::size_t>(capacity));
    return std::string(field, length);
  }
  std::string text(static_cast<std::size_t>(capacity), '\0');
  if (capacity > 0) Take(text.data(), text.size());
  text.resize(length);
  return text;
}

DecForm ByteReader::GetDecForm() {
  DecForm form;
  form.Style = static_cast<DisplayStyle>(GetByte());
  form.Digits = GetInt16();
  return form;
}

TRect ByteReader::GetRect() {
  TRect rect;
  rect.Left = GetInt32();
  rect.Top = GetInt32();
  rect.Right = GetInt32();
  rect.Bottom = GetInt32();
  return rect;
}

}  // namespace zol
