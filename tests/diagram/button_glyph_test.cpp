// A button's picture file: read from JPEG and bitmap files, stretched to
// the button, and the failures that leave no picture.
#include "diagram/button_glyph.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/folders.h"
#include "diagram/glyph_picture_files.h"
#include "tests/fuzz/glyph_picture_fuzz_driver.h"
#include "tests/support/fixture.h"
#include "tests/support/fuzz_corpus.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The pictures hold a red left half and a blue right half.
bool Reddish(const RgbBitmap& b, int x, int y) {
  // Pixels are stored as blue, green, red, so p[2] is red and p[0] is blue. The wide limits leave
  // room for the slight colour changes of JPEG compression.
  const std::uint8_t* p = &b.Pixels[b.At(x, y)];
  return p[2] > 180 && p[0] < 70;
}
bool Bluish(const RgbBitmap& b, int x, int y) {
  const std::uint8_t* p = &b.Pixels[b.At(x, y)];
  return p[0] > 180 && p[2] < 70;
}

std::string Fixture(const std::string& name) {
  return test::FixturePath("button_pictures/" + name);
}

std::vector<std::uint8_t> Bytes(const std::string& path) {
  const std::string text = test::ReadFileBytes(path);
  return {text.begin(), text.end()};
}

// Fills a temporary folder with pictures and makes it the current folder, so that bare names such
// as "pump.bmp" are found there.
class ButtonGlyph : public ::testing::Test {
 protected:
  test::TempFolder folder{"zol_glyph_"};
  void SetUp() override {
    folder.Write("pump.bmp", test::ReadFileBytes(Fixture("red_blue_40x20.bmp")));
    folder.Write("pump.jpg", test::ReadFileBytes(Fixture("red_blue_40x20.jpg")));
    // The content is a valid bitmap under a .png name, so a refusal can only come from the name.
    folder.Write("pump.png", test::ReadFileBytes(Fixture("red_blue_40x20.bmp")));
    folder.Write("bad.jpg", "not a picture");
    CurrentFolder = folder.Text();
  }
  // Builds a button with a caption, which lets a test see whether assigning a picture removed it.
  static DiagramButtonRec Button(const std::string& file, int width, int height) {
    DiagramButtonRec button;
    button.Caption = "Pump";
    button.GlyphFileName = file;
    button.Width = width;
    button.Height = height;
    return button;
  }
};

TEST_F(ButtonGlyph, APictureTakesTheFaceAtTheButtonsSize) {
  const std::optional<RgbBitmap> file = ReadBmpPicture(Bytes(Fixture("red_blue_40x20.bmp")));
  ASSERT_TRUE(file);
  struct Case {
    std::string file;
    int width, height;
  } cases[] = {{"pump.bmp", 40, 20},
               {"pump.bmp", 60, 25},
               {"pump.jpg", 40, 20},
               // A folder that does not exist: the file part is looked for.
               {"/no/such/folder/pump.jpg", 60, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " on " + std::to_string(c.width));
    DiagramButtonRec button = Button(c.file, c.width, c.height);
    // Success stores the picture at the button's size, clears the caption and turns ShowsGlyph on.
    // GlyphFileName keeps the path as it was given, even when the file was found in the current
    // folder instead.
    AssignGlyph(button);
    ASSERT_TRUE(button.Glyph);
    EXPECT_TRUE(button.Caption.empty());
    EXPECT_TRUE(button.ShowsGlyph);
    EXPECT_EQ(c.file, button.GlyphFileName);
    EXPECT_EQ(c.width, button.Glyph->Width);
    EXPECT_EQ(c.height, button.Glyph->Height);
    // Stretched over the whole face: the halves keep their sides.
    EXPECT_TRUE(Reddish(*button.Glyph, 1, 1));
    // The samples stay three pixels away from the middle, where scaling and JPEG compression may
    // mix the two colours. On a width of 60 they are taken at columns 27 and 33.
    EXPECT_TRUE(Reddish(*button.Glyph, c.width / 2 - 3, c.height - 1));
    EXPECT_TRUE(Bluish(*button.Glyph, c.width / 2 + 3, 1));
    EXPECT_TRUE(Bluish(*button.Glyph, c.width - 1, c.height - 1));
  }
  // Looking for the pictures must not leave another folder current.
  EXPECT_EQ(folder.Text(), CurrentFolder);
  // A bitmap of the button's size is used as it is.
  DiagramButtonRec same = Button("pump.bmp", 40, 20);
  AssignGlyph(same);
  // Equal sizes need no stretching, so the result must match the file pixel for pixel.
  EXPECT_EQ(*file, *same.Glyph);
}

