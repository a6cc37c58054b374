// Drop-down lists and sliders of the Diagram window without a display: the
// slider's mapping onto its variable's limits, the drop-down's entries and
// entries file, the entry commands, the typeset entries, the statements an
// entry gives, and Tab and commit over the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "diagram/drop_down_entries.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_drop_down.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/diagram_slider.h"
#include "windows/diagram/diagram_text_drawing.h"
#include "windows/diagram/drop_down_drawing.h"

namespace zol::test {
namespace {

// The text item dialog as the window would open it.
class TextDialogRecordingModel : public DiagramModel {
 public:
  // Keeps the addresses, so a test can tell which item was opened and not just how often.
  std::vector<DiagramTextRec*> dialogs;
  void OpenTextItemDialog(DiagramWindowState&, DiagramTextRec& item) override {
    dialogs.push_back(&item);
  }
};

class DropDownTest : public DiagramFixture {
 protected:
  RecordingShell shell;
  // Put into the window slot after the base SetUp has run, so it is the installed model whatever
  // the base did; tests must go through recording or Window() to reach the right window.
  TextDialogRecordingModel recording;
  int repaints = 0;

  // Answers without a display and counts the Refresh calls. Its pointer has no initial value, so
  // it must be set before the model gets the view.
  struct CountingView : DiagramView {
    int* repaints;
    void ShowWindow(DiagramWindowState&, bool) override {}
    void HideWindow(DiagramWindowState&) override {}
    void Refresh(DiagramWindowState&) override { ++*repaints; }
    void ActivateNextDocumentWindow() override {}
    bool ActiveAndMaximized(const DiagramWindowState&) override { return false; }
    void WindowGone(DiagramWindowState&) override {}
  } view;

  void SetUp() override {
    DiagramFixture::SetUp();
    SetWindow<DiagramWindow>(&recording);
    view.repaints = &repaints;
    recording.SetView(&view);
    // Set by hand because this view's ShowWindow does nothing.
    recording.MainWindow().Visible = true;
    recording.MainWindow().WindowCanvas = &canvas;
    UseDiagramInput = true;
    DiagramShells().Set(&shell);
  }
  void TearDown() override {
    // View and shell are members of the fixture while their users keep raw pointers, so both are
    // unhooked before the base tears down the rest.
    recording.SetView(nullptr);
    DiagramShells().Set(nullptr);
    Diagram.TextList.clear();
    FormatInfo.ShowSubscripts = true;
    DiagramFixture::TearDown();
  }
  DiagramWindowState& Window() { return recording.MainWindow(); }

