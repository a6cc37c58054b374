// A diagram on a device that cannot hold its controls: the renderers of
// buttons, check boxes and radio groups, the printed page (controls at
// their variables' place, stored places back, the page's foot kept free)
// and pictures (text items placed by variables scaled like the rest).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/held_value.h"
#include "core/print_job.h"
#include "core/settings.h"
#include "plot/plot_drawing_state.h"
#include "tests/support/recording_print_page.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_control_renderers.h"

namespace zol::test {
namespace {

TEST(RadioItemPlace, ItemsFillTheColumnsTopToBottom) {
  struct Case {
    const char* name;
    int k, count, columns, width, height;
    PlotPoint place;
  };
  const Case cases[] = {
      // Three rows over 80 pixels: a quarter of the height apart, 5 up.
      {"one column, first", 0, 3, 1, 120, 80, {0, 15}},
      {"one column, last", 2, 3, 1, 120, 80, {0, 55}},
      {"two columns, first of the second", 2, 3, 2, 200, 90, {100, 25}},
      // Seven items in three columns take three rows: the last stands in
      // the third column, not in a fourth beyond the group.
      {"three columns, seventh", 6, 7, 3, 300, 80, {200, 15}},
      {"three columns, sixth", 5, 7, 3, 300, 80, {100, 55}},
      // More columns than items, or none, keep every item inside.
      {"more columns than items", 1, 2, 5, 200, 60, {100, 25}},
      {"no columns", 1, 2, 0, 200, 60, {0, 35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotPoint at = RadioItemPlace(c.k, c.count, c.columns, c.width, c.height);
    EXPECT_EQ(at.X, c.place.X);
    EXPECT_EQ(at.Y, c.place.Y);
  }
}

// At scale 2 every size of a renderer doubles.
TEST(ControlRenderers, DrawWhatTheControlsShowAtTheScale) {
  RecordingCanvas canvas;
  DrawButtonOnDevice(canvas, {100, 50, 250, 100}, {"Calculate", nullptr, std::nullopt}, 2);
  EXPECT_TRUE(ContainsLine(canvas.Lines, "brush solid 00C0C0C0"));
  EXPECT_TRUE(ContainsLine(canvas.Lines, "roundrect 100 50 250 100 10 10"));
  EXPECT_TRUE(ContainsLine(canvas.Lines, "text 175 75 2 2 'Calculate'"));

  // The square is 13 × 2 + 1 wide, centred on the box's height; the
  // caption 2 × 2 right of it; the tick only when checked.
  canvas.Lines.clear();
  DrawCheckBoxOnDevice(canvas, {100, 50, 294, 84}, {"Insulated", true}, 2);
  EXPECT_TRUE(ContainsLine(canvas.Lines, "rect 100 53 127 80"));
  EXPECT_TRUE(ContainsLine(canvas.Lines, "text 131 67 1 2 'Insulated'"));
  EXPECT_TRUE(std::any_of(canvas.Lines.begin(), canvas.Lines.end(),
                          [](const std::string& l) { return l.rfind("line ", 0) == 0; }));
  canvas.Lines.clear();
  DrawCheckBoxOnDevice(canvas, {100, 50, 294, 84}, {"Insulated", false}, 2);
  EXPECT_FALSE(std::any_of(canvas.Lines.begin(), canvas.Lines.end(),
                           [](const std::string& l) { return l.rfind("line ", 0) == 0; }));

  // Two items in two columns of a 200 × 60 group: each in its own column,
  // the chosen one with its dot.
  canvas.Lines.clear();
  RadioGroupLook look;
  look.Caption = "Fluid";
  look.Items = {"Water", "Air"};
  look.Columns = 2;
  look.ItemIndex = 1;
  look.Color = 0x00FFFF;
  DrawRadioGroupOnDevice(canvas, {0, 0, 400, 120}, look, 2);
  EXPECT_TRUE(ContainsLine(canvas.Lines, "brush solid 0000FFFF"));
  // Row 1 of 1 at 60 × 1 / 2 - 5 = 25, twice that on the device.
  EXPECT_TRUE(ContainsLine(canvas.Lines, "ellipse 20 50 46 76"));
  EXPECT_TRUE(ContainsLine(canvas.Lines, "text 60 63 1 2 'Water'"));
  EXPECT_TRUE(ContainsLine(canvas.Lines, "ellipse 220 50 246 76"));
  EXPECT_TRUE(ContainsLine(canvas.Lines, "text 260 63 1 2 'Air'"));
  EXPECT_TRUE(ContainsLine(canvas.Lines, "ellipse 228 58 238 68"));
  EXPECT_FALSE(ContainsLine(canvas.Lines, "ellipse 28 58 38 68"));
  EXPECT_TRUE(std::any_of(canvas.Lines.begin(), canvas.Lines.end(), [](const std::string& l) {
    return l.find("'Fluid'") != std::string::npos;
  }));
}

class DeviceDrawing : public DiagramFixture {
 protected:
  void SetUp() override {
    DiagramFixture::SetUp();
    DiagramObjects.ObjectList.clear();
    Diagram.TextList.clear();
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
  }
  void TearDown() override {
    DiagramObjects.ObjectList.clear();
    Diagram.TextList.clear();
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
    DrawScale = 1;
    DiagramFixture::TearDown();
  }
  DiagramCheckBoxRec& AddCheckBox(int left, int top) {
    auto box = std::make_unique<DiagramCheckBoxRec>();
    box->HoldLeft = left;
    box->HoldTop = top;
    Diagram.CheckButtonList.push_back(std::move(box));
    return *Diagram.CheckButtonList.back();
  }
  // The white bands of the printed sheets: the check boxes' squares.
  static std::vector<TRect> WhiteBands(const RecordedPrint& record) {
    std::vector<TRect> bands;
    for (const auto& sheet : record.Sheets)
      for (const PrintedItem& item : sheet)
        if (item.What == PrintedItem::Kind::Band && item.Color == RgbColor{255, 255, 255})
          bands.push_back(item.Rect);
    return bands;
  }
  // Where (x, y) of the diagram lies on the page just printed, whose
  // extent starts at (0, 0).
  PlotPoint OnPage(int x, int y) {
    const auto scaled = [](int v) { return static_cast<int>(std::nearbyint(v * DrawScale)); };
    return {scaled(x) + Main().PrintOffsetX, scaled(y) + Main().PrintTop};
  }
};

// In use mode a check box bound to position variables prints where they
// put it, in design mode at its stored place; every stored rectangle and
// point is back afterwards.
TEST_F(DeviceDrawing, PrintedControlsFollowTheirVariablesAndStoredPlacesComeBack) {
  RecordedPrint record;
  RecordingPrintTargets targets(record);
  const Held<std::string> pdf(PrintFileName, "diagram.pdf");
  AddObjectItem(PlotObjecttype::PBox, {0, 0, 300, 150});
  PlotObjectRec& line = AddObjectItem(PlotObjecttype::PPolyLine, {});
  line.Pts.emplace();
  (*line.Pts)[0] = {10, 10};
  (*line.Pts)[1] = {90, 40};
  line.NPts = 2;
  DiagramTextRec& text = AddText(DiagTextType::justtext, "label");
  text.theRect = {20, 120, NotMeasured, NotMeasured};
  text.Opaque = false;
  DiagramCheckBoxRec& box = AddCheckBox(20, 20);
  box.VarNo[0] = AddVariable("box.left", 200);
  box.VarNo[1] = AddVariable("box.top", 100);
  box.Caption = "Insulated";
  box.Checked = true;

  struct Case {
    const char* name;
    bool design;
    PlotPoint place;
  };
  for (const Case& c : {Case{"use mode", false, {200, 100}}, Case{"design mode", true, {20, 20}}}) {
    SCOPED_TRACE(c.name);
    if (Main().DesignMode() != c.design) model.HideorShowToolBar(Main());
    record.Sheets.clear();
    ASSERT_TRUE(BeginPrintJob("diagram", 1));
    model.Print(Main(), true);
    const PlotPoint corner = OnPage(c.place.X, c.place.Y);
    const PlotPoint far = OnPage(c.place.X, c.place.Y + box.Height);
    EndPrintJob();
    const std::vector<TRect> squares = WhiteBands(record);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].Left, corner.X);
    EXPECT_GT(squares[0].Top, corner.Y);
    EXPECT_LT(squares[0].Bottom, far.Y);
    // The record's caption and its tick reach the page.
    const auto& items = record.Sheets.at(0);
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const PrintedItem& item) { return item.Text == "Insulated"; }));

