// The plots section is carried: its layout is followed to the section's end
// under each version's record sizes, and a plot that cannot be found ends
// the document's read with message 368.
#include "files/plot_section_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "compiler/model_reset.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "files/carried_sections.h"
#include "files/document_header.h"
#include "files/document_reader.h"
#include "files/document_window_positions.h"
#include "files/document_writer.h"
#include "files/polyline_warning.h"
#include "tests/files/document_bytes.h"
#include "tests/files/plot_section_fixture.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using test::PlotCurve;
using test::PlotSectionWriter;
using test::PlotsFixture;
using test::PlotsFixtureOptions;

constexpr int Plots = static_cast<int>(CarriedSection::Plots);

// Reads the section followed by a marker; true when the read ended exactly
// before the marker and kept every byte.
bool ReadsWhole(const std::vector<std::uint8_t>& section, const std::string& header) {
  ResetAllGlobalState();
  std::vector<std::uint8_t> bytes = section;
  bytes.push_back(0xAB);
  ByteReader in(bytes);
  const DocumentHeader parsed = ParseDocumentHeader(header);
  const SectionResult result = ReadPlotSection(in, parsed.Version, parsed.Current, "A.ZOL");
  return result && ErrorState == 0 && in.Remaining() == 1 && CarriedSectionBytes[Plots] &&
         *CarriedSectionBytes[Plots] == section;
}

TEST(PlotSection, FixtureOfTheCurrentLayoutIsFoundWhole) {
  const std::vector<std::uint8_t> fixture = PlotsFixture();
  EXPECT_EQ(fixture.size(), 7601U);
  EXPECT_TRUE(PolylineWarningDue);
  EXPECT_TRUE(ReadsWhole(fixture, "X9.068"));
  EXPECT_FALSE(CarriedSectionFromOlderLayout[Plots]);
  EXPECT_FALSE(PolylineWarningDue) << "a poly-line was read";
}

TEST(PlotSection, RecordsFollowTheVersionsAndSwitches) {
  // X error bars off: the Parametric curve's uncertainty record is not there.
  EXPECT_TRUE(ReadsWhole(PlotsFixture({.ErrorBarsX = -9999}), "X9.068"));

  // Before 6.572 a Lookup curve has no uncertainty records, and no lower ones.
  PlotSectionWriter v65;
  v65.Int16(1);
  v65.Int16(2);
  PlotCurve lookup{2, 2, true, false, true};
  lookup.WriteUncertainty = lookup.WriteLower = false;
  v65.Curve(lookup);
  v65.Curve(PlotCurve{3, 1, true});  // Parametric: read in any version
  v65.Int16(1);
  v65.Caption("P");
  v65.Int16(0);
  v65.Settings();
  EXPECT_TRUE(ReadsWhole(v65.Bytes(), "X6.5"));
  EXPECT_TRUE(CarriedSectionFromOlderLayout[Plots]);

  // 3.8: one plot without a count, 180-byte curves with 6-byte reals and
  // four skipped bytes a value, 122-byte texts, no objects, 79-byte settings.
  PlotSectionWriter v38(true);
  v38.Int16(2);
  v38.Curve(PlotCurve{4, 1});
  v38.Curve(PlotCurve{1, 2});
  v38.Int16(2);
  v38.Text("title");
  v38.Caption("P");
  v38.Settings();
  EXPECT_TRUE(ReadsWhole(v38.Bytes(), "X3.8"));

  // Empty sections of older documents go back without a question.
  EXPECT_TRUE(ReadsWhole({0, 0}, "X8.5"));
  EXPECT_FALSE(CarriedSectionFromOlderLayout[Plots]);
  EXPECT_TRUE(ReadsWhole({2, 0, 0, 0, 0, 0}, "X8.5"));
  EXPECT_FALSE(CarriedSectionFromOlderLayout[Plots]);
}

