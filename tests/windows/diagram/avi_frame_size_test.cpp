// The AVI header reader on files the tests write, and on broken ones; the
// location fields and the aspect arithmetic of the audio-visual dialog.
#include "windows/diagram/avi_frame_size.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "tests/fuzz/avi_frame_size_fuzz_driver.h"
#include "tests/support/fixture.h"
#include "tests/support/fuzz_corpus.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/av_file_dialog.h"

namespace zol::test {
namespace {

const std::vector<std::uint32_t> FourColours{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// An empty vector goes in with size 0, which the reader must answer with no value.
std::optional<AviFrameSize> SizeOf(const std::vector<std::uint8_t>& bytes) {
  return AviFrameSizeOf(bytes.data(), bytes.size());
}

TEST(AviFrameSize, ReadsTheVideoStreamsBitmapHeader) {
  // The height in a bitmap header is negative when the rows run from the top down; the reader
  // gives the absolute value, so -24 comes back as 24.
  const struct { std::int32_t width, height; } cases[] = {{640, 480}, {32, 24}, {32, -24}};
  for (const auto& c : cases) {
    const auto size = SizeOf(SolidColourAvi(c.width, c.height, FourColours));
    ASSERT_TRUE(size) << c.width << "x" << c.height;
    EXPECT_EQ(c.width, size->Width);
    EXPECT_EQ(std::abs(c.height), size->Height);
  }
  TempFolder folder;
  const std::string file = folder.Text() + "/clip.avi";
  WriteBytes(file, SolidColourAvi(640, 480, FourColours));
  ASSERT_TRUE(ReadAviFrameSize(file));
  EXPECT_EQ(480, ReadAviFrameSize(file)->Height);
  EXPECT_FALSE(ReadAviFrameSize(folder.Text() + "/missing.avi"));
}

TEST(AviFrameSize, RefusesBrokenHeaders) {
  const auto good = SolidColourAvi(32, 24, {0xFF0000});
  // The strh chunk's type and the strf width sit at fixed places in the
  // file the fixture writes.
  std::vector<std::uint8_t> audio = good;
  const auto strh = std::search(audio.begin(), audio.end(), "strh", "strh" + 4);
  // The stream type follows the chunk's four-byte name and four-byte size, hence the 8. With its
  // only stream marked as audio the file has no frame size to give.
  std::copy_n("auds", 4, strh + 8);
  std::vector<std::uint8_t> liar = good;
  const auto strf = std::search(liar.begin(), liar.end(), "strf", "strf" + 4);
  // Byte 4 is the low byte of the little-endian chunk size, so the claimed size becomes at least
  // 255.
  strf[4] = 0xFF;  // the format chunk claims more bytes than its list holds
  const std::vector<std::uint8_t> wav = SilentWav();
  // The offset of strh found in the copy holds for the good file too, because bytes were
  // overwritten and none moved. The second cut keeps the chunk's 8 header bytes and 12 bytes of
  // its data.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"cut in the header", {good.begin(), good.begin() + 100}},
      {"cut before the format", {good.begin(), good.begin() + (strh - audio.begin()) + 20}},
      {"no video stream", audio},
      {"lying size", liar},
      {"a WAV", wav}};
  for (const auto& c : cases) EXPECT_FALSE(SizeOf(c.bytes)) << c.name;
}

TEST(AviFrameSize, FuzzCorpusRunsThrough) {
  EXPECT_GT(ReplayFuzzCorpus("avi_frame_size_fuzz_corpus", fuzz::RunAviFrameSizeInput), 0);
}

TEST(PositionField, NumbersNamesAndRefusals) {
  const struct {
    const char* text;
    bool accepted;
    std::int32_t value;
  } cases[] = {{"40", true, 40},  {"12.6", true, 13}, {"-5", false, 0},    {"", false, 0},
               {"a b", false, 0}, {"x+1", false, 0},  {"\"x\"", false, 0}, {"(x)", false, 0},
               {"x;y", false, 0}, {"1x", false, 0},   {"\xC0x", false, 0}};
  for (const auto& c : cases) {
    // Both start away from the expected results: an accepted number has to clear varNo from 9 to 0
    // and replace the 25. 12.6 is rounded to 13.
    SmallInt varNo = 9;
    std::int32_t value = 25;
    EXPECT_EQ(c.accepted, ReadPositionField(c.text, 1000, varNo, value)) << c.text;
    if (c.accepted) {
      EXPECT_EQ(0, varNo) << c.text;
      EXPECT_EQ(c.value, value) << c.text;
    }
  }
}

TEST(PositionField, ANewVariableTakesTheCurrentValueWithinTheLimit) {
  CreateMainBlock();
  SmallInt varNo = 0;
  std::int32_t value = 25;
  ASSERT_TRUE(ReadPositionField("X1", 1000, varNo, value));
  ASSERT_GT(varNo, 0);
  EXPECT_EQ("X1", MainBlock->Variable[varNo]->Name);
  EXPECT_EQ(25, MainBlock->Variable[varNo]->Value);
  // An existing variable keeps its value; a new one is cut to the limit.
  MainBlock->Variable[varNo]->Value = 700;
  // Lower case x1 finds X1, and the 25 still in value is not written over its 700.
  SmallInt again = 0;
  ASSERT_TRUE(ReadPositionField("x1", 1000, again, value));
  EXPECT_EQ(varNo, again);
  EXPECT_EQ(700, MainBlock->Variable[varNo]->Value);
  value = 5000;
  ASSERT_TRUE(ReadPositionField("Y1", 1000, varNo, value));
  EXPECT_EQ(1000, MainBlock->Variable[varNo]->Value);
}

// By hand: 320 * 480 / 640 = 240 and 240 * 640 / 480 = 320. With the width unknown, 176 * 240 /
// 352 = 120.
TEST(AspectRatio, OtherSideFollowsTheVideo) {
  EXPECT_EQ(240, AspectHeight("320", 640, 480));
  EXPECT_EQ(320, AspectWidth("240", 640, 480));
  // No width known: 352 stands for it.
  EXPECT_EQ(120, AspectHeight("176", 0, 240));
  EXPECT_FALSE(AspectHeight("3x", 640, 480));
  // The height of 0 would be the divisor here, so no width is given.
  EXPECT_FALSE(AspectWidth("240", 640, 0));
}

}  // namespace
}  // namespace zol::test
