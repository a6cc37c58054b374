// The Diagram's text item dialog without a display: the placement of new
// items, the entries and kinds, the name binding, Apply, Cancel and Delete,
// the multi-selection, the tab order, the drop-down and slider options, and
// the text entry aids.
#include <gtest/gtest.h>

#include <fstream>

#include "core/custom_colors.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/dialog_state.h"
#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_strings_dialog.h"
#include "windows/diagram/text_entry_aids.h"
#include "windows/diagram/text_input_options.h"
#include "windows/diagram/text_item_dialog.h"

namespace zol::test {
namespace {

// The dialog with the user's answers to its questions.
class AnsweredTextDialog : public TDiagTextDlg {
 public:
  using TDiagTextDlg::TDiagTextDlg;
  // Unset, this gives no answer to the question for a name, so the new-string entry stays in the
  // list unnamed. An empty string is a different case: the question was answered, but with nothing
  // typed.
  std::optional<std::string> newName;
  std::string strings;
  bool stringsOK = true;
  // Counts the calls, so a test can show that the dialog was not reached, as when a string file is
  // missing.
  int stringsShown = 0;
  std::optional<std::string> AskNewStringVariable() override { return newName; }
  // Fills theChoices only while CB1 is off, and returns stringsOK as the answer of the OK or
  // Cancel button.
  bool ShowStringsDialog(TGetDiagramStrings& dialog) override {
    ++stringsShown;
    if (!dialog.CB1) dialog.theChoices = strings;
    return stringsOK;
  }
};

// Works on the shared globals (Diagram, MainBlock, FakeUI, LastBeepTime), so each test starts from
// SetUp's cleared records and leaves the lists empty for the next one.
class TextItemDialogTest : public DiagramFixture {
 protected:
  // The records are cleared after the base set-up, so that they hold only what the test itself
  // causes. LastBeepTime goes back to 0 because a bell sounds at most once a second, and one from
  // the previous test could silence the first of this one.
  void SetUp() override {
    DiagramFixture::SetUp();
    FakeUI().sounds.clear();
    FakeUI().alerts.clear();
    LastBeepTime = 0;
  }
  // The items, hot areas and objects go before the base class tears down. FrontWindow is reset
  // too, since a test may have left it pointing at a window of the model.
  void TearDown() override {
    Diagram.TextList.clear();
    Diagram.HotAreaList.clear();
    DiagramObjects.ObjectList.clear();
    model.FrontWindow = nullptr;
    DiagramFixture::TearDown();
  }

