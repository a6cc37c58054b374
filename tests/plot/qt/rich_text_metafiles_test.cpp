// Metafile pictures in rich text are drawn by the picture player: an
// enhanced metafile as it is, a Windows metafile without its placeable
// header; bytes it cannot play show as an empty frame and are kept.
#include "plot/qt/rich_text_metafiles.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "core/qt/rich_text_document.h"
#include "plot/qt/wmf_to_svg.h"
#include "tests/support/metafile_fixture.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// The images the document shows, in order.
std::vector<QImage> ShownImages(const QTextDocument& document) {
  std::vector<QImage> images;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      images.push_back(
          document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
              .value<QImage>());
    }
  return images;
}

TEST(RichTextMetafiles, ThePlayerDrawsBothKindsAtTheirShownSize) {
  test::EnsureQtApplication();
  InstallRichTextMetafilePlayer();
  const std::vector<std::uint8_t> placeable =
      test::FilledRectanglePlaceableMetafile(40, 20, 0xFF0000);
  RichParagraph paragraph;
  const auto add = [&](InlinePictureKind kind, std::vector<std::uint8_t> bytes) {
    RichRun& run = paragraph.Runs.emplace_back();
    run.Kind = RunKind::Picture;
    // 40 x 20 pixels shown, 15 twips a pixel.
    run.Picture = InlinePicture{.Kind = kind,
                                .Bytes = std::move(bytes),
                                .Width = 40,
                                .Height = 20,
                                .GoalWidth = 600,
                                .GoalHeight = 300};
  };
  add(InlinePictureKind::Emf, test::FilledRectangleMetafile(40, 20, 0x0000FF));
  // Rich text keeps a Windows metafile without the 22 bytes of its header;
  // the player gets it with the header made again from the records' window.
  const std::vector<std::uint8_t> bare(placeable.begin() + 22, placeable.end());
  EXPECT_EQ(PlaceableMetafile(bare, 1, 1), placeable);
  add(InlinePictureKind::Wmf, bare);
  add(InlinePictureKind::Emf, {1, 2, 3, 4});
  const RichDocument model{{paragraph}};
  QTextDocument document;
  LoadRichDocument(document, model);
  const std::vector<QImage> images = ShownImages(document);
  ASSERT_EQ(images.size(), 3u);
  for (const QImage& image : images) EXPECT_EQ(image.size(), QSize(40, 20));
  EXPECT_EQ(images[0].pixelColor(20, 10), QColor(255, 0, 0));
  EXPECT_EQ(images[2].pixelColor(20, 10), QColor(Qt::white));  // the empty frame
  // Every picture goes back as it was read.
  const RichDocument back = RichDocumentOf(document);
  ASSERT_EQ(back.Paragraphs.size(), 1u);
  ASSERT_EQ(back.Paragraphs[0].Runs.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(back.Paragraphs[0].Runs[i].Picture, paragraph.Runs[i].Picture) << i;
  RichTextMetafiles().Set(nullptr);
}

}  // namespace
}  // namespace zol