  // Adds an input item with a drop-down. A chosen of -1 means no choice and leaves the text empty;
  // otherwise it must be a valid index into entries, because the item's text is taken from that
  // entry.
  DiagramTextRec& ListItem(SmallInt varNo, std::vector<std::string> entries, int chosen) {
    DiagramTextRec& item = AddText(DiagTextType::inputvar, "", varNo);
    item.DropDown.emplace();
    item.DropDown->Entries = std::move(entries);
    item.DropDown->ItemIndex = chosen;
    if (chosen >= 0) item.SetText(item.DropDown->ChosenText());
    return item;
  }
};

// --- Sliders ---------------------------------------------------------------

TEST_F(DropDownTest, SliderPositionsMapOntoTheLimits) {
  // Positions run from -100 to 100 and map linearly: lower + (position + 100) / 200 * (upper -
  // lower). For position -50 with limits 0 and 10 that is 50 / 200 * 10 = 2.5. With integers only,
  // position 0 with an upper limit of 5 gives 2.5, which becomes 2.
  struct Row {
    const char* what;
    int position;
    Extended upper;
    bool integers;
    Extended expected;
  };
  const Row rows[] = {{"middle", 0, 10, false, 5},
                      {"lower end", -100, 10, false, 0},
                      {"upper end", 100, 10, false, 10},
                      {"2.5 rounds to even", 0, 5, true, 2},
                      {"a quarter", -50, 10, false, 2.5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row gets a new block and an empty text list, so no value or limit leaks over from the
    // row before.
    Diagram.TextList.clear();
    BlockList.clear();
    CreateMainBlock();
    const SmallInt L = AddVariable("L", 7);
    MainBlock->Var(L)->Lower = 0;
    MainBlock->Var(L)->Upper = row.upper;
    // The guess 3 matches none of the expected values, so a slider that wrote Guess as well would
    // be noticed.
    MainBlock->Var(L)->Guess = 3;
    DiagramTextRec& item = AddText(DiagTextType::inputvar, "7", L);
    TSlider slider(recording, Window(), item);
    slider.Setup(L);
    slider.State().IntegersOnly = row.integers;
    slider.DoChange(row.position);
    EXPECT_NEAR(static_cast<double>(MainBlock->Var(L)->Value), static_cast<double>(row.expected),
                1e-15);
    EXPECT_EQ(MainBlock->Var(L)->Guess, 3) << "only Value is written";
  }
}

TEST_F(DropDownTest, SliderHintLimitVariablesAndNoLimit) {
  const SmallInt M = AddVariable("M", 0);
  const SmallInt L = AddVariable("L", 7);
  VariableRec& var = *MainBlock->Var(L);
  var.Lower = 0;
  var.Upper = 10;
  // Two decimals decide the hint's text: the middle of 0 and 10 is shown as 5.00.
  var.DisplayF = {FixedDecimal, 2};
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "7", L);
  TSlider slider(recording, Window(), item);
  slider.Setup(L);

  // The hint stands in for the value when the item does not show it, and goes away once
  // SliderShowValue is on.
  item.SliderShowValue = false;
  slider.DoChange(0);
  EXPECT_TRUE(slider.State().ShowHint);
  EXPECT_EQ(slider.State().Hint, "5.00");
  item.SliderShowValue = true;
  slider.DoChange(0);
  EXPECT_FALSE(slider.State().ShowHint);

  // The lower end follows M's value at every move.
  var.LowerVarNo = M;
  // M is changed after Setup and without telling the slider; position -100 must still give 4,
  // although Lower itself stays 0.
  MainBlock->Var(M)->Value = 4;
  slider.DoChange(-100);
  EXPECT_EQ(var.Value, 4);

  // No lower limit: nothing is written.
  var.LowerVarNo = 0;
  // With the limit variable taken away the constant counts again, and minus infinity stands for no
  // limit. The position at the upper end would otherwise have written 10 over the 7.
  var.Lower = -InfinityValue;
  var.Value = 7;
  slider.DoChange(100);
  EXPECT_EQ(var.Value, 7);
}

TEST_F(DropDownTest, SliderDesignModeDragAndDialogs) {
  const SmallInt L = AddVariable("L", 5);
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "5", L);
  item.theRect = {40, 60, 140, 80};
  DiagramTextRec& other = AddText(DiagTextType::justtext, "note");
  // Selected beforehand to show that pressing the slider drops the earlier selection and leaves
  // the slider's item as the selected one.
  other.Selected = true;
  TSlider slider(recording, Window(), item);
  slider.Setup(L);
  ASSERT_TRUE(Window().DesignMode());

  // The last two numbers of each position drive the drag: 510 - 500 = 10 and 320 - 300 = 20 take
  // the item from (40, 60) to (50, 80). The first two stay the same here and do not enter the
  // result.
  slider.LeftButtonDown({5, 5, 500, 300});
  EXPECT_TRUE(item.Selected);
  EXPECT_FALSE(other.Selected) << "the window's selection is cleared";
  EXPECT_EQ(Window().ActionPanel, "L slider ");
  EXPECT_EQ(slider.MouseMove({5, 5, 510, 320}), DiagramCursor::Arrow);
  const int before = repaints;
  slider.LeftButtonUp();
  EXPECT_EQ(item.theRect.Left, 50);
  EXPECT_EQ(item.theRect.Top, 80);
  EXPECT_GT(repaints, before) << "every window is repainted";

  // With no button down the first two numbers choose the cursor: (97, 19) is close enough to the
  // lower right corner for sizing, while (90, 19) is too far to the left.
  EXPECT_EQ(slider.MouseMove({97, 19, 0, 0}), DiagramCursor::SizeNWSE);
  EXPECT_EQ(slider.MouseMove({90, 19, 0, 0}), DiagramCursor::Arrow);

