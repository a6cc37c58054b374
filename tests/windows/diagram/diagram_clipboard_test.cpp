// Cut, Copy, Paste and Delete of a diagram window through the recording
// fake's clipboard, and the layouts of the three Diagram streams.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/clipboard_formats.h"
#include "core/program_flags.h"
#include "core/rich_text.h"
#include "diagram/diagram_items.h"
#include "files/diagram_text_records.h"
#include "plot/diagram_objects.h"
#include "plot/plot_picture_writer.h"
#include "tests/support/fixture.h"
#include "tests/support/metafile_fixture.h"
#include "tests/windows/diagram/diagram_dialog_hooks.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_clipboard_streams.h"

namespace zol::test {

namespace {

// Copies four bytes out of a stream in the machine's own byte order. The copy avoids reading
// through a misaligned pointer, since fields may lie at odd offsets. Nothing checks the range, so
// the caller must make sure that at + 4 lies within the stream.
std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::int32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// A picture writer that wraps any image in an 800 × 600 metafile.
class WrappingWriter : public PlotPictureWriter {
 public:
  // The argument is ignored, so the bytes a test puts on the clipboard as a bitmap need not be a
  // real image.
  std::optional<std::vector<std::uint8_t>> ImageToMetafile(const std::string&) override {
    return FilledRectangleMetafile(800, 600, 0xFF);
  }
};

// The view puts a picture of the size it is asked for on the clipboard.
class PictureView : public AnsweringView {
 public:
  // PictureFormats dereferences this, so SetUp must set it before the first copy.
  DiagramModel* model = nullptr;
  // Holds the dialog's answer in three states: unset takes the first format offered, an empty
  // string cancels, and other text names the format to paste.
  std::optional<std::string> pasteFormat;
  // The picture is replaced by its size as text, such as "110x130", so that a test can read from
  // the clipboard which extent the model worked out. A selection and the whole window are measured
  // by different model calls.
  std::vector<std::pair<std::string, std::string>> PictureFormats(DiagramWindowState& window,
                                                                  bool selection) override {
    const TRect size = selection ? model->SelectionExtent(window) : model->WholePictureSize(window);
    return {{MetafileClipboardFormat, std::to_string(size.Right - size.Left) + "x" +
                                          std::to_string(size.Bottom - size.Top)}};
  }
  std::optional<std::string> AskPasteFormat(DiagramWindowState&,
                                            const std::vector<std::string>& offered) override {
    // Recorded before the answer is chosen, so a cancelled dialog counts as asked too.
    asked.push_back("Paste Special");
    if (pasteFormat && pasteFormat->empty()) return std::nullopt;
    return pasteFormat ? pasteFormat : std::optional<std::string>(offered.front());
  }
};

}  // namespace

// Joins the model to the two fakes: the view answers dialogs and describes pictures, and the
// writer turns pasted images into metafiles. Both are members, so each test starts with fresh
// ones.
class DiagramClipboard : public HookedDiagramTest<PictureView> {
 protected:
  WrappingWriter writer;