  // A variable listed in the main block's alphabetical list.
  SmallInt Listed(const std::string& name, Extended value) {
    // AlphaVar is counted from 1: NAlphaVar is raised first, so the first variable lands at index
    // 1. The number is appended without sorting, so the list has the order of the calls.
    // AddVariable alone makes a variable that this list does not hold.
    const SmallInt varNo = AddVariable(name, value);
    auto& alpha = MainBlock->AlphaVar;
    if (alpha.size() < 12001) alpha.resize(12001);
    alpha[static_cast<std::size_t>(++MainBlock->NAlphaVar)] = varNo;
    return varNo;
  }
  // A null item makes the dialog create a new one, reachable through DiagramTextPtr. FormActivate
  // is called by hand because nothing is shown on a screen. Without a window the main one is used.
  std::unique_ptr<AnsweredTextDialog> Open(DiagramTextRec* item,
                                           DiagramWindowState* window = nullptr) {
    auto dialog = std::make_unique<AnsweredTextDialog>(model, window ? *window : Main(), item);
    dialog->FormActivate();
    return dialog;
  }
  // Finds out under which name FakeUI records a sound by playing it once. LastBeepTime is zeroed
  // before, so that the sound is not held back, and after, so that this trial does not hold back
  // the next one. Sounds recorded earlier are lost.
  static std::string SoundOf(void (*play)()) {
    FakeUI().sounds.clear();
    LastBeepTime = 0;
    play();
    std::string sound = FakeUI().sounds.empty() ? "none" : FakeUI().sounds.back();
    FakeUI().sounds.clear();
    LastBeepTime = 0;
    return sound;
  }
  // The record is copied first because SoundOf clears it. Afterwards FakeUI().sounds is empty, so
  // a second question about the same step would find nothing.
  bool Played(void (*play)()) {
    const auto sounds = FakeUI().sounds;
    const std::string sound = SoundOf(play);
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
  }
  // Compares addresses, not contents. An item that is not in the list gives the list's size, which
  // no valid index equals.
  std::size_t IndexOf(const DiagramTextRec* item) {
    for (std::size_t i = 0; i < Diagram.TextList.size(); ++i)
      if (Diagram.TextList[i].get() == item) return i;
    return Diagram.TextList.size();
  }
};

TEST_F(TextItemDialogTest, NewItemsArePlacedBelowTheNewestOfTheirKind) {
  struct Case {
    const char* name;
    bool withItems;
    DiagTextType kind;
    std::int32_t frontWindow;
    SmallInt left, top;
  };
  // Both new items in the main window take B's left edge, 100. Their tops lie below B's top of 200
  // by twice a font size: 200 + 2 * 12 = 224 with the size of A, the text, and 200 + 2 * 10 = 220
  // with the size of B, the variable item. With no item in the window, the place is 25, 50.
  const Case cases[] = {
      {"text below A", true, DiagTextType::justtext, 0, 100, 224},
      {"output copies B", true, DiagTextType::outputvar, 0, 100, 220},
      {"child window in front", true, DiagTextType::justtext, 1, 25, 50},
      {"empty list", false, DiagTextType::justtext, 0, 25, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagram.TextList.clear();
    Diagram.HotAreaList.clear();
    AddHotArea("Pump", {0, 0, 10, 10}, 0);
    if (c.withItems) {
      DiagramTextRec& a = AddText(DiagTextType::justtext, "A");
      a.theRect = {25, 50, 60, 70};
      a.SizeNo = 12;
      DiagramTextRec& b = AddText(DiagTextType::inputvar, "B", 1);
      b.theRect = {100, 200, 130, 215};
      b.SizeNo = 10;
      // Numbers other than 0, so that copying B too fully would show in the sum checked below.
      b.FileNo = b.HideVarNo = b.ColorVarNo = b.DropDownIndex = 3;
    }
    // A null FrontWindow means the main window, number 0.
    model.FrontWindow = c.frontWindow ? model.Window(c.frontWindow) : nullptr;
    // Set to true first, so that the false expected below can only come from NewDiagramText.
    DocumentSaved = true;
    DiagramTextRec& item = NewDiagramText(model, "new text", c.kind);
    EXPECT_EQ(item.theRect.Left, c.left);
    EXPECT_EQ(item.theRect.Top, c.top);
    // The right and bottom edges stay open until the text has been measured; only the left and top
    // are settled here.
    EXPECT_EQ(item.theRect.Right, NotMeasured);
    EXPECT_EQ(item.theRect.Bottom, NotMeasured);
    EXPECT_TRUE(item.Hidden);
    EXPECT_EQ(item.VarNo + item.FileNo + item.HideVarNo + item.ColorVarNo + item.DropDownIndex, 0);
    EXPECT_EQ(item.WindowNo, c.frontWindow);
    EXPECT_EQ(item.TextType, c.kind);
    EXPECT_FALSE(DocumentSaved);
    EXPECT_EQ(&item, Diagram.TextList.back().get());
  }
}

TEST_F(TextItemDialogTest, SizesOutsideSixToNinetyNineAreRefusedAndOKGoesOn) {
  const std::string error = SoundOf(PlayErrorSound);
  // The two limits and their nearest neighbours outside. A refused entry leaves the item at 12,
  // the size it had, while OK still succeeds.
  const std::pair<const char*, SmallInt> cases[] = {{"6", 6}, {"99", 99}, {"5", 12}, {"100", 12}};
  for (const auto& [entry, size] : cases) {
    SCOPED_TRACE(entry);
    DiagramTextRec& item = AddText(DiagTextType::justtext, "x");
    auto dialog = Open(&item);
    dialog->SizeV = entry;
    EXPECT_TRUE(dialog->OKBtnClick());
    EXPECT_EQ(item.SizeNo, size);
    // None of the accepted sizes is 12, so an expected 12 marks the refused entries.
    const bool refused = size == 12;
    EXPECT_EQ(!FakeUI().sounds.empty() && FakeUI().sounds.back() == error, refused);
    FakeUI().sounds.clear();
    LastBeepTime = 0;
  }
}

TEST_F(TextItemDialogTest, InputAndOutputItemsNeedAVariable) {
  Listed("x", 2);
  auto dialog = Open(nullptr);
  dialog->InputRBClick();
  dialog->ItemIndex = -1;
  // The kind is set directly instead of through its button, so the selection made invalid above
  // stays at -1.
  dialog->Kind = DiagTextType::outputvar;
  EXPECT_FALSE(dialog->OKBtnClick());
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text, "Please select a variable from the list.");
  EXPECT_FALSE(dialog->Closed);

  // The new-string entry, not named yet: refused before the slider range
  // and again at the variable check, which OK goes on to.
  dialog->InputRBClick();
  // The new-string entry is the last one in the list. Selecting it by index, without
  // ListBox1Click, does not ask for a name.
  dialog->ItemIndex = static_cast<std::int32_t>(dialog->ListBox1.size()) - 1;
  ASSERT_EQ(dialog->SelectedObject(), NewStringVariableObject);
  dialog->SliderCBClick(true);
  // No number and no variable name. If OK read the range, this would be refused as well, with the
  // focus on the slider field instead of the list.
  dialog->SliderMinEdit = "abc";
  // A sound file, heard each time (a bell sounds at most once a second).
  TempFolder program;
  program.Write("Sounds/7.wav");
  ProgramFolder = program.Text();
  FormatInfo.Sounds[UnexpectedEventSound] = 7;
  FakeUI().sounds.clear();
  EXPECT_FALSE(dialog->OKBtnClick());
  const auto& sounds = FakeUI().sounds;
  EXPECT_EQ(sounds.size(), 2u);
  EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                          [](const std::string& s) { return s.ends_with("/Sounds/7.wav"); }),
            2);
  EXPECT_EQ(dialog->Focus, TextDialogField::VariableList);
  // NewStringVariableObject is only a mark in the list; stored as VarNo it would be taken for the
  // number of a variable.
  EXPECT_NE(dialog->DiagramTextPtr->VarNo, NewStringVariableObject);
  EXPECT_FALSE(dialog->Closed);
}

