/*
 * Checks the commands that work on the selected items of a plot: copy, cut, paste, drawing order,
 * and adding or deleting the points of a poly-line. The tests build items in the global
 * WorkingPlot, select them, run a command and read back the lists and the fake user interface,
 * which holds the clipboard, the sounds and the alerts. Copy and Paste are linked by the clipboard
 * streams alone, so a test can copy a good stream, spoil some bytes and paste the result.
 */
#include "windows/plot/plot_items.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/clipboard_formats.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "tests/support/fixture.h"
#include "tests/support/metafile_fixture.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_window_model.h"

namespace zol {
namespace {

// Starts each test with two empty plots, the first one current, and a visible tool bar, without
// which nothing is copied. The second plot is there for pasting across plots.
class PlotItemCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMPRPtr();
    CreateMPRPtr();
    // The index has to be set before the change of tab, which makes that plot the working copy.
    PlotTabIndex = 0;
    PlotTabControlChange();
    view.toolBarVisible = true;
    FormatInfo.Sounds[1] = 1;
  }
  // The list holds pointers, so the returned reference stays valid while the list grows, but not
  // after the item is removed.
  static PlotTextRec& AddText(SmallRect rect) {
    auto text = std::make_unique<PlotTextRec>();
    text->theRect = rect;
    text->theText = "T";
    WorkingPlot.PlotTextList->push_back(std::move(text));
    return *WorkingPlot.PlotTextList->back();
  }
  static PlotObjectRec& AddObject(PlotObjecttype kind, SmallRect rect) {
    auto object = std::make_unique<PlotObjectRec>();
    object->ObjectType = kind;
    object->theRect = rect;
    WorkingPlot.PlotObjectList->push_back(std::move(object));
    return *WorkingPlot.PlotObjectList->back();
  }
  // The bounds come from the points, so they are updated last. The copy is unchecked: pass no more
  // than MaxPolyPoints points.
  static PlotObjectRec& AddPolyLine(std::vector<PlotPoint> points, bool open = true) {
    PlotObjectRec& object = AddObject(PlotObjecttype::PPolyLine, {});
    object.Pts.emplace();
    object.SingleArrow = open;
    object.NPts = static_cast<SmallInt>(points.size());
    std::copy(points.begin(), points.end(), object.Pts->begin());
    UpdatePolyBounds(object);
    return object;
  }
  static std::string Clip(const char* type) {
    return test::FakeUI().ClipboardData(type).value_or("");
  }
  // Replaces all formats on the clipboard, so that a paste finds this stream and no other.
  static void PutOnClipboard(const char* type, std::string bytes) {
    test::FakeUI().clipboardData = {{type, std::move(bytes)}};
  }
  // The point array has a fixed size; entries from NPts on have no meaning.
  static std::vector<PlotPoint> Points(const PlotObjectRec& object) {
    return {object.Pts->begin(), object.Pts->begin() + object.NPts};
  }
  test::RecordingPlotView view;
};

TEST_F(PlotItemCommands, SelectAllSelectsTheTextsOnly) {
  AddText({10, 10, 50, 30});
  AddText({10, 40, 50, 60});
  AddObject(PlotObjecttype::PBox, {0, 0, 5, 5});
  SelectAllText();
  EXPECT_EQ(NTextItemsSelected(), 2);
  EXPECT_EQ(NObjectItemsSelected(), 0);
  EXPECT_EQ(PlotSelectionKind, 1);
  // In spite of its name this is the last text of the list after a select all.
  EXPECT_EQ(WorkingPlot.FirstSelectedText, WorkingPlot.PlotTextList->back().get());
}

