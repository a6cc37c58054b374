/*
 * Checks how a file name's extension selects a picture kind, whatever its case, and which drawing
 * scale each copy resolution gives for metafiles and bitmaps. A dot in a folder name does not
 * count as an extension, and an unsupported one gives no kind.
 */
#include "plot/picture_kinds.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(PictureKindsTest, ExtensionsChooseTheKind) {
  const std::pair<const char*, std::optional<PictureKind>> cases[] = {
      {"a.JPG", PictureKind::Jpeg}, {"a.jpeg", PictureKind::Jpeg}, {"a.bmp", PictureKind::Bitmap},
      {"a.tif", PictureKind::Tiff}, {"b.TIFF", PictureKind::Tiff}, {"a.emf", PictureKind::Metafile},
      {"a.png", PictureKind::Png},  {"a.svg", PictureKind::Svg},   {"a.Pdf", PictureKind::Pdf},
      {"a.wmf", std::nullopt},      {"a.xyz", std::nullopt},       {"dir.png/a", std::nullopt},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(PictureKindOfFileName(name), kind) << name;
}

TEST(PictureKindsTest, DrawScaleByResolutionAt96Dpi) {
  // PlotCopyRes, metafile column, bitmap column.
  const std::tuple<int, double, double> cases[] = {
      {0, 6.25, 3.125}, {1, 1, 1},       {2, 3.125, 3.125},
      {3, 6.25, 6.25},  {4, 12.5, 12.5}, {7, 6.25, 3.125},
  };
  // A scale is the target resolution over the screen's: 600 / 96 = 6.25. Setting 7 gives the same
  // pair as 0, the one setting whose two columns differ.
  for (const auto& [res, metafile, bitmap] : cases) {
    EXPECT_DOUBLE_EQ(double(PictureDrawScale(res, 96, false)), metafile) << res;
    EXPECT_DOUBLE_EQ(double(PictureDrawScale(res, 96, true)), bitmap) << res;
  }
}

}  // namespace
}  // namespace zol