TEST_F(TextItemDialogTest, TheItemShowsTheValueOrTheGuessOfItsVariable) {
  const SmallInt x = Listed("x", 2.5L);
  const SmallInt y = Listed("y", UnsetValue);
  // y has no value, so its guess is what the item can show: "7", whereas x has a value and shows
  // "2.5".
  MainBlock->Variable[y]->Guess = 7;
  for (const SmallInt varNo : {x, y}) {
    DiagramTextRec& item = AddText(DiagTextType::outputvar, "?", varNo);
    auto dialog = Open(&item);
    ASSERT_EQ(dialog->SelectedObject(), varNo);
    EXPECT_TRUE(dialog->OKBtnClick());
    EXPECT_EQ(item.theText, varNo == x ? "2.5" : "7");
  }
}

// With no variables to list, the click on the input button goes straight to the question for a new
// string variable. The answer "Flow" becomes "Flow$", and the item is bound to it at once.
TEST_F(TextItemDialogTest, AnEmptyMainBlockOffersOnlyTextAndANewStringInput) {
  auto dialog = Open(nullptr);
  EXPECT_FALSE(dialog->OutputRBEnabled);
  EXPECT_EQ(dialog->Kind, DiagTextType::justtext);
  dialog->newName = "Flow";
  dialog->InputRBClick();
  EXPECT_GT(FindVariable("Flow$"), 0);
  EXPECT_EQ(dialog->DiagramTextPtr->VarNo, FindVariable("Flow$"));
}

// The suffix goes between the name and its index, so "Pump[3]" gives "Pump.left[3]" and, for the
// text, "Pump.text$[3]". An item of plain text gets the text variable too; an input item keeps the
// variable it already has.
TEST_F(TextItemDialogTest, TheNameBindsPositionColourHideAndTextVariables) {
  const SmallInt x = Listed("x", 1);
  DiagramTextRec& text = AddText(DiagTextType::justtext, "label");
  auto dialog = Open(&text);
  dialog->NameEdit = "Pump[3]";
  ASSERT_TRUE(dialog->OKBtnClick());
  // The old dialog is destroyed before the next one is opened on the same item.
  dialog.reset();
  for (const char* name : {"Pump.left[3]", "Pump.top[3]", "Pump.color[3]", "Pump.hide[3]"})
    EXPECT_GT(FindVariable(name), 0) << name;
  EXPECT_EQ(text.VarNo_Left, FindVariable("Pump.left[3]"));
  EXPECT_EQ(text.VarNo_Top, FindVariable("Pump.top[3]"));
  EXPECT_EQ(text.ColorVarNo, FindVariable("Pump.color[3]"));
  EXPECT_EQ(text.HideVarNo, FindVariable("Pump.hide[3]"));
  EXPECT_EQ(text.VarNo, FindVariable("Pump.text$[3]"));

  dialog = Open(&text);
  // The name is shown again with its index, without the suffixes of the variables bound to it.
  EXPECT_EQ(dialog->NameEdit, "Pump[3]");
  // Emptying the name releases the bindings: all five numbers return to 0.
  dialog->NameEdit = "";
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  EXPECT_EQ(text.VarNo_Left + text.VarNo_Top + text.ColorVarNo + text.HideVarNo + text.VarNo, 0);

  DiagramTextRec& input = AddText(DiagTextType::inputvar, "1", x);
  dialog = Open(&input);
  dialog->NameEdit = "Valve";
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  EXPECT_EQ(input.VarNo, x);
  EXPECT_EQ(input.VarNo_Left, FindVariable("Valve.left"));
  // The input item already takes its text from x, so no text variable is made for it.
  EXPECT_EQ(FindVariable("Valve.text$"), 0);
}

