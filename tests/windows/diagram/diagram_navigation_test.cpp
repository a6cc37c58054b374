// The Home and Up-a-level buttons of child windows, the window's resize,
// saving its picture and the key releases.
#include <gtest/gtest.h>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/windows/window_edit.h"
#include "diagram/diagram_picture_writer.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/plot_button.h"

namespace zol::test {
namespace {

// Window 1 and 2 open from the main window, window 3 from window 1.
class DiagramNavigationTest : public DiagramFixture {
 protected:
  // The numbers of the windows follow from the order of these calls, and the last argument is the
  // window that an area lies in. The tests rely on both.
  void SetUp() override {
    DiagramFixture::SetUp();
    AddHotArea("One", {10, 10, 50, 50}, 0);
    AddHotArea("Two", {60, 10, 90, 50}, 0);
    AddHotArea("Three", {10, 10, 50, 50}, 1);
  }
  DiagramWindowState& Child(std::int32_t n) { return *model.Window(n); }
  // Window 3 with both buttons shown, in design mode, 500 x 250.
  DiagramWindowState& Inner() {
    DiagramWindowState& inner = Child(3);
    // Both flags are set before the resize, because FormResize is what lays out the buttons and
    // gives them the positions the tests compare.
    inner.GotoDBtnVisible = inner.UpaLevelBtnVisible = true;
    model.FormResize(inner);
    return inner;
  }
  static PlotPoint TopLeft(const TRect& r) { return {r.Left, r.Top}; }
};

TEST_F(DiagramNavigationTest, HomeAndUpALevel) {
  model.Show(Child(1), true);
  model.GotoDBtnClick(Child(1));
  EXPECT_FALSE(Child(1).Visible);
  EXPECT_TRUE(Main().Visible);
  EXPECT_EQ(model.FrontWindow, &Main());

  struct Case {
    const char* name;
    std::int32_t from;
    bool areaGone;
    std::int32_t parent;
  };
  // The case without its hot area has to come last: pop_back removes the area of window 3 for
  // good. Without it the parent can't be found, and the main window is used instead of window 1.
  for (const Case& c : {Case{"window 3 lies in window 1", 3, false, 1},
                        Case{"window 1 lies in the main window", 1, false, 0},
                        Case{"the hot area is gone", 3, true, 0}}) {
    SCOPED_TRACE(c.name);
    DiagramWindowState& from = Child(c.from);
    if (c.areaGone) Diagram.HotAreaList.pop_back();
    model.Show(from, true);
    model.UpaLevelBtnClick(from);
    EXPECT_FALSE(from.Visible);
    EXPECT_EQ(model.FrontWindow, c.parent == 0 ? &Main() : &Child(c.parent));
    EXPECT_TRUE(model.FrontWindow->Visible);
  }
}

TEST_F(DiagramNavigationTest, UnplacedButtonsFollowTheCornerAndDraggedOnesStay) {
  DiagramWindowState& inner = Inner();
  // Both buttons are 75 by 25 and sit in the lower right corner of 500 by 250: Home at 500 - 75 =
  // 425 and 250 - 25 = 225, and Up a level one width further left at 350.
  EXPECT_EQ(TopLeft(inner.Nav.Home), (PlotPoint{425, 225}));
  EXPECT_EQ(TopLeft(inner.Nav.UpaLevel), (PlotPoint{350, 225}));

  // A press and release without a move is a click: the button stays unplaced.
  model.NavButtonMouseDown(inner, NavButton::UpaLevel, MouseButton::Left, 360, 230);
  // The result tells a click from a drag: false means that the button did not move. The stored
  // rectangle keeps left 0, which marks a button without a place of its own.
  EXPECT_FALSE(model.NavButtonMouseUp(inner));
  EXPECT_EQ(inner.Record->UpaLevelRect.Left, 0);

  // Home dragged up and left by 30 pixels; its outline follows the pointer.
  DocumentSaved = true;
  // The outline is worked out from the press point: (430,230) to (400,200) is (-30,-30), so the
  // corner (425,225) becomes (395,195). The button itself stays put until the release copies the
  // outline to it.
  model.NavButtonMouseDown(inner, NavButton::Home, MouseButton::Left, 430, 230);
  model.NavButtonMouseMove(inner, 420, 210);
  model.NavButtonMouseMove(inner, 400, 200);
  EXPECT_EQ(inner.Record->GotoDRect, (TRect{395, 195, 470, 220}));
  EXPECT_EQ(TopLeft(inner.Nav.Home), (PlotPoint{425, 225}));
  EXPECT_TRUE(model.NavButtonMouseUp(inner));
  EXPECT_EQ(inner.Nav.Home, (TRect{395, 195, 470, 220}));
  EXPECT_FALSE(DocumentSaved);

  // Home keeps its dragged place. Up a level still leaves room for it in the corner, although Home
  // is no longer there: 600 - 75 - 75 = 450 and 300 - 25 = 275.
  inner.Record->ClientWidth = 600;
  inner.Record->ClientHeight = 300;
  model.FormResize(inner);
  EXPECT_EQ(TopLeft(inner.Nav.Home), (PlotPoint{395, 195}));
  EXPECT_EQ(TopLeft(inner.Nav.UpaLevel), (PlotPoint{450, 275}));

  // In use mode a press only clicks.
  UseMode(inner);
  model.NavButtonMouseDown(inner, NavButton::UpaLevel, MouseButton::Left, 460, 280);
  EXPECT_FALSE(inner.Nav.MoveDBtn);
}

TEST_F(DiagramNavigationTest, ARightPressRenamesAButton) {
  DiagramWindowState& inner = Inner();
  // The answers are used up in order. The null one is a cancelled question, which leaves the
  // caption as it was.
  FakeUI().inputAnswers = {"Back", "Up to the pump and its valves", std::nullopt};
  model.NavButtonMouseDown(inner, NavButton::Home, MouseButton::Right, 430, 230);
  model.NavButtonMouseDown(inner, NavButton::UpaLevel, MouseButton::Right, 360, 230);
  model.NavButtonMouseDown(inner, NavButton::UpaLevel, MouseButton::Right, 360, 230);
  EXPECT_EQ(FakeUI().inputCaptions,
            (std::vector<std::string>{"Enter Caption for the Home Button",
                                      "Enter Caption for the Up a Level Button",
                                      "Enter Caption for the Up a Level Button"}));
  EXPECT_EQ(FakeUI().inputPrompts[0], (std::pair<std::string, std::string>{"Caption:", "Home"}));
  // The question offers the current caption, here the one set by the answer before it.
  EXPECT_EQ(FakeUI().inputPrompts[2].second, "Up to the pump and its valves");
  EXPECT_FALSE(inner.Nav.MoveDBtn);

  // A caption that fits keeps the width; a longer one widens the button.
  EXPECT_EQ(NavCaption(*inner.Record, NavButton::Home), "Back");
  EXPECT_EQ(inner.Nav.Home.Right - inner.Nav.Home.Left, NavButtonWidth);
  EXPECT_EQ(inner.Nav.UpaLevel.Right - inner.Nav.UpaLevel.Left,
            SizeButtonCaption(canvas, "Up to the pump and its valves", false));
  // The wider button still ends left of Home.
  EXPECT_EQ(inner.Nav.UpaLevel.Right, inner.Nav.Home.Left);

  // A caption of any length keeps to what a document holds.
  FakeUI().inputAnswers = {std::string(300, 'x')};
  model.NavButtonMouseDown(inner, NavButton::Home, MouseButton::Right, 430, 230);
  EXPECT_EQ(inner.Record->GotoCaption.size(), MaxNavCaption);

  // A distributable program has no renaming: the press drags.
  DistributableMode = true;
  model.NavButtonMouseDown(inner, NavButton::Home, MouseButton::Right, 430, 230);
  EXPECT_TRUE(inner.Nav.MoveDBtn);
  // Four questions were asked by the presses above, so this press added none.
  EXPECT_EQ(FakeUI().inputCaptions.size(), 4u);
}

TEST_F(DiagramNavigationTest, ResizeWidensAutoSizedRichText) {
  PlotObjectRec& sized = AddObjectItem(PlotObjecttype::PRTF, {20, 20, 100, 60});
  sized.AutoSizeRTF = true;
  PlotObjectRec& fixed = AddObjectItem(PlotObjecttype::PRTF, {20, 80, 100, 120});
  Main().Record->ClientWidth = 640;
  model.FormResize(Main());
  // The right edge ends 10 short of the new client width of 640. The text that doesn't size itself
  // keeps its 100.
  EXPECT_EQ(sized.theRect.Right, 630);
  EXPECT_EQ(fixed.theRect.Right, 100);
}

TEST_F(DiagramNavigationTest, SaveDiagramWritesTheMainWindowsPicture) {
  struct Writer : DiagramPictureWriter {
    std::vector<std::pair<std::string, int>> written;
    int MakeJPG(const std::string& name, int quality) override {
      written.emplace_back(name, quality);
      return 0;
    }
  } writer;
  DiagramPictureWriters().Set(&writer);
  // There is one name for two requests, so the second is cancelled and must write nothing.
  FakeUI().chosenFiles = {"/tmp/diagram.jpg"};
  model.Edit(EditCommand::CopyWithHeaders);
  model.Edit(EditCommand::CopyWithHeaders);  // cancelled
  // The writer is a local object, so it is taken out before the checks: a failing ASSERT leaves
  // the function at once and would skip a reset placed after it.
  DiagramPictureWriters().Set(nullptr);
  ASSERT_EQ(FakeUI().saveRequests.size(), 2u);
  EXPECT_EQ(FakeUI().saveRequests[0].title, "Save Diagram Window");
  EXPECT_EQ(FakeUI().saveRequests[0].filter, "JPEG (*.jpg)|.jpg|Bitmap (*.bmp)|.bmp");
  EXPECT_EQ(FakeUI().saveRequests[0].defaultExtension, "jpg");
  EXPECT_EQ(writer.written, (std::vector<std::pair<std::string, int>>{{"/tmp/diagram.jpg", 90}}));
}

TEST_F(DiagramNavigationTest, KeyReleases) {
  DiagramWindowState& window = Main();
  window.ShowCursorXY = window.ShowHotAreas = true;
  window.LastHA = 2;
  window.LastKeyDown = 5;
  // Each key ends its own display. Ctrl stops the showing of hot areas and resets LastHA to -1 but
  // leaves the cursor position on, which ends with Alt and has its panel blanked.
  model.FormKeyUp(window, KeyControl);
  EXPECT_FALSE(window.ShowHotAreas);
  EXPECT_TRUE(window.ShowCursorXY);
  EXPECT_EQ(window.LastHA, -1);
  EXPECT_EQ(window.LastKeyDown, 0u);
  model.FormKeyUp(window, KeyAlt);
  EXPECT_FALSE(window.ShowCursorXY);
  EXPECT_EQ(window.CursorPanel, "    ");

  // A press on the editor while nothing is edited takes the last item.
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "x");
  // ETextPtr has not been set, so the press on the editor falls back to the item remembered here.
  window.LastETextPtr = &item;
  model.theEditMouseDown(window);
  EXPECT_EQ(window.ETextPtr, &item);
}

}  // namespace
}  // namespace zol::test