// Copy puts the text stream and the whole stream together; pasting into the
// same plot moves texts and rectangles by 10 and points by 5, into another
// plot only the points.
TEST_F(PlotItemCommands, CopyAndPasteKeepTheStreamLayout) {
  SelectText(AddText({10, 10, 50, 30}));
  SelectText(AddText({10, 40, 50, 60}));
  SelectObject(AddPolyLine({{0, 0}, {100, 0}, {100, 100}}));
  ASSERT_TRUE(CopyItemsToClip());
  const std::string text = Clip(PlotTextClipboardFormat);
  const std::string all = Clip(PlotObjectsClipboardFormat);
  // The header is two 32-bit counts, and the two texts take 408 bytes each.
  EXPECT_EQ(text.size(), 8u + 816u);
  // The poly-line adds a record of 115 bytes and its whole array, 500 points of 8 bytes, though it
  // uses three.
  EXPECT_EQ(all.size(), 8u + 816u + 115u + 4000u);
  EXPECT_EQ(all.substr(0, 8), std::string("\x02\0\0\0\x01\0\0\0", 8));
  // The text stream is an exact prefix of the whole one, so its header still counts one object
  // that does not follow.
  EXPECT_EQ(all.substr(0, text.size()), text);

  PasteItems(false);
  ASSERT_EQ(WorkingPlot.PlotTextList->size(), 4u);
  ASSERT_EQ(WorkingPlot.PlotObjectList->size(), 2u);
  const SmallRect moved = (*WorkingPlot.PlotTextList)[2]->theRect;
  EXPECT_EQ(moved.Left, 20);
  EXPECT_EQ(moved.Top, 20);
  EXPECT_EQ(moved.Right, 60);
  EXPECT_EQ(moved.Bottom, 40);
  const PlotObjectRec& pasted = *WorkingPlot.PlotObjectList->back();
  EXPECT_EQ(Points(pasted), (std::vector<PlotPoint>{{5, 5}, {105, 5}, {105, 105}}));
  // The bounds follow the points: 0 to 100 becomes 5 to 105, without the shift by 10 that other
  // rectangles get.
  EXPECT_EQ(pasted.theRect.Left, 5);
  EXPECT_EQ(pasted.theRect.Bottom, 105);
  EXPECT_EQ(NTextItemsSelected() + NObjectItemsSelected(), 0);

  PlotTabIndex = 1;
  PlotTabControlChange();
  // The first paste left the streams on the clipboard, so the same items can be pasted again here.
  PasteItems(false);
  ASSERT_EQ(WorkingPlot.PlotTextList->size(), 2u);
  EXPECT_EQ((*WorkingPlot.PlotTextList)[0]->theRect.Left, 10);
  EXPECT_EQ(Points(*WorkingPlot.PlotObjectList->back())[0], (PlotPoint{5, 5}));
  // A pasted object takes the number of the plot it lands in, 2 for the second tab.
  EXPECT_EQ(WorkingPlot.PlotObjectList->back()->WindowNo, 2);
}

TEST_F(PlotItemCommands, NothingIsCopiedWithoutTheToolBar) {
  SelectText(AddText({10, 10, 50, 30}));
  view.toolBarVisible = false;
  EXPECT_FALSE(CopyItemsToClip());
  EXPECT_TRUE(test::FakeUI().clipboardData.empty());
}

TEST_F(PlotItemCommands, CutRemovesTheItemsAndUndoBringsThemBack) {
  AddText({10, 10, 50, 30});
  SelectText(AddText({10, 40, 50, 60}));
  SelectObject(AddObject(PlotObjecttype::PBox, {0, 0, 5, 5}));
  CutWithUndo();
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), 1u);
  EXPECT_TRUE(WorkingPlot.PlotObjectList->empty());
  // Cut fills the clipboard as Copy does, and one Undo then brings back texts and objects
  // together.
  EXPECT_FALSE(Clip(PlotObjectsClipboardFormat).empty());
  doUndo();
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), 2u);
  EXPECT_EQ(WorkingPlot.PlotObjectList->size(), 1u);
}

TEST_F(PlotItemCommands, DrawingOrderMovesOnlyASingleSelection) {
  PlotObjectRec& a = AddObject(PlotObjecttype::PBox, {});
  PlotObjectRec& b = AddObject(PlotObjecttype::PBox, {});
  PlotObjectRec& c = AddObject(PlotObjecttype::PBox, {});
  // The order is compared by address, which shows that the objects themselves move within the list
  // and are not copied. The end of the list is the front.
  const auto order = [] {
    std::vector<const PlotObjectRec*> o;
    for (auto& object : *WorkingPlot.PlotObjectList) o.push_back(object.get());
    return o;
  };
  SelectObject(a);
  SelectObject(b);
  MoveToFront();
  EXPECT_EQ(order(), (std::vector<const PlotObjectRec*>{&a, &b, &c}));
  UnselectAll();
  SelectObject(a);
  // The object is already the rearmost, so the step back changes nothing; the step forward from
  // the front below is the same case.
  MoveBackward();
  EXPECT_EQ(order(), (std::vector<const PlotObjectRec*>{&a, &b, &c}));
  MoveToFront();
  EXPECT_EQ(order(), (std::vector<const PlotObjectRec*>{&b, &c, &a}));
  MoveForward();
  EXPECT_EQ(order(), (std::vector<const PlotObjectRec*>{&b, &c, &a}));
  MoveToBack();
  EXPECT_EQ(order(), (std::vector<const PlotObjectRec*>{&a, &b, &c}));
}

