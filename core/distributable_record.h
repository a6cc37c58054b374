// Where a distributable program keeps its blocks: the program file ends with
// its record (85018 bytes), then a 32-bit marker; 32-bit fields of the record
// give the file offsets of the unit list, the constants block and the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace zol {

// The record's size, and the marker that ends a distributable program.
inline constexpr std::size_t DistributableRecordSize = 85018;
inline constexpr std::int32_t DistributableEndMarker = 123456789;

inline constexpr std::int64_t UnitListOffsetField = 1031;
inline constexpr std::int64_t SettingsOffsetField = 1035;
inline constexpr std::int64_t ConstantsOffsetField = 82026;

// The offset held by the record field at fieldOffset of the program file; 0
// when the file is too short or cannot be read.
std::int64_t DistributableBlockOffset(std::istream& program, std::int64_t fieldOffset);

}  // namespace zol