    EXPECT_EQ(box.HoldLeft, 20);
    EXPECT_EQ(box.HoldTop, 20);
    const SmallRect& frame = DiagramObjects.ObjectList[0]->theRect;
    EXPECT_EQ(frame.Right, 300);
    EXPECT_EQ(frame.Bottom, 150);
    EXPECT_EQ((*line.Pts)[1], (PlotPoint{90, 40}));
    EXPECT_FALSE(line.CopyPts);
    EXPECT_EQ(text.theRect.Left, 20);
    EXPECT_EQ(text.theRect.Top, 120);
    EXPECT_EQ(Main().Device, nullptr);
  }
}

// A fitted diagram that would run past the page's foot from where the
// print line stands starts on a new page; one that fits stays on the page.
TEST_F(DeviceDrawing, PrintedDiagramKeepsThePageFoot) {
  RecordedPrint record;
  RecordingPrintTargets targets(record);
  const Held<std::string> pdf(PrintFileName, "diagram.pdf");
  PlotObjectRec& box = AddObjectItem(PlotObjecttype::PBox, {0, 0, 400, 100});
  ASSERT_TRUE(BeginPrintJob("diagram", 1));
  const int firstPage = PageNumber;
  model.Print(Main(), false);
  EXPECT_EQ(PageNumber, firstPage);
  // As tall as the page allows: fitted to its height less 1.2 inch.
  box.theRect.Bottom = 2000;
  model.Print(Main(), false);
  const int top = Main().PrintTop;
  const int bottom = top + static_cast<int>(std::nearbyint(2000 * DrawScale));
  const int pageHeight = PrintPageHeight;
  const int pageOfTall = PageNumber;
  EndPrintJob();
  EXPECT_LT(DrawScale, OutputPPI / 96.0L);
  EXPECT_GE(pageOfTall, firstPage + 1);
  EXPECT_LE(bottom, pageHeight);
  // Its box's outline was drawn on the second sheet, wholly on it.
  ASSERT_GE(record.Sheets.size(), 2u);
  int lowest = 0;
  for (const PrintedItem& item : record.Sheets[1])
    for (const PrintPoint& p : item.Points) lowest = std::max(lowest, p.Y);
  EXPECT_GT(lowest, top);
  EXPECT_LE(lowest, pageHeight);
}

// In a picture a text item placed by position variables lies where the
// window shows it, taken to the picture's scale like everything else.
TEST_F(DeviceDrawing, PictureScalesTextItemsPlacedByVariables) {
  DiagramTextRec& item = AddText(DiagTextType::justtext, "abcd");
  item.theRect = {30, 40, NotMeasured, NotMeasured};
  item.VarNo_Left = AddVariable("abcd.left", 100);
  item.VarNo_Top = AddVariable("abcd.top", 60);
  UseMode(Main());
  Main().MinMax = {10, 20, 200, 100};
  canvas.Lines.clear();
  model.PaintPicture(Main(), canvas, 3);
  // ((100 - 10) × 3, (60 - 20) × 3).
  EXPECT_TRUE(ContainsLine(canvas.Lines, "text 270 120 1 1 'abcd'"));
  EXPECT_EQ(item.theRect.Left, 30);
  EXPECT_EQ(Main().Device, nullptr);
  // The window itself shows it at the variables' place.
  EXPECT_TRUE(ContainsLine(Painted(Main()), "text 100 60 1 1 'abcd'"));
}

}  // namespace
}  // namespace zol::test