  void SetUp() override {
    HookedDiagramTest::SetUp();
    view.model = &model;
    // The registry is global and keeps a pointer to a member of this fixture, which is why
    // TearDown has to clear it before the fixture goes.
    PlotPictureWriters().Set(&writer);
  }
  void TearDown() override {
    PlotPictureWriters().Set(nullptr);
    HookedDiagramTest::TearDown();
  }
  // An absent format gives an empty optional, which never equals a text, so comparing with "20x20"
  // also proves that the format is there.
  std::optional<std::string> Held(const char* type) { return FakeUI().ClipboardData(type); }
};

// Checks the bytes of the three streams at fixed offsets, then reads each stream back. The offsets
// matter on their own: a writer and a reader that were wrong in the same way would still agree
// with each other.
TEST_F(DiagramClipboard, StreamLayouts) {
  const SmallInt x = AddMainVariable("Pressure", 3);
  // Objects: a group holding a box and a text item, a picture, a poly-line.
  PlotObjectRec member;
  member.ObjectType = PlotObjecttype::PBox;
  member.theRect = {1, 2, 3, 4};
  auto group = std::make_shared<ObjectGroup>();
  group->Objects.push_back(std::make_unique<PlotObjectRec>(member));
  PlotObjectRec separator;
  separator.ObjectType = PlotObjecttype::TextSeparator;
  group->Objects.push_back(std::make_unique<PlotObjectRec>(separator));
  DiagramTextRec inGroup;
  inGroup.SetText("grouped");
  ByteWriter record;
  WriteDiagramTextRecord(record, inGroup);
  // A group keeps its text items as already written records, not as live text items, so the item
  // is serialized before it joins the group.
  group->TextRecords.push_back(record.TakeBytes());
  PlotObjectRec grouped;
  grouped.ObjectType = PlotObjecttype::PBox;
  grouped.AspectRatio = 0.5f;
  grouped.Group = group;
  PlotObjectRec picture;
  picture.ObjectType = PlotObjecttype::PMeta;
  picture.aMeta = FilledRectangleMetafile(10, 10, 0);
  PlotObjectRec& poly = AddPolyLineItem({{1, 2}, {3, 4}}, true);

  // The stream opens with a 4-byte count, so a field of the first record lies at 4 plus its offset
  // within the record.
  const std::vector<std::uint8_t> objects = WriteObjectList({&grouped, &picture, &poly});
  EXPECT_EQ(Int32At(objects, 0), 3);
  float ratio = 0;
  std::memcpy(&ratio, objects.data() + 4 + ObjectAspectRatioAt, 4);
  EXPECT_EQ(ratio, 0.5f);
  // Tested for being non-zero alone; the nested list itself follows straight after this record.
  EXPECT_NE(Int32At(objects, 4 + ObjectGroupListAt), 0);
  // The nested list: two objects and the text entry.
  EXPECT_EQ(Int32At(objects, 4 + ObjectImageSize), 3);
  const std::size_t nested = 4 + 2 * ObjectImageSize + TextImageSize;
  // In order: the count, the group's record, its nested list, the picture's record, the metafile
  // bytes, the poly-line's record and its points. The two points still take a block of 4000 bytes.
  const std::size_t expected = 4 + ObjectImageSize + nested + ObjectImageSize +
                               picture.aMeta->size() + ObjectImageSize + 4000;
  EXPECT_EQ(objects.size(), expected);
  const std::optional<ObjectItemList> read = ReadClipboardItems(objects);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 3u);
  ASSERT_TRUE((*read)[0]->Group);
  EXPECT_EQ((*read)[0]->Group->TextRecords.size(), 1u);
  EXPECT_EQ((*read)[1]->aMeta, picture.aMeta);
  EXPECT_EQ((*(*read)[2]->Pts)[1], (PlotPoint{3, 4}));

  // Text items: 390 bytes each, VarName at 331 upper-case; drop-down strings.
  ClipboardText text{AddTextItem(DiagTextType::inputvar, "p", x), {"low", "high"}, 80, {}};
  text.Item.VarName = "PRESSURE";
  const std::vector<std::uint8_t> texts = WriteTextList({text});
  // After the record come 8 bytes, then for each string a 4-byte length and its characters plus
  // one byte: "low" takes 4 + 4 and "high" 4 + 5. With a record of 390 bytes the whole is 4 + 390
  // + 8 + 8 + 9 = 419.
  EXPECT_EQ(texts.size(), 4 + TextImageSize + 8 + (4 + 4) + (4 + 5));
  // The name is stored with a leading length byte, 8 for PRESSURE, so its characters start one
  // byte further on.
  EXPECT_EQ(texts[4 + TextVarNameAt], 8);
  EXPECT_EQ(
      std::string(texts.begin() + 4 + TextVarNameAt + 1, texts.begin() + 4 + TextVarNameAt + 9),
      "PRESSURE");
  const auto readTexts = ReadTextList(texts);
  ASSERT_TRUE(readTexts.has_value());
  EXPECT_EQ((*readTexts)[0].DropDownStrings, (std::vector<std::string>{"low", "high"}));
  EXPECT_EQ((*readTexts)[0].DropDownWidth, 80);

  // Buttons: 850-byte records.
  ClipboardButton button;
  // HoldLeft and Left get different values so that mixing up the two fields would show.
  button.Button.HoldLeft = 33;
  button.Button.Left = 31;
  button.Button.Caption = "Go";
  button.Button.ButtonType = TButtonType::LinkBButton;
  button.Button.GlyphInd = TransparentGlyph;
  button.Button.Selected = true;
  const std::vector<std::uint8_t> buttons = WriteButtonList({button});
  // One button is the count and one record with nothing after it: 4 + 850 = 854 bytes.
  ASSERT_EQ(buttons.size(), 4 + ButtonImageSize);
  // Left is the first field of the record, so it follows the count directly.
  EXPECT_EQ(Int32At(buttons, 4), 31);
  EXPECT_EQ(buttons[4 + ButtonCaptionAt], 2);
  EXPECT_EQ(buttons[4 + ButtonGlyphIndAt], TransparentGlyph);
  EXPECT_EQ(buttons[4 + ButtonTypeAt], 1);
  EXPECT_EQ(Int32At(buttons, 4 + ButtonHoldLeftAt), 33);
  EXPECT_EQ(Int32At(buttons, 4 + ButtonCalcTableAt), 0);
  EXPECT_EQ(buttons[4 + ButtonSelectedAt], 1);
  const auto readButtons = ReadButtonList(buttons);
  ASSERT_TRUE(readButtons.has_value());
  ASSERT_EQ(readButtons->size(), 1u);
  const DiagramButtonRec& readButton = (*readButtons)[0].Button;
  EXPECT_EQ(readButton.Left, 31);
  EXPECT_EQ(readButton.HoldLeft, 33);
  EXPECT_EQ(readButton.Caption, "Go");
  EXPECT_EQ(readButton.ButtonType, TButtonType::LinkBButton);
  EXPECT_EQ(readButton.GlyphInd, TransparentGlyph);
  EXPECT_TRUE(readButton.Selected);
}

