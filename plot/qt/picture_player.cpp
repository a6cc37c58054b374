#include "plot/qt/picture_player.h"

#include <emf2svg.h>

#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <list>

#include "plot/metafile_header.h"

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

}  // namespace

std::optional<QByteArray> MetafileToSvg(const std::vector<std::uint8_t>& metafile) {
  const std::optional<MetafileHeader> header = ReadMetafileHeader(metafile);
  if (!header) return std::nullopt;
  // The library reads the buffer only, but takes it unqualified: it gets a
  // copy of the checked records.
  std::vector<char> contents(metafile.begin(), metafile.begin() + header->Bytes);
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
