/*
 * Writes a report to files in a scratch folder and reads files back, checking both the bytes on
 * disk and the alerts raised on failure. Every test starts from the same one-line document, which
 * holds text resembling a mark followed by a real field for X, and the folder is removed
 * afterwards.
 */
#include "windows/report/report_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/recording_user_interface.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, so the comparisons see the exact bytes.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReportFiles : public ::testing::Test {
 protected:
  fs::path folder = fs::path(ZOL_BINARY_DIR) / "report_files_test";
  RichDocument document;
  std::vector<VarInfo> list;

  void SetUp() override {
    fs::create_directories(folder);
    BlockList.clear();
    CreateMainBlock();
    const SmallInt x = test::AddMainVariable("X", 3, "m");
    AppendText(document.Paragraphs.emplace_back(), "a##b_c_d ", {});
    // Position 9 is the end of "a##b_c_d ", so the field follows the text directly.
    InsertField(document, {0, 9}, FieldKind::NameValueUnits, x, true, list);
  }
  void TearDown() override { fs::remove_all(folder); }
};

TEST_F(ReportFiles, ExportsHoldNoMarksAndImportsComeBackWithFields) {
  for (const char* name : {"report.rtf", "report.txt"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ExportReport((folder / name).string(), document));
    const std::string bytes = ReadAll(folder / name);
    EXPECT_EQ(bytes.find("##0"), std::string::npos);
    EXPECT_EQ(bytes.find("##99"), std::string::npos);
    // With the marks gone nothing may part the text from the field's value, not even a control
    // word in the rich text file.
    EXPECT_NE(bytes.find("a##b_c_d X=3 [m]"), std::string::npos);
    EXPECT_EQ(bytes.find("\\protect"), std::string::npos);
  }
  // The two blanks inserted after the field are kept, and no line end follows the last paragraph.
  EXPECT_EQ(ReadAll(folder / "report.txt"), "a##b_c_d X=3 [m]  ");

  // A report saved as rich text with its marks reads back with its field.
  const fs::path marked = folder / "marked.rtf";
  // Written directly because ExportReport would drop the marks. The temporary stream closes at the
  // end of the statement, so the file is complete before it is read.
  std::ofstream(marked, std::ios::binary) << WriteRichDocument(document);
  const std::optional<RichDocument> piece = ReadReportFile(marked.string());
  ASSERT_TRUE(piece);
  EXPECT_EQ(PlainText(*piece), "a##b_c_d ##03_1_X=3 [m]##99  ");
  EXPECT_EQ(FindFields(*piece).size(), 1u);
}

TEST_F(ReportFiles, ImportErrorsReadNothing) {
  RecordingUserInterface& ui = test::FakeUI();
  const std::string missing = (folder / "missing.rtf").string();
  EXPECT_FALSE(ReadReportFile(missing));
  // A folder exists but cannot be read as a file, which leads to the second kind of alert.
  EXPECT_FALSE(ReadReportFile(folder.string()));
  ASSERT_EQ(ui.alerts.size(), 2u);
  EXPECT_EQ(ui.alerts[0].text, "File " + missing + " was not found.");
  EXPECT_EQ(ui.alerts[1].text, "Unexpected error  occurred while reading " + folder.string() + ".");

  // An empty file imports nothing.
  std::ofstream(folder / "empty.txt");
  const std::optional<RichDocument> empty = ReadReportFile((folder / "empty.txt").string());
  // An empty file gives an empty document, not the missing result that stands for a failed read.
  ASSERT_TRUE(empty);
  EXPECT_EQ(PlainText(*empty), "");
}

TEST_F(ReportFiles, ExportToAFolderThatIsNotThereFails) {
  RecordingUserInterface& ui = test::FakeUI();
  // The folder "no" was not created and the export does not create it; the failure is returned and
  // also raises one alert.
  EXPECT_FALSE(ExportReport((folder / "no" / "report.rtf").string(), document));
  EXPECT_EQ(ui.alerts.size(), 1u);
}

}  // namespace
}  // namespace zol