  // Pressed once in design mode and once in use mode, so the two recorded items show that the
  // dialog opens in both.
  slider.RightButtonDown();
  UseMode(Window());
  slider.RightButtonDown();
  EXPECT_EQ(recording.dialogs, (std::vector<DiagramTextRec*>{&item, &item}));

  // Use mode: a press updates the model.
  slider.LeftButtonDown({5, 5, 0, 0});
  EXPECT_EQ(shell.calls, std::vector<std::string>{"update"});
}

// --- Entries ---------------------------------------------------------------

TEST_F(DropDownTest, EntriesFromIdsAndBack) {
  EmptyStringPool();
  // The fillers take the first ids, so mixing up a string id with the small index 1 would show in
  // the results.
  for (int k = 0; k < 10; ++k) InternString("filler " + std::to_string(k));
  const std::int32_t a = InternString("Water"), b = InternString("Air"), c = InternString("R134a");
  DiagramTextRec item;
  item.DropDown.emplace();
  item.DropDownIndex = 1;
  // Every id is followed by a blank, the last one too, because the blank is what ends a token.
  item.theText = std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " ";
  UnLoadtheText(item);
  EXPECT_EQ(item.DropDown->Entries, (std::vector<std::string>{"Water", "Air", "R134a"}));
  EXPECT_EQ(item.DropDown->ItemIndex, 1);
  // Value holds the string id of the chosen entry, here index 1, and not the index itself.
  EXPECT_EQ(item.Value, b);
  const std::string stored = item.theText;
  // Emptied so that LoadtheText has to build the id list again from the entries.
  item.theText.clear();
  LoadtheText(item);
  EXPECT_EQ(item.theText, stored);

  item.theText = std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
  UnLoadtheText(item);
  EXPECT_EQ(item.DropDown->Entries.size(), 2u) << "a last token without a blank is not read";
}

TEST_F(DropDownTest, EntriesFileLinesAndRereading) {
  // One input holds the edge cases: quotes around a line are removed, a lone quote is kept, empty
  // lines are dropped, and lines may end with or without a carriage return.
  EXPECT_EQ(DropDownEntryLines("'low'\r\n\r\n'\nhigh\n\n"),
            (std::vector<std::string>{"low", "'", "high"}));

  TempFolder folder;
  const std::string file = folder.Write("entries.txt", "A\r\nB\r\n");
  // Variable number 0 and no chosen entry: the list is tested apart from any variable, and the old
  // entry must give way to the file's lines.
  DiagramTextRec& item = ListItem(0, {"old"}, -1);
  // FileNo is the string pool id of the path, not the path itself.
  item.FileNo = static_cast<SmallInt>(InternString(file));
  TDropDown list(recording, Window(), item);
  list.DoEnter();
  EXPECT_EQ(list.State().Entries, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(list.State().ItemIndex, 0) << "with none chosen the first is chosen";

  // Read again only once the file's time changed.
  const auto time = std::filesystem::last_write_time(file);
  folder.Write("entries.txt", "C\r\n");
  // Writing the file may have changed its time, so the old one is put back: the content now
  // differs while the time does not, and the list must keep A and B.
  std::filesystem::last_write_time(file, time);
  list.DoEnter();
  EXPECT_EQ(list.State().Entries, (std::vector<std::string>{"A", "B"})) << "same time: not read";
  // Five seconds are well beyond the coarseness of file times, so the change is sure to be seen.
  std::filesystem::last_write_time(file, time + std::chrono::seconds(5));
  list.DoEnter();
  EXPECT_EQ(list.State().Entries, std::vector<std::string>{"C"});

  // When the file is gone the link is dropped, with FileNo going to 0, and the entries in memory
  // stay as they are.
  std::filesystem::remove(file);
  list.State().Entries = {"kept"};
  list.DoEnter();
  EXPECT_EQ(item.FileNo, 0);
  EXPECT_EQ(list.State().Entries, std::vector<std::string>{"kept"});
}

TEST_F(DropDownTest, FontAndWidth) {
  // A fractional colour value is turned into a whole number: 255.4 becomes 255. Once ColorVarNo is
  // set, this value overrides the item's own TextColor.
  const SmallInt colour = AddVariable("C", 255.4);
  DiagramTextRec& item = ListItem(0, {"ab", "abcdef"}, 0);
  item.SizeNo = -14;
  item.TextColor = 0x123456;
  TDropDown list(recording, Window(), item);
  list.Setup();
  EXPECT_EQ(list.State().FontHeight, -14);
  EXPECT_EQ(list.State().TextColor, 0x123456u);
  item.ColorVarNo = colour;
  list.SetFont();
  EXPECT_EQ(list.State().TextColor, 255u);
  list.SettheWidth(canvas);
  // The longest entry sets the width: abcdef has 6 characters, and 28 pixels are added to them.
  EXPECT_EQ(list.State().Width, 6 * RecordingCanvas::CharWidth + 28);
}

// --- Entry commands ----------------------------------------------------------

TEST_F(DropDownTest, ChoosingAnEntryTurnsItemsAndUpdatesOnce) {
  const SmallInt X = AddVariable("X", 1234.5);
  const SmallInt Y = AddVariable("Y", 2);
  const SmallInt M = AddVariable("M$", 0);
  MainBlock->Var(M)->isStringVar = true;
  MainBlock->Var(X)->DisplayF = {FixedDecimal, 1};
  DiagramTextRec& x = AddText(DiagTextType::outputvar, "", X);
  DiagramTextRec& y = AddText(DiagTextType::inputvar, "2", Y);
  // A name with =? marks an item that is an input while its entry is chosen. Entry 0 is chosen, so
  // Y starts as input; moving to entry 1 must turn Y into an output and X into an input.
  DiagramTextRec& item = ListItem(M, {"A // Y=?", "B // X=?"}, 0);
  UseMode(Window());
  const int before = repaints;

  TDropDown(recording, Window(), item).DoChange(1);
  EXPECT_EQ(y.TextType, DiagTextType::outputvar);
  EXPECT_EQ(x.TextType, DiagTextType::inputvar);
  EXPECT_EQ(x.theText, "1234.5") << "no thousands separator";
  EXPECT_EQ(Window().EditText, "1234.5");
  EXPECT_EQ(x.Value, 1234.5L);
  // Two items change their type, yet the model is updated just once, and shown after that.
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"update", "show"}));
  EXPECT_GT(repaints, before);
  EXPECT_EQ(item.theText, "B // X=?") << "the commit wrote the item";
  EXPECT_EQ(MainBlock->Var(M)->Value, 0) << "but not the variable";
}

