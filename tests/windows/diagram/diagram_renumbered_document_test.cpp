// A diagram whose first hot area was deleted survives a save and reopen
// with its windows renumbered; the corpus document diagram_renumbered.zol
// is what the writer makes of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "compiler/model_reset.h"
#include "core/global_reset.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/hot_area_dialog.h"

namespace zol {
namespace {

void AddText(const std::string& text, SmallInt windowNo) {
  auto item = std::make_unique<DiagramTextRec>();
  item->SetText(text);
  item->WindowNo = windowNo;
  item->Hidden = false;
  item->theRect = {20, 20, NotMeasured, NotMeasured};
  Diagram.TextList.push_back(std::move(item));
}

// w = DIAGRAMWIDTH#('Valve') and n = DIAGRAMWIDTH#('Pump'); hot areas
// "Pump" (child window 1, "pump inside") and "Valve" (child window 2,
// "valve inside"), then Pump deleted: Valve opens window 1 at its client
// width of 500 pixels and no window is named Pump, so w = 500 and n = 0.
// ZOL_UPDATE_DOCUMENTS=1 writes it.
TEST(DiagramRenumberedDocument, DeletedHotAreaRenumbersTheSavedDiagram) {
  ResetAllGlobalState();
  ResetModel();
  test::CheckLines({"w = DIAGRAMWIDTH#('Valve')", "n = DIAGRAMWIDTH#('Pump')"});
  DiagramModel model;
  AddHotArea("Pump", {20, 20, 80, 60}, 0);
  AddHotArea("Valve", {120, 20, 180, 60}, 0);
  AddText("main", 0);
  AddText("pump inside", 1);
  AddText("valve inside", 2);
  RemoveHotArea(model, 1);
  const std::vector<std::uint8_t> document = WriteDocument(false);

  const std::string path = std::string(ZOL_SOURCE_DIR) + "/tests/models/diagram_renumbered.zol";
  if (std::getenv("ZOL_UPDATE_DOCUMENTS"))
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
  const std::string stored = test::ReadFileBytes(path);
  EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), document);

  ResetAllGlobalState();
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "DIAGRAM_RENUMBERED.ZOL", document));
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  EXPECT_EQ(Diagram.HotAreaList[0]->Name, "Valve");
  EXPECT_EQ(Diagram.HotAreaList[0]->theForm->DiagramWindowNo, 1);
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  EXPECT_EQ(Diagram.TextList[1]->theText, "valve inside");
  EXPECT_EQ(Diagram.TextList[1]->WindowNo, 1);
  ResetAllGlobalState();
  ResetModel();
}

}  // namespace
}  // namespace zol