TEST_F(TextItemDialogTest, BadNamesAreRefusedWithoutMakingVariables) {
  AddText(DiagTextType::justtext, "label");
  for (const char* name : {"a.b", "Pump]"}) {
    SCOPED_TRACE(name);
    // Counted again for each name, because the check below is that a refused name leaves no
    // variable behind, not even the first of the set.
    const std::int32_t count = MainBlock->NVars;
    // Cancel brings back a copy: the item is looked up each time.
    auto dialog = Open(Diagram.TextList.front().get());
    dialog->NameEdit = name;
    EXPECT_FALSE(dialog->OKBtnClick());
    EXPECT_EQ(dialog->Focus, TextDialogField::Name);
    EXPECT_FALSE(dialog->Closed);
    EXPECT_TRUE(Played(PlayErrorSound));
    EXPECT_EQ(MainBlock->NVars, count);
    dialog->CancelBtnClick();
  }
}

TEST_F(TextItemDialogTest, ApplyPreparesTheNextItemAndCancelTakesEverythingBack) {
  DiagramTextRec& old = AddText(DiagTextType::inputvar, "1", Listed("x", 1));
  // A drop-down list is owned by the item, so the copy kept for Cancel has to hold its entries as
  // well.
  old.DropDown.emplace();
  old.DropDown->Entries = {"a", "b"};
  old.SizeNo = 12;
  auto dialog = Open(nullptr);
  const DiagramTextRec* first = dialog->DiagramTextPtr;
  dialog->TextRBClick();
  dialog->TextEdit = "first";
  dialog->TopEdit = "100";
  dialog->ApplyClick();
  EXPECT_FALSE(dialog->Closed);
  EXPECT_EQ(first->theText, "first");
  // The next item is prepared 25 below the one just applied, at 100 + 25, and keeps its kind.
  EXPECT_EQ(dialog->TopEdit, "125");
  EXPECT_EQ(dialog->DiagramTextPtr->TextType, DiagTextType::justtext);
  EXPECT_NE(dialog->DiagramTextPtr, first);
  dialog->TextEdit = "second";
  // The text was assigned without the edit's change event, so the mark of the last Apply is
  // cleared by hand before applying again.
  dialog->Applied = false;
  dialog->ApplyClick();
  // The old item, "first", "second" and the one prepared for the next entry.
  EXPECT_EQ(Diagram.TextList.size(), 4u);
  // Changes the item behind the dialog's back; only a copy taken when the dialog opened can bring
  // the 12 back.
  old.SizeNo = 40;
  // The window points at the item that Cancel puts aside.
  model.MainWindow().ActiveControl = model.MainWindow().LastETextPtr = &old;
  // After this call the references to the items are no longer used: the list holds the copies, and
  // the window's two pointers must have been cleared.
  dialog->CancelBtnClick();
  EXPECT_EQ(model.MainWindow().ActiveControl, nullptr);
  EXPECT_EQ(model.MainWindow().LastETextPtr, nullptr);
  dialog.reset();
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(Diagram.TextList[0]->SizeNo, 12);
  ASSERT_TRUE(Diagram.TextList[0]->DropDown);
  EXPECT_EQ(Diagram.TextList[0]->DropDown->Entries.size(), 2u);
}

TEST_F(TextItemDialogTest, OKOnAnUntouchedPlaceholderRemovesIt) {
  auto dialog = Open(nullptr);
  dialog->TextRBClick();
  dialog->TextEdit = "one";
  dialog->ApplyClick();
  // Apply has prepared a second item. Giving it the placeholder text in mixed case shows that
  // letter case does not matter when OK looks for an untouched item.
  dialog->DiagramTextPtr->SetText("New TEXT");
  EXPECT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(Diagram.TextList[0]->theText, "one");
}

// An item moves as a whole and keeps its size: the left edge goes from -20 to 5, so the right one
// goes from 30 to 55, and the top from -8 to 5, so the bottom goes from 10 to 23. This happens to
// items other than the one being edited.
TEST_F(TextItemDialogTest, ClosingMovesItemsAtNegativePlacesToFiveAndDeleteRemoves) {
  DiagramTextRec& dragged = AddText(DiagTextType::justtext, "far");
  dragged.theRect = {-20, -8, 30, 10};
  DiagramTextRec& doomed = AddText(DiagTextType::inputvar, "1", Listed("x", 1));
  // The deleted item owns a slider, so the removal is tried with one attached.
  doomed.Slider.emplace();
  auto dialog = Open(&doomed);
  DocumentSaved = true;
  dialog->DeleteBtnClick();
  dialog.reset();
  EXPECT_FALSE(DocumentSaved);
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(dragged.theRect.Left, 5);
  EXPECT_EQ(dragged.theRect.Top, 5);
  EXPECT_EQ(dragged.theRect.Right, 55);
  EXPECT_EQ(dragged.theRect.Bottom, 23);
  EXPECT_FALSE(DialogActive);
}

