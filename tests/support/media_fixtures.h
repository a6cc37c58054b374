// Media files that the audio-visual tests write themselves: an uncompressed
// AVI of solid-coloured frames and a short silent WAV.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace zol::test {

// Builds AVI and WAV files as byte vectors in memory, and writes such a vector to disk. Both
// builders append to one growing buffer: Open reserves a zero size field and returns its index,
// the contents follow, and Close fills the size in. Chunks nest, so an inner one is closed before
// the outer one, whose size must also cover the inner padding. Integers go out low byte first.
class RiffBytes {
 public:
  std::vector<std::uint8_t> bytes;
  // Takes exactly four characters and no terminator, so shorter codes carry trailing spaces, as in
  // "fmt ".
  void Code(const char* code) { bytes.insert(bytes.end(), code, code + 4); }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void U16(std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  // Opens a chunk (or a LIST / RIFF with its type); Close writes its size.
  std::size_t Open(const char* id, const char* type = nullptr) {
    Code(id);
    const std::size_t at = bytes.size();
    U32(0);
    if (type) Code(type);
    return at;
  }
  // The size leaves out the id and the size field itself but includes a LIST's type. Three data
  // bytes opened at index 4 give 11 - 4 - 4 = 3; the odd size then adds a zero byte that only the
  // enclosing chunks count.
  void Close(std::size_t at) {
    const auto size = static_cast<std::uint32_t>(bytes.size() - at - 4);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(size >> (8 * i));
    if (size & 1) bytes.push_back(0);
  }
};

// An uncompressed 24-bit AVI at 25 frames a second, one frame a colour
// (0xRRGGBB).  A negative height writes the rows top down.
inline std::vector<std::uint8_t> SolidColourAvi(std::int32_t width, std::int32_t height,
                                                const std::vector<std::uint32_t>& colours) {
  const std::int32_t rows = height < 0 ? -height : height;
  // Rows are padded to a multiple of four bytes: width 5 needs 15 and takes (15 + 3) & ~3 = 16.
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t frameBytes = stride * static_cast<std::uint32_t>(rows);
  const auto frames = static_cast<std::uint32_t>(colours.size());
  RiffBytes avi;
  const std::size_t riff = avi.Open("RIFF", "AVI ");
  const std::size_t header = avi.Open("LIST", "hdrl");
  const std::size_t main = avi.Open("avih");
  for (std::uint32_t v :
       {40000u, frameBytes * 25, 0u, 0x10u, frames, 0u, 1u, frameBytes,
        static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(rows), 0u, 0u, 0u, 0u}) {
    avi.U32(v);
  }
  avi.Close(main);
  const std::size_t stream = avi.Open("LIST", "strl");
  const std::size_t streamHeader = avi.Open("strh");
  avi.Code("vids");
  avi.Code("DIB ");
  for (std::uint32_t v : {0u, 0u, 0u, 1u, 25u, 0u, frames, frameBytes, 0xFFFFFFFFu, 0u}) avi.U32(v);
  for (std::int32_t v : {0, 0, width, rows}) avi.U16(static_cast<std::uint16_t>(v));
  avi.Close(streamHeader);
  const std::size_t format = avi.Open("strf");
  // The sign of the height is kept only here, where it gives the row order; the other headers take
  // rows.
  for (std::uint32_t v :
       {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
    avi.U32(v);
  }
  avi.U16(1);
  avi.U16(24);
  for (std::uint32_t v : {0u, frameBytes, 0u, 0u, 0u, 0u}) avi.U32(v);
  avi.Close(format);
  avi.Close(stream);
  avi.Close(header);
  const std::size_t movie = avi.Open("LIST", "movi");
  std::vector<std::uint32_t> offsets;
  for (std::uint32_t colour : colours) {
    // Taken before Open, so it points at the frame's id, counted from the "movi" code: the first
    // frame gets 4.
    offsets.push_back(static_cast<std::uint32_t>(avi.bytes.size() - movie - 4));
    const std::size_t frame = avi.Open("00db");
    for (std::int32_t y = 0; y < rows; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        // Blue, green, red: 0x112233 is stored as 33 22 11.
        avi.bytes.push_back(static_cast<std::uint8_t>(colour));
        avi.bytes.push_back(static_cast<std::uint8_t>(colour >> 8));
        avi.bytes.push_back(static_cast<std::uint8_t>(colour >> 16));
      }
      for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < stride; ++pad) {
        avi.bytes.push_back(0);
      }
    }
    avi.Close(frame);
  }
  avi.Close(movie);
  const std::size_t index = avi.Open("idx1");
  for (std::uint32_t offset : offsets) {
    avi.Code("00db");
    avi.U32(0x10);
    avi.U32(offset);
    avi.U32(frameBytes);
  }
  avi.Close(index);
  avi.Close(riff);
  return avi.bytes;
}

// A quarter second of silence, 8 kHz mono 16-bit.
inline std::vector<std::uint8_t> SilentWav() {
  RiffBytes wav;
  const std::size_t riff = wav.Open("RIFF", "WAVE");
  const std::size_t format = wav.Open("fmt ");
  wav.U16(1);
  wav.U16(1);
  wav.U32(8000);
  wav.U32(16000);
  wav.U16(2);
  wav.U16(16);
  wav.Close(format);
  const std::size_t data = wav.Open("data");
  // 2000 samples of two bytes, at 8000 a second.
  wav.bytes.insert(wav.bytes.end(), 4000, 0);
  wav.Close(data);
  wav.Close(riff);
  return wav.bytes;
}

// An existing file is replaced; the temporary stream closes at the end of the statement, so the
// file can be read on return.
inline void WriteBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(fileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zol::test
