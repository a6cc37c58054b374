#include "windows/diagram/avi_frame_size.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace zol {

namespace {

// The headers come first; a file holds them within this many bytes.
constexpr std::size_t HeaderBytesRead = 1 << 20;

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
};

std::uint32_t U32At(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool IsCode(const std::uint8_t* p, const char* code) { return std::memcmp(p, code, 4) == 0; }

// Calls visit(id, body) for each chunk of a chunk list, in order, until visit
// answers true; false when a chunk's size runs past the list.
template <class Visit>
bool EachChunk(Bytes list, Visit visit) {
  std::size_t at = 0;
  while (list.size - at >= 8) {
    const std::uint8_t* head = list.data + at;
    const std::uint32_t length = U32At(head + 4);
    if (length > list.size - at - 8) return false;
    if (visit(head, Bytes{head + 8, length})) return true;
    at += 8 + length + (length & 1);
    if (at > list.size) return false;
  }
  return false;
}

// The list's body after its four-character type when the chunk is a LIST of
// that type.
std::optional<Bytes> ListOf(const std::uint8_t* head, Bytes body, const char* type) {
  if (!IsCode(head, "LIST") || body.size < 4 || !IsCode(body.data, type)) return std::nullopt;
  return Bytes{body.data + 4, body.size - 4};
}

// A stream list's frame size when it is a video stream.
std::optional<AviFrameSize> VideoStreamSize(Bytes stream) {
  bool video = false;
  std::optional<AviFrameSize> size;
  EachChunk(stream, [&](const std::uint8_t* head, Bytes body) {
    if (IsCode(head, "strh")) {
      video = body.size >= 4 && IsCode(body.data, "vids");
      return !video;
    }
    if (IsCode(head, "strf") && video && body.size >= 12) {
      const auto width = static_cast<std::int32_t>(U32At(body.data + 4));
      const auto height =
          static_cast<std::int64_t>(static_cast<std::int32_t>(U32At(body.data + 8)));
      if (width > 0 && height != 0 && std::llabs(height) <= INT32_MAX) {
        size = AviFrameSize{width, static_cast<std::int32_t>(std::llabs(height))};
      }
      return true;
    }
    return false;
  });
  return size;
}

}  // namespace

std::optional<AviFrameSize> AviFrameSizeOf(const std::uint8_t* data, std::size_t size) {
  if (size < 12 || !IsCode(data, "RIFF") || !IsCode(data + 8, "AVI ")) return std::nullopt;
  // A RIFF size past the bytes read is common for files cut at the headers.
  const std::size_t riff = std::min<std::size_t>(U32At(data + 4), size - 8);
  if (riff < 4) return std::nullopt;
  std::optional<AviFrameSize> frame;
  EachChunk(Bytes{data + 12, riff - 4}, [&](const std::uint8_t* head, Bytes body) {
    const auto header = ListOf(head, body, "hdrl");
    if (!header) return false;
    EachChunk(*header, [&](const std::uint8_t* streamHead, Bytes streamBody) {
      const auto stream = ListOf(streamHead, streamBody, "strl");
      if (stream) frame = VideoStreamSize(*stream);
      return frame.has_value();
    });
    return true;
  });
  return frame;
}

std::optional<AviFrameSize> ReadAviFrameSize(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(HeaderBytesRead);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return AviFrameSizeOf(bytes.data(), bytes.size());
}

}  // namespace zol
