// Find and Next over the Diagram's items, as the Search menu reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/held_value.h"
#include "core/model.h"
#include "core/sounds.h"
#include "core/windows/window_edit.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_find.h"

namespace zol::test {
namespace {

// Drives Find and Next through model.Edit over a Diagram that SetUp fills with one item for each
// way K can be used. Find asks for a name, fills model.FindList and selects the first entry, and
// Next moves on from there. The tests judge the outcome by that list, the selected items, the
// front window and the sounds. EveryKindOfUse goes round the command and calls CollectFindItems
// directly, on a Diagram emptied for each case.
class DiagramFindTest : public DiagramFixture {
 protected:
  SmallInt k = 0, q = 0, m = 0;
  // The lists own the records through pointers, so these stay valid while the lists grow, but
  // dangle once an item is erased or the Diagram is reset.
  DiagramTextRec* output = nullptr;
  DiagramTextRec* input = nullptr;
  DiagramButtonRec* button = nullptr;

  // K is used by an output item of child window 2, by a drop-down entry of
  // an input item of the main window and by a button's hide variable; Q
  // only by a check box's statements for its unchecked state.
  void SetUp() override {
    // Must run first: it creates the main block in which AddVariable makes its variables.
    DiagramFixture::SetUp();
    k = AddVariable("K", 45);
    q = AddVariable("Q", 1);
    m = AddVariable("Material$", 0);
    AddHotArea("One", {10, 10, 50, 50}, 0);
    AddHotArea("Two", {60, 10, 90, 50}, 0);
    output = &AddText(DiagTextType::outputvar, "K", k, 2);
    output->HideVarNo = k;  // found once all the same
    AddText(DiagTextType::justtext, "Heat transfer");
    input = &AddText(DiagTextType::inputvar, "Material$", m);
    input->DropDown.emplace();
    // Only the second entry uses K in a statement: k_al is a longer name, and the last entry has
    // no "//".
    input->DropDown->Entries = {"Aluminium//k_al=205", "Steel//k=45", "K"};
    auto box = std::make_unique<DiagramCheckBoxRec>();
    box->DowhenNotChecked = {"Q = 2"};
    box->DoWhenChecked = {"X = 3"};
    Diagram.CheckButtonList.push_back(std::move(box));
    Diagram.ButtonList.push_back(std::make_unique<DiagramButtonRec>());
    button = Diagram.ButtonList.back().get();
    button->HideVarNo = k;
    // A second use in the same button, which must still give a single PLOTBUTTON entry.
    button->VarNo[2] = k;
  }

  // The answer is queued before the command runs, because Find asks for the name during Edit. An
  // answer of nullopt stands for Cancel.
  void FindName(const std::optional<std::string>& answer) {
    FakeUI().inputAnswers.push_back(answer);
    model.Edit(EditCommand::Find);
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const FindEntry& entry : model.FindList.Entries) kinds.push_back(entry.Kind);
    return kinds;
  }
  // Goes through the text items and buttons of all windows, so a selection left behind in another
  // window shows up as an extra element. Objects, check boxes and radio groups are not looked at.
  std::vector<const void*> SelectedItems() const {
    std::vector<const void*> selected;
    for (const auto& item : Diagram.TextList)
      if (item->Selected) selected.push_back(item.get());
    for (const auto& each : Diagram.ButtonList)
      if (each->Selected) selected.push_back(each.get());
    return selected;
  }
};

TEST_F(DiagramFindTest, NextWalksTheFoundItemsAcrossWindowsAndWraps) {
  DiagramWindowState& two = *model.Window(2);
  // Takes window 2 out of design mode first, so that the DesignMode check below shows that Find
  // switched it back.
  UseMode(two);
  // Typed in lower case although the variable is "K": case must not matter.
  FindName("k");
  EXPECT_EQ(FakeUI().inputCaptions.back(), "Find Variables");
  EXPECT_EQ(FakeUI().inputPrompts.back().first,
            "Enter the name of the variable that you wish to locate");
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"TEXT", "TEXT", "PLOTBUTTON"}));
  EXPECT_EQ(model.FindList.Entries[1].Item, input);

  // Find shows the first: child window 2, in front and in design mode.
  EXPECT_TRUE(two.Visible);
  EXPECT_EQ(model.FrontWindow, &two);
  EXPECT_TRUE(two.DesignMode());
  EXPECT_EQ(SelectedItems(), std::vector<const void*>{output});
  EXPECT_TRUE(model.EditState().canFindNext);

  model.Edit(EditCommand::FindNext);
  EXPECT_EQ(model.FrontWindow, &Main());
  EXPECT_EQ(SelectedItems(), std::vector<const void*>{input});
  model.Edit(EditCommand::FindNext);
  EXPECT_EQ(SelectedItems(), std::vector<const void*>{button});
  // With three entries the steps go 0, 1, 2 and back to 0, which is the output item in window 2
  // again.
  model.Edit(EditCommand::FindNext);
  EXPECT_EQ(model.FrontWindow, &two);
  EXPECT_EQ(SelectedItems(), std::vector<const void*>{output});
}

TEST_F(DiagramFindTest, TheMainProgramsNamesWhicheverBlockIsCurrent) {
  // A solve can leave a module's block current; its names are not the
  // Diagram's.
  BlockRec module;
  module.VarNameHash = MainBlock->VarNameHash;
  // The copied table keeps its size but loses its entries, so looking up K through this block
  // cannot give the main block's number.
  std::fill(module.VarNameHash.begin(), module.VarNameHash.end(), SmallInt{0});
  // Declared after module and so destroyed before it, while the block that CurrentBlock was
  // pointed at still exists.
  const Held<BlockRec*> current(CurrentBlock, &module);
  FindName("k");
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"TEXT", "TEXT", "PLOTBUTTON"}));
  EXPECT_EQ(CurrentBlock, &module);
}