TEST_F(DropDownTest, PlainEntriesWriteTheVariableWithoutUpdate) {
  const SmallInt M = AddVariable("M$", 0);
  MainBlock->Var(M)->isStringVar = true;
  DiagramTextRec& item = ListItem(M, {"Steel", "Copper"}, 0);
  const int before = repaints;
  TDropDown(recording, Window(), item).DoChange(1);
  // A string variable's value is a pool id, so it is cast back to an integer to look up the text.
  // Unlike in the test before, the entries carry no commands, and the variable is written at once.
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(MainBlock->Var(M)->Value)), "Copper");
  EXPECT_GT(repaints, before);
  EXPECT_TRUE(shell.calls.empty());

  // A command naming a variable without an item in this window does nothing.
  const SmallInt Z = AddVariable("Z", 1);
  // The last argument puts the item into window 1, so Z has no item in the main window; Q was
  // never created. Both names must be passed over without an effect.
  DiagramTextRec& elsewhere = AddText(DiagTextType::outputvar, "", Z, 1);
  TDropDown(recording, Window(), item).ApplyEntryCommands("x // Z=?; Q=?", true);
  EXPECT_EQ(elsewhere.TextType, DiagTextType::outputvar);
}

// --- Typeset entries ----------------------------------------------------------

// The text and font lines of one entry drawn at (10, 20) in font 1, size 12.
std::vector<std::string> Fancy(DiagramModel& model, RecordingCanvas& canvas,
                               const std::string& text, int* width = nullptr) {
  // The canvas keeps adding to its log, so it is emptied first and the result holds the lines of
  // this one entry.
  canvas.Lines.clear();
  const int w =
      doFancyDraw(model.MainWindow(), canvas, {1, 12, 0, 0x000000FF}, text, {10, 20, 10, 20});
  if (width) *width = w;
  std::vector<std::string> lines;
  for (const std::string& line : canvas.Lines)
    if (line.rfind("text", 0) == 0 || line.rfind("font", 0) == 0 || line.rfind("ellipse", 0) == 0)
      lines.push_back(line);
  return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

TEST_F(DropDownTest, FancyDrawTable) {
  UseMode(Window());
  // Subscripts and superscripts take size 10 (12 - 2); a subscript sits
  // 3H/8 = 3 lower (H = 10), a superscript 10 div 4 = 2 higher.
  struct Row {
    const char* text;
    std::vector<std::string> wanted;
  };
  // A character is 6 wide, so what follows the first letter starts at 10 + 6 = 16; a subscript
  // lies at 20 + 3 = 23 and a superscript at 20 - 2 = 18. Quoted text is drawn as it stands, names
  // such as ALPHA become one character in font 8, and text from the double slash on is left out.
  const Row rows[] = {
      {"x_1", {"text 10 20 1 1 'x'", "font 1 1 10 0 0 0 0", "text 16 23 1 1 '1'"}},
      {"x^2", {"text 10 20 1 1 'x'", "text 16 18 1 1 '2'"}},
      {"x_INFINITY", {"text 10 20 1 1 'x'", "font 8 1 10 0 0 0 0", "text 16 23 1 1 '\xA5'"}},
      {"'a_b'", {"text 10 20 1 1 'a_b'"}},
      {"??", {"text 10 20 1 1 ' '"}},
      {"Steel//k=45", {"text 10 20 1 1 'Steel'"}},
      {"ALPHA_1", {"font 8 1 12 0 0 0 0", "text 10 20 1 1 'a'", "text 16 23 1 1 '1'"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const std::vector<std::string> lines = Fancy(recording, canvas, row.text);
    // Looks only for the wanted lines, so further font changes in the log do not fail a row.
    for (const std::string& wanted : row.wanted) EXPECT_TRUE(Holds(lines, wanted)) << wanted;
    for (const std::string& line : lines)
      EXPECT_EQ(line.find("//"), std::string::npos) << "the commands are never shown";
  }

  // Dots: a capital's dot is one pixel higher than a small letter's; two
  // dots for _DDOT.
  const auto dots = [&](const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : Fancy(recording, canvas, text))
      if (line.rfind("ellipse", 0) == 0) found.push_back(line);
    return found;
  };
  // The dot is 4 pixels wide, from 11 to 15, and so centred at 13, the middle of a 6-pixel
  // character that starts at 10.
  EXPECT_EQ(dots("T_DOT"), std::vector<std::string>{"ellipse 11 18 15 22"});
  EXPECT_EQ(dots("t_DOT"), std::vector<std::string>{"ellipse 11 19 15 23"});
  EXPECT_EQ(dots("x_DDOT").size(), 2u);

  int width = 0;
  Fancy(recording, canvas, "abc", &width);
  // Three characters and 2 further pixels; the width is the function's return value and not a
  // logged line.
  EXPECT_EQ(width, 3 * RecordingCanvas::CharWidth + 2);
}

TEST_F(DropDownTest, FancyDrawGreyInDesignModeAndPlainLists) {
  canvas.Lines.clear();
  // The window is still in design mode here, so the red passed in must give way to grey.
  doFancyDraw(Window(), canvas, {1, 12, 0, 0x000000FF}, "x", {0, 0, 0, 0});
  EXPECT_TRUE(Holds(canvas.Lines, "textcolor 00808080"));

  // Justification 0: entries drawn and measured as they stand.
  DiagramTextRec& item = ListItem(0, {"x_1", "abcd"}, 0);
  TDropDown list(recording, Window(), item);
  list.Setup();
  canvas.Lines.clear();
  list.DrawItem(canvas, 0, {0, 0, 100, 16});
  // The underscore is drawn as a plain character, 2 pixels in from the left and top edges of the
  // entry's rectangle.
  EXPECT_TRUE(Holds(canvas.Lines, "text 2 2 1 1 'x_1'"));
  list.SettheWidth(canvas);
  EXPECT_EQ(list.State().Width, 4 * RecordingCanvas::CharWidth + 28);
}

// --- The item drawn around its control -------------------------------------

bool HoldsPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  // For lines whose beginning alone is checked, such as a box whose right and bottom edges do not
  // matter to the test.
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// The drop-down's label stands left of the list and the slider's above the
// slider; neither item draws a value box, and a picture shows the chosen
// entry in a framed box, owner-drawn entries without their commands.
TEST_F(DropDownTest, ItemsDrawTheirLabelsAroundTheirControls) {
  UseMode(Window());
  const SmallInt M = AddVariable("M$", 0);
  MainBlock->Var(M)->isStringVar = true;
  DiagramTextRec& list = ListItem(M, {"Steel", "Copper // k=400"}, 1);
  // Right and bottom are left unmeasured on purpose: painting has to fill them in, and the checks
  // below read them back.
  list.theRect = {30, 40, NotMeasured, NotMeasured};
  list.ShowVar = true;
  list.DropDown->Width = 80;
  list.DropDown->Height = 22;
  const SmallInt L = AddVariable("L", 5);
  MainBlock->Var(L)->Lower = 0;
  MainBlock->Var(L)->Upper = 10;
  DiagramTextRec& slid = AddText(DiagTextType::inputvar, "5", L);
  slid.theRect = {30, 120, NotMeasured, NotMeasured};
  slid.ShowVar = true;
  slid.Opaque = false;
  // The TSlider is a temporary, but what Setup makes is kept in the item, so the slider is still
  // there for the painting.
  TSlider(recording, Window(), slid).Setup(L);

  canvas.Lines.clear();
  recording.FormPaint(Window(), canvas);
  const int C = RecordingCanvas::CharWidth;
  EXPECT_TRUE(Holds(canvas.Lines, "text 30 40 1 1 'M$= '"));
  // The label is 4 characters long with its blank, so the list begins 4 characters right of 30;
  // its 22 pixels of height are centred on the text line.
  EXPECT_EQ(list.DropDown->Left, 30 + 4 * C);
  EXPECT_EQ(list.DropDown->Top, 40 + (RecordingCanvas::LineHeight - 22) / 2);
  EXPECT_EQ(list.theRect.Right, 30 + 4 * C + 80);
  // "L = 5" (T = 5 characters) centred over the 100 pixels of the slider.
  const int labelTop = 120 - (slid.SizeNo + 3);
  EXPECT_TRUE(Holds(canvas.Lines, "text " + std::to_string(30 + (100 - 5 * C) / 2) + " " +
                                      std::to_string(labelTop) + " 1 1 'L = 5'"));
  EXPECT_EQ(slid.theRect.Left, 30);
  EXPECT_EQ(slid.theRect.Top, 120);
  // The item's own rectangle covers the 5 characters of the label and not the 100-pixel slider,
  // which is why the window's extent is checked separately: 30 + 100 = 130.
  EXPECT_EQ(slid.theRect.Right, 30 + 5 * C);
  EXPECT_GE(Window().MinMax.Right, 130) << "the slider widens the extent";
  EXPECT_FALSE(HoldsPrefix(canvas.Lines, "rect ")) << "no value box";

  // With Hidden set and the value switched off, the slider's item no longer counts as shown, while
  // the list next to it is unaffected.
  slid.SliderShowValue = false;
  slid.Hidden = true;
  canvas.Lines.clear();
  recording.FormPaint(Window(), canvas);
  EXPECT_FALSE(TextItemShown(Window(), slid));
  EXPECT_TRUE(TextItemShown(Window(), list));

  // A picture has no live controls, so from here on painting must draw the chosen entry itself.
  Window().doJPG = true;
  canvas.Lines.clear();
  recording.FormPaint(Window(), canvas);
  // 30 for the item, 4 characters of label and 6 pixels inside the box; the box itself starts 6
  // pixels further left and 3 pixels above the text, at 40 - 3 = 37.
  const int entryLeft = 30 + 4 * C + 6;
  EXPECT_TRUE(
      Holds(canvas.Lines, "text " + std::to_string(entryLeft) + " 40 1 1 'Copper // k=400'"));
  EXPECT_TRUE(HoldsPrefix(canvas.Lines, "rect " + std::to_string(entryLeft - 6) + " 37 "));
  list.Justification = 1;
  // Together with the justification of 1 this switches to typeset drawing: the text moves to 2
  // pixels inside the box, and the commands after the double slash disappear.
  list.DropDown->OwnerDrawn = true;
  canvas.Lines.clear();
  recording.FormPaint(Window(), canvas);
  Window().doJPG = false;
  EXPECT_TRUE(
      HoldsPrefix(canvas.Lines, "text " + std::to_string(entryLeft - 6 + 2) + " 39 1 1 'Copper"));
  for (const std::string& line : canvas.Lines) EXPECT_EQ(line.find("k=400"), std::string::npos);
}

// --- Statements, commit and Tab --------------------------------------------------

TEST_F(DropDownTest, AnEntryGivesItsStatementsWithoutTheAskedOnes) {
  const SmallInt F = AddVariable("F$", 0);
  MainBlock->Var(F)->isStringVar = true;
  MainBlock->Var(F)->InUse = 0;
  // The entry carries two statements split by a semicolon; the one ending in =? is only asked for,
  // so F$='Water' alone is collected.
  ListItem(F, {"Water // F$='Water'; T=300 =?"}, 0);
  EXPECT_EQ(CollectedStatements(), std::vector<std::string>{"F$='Water'"});
}

TEST_F(DropDownTest, TabWalksIntoAndOutOfADropDownAndItsCommitWritesTheItemOnly) {
  const SmallInt A = AddVariable("A", 1);
  const SmallInt M = AddVariable("M$", 0);
  const SmallInt B = AddVariable("B", 2);
  MainBlock->Var(M)->isStringVar = true;
  // The three items are added in the order in which Tab is expected to visit them: edit,
  // drop-down, edit.
  DiagramTextRec& a = AddText(DiagTextType::inputvar, "1", A);
  DiagramTextRec& list = ListItem(M, {"Steel", "Copper"}, 0);
  DiagramTextRec& b = AddText(DiagTextType::inputvar, "2", B);
  UseMode(Window());
  Window().SelectedText = &a;
  recording.LoadShow(Window());
  recording.RespondtoTabKey(Window());
  // A drop-down takes the focus as the active control and the edit field is hidden; the next Tab
  // brings the edit field back on the following item.
  EXPECT_EQ(Window().ActiveControl, &list);
  EXPECT_FALSE(Window().EditVisible);
  recording.RespondtoTabKey(Window());
  EXPECT_EQ(Window().SelectedText, &b);
  EXPECT_TRUE(Window().EditVisible);

  // The choice is changed directly, without DoChange, so that UnloadHide alone accounts for what
  // is written: the item gets its text and string id, and the variable keeps 0.
  list.DropDown->ItemIndex = 1;
  Window().ETextPtr = &list;
  EXPECT_TRUE(recording.UnloadHide(Window()));
  EXPECT_EQ(list.theText, "Copper");
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(list.Value)), "Copper");
  EXPECT_EQ(MainBlock->Var(M)->Value, 0);
}

TEST_F(DropDownTest, UndoBringsBackEntriesChoiceAndSliderWidth) {
  const SmallInt L = AddVariable("L", 1);
  DiagramTextRec& list = ListItem(0, {"a", "b"}, 1);
  DiagramTextRec& sliderItem = AddText(DiagTextType::inputvar, "1", L);
  TSlider(recording, Window(), sliderItem).Setup(L);
  sliderItem.Slider->Width = 120;
  recording.MakeBackup(Window());
  // Spoils every restored property after the backup, so that a restore which did nothing could not
  // pass.
  list.DropDown->Entries.clear();
  list.DropDown->ItemIndex = -1;
  sliderItem.Slider->Width = 60;
  recording.RestoreBackup(Window());
  // The items are fetched from the list again, because references taken before the restore need
  // not refer to the restored items.
  EXPECT_EQ(Diagram.TextList[0]->DropDown->Entries, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Diagram.TextList[0]->DropDown->ItemIndex, 1);
  EXPECT_EQ(Diagram.TextList[1]->Slider->Width, 120);
}

}  // namespace
}  // namespace zol::test