TEST_F(PlotItemCommands, APastedPictureFitsTheClientAreaUnlessCtrlIsHeld) {
  view.client = {800, 600};
  const std::vector<std::uint8_t> picture = test::FilledRectangleMetafile(1600, 1200, 0xFF);
  for (const bool ctrl : {false, true}) {
    // A paste empties the clipboard here, so each round has to fill it again.
    PutOnClipboard(MetafileClipboardFormat, std::string(picture.begin(), picture.end()));
    PasteItems(ctrl);
    const PlotObjectRec& object = *WorkingPlot.PlotObjectList->back();
    EXPECT_EQ(object.ObjectType, PlotObjecttype::PMeta);
    EXPECT_EQ(object.theRect.Left, 20);
    EXPECT_EQ(object.theRect.Top, 20);
    // The picture of 1600 x 1200 is halved to fit 800 x 600 and placed at (20, 20), which gives
    // 820 and 620; at full size it ends at 1620 and 1220.
    EXPECT_EQ(object.theRect.Right, ctrl ? 1620 : 820);
    EXPECT_EQ(object.theRect.Bottom, ctrl ? 1220 : 620);
    EXPECT_TRUE(test::FakeUI().clipboardData.empty()) << "the clipboard is emptied";
  }
}

// Streams of other programs: every count and length is checked before it
// is trusted, and a damaged stream pastes nothing and sounds the error.
TEST_F(PlotItemCommands, HostileStreamsPasteNothing) {
  const auto counts = [](std::int32_t nT, std::int32_t nO) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &nT, 4);
    std::memcpy(s.data() + 4, &nO, 4);
    return s;
  };
  // A good poly-line stream whose point count is then spoilt.
  SelectObject(AddPolyLine({{0, 0}, {10, 10}}));
  ASSERT_TRUE(CopyItemsToClip());
  std::string badPoints = Clip(PlotObjectsClipboardFormat);
  // Nothing but the poly-line was copied, so its record starts right after the 8-byte header, and
  // the point count follows 29 bytes of other fields, at offset 37.
  const std::size_t nptsAt = 8 + 1 + 2 + 2 + 8 + 4 + 4 + 2 + 2 + 2 + 2;
  const std::int16_t huge = 9999;
  std::memcpy(badPoints.data() + nptsAt, &huge, 2);
  // A picture object whose header claims more bytes than follow.
  WorkingPlot.PlotObjectList->clear();
  PlotObjectRec& picture = AddObject(PlotObjecttype::PMeta, {0, 0, 10, 10});
  const std::vector<std::uint8_t> metafile = test::FilledRectangleMetafile(10, 10, 0);
  picture.aMeta = metafile;
  SelectObject(picture);
  ASSERT_TRUE(CopyItemsToClip());
  std::string shortPicture = Clip(PlotObjectsClipboardFormat);
  // The length in the picture's record still has its old value, so it now promises 4 bytes too
  // many.
  shortPicture.resize(shortPicture.size() - 4);
  // Emptied so that anything the cases below paste would show.
  WorkingPlot.PlotObjectList->clear();

  struct Case {
    const char* name;
    const char* type;
    std::string bytes;
  };
  // The cases fail at different stages: counts that are too large or negative, a point count above
  // 500, a length beyond the end, and a stream shorter than its header.
  for (const Case& c : {Case{"a million texts", PlotTextClipboardFormat, counts(1000000, 0)},
                        Case{"negative objects", PlotObjectsClipboardFormat, counts(0, -1)},
                        Case{"9999 points", PlotObjectsClipboardFormat, badPoints},
                        Case{"a short picture", PlotObjectsClipboardFormat, shortPicture},
                        Case{"3 bytes", PlotObjectsClipboardFormat, std::string("\1\0\0", 3)}}) {
    test::FakeUI().sounds.clear();
    LastBeepTime = 0;  // one beep a second at most
    PutOnClipboard(c.type, c.bytes);
    PasteItems(false);
    EXPECT_TRUE(WorkingPlot.PlotTextList->empty()) << c.name;
    EXPECT_TRUE(WorkingPlot.PlotObjectList->empty()) << c.name;
    EXPECT_EQ(test::FakeUI().sounds.size(), 1u) << c.name;
  }
}