TEST_F(DiagramFindTest, NamesThatFindNothing) {
  FindName("k");
  const std::size_t found = model.FindList.Entries.size();
  FakeUI().sounds.clear();

  // An empty answer, or Cancel, leaves the last search as it was.
  FindName("");
  FindName(std::nullopt);
  EXPECT_EQ(model.FindList.Entries.size(), found);

  // Unchecked statements are not searched.
  FindName("Q");
  // Q is a known variable without a searched use: the old list is emptied and no sound is made.
  // The unknown name below does make one.
  EXPECT_TRUE(model.FindList.Entries.empty());
  EXPECT_TRUE(FakeUI().sounds.empty());
  EXPECT_FALSE(model.EditState().canFindNext);

  // The search for "k" left an item selected; clearing it lets the last check show that a failed
  // search selects nothing.
  for (DiagramWindowState* window : model.AllWindows()) model.UnselectAll(*window);
  LastBeepTime = 0;
  FindName("NoSuchVariable");
  EXPECT_EQ(FakeUI().sounds.size(), 1u);
  EXPECT_TRUE(model.FindList.Entries.empty());
  EXPECT_TRUE(SelectedItems().empty());

  // A name longer than a variable's is cut to 30 characters.
  AddVariable(std::string(30, 'L'), 1);
  AddText(DiagTextType::outputvar, "L", static_cast<SmallInt>(MainBlock->NVars));
  // 35 characters are typed; the first 30 match the variable in spite of their case. The item is
  // found by its variable number, as its text is only "L".
  FindName(std::string(30, 'l') + "ength");
  EXPECT_EQ(model.FindList.Entries.size(), 1u);
}

TEST_F(DiagramFindTest, EveryKindOfUse) {
  struct Case {
    const char* name;
    std::function<void(SmallInt)> add;
    const char* kind;  // nullptr: not found
  };
  const std::vector<Case> cases = {
      {"text moved by the variable",
       [&](SmallInt v) { AddText(DiagTextType::justtext, "x").VarNo_Left = v; }, "TEXT"},
      {"text coloured by the variable",
       [&](SmallInt v) { AddText(DiagTextType::justtext, "x").ColorVarNo = v; }, "TEXT"},
      {"drop-down entry without //",
       [&](SmallInt) {
         // Bound to m rather than Z, so only the drop-down entry could produce a match.
         DiagramTextRec& item = AddText(DiagTextType::inputvar, "x", m);
         item.DropDown.emplace();
         item.DropDown->Entries = {"Z"};
       },
       nullptr},
      {"object's fourth variable",
       [&](SmallInt v) {
         AddObjectItem(PlotObjecttype::PLine, {0, 0, 10, 10}).VarNo[4] = v;
       },
       "OBJECT"},
      {"object's angle",
       [&](SmallInt v) {
         AddObjectItem(PlotObjecttype::PLine, {0, 0, 10, 10}).AngleVarNo = v;
       },
       "OBJECT"},
      {"check box's checked statements",
       [&](SmallInt) {
         Diagram.CheckButtonList.push_back(std::make_unique<DiagramCheckBoxRec>());
         Diagram.CheckButtonList.back()->DoWhenChecked = {"y = z + 1"};
       },
       "MYCHECKBOX"},
      {"radio button's statements",
       [&](SmallInt) {
         Diagram.RadioGroupList.push_back(std::make_unique<DiagramRadioGroupRec>());
         // Z stands in the second statement of the second button, so looking at just the first of
         // either would miss it.
         Diagram.RadioGroupList.back()->DowhenChecked = {{"a = 1"}, {"b = 2", "z = 4"}};
       },
       "MYRADIOGROUP"},
      {"radio group's position",
       [&](SmallInt v) {
         Diagram.RadioGroupList.push_back(std::make_unique<DiagramRadioGroupRec>());
         Diagram.RadioGroupList.back()->VarNo[1] = v;
       },
       "MYRADIOGROUP"},
  };
  const SmallInt z = AddVariable("Z", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the items made by SetUp, so a match can only come from the case's own item. The
    // graphic objects are held apart from Diagram and need their own clearing.
    Diagram = {};
    DiagramObjects.ObjectList.clear();
    c.add(z);
    // Takes both the name, to match within statements, and the number, to match fields such as
    // VarNo.
    const DiagramFindList found = CollectFindItems("Z", z);
    // An ASSERT, because Entries[0] is read next and must exist.
    ASSERT_EQ(found.Entries.size(), c.kind ? 1u : 0u);
    if (c.kind) {
      EXPECT_EQ(found.Entries[0].Kind, c.kind);
    }
  }
}

TEST_F(DiagramFindTest, AnItemDeletedAfterTheSearchIsPassedOver) {
  FindName("k");
  // Index 2 follows the output item and the plain text. The record is destroyed, yet the found
  // list still has an entry for it, so Next must notice this without reading the item.
  Diagram.TextList.erase(Diagram.TextList.begin() + 2);  // the drop-down item
  model.Edit(EditCommand::FindNext);
  EXPECT_EQ(SelectedItems(), std::vector<const void*>{button});
  Diagram.ButtonList.clear();
  Diagram.TextList.clear();
  // With no found item left, Next must stop looking, empty the list and turn canFindNext off.
  model.Edit(EditCommand::FindNext);
  EXPECT_TRUE(model.FindList.Entries.empty());
  EXPECT_FALSE(model.EditState().canFindNext);
}

}  // namespace
}  // namespace zol::test
