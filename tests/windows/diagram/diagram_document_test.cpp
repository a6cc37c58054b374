// The Diagram model in its slot while documents open and save without a
// display: the stored Diagram sections come back byte for byte, and the
// window counts as shown exactly when the document stored it shown.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "compiler/model_reset.h"
#include "files/document_diagram_windows.h"
#include "files/document_reader.h"
#include "files/document_window_positions.h"
#include "files/document_writer.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> FixtureBytes() {
  return FileBytes(ZOL_FIXTURES_DIR "/documents/diagram_sections.zol");
}

// Headless, the window counts as shown when its document stored it shown,
// and a save gives window record 7 back as it was read.
TEST(DiagramDocument, StoredShownFlagAnswersIsVisible) {
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  for (const auto& [path, shown] :
       {std::pair{ZOL_FIXTURES_DIR "/../models/diagram-lambert.zol", true},
        std::pair{ZOL_FIXTURES_DIR "/../models/diagram-lambert-closed.zol", false}}) {
    SCOPED_TRACE(path);
    const std::vector<std::uint8_t> document = FileBytes(path);
    ASSERT_FALSE(document.empty());
    ResetModel();
    ASSERT_TRUE(OpenModelBytes(false, "LAMBERT.ZOL", document));
    EXPECT_EQ(model.IsVisible(), shown);
    EXPECT_FALSE(model.MainWindow().ToolBarVisible) << "stored in use mode";
    EXPECT_EQ(WriteDocument(false), document);
  }
  SetWindow<DiagramWindow>(nullptr);
}

TEST(DiagramDocument, OpensAndSavesTheSameBytesWithTheModelInstalled) {
  const std::vector<std::uint8_t> document = FixtureBytes();
  ASSERT_FALSE(document.empty());
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "FIXTURE.ZOL", document));
  EXPECT_EQ(WriteDocument(false), document);
  // A new model stores no shown window.
  model.SetStoredShown(true);
  ResetModel();
  EXPECT_FALSE(model.IsVisible());
  SetWindow<DiagramWindow>(nullptr);
}

// Without a display the main window's client area follows the outer size
// that the document stored (less the frame, the caption and the design-mode
// status bar); a size of 50 pixels or less, or a document without the kind
// letter, leaves the size of a new window, and so does a new model.
TEST(DiagramDocument, HeadlessSizeFromTheStoredBounds) {
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  ResetModel();
  const auto read = [](SmallRect bounds, bool kindLetter) {
    ByteWriter out;
    out.PutInt16(WindowRecordCount);
    for (int windowNo = 1; windowNo <= WindowRecordCount; ++windowNo) {
      WindowRecord record;
      if (windowNo == 7) record.Bounds = bounds;
      WriteWindowRecord(out, record);
    }
    out.PutInt16(1);
    ByteReader in(out.Bytes());
    ReadWindowPositions(in, 10.0, kindLetter);
  };
  const DiagramWindowState& main = model.MainWindow();
  read({100, 50, 100 + 708, 50 + 445}, true);
  EXPECT_EQ(700, main.ClientWidth());
  EXPECT_EQ(445 - 26 - main.StatusBarHeight, main.ClientHeight());
  EXPECT_EQ(700, model.ClientSize("MAIN", false));
  ResetModel();
  EXPECT_EQ(600, main.ClientWidth());
  EXPECT_EQ(350, main.ClientHeight());
  read({100, 50, 140, 90}, true);
  EXPECT_EQ(600, main.ClientWidth());
  read({100, 50, 808, 495}, false);
  EXPECT_EQ(600, main.ClientWidth());
  SetWindow<DiagramWindow>(nullptr);
}

// A new diagram's first save keeps the main window's settings in the
// header record of the Diagram section, and reads back to the same bytes.
TEST(DiagramDocument, FirstSaveKeepsTheMainWindowsSettings) {
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  ResetModel();
  ByteWriter section;
  WriteEmptyDiagramWindows(section);
  const std::vector<std::uint8_t>& bytes = section.Bytes();
  // The record follows the picture marker (4 bytes) and the count (2).
  const auto field = [&](std::size_t at) {
    return static_cast<std::int16_t>(bytes[6 + at] | bytes[6 + at + 1] << 8);
  };
  EXPECT_EQ(11, bytes[6]);
  EXPECT_EQ(10, field(19));  // the animation bar's place
  EXPECT_EQ(10, field(21));
  EXPECT_EQ(24, field(23));  // the grid spacing
  EXPECT_EQ(24, field(25));
  EXPECT_EQ(425, field(27));  // the tool bar's rectangle
  EXPECT_EQ(15, field(29));
  EXPECT_EQ(425, field(31));  // written without a size
  EXPECT_EQ(15, field(33));
  EXPECT_EQ(1, bytes[6 + 50]);  // the tool bar shows: design mode
  EXPECT_EQ(1, bytes[6 + 67]);  // the animation bar does not

  const std::vector<std::uint8_t> first = WriteDocument(false);
  ASSERT_TRUE(OpenModelBytes(false, "FIRST.ZOL", first));
  EXPECT_EQ(WriteDocument(false), first);
  SetWindow<DiagramWindow>(nullptr);
}

}  // namespace
}  // namespace zol