TEST_F(TextItemDialogTest, MultiSelectionChangesOnlyWhatChangedInItsWindow) {
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  DiagramTextRec& a = AddText(DiagTextType::justtext, "a");
  DiagramTextRec& b = AddText(DiagTextType::justtext, "b");
  // Selected like the others but placed in window 1, so the dialog opened for the main window must
  // leave it alone.
  DiagramTextRec& c = AddText(DiagTextType::justtext, "c", 0, 1);
  a.TextColor = 1;
  // The two items differ in colour, font and box. OK must not spread the values of the first item
  // over the second when only the size was edited.
  b.TextColor = 2;
  b.FontNo = 3;
  b.Box = true;
  for (DiagramTextRec* item : {&a, &b, &c}) {
    item->Selected = true;
    item->SizeNo = 12;
  }
  auto dialog = Open(&a);
  ASSERT_TRUE(dialog->MultiSelected);
  EXPECT_EQ(dialog->Caption, "Change Selected Diagram Text Items");
  // Only the appearance box and OK and Cancel, moved to the top.
  const TextDialogLayout& l = dialog->Layout;
  EXPECT_EQ(l.GroupBox3.Top, 4);
  EXPECT_EQ(RectHeight(l.GroupBox3), RectHeight(DesignedTextDialogLayout().GroupBox3));
  EXPECT_EQ(l.OKBtn.Top, l.GroupBox3.Bottom + 10);
  EXPECT_EQ(l.CancelBtn.Top, l.OKBtn.Top);
  EXPECT_EQ(l.ClientHeight + TextDialogFrameHeight, l.CancelBtn.Bottom + 30);
  dialog->SizeV = "20";
  EXPECT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  EXPECT_EQ(a.SizeNo, 20);
  EXPECT_EQ(b.SizeNo, 20);
  EXPECT_EQ(c.SizeNo, 12);
  EXPECT_EQ(b.TextColor, 2u);
  EXPECT_EQ(b.FontNo, 3);
  EXPECT_TRUE(b.Box);
  EXPECT_FALSE(a.Box);
}

// The position counts input items only: the label between them is skipped, so the item at index 3
// of the list is number 3 of 3. Asking for position 1 puts it before the first input, which moves
// to index 1.
TEST_F(TextItemDialogTest, TheTabPositionMovesAnInputInTheList) {
  const SmallInt x = Listed("x", 1);
  DiagramTextRec& first = AddText(DiagTextType::inputvar, "1", x);
  AddText(DiagTextType::justtext, "label");
  AddText(DiagTextType::inputvar, "2", x);
  DiagramTextRec& third = AddText(DiagTextType::inputvar, "3", x);
  auto dialog = Open(&third);
  EXPECT_EQ(dialog->TabEdit, 3);
  EXPECT_EQ(dialog->TabMax, 3);
  dialog->TabEdit = 1;
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  EXPECT_EQ(IndexOf(&third), 0u);
  EXPECT_EQ(IndexOf(&first), 1u);
}

TEST_F(TextItemDialogTest, ANewStringVariableIsMadeOnceAndNamedWithADollar) {
  AddVariable("Used$", 0);
  auto dialog = Open(nullptr);
  dialog->InputRBClick();
  // The entry's index is kept, because a refused name must leave the entry where it is, ready for
  // another try.
  const auto last = static_cast<std::int32_t>(dialog->ListBox1.size()) - 1;
  const std::int32_t count = MainBlock->NVars;

  dialog->newName = "";
  dialog->ListBox1Click(last);
  EXPECT_EQ(MainBlock->NVars, count);
  // A name already in use brings an alert and no variable, and the entry keeps its mark. The empty
  // name before it was dropped just as harmlessly.
  dialog->newName = "Used$";
  dialog->ListBox1Click(last);
  EXPECT_EQ(MainBlock->NVars, count);
  ASSERT_FALSE(FakeUI().alerts.empty());
  EXPECT_EQ(FakeUI().alerts.back().text, "Variable Used$ is already in use");
  EXPECT_EQ(dialog->ListBox1[static_cast<std::size_t>(last)].Object, NewStringVariableObject);

  // Leading blanks are removed and the dollar sign is added: "  Flow" becomes "Flow$".
  dialog->newName = "  Flow";
  dialog->ListBox1Click(last);
  const std::int32_t flow = FindVariable("Flow$");
  ASSERT_GT(flow, 0);
  // The flag is set by hand, and SetStringList then brings the controls in line with it: the
  // button that offers units for a number offers the string list instead.
  MainBlock->Variable[flow]->isStringVar = true;
  dialog->SetStringList();
  EXPECT_EQ(dialog->DiagramTextPtr->Justification, 1);
  EXPECT_EQ(dialog->ShowUnitsBCaption, "Use string list");
  EXPECT_TRUE(dialog->EditButtonVisible);
  EXPECT_TRUE(dialog->DrawSubsBVisible);
}

