// A small enhanced metafile made from the record layout: the header, a solid
// brush selected with the null pen, one rectangle filled with it, and the end
// of file.  The picture is width × height pixels at 96 dots an inch.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zol::test {

namespace detail {

inline void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace detail

// colorRef is 0x00BBGGRR.
inline std::vector<std::uint8_t> FilledRectangleMetafile(int width, int height,
                                                         std::uint32_t colorRef) {
  using detail::Put32;
  constexpr std::uint32_t headerSize = 108;
  constexpr std::uint32_t totalSize = headerSize + 24 + 12 + 12 + 24 + 20;
  std::vector<std::uint8_t> b;
  // EMR_HEADER
  Put32(b, 1);
  Put32(b, headerSize);
  for (std::uint32_t v :
       {0u, 0u, static_cast<std::uint32_t>(width - 1), static_cast<std::uint32_t>(height - 1)})
    Put32(b, v);  // bounds, pixels
  for (std::uint32_t v : {0u, 0u, static_cast<std::uint32_t>(width * 2540 / 96),
                          static_cast<std::uint32_t>(height * 2540 / 96)})
    Put32(b, v);         // frame, hundredths of a millimetre
  Put32(b, 0x464D4520);  // " EMF"
  Put32(b, 0x10000);     // version
  Put32(b, totalSize);
  Put32(b, 6);     // records
  Put32(b, 2);     // handles (16 bits) and reserved (16 bits)
  Put32(b, 0);     // description length
  Put32(b, 0);     // description offset
  Put32(b, 0);     // palette entries
  Put32(b, 1920);  // device, pixels
  Put32(b, 1080);
  Put32(b, 508);  // device, millimetres
  Put32(b, 286);
  Put32(b, 0);       // pixel format size
  Put32(b, 0);       // pixel format offset
  Put32(b, 0);       // OpenGL
  Put32(b, 508000);  // device, micrometres
  Put32(b, 286000);
  // EMR_CREATEBRUSHINDIRECT: brush 1, solid, the colour
  for (std::uint32_t v : {39u, 24u, 1u, 0u, colorRef, 0u}) Put32(b, v);
  // EMR_SELECTOBJECT: brush 1, then the stock null pen
  for (std::uint32_t v : {37u, 12u, 1u}) Put32(b, v);
  for (std::uint32_t v : {37u, 12u, 0x80000008u}) Put32(b, v);
  // EMR_RECTANGLE
  for (std::uint32_t v :
       {43u, 24u, 0u, 0u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
    Put32(b, v);
  // EMR_EOF
  for (std::uint32_t v : {14u, 20u, 0u, 16u, 20u}) Put32(b, v);
  return b;
}

// The same picture as a placeable Windows metafile (the older form): the
// placeable header with its checksum, the metafile header, a null pen and a
// solid brush selected, one rectangle, and the end record.
inline std::vector<std::uint8_t> FilledRectanglePlaceableMetafile(int width, int height,
                                                                  std::uint32_t colorRef) {
  std::vector<std::uint16_t> words;
  const auto put32 = [&](std::uint32_t v) {
    words.push_back(static_cast<std::uint16_t>(v));
    words.push_back(static_cast<std::uint16_t>(v >> 16));
  };
  const auto w = static_cast<std::uint16_t>(width), h = static_cast<std::uint16_t>(height);
  // Placeable header: key, handle, frame, 96 units an inch, reserved.
  put32(0x9AC6CDD7);
  for (std::uint16_t v :
       {std::uint16_t{0}, std::uint16_t{0}, std::uint16_t{0}, w, h, std::uint16_t{96}})
    words.push_back(v);
  put32(0);
  std::uint16_t checksum = 0;
  for (std::uint16_t v : words) checksum ^= v;
  words.push_back(checksum);
  constexpr std::uint32_t totalWords = 9 + 5 + 5 + 8 + 4 + 7 + 4 + 7 + 3;
  // Metafile header: in memory, 9 words, version 3, objects 2, largest 8.
  for (std::uint16_t v : {1, 9, 0x300}) words.push_back(v);
  put32(totalWords);
  words.push_back(2);
  put32(8);
  words.push_back(0);
  const auto record = [&](std::uint32_t size, std::uint16_t function,
                          std::initializer_list<std::uint16_t> params) {
    put32(size);
    words.push_back(function);
    for (std::uint16_t v : params) words.push_back(v);
  };
  record(5, 0x020B, {0, 0});           // window origin (y, x)
  record(5, 0x020C, {h, w});           // window extent (y, x)
  record(8, 0x02FA, {5, 0, 0, 0, 0});  // null pen
  record(4, 0x012D, {0});              // select it
  record(7, 0x02FC,
         {0, static_cast<std::uint16_t>(colorRef), static_cast<std::uint16_t>(colorRef >> 16),
          0});                      // solid brush
  record(4, 0x012D, {1});           // select it
  record(7, 0x041B, {h, w, 0, 0});  // rectangle (bottom, right, top, left)
  record(3, 0x0000, {});            // end
  std::vector<std::uint8_t> bytes;
  for (std::uint16_t v : words) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  return bytes;
}

}  // namespace zol::test
