// Diagram buttons as records of the Diagram windows section: every kind
// comes back from its record and is written again byte for byte, the
// reading rules of older versions, windows that do not exist, and the
// renumbering of the variables the buttons name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "compiler/model_reset.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/variable_lookup.h"
#include "diagram/diagram_items.h"
#include "files/diagram_section_scan.h"
#include "files/diagram_text_records.h"
#include "files/document_diagram_buttons.h"
#include "files/document_reader.h"
#include "files/document_window_positions.h"
#include "files/document_writer.h"
#include "tests/support/corpus_document.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The code under test works on globals such as Diagram, FormatInfo and CurrentFolder, so a test
// starts by resetting them. Without that, a button left behind by one test would be counted in the
// ButtonList of the next.
class DiagramButtonRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    ResetModel();
  }
};

// Gives one record as the bytes a document would hold. Comparing these bytes before and after a
// round trip also covers fields that no named expectation looks at.
std::vector<std::uint8_t> RecordBytes(const DiagramTextRec& record) {
  ByteWriter out;
  WriteDiagramTextRecord(out, record);
  return out.TakeBytes();
}

// The record as a reader decodes the bytes.
DiagramTextRec Decoded(const std::vector<std::uint8_t>& bytes, double version = 9.0) {
  ByteReader in(bytes);
  SectionScan scan(in, version);
  StoredTextRecord stored;
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this function
  // has to return a record.
  EXPECT_TRUE(ReadDiagramTextRecord(scan, stored));
  return DecodeTextRecord(stored, version);
}

// The common starting button. Its far edges follow as right 30 + 90 = 120 and bottom 40 + 28 = 68,
// the numbers the stored rectangle is checked against. The caption "Go" shows which kinds store a
// caption and which put something else in its place.
DiagramButtonRec Button(TButtonType type) {
  DiagramButtonRec b;
  b.ButtonType = type;
  b.Left = 30;
  b.Top = 40;
  b.Width = 90;
  b.Height = 28;
  b.Caption = "Go";
  return b;
}