// A reader returns either the whole list or nothing, so a damaged stream cannot leave half its
// items behind. The cases cover counts too large, a stream shorter than its count, a string length
// past the end and groups nested too deeply.
TEST_F(DiagramClipboard, StreamsThatDoNotFitAreRefusedWhole) {
  // Takes the stream by value, so the original stays intact for the next case.
  const auto withCount = [](std::vector<std::uint8_t> stream, std::int32_t n) {
    std::memcpy(stream.data(), &n, 4);
    return stream;
  };
  PlotObjectRec box;
  const std::vector<std::uint8_t> objects = WriteObjectList({&box});
  // The largest 32-bit count: multiplied by a record size it would overflow 32 bits, so it has to
  // be refused before it is used as a size.
  EXPECT_FALSE(ReadClipboardItems(withCount(objects, 2147483647)));
  // A count off by just one: it promises two records where the bytes of one are present.
  EXPECT_FALSE(ReadClipboardItems(withCount(objects, 2)));
  EXPECT_FALSE(ReadClipboardItems({1, 2}));
  ClipboardText text{DiagramTextRec{}, {"abc"}, 10, {}};
  std::vector<std::uint8_t> texts = WriteTextList({text});
  EXPECT_FALSE(ReadTextList(withCount(texts, 2147483647)));
  // An L past the end.
  std::int32_t tooLong = 4000;
  // Skips the count, the record and the 8 bytes after it to reach the length of "abc", and
  // overwrites it with 4000.
  std::memcpy(texts.data() + 4 + TextImageSize + 8, &tooLong, 4);
  EXPECT_FALSE(ReadTextList(texts));
  ClipboardButton button;
  EXPECT_FALSE(ReadButtonList(withCount(WriteButtonList({button}), 2147483647)));

  // Groups deeper than 16 levels.
  PlotObjectRec inner;
  // Each pass wraps the previous object in one more group, so 17 passes leave 17 levels. The first
  // member of the result has 16 and must still be read, which pins the limit from both sides.
  for (int depth = 0; depth < 17; ++depth) {
    auto group = std::make_shared<ObjectGroup>();
    group->Objects.push_back(std::make_unique<PlotObjectRec>(inner));
    PlotObjectRec outer;
    outer.Group = group;
    inner = outer;
  }
  EXPECT_FALSE(ReadClipboardItems(WriteObjectList({&inner})));
  EXPECT_TRUE(ReadClipboardItems(WriteObjectList({&*inner.Group->Objects[0]})));

  // Pasted, a refused stream brings nothing of its kind; the others paste.
  FakeUI().CopyDataToClipboard(DiagramObjectsClipboardFormat,
                               std::string(reinterpret_cast<const char*>(objects.data()), 2));
  // Written afresh because the length inside texts was overwritten above.
  const std::vector<std::uint8_t> good = WriteTextList({text});
  FakeUI().CopyDataToClipboard(DiagramItemsClipboardFormat, std::string(good.begin(), good.end()));
  model.Paste(main);
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
  EXPECT_EQ(Diagram.TextList.size(), 1u);
}

