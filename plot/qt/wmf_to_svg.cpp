#include "plot/qt/wmf_to_svg.h"

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <filesystem>
#include <string>
#include <utility>

namespace zol {

namespace {

constexpr std::size_t PlaceableHeaderBytes = 22;
constexpr std::size_t MetaHeaderBytes = 18;
constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr unsigned MetaHeaderWords = 9;

std::uint32_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return Read16(b, at) | Read16(b, at + 2) << 16;
}

// The bytes the metafile's headers say it has, or 0 when they are not
// sound.
std::size_t CheckedLength(const std::vector<std::uint8_t>& bytes) {
  if (!IsPlaceableMetafile(bytes) || bytes.size() < PlaceableHeaderBytes + MetaHeaderBytes)
    return 0;
  const auto frame = [&](std::size_t at) { return static_cast<std::int16_t>(Read16(bytes, at)); };
  if (frame(10) <= frame(6) || frame(12) <= frame(8)) return 0;
  const std::size_t meta = PlaceableHeaderBytes;
  if (Read16(bytes, meta + 2) != MetaHeaderWords) return 0;
  const std::size_t length = static_cast<std::size_t>(Read32(bytes, meta + 6)) * 2;
  if (length < MetaHeaderBytes || length > bytes.size() - PlaceableHeaderBytes) return 0;
  // The library sets aside room for the largest record before it reads
  // any: no record is longer than the metafile.
  if (static_cast<std::size_t>(Read32(bytes, meta + 12)) * 2 > length) return 0;
  return PlaceableHeaderBytes + length;
}

// The library measures text with a font file of its own and plays nothing
// without one.  Its usual fonts are only a recommendation of its package, so
// its default face, Times-Roman, is mapped onto a face the program's set-up
// installs, or, failing that, one every Debian system has.
char* DefaultFontFile() {
  static std::string file = [] {
    for (const char* candidate :
         {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
          "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
      if (std::filesystem::exists(candidate)) return std::string(candidate);
    return std::string();
  }();
  return file.empty() ? nullptr : file.data();
}

void MapDefaultFont(wmfAPI_Options& options, unsigned long& flags) {
  char* file = DefaultFontFile();
  if (file == nullptr) return;
  static char defaultFace[] = "Times-Roman";
  static wmfFontMap noFaces[] = {{nullptr, nullptr, nullptr, nullptr, nullptr}};
  static wmfMapping noParts[] = {{nullptr, nullptr, FT_ENCODING_NONE}};
  static wmfMapping files[] = {{defaultFace, nullptr, FT_ENCODING_NONE},
                               {nullptr, nullptr, FT_ENCODING_NONE}};
  files[0].mapping = file;
  options.font.wmf = noFaces;
  options.font.sub = noParts;
  options.font.ps = files;
  flags |= WMF_OPT_FONTMAP;
}

// The library's handle, destroyed on every road out.
struct WmfApi {
  wmfAPI* Api = nullptr;
  ~WmfApi() {
    if (Api != nullptr) wmf_api_destroy(Api);
  }
};

}  // namespace

bool IsPlaceableMetafile(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 4 && Read32(bytes, 0) == PlaceableKey;
}

std::vector<std::uint8_t> PlaceableMetafile(const std::vector<std::uint8_t>& metafile, int width,
                                            int height) {
  constexpr std::uint32_t SetWindowOrg = 0x020B, SetWindowExt = 0x020C;
  std::int16_t frame[4] = {0, 0, static_cast<std::int16_t>(width),
                           static_cast<std::int16_t>(height)};
  bool extent = false;
  // The records after the header: size in words, function, parameters (y, x).
  for (std::size_t at = MetaHeaderBytes; at + 10 <= metafile.size();) {
    const std::size_t size = static_cast<std::size_t>(Read32(metafile, at)) * 2;
    if (size < 6 || size > metafile.size() - at) break;
    const std::uint32_t function = Read16(metafile, at + 4);
    const auto y = static_cast<std::int16_t>(Read16(metafile, at + 6));
    const auto x = static_cast<std::int16_t>(Read16(metafile, at + 8));
    if (function == SetWindowOrg) {
      frame[0] = x;
      frame[1] = y;
    } else if (function == SetWindowExt) {
      frame[2] = x;
      frame[3] = y;
      extent = true;
    }
    at += size;
  }
  if (extent) {
    frame[2] = static_cast<std::int16_t>(frame[0] + frame[2]);
    frame[3] = static_cast<std::int16_t>(frame[1] + frame[3]);
  }
  // A window with a negative extent is turned over; its frame is not.
  if (frame[2] < frame[0]) std::swap(frame[0], frame[2]);
  if (frame[3] < frame[1]) std::swap(frame[1], frame[3]);
  std::vector<std::uint16_t> words = {static_cast<std::uint16_t>(PlaceableKey & 0xFFFF),
                                      static_cast<std::uint16_t>(PlaceableKey >> 16), 0};
  for (const std::int16_t side : frame) words.push_back(static_cast<std::uint16_t>(side));
  words.insert(words.end(), {96, 0, 0});  // units an inch, reserved
  std::uint16_t checksum = 0;
  for (const std::uint16_t word : words) checksum ^= word;
  words.push_back(checksum);
  std::vector<std::uint8_t> placeable;
  for (const std::uint16_t word : words) {
    placeable.push_back(static_cast<std::uint8_t>(word));
    placeable.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  placeable.insert(placeable.end(), metafile.begin(), metafile.end());
  return placeable;
}

std::optional<QByteArray> PlaceableMetafileToSvg(const std::vector<std::uint8_t>& bytes) {
  const std::size_t length = CheckedLength(bytes);
  if (length == 0) return std::nullopt;
  WmfApi wmf;
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  MapDefaultFont(options, flags);
  if (wmf_api_create(&wmf.Api, flags, &options) != wmf_E_None) return std::nullopt;
  // The library reads the buffer only, but takes it unqualified.
  std::vector<unsigned char> contents(bytes.begin(),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(length));
  if (wmf_mem_open(wmf.Api, contents.data(), static_cast<long>(contents.size())) != wmf_E_None)
    return std::nullopt;
  wmfD_Rect bounds;
  if (wmf_scan(wmf.Api, 0, &bounds) != wmf_E_None) return std::nullopt;
  unsigned int width = 0, height = 0;
  if (wmf_display_size(wmf.Api, &width, &height, 96, 96) != wmf_E_None || width == 0 || height == 0)
    return std::nullopt;
  wmf_svg_t* device = WMF_SVG_GetData(wmf.Api);
  device->out = wmf_stream_create(wmf.Api, nullptr);
  if (device->out == nullptr) return std::nullopt;
  device->bbox = bounds;
  device->width = width;
  device->height = height;
  device->flags |= WMF_SVG_INLINE_IMAGES;
  const bool played = wmf_play(wmf.Api, 0, &bounds) == wmf_E_None;
  char* text = nullptr;
  unsigned long textLength = 0;
  wmf_stream_destroy(wmf.Api, device->out, &text, &textLength);
  if (!played || text == nullptr || textLength == 0) return std::nullopt;
  QByteArray svg(text, static_cast<qsizetype>(textLength));
  wmf_mem_close(wmf.Api);
  return svg;
}

}  // namespace zol
