// A small enhanced metafile made from the record layout: the header, a solid
// brush selected with the null pen, one rectangle filled with it, and the end
// of file.  The picture is width × height pixels at 96 dots an inch.
#pragma once

#include <cstdint>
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

}  // namespace zol::test
