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
#include "core/string_pool.h"
#include "diagram/diagram_sliders.h"
#include "tests/windows/diagram/diagram_fixture.h"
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
// and a save gives window record 7 back as it was read.  The input x was
// saved showing 2, typed over the guess 1: it shows 2 again, and 2 is its
// guess from then on, so the first save differs from the file there and
// every later one gives back what was read.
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
    const DiagramTextRec& x = *Diagram.TextList[0];
    ASSERT_EQ(DiagTextType::inputvar, x.TextType);
    EXPECT_EQ("2", x.theText);
    EXPECT_EQ(2, MainBlock->Var(x.VarNo)->Guess);
    EXPECT_EQ(2, MainBlock->Var(x.VarNo)->Value);
    const std::vector<std::uint8_t> saved = WriteDocument(false);
    EXPECT_EQ(saved.size(), document.size());
    ResetModel();
    ASSERT_TRUE(OpenModelBytes(false, "LAMBERT.ZOL", saved));
    EXPECT_EQ(WriteDocument(false), saved);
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

// Read from a document, a numeric input item shows what it showed when
// saved, in its variable's format, and that number is its variable's guess
// and value (typing and sliding set the value alone; the refresh after
// reading shows the guess).  A text that is no number leaves the guess.
TEST(DiagramDocument, InputItemsShowWhatTheyWereSavedWith) {
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  ResetModel();
  struct Case {
    const char* name;
    Extended value;  // what typing or sliding left
    std::string text;
    bool slider;
    std::string shown;
    Extended number;  // the guess and the value after reading
  };
  const Case cases[] = {
      {"A", 7, "7.0", false, "7.0", 7},
      // The value keeps the digits that the display rounds away.
      {"B", 101.325L, "101.3", false, "101.3", 101.325L},
      {"C", UnsetValue, "2.5", false, "2.5", 2.5L},
      {"D", 7, "", false, "1.5", 1.5L},
      {"E", 7, "2*3", false, "1.5", 1.5L},
      // A slider shows its value; its text is what it was made with.
      {"F", 7.3L, "5.0", true, "7.3", 7.3L},
  };
  for (const Case& c : cases) {
    VariableRec& var = *MainBlock->Var(test::AddMainVariable(c.name, c.value));
    var.Guess = 1.5L;
    var.Lower = 0;
    var.Upper = 10;
    var.DisplayF = {FixedDecimal, 1};
    DiagramTextRec& item = test::AddTextItem(DiagTextType::inputvar, c.text, MainBlock->NVars);
    if (c.slider) item.Slider.emplace(NewSlider(item, item.VarNo));
  }
  const SmallInt fluid = test::AddMainVariable("F$", 0);
  MainBlock->Var(fluid)->isStringVar = true;
  test::AddTextItem(DiagTextType::inputvar, "Water", fluid);
  const SmallInt metal = test::AddMainVariable("M$", 0);
  MainBlock->Var(metal)->isStringVar = true;
  DiagramTextRec& list = test::AddTextItem(DiagTextType::inputvar, "Copper//k=400", metal);
  list.DropDown.emplace().Entries = {"Steel//k=45", "Copper//k=400"};
  list.DropDown->ItemIndex = 1;

  const auto reopened = [](const std::string& name) {
    const std::vector<std::uint8_t> document = WriteDocument(false);
    ResetModel();
    EXPECT_TRUE(OpenModelBytes(false, name, document));
  };
  reopened("INPUTS.ZOL");
  ASSERT_EQ(std::size(cases) + 2, Diagram.TextList.size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const DiagramTextRec& item = *Diagram.TextList[i];
    const VariableRec& var = *MainBlock->Var(item.VarNo);
    EXPECT_EQ(cases[i].shown, item.theText);
    EXPECT_EQ(cases[i].number, var.Guess);
    EXPECT_EQ(cases[i].number, var.Value);
  }
  const DiagramTextRec& water = *Diagram.TextList[std::size(cases)];
  EXPECT_EQ("Water", water.theText);
  EXPECT_EQ(InternString("Water"), MainBlock->Var(water.VarNo)->Value);
  const DiagramTextRec& chosen = *Diagram.TextList[std::size(cases) + 1];
  ASSERT_TRUE(chosen.DropDown);
  EXPECT_EQ(1, chosen.DropDown->ItemIndex);
  EXPECT_EQ("Copper//k=400", chosen.theText);
  EXPECT_EQ(InternString("Copper//k=400"), MainBlock->Var(chosen.VarNo)->Value);

  // Typed in use mode, saved and read again.
  DiagramWindowState& main = model.MainWindow();
  const auto type = [&](const std::string& text) {
    if (main.ToolBarVisible) model.HideorShowToolBar(main);
    main.SelectedText = Diagram.TextList[0].get();
    model.LoadShow(main);
    model.theEditChange(main, text);
  };
  type("9");
  ASSERT_TRUE(model.UnloadHide(main));
  EXPECT_EQ(7, MainBlock->Var(Diagram.TextList[0]->VarNo)->Guess) << "typing sets the value";
  const std::vector<std::uint8_t> typed = WriteDocument(false);
  const auto showsNine = [] {
    EXPECT_EQ("9.0", Diagram.TextList[0]->theText);
    EXPECT_EQ(9, MainBlock->Var(Diagram.TextList[0]->VarNo)->Guess);
    EXPECT_EQ(9, MainBlock->Var(Diagram.TextList[0]->VarNo)->Value);
  };
  // An edit still open in the model that was open goes with it: the one a
  // new model drops, and the one a read replaces.
  type("4");
  ResetModel();
  EXPECT_EQ(nullptr, main.ETextPtr);
  ASSERT_TRUE(OpenModelBytes(false, "TYPED.ZOL", typed));
  showsNine();
  type("4");
  ASSERT_TRUE(OpenModelBytes(false, "TYPED.ZOL", typed));
  EXPECT_EQ(nullptr, main.ETextPtr);
  EXPECT_FALSE(main.EditVisible);
  showsNine();
  SetWindow<DiagramWindow>(nullptr);
}

}  // namespace
}  // namespace zol