// The Edit menu reaches the items through the window's model.
TEST_F(PlotItemCommands, TheEditMenuCommandsWorkOnTheItems) {
  PlotWindowModel model(view);
  AddText({10, 10, 50, 30});
  model.Edit(EditCommand::SelectAll);
  EditFacts facts = model.EditState();
  EXPECT_EQ(facts.selectedTexts, 1);
  EXPECT_EQ(facts.selectedObjects, 0);
  model.Edit(EditCommand::Copy);
  model.Edit(EditCommand::Paste);
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), 2u);
  // Pasting has cleared the selection, so Cut would find nothing without this.
  SelectAllText();
  model.Edit(EditCommand::Cut);
  EXPECT_TRUE(WorkingPlot.PlotTextList->empty());
  EXPECT_TRUE(model.EditState().canUndo);
  model.Edit(EditCommand::Undo);
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), 2u);
}

TEST_F(PlotItemCommands, PasteWithoutItemsOnlyClearsTheSelection) {
  SelectText(AddText({10, 10, 50, 30}));
  // Set beforehand to show that a paste that adds nothing does not mark the document as changed.
  DocumentSaved = true;
  PasteItems(false);
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), 1u);
  EXPECT_EQ(NTextItemsSelected(), 0);
  EXPECT_TRUE(DocumentSaved);
}

TEST_F(PlotItemCommands, PointsAreAddedBetweenNeighboursAndKeptAboveTheMinimum) {
  struct Case {
    SmallInt selected;
    std::vector<PlotPoint> after;
  };
  // The new point is the middle of two neighbours moved by (10, 10). The last point pairs with the
  // one before it, (100, 0) and (100, 100) giving (110, 60); another point pairs with the next,
  // (0, 0) and (100, 0) giving (60, 10).
  for (const Case& c : {Case{3, {{0, 0}, {100, 0}, {110, 60}, {100, 100}}},
                        Case{1, {{0, 0}, {60, 10}, {100, 0}, {100, 100}}}}) {
    WorkingPlot.PlotObjectList->clear();
    PlotObjectRec& line = AddPolyLine({{0, 0}, {100, 0}, {100, 100}});
    SelectObject(line);
    line.SelectedPt = c.selected;
    EXPECT_TRUE(AddPoint());
    EXPECT_EQ(Points(line), c.after) << "SelectedPt " << c.selected;
  }

  WorkingPlot.PlotObjectList->clear();
  PlotObjectRec& full = AddPolyLine(std::vector<PlotPoint>(MaxPolyPoints, PlotPoint{1, 1}));
  SelectObject(full);
  full.SelectedPt = 2;
  EXPECT_FALSE(AddPoint());
  EXPECT_EQ(full.NPts, MaxPolyPoints);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "A polyline or polygon object has a maximum of 500 points.");

  // An open line keeps at least two points and a polygon three; at that minimum the deletion is
  // refused with a sound.
  for (const bool open : {true, false}) {
    WorkingPlot.PlotObjectList->clear();
    PlotObjectRec& least =
        open ? AddPolyLine({{0, 0}, {5, 5}}) : AddPolyLine({{0, 0}, {5, 5}, {0, 5}}, false);
    SelectObject(least);
    least.SelectedPt = 1;
    test::FakeUI().sounds.clear();
    LastBeepTime = 0;  // one beep a second at most
    EXPECT_FALSE(DeletePoint());
    EXPECT_EQ(least.NPts, open ? 2 : 3);
    EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
  }
  WorkingPlot.PlotObjectList->clear();
  PlotObjectRec& line = AddPolyLine({{0, 0}, {100, 0}, {100, 100}});
  SelectObject(line);
  line.SelectedPt = 2;
  EXPECT_TRUE(DeletePoint());
  EXPECT_EQ(Points(line), (std::vector<PlotPoint>{{0, 0}, {100, 100}}));
}

}  // namespace
}  // namespace zol