TEST_F(TextItemDialogTest, AllowableStringsDropQuotesAndEmptyLines) {
  // One pair of quotes around a line is taken off, so 'low' gives low and '' gives an empty line,
  // which is dropped. A single quote on its own is not a pair and stays.
  EXPECT_EQ(AllowableStrings("'low'\r\n'\r\n\r\nhigh\r\n''"),
            (std::vector<std::string>{"low", "'", "high"}));
  // A line longer than an item can hold is cut to MaxItemText characters.
  EXPECT_EQ(AllowableStrings(std::string(300, 'a')).front().size(), MaxItemText);
}

TEST_F(TextItemDialogTest, StringListsFromFilesAndWithoutEntries) {
  const SmallInt s = Listed("S$", 0);
  MainBlock->Variable[s]->isStringVar = true;
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "", s);
  const Extended before = MainBlock->Variable[s]->Value;
  auto dialog = Open(&item);
  ASSERT_EQ(dialog->ShowUnitsBCaption, "Use string list");
  // Only a line end, so no entries result. The drop-down must still exist, empty, and the
  // variable's value must not be replaced by a first entry that is not there.
  dialog->strings = "\r\n";
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  ASSERT_TRUE(item.DropDown);
  EXPECT_TRUE(item.DropDown->Entries.empty());
  EXPECT_EQ(MainBlock->Variable[s]->Value, before);

  // FileNo is the number of a file name in the string pool; 0 means no file. When the file is
  // missing, the edit button reports it, resets the number and does not go on to the strings
  // dialog.
  item.FileNo = static_cast<SmallInt>(InternString("data.txt"));
  dialog = Open(&item);
  dialog->EditButtonClick();
  EXPECT_EQ(dialog->stringsShown, 0);
  EXPECT_EQ(item.FileNo, 0);
  ASSERT_FALSE(FakeUI().alerts.empty());
  EXPECT_EQ(FakeUI().alerts.back().text, "File data.txt was not found.");

  // Switching the string list off removes the drop-down at OK, even an empty one.
  dialog->ShowUnitsBClick(false);
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  EXPECT_FALSE(item.DropDown);
}

TEST_F(TextItemDialogTest, SliderLimitsAreNumbersOrVariables) {
  const SmallInt top = AddVariable("top", 9);
  struct Case {
    const char* text;
    bool read;
    Extended value;
    std::int32_t varNo;
  };
  // A variable gives its number with Value 0, not its current 9, so that the limit can follow it
  // later. Half-written numbers such as "1e" and infinities are refused, and so is an empty field.
  const Case cases[] = {{"0.5", true, 0.5L, 0},     {" -5", true, -5, 0}, {"+.5", true, 0.5L, 0},
                        {"top", true, 0, top},      {"abc", false, 0, 0}, {"", false, 0, 0},
                        {"-infinity", false, 0, 0}, {"1e", false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto limit = ReadSliderLimit(c.text);
    ASSERT_EQ(limit.has_value(), c.read);
    if (!limit) continue;
    EXPECT_EQ(limit->Value, c.value);
    EXPECT_EQ(limit->VarNo, c.varNo);
  }
}

TEST_F(TextItemDialogTest, TheSliderRangeIsWrittenAtOKAndShownAgain) {
  const SmallInt x = Listed("x", 3);
  const SmallInt top = Listed("top", 9);
  VariableRec& var = *MainBlock->Variable[x];
  var.Lower = -1;
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "3", x);
  auto dialog = Open(&item);
  dialog->SliderCBClick(true);
  dialog->SliderMinEdit = "top";
  dialog->SliderMaxEdit = "abc";
  EXPECT_FALSE(dialog->OKBtnClick());
  EXPECT_EQ(dialog->Focus, TextDialogField::SliderMax);
  EXPECT_TRUE(Played(PlayUnexpectedSound));
  // The lower limit is read and written before the upper one fails, so it stays bound to top
  // although OK was refused. Lower keeps its old -1 because the limit is now a variable.
  EXPECT_EQ(var.LowerVarNo, top);
  EXPECT_EQ(var.Lower, -1);

  dialog->SliderMinEdit = "abc";
  dialog->SliderMaxEdit = "20";
  EXPECT_FALSE(dialog->OKBtnClick());
  EXPECT_EQ(dialog->Focus, TextDialogField::SliderMin);
  // Here the lower limit fails first, and the upper one is not reached.
  EXPECT_NE(var.Upper, 20);

  dialog->SliderMinEdit = "0";
  dialog->SliderMaxEdit = "10";
  dialog->SliderWidthSpin = 150;
  dialog->SliderIntegerCB = true;
  dialog->SliderShowValueCB = false;
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  EXPECT_EQ(var.Lower, 0);
  // A plain number also clears the variable bound in the first try; otherwise the limit would go
  // on following top.
  EXPECT_EQ(var.LowerVarNo, 0);
  EXPECT_EQ(var.Upper, 10);
  ASSERT_TRUE(item.Slider);
  EXPECT_EQ(item.Slider->Width, 150);
  EXPECT_TRUE(item.Slider->IntegersOnly);
  EXPECT_FALSE(item.SliderShowValue);

  dialog = Open(&item);
  EXPECT_TRUE(dialog->SliderCB);
  EXPECT_EQ(dialog->SliderMinEdit, "0");
  EXPECT_EQ(dialog->SliderMaxEdit, "10");
  // Clearing the box drops the item's slider at OK.
  dialog->SliderCBClick(false);
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  EXPECT_FALSE(item.Slider);
}