// Damage inside a plot is the plot's failure: 368 as a warning naming the
// plot and the file, ErrorState 368, nothing kept.
TEST(PlotSection, APlotThatCannotBeFoundEndsTheSection) {
  struct Row {
    const char* what;
    std::vector<std::uint8_t> section;
  };
  std::vector<std::uint8_t> noTexts = PlotsFixture();
  noTexts[2 + 2 + 588 + 584 + 568 + 568] = 0;  // the text count
  noTexts[2 + 2 + 588 + 584 + 568 + 568 + 1] = 0;
  std::vector<std::uint8_t> noPoints = PlotsFixture();
  noPoints[8] = noPoints[9] = 0;  // NPts of the first curve
  const Row rows[] = {
      {"curve size 600", PlotsFixture({.FirstCurveSize = 600})},
      {"curve size 0", PlotsFixture({.FirstCurveSize = 0})},
      {"poly-line of 5000 bytes", PlotsFixture({.PolylineLength = 5000})},
      {"negative poly-line", PlotsFixture({.PolylineLength = -1})},
      {"no points", noPoints},
      {"no text records", noTexts},
      {"settings of 448",
       [] {
         PlotSectionWriter w;
         w.Int16(1);
         w.Int16(1);
         w.Curve(PlotCurve{1, 2});
         w.Int16(1);
         w.Caption("P");
         w.Int16(0);
         w.Settings(448);
         return w.Bytes();
       }()},
      {"cut short",
       [] {
         std::vector<std::uint8_t> bytes = PlotsFixture();
         bytes.resize(bytes.size() - 3);
         return bytes;
       }()},
  };
  for (const Row& row : rows) {
    ResetAllGlobalState();
    test::FakeUI().alerts.clear();
    ByteReader in(row.section);
    EXPECT_TRUE(ReadPlotSection(in, 9.0681, true, "/m/A.ZOL")) << row.what;
    EXPECT_EQ(ErrorState, ErrUnexpectedReading) << row.what;
    EXPECT_EQ(ErrorArgs[1], "") << row.what;
    EXPECT_EQ(ErrorArgs[2], "plot 1 in /m/A.ZOL") << row.what;
    EXPECT_FALSE(CarriedSectionBytes[Plots]) << row.what;
    ASSERT_EQ(test::FakeUI().alerts.size(), 1U) << row.what;
    EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Warning) << row.what;
  }
}

// A whole document around the fixture: it comes back byte for byte, its
// prefixes and damaged copies open without a crash, and a failing plot stops
// the read after the plots.
class PlotDocument : public ::testing::Test {
 protected:
  static std::vector<std::uint8_t> Document(const std::vector<std::uint8_t>& plots) {
    ResetAllGlobalState();
    ResetModel();
    CarriedSectionBytes[Plots] = plots;
    return WriteDocument(false);
  }
  static bool Open(const std::vector<std::uint8_t>& bytes) {
    ResetAllGlobalState();
    ResetModel();
    return OpenModelBytes(false, "A.ZOL", bytes);
  }
};

// ZOL_UPDATE_DOCUMENTS=1 puts the document into the reader's fuzz corpus.
TEST_F(PlotDocument, ComesBackByteForByte) {
  const std::vector<std::uint8_t> written = Document(PlotsFixture());
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream out(test::FixturePath("document_reader_fuzz_corpus/plots"), std::ios::binary);
    out.put(0);
    out.write(reinterpret_cast<const char*>(written.data()),
              static_cast<std::streamsize>(written.size()));
  }
  ASSERT_TRUE(Open(written));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(WriteDocument(false), written);
}

TEST_F(PlotDocument, AFailingPlotStopsTheReadAfterThePlots) {
  const std::vector<std::uint8_t> bytes = Document(PlotsFixture({.FirstCurveSize = 600}));
  Open(bytes);
  EXPECT_EQ(ErrorState, ErrUnexpectedReading);
  EXPECT_EQ(ErrorArgs[2], "plot 1 in A.ZOL");
  EXPECT_FALSE(DocumentSaved);
  EXPECT_FALSE(KeptWindowRecords[1]) << "nothing after the plots is read";
  EXPECT_EQ(test::FakeUI().alerts.size(), 1U) << "368 alone, no damage message";
}

TEST_F(PlotDocument, PrefixesAndDamagedCopiesOpenWithoutACrash) {
  const std::vector<std::uint8_t> whole = Document(PlotsFixture());
  for (std::size_t size = 0; size < whole.size(); ++size)
    Open(std::vector<std::uint8_t>(whole.begin(), whole.begin() + size));
  test::OpenDamagedCopies(whole, 10000, 68, Open);
  SUCCEED();
}

}  // namespace
}  // namespace zol