// Sends the buttons of the table through StoredButtonRecord, the bytes, Decoded and
// MakeButtonFromRecord into Diagram.ButtonList, then turns the button it finds there into bytes
// again.
TEST_F(DiagramButtonRecords, EveryKindComesBackAndIsWrittenAgainByteForByte) {
  struct Row {
    const char* what;
    DiagramButtonRec button;
    // Looks only at what is special to the row; type, place and size are compared in the loop for
    // every row.
    std::function<bool(const DiagramButtonRec&)> check;
  };
  DiagramButtonRec plot = Button(TButtonType::PlotBButton);
  plot.Tag = 2;
  // A button with a picture file stores the file name as its text, so the caption "Go" is expected
  // to be gone after reading.
  plot.GlyphFileName = "pump.bmp";
  plot.VarNo = {3, 4, 0, 0};
  plot.HideVarNo = 5;
  DiagramButtonRec link = Button(TButtonType::LinkBButton);
  link.LinkButtonNo = 2;
  link.LinkButtonFileName = "tank.zol";
  link.LinkBitmapNo = 7;
  link.GlyphInd = 1;
  link.ShowsGlyph = true;
  // The literal is in two parts because a hex escape takes all hex digits that follow: "\x01B"
  // would be the single character 0x1B. The stored text becomes A, chr(1), B, chr(1), tank.zol.
  // Split at the first chr(1), it gives the caption "A" and the file name "B", chr(1), "tank.zol",
  // which joins up to the same bytes when written again.
  link.Caption =
      "A\x01"
      "B";
  DiagramButtonRec transparent = Button(TButtonType::LinkBButton);
  transparent.GlyphInd = 3;
  transparent.Hidden = true;
  DiagramButtonRec print = Button(TButtonType::PrintBButton);
  print.LinkButtonNo = 1;
  print.Tag = 1;
  print.ShowsGlyph = true;
  DiagramButtonRec movie = Button(TButtonType::MovieBButton);
  movie.LinkButtonFileName = "flow.avi";
  movie.AutoRepeat = movie.WithSound = true;
  movie.NativeW = 320;
  movie.NativeH = 240;
  movie.VarNo = {1, 2, 3, 4};
  DiagramButtonRec calc = Button(TButtonType::CalcBButton);
  calc.Tag = 3;
  calc.CalcButtonTableID = 2;
  calc.SkipCalcButtonConfirms = true;
  calc.ShowsGlyph = true;
  calc.HideVarNo = 6;
  DiagramButtonRec save = Button(TButtonType::SaveBButton);
  save.LinkButtonNo = 8;
  save.LinkButtonFileName = "inputs.var";
  save.Hidden = true;
  DiagramButtonRec load = Button(TButtonType::LoadBButton);
  load.ShowsGlyph = true;
  load.GlyphFileName = "open.jpg";
  DiagramButtonRec help = Button(TButtonType::HelpBButton);
  help.LinkButtonFileName = "help.txt";
  const Row rows[] = {
      {"plot with a picture file", plot,
       [](const auto& b) {
         // The picture is expected at the button's own 90 by 28. LinkButtonNo is not set for this
         // button, and -1 is what a plot button holds after reading.
         return b.Caption.empty() && b.GlyphFileName == "pump.bmp" && b.Glyph &&
                b.Glyph->Width == 90 && b.Glyph->Height == 28 && b.Tag == 2 && b.VarNo[1] == 4 &&
                b.HideVarNo == 5 && b.LinkButtonNo == -1;
       }},
      {"link split at the first chr(1)", link,
       [](const auto& b) {
         return b.Caption == "A" && b.LinkButtonFileName == "B\x01tank.zol" &&
                b.LinkBitmapNo == 7 && b.GlyphInd == 1;
       }},
      {"transparent link", transparent, [](const auto& b) { return b.GlyphInd == 3 && b.Hidden; }},
      {"print", print, [](const auto& b) { return b.LinkButtonNo == 1 && b.ShowsGlyph; }},
      {"movie", movie,
       [](const auto& b) {
         return b.LinkButtonFileName == "flow.avi" && b.AutoRepeat && b.WithSound &&
                !b.LockAspect && b.NativeW == 320 && b.VarNo[3] == 4;
       }},
      {"calculate with its picture", calc,
       [](const auto& b) {
         return b.Tag == 3 && b.CalcButtonTableID == 2 && b.SkipCalcButtonConfirms &&
                b.ShowsGlyph && b.HideVarNo == 6 && b.Caption == "Go";
       }},
      {"hidden save", save,
       [](const auto& b) {
         return b.Hidden && b.LinkButtonNo == 8 && b.LinkButtonFileName == "inputs.var" &&
                !b.ShowsGlyph;
       }},
      {"load with a picture file", load,
       [](const auto& b) {
         return b.GlyphFileName == "open.jpg" && b.Caption.empty() && b.Glyph && b.ShowsGlyph;
       }},
      {"help", help, [](const auto& b) { return b.LinkButtonFileName == "help.txt"; }},
  };
  // The picture files the buttons name, beside the document.
  test::TempFolder pictures{"zol_button_pictures_"};
  // The buttons hold bare file names, so the pictures must lie under exactly these names in the
  // folder that CurrentFolder is set to below.
  pictures.Write("pump.bmp",
                 test::ReadFileBytes(test::FixturePath("button_pictures/red_blue_40x20.bmp")));
  pictures.Write("open.jpg",
                 test::ReadFileBytes(test::FixturePath("button_pictures/red_blue_40x20.jpg")));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetModel();
    CurrentFolder = pictures.Text();
    // An empty VariableRenumbering leaves the variable numbers as they are: the plot button's 3
    // and 4 come back as 3 and 4.
    const std::vector<std::uint8_t> bytes =
        RecordBytes(StoredButtonRecord(row.button, VariableRenumbering{}));
    MakeButtonFromRecord(Decoded(bytes), 9.0);
    // Must stop the test when no button was made, since the next line takes the first one.
    ASSERT_EQ(Diagram.ButtonList.size(), 1u);
    const DiagramButtonRec& back = *Diagram.ButtonList[0];
    EXPECT_EQ(back.ButtonType, row.button.ButtonType);
    EXPECT_EQ(back.Left, 30);
    EXPECT_EQ(back.HoldTop, 40);
    EXPECT_EQ(back.Width, 90);
    EXPECT_EQ(back.Height, 28);
    EXPECT_TRUE(row.check(back));
    // The button read back must give the same bytes as the one set up by hand, so a field lost on
    // the way fails here even if the row's check does not name it.
    EXPECT_EQ(RecordBytes(StoredButtonRecord(back, VariableRenumbering{})), bytes);
  }
}

