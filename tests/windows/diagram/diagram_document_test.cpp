// The Diagram model in its slot while documents open and save without a
// display: the stored Diagram sections come back byte for byte, and the
// window counts as shown exactly when the document stored it shown.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "compiler/model_reset.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

std::vector<std::uint8_t> FixtureBytes() {
  std::ifstream in(ZOL_FIXTURES_DIR "/documents/diagram_sections.zol", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

}  // namespace
}  // namespace zol
