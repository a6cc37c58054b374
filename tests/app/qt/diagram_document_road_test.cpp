// Model documents with a Diagram in the windowed program: one with every
// kind of Diagram item and object opens and saves the same Diagram sections,
// and one stored with its Diagram window shown opens with that window in
// front, its items drawn.
#include <QTest>
#include <fstream>
#include <iterator>

#include "app/qt/main_window.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "files/document_layout.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/app/qt/windowed_fixture.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

std::string FixtureText(const std::string& name) {
  std::ifstream in(std::string(ZOL_FIXTURES_DIR) + "/documents/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Diagram sections of a document (the Diagram windows to the Diagram
// objects); the window records before them are the windowed run's own.
std::vector<std::uint8_t> DiagramSections(const std::vector<std::uint8_t>& document) {
  std::size_t from = 0, to = 0;
  for (const DocumentSpan& span : DocumentLayout(document, "DIAGRAM.ZOL")) {
    if (span.Number == 11) from = span.Offset;
    if (span.Number == 13) to = span.Offset + span.Length;
  }
  return {document.begin() + long(from), document.begin() + long(to)};
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class DiagramDocumentRoad : public test::WindowedEquations {};

TEST_F(DiagramDocumentRoad, EveryKindOpensAndSavesTheSameBytesWithTheWindows) {
  const std::string document = FixtureText("diagram_every_kind.zol");
  ASSERT_FALSE(document.empty());
  ASSERT_TRUE(OpenModelFile(false, root.Write("every.zol", document)));
  QTest::qWait(20);
  main->Idle();
  EXPECT_EQ(Diagram.TextList.size(), 3u);
  EXPECT_EQ(Diagram.HotAreaList.size(), 2u);
  // Listing a layout reads the document again: written first.
  const std::vector<std::uint8_t> written = WriteDocument(false);
  const std::vector<std::uint8_t> sections = DiagramSections(Bytes(document));
  ASSERT_GT(sections.size(), 1000u);
  EXPECT_EQ(DiagramSections(written), sections);
}

TEST_F(DiagramDocumentRoad, StoredShownDiagramOpensInFront) {
  const std::string document = FixtureText("diagram-lambert.zol");
  ASSERT_FALSE(document.empty());
  ASSERT_TRUE(OpenModelFile(false, root.Write("diagram-lambert.zol", document)));
  QTest::qWait(20);
  main->Idle();
  TGForm& diagram = *main->FormInSlot(DiagramWindowSlot);
  EXPECT_TRUE(diagram.IsVisible);
  EXPECT_EQ(main->ClientArea().activeSubWindow(), &diagram);
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-document"));
  EXPECT_FALSE(TheDiagramModel().MainWindow().DesignMode()) << "stored in use mode";
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  EXPECT_EQ(Diagram.TextList[0]->theText, "2");
  // The drawing measured the output item, which a save then stores.
  EXPECT_NE(Diagram.TextList[1]->theRect.Right, NotMeasured);
}

}  // namespace
}  // namespace zol