// Runs as one sequence on one model: later steps build on the items and the clipboard left by
// earlier ones, so inserting or moving a step changes the counts and indexes checked after it.
TEST_F(DiagramClipboard, CopyCutPasteAndDelete) {
  // Nothing selected in an empty window: a picture of 20 × 20.
  EXPECT_EQ(model.CopytoClip(main), 0);
  EXPECT_EQ(Held(MetafileClipboardFormat), "20x20");

  // Only buttons selected: the buttons' type alone.
  auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  button.Selected = true;
  button.HoldLeft = 5;
  FakeUI().EmptyClipboard();
  model.CopytoClip(main);
  // Comparing the whole list of formats also proves that no picture is offered for a selection of
  // buttons.
  EXPECT_EQ(FakeUI().ClipboardFormats(), std::vector<std::string>{DiagramButtonsClipboardFormat});
  model.UnselectAll(main);

  // Items paste 10 right and down of the originals, selected, twice alike.
  const SmallInt x = AddMainVariable("x", 1);
  DiagramTextRec& bound = AddTextItem(DiagTextType::outputvar, "x", x);
  bound.theRect = {10, 10, 40, 30};
  bound.Selected = true;
  PlotObjectRec& box = AddObjectItem(PlotObjecttype::PBox, {50, 50, 90, 90});
  box.Selected = true;
  box.Locked = true;
  PlotObjectRec& poly = AddPolyLineItem({{100, 100}, {120, 140}}, true);
  poly.Selected = true;
  FakeUI().EmptyClipboard();
  model.CopytoClip(main);
  // The selection spans 10 to 120 across and 10 to 140 down, over the text, the box and the
  // poly-line: 110 by 130, with no margin added.
  EXPECT_EQ(Held(MetafileClipboardFormat), "110x130");
  model.UnselectAll(main);
  // Set by hand so that the check after the pastes shows that pasting marks the document as
  // changed.
  DocumentSaved = true;
  model.Paste(main);
  model.Paste(main);
  EXPECT_FALSE(DocumentSaved);
  ASSERT_EQ(Diagram.TextList.size(), 3u);
  EXPECT_EQ(Diagram.TextList[1]->theRect.Left, 20);
  EXPECT_EQ(Diagram.TextList[2]->theRect.Top, 20);
  EXPECT_TRUE(Diagram.TextList[2]->Selected);
  EXPECT_EQ(Diagram.TextList[2]->VarNo, x);
  // Two originals and two from each paste. Indexes 4 and 5 are the second paste, whose box lies at
  // 50 + 10 = 60, the same place as the first.
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 6u);
  EXPECT_EQ(DiagramObjects.ObjectList[4]->theRect.Left, 60);
  // The original was locked; the pasted copy is free to move.
  EXPECT_FALSE(DiagramObjects.ObjectList[4]->Locked);
  // A poly-line shifts by 5 in its own window, not by the 10 of other items: 100 becomes 105.
  EXPECT_EQ((*DiagramObjects.ObjectList[5]->Pts)[0], (PlotPoint{105, 105}));
  EXPECT_EQ(DiagramObjects.ObjectList[5]->theRect.Left, 105);
  // One Undo takes the second paste back.
  model.RestoreBackup(main);
  EXPECT_EQ(Diagram.TextList.size(), 2u);

  // In another window a poly-line lands on its points; the item binds to
  // a variable of its name, or to none.
  DiagramWindowState& child =
      *model.Window(AddHotArea("H", {0, 0, 5, 5}, 0).theForm->DiagramWindowNo);
  model.Paste(child);
  EXPECT_EQ((*DiagramObjects.ObjectList.back()->Pts)[0], (PlotPoint{100, 100}));
  // The clipboard still holds the item copied as "x". A new block with y added first shows that
  // the binding goes by name, without regard to case, and not by the variable number stored at the
  // copy.
  BlockList.clear();
  CreateMainBlock();
  AddMainVariable("y", 2);
  const SmallInt x2 = AddMainVariable("X", 3);
  model.Paste(main);
  EXPECT_EQ(Diagram.TextList.back()->VarNo, x2);
  BlockList.clear();
  CreateMainBlock();
  AddMainVariable("y", 2);
  model.Paste(main);
  // No variable has the name now, and 0 means bound to none.
  EXPECT_EQ(Diagram.TextList.back()->VarNo, 0);

  // An input item's drop-down list comes back with its entries, width and
  // choice; a slider with its width and whole-number setting, on the
  // item's variable, showing its value.
  model.UnselectAll(main);
  const SmallInt material = AddMainVariable("k", 400);
  DiagramTextRec& choice = AddTextItem(DiagTextType::inputvar, "k", material);
  choice.DropDownIndex = 1;
  DiagramDropDown& list = choice.DropDown.emplace();
  list.Entries = {"Steel", "Copper"};
  list.Width = 90;
  list.ItemIndex = 1;
  choice.Selected = true;
  const SmallInt t = AddMainVariable("t", 7.5L);
  MainBlock->Var(t)->Lower = 0;
  MainBlock->Var(t)->Upper = 10;
  DiagramTextRec& sliding = AddTextItem(DiagTextType::inputvar, "t", t);
  sliding.theRect = {30, 40, 80, 60};
  DiagramSlider& slider = sliding.Slider.emplace();
  slider.Width = 150;
  slider.VarNo = t;
  slider.IntegersOnly = true;
  sliding.Selected = true;
  FakeUI().EmptyClipboard();
  model.CopytoClip(main);
  model.UnselectAll(main);
  model.Paste(main);
  // The two items paste in the order they were copied, so the drop-down is last but one and the
  // slider last.
  const DiagramTextRec& pasted = **(Diagram.TextList.end() - 2);
  ASSERT_TRUE(pasted.DropDown.has_value());
  EXPECT_EQ(pasted.DropDown->Entries, (std::vector<std::string>{"Steel", "Copper"}));
  EXPECT_EQ(pasted.DropDown->Width, 90);
  EXPECT_EQ(pasted.DropDown->ItemIndex, 1);
  const DiagramTextRec& pastedSlider = *Diagram.TextList.back();
  ASSERT_TRUE(pastedSlider.Slider.has_value());
  EXPECT_FALSE(pastedSlider.DropDown.has_value());
  EXPECT_EQ(pastedSlider.Slider->Width, 150);
  EXPECT_TRUE(pastedSlider.Slider->IntegersOnly);
  EXPECT_EQ(pastedSlider.Slider->VarNo, t);
  // The slider's own Left was not set above; 40 is the item's left edge, 30, plus the 10 of a
  // paste.
  EXPECT_EQ(pastedSlider.Slider->Left, 40);
  EXPECT_EQ(pastedSlider.Slider->Position, 50);

  // A cut check box goes, and Paste does not bring it back.
  model.UnselectAll(main);
  auto& check = *Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
  check.Selected = true;
  FakeUI().EmptyClipboard();
  EXPECT_EQ(model.CuttoClip(main), 0);
  EXPECT_TRUE(Diagram.CheckButtonList.empty());
  model.Paste(main);
  EXPECT_TRUE(Diagram.CheckButtonList.empty());
}