TEST_F(ButtonGlyph, AFileThatIsNoPictureLeavesNone) {
  struct Case {
    std::string file, keptFile;
    bool showsGlyph;
  } cases[] = {
      // Missing: the document keeps naming the picture.
      {"gone.bmp", "gone.bmp", true},
      // Not a JPEG or bitmap file, or not a picture at all.
      {"pump.png", "", false},
      {"bad.jpg", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    DiagramButtonRec button = Button(c.file, 40, 20);
    // Set beforehand, so that a false value afterwards proves that AssignGlyph cleared it.
    button.ShowsGlyph = true;
    AssignGlyph(button);
    EXPECT_FALSE(button.Glyph);
    EXPECT_EQ("Pump", button.Caption);
    // A missing file keeps its name and the flag, whereas a file that cannot be used as a picture
    // loses both. Either way the caption stays, so the button still has something to show.
    EXPECT_EQ(c.keptFile, button.GlyphFileName);
    EXPECT_EQ(c.showsGlyph, button.ShowsGlyph);
    EXPECT_FALSE(StandardPictureOf(button));
  }
}

TEST(GlyphPictureFiles, IndexedTopDownBitmapsReadLikeTrueColourOnes) {
  const std::optional<RgbBitmap> indexed = ReadBmpPicture(Bytes(Fixture("red_blue_8bit.bmp")));
  ASSERT_TRUE(indexed);
  EXPECT_EQ(6, indexed->Width);
  EXPECT_EQ(3, indexed->Height);
  // The top row is white; three colours in the table, as it says.
  EXPECT_EQ(std::vector<std::uint8_t>(18, 0xFF),
            std::vector<std::uint8_t>(indexed->Pixels.begin(), indexed->Pixels.begin() + 18));
  // In a picture 6 pixels wide, columns 2 and 3 lie on either side of the colour border. Row 0 is
  // the top one although the file stores its rows top-down, unlike the usual bitmap.
  for (int y = 1; y < 3; ++y) {
    EXPECT_TRUE(Reddish(*indexed, 2, y));
    EXPECT_TRUE(Bluish(*indexed, 3, y));
  }
  std::vector<std::uint8_t> cut = Bytes(Fixture("red_blue_40x20.bmp"));
  // One missing byte at the end is enough to refuse the whole bitmap instead of returning a partly
  // filled picture.
  cut.resize(cut.size() - 1);
  EXPECT_FALSE(ReadBmpPicture(cut));
  EXPECT_FALSE(ReadJpegPicture({}));
}

TEST(GlyphPictureFiles, FuzzCorpusRunsThrough) {
  // Requiring a result above 0 keeps the test from passing when the replay found no inputs to run.
  EXPECT_GT(test::ReplayFuzzCorpus("glyph_picture_fuzz_corpus", fuzz::RunGlyphPictureInput), 0);
}

// The kind of button decides its standard picture. A calculate button derives the number from its
// tag, here 3 from tag 2, and a link button uses its LinkBitmapNo, where 0 means no picture.
TEST(StandardPictures, EachKindShowsItsOwnUnlessAPictureFileIsNamed) {
  struct Case {
    TButtonType type;
    std::int32_t tag, bitmapNo;
    std::optional<StandardPicture> expected;
  } cases[] = {
      {TButtonType::CalcBButton, 2, 0, StandardPicture{StandardPictureKind::Calculate, 3}},
      {TButtonType::SaveBButton, 0, 0, StandardPicture{StandardPictureKind::Link, SaveIconNo}},
      {TButtonType::LoadBButton, 0, 0, StandardPicture{StandardPictureKind::Link, LoadIconNo}},
      {TButtonType::LinkBButton, 0, 7, StandardPicture{StandardPictureKind::Link, 7}},
      {TButtonType::LinkBButton, 0, 0, std::nullopt},
      {TButtonType::HelpBButton, 0, 0, StandardPicture{StandardPictureKind::Help, 0}},
  };
  for (const Case& c : cases) {
    DiagramButtonRec button;
    button.ButtonType = c.type;
    button.Tag = c.tag;
    button.LinkBitmapNo = c.bitmapNo;
    button.ShowsGlyph = true;
    EXPECT_EQ(c.expected, StandardPictureOf(button));
    // The name alone switches the standard picture off; no glyph has been loaded for this button.
    button.GlyphFileName = "pump.bmp";
    EXPECT_FALSE(StandardPictureOf(button));
  }
}

}  // namespace
}  // namespace zol