// Compares the same facts, window and picture, on a calculate and a plot button, because the two
// kinds keep them in different fields of the record.
TEST_F(DiagramButtonRecords, StoredFieldsOfTheKinds) {
  DiagramButtonRec calc = Button(TButtonType::CalcBButton);
  calc.WindowNo = 1;
  DiagramTextRec r = StoredButtonRecord(calc, VariableRenumbering{});
  EXPECT_EQ(r.TextType, DiagTextType::CalcButton);
  EXPECT_TRUE(r.SliderShowValue) << "no picture";
  EXPECT_EQ(r.Justification, 0);
  EXPECT_EQ(r.WindowNo, 1);
  // The record holds edges and not sizes: 30 + 90 = 120 and 40 + 28 = 68.
  EXPECT_EQ(r.theRect.Right, 120);
  EXPECT_EQ(r.theRect.Bottom, 68);

  DiagramButtonRec plot = Button(TButtonType::PlotBButton);
  plot.WindowNo = 2;
  plot.ShowsGlyph = true;
  r = StoredButtonRecord(plot, VariableRenumbering{});
  EXPECT_EQ(r.WindowNo, 0);
  EXPECT_EQ(r.DropDownIndex, 2) << "a plot button's window";
  // Justification is 1 for a picture shown without a file name, 0 for none and -1 for a picture
  // file; the next test covers the other two.
  EXPECT_EQ(r.Justification, 1);
  EXPECT_EQ(r.theText, "Go");
}

// The picture marks and the window fields of every kind: a picture file
// is marked -1 and travels as the text; the window of a plot, link, print
// or movie button travels in DropDownIndex, that of the others in WindowNo.
TEST_F(DiagramButtonRecords, PictureMarksAndWindowFieldsOfTheKinds) {
  struct Row {
    TButtonType type;
    const char* pictureFile;
    SmallInt justification;
    const char* text;
    bool windowInDropDown;
  };
  // Link, help, save and load buttons end their caption with chr(1) even when no file name
  // follows, while plot, print and calculate buttons store the bare caption. The movie row expects
  // an empty text although its button has the caption "Go".
  const Row rows[] = {
      {TButtonType::PlotBButton, "", 0, "Go", true},
      {TButtonType::PlotBButton, "pump.bmp", -1, "pump.bmp", true},
      {TButtonType::LinkBButton, "", 0, "Go\x01", true},
      {TButtonType::PrintBButton, "", 0, "Go", true},
      {TButtonType::MovieBButton, "", 0, "", true},
      {TButtonType::CalcBButton, "", 0, "Go", false},
      {TButtonType::CalcBButton, "pump.bmp", -1, "pump.bmp", false},
      {TButtonType::HelpBButton, "", 0, "Go\x01", false},
      {TButtonType::SaveBButton, "", 0, "Go\x01", false},
      {TButtonType::LoadBButton, "", 0, "Go\x01", false},
      {TButtonType::LoadBButton, "open.jpg", -1, "open.jpg\x01", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.type)) + " " + row.pictureFile);
    DiagramButtonRec button = Button(row.type);
    button.GlyphFileName = row.pictureFile;
    button.WindowNo = 2;
    const DiagramTextRec r = StoredButtonRecord(button, VariableRenumbering{});
    EXPECT_EQ(r.Justification, row.justification);
    EXPECT_EQ(r.theText, row.text);
    // The window number 2 must appear in exactly one of the two fields and leave the other at 0.
    EXPECT_EQ(r.DropDownIndex, row.windowInDropDown ? 2 : 0);
    EXPECT_EQ(r.WindowNo, row.windowInDropDown ? 0 : 2);
  }
}

