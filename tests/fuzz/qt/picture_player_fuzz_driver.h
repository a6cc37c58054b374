// One fuzz input for the picture player: the bytes a document or the
// clipboard holds for a picture, drawn into a small image.  Shared by the
// libFuzzer target and the plain test that replays its corpus; the caller
// makes the Qt application.  Besides the sanitizers: the bytes stay as they
// were.
#pragma once

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "plot/qt/picture_player.h"

namespace zol::fuzz {

inline void RunPicturePlayerInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawPicture(painter, QRect(4, 4, 56, 40), bytes);
  }
  if (bytes != std::vector<std::uint8_t>(data, data + size)) std::abort();
}

}  // namespace zol::fuzz