TEST_F(TextItemDialogTest, SliderBoxWithoutAVariableReadsNothing) {
  auto dialog = Open(nullptr);
  // Old text, to show that opening the slider box without a variable empties the fields instead of
  // leaving them or reading limits from nowhere.
  dialog->SliderMinEdit = "old";
  dialog->SliderCBClick(true);
  EXPECT_TRUE(dialog->SliderBoxVisible);
  EXPECT_EQ(dialog->SliderMinEdit, "");
  EXPECT_EQ(dialog->SliderMaxEdit, "");
}

// The buttons follow the slider box, and the tab order controls stand
// under "Format display", wherever the kind put them.
TEST_F(TextItemDialogTest, TheControlsMoveWithTheSliderBoxAndTheKind) {
  const TextDialogLayout designed = DesignedTextDialogLayout();
  // The designed layout has the slider box open, so with the box closed everything below it stands
  // higher by this height and the window is shorter by the same amount.
  const std::int32_t box = RectHeight(designed.SliderBox);
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "3", Listed("x", 3));
  auto dialog = Open(&item);
  const TextDialogLayout& l = dialog->Layout;
  EXPECT_EQ(l.OKBtn.Top, designed.OKBtn.Top - box);
  EXPECT_EQ(l.ClientHeight, designed.ClientHeight - box);
  EXPECT_EQ(l.TabEdit.Top, l.DrawSubsB.Top + 18);
  EXPECT_EQ(l.TabLabel.Top, l.DrawSubsB.Top + 21);
  // Each state is set twice in a row. A repeated click must not move the controls a second time.
  for (const bool open : {true, true, false, false}) {
    SCOPED_TRACE(open);
    dialog->SliderCBClick(open);
    EXPECT_EQ(l.OKBtn.Top, open ? designed.OKBtn.Top : designed.OKBtn.Top - box);
    EXPECT_EQ(l.ClientHeight, open ? designed.ClientHeight : designed.ClientHeight - box);
    for (const TRect* button : {&l.Apply, &l.DeleteBtn, &l.CancelBtn}) {
      EXPECT_EQ(button->Top, l.OKBtn.Top);
      EXPECT_EQ(RectHeight(*button), RectHeight(l.OKBtn));
    }
  }
  // Pushed out of place on purpose; the next click has to compute their places from "Format
  // display" again, not shift them from where they stand.
  MoveTop(dialog->Layout.TabEdit, 300);
  MoveTop(dialog->Layout.TabLabel, 300);
  dialog->ShowUnitsBClick(false);
  EXPECT_EQ(l.TabEdit.Top, l.DrawSubsB.Top + 18);
  EXPECT_EQ(l.TabLabel.Top, l.DrawSubsB.Top + 21);
}

TEST_F(TextItemDialogTest, ANameUnderlinesTheLabelsItBinds) {
  DiagramTextRec& item = AddText(DiagTextType::justtext, "x");
  auto dialog = Open(&item);
  EXPECT_FALSE(dialog->BoundLabelsUnderlined);
  // Goes through the change event, unlike an assignment to NameEdit, since the underlining follows
  // the typing and does not wait for OK.
  dialog->NameEditChange("Pump");
  EXPECT_TRUE(dialog->BoundLabelsUnderlined);
  ASSERT_TRUE(dialog->OKBtnClick());
  dialog.reset();
  dialog = Open(&item);
  EXPECT_EQ(dialog->NameEdit, "Pump");
  EXPECT_TRUE(dialog->BoundLabelsUnderlined);
  dialog->NameEditChange("");
  EXPECT_FALSE(dialog->BoundLabelsUnderlined);
}