// Reading rules, one record changed a row.
TEST_F(DiagramButtonRecords, ReadingRules) {
  // A row changes one ready record, reads it as the given version and says how many buttons come
  // of it (0 or 1). The last field has a default so that only the row with a sound needs to name
  // it.
  struct Row {
    const char* what;
    DiagTextType type;
    double version;
    std::function<void(DiagramTextRec&)> change;
    std::size_t made;
    std::function<bool(const DiagramButtonRec&)> check;
    bool unexpectedSound = false;
  };
  // Fills the check of the rows that make no button; it is not called there, because the loop
  // checks only when a button was made.
  const auto any = [](const DiagramButtonRec&) { return true; };
  const Row rows[] = {
      {"print number 5 reads 0", DiagTextType::PrintButton, 9.0, [](auto& r) { r.VarNo = 5; }, 1,
       [](const auto& b) { return b.LinkButtonNo == 0 && b.Tag == 5; }},
      {"calculate without size", DiagTextType::CalcButton, 9.0,
       [](auto& r) {
         // With no width and no height the button is refused with a sound. The next row has no
         // width but a height of 40 - 10 = 30 and is still made, so both must be 0 for the
         // refusal.
         r.theRect = {10, 10, 10, 10};
       },
       0, any, true},
      {"calculate of no width", DiagTextType::CalcButton, 9.0,
       [](auto& r) {
         r.theRect = {10, 10, 10, 40};
       },
       1, [](const auto& b) { return b.Width == 0 && b.Height == 30; }},
      {"hidden calculate before 6.757", DiagTextType::CalcButton, 6.7,
       [](auto& r) { r.Hidden = true; }, 0, any},
      {"hidden save in 7.1", DiagTextType::SaveButton, 7.1, [](auto& r) { r.Hidden = true; }, 0,
       any},
      {"hidden save in 7.2", DiagTextType::SaveButton, 7.2, [](auto& r) { r.Hidden = true; }, 1,
       [](const auto& b) { return b.Hidden; }},
      {"hidden help in 7.14", DiagTextType::HelpButton, 7.14, [](auto& r) { r.Hidden = true; }, 0,
       any},
      {"negative place raised to 0", DiagTextType::LinkButton, 9.0,
       [](auto& r) {
         // The size comes from the stored edges before the place is raised: 70 - (-5) = 75 and 17
         // - (-8) = 25. Taken after raising left and top to 0, it would be 70 by 17.
         r.theRect = {-5, -8, 70, 17};
       },
       1,
       [](const auto& b) { return b.Left == 0 && b.Top == 0 && b.Width == 75 && b.Height == 25; }},
      {"link place variables from 7.025", DiagTextType::LinkButton, 7.02,
       [](auto& r) { r.VarNo_Left = 3; }, 1, [](const auto& b) { return b.VarNo[0] == 0; }},
      {"plot place variables from 8.189", DiagTextType::PlotButton, 8.189,
       [](auto& r) { r.VarNo_Left = 3; }, 1, [](const auto& b) { return b.VarNo[0] == 3; }},
      {"plot of a missing window: main window, number kept", DiagTextType::PlotButton, 9.0,
       [](auto& r) { r.DropDownIndex = 4; }, 1,
       [](const auto& b) { return b.WindowNo == 0 && b.StoredWindowNo == 4; }},
      {"save of a missing window: main window", DiagTextType::SaveButton, 9.0,
       [](auto& r) { r.WindowNo = 3; }, 1,
       [](const auto& b) { return b.WindowNo == 0 && b.StoredWindowNo == 3; }},
      {"print of a missing window: none", DiagTextType::PrintButton, 9.0,
       [](auto& r) { r.DropDownIndex = 1; }, 0, any},
      {"link without chr(1)", DiagTextType::LinkButton, 9.0, [](auto& r) { r.theText = "Run"; }, 1,
       [](const auto& b) { return b.Caption == "Run" && b.LinkButtonFileName.empty(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetModel();
    DiagramTextRec record = BlankDiagramRecord();
    record.TextType = row.type;
    record.theRect = {10, 40, 85, 65};
    // Split for the same reason as above: the f of "file" is a hex digit and would be drawn into
    // the escape.
    record.theText =
        "Go\x01"
        "file";
    // The change is made on the decoded record, so these rows test the rules of
    // MakeButtonFromRecord alone and not the decoding of bytes.
    row.change(record);
    // With a sound set for the unexpected event and none for the error event, the number of sounds
    // tells the two apart. The list is cleared for each row so that it counts this row only.
    FormatInfo.Sounds[UnexpectedEventSound] = 1;  // a beep
    FormatInfo.Sounds[ErrorEventSound] = 0;
    test::FakeUI().sounds.clear();
    MakeButtonFromRecord(record, row.version);
    EXPECT_EQ(test::FakeUI().sounds.size(), row.unexpectedSound ? 1u : 0u);
    ASSERT_EQ(Diagram.ButtonList.size(), row.made);
    if (row.made) {
      EXPECT_TRUE(row.check(*Diagram.ButtonList[0]));
    }
  }
}

// Window 4 does not exist, so the button is shown in the main window, but StoredWindowNo keeps the
// 4 and the writer uses it. Opening and saving a document therefore does not move the button for
// good.
TEST_F(DiagramButtonRecords, APlotButtonOfAMissingWindowIsWrittenWithItsNumber) {
  DiagramTextRec record = BlankDiagramRecord();
  record.TextType = DiagTextType::PlotButton;
  record.theRect = {10, 40, 85, 65};
  record.DropDownIndex = 4;
  record.theText = "Plot";
  MakeButtonFromRecord(record, 9.0);
  ASSERT_EQ(Diagram.ButtonList.size(), 1u);
  EXPECT_EQ(StoredButtonRecord(*Diagram.ButtonList[0], VariableRenumbering{}).DropDownIndex, 4);
}

TEST_F(DiagramButtonRecords, APurgeKeepsAndRenumbersTheButtonsVariables) {
  auto save = std::make_unique<DiagramButtonRec>(Button(TButtonType::SaveBButton));
  // For a save button this number names a variable; for the link button below the same field is an
  // action. The purge must treat them differently.
  save->LinkButtonNo = 4;
  save->VarNo = {2, 3, 0, 0};
  save->HideVarNo = 5;
  Diagram.ButtonList.push_back(std::move(save));
  auto link = std::make_unique<DiagramButtonRec>(Button(TButtonType::LinkBButton));
  link->LinkButtonNo = 6;  // an action, not a variable
  Diagram.ButtonList.push_back(std::move(link));
  auto calc = std::make_unique<DiagramButtonRec>(Button(TButtonType::CalcBButton));
  calc->HideVarNo = 5;
  Diagram.ButtonList.push_back(std::move(calc));
  const std::vector<int> named = DiagramButtonVariableNumbers();
  for (int n : {2, 3, 4, 5}) EXPECT_NE(std::find(named.begin(), named.end(), n), named.end()) << n;
  EXPECT_EQ(std::find(named.begin(), named.end(), 6), named.end());

  VariableRenumbering numbers;
  // Indexed by the old number: 2 becomes 1, 3 becomes 2, 4 becomes 3 and 5 becomes 4. Number 6
  // maps to 0, so a link button whose action was renumbered by mistake would be written with 0 and
  // not 6.
  numbers.NewNumber = {0, 0, 1, 2, 3, 4, 0};
  const DiagramTextRec r = StoredButtonRecord(*Diagram.ButtonList[0], numbers);
  // LinkButtonNo 4 becomes 3, and the place variables 2 and 3 become 1 and 2.
  EXPECT_EQ(r.VarNo, 3);
  EXPECT_EQ(r.VarNo_Left, 1);
  EXPECT_EQ(r.VarNo_Top, 2);
  EXPECT_EQ(StoredButtonRecord(*Diagram.ButtonList[1], numbers).VarNo, 6);
  EXPECT_EQ(StoredButtonRecord(*Diagram.ButtonList[2], numbers).HideVarNo, 4);
}

// The corpus document diagram_buttons.zol: L = STRINGLEN(D$), a load
// button whose file-name variable is D$ with the file "case1.var", and a
// link button of kind 6 captioned "My data" with the file "pump", the
// Diagram window stored shown.  Without a display the buttons give the
// statements D$='case1.var' and My_data$='pump', so L = 9, the length of
// "case1.var" (python3: len("case1.var")).  ZOL_UPDATE_DOCUMENTS=1 writes it.
std::vector<std::uint8_t> ButtonsDocument() {
  ResetAllGlobalState();
  ResetModel();
  // Checking the equation creates D$, whose number the load button needs; the lookup below would
  // otherwise have nothing to find.
  test::CheckLines({"L = STRINGLEN(D$)"});
  CurrentBlock = MainBlock;
  const std::int32_t d = FindVariable("D$");
  EXPECT_GT(d, 0);
  auto load = std::make_unique<DiagramButtonRec>(Button(TButtonType::LoadBButton));
  load->Caption = "Load";
  load->LinkButtonNo = d;
  load->LinkButtonFileName = "case1.var";
  Diagram.ButtonList.push_back(std::move(load));
  auto link = std::make_unique<DiagramButtonRec>(Button(TButtonType::LinkBButton));
  link->Caption = "My data";
  // Clear of the load button, which reaches from 30 to 120.
  link->Left = 140;
  link->LinkButtonNo = 6;
  link->LinkButtonFileName = "pump";
  Diagram.ButtonList.push_back(std::move(link));
  KeptWindowRecords[7] = WindowRecord{{100, 100, 708, 495}, true, 0, 0, 1, 0, 0};
  KeptFrontWindowNo = 7;
  return WriteDocument(false);
}

TEST_F(DiagramButtonRecords, ButtonsCorpusDocumentIsWhatTheWriterMakes) {
  const std::vector<std::uint8_t> document = ButtonsDocument();
  test::ExpectStoredCorpusDocument(document, "diagram_buttons");
  // The model that wrote the document is cleared before opening, so the buttons found afterwards
  // can only come from the bytes.
  ResetAllGlobalState();
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "DIAGRAM_BUTTONS.ZOL", document));
  ASSERT_EQ(Diagram.ButtonList.size(), 2u);
  const DiagramButtonRec& load = *Diagram.ButtonList[0];
  ASSERT_TRUE(ValidMainVarNo(load.LinkButtonNo));
  // Compared by name, because the number alone would not show that it still leads to D$.
  EXPECT_EQ(MainBlock->Variable[load.LinkButtonNo]->Name, "D$");
  EXPECT_EQ(load.LinkButtonFileName, "case1.var");
  EXPECT_EQ(Diagram.ButtonList[1]->Caption, "My data");
  EXPECT_EQ(WriteDocument(false), document);
}

}  // namespace
}  // namespace zol
