/*
 * Gives the rich-text control a player that renders a metafile picture onto a new white image of
 * the requested size.
 */
#include "plot/qt/rich_text_metafiles.h"

#include <QPainter>

#include "core/qt/rich_text_document.h"
#include "plot/qt/picture_player.h"
#include "plot/qt/wmf_to_svg.h"

namespace zol {

namespace {

class PictureMetafilePlayer : public RichTextMetafilePlayer {
 public:
  QImage Draw(const InlinePicture& picture, QSize size) override {
    if (size.isEmpty()) return {};
    // Only a WMF still lacking the placeable header gets one; the picture's own width and height
    // serve as its frame when the records set no window extent.
    const std::vector<std::uint8_t> bytes =
        picture.Kind == InlinePictureKind::Wmf && !IsPlaceableMetafile(picture.Bytes)
            ? PlaceableMetafile(picture.Bytes, picture.Width, picture.Height)
            : picture.Bytes;
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A picture the player cannot draw is its grey frame, the control's
    // empty frame.
    DrawPicture(painter, image.rect(), bytes);
    return image;
  }
};

}  // namespace

void InstallRichTextMetafilePlayer() {
  // Static because the registry is handed a pointer, which must stay valid after this call.
  static PictureMetafilePlayer player;
  RichTextMetafiles().Set(&player);
}

}  // namespace zol
