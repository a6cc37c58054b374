#include "plot/qt/picture_player.h"

#include <emf2svg.h>

#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <list>

#include "plot/metafile_header.h"
#include "plot/qt/wmf_to_svg.h"

namespace zol {

namespace {

// The conversions of the pictures drawn last, newest first; a few pictures
// a plot or diagram is the usual case.
struct Conversion {
  std::vector<std::uint8_t> Metafile;
  std::optional<QByteArray> Svg;
};
constexpr std::size_t KeptConversions = 16;

std::list<Conversion>& Conversions() {
  static std::list<Conversion> conversions;
  return conversions;
}

const std::optional<QByteArray>& CachedSvg(const std::vector<std::uint8_t>& metafile) {
  auto& conversions = Conversions();
  for (auto it = conversions.begin(); it != conversions.end(); ++it) {
    if (it->Metafile == metafile) {
      conversions.splice(conversions.begin(), conversions, it);
      return conversions.front().Svg;
    }
  }
  conversions.push_front({metafile, MetafileToSvg(metafile)});
  if (conversions.size() > KeptConversions) conversions.pop_back();
  return conversions.front().Svg;
}

void DrawGreyFrame(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setPen(QPen(QColor(128, 128, 128), 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

std::int32_t Read32(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

void Write32(std::vector<char>& bytes, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// The library takes a rounded rectangle's corner, which is the size of the
// ellipse that rounds it, for that ellipse's radii: the records it reads
// hold half of it.
void HalveRoundedCorners(std::vector<char>& records) {
  constexpr std::int32_t RoundRectRecord = 44;
  constexpr std::size_t CornerAt = 24, RoundRectSize = 32;
  for (std::size_t at = 0; at + 8 <= records.size();) {
    const auto size = static_cast<std::uint32_t>(Read32(records, at + 4));
    if (size < 8 || size > records.size() - at) break;
    if (Read32(records, at) == RoundRectRecord && size >= RoundRectSize)
      for (std::size_t side : {CornerAt, CornerAt + 4})
        Write32(records, at + side, Read32(records, at + side) / 2);
    at += size;
  }
}

}  // namespace

std::optional<QByteArray> MetafileToSvg(const std::vector<std::uint8_t>& metafile) {
  if (IsPlaceableMetafile(metafile)) return PlaceableMetafileToSvg(metafile);
  const std::optional<MetafileHeader> header = ReadMetafileHeader(metafile);
  if (!header) return std::nullopt;
  // The library reads the buffer only, but takes it unqualified: it gets a
  // copy of the checked records.
  std::vector<char> contents(metafile.begin(), metafile.begin() + header->Bytes);
  HalveRoundedCorners(contents);
  char nameSpace[] = "";
  generatorOptions options{};
  options.nameSpace = nameSpace;
  options.verbose = false;
  options.emfplus = false;
  options.svgDelimiter = true;
  char* out = nullptr;
  std::size_t outLength = 0;
  const int ok = emf2svg(contents.data(), contents.size(), &out, &outLength, &options);
  std::optional<QByteArray> svg;
  if (ok != 0 && out != nullptr) svg = QByteArray(out, static_cast<qsizetype>(outLength));
  std::free(out);
  return svg;
}

void DrawPicture(QPainter& painter, const QRect& rect, const std::vector<std::uint8_t>& metafile) {
  if (rect.isEmpty()) return;
  const std::optional<QByteArray>& svg = CachedSvg(metafile);
  if (svg) {
    QSvgRenderer renderer(*svg);
    if (renderer.isValid()) {
      painter.save();
      renderer.render(&painter, QRectF(rect));
      painter.restore();
      return;
    }
  }
  DrawGreyFrame(painter, rect);
}

}  // namespace zol