// Follows one window through four pastes: a picture shrunk to fit, one at full size, a cancelled
// one and a text. The object count carries over from each to the next.
TEST_F(DiagramClipboard, PastedPicturesShrinkIntoTheWindow) {
  FakeUI().CopyDataToClipboard(BitmapClipboardFormat, "png bytes");
  model.Paste(main);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  const SmallRect r = DiagramObjects.ObjectList[0]->theRect;
  // 1.05 × 600 / 350 = 1.8: 800 × 600 becomes 444 × 333.
  EXPECT_EQ(r.Left, 20);
  EXPECT_EQ(r.Top, 20);
  // The shrunk picture starts at 20, 20, so its far edges are 20 + 444 = 464 and 20 + 333 = 353.
  EXPECT_EQ(r.Right, 464);
  EXPECT_EQ(r.Bottom, 353);
  EXPECT_EQ(view.asked, std::vector<std::string>{"Paste Special"});

  view.ctrl = true;
  model.Edit(EditCommand::Paste);
  // With Ctrl held the picture keeps its full width: 20 + 800 = 820.
  EXPECT_EQ(DiagramObjects.ObjectList.back()->theRect.Right, 820);

  // Cancelled: nothing is pasted.
  view.pasteFormat = "";
  model.Paste(main);
  EXPECT_EQ(DiagramObjects.ObjectList.size(), 2u);

  // Text chosen: a rich-text object over the client area holds it, taken
  // as plain text even where it reads like rich text.
  FakeUI().CopyTextToClipboard("{\\rtf1 two\r\nlines", true);
  view.pasteFormat = TextClipboardFormat;
  DocumentSaved = true;
  model.Paste(main);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 3u);
  const PlotObjectRec& text = *DiagramObjects.ObjectList.back();
  EXPECT_EQ(text.ObjectType, PlotObjecttype::PRTF);
  EXPECT_EQ(text.theRect.Left, 5);
  EXPECT_EQ(text.theRect.Top, 20);
  // The text's box is set by the client area, with margins of 5 left, 20 top, 20 right and 10
  // bottom, and not by the length of the text.
  EXPECT_EQ(text.theRect.Right, main.ClientWidth() - 20);
  EXPECT_EQ(text.theRect.Bottom, main.ClientHeight() - 10);
  ASSERT_TRUE(text.RichText.has_value());
  EXPECT_EQ(PlainText(ReadRichDocument(std::string(text.RichText->begin(), text.RichText->end()))),
            "{\\rtf1 two\r\nlines");
  EXPECT_FALSE(DocumentSaved);
}

}  // namespace zol::test