TEST_F(TextItemDialogTest, TheTextColourBoxSetsTheCustomColours) {
  DiagramTextRec& item = AddText(DiagTextType::justtext, "x");
  auto dialog = Open(&item);
  // The colour list is shared by the whole program, so it is kept here and put back at the end.
  const auto saved = CustomColors;
  dialog->TextColorBoxMouseUp();
  ASSERT_EQ(CustomColors.size(), 16u);
  EXPECT_EQ(CustomColors.front(), "ColorA=000000");
  EXPECT_EQ(CustomColors[3], "ColorD=408000");
  EXPECT_EQ(CustomColors.back(), "ColorP=4080FF");
  CustomColors = saved;
}

TEST(TextEntryAids, TheSymbolGridInsertsItsCodesAtTheCaret) {
  struct Case {
    int row, cell;
    const char* text;
    std::int32_t caret;
  };
  const Case cases[] = {{1, 1, "abc\\sa\\def", 7},
                        {2, 24, "abc\\sW\\def", 7},
                        {3, 2, "abc\\s\xA5\\def", 7},
                        {3, 7,
                         "abc\xB0"
                         "def",
                         4},
                        {3, 22, "abc\\.def", 5},
                        {3, 23, "abc\\_def", 5},
                        {3, 24, "abc\\^def", 5}};
  for (const Case& c : cases) {
    std::string text = "abcdef";
    EXPECT_EQ(InsertSymbolCode(text, 3, c.row, c.cell), c.caret) << c.row << "/" << c.cell;
    EXPECT_EQ(text, c.text);
  }
}

// A cell is 18 pixels at 96 dots per inch and grows in proportion, so 18 * 144 / 96 = 27. Pixels
// count from 1: 18 is still in the first cell and 19 in the second. Six cells make a row, so the
// first cell of row two is 7 and the last of row four is 24. Outside the grid there is no cell.
TEST(TextEntryAids, GridCellsFollowTheScreenResolution) {
  EXPECT_EQ(SymbolCellSize(96), 18);
  EXPECT_EQ(SymbolCellSize(144), 27);
  EXPECT_EQ(SymbolCellAt(1, 1, 96), 1);
  EXPECT_EQ(SymbolCellAt(18, 1, 96), 1);
  EXPECT_EQ(SymbolCellAt(19, 1, 96), 2);
  EXPECT_EQ(SymbolCellAt(6 * 18, 4 * 18, 96), 24);
  EXPECT_EQ(SymbolCellAt(1, 19, 96), 7);
  EXPECT_FALSE(SymbolCellAt(6 * 18 + 1, 5, 96));
  EXPECT_FALSE(SymbolCellAt(5, 4 * 18 + 1, 96));
  EXPECT_FALSE(SymbolCellAt(0, 5, 96));
}

TEST(TextEntryAids, SubscriptsAndAccentKeywords) {
  std::string text = "x2";
  // The numbers are the start and the length of the selection. With length 0 there is nothing to
  // wrap, and no empty pair of codes is left in the text.
  WrapSelection(text, 1, 0, false);
  EXPECT_EQ(text, "x2");
  WrapSelection(text, 1, 1, false);
  EXPECT_EQ(text, "x\\d2\\");
  text = "x2";
  WrapSelection(text, 1, 1, true);
  EXPECT_EQ(text, "x\\u2\\");

  // The flag is true only for the bar, hat and tilde. Letter case does not matter. In "x_dot_dot"
  // only the first keyword is replaced, and the rest stays as text.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"x_dot", "x\\.", false},
      {"x_dot_dot", "x\\._dot", false},
      {"v_ddot", "v\\:", false},
      {"v_bar", "v\\_", true},
      {"a_HAT", "a\\^", true},
      {"a_tilde", "a\\~", true},
      {"a|star|plus|minus", "a*+-", false},
  };
  for (const auto& [before, after, remeasure] : cases) {
    std::string t = before;
    EXPECT_EQ(ReplaceAccentKeywords(t), remeasure) << before;
    EXPECT_EQ(t, after);
  }
}

TEST_F(TextItemDialogTest, OKTurnsAccentKeywordsIntoCodes) {
  DiagramTextRec& item = AddText(DiagTextType::justtext, "x");
  item.theRect = {10, 10, 40, 30};
  auto dialog = Open(&item);
  // A bar is one of the keywords for which ReplaceAccentKeywords asks for a new measurement, so
  // the bottom edge of 30 must not survive OK.
  dialog->TextEdit = "v_bar";
  ASSERT_TRUE(dialog->OKBtnClick());
  EXPECT_EQ(item.theText, "v\\_");
  EXPECT_EQ(item.theRect.Bottom, NotMeasured);
}

}  // namespace
}  // namespace zol::test
