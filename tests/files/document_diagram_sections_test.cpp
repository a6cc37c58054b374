// The Diagram windows and Diagram objects sections: the records as written,
// the reading rules of older versions, hot areas with their child windows,
// objects with groups and trailers, the purge, old background pictures,
// kept records of controls, round trips and damaged copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/warning_list.h"
#include "diagram/diagram_items.h"
#include "files/diagram_text_records.h"
#include "files/document_diagram_objects.h"
#include "files/document_diagram_windows.h"
#include "files/document_header.h"
#include "files/document_reader.h"
#include "files/document_window_positions.h"
#include "files/document_writer.h"
#include "files/kept_diagram_records.h"
#include "files/polyline_warning.h"
#include "core/rich_text.h"
#include "plot/diagram_objects.h"
#include "plot/plot_list.h"
#include "plot/plot_record_codecs.h"
#include "tests/files/diagram_section_fixture.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::SectionBytes;

// Starts a test from cleared globals and an empty model. Tests that read several sections call
// ResetModel again themselves where items of the row before would disturb the count.
class DiagramSections : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    ResetModel();
  }
};

// Adds a variable as the model expects it, numbered from 1: the first call after a reset makes
// variable 1. Tests write these numbers straight into records, so the order of the calls matters.
void AddVariableWithValue(const std::string& name, Extended value) {
  auto v = std::make_unique<VariableRec>();
  v->Name = name;
  v->UCName = UpperCase(name);
  v->Value = value;
  ++MainBlock->NVars;
  MainBlock->Variable.resize(static_cast<std::size_t>(MainBlock->NVars) + 1);
  MainBlock->Variable.Replace(static_cast<std::size_t>(MainBlock->NVars), std::move(v));
}

std::size_t Where(const std::vector<std::uint8_t>& document,
                  const std::vector<std::uint8_t>& section) {
  // Gives the offset of the first match, or the size of the document when the section does not
  // occur. Callers that erase or write at the offset rely on the section being there.
  return std::size_t(std::search(document.begin(), document.end(), section.begin(), section.end()) -
                     document.begin());
}

// The document of the model as it stands with the two sections put in
// place of the empty ones.
std::vector<std::uint8_t> Spliced(const std::vector<std::uint8_t>& windows,
                                  const std::vector<std::uint8_t>& objects) {
  // The model must hold no diagram items at this point: the two sections are found by searching
  // for the bytes that an empty diagram writes.
  std::vector<std::uint8_t> document = WriteDocument(false);
  ByteWriter emptyWindows, emptyObjects;
  WriteEmptyDiagramWindows(emptyWindows);
  WriteEmptyDiagramObjects(emptyObjects);
  // The objects section lies after the windows section: replace it first.
  const std::size_t objectsAt = Where(document, emptyObjects.Bytes());
  document.erase(document.begin() + long(objectsAt),
                 document.begin() + long(objectsAt + emptyObjects.Bytes().size()));
  document.insert(document.begin() + long(objectsAt), objects.begin(), objects.end());
  const std::size_t windowsAt = Where(document, emptyWindows.Bytes());
  document.erase(document.begin() + long(windowsAt),
                 document.begin() + long(windowsAt + emptyWindows.Bytes().size()));
  document.insert(document.begin() + long(windowsAt), windows.begin(), windows.end());
  return document;
}

// A document with both fixtures, the variables a and b, and the text "x=2".
std::vector<std::uint8_t> FixtureDocument() {
  ResetAllGlobalState();
  ResetModel();
  EquationsText = "x=2";
  // The fixture records name variables by number, so a and b have to exist as 1 and 2.
  AddVariableWithValue("a", 1);
  AddVariableWithValue("b", 1);
  return Spliced(test::DiagramWindowsFixture(), test::DiagramObjectsFixture());
}

// The document stored at path, written there first when
// ZOL_UPDATE_DOCUMENTS is set.
std::vector<std::uint8_t> StoredDocument(const std::string& path,
                                         const std::vector<std::uint8_t>& document) {
  // Without the environment variable the file is only read, so a test that compares it with fresh
  // bytes fails as soon as the writer changes.
  if (std::getenv("ZOL_UPDATE_DOCUMENTS"))
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
  const std::string stored = test::ReadFileBytes(path);
  return {stored.begin(), stored.end()};
}

// Clears the model first, so that what a test finds afterwards comes from the bytes. A true result
// does not mean an undamaged document: the damage test expects true together with an error state.
bool OpenFixtureDocument(const std::vector<std::uint8_t>& bytes) {
  ResetAllGlobalState();
  ResetModel();
  return OpenModelBytes(false, "FIXTURE.ZOL", bytes);
}

// The document's header text put in place of the current one.
std::vector<std::uint8_t> WithHeader(std::vector<std::uint8_t> bytes, const std::string& header) {
  // The header is a text with its length in the first byte. The new text is written over the old
  // one and nothing is moved, so the sections keep their offsets; a shorter text leaves the old
  // tail behind its length.
  bytes[0] = static_cast<std::uint8_t>(header.size());
  std::copy(header.begin(), header.end(), bytes.begin() + 1);
  return bytes;
}

// Writes the section for the model as it stands. In spite of the name of the function called,
// items in Diagram are written too: with one text item the count is 2 and not 1.
std::vector<std::uint8_t> WindowsSection() {
  ByteWriter out;
  WriteEmptyDiagramWindows(out);
  return out.TakeBytes();
}

using test::ObjectsSection;

// Reads a windows section of a version; false when damaged.
bool ReadWindows(const std::vector<std::uint8_t>& bytes, double version) {
  // The last argument is the path of the document, needed only where a picture lies in a file
  // beside it; here it is empty.
  ByteReader in(bytes);
  return bool(ReadDiagramSection(in, version, ""));
}

bool ReadObjects(const std::vector<std::uint8_t>& bytes, double version) {
  ByteReader in(bytes);
  return bool(ReadDiagramObjectsSection(in, version));
}

std::int16_t Int16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return RecordInt16(bytes.data(), at);
}

// Two hex digits and a blank for each byte, with the last blank cut off. The buffer of 4 holds the
// three characters and the closing NUL. Numbers read from the low byte up, so "28 00" is 40.
std::string SectionHex(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X ", bytes[at + i]);
    text += byte;
  }
  return text.substr(0, text.size() - 1);
}

TEST_F(DiagramSections, EmptyModelWritesTheHeaderAndTheReportEntry) {
  const std::vector<std::uint8_t> windows = WindowsSection();
  // The 91 bytes are 4 for the picture's length, 2 for the record count, 75 for the header record
  // and 10 for its text, the length byte and "Calculate". Items therefore start at 91 in the tests
  // below.
  EXPECT_EQ(windows.size(), 91u);
  EXPECT_EQ(RecordInt32(windows.data(), 0), 0);
  EXPECT_EQ(Int16At(windows, 4), 1);
  EXPECT_EQ(windows[6], 11);
  EXPECT_EQ(Int16At(windows, 6 + 73), 9);
  EXPECT_EQ(std::string(windows.begin() + 81, windows.end()),
            "\x09"
            "Calculate");
  // The window after a reset: the tool bar shown at its place and drawn
  // without a size, the animation bar hidden at (10, 10), the grid off.
  EXPECT_EQ(SectionHex(windows, 6 + 19, 8), "0A 00 0A 00 18 00 18 00");
  // The four numbers are 425, 15, 425 and 15: right and bottom repeat left and top, which is the
  // tool bar without a size.
  EXPECT_EQ(SectionHex(windows, 6 + 27, 8), "A9 01 0F 00 A9 01 0F 00");
  EXPECT_EQ(Int16At(windows, 6 + 39), 9);
  EXPECT_EQ(windows[6 + 49], 0);
  EXPECT_EQ(windows[6 + 50], 1);
  EXPECT_EQ(windows[6 + 67], 1);

  const std::vector<std::uint8_t> objects = ObjectsSection();
  // The parts are 2 bytes for the count, 115 for the report record, 4 for the length and 97 for
  // the report text.
  EXPECT_EQ(objects.size(), 218u);
  EXPECT_EQ(Int16At(objects, 0), 1);
  EXPECT_EQ(objects[2], 5);
  EXPECT_EQ(Int16At(objects, 2 + 57), -999);
  float aspect = 0;
  // Copied and not read through a pointer, since the offset 97 is not aligned for a float.
  std::memcpy(&aspect, &objects[2 + 95], 4);
  EXPECT_EQ(aspect, 1.0F);
}

TEST_F(DiagramSections, HeaderFieldsComeBack) {
  // Window 0 and not hidden; the animation bar is expected to be shown because of it.
  std::vector<std::uint8_t> header = test::HeaderRecord(0, false);
  test::Set16(header, 19, 30);  // animation bar
  test::Set16(header, 21, 40);
  test::Set16(header, 23, 12);  // grid spacing
  test::Set16(header, 25, 16);
  test::Set16(header, 27, 200);  // tool bar
  test::Set16(header, 29, 20);
  test::Set16(header, 31, 200);  // written without a size
  test::Set16(header, 33, 20);
  test::Set16(header, 39, 4);    // grid colour
  header[49] = 1;                // grid drawn
  header[50] = 1;                // tool bar shown
  test::Set16(header, 71, 250);  // interval
  header[68] = 1;                // loop
  test::Set16(header, 55, 1);    // Solve Table
  test::Set16(header, 57, 2);    // table
  // No old picture, one record: the smallest section that has a header.
  const std::vector<std::uint8_t> section = SectionBytes().Int32(0).Int16(1).Add(header).bytes;
  ASSERT_TRUE(ReadWindows(section, 9.068));
  const DiagramWindowRec& main = Diagram.MainWindow;
  EXPECT_EQ(main.ToolBarLeft, 200);
  EXPECT_EQ(main.ToolBarTop, 20);
  EXPECT_TRUE(main.ToolBarShown);
  EXPECT_EQ(main.DiagramGridSpacing[0], 12);
  EXPECT_EQ(main.DiagramGridSpacing[1], 16);
  EXPECT_EQ(main.DiagramGridColorNo, 4);
  EXPECT_TRUE(main.DrawGrid);
  EXPECT_EQ(Diagram.Animation.BarPlace.X, 30);
  EXPECT_EQ(Diagram.Animation.BarPlace.Y, 40);
  EXPECT_TRUE(Diagram.Animation.BarShown);
  EXPECT_EQ(Diagram.Animation.Interval, 250);
  EXPECT_TRUE(Diagram.Animation.Loop);
  EXPECT_EQ(Diagram.Animation.Action, 1);
  EXPECT_EQ(Diagram.Animation.Table, 2);
  // Right and bottom of the tool bar were given equal to left and top so that this comparison can
  // hold; the writer stores no size.
  EXPECT_EQ(WindowsSection(), section) << "written back as read";

  // A distributable program hides the tool bar; below 7.0 the grid and
  // animation fields meant nothing.
  DistributableMode = true;
  ResetModel();
  ASSERT_TRUE(ReadWindows(section, 6.9));
  // The stored byte says shown, but the program's mode wins. The place is still read, as the next
  // line shows.
  EXPECT_FALSE(Diagram.MainWindow.ToolBarShown);
  EXPECT_EQ(Diagram.MainWindow.ToolBarLeft, 200);
  EXPECT_EQ(Diagram.Animation.Interval, 0);
  DistributableMode = false;
}

// An output item for variable 2 at (40, 80, 120, 96), size 12, bold, red
// on white, opaque, with name and units.
DiagramTextRec OutputItem() {
  DiagramTextRec item;
  item.TextType = DiagTextType::outputvar;
  item.VarNo = 2;
  item.theRect = {40, 80, 120, 96};
  item.SizeNo = 12;
  item.StyleNo = 1;
  item.TextColor = 0x0000FF;
  item.FillColor = 0xFFFFFF;
  item.Hidden = false;
  item.SetText("y = 1.327");
  return item;
}

TEST_F(DiagramSections, TextItemRecordAtItsOffsets) {
  AddVariableWithValue("x", 1);
  AddVariableWithValue("y", 2);
  Diagram.TextList.push_back(std::make_unique<DiagramTextRec>(OutputItem()));
  // The name goes into the string pool, so the item has a file number that is not 0, but no such
  // file exists. The record must be written with 0.
  Diagram.TextList.back()->FileNo = SmallInt(InternString("no-such-entries.txt"));
  const std::vector<std::uint8_t> section = WindowsSection();
  const std::size_t at = 91;  // after the header record
  EXPECT_EQ(Int16At(section, at + 69), 0) << "a file missing at saving";
  EXPECT_EQ(Int16At(section, 4), 2);
  EXPECT_EQ(SectionHex(section, at, 3), "02 02 00");
  // Left 40, top 80, right 120 and bottom 96.
  EXPECT_EQ(SectionHex(section, at + 19, 8), "28 00 50 00 78 00 60 00");
  // The fill colour comes first, white as FF FF FF 00, then the text colour 0x0000FF, whose low
  // byte is red.
  EXPECT_EQ(SectionHex(section, at + 27, 8), "FF FF FF 00 FF 00 00 00");
  EXPECT_EQ(SectionHex(section, at + 41, 2), "0C 00");
  EXPECT_EQ(SectionHex(section, at + 45, 2), "01 00");
  EXPECT_EQ(SectionHex(section, at + 49, 5), "01 00 01 01 01");
  EXPECT_EQ(SectionHex(section, at + 61, 2), "00 00");
  EXPECT_EQ(Int16At(section, at + 73), 9);
  // The text is stored with a length byte in front: 1 + 9 = 10 bytes after the 75 of the record.
  EXPECT_EQ(section.size(), at + 75 + 10);
  EXPECT_EQ(section[at + 75], 9);

  ResetModel();
  // ResetModel has removed the variables, and the item names variable 2, so both are added again
  // before reading.
  AddVariableWithValue("x", 1);
  AddVariableWithValue("y", 2);
  ASSERT_TRUE(ReadWindows(section, 9.068));
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  const DiagramTextRec& read = *Diagram.TextList[0];
  EXPECT_EQ(read.TextType, DiagTextType::outputvar);
  EXPECT_EQ(read.VarNo, 2);
  EXPECT_EQ(read.theRect.Left, 40);
  EXPECT_EQ(read.theRect.Right, NotMeasured) << "measured by the next drawing";
  EXPECT_EQ(read.SizeNo, 12);
  EXPECT_EQ(read.StyleNo, 1);
  EXPECT_EQ(read.TextColor, 0x0000FFu);
  EXPECT_EQ(read.FillColor, 0xFFFFFFu);
  EXPECT_TRUE(read.Opaque && read.WithUnits && read.ShowVar);
  EXPECT_EQ(read.theText, "y = 1.327");
  // The item's right edge reads as not measured, yet the second writing still gives 120 and 96, so
  // the stored edges must be kept somewhere until the item is drawn.
  EXPECT_EQ(WindowsSection(), section) << "the stored right and bottom are kept";
}

// One table of version rows for the reading of a text record.
TEST_F(DiagramSections, TextRecordReadingRulesByVersion) {
  // A row changes the raw bytes of one text record and reads them as its version. The check sees
  // the item that came of it.
  struct Row {
    const char* what;
    double version;
    std::function<void(std::vector<std::uint8_t>&)> change;
    std::function<bool(const DiagramTextRec&)> check;
  };
  const auto record = [](const std::string& text) {
    std::vector<std::uint8_t> r = test::TextRecord(0, 0, text);
    // The hide variable is 3 in every row, so the two rows about version 7.02 differ only in the
    // version they are read as.
    test::Set16(r, 71, 3);  // hide variable
    return r;
  };
  // The fill rule looks at the low 16 bits only: 0x00FF0000 has none set and reads white, while
  // 0x00FF0001 differs by one and is kept. Offsets 27 and 31 hold the two colours, 39 the older
  // colour number and 37 the top variable.
  const Row rows[] = {
      {"fill with low 16 bits 0 reads white", 5.15, [](auto& r) { test::Set32(r, 27, 0x00FF0000); },
       [](const auto& i) { return i.FillColor == 0xFFFFFFu; }},
      {"a nudged fill reads as written", 5.15, [](auto& r) { test::Set32(r, 27, 0x00FF0001); },
       [](const auto& i) { return i.FillColor == 0x00FF0001u; }},
      {"text colour at 31", 5.15, [](auto& r) { test::Set32(r, 31, 0x00123456); },
       [](const auto& i) { return i.TextColor == 0x00123456u; }},
      {"below 5.15 fill white, text colour by number", 5.1,
       [](auto& r) {
         // A fill is put in although the version has none, to show that it is ignored: the result
         // must be white and not 0x77.
         test::Set32(r, 27, 0x00000077);
         test::Set16(r, 39, 1);
       },
       [](const auto& i) { return i.FillColor == 0xFFFFFFu && i.TextColor != 0u; }},
      {"below 7.02 no hide variable", 7.0, [](auto&) {},
       [](const auto& i) { return i.HideVarNo == 0 && !i.Hidden; }},
      {"from 7.02 the hide variable", 7.02, [](auto&) {},
       [](const auto& i) { return i.HideVarNo == 3; }},
      {"top variable without left becomes 0", 9.068, [](auto& r) { test::Set16(r, 37, 2); },
       [](const auto& i) { return i.VarNo_Top == 0; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetModel();
    std::vector<std::uint8_t> r = record("text");
    row.change(r);
    ASSERT_TRUE(ReadWindows(SectionBytes().Int32(0).Int16(2).Add(test::HeaderRecord()).Add(r).bytes,
                            row.version));
    ASSERT_EQ(Diagram.TextList.size(), 1u);
    EXPECT_TRUE(row.check(*Diagram.TextList[0]));
  }

  // Texts: "\n" of a plain text below 6.088, a NUL-terminated text below 4.202.
  ResetModel();
  ASSERT_TRUE(ReadWindows(
      SectionBytes().Int32(0).Int16(2).Add(test::HeaderRecord()).Add(record("a\\nb")).bytes, 6.0));
  // The stored text is a, backslash, n, b. Only the n goes; the backslash stays, so three
  // characters remain.
  EXPECT_EQ(Diagram.TextList.at(0)->theText, "a\\b");
  ResetModel();
  std::vector<std::uint8_t> old(75, 0);
  // The length field says 5 and the text area has 5 + 1 = 6 bytes. The text itself ends at the
  // first NUL after "abc", and the two further NULs are not part of it.
  test::Set16(old, 73, 5);
  for (char c : std::string("abc\0\0\0", 6)) old.push_back(std::uint8_t(c));
  ASSERT_TRUE(
      ReadWindows(SectionBytes().Int32(0).Int16(2).Add(test::HeaderRecord()).Add(old).bytes, 4.2));
  EXPECT_EQ(Diagram.TextList.at(0)->theText, "abc");

  // Window numbers -7 and 1000 drop their records; 4.5 has no header.
  ResetModel();
  ASSERT_TRUE(ReadWindows(SectionBytes()
                              .Int32(0)
                              .Int16(3)
                              .Add(test::TextRecord(0, -7, "gone"))
                              .Add(test::TextRecord(0, 1000, "gone"))
                              .Add(test::TextRecord(0, 0, "kept"))
                              .bytes,
                          4.5));
  // The count of 3 covers the dropped records too. They have to be read to their ends, or the
  // record after them would be decoded from the wrong place.
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(Diagram.TextList[0]->theText, "kept");
}

TEST_F(DiagramSections, InputItemsTakeTheirVariablesValue) {
  AddVariableWithValue("x", 2.5);
  AddVariableWithValue("s", 0);
  MainBlock->Var(2)->isStringVar = true;
  // The stored text "99" disagrees with the variable's 2.5 on purpose: the variable wins.
  std::vector<std::uint8_t> numeric = test::TextRecord(1, 0, "99");
  test::Set16(numeric, 1, 1);
  std::vector<std::uint8_t> text = test::TextRecord(1, 0, "Water");
  test::Set16(text, 1, 2);
  ASSERT_TRUE(ReadWindows(
      SectionBytes().Int32(0).Int16(3).Add(test::HeaderRecord()).Add(numeric).Add(text).bytes,
      9.068));
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  EXPECT_EQ(Diagram.TextList[0]->theText, "2.5");
  // A string variable has the pool number of its text as its value. The stored text "Water" is
  // entered into the pool, and item and variable must end with the same number.
  const Extended id = Diagram.TextList[1]->Value;
  EXPECT_EQ(GetPoolString(std::int32_t(id)), "Water");
  EXPECT_EQ(MainBlock->Var(2)->Value, id);
  // Written, a string id is 1.
  ByteWriter out;
  WriteEmptyDiagramWindows(out);
  const std::vector<std::uint8_t>& written = out.Bytes();
  // The second item starts behind the 91 bytes of the header and the first item, which has 75
  // bytes, a length byte and its text.
  const std::size_t second = 91 + 75 + written[91 + 75] + 1;
  // The value lies at offset 9 of a record and takes 10 bytes.
  ByteReader value(written.data() + second + 9, 10);
  EXPECT_EQ(value.GetExtended(), 1);
}

// Two hot areas "Pump" and "pump" with one child window, written and read.
TEST_F(DiagramSections, HotAreasAndTheirChildWindows) {
  AddVariableWithValue("x", 1);
  HotAreaRec& first = AddHotArea("Pump", {10, 20, 60, 50}, 0);
  first.VarNo = {1, 0, 0, 0};
  first.theForm->GotoCaption = "Home";
  first.theForm->UpaLevelCaption = "Up a level";
  first.theForm->StoredBounds = {5, 6, 300, 200};
  // Differs from "Pump" only in letter case and still gets the same child window, as the next line
  // demands.
  AddHotArea("pump", {70, 20, 90, 50}, 0).Enabled = false;
  ASSERT_EQ(first.theForm, Diagram.HotAreaList[1]->theForm);
  const std::vector<std::uint8_t> section = WindowsSection();
  // One header for the main window and three records for each hot area: the area itself, the
  // captions of its two buttons and the header of the child window. The shared window is written
  // once for each area, which gives 1 + 3 * 2 = 7.
  EXPECT_EQ(Int16At(section, 4), 1 + 3 * 2);
  const std::size_t area = 91;
  EXPECT_EQ(Int16At(section, area + 61), -1);
  EXPECT_EQ(Int16At(section, area + 3), -1);
  // The child window's stored bounds 5, 6, 300 and 200; 2C 01 is 0x012C, or 300.
  EXPECT_EQ(SectionHex(section, area + 27, 8), "05 00 06 00 2C 01 C8 00");
  EXPECT_EQ(Int16At(section, area + 39), 1) << "the left variable";
  EXPECT_EQ(section[area + 68], 1) << "enabled";
  // The area's 75 bytes are followed by a length byte and "Pump", 5 bytes together.
  const std::size_t buttons = area + 75 + 5;
  EXPECT_EQ(Int16At(section, buttons + 61), -3);
  // The captions of both buttons share one text, parted by chr(1): 4 + 1 + 10 = 15 characters,
  // starting behind the record and the length byte, at 75 + 1 = 76.
  EXPECT_EQ(
      std::string(section.begin() + long(buttons) + 76, section.begin() + long(buttons) + 76 + 15),
      "Home\x01Up a level");
  const std::size_t header = buttons + 75 + 16;
  EXPECT_EQ(section[header], 11);
  EXPECT_EQ(Int16At(section, header + 61), 1);

  ResetModel();
  AddVariableWithValue("x", 1);
  ASSERT_TRUE(ReadWindows(section, 9.068));
  ASSERT_EQ(Diagram.HotAreaList.size(), 2u);
  // The window is stored twice but must come back as one object, or the areas would open different
  // windows.
  EXPECT_EQ(Diagram.HotAreaList[0]->theForm, Diagram.HotAreaList[1]->theForm);
  EXPECT_EQ(Diagram.HotAreaList[0]->VarNo[0], 1);
  EXPECT_FALSE(Diagram.HotAreaList[1]->Enabled);
  EXPECT_EQ(Diagram.HotAreaList[0]->theForm->UpaLevelCaption, "Up a level");
  EXPECT_EQ(WindowsSection(), section);

  // In 5.0 a hot area lies in the main window whatever its VarNo holds,
  // and the Home button is visible below 7.58.
  std::vector<std::uint8_t> old = test::HotAreaRecord(-1, "Valve");
  // Window 3 does not exist here, and version 5.0 ignores the number: the area is placed in window
  // 0.
  test::Set16(old, 1, 3);
  // Byte 67 is the hidden mark in these records; the Home button must come back as shown in spite
  // of it.
  old[67] = 1;
  ResetModel();
  ASSERT_TRUE(
      ReadWindows(SectionBytes().Int32(0).Int16(2).Add(test::HeaderRecord()).Add(old).bytes, 5.0));
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  EXPECT_EQ(Diagram.HotAreaList[0]->inWindowNo, 0);
  EXPECT_TRUE(Diagram.HotAreaList[0]->theForm->GotoDBtnShown);
}

// A child window's tool bar, button homes and grid, one row a version: the
// tool bar from 4.884 (hidden in a distributable program), the button homes
// in the hot-area record below 6.082, the grid of its header above 7.0.
TEST_F(DiagramSections, ChildWindowSettingsByVersion) {
  std::vector<std::uint8_t> area = test::HotAreaRecord(-1, "Pump");
  area[50] = 1;                // tool bar shown
  test::Set16(area, 55, 120);  // tool bar left and top
  test::Set16(area, 57, 8);
  test::Set16(area, 43, 30);  // Up-a-level home; the Home button's is (0, 0)
  test::Set16(area, 45, 40);
  std::vector<std::uint8_t> header = test::HeaderRecord(1, false);
  test::Set16(header, 23, 12);  // grid spacing
  test::Set16(header, 25, 16);
  test::Set16(header, 39, 4);  // grid colour
  header[49] = 1;              // grid drawn
  const std::vector<std::uint8_t> section =
      SectionBytes().Int32(0).Int16(3).Add(test::HeaderRecord()).Add(area).Add(header).bytes;
  // A window as constructed, for comparing the grid fields in the versions that do not read them.
  const DiagramWindowRec fresh;
  struct Row {
    double version;
    bool distributable, toolBar, homes, grid;
  };
  // The versions lie close to the limits: 4.883 is just below the tool bar's 4.884, 7.0 is still
  // without the grid, and 6.0 and 4.883 take the button homes from the hot area.
  for (const Row& row : {Row{9.068, false, true, false, true}, Row{9.068, true, false, false, true},
                         Row{7.0, false, true, false, false}, Row{6.0, false, true, true, false},
                         Row{4.883, false, false, true, false}}) {
    SCOPED_TRACE(testing::Message() << row.version << (row.distributable ? " distributable" : ""));
    ResetModel();
    DistributableMode = row.distributable;
    ASSERT_TRUE(ReadWindows(section, row.version));
    // Put back before the checks, so that a failed ASSERT cannot leave the mode set.
    DistributableMode = false;
    ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
    const DiagramWindowRec& child = *Diagram.HotAreaList[0]->theForm;
    EXPECT_EQ(child.ToolBarShown, row.toolBar);
    const bool placed = row.version >= 4.884;
    // Below 4.884 the bytes 120 and 8 are passed over and the bar stands at 15, 15.
    EXPECT_EQ(child.ToolBarLeft, placed ? 120 : 15);
    EXPECT_EQ(child.ToolBarTop, placed ? 8 : 15);
    // A home of (0, 0) leaves the button to the window's bottom right corner.
    EXPECT_EQ(child.GotoDRect, TRect{});
    // Only a point is stored for the home, so right and bottom repeat 30 and 40.
    EXPECT_EQ(child.UpaLevelRect, row.homes ? (TRect{30, 40, 30, 40}) : TRect{});
    EXPECT_EQ(child.DrawGrid, row.grid);
    EXPECT_EQ(child.DiagramGridSpacing[1], row.grid ? 16 : fresh.DiagramGridSpacing[1]);
    EXPECT_EQ(child.DiagramGridColorNo, row.grid ? 4 : fresh.DiagramGridColorNo);
  }
}

// A V 5.0 child picture lies in its own file beside the document, found in
// any letter case; without the file the window has no picture.
TEST_F(DiagramSections, OldChildPictureFileBesideTheDocument) {
  test::TempFolder folder;
  // The same picture block a windows section can hold inside itself, here as a file of its own.
  // Its extent of 2540 by 1270 becomes a picture of 100 by 50.
  const SectionBytes block =
      SectionBytes().Int32(16).Int16(8).Int16(2540).Int16(1270).Int16(0).Int32(6).Fill(6, 0x5A);
  std::ofstream((folder.Path() / "pump_1.wmf").string(), std::ios::binary)
      .write(reinterpret_cast<const char*>(block.bytes.data()), long(block.bytes.size()));
  // The record of window -1 makes the hot area and its child window; the record marked -2 gives
  // the name of the picture file in capitals, while the file on disk has small letters.
  const std::vector<std::uint8_t> section = SectionBytes()
                                                .Int32(0)
                                                .Int16(3)
                                                .Add(test::HeaderRecord())
                                                .Add(test::HotAreaRecord(-1, "Pump"))
                                                .Add(test::HotAreaRecord(-2, "PUMP_1.WMF"))
                                                .bytes;
  const std::string document = (folder.Path() / "Pump.zol").string();
  ByteReader in(section);
  ASSERT_TRUE(ReadDiagramSection(in, 5.0, document));
  // Reading only sets the picture aside; this second step turns it into an object. Without the
  // call the object list would stay empty.
  ConvertBackgroundPictures();
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  const PlotObjectRec& picture = *DiagramObjects.ObjectList[0];
  // The picture must land in the child window, number 1, and not in the main one.
  EXPECT_EQ(picture.WindowNo, 1);
  EXPECT_EQ(picture.theRect.Right, 100);
  EXPECT_EQ(picture.theRect.Bottom, 50);

  ResetModel();
  std::filesystem::remove(folder.Path() / "pump_1.wmf");
  ByteReader again(section);
  // A missing file is not damage: the section still reads to its end, and only the picture is
  // absent.
  ASSERT_TRUE(ReadDiagramSection(again, 5.0, document));
  ConvertBackgroundPictures();
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
}

TEST_F(DiagramSections, BackgroundPictureBecomesAPictureObject) {
  // The old picture was drawn at the window's offset, so the object has to start there: left 7,
  // top 9, right 7 + 100 = 107 and bottom 9 + 50 = 59.
  Diagram.MainWindow.DiagramOffset = {7, 9};
  const std::vector<std::uint8_t> section = SectionBytes()
                                                .Int32(16)
                                                .Int16(8)
                                                .Int16(2540)
                                                .Int16(1270)
                                                .Int16(0)
                                                .Int32(10)
                                                .Fill(10, 0x33)
                                                .Int16(1)
                                                .Add(test::HeaderRecord())
                                                .bytes;
  ASSERT_TRUE(ReadWindows(section, 6.0));
  ConvertBackgroundPictures();
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  const PlotObjectRec& picture = *DiagramObjects.ObjectList[0];
  EXPECT_EQ(picture.ObjectType, PlotObjecttype::PMeta);
  EXPECT_EQ(picture.WindowNo, 0);
  EXPECT_EQ(picture.theRect.Left, 7);
  EXPECT_EQ(picture.theRect.Top, 9);
  EXPECT_EQ(picture.theRect.Right, 107);
  EXPECT_EQ(picture.theRect.Bottom, 59);
  EXPECT_EQ(picture.AspectRatio, 1.0F);
  ASSERT_TRUE(picture.aMeta);
  // The 10 stored bytes get 22 bytes in front, the header of a placeable Windows metafile. It
  // begins with the four key bytes checked next, and the extent stands in it at offsets 10 and 12.
  ASSERT_EQ(picture.aMeta->size(), 22u + 10u);
  EXPECT_EQ(SectionHex(*picture.aMeta, 0, 4), "D7 CD C6 9A");
  EXPECT_EQ(Int16At(*picture.aMeta, 10), 2540);
  EXPECT_EQ(Int16At(*picture.aMeta, 12), 1270);
  EXPECT_EQ(RecordInt32(WindowsSection().data(), 0), 0) << "no window keeps an old picture";
  const std::vector<std::uint8_t> objects = ObjectsSection();
  // The picture and the report. The picture's entry comes first, and its trailer has a length of
  // 22 + 10 = 32.
  EXPECT_EQ(Int16At(objects, 0), 2);
  EXPECT_EQ(objects[2], 3);
  EXPECT_EQ(RecordInt32(objects.data(), 2 + 115), 32);

  // Memory that cannot be had for the picture ends the section before its
  // records, with message 389 and "777".
  ResetModel();
  // Makes one allocation fail, to take the path where the picture's memory cannot be had.
  InjectAllocationFailures(1);
  ByteReader in(section);
  EXPECT_FALSE(ReadDiagramSection(in, 6.0, ""));
  EXPECT_EQ(ErrorState, ErrUnexpectedIO);
  EXPECT_EQ(ErrorArgs[1], "777");
  // The position is right behind the picture block, before the record count.
  EXPECT_EQ(in.Position(), 4u + 12u + 10u) << "no record read";
  ConvertBackgroundPictures();
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
}

// A plain box with enough fields set to be written and read back unchanged. The parameter gives it
// a hide variable for the purge and for the document of every kind.
std::unique_ptr<PlotObjectRec> Box(SmallInt hideVarNo = 0) {
  auto box = std::make_unique<PlotObjectRec>();
  box->ObjectType = PlotObjecttype::PBox;
  box->LineNo = 1;
  box->theRect = {1, 2, 30, 40};
  box->HideVarNo = hideVarNo;
  return box;
}

TEST_F(DiagramSections, GroupsAndTrailers) {
  auto group = std::make_shared<ObjectGroup>();
  group->Objects.push_back(Box());
  group->Objects.push_back(Box());
  // Members after the separator are text records and not objects, so it must stand between the two
  // boxes and "Notes".
  group->Objects.push_back(std::make_unique<PlotObjectRec>());
  group->Objects.back()->ObjectType = PlotObjecttype::TextSeparator;
  group->TextRecords.push_back(test::TextRecord(0, 0, "Notes"));
  auto grouped = Box();
  grouped->Group = group;
  DiagramObjects.ObjectList.push_back(std::move(grouped));
  auto polyline = std::make_unique<PlotObjectRec>();
  polyline->ObjectType = PlotObjecttype::PPolyLine;
  // Three points in use, but only the last one is set; the array exists in full length, and its
  // other points stay 0.
  polyline->NPts = 3;
  polyline->Pts.emplace();
  (*polyline->Pts)[2] = {7, 8};
  DiagramObjects.ObjectList.push_back(std::move(polyline));

  PolylineWarningDue = true;
  // Writing a poly-line while the flag is set gives the warning counted on the next line.
  const std::vector<std::uint8_t> section = ObjectsSection();
  EXPECT_EQ(WarningLines.size(), 1u);
  // The grouped box, the poly-line and the report; members of a group are not counted here.
  EXPECT_EQ(Int16At(section, 0), 3);
  EXPECT_EQ(RecordInt32(section.data(), 2 + 103), 1) << "a group follows";
  // Two boxes, the separator and one text record.
  EXPECT_EQ(Int16At(section, 2 + 115), 4);
  EXPECT_EQ(section[2 + 115 + 2 + 2 * 115], 4) << "the separator";
  // Counted along the bytes: the section's count (2), the grouped box (115), the group's count
  // (2), two boxes and the separator (3 * 115) and the text record (75 + 1 + 5 = 81). That puts
  // the poly-line at 545.
  const std::size_t polylineAt = 2 + 115 + 2 + 3 * 115 + 81;
  EXPECT_EQ(section[polylineAt], 9);
  EXPECT_EQ(RecordInt32(section.data(), polylineAt + 33), 0) << "no pointer is written";
  // The whole array is written, 4,000 bytes, although only three points are in use.
  EXPECT_EQ(RecordInt32(section.data(), polylineAt + 115), 4000);
  ObjectsSection();
  EXPECT_EQ(WarningLines.size(), 1u) << "warned once a run";

  ResetModel();
  PolylineWarningDue = true;
  ASSERT_TRUE(ReadObjects(section, 9.068));
  EXPECT_FALSE(PolylineWarningDue) << "a document with a poly-line was read";
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  const PlotObjectRec& back = *DiagramObjects.ObjectList[0];
  ASSERT_TRUE(back.Group);
  EXPECT_EQ(back.Group->Objects.size(), 3u);
  EXPECT_EQ(back.Group->TextRecords.size(), 1u);
  // The text record inside the group belongs to the group and must not also appear as an item of
  // the window.
  EXPECT_TRUE(Diagram.TextList.empty());
  const PlotObjectRec& line = *DiagramObjects.ObjectList[1];
  EXPECT_EQ(line.NPts, 3);
  ASSERT_TRUE(line.Pts);
  EXPECT_EQ((*line.Pts)[2].X, 7);
  EXPECT_EQ(ObjectsSection(), section);
}

TEST_F(DiagramSections, DroppedAndSkippedEntriesKeepTheRestInStep) {
  // A line record whose number at offset 1 is 9 makes no object, but its bytes still have to be
  // passed.
  std::vector<std::uint8_t> line9 = test::ObjectRecord(0);
  test::Set16(line9, 1, 9);
  // Three of the five entries give no object: the picture without bytes, the line above and the
  // check box. The check box carries the most to pass over, a group with one member and then three
  // counted texts. The box with angle 45 behind them proves that the reader is still at the right
  // place.
  const std::vector<std::uint8_t> section = SectionBytes()
                                                .Int16(5)
                                                .Add(test::ObjectRecord(3))
                                                .Int32(0)
                                                .Add(line9)
                                                .Add(test::ObjectRecord(7, 0, true))
                                                .Int16(1)
                                                .Add(test::ObjectRecord(1))
                                                .Counted("c")
                                                .Counted("")
                                                .Counted("")
                                                .Add(test::ObjectRecord(1, 0, false, 45))
                                                .Add(test::ReportRecord())
                                                .Counted("rtf")
                                                .bytes;
  // 7.0 knows types up to 6: the check box and its group are skipped.
  ASSERT_TRUE(ReadObjects(section, 7.0));
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->ObjectType, PlotObjecttype::PBox);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->Angle, 45);
  ASSERT_TRUE(KeptDiagramRecords.ReportText);
  // The report comes last, so its 3 bytes are a second proof that nothing was misread.
  EXPECT_EQ(KeptDiagramRecords.ReportText->size(), 3u);
}

// A poly-line's trailer of n bytes fills the points from its first 4,000
// bytes, leaves the points past n at 0 and skips what lies past 4,000.  The
// full trailers come first, so that the shorter ones after them may get
// their points' memory back with bytes in it.
TEST_F(DiagramSections, PolylineTrailerOfAnySize) {
  for (const std::size_t n :
       {std::size_t{4010}, std::size_t{12}, std::size_t{4000}, std::size_t{0}}) {
    SCOPED_TRACE(n);
    ResetModel();
    std::vector<std::uint8_t> points(n);
    // The pattern runs from 1 to 251 and contains no 0, so a point that was not filled cannot be
    // taken for one that was.
    for (std::size_t i = 0; i < n; ++i) points[i] = std::uint8_t(1 + i % 251);
    const std::vector<std::uint8_t> section = SectionBytes()
                                                  .Int16(3)
                                                  .Add(test::ObjectRecord(9))
                                                  .Int32(int(n))
                                                  .Add(points)
                                                  .Add(test::ObjectRecord(1, 0, false, 45))
                                                  .Add(test::ReportRecord())
                                                  .Counted("r")
                                                  .bytes;
    ASSERT_TRUE(ReadObjects(section, 9.068));
    ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
    const PlotObjectRec& line = *DiagramObjects.ObjectList[0];
    ASSERT_TRUE(line.Pts);
    // Starts as 4,000 zero bytes and takes over at most that many from the trailer. For n = 12 the
    // first 12 bytes are set and 3,988 stay 0; for n = 4010 the last 10 bytes of the trailer are
    // left out.
    std::vector<std::uint8_t> expected(PtArrayTypeSize, 0);
    std::copy_n(points.begin(), std::min<std::size_t>(n, PtArrayTypeSize), expected.begin());
    EXPECT_EQ(std::memcmp(line.Pts->data(), expected.data(), PtArrayTypeSize), 0);
    EXPECT_EQ(DiagramObjects.ObjectList[1]->Angle, 45) << "the entry after it reads in step";
  }
}

// The points and picture pointers of the run that wrote a document stand
// for nothing: a box with them set holds neither, and a poly-line holds the
// points of its trailer.  Saved again, they are 0.
TEST_F(DiagramSections, PointersOfAnotherRunAreNotKept) {
  std::vector<std::uint8_t> box = test::ObjectRecord(1);
  std::vector<std::uint8_t> polyline = test::ObjectRecord(9);
  for (std::vector<std::uint8_t>* record : {&box, &polyline}) {
    // Offsets 33 and 111 hold the two pointers. Any number but 0 will do, because the reader must
    // not use it.
    test::Set32(*record, 33, 0x01234567);
    test::Set32(*record, 111, 0x089ABCDE);
  }
  const std::vector<std::uint8_t> points(PtArrayTypeSize, 5);
  const std::vector<std::uint8_t> section = SectionBytes()
                                                .Int16(3)
                                                .Add(box)
                                                .Add(polyline)
                                                .Int32(PtArrayTypeSize)
                                                .Add(points)
                                                .Add(test::ReportRecord())
                                                .Counted("r")
                                                .bytes;
  ASSERT_TRUE(ReadObjects(section, 9.068));
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  const PlotObjectRec& readBox = *DiagramObjects.ObjectList[0];
  // A box has no trailer, so a set pointer field must not be taken as a sign that points or a
  // picture follow.
  EXPECT_FALSE(readBox.Pts);
  EXPECT_FALSE(readBox.aMeta);
  const PlotObjectRec& line = *DiagramObjects.ObjectList[1];
  ASSERT_TRUE(line.Pts);
  EXPECT_EQ(std::memcmp(line.Pts->data(), points.data(), PtArrayTypeSize), 0);
  EXPECT_FALSE(line.aMeta);
  const std::vector<std::uint8_t> saved = ObjectsSection();
  // The box is at 2 and the poly-line at 2 + 115, because the box has no trailer between them.
  for (std::size_t record : {std::size_t{2}, std::size_t{2 + 115}})
    for (std::size_t pointer : {std::size_t{33}, std::size_t{111}})
      EXPECT_EQ(RecordInt32(saved.data(), record + pointer), 0) << record << " " << pointer;
}

// Records are read one after another into the same buffers: an item after
// one with drop-down entries keeps nothing of them.
TEST_F(DiagramSections, ItemAfterADropDownListKeepsNoneOfItsEntries) {
  std::vector<std::uint8_t> slider = test::TextRecord(1, 0, "5");
  // This mark in the place of the chosen index makes the record a slider's. There is no variable
  // in the model, so no slider comes of it.
  test::Set16(slider, 3, SliderMark);
  // The count of 5 takes in the header, the list item, its two entries as records of their own,
  // and the slider.
  const std::vector<std::uint8_t> section =
      SectionBytes()
          .Int32(0)
          .Int16(5)
          .Add(test::HeaderRecord())
          .Add(test::WhiteFill(test::TextRecord(1, 0, "1", {"Water", "Air"})))
          .Add(test::WhiteFill(slider))
          .bytes;
  ASSERT_TRUE(ReadWindows(section, 9.068));
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  ASSERT_TRUE(Diagram.TextList[0]->DropDown);
  EXPECT_EQ(Diagram.TextList[0]->DropDown->Entries, (std::vector<std::string>{"Water", "Air"}));
  EXPECT_FALSE(Diagram.TextList[1]->DropDown);
  EXPECT_FALSE(Diagram.TextList[1]->Slider) << "a slider needs a numeric variable";
  ByteWriter out;
  WriteDiagramSection(out, VariableRenumbering{});
  // The mark is still written although no slider was made, so saving does not turn the item into a
  // plain input for good.
  EXPECT_EQ(out.Bytes(), section);
}

TEST_F(DiagramSections, ObjectVersionRows) {
  struct Row {
    const char* what;
    double version;
    std::function<void(std::vector<std::uint8_t>&)> change;
    std::function<bool(const PlotObjectRec&)> check;
  };
  // Each limit is tested from one side: 6.9 for 7.0, 5.0 for 5.014, 5.4 for 5.5. The model has no
  // plots, so plot number 4 cannot stand and becomes 0.
  const Row rows[] = {
      {"locked false below 7.0", 6.9, [](auto& r) { r[55] = 1; },
       [](const auto& o) { return !o.Locked; }},
      {"a line below 5.014 is curved with one arrow", 5.0,
       [](auto& r) {
         // Type 0 is a line. The record is cut to 67 bytes because a version below 5.5 has only
         // these.
         r[0] = 0;
         r.resize(67);
       },
       [](const auto& o) { return o.Curvature == 3 && o.SingleArrow; }},
      {"7.3 pictures show no plot", 7.3, [](auto& r) { test::Set16(r, 51, 1); },
       [](const auto& o) { return o.DiagPlotWindowNo == 0; }},
      {"a plot number above the plots", 9.068, [](auto& r) { test::Set16(r, 51, 4); },
       [](const auto& o) { return o.DiagPlotWindowNo == 0; }},
      {"67-byte records below 5.5", 5.4, [](auto& r) { r.resize(67); },
       [](const auto& o) { return o.AspectRatio == 1.0F; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetModel();
    std::vector<std::uint8_t> record = test::ObjectRecord(1);
    row.change(record);
    SectionBytes s;
    s.Int16(2).Add(record);
    if (record[0] == 3) s.Counted("p");
    // The report record gets the same length as the object's; within one version the records of a
    // section have one size.
    s.Add(test::ReportRecord(record.size())).Counted("r");
    ASSERT_TRUE(ReadObjects(s.bytes, row.version));
    ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
    EXPECT_TRUE(row.check(*DiagramObjects.ObjectList[0]));
  }
}

// A stored fixture document, also a seed of the document fuzz target;
// ZOL_UPDATE_DOCUMENTS=1 writes it again.  The fixture is in the written
// form: fills of 0 are stored white (bytes 27 to 30 of the text item), the
// pictures of windows are objects, and dropped entries are gone.
TEST_F(DiagramSections, FixtureDocumentComesBackByteForByte) {
  const std::vector<std::uint8_t> document = FixtureDocument();
  const std::string path = std::string(ZOL_FIXTURES_DIR) + "/documents/diagram_sections.zol";
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
  }
  const std::string stored = test::ReadFileBytes(path);
  // Compares the stored file with the writer's output of today; the rest of the test then works on
  // the fresh bytes.
  EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), document);

  ASSERT_TRUE(OpenFixtureDocument(document));
  ASSERT_EQ(ErrorState, 0);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(Diagram.TextList.at(0)->theText, "Water") << "the chosen entry shows";
  EXPECT_EQ(Diagram.HotAreaList.size(), 1u);
  EXPECT_EQ(DiagramObjects.ObjectList.size(), 3u);
  ASSERT_EQ(Diagram.ButtonList.size(), 2u);
  EXPECT_EQ(Diagram.ButtonList[1]->Caption, "Next");
  EXPECT_EQ(Diagram.ButtonList[1]->LinkButtonFileName, "b");
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  EXPECT_EQ(Diagram.CheckButtonList[0]->Caption, "Pumps on");
  ASSERT_EQ(Diagram.RadioGroupList.size(), 1u);
  EXPECT_EQ(Diagram.RadioGroupList[0]->Items, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Diagram.RadioGroupList[0]->DowhenChecked[2], CommandLines{"M=3"});
  // Nothing was changed after opening, so reading and writing must cancel out exactly.
  EXPECT_EQ(WriteDocument(false), document);
  // Buttons no longer stop a purge; they come back from it.
  ASSERT_TRUE(OpenFixtureDocument(WriteDocument(true)));
  EXPECT_EQ(Diagram.ButtonList.size(), 2u);
}

// A model with text items of every kind, two hot areas with their child
// windows, a group and every object kind, as ZOL saves it: it opens and
// saves byte for byte.  Stored as a fixture and a seed of the document fuzz
// target; ZOL_UPDATE_DOCUMENTS=1 writes them again.
std::vector<std::uint8_t> EveryKindDocument() {
  ResetAllGlobalState();
  ResetModel();
  // Gives the model real variables; x is found by name below because the test does not rely on the
  // order in which they were created.
  test::CheckLines({"y = 2*x", "s$ = 'Water'"});
  SmallInt x = 0;
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Var(n)->Name == "x") x = SmallInt(n);
  MainBlock->Var(x)->Value = 3;
  for (DiagTextType type :
       {DiagTextType::justtext, DiagTextType::inputvar, DiagTextType::outputvar}) {
    auto item = std::make_unique<DiagramTextRec>(OutputItem());
    item->TextType = type;
    item->VarNo = type == DiagTextType::justtext ? SmallInt{0} : x;
    item->FillColor = 0;  // stored with its red part 1
    // An input item shows its variable's value.
    item->SetText(type == DiagTextType::justtext   ? "Pump station"
                  : type == DiagTextType::inputvar ? "3"
                                                   : "x");
    // Typed, the input holds the number it shows.
    if (type == DiagTextType::inputvar) item->Value = 3;
    Diagram.TextList.push_back(std::move(item));
  }
  HotAreaRec& pump = AddHotArea("Pump", {10, 20, 60, 50}, 0);
  pump.theForm->GotoCaption = "Home";
  pump.theForm->UpaLevelCaption = "Up";
  // Lies in window 1, the child window of "Pump", so the document has one child window inside
  // another. Its place variables are set at both ends of the array.
  AddHotArea("Valve", {70, 20, 90, 50}, 1).VarNo = {1, 0, 0, 2};
  auto group = std::make_shared<ObjectGroup>();
  group->Objects.push_back(Box());
  group->Objects.push_back(std::make_unique<PlotObjectRec>());
  group->Objects.back()->ObjectType = PlotObjecttype::TextSeparator;
  // White fill, since a fill of 0 would be changed by a round trip and the bytes would differ.
  group->TextRecords.push_back(test::WhiteFill(test::TextRecord(0, 0, "Inside")));
  auto grouped = Box();
  grouped->Group = group;
  DiagramObjects.ObjectList.push_back(std::move(grouped));
  for (PlotObjecttype type :
       {PlotObjecttype::PLine, PlotObjecttype::PBox, PlotObjecttype::PCircle, PlotObjecttype::PMeta,
        PlotObjecttype::PRTF, PlotObjecttype::PPolyLine}) {
    // Only the circle has a hide variable, and only the box lies in a child window, so both fields
    // occur set and unset.
    auto object = Box(type == PlotObjecttype::PCircle ? 2 : 0);
    object->ObjectType = type;
    object->WindowNo = type == PlotObjecttype::PBox ? 1 : 0;
    if (type == PlotObjecttype::PMeta) object->aMeta = std::vector<std::uint8_t>(12, 0x42);
    if (type == PlotObjecttype::PRTF) object->RichText = test::Bytes(WriteRichText("note", {}));
    if (type == PlotObjecttype::PPolyLine) {
      object->NPts = 2;
      object->Pts.emplace();
      (*object->Pts)[1] = {30, 40};
    }
    DiagramObjects.ObjectList.push_back(std::move(object));
  }
  return WriteDocument(false);
}

TEST_F(DiagramSections, EveryKindDocumentComesBackByteForByte) {
  const std::vector<std::uint8_t> document = EveryKindDocument();
  const std::string path = std::string(ZOL_FIXTURES_DIR) + "/documents/diagram_every_kind.zol";
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
    std::vector<std::uint8_t> seed{0};  // the form byte of ".ZOL"
    seed.insert(seed.end(), document.begin(), document.end());
    std::ofstream(std::string(ZOL_FIXTURES_DIR) + "/document_reader_fuzz_corpus/diagram_every_kind",
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), long(seed.size()));
  }
  const std::string stored = test::ReadFileBytes(path);
  EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), document);
  // Taken from the model that wrote the document; opening it clears that model and gives x a new
  // guess.
  const Extended guess = MainBlock->Var(Diagram.TextList.at(1)->VarNo)->Guess;
  ASSERT_TRUE(OpenFixtureDocument(document));
  EXPECT_EQ(Diagram.TextList.size(), 3u);
  EXPECT_EQ(Diagram.TextList.at(0)->FillColor, 0x000001u) << "black is stored nudged";
  EXPECT_EQ(Diagram.HotAreaList.size(), 2u);
  // The grouped box and one object for each of the six kinds in the loop.
  EXPECT_EQ(DiagramObjects.ObjectList.size(), 7u);
  // The input item gives the 3 it shows to x's guess; apart from that the
  // document comes back as it was.
  VariableRec& x = *MainBlock->Var(Diagram.TextList.at(1)->VarNo);
  EXPECT_EQ(3, x.Guess);
  x.Guess = guess;
  EXPECT_EQ(WriteDocument(false), document);
}

TEST_F(DiagramSections, PurgeRenumbersTheDiagramsVariables) {
  EquationsText = "a = 1";
  for (const char* name : {"a", "w", "x", "y"}) AddVariableWithValue(name, 1);
  // The equation uses a only. The diagram names 3 and 4, so x and y stay and w is dropped, which
  // moves them to 2 and 3.
  MainBlock->Var(1)->InUse = 1;
  auto input = std::make_unique<DiagramTextRec>();
  input->TextType = DiagTextType::inputvar;
  input->VarNo = 3;
  input->SetText("1");
  auto output = std::make_unique<DiagramTextRec>(OutputItem());
  output->VarNo = 4;
  // A font size larger than any variable number here; had it been renumbered like one, 14 would
  // not come back.
  output->SizeNo = 14;
  Diagram.TextList.push_back(std::move(input));
  Diagram.TextList.push_back(std::move(output));
  AddHotArea("Pump", {0, 0, 10, 10}, 0).VarNo = {3, 0, 0, 0};
  // The drawn objects are part of the same renumbering: hide variable 4 has to become 3.
  DiagramObjects.ObjectList.push_back(Box(4));

  const std::vector<std::uint8_t> document = WriteDocument(true);
  ASSERT_TRUE(OpenFixtureDocument(document));
  ASSERT_EQ(MainBlock->NVars, 3);
  EXPECT_EQ(MainBlock->Var(1)->Name, "a");
  EXPECT_EQ(MainBlock->Var(2)->Name, "x");
  EXPECT_EQ(MainBlock->Var(3)->Name, "y");
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  EXPECT_EQ(Diagram.TextList[0]->VarNo, 2);
  EXPECT_EQ(Diagram.TextList[1]->VarNo, 3);
  EXPECT_EQ(Diagram.TextList[1]->SizeNo, 14) << "the font size is no variable";
  EXPECT_EQ(Diagram.HotAreaList.at(0)->VarNo[0], 2);
  EXPECT_EQ(DiagramObjects.ObjectList.at(0)->HideVarNo, 3);
}

TEST_F(DiagramSections, PurgeLeavesTheModelsNumbers) {
  for (const char* name : {"a", "w", "y"}) AddVariableWithValue(name, 1);
  MainBlock->Var(1)->InUse = 1;
  auto output = std::make_unique<DiagramTextRec>(OutputItem());
  output->VarNo = 3;
  Diagram.TextList.push_back(std::move(output));
  // The bytes are not looked at. The point is that writing with a purge leaves the model with w
  // and the item with its old number 3.
  WriteDocument(true);
  EXPECT_EQ(MainBlock->NVars, 3);
  EXPECT_EQ(Diagram.TextList[0]->VarNo, 3);
}

TEST_F(DiagramSections, DamageNamesTheSection) {
  const std::vector<std::uint8_t> document = FixtureDocument();
  // Offsets are found by searching for the fixtures, so they follow when an earlier part of the
  // document changes its length.
  const std::size_t windows = Where(document, test::DiagramWindowsFixture());
  const std::size_t objects = Where(document, test::DiagramObjectsFixture());
  ASSERT_LT(windows, objects);
  // Leads to the length in front of the poly-line's points: count, grouped object, group count,
  // three members, one text record of 81 bytes and the poly-line's own record. The ASSERT proves
  // it by the second byte of 4,000, which is 4000 >> 8 = 15.
  const std::size_t polyline = objects + 2 + 115 + 2 + 3 * 115 + 81 + 115;
  ASSERT_EQ(document[polyline + 1], 4000 >> 8);
  std::vector<std::uint8_t> negativePolyline = document;
  test::Set32(negativePolyline, polyline, -1);

  SectionBytes nested;
  nested.Int16(1);
  // Each level is a box that announces a group with one member, which is the next level. The bytes
  // stop after the last count.
  for (int depth = 0; depth < 20; ++depth) nested.Add(test::ObjectRecord(1, 0, true)).Int16(1);
  std::vector<std::uint8_t> deep(document.begin(), document.begin() + long(objects));
  deep.insert(deep.end(), nested.bytes.begin(), nested.bytes.end());

  // The input item's drop-down count, past the end.
  std::vector<std::uint8_t> manyEntries = document;
  // The parts are 6 bytes before the records, 85 for the header record with its text, and 65 to
  // the count of entries in the input item's record.
  test::Set16(manyEntries, windows + 6 + 85 + 65, 32000);

  // A record count of 30,000 in a section of about 500 bytes.
  std::vector<std::uint8_t> manyRecords = document;
  test::Set16(manyRecords, windows + 4, 30000);

  struct Row {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* section;
  };
  for (const Row& row : {Row{"poly-line of -1", negativePolyline, "Diagram objects"},
                         Row{"groups 20 deep", deep, "Diagram objects"},
                         Row{"drop-down count", manyEntries, "Diagram windows"},
                         Row{"record count", manyRecords, "Diagram windows"}}) {
    SCOPED_TRACE(row.what);
    // Opening reports success and the damage shows only in ErrorState. The fourth argument names
    // the section, and the document must not pass for saved.
    EXPECT_TRUE(OpenFixtureDocument(row.bytes));
    EXPECT_EQ(ErrorState, ErrDocumentDamaged);
    EXPECT_EQ(ErrorArgs[3], row.section);
    EXPECT_FALSE(DocumentSaved);
  }
}

TEST_F(DiagramSections, PrefixesAndRandomDamageNeverReadOutsideTheFile) {
  const std::vector<std::uint8_t> document = FixtureDocument();
  const std::vector<std::uint8_t> objects = test::DiagramObjectsFixture();
  const std::size_t objectsEnd = Where(document, objects) + objects.size();
  for (std::size_t size = 0; size < document.size(); ++size) {
    OpenFixtureDocument(std::vector<std::uint8_t>(document.begin(), document.begin() + long(size)));
    // Up to the end of the objects section a cut document must not count as saved. For longer
    // prefixes the test asks only that opening comes back.
    if (size <= objectsEnd) {
      EXPECT_FALSE(DocumentSaved) << size;
    }
  }
  test::OpenDamagedCopies(document, 10000, 68, OpenFixtureDocument);
}

// The corpus documents of y·e^y = x: an input item for x holding 2 and an
// output item for y, the Diagram window stored shown in use mode (solved,
// checked and opened by a macro, each from a copy of its own), and a copy
// stored with the window closed.  Solved, y = W(2) = 0.852606 (Newton's
// method on y*exp(y) = 2, checked with Python).  A variant adds a box filled
// green for the pictures' tests.  ZOL_UPDATE_DOCUMENTS=1 writes them.
std::vector<std::uint8_t> LambertDocument(bool shown, bool greenBox = false) {
  ResetAllGlobalState();
  ResetModel();
  test::CheckLines({"y*exp(y) = x"});
  SmallInt x = 0, y = 0;
  // Takes whatever is not x for y, which is right only while the equation has exactly these two
  // variables.
  for (int n = 1; n <= MainBlock->NVars; ++n)
    (MainBlock->Var(n)->Name == "x" ? x : y) = SmallInt(n);
  MainBlock->Var(x)->Value = 2;
  auto input = std::make_unique<DiagramTextRec>();
  input->TextType = DiagTextType::inputvar;
  input->VarNo = x;
  input->theRect = {40, 40, 140, 60};
  input->Hidden = false;
  input->SetText("2");
  auto output = std::make_unique<DiagramTextRec>(OutputItem());
  output->VarNo = y;
  output->SetText("y");
  Diagram.TextList.push_back(std::move(input));
  Diagram.TextList.push_back(std::move(output));
  if (greenBox) {
    auto box = std::make_unique<PlotObjectRec>();
    box->ObjectType = PlotObjecttype::PBox;
    box->LineNo = 1;
    box->theRect = {160, 20, 280, 80};
    box->FillStyleNo = 1;
    box->FillColor = 0x00FF00;
    DiagramObjects.ObjectList.push_back(std::move(box));
  }
  Diagram.MainWindow.ToolBarShown = false;  // use mode
  // The flag decides whether the Diagram window is stored as open; the rest of the document is the
  // same for both.
  KeptWindowRecords[7] = WindowRecord{{100, 100, 708, 495}, shown, 0, 0, 1, 0, 0};
  KeptFrontWindowNo = 7;
  return WriteDocument(false);
}

TEST_F(DiagramSections, LambertCorpusDocumentsAreWhatTheWriterMakes) {
  // Three of the four names get equal bytes; the copies exist so that the runs using them do not
  // share a file.
  for (const auto& [name, shown] :
       {std::pair{"diagram-lambert", true}, std::pair{"diagram-lambert-check", true},
        std::pair{"diagram_lambert_macro.files/diagram-lambert", true},
        std::pair{"diagram-lambert-closed", false}}) {
    const std::vector<std::uint8_t> document = LambertDocument(shown);
    const std::string path = std::string(ZOL_SOURCE_DIR) + "/tests/models/" + name + ".zol";
    if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
    }
    if (std::getenv("ZOL_UPDATE_DOCUMENTS") && shown) {
      std::vector<std::uint8_t> seed{0};  // the form byte of ".ZOL"
      seed.insert(seed.end(), document.begin(), document.end());
      std::ofstream(std::string(ZOL_FIXTURES_DIR) + "/document_reader_fuzz_corpus/diagram_lambert",
                    std::ios::binary)
          .write(reinterpret_cast<const char*>(seed.data()), long(seed.size()));
    }
    const std::string stored = test::ReadFileBytes(path);
    EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), document) << name;
    // Read before the document is opened again, because opening clears this model.
    const Extended guess = MainBlock->Var(Diagram.TextList.at(0)->VarNo)->Guess;
    ASSERT_TRUE(OpenFixtureDocument(document));
    ASSERT_EQ(Diagram.TextList.size(), 2u);
    EXPECT_EQ(Diagram.TextList.at(0)->theText, "2");
    EXPECT_FALSE(Diagram.TextList.at(0)->Hidden) << "the input takes part in a solve";
    // x was typed over its guess: the input gives the 2 it shows to the
    // guess; apart from that the document comes back as it was.
    VariableRec& x = *MainBlock->Var(Diagram.TextList.at(0)->VarNo);
    EXPECT_EQ(2, x.Guess);
    x.Guess = guess;
    EXPECT_EQ(WriteDocument(false), document) << name;
  }
  // The variant with the green box is kept with the fixtures and not with the models, and is also
  // opened to see that the colour survives.
  const std::vector<std::uint8_t> boxed = LambertDocument(true, true);
  EXPECT_EQ(StoredDocument(ZOL_FIXTURES_DIR "/documents/diagram-lambert-box.zol", boxed), boxed);
  ASSERT_TRUE(OpenFixtureDocument(boxed));
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->FillColor, 0x00FF00);
}

// The corpus document diagram_input_guess: y = 2*x + w with the Diagram
// window stored shown.  The input for x was saved with no number (x's value
// 5, its guess 3), the input for w typed as 1.25 and shown as 1.3 over the
// guess 7.  Read, x takes its guess and w keeps every digit: solved, x = 3,
// w = 1.25 and y = 7.25 (by hand).  ZOL_UPDATE_DOCUMENTS=1 writes it.
TEST_F(DiagramSections, InputGuessCorpusDocumentIsWhatTheWriterMakes) {
  ResetAllGlobalState();
  ResetModel();
  test::CheckLines({"y = 2*x + w"});
  const auto input = [](const std::string& name, Extended value, Extended guess,
                        const std::string& text, SmallInt top) {
    SmallInt n = 0;
    for (int k = 1; k <= MainBlock->NVars; ++k)
      if (MainBlock->Var(k)->Name == name) n = SmallInt(k);
    VariableRec& var = *MainBlock->Var(n);
    var.Value = value;
    var.Guess = guess;
    // One fixed decimal: 1.25 is shown as 1.3. The text alone would lose a digit, and the exact
    // number has to come from the item's value.
    var.DisplayF = {FixedDecimal, 1};
    auto item = std::make_unique<DiagramTextRec>();
    item->TextType = DiagTextType::inputvar;
    item->VarNo = n;
    item->theRect = {40, top, 140, SmallInt(top + 20)};
    item->Hidden = false;
    item->SetText(text);
    // An empty text leaves the item without a number, which is the case that makes x fall back on
    // its guess.
    if (!text.empty()) item->Value = value;
    Diagram.TextList.push_back(std::move(item));
  };
  // Value and guess differ for both variables, so the result tells which one was taken: 2 * 3 +
  // 1.25 = 7.25, while x = 5 would give 11.25.
  input("x", 5, 3, "", 40);
  input("w", 1.25L, 7, "1.3", 70);
  Diagram.MainWindow.ToolBarShown = false;  // use mode
  KeptWindowRecords[7] = WindowRecord{{100, 100, 708, 495}, true, 0, 0, 1, 0, 0};
  KeptFrontWindowNo = 7;
  const std::vector<std::uint8_t> document = WriteDocument(false);
  EXPECT_EQ(StoredDocument(ZOL_SOURCE_DIR "/tests/models/diagram_input_guess.zol", document),
            document);
}

// Documents of an older layout are read; only kept records of controls
// make a save ask.
class SaveOfOlderSections : public DiagramSections {
 protected:
  // Builds a document whose header names an older version and whose two diagram sections are given
  // as bytes; the remaining parts are those written today.
  std::vector<std::uint8_t> Written(const std::string& header,
                                    const std::vector<std::uint8_t>& windows,
                                    const std::vector<std::uint8_t>& objects) {
    ResetAllGlobalState();
    ResetModel();
    EquationsText = "y=3";
    return WithHeader(Spliced(windows, objects), header);
  }
  bool OpenAndSave(const std::vector<std::uint8_t>& document) {
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
    test::FakeUI().alerts.clear();
    // Opening must leave the document marked as saved, or the save that follows would not be
    // tested on an unchanged one. Alerts are cleared just before, so any found later come from
    // this opening and saving.
    EXPECT_TRUE(OpenModelFile(false, file_) && DocumentSaved);
    return SaveDocument(file_);
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Has to be declared before file_, because members are initialised in the order of their
  // declaration and the path is built from this folder.
  test::TempFolder folder_;
  std::string file_ = (folder_.Path() / "OLD.ZOL").string();
};

TEST_F(SaveOfOlderSections, ItemsHotAreasAndObjectsOfAnOlderLayoutSaveWithoutAQuestion) {
  // The hot area comes with its companions: the record -3 with two empty captions, which is just
  // chr(1), and the header of child window 1.
  const std::vector<std::uint8_t> windows = SectionBytes()
                                                .Int32(0)
                                                .Int16(5)
                                                .Add(test::HeaderRecord())
                                                .Add(test::TextRecord(0, 0, "Pump"))
                                                .Add(test::HotAreaRecord(-1, "Pump"))
                                                .Add(test::HotAreaRecord(-3, "\x01"))
                                                .Add(test::HeaderRecord(1, false))
                                                .bytes;
  const std::vector<std::uint8_t> objects = SectionBytes()
                                                .Int16(2)
                                                .Add(test::ObjectRecord(1))
                                                .Add(test::ReportRecord())
                                                .Counted("rtf")
                                                .bytes;
  EXPECT_TRUE(OpenAndSave(Written("X8.5", windows, objects)));
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  // Opens what the save has written, so the counts below speak of the saved file and not of the
  // first reading.
  ASSERT_TRUE(OpenModelFile(false, file_));
  EXPECT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(Diagram.HotAreaList.size(), 1u);
  EXPECT_EQ(DiagramObjects.ObjectList.size(), 1u);
}

// Below 6.757 a visible header record stands for the window's Calculate
// button, a hidden one for none; from 6.757 it is the header alone.  The
// save has nothing to ask.
TEST_F(SaveOfOlderSections, VisibleHeaderOfAnOlderLayoutIsTheCalculateButton) {
  struct Row {
    const char* header;
    bool hidden;
    std::size_t buttons;
  };
  // The first two rows differ only in the hidden mark, the first and the third only in the version
  // on either side of 6.757.
  for (const Row& row : {Row{"X6.5", false, 1}, Row{"X6.5", true, 0}, Row{"X6.8", false, 0}}) {
    SCOPED_TRACE(std::string(row.header) + (row.hidden ? " hidden" : ""));
    std::vector<std::uint8_t> header = test::HeaderRecord(0, row.hidden);
    // The same offsets are the grid spacing in the current layout. As a button's right and bottom,
    // 75 and 25 give it a size, which it needs to be made.
    test::Set16(header, 23, 75);  // the button's right and bottom
    test::Set16(header, 25, 25);
    const std::vector<std::uint8_t> windows = SectionBytes().Int32(0).Int16(1).Add(header).bytes;
    const std::vector<std::uint8_t> objects =
        SectionBytes().Int16(1).Add(test::ReportRecord()).Counted("rtf").bytes;
    EXPECT_TRUE(OpenAndSave(Written(row.header, windows, objects)));
    EXPECT_TRUE(test::FakeUI().alerts.empty());
    ASSERT_TRUE(OpenModelFile(false, file_));
    ASSERT_EQ(Diagram.ButtonList.size(), row.buttons);
    if (row.buttons) {
      EXPECT_EQ(Diagram.ButtonList[0]->Caption, "Calculate");
    }
  }
}

// Check boxes and radio groups of an older layout are read into controls:
// a save writes them and has nothing to ask.
TEST_F(SaveOfOlderSections, ControlsOfAnOlderLayoutAreReadAndSaved) {
  // A type 7 entry is a check box. It follows the report and brings three counted texts: the
  // caption with its closing NUL and two empty lists of commands.
  const std::vector<std::uint8_t> objects = SectionBytes()
                                                .Int16(2)
                                                .Add(test::ReportRecord())
                                                .Counted("rtf")
                                                .Add(test::ObjectRecord(7))
                                                .Counted(std::string("On\0", 3))
                                                .Counted("")
                                                .Counted("")
                                                .bytes;
  const std::vector<std::uint8_t> document =
      Written("X8.5", SectionBytes().Int32(0).Int16(1).Add(test::HeaderRecord()).bytes, objects);
  // Set to false first, so that the true expected inside OpenAndSave must come from the opening.
  DocumentSaved = false;
  EXPECT_TRUE(OpenAndSave(document));
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  EXPECT_EQ(Diagram.CheckButtonList[0]->Caption, "On");
}

// --- Drop-down lists and sliders of input items --------------------------

// An input item record with the entries, the chosen one at `chosen`.
std::vector<std::uint8_t> ListRecord(const std::vector<std::string>& entries, std::int16_t chosen,
                                     const std::string& text = "1") {
  // The entries become string records behind the item's own record, all in one run of bytes.
  // Offset 3 takes the index of the chosen entry, counted from 0.
  std::vector<std::uint8_t> record = test::WhiteFill(test::TextRecord(1, 0, text, entries));
  test::Set16(record, 3, chosen);
  return record;
}

std::vector<std::uint8_t> ItemsSection(const std::vector<std::vector<std::uint8_t>>& records,
                                       std::int16_t count) {
  // The caller gives the count, because one element of the list can hold several records: a list
  // of three entries makes 1 header + 1 item + 3 strings = 5.
  SectionBytes s;
  s.Int32(0).Int16(count).Add(test::HeaderRecord());
  for (const auto& record : records) s.Add(record);
  return s.bytes;
}

TEST_F(DiagramSections, DropDownEntriesAreWrittenAsStringRecordsAndReadBack) {
  const std::vector<std::uint8_t> section =
      ItemsSection({ListRecord({"Water", "Air", "R134a"}, 1)}, 5);
  ASSERT_TRUE(ReadWindows(section, 9.068));
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  const DiagramTextRec& item = *Diagram.TextList[0];
  ASSERT_TRUE(item.DropDown);
  EXPECT_EQ(item.DropDown->Entries, (std::vector<std::string>{"Water", "Air", "R134a"}));
  EXPECT_EQ(item.DropDown->ItemIndex, 1);
  // The stored text is "1"; shown is the chosen entry, index 1 of the list.
  EXPECT_EQ(item.theText, "Air");

  ByteWriter out;
  WriteDiagramSection(out, VariableRenumbering{});
  ASSERT_EQ(out.Bytes(), section);
  // The item's record, then the first string record: off to the left,
  // hidden, Len one above the entry's length.
  const std::size_t itemAt = 6 + 85;
  EXPECT_EQ(Int16At(section, itemAt + 3), 1);
  EXPECT_EQ(Int16At(section, itemAt + 65), 3);
  // Behind the item's 75 bytes lie a length byte and its text "1", so the first string record
  // starts 77 bytes further on.
  const std::size_t entryAt = itemAt + 75 + 2;
  const std::vector<std::uint8_t> place(section.begin() + long(entryAt + 19),
                                        section.begin() + long(entryAt + 35));
  // 9C FF is -100 in two bytes, the left edge. The last pair of such bytes lies in a later field
  // of the record, at offset 33.
  EXPECT_EQ(place, (std::vector<std::uint8_t>{0x9C, 0xFF, 0, 0, 0, 0, 0, 0, 0x9C, 0xFF, 0, 0, 0, 0,
                                              0, 0}));
  EXPECT_EQ(section[entryAt + 67], 1);
  EXPECT_EQ(Int16At(section, entryAt + 73), 6);

  // A stored index past the entries chooses the first.
  ASSERT_TRUE(ReadWindows(ItemsSection({ListRecord({"Water", "Air"}, 7)}, 4), 9.068));
  EXPECT_EQ(Diagram.TextList[0]->DropDown->ItemIndex, 0);
  EXPECT_EQ(Diagram.TextList[0]->theText, "Water");
}

TEST_F(DiagramSections, DropDownEntriesUnderTheOtherSeparatorAndAtFullLength) {
  DocumentDecimalChar = ',';
  ASSERT_TRUE(ReadWindows(ItemsSection({ListRecord({"Steel//k=4,5"}, 0)}, 3), 9.068));
  EXPECT_EQ(Diagram.TextList[0]->DropDown->Entries[0], "Steel//k=4.5");
  // The next section is to be read under the point again.
  DocumentDecimalChar = '.';

  // An entry of 255 characters: Len 256, 257 bytes, read whole.
  const std::string longEntry(255, 'e');
  // The entry of full length is followed by a short one, so reading a byte too few or too many
  // would spoil "b".
  const std::vector<std::uint8_t> section = ItemsSection({ListRecord({longEntry, "b"}, 0)}, 4);
  ASSERT_TRUE(ReadWindows(section, 9.068));
  EXPECT_EQ(Diagram.TextList[0]->DropDown->Entries, (std::vector<std::string>{longEntry, "b"}));
  ByteWriter out;
  WriteDiagramSection(out, VariableRenumbering{});
  EXPECT_EQ(out.Bytes(), section);
}

TEST_F(DiagramSections, AnEntriesFileReplacesTheStoredEntriesWhenFound) {
  test::TempFolder folder;
  // The quotes around Steel are taken off, and the line end after Copper makes no third, empty
  // entry.
  const std::string file = folder.Write("metals.txt", "'Steel'\r\nCopper\r\n");
  const auto section = [&](const std::string& name) {
    std::vector<std::uint8_t> record = ListRecord({"stored"}, 0, name);
    // A file number other than 0 says that the record's text is the name of a file with the
    // entries.
    test::Set16(record, 69, 1);
    return ItemsSection({record}, 3);
  };
  ASSERT_TRUE(ReadWindows(section(file), 9.068));
  EXPECT_EQ(Diagram.TextList[0]->DropDown->Entries, (std::vector<std::string>{"Steel", "Copper"}));
  // After reading, the number is that of the name in the string pool, not the 1 of the record.
  EXPECT_EQ(GetPoolString(Diagram.TextList[0]->FileNo), file);

  ASSERT_TRUE(ReadWindows(section(folder.Text() + "/missing.txt"), 9.068));
  EXPECT_EQ(Diagram.TextList[0]->DropDown->Entries, std::vector<std::string>{"stored"});
  // The file number is given up along with the file, and the entries stored in the document take
  // over.
  EXPECT_EQ(Diagram.TextList[0]->FileNo, 0);
}

TEST_F(DiagramSections, SlidersKeepTheirWidthAndShowTheirValue) {
  AddVariableWithValue("L", 25);
  MainBlock->Var(1)->Lower = 0;
  MainBlock->Var(1)->Upper = 100;
  // For a slider the length field at 73 holds its width, and the text area is still one byte
  // longer than that field says. The record is filled up to 75 + width + 1 bytes for this reason.
  const auto slider = [](std::int16_t mark, std::int16_t width) {
    std::vector<std::uint8_t> record = test::WhiteFill(test::TextRecord(1, 0, "25"));
    test::Set16(record, 1, 1);
    test::Set16(record, 3, mark);
    test::Set16(record, 73, width);
    record.resize(75 + std::size_t(width) + 1, 0);
    return ItemsSection({record}, 2);
  };
  // The mark -99 stands for whole numbers only, 99 for any; the sections below use 99.
  const std::vector<std::uint8_t> section = slider(-99, 120);
  ASSERT_TRUE(ReadWindows(section, 9.068));
  const DiagramTextRec& item = *Diagram.TextList[0];
  ASSERT_TRUE(item.Slider);
  EXPECT_EQ(item.Slider->Width, 120);
  EXPECT_TRUE(item.Slider->IntegersOnly);
  // The value 25 is a quarter of the way from 0 to 100. On a scale from -100 to 100 that is -100 +
  // 0.25 * 200 = -50.
  EXPECT_EQ(item.Slider->Position, -50);
  ByteWriter out;
  WriteDiagramSection(out, VariableRenumbering{});
  EXPECT_EQ(out.Bytes(), section);

  ASSERT_TRUE(ReadWindows(slider(99, 40), 9.068));
  EXPECT_EQ(Diagram.TextList[0]->Slider->Width, 100) << "40 is no width a slider keeps";
  EXPECT_FALSE(Diagram.TextList[0]->Slider->IntegersOnly);
  // Upper now equals Lower, so the share of the way would be a division by 0; the position is
  // expected to be 0.
  MainBlock->Var(1)->Upper = 0;
  ASSERT_TRUE(ReadWindows(slider(99, 100), 9.068));
  EXPECT_EQ(Diagram.TextList[0]->Slider->Position, 0) << "equal limits";
}

TEST_F(DiagramSections, OldDropDownsTakeTheirEntriesFromTheStringList) {
  // Version 4.5: no header record; the texts hold ids of the stored list.
  std::vector<std::uint8_t> first = test::TextRecord(1, 0, "5 3 1 ");
  // The text is a list of string numbers, 5, 3 and 1, in the order the entries are shown; the
  // index set next chooses the second.
  test::Set32(first, 5, 1);
  test::Set16(first, 3, 1);
  std::vector<std::uint8_t> second = test::TextRecord(1, 0, "2 4 ");
  test::Set32(second, 5, 1);
  SectionBytes s;
  s.Int32(0).Int16(2).Add(first).Add(second);
  ASSERT_TRUE(ReadWindows(s.bytes, 4.5));
  // The numbers mean places in the string list, so the pool is emptied and filled with five known
  // texts after reading and before the lists are rebuilt. Rebuilding earlier would look the
  // numbers up in the wrong strings.
  EmptyStringPool();
  for (const char* text : {"one", "two", "three", "four", "five"}) InternString(text);
  RebuildOldDropDowns();
  const auto& items = Diagram.TextList;
  ASSERT_EQ(items.size(), 2u);
  // Expected entries are fetched from the pool by number, so the test does not depend on which
  // text got which number.
  const std::vector<std::string> firstEntries{GetPoolString(5), GetPoolString(3), GetPoolString(1)};
  EXPECT_EQ(items[0]->DropDown->Entries, firstEntries);
  // Index 1 is the second number of "5 3 1", which is string 3.
  EXPECT_EQ(items[0]->theText, firstEntries[1]);
  EXPECT_EQ(items[1]->DropDown->Entries,
            (std::vector<std::string>{GetPoolString(2), GetPoolString(4)}));
  EXPECT_EQ(items[1]->DropDown->ItemIndex, 0);
}

TEST_F(DiagramSections, PurgeRenumbersASlidersVariable) {
  EquationsText = "a = 1";
  for (const char* name : {"a", "w", "y"}) AddVariableWithValue(name, 1);
  MainBlock->Var(1)->InUse = 1;
  MainBlock->Var(3)->Lower = 0;
  MainBlock->Var(3)->Upper = 2;
  auto input = std::make_unique<DiagramTextRec>();
  input->TextType = DiagTextType::inputvar;
  input->VarNo = 3;
  input->SetText("1");
  input->Slider.emplace();
  // The slider holds the variable's number a second time, beside the item's own; after the purge
  // both must name variable 2, since w is dropped.
  input->Slider->VarNo = 3;
  input->Slider->Width = 150;
  Diagram.TextList.push_back(std::move(input));

  const std::vector<std::uint8_t> document = WriteDocument(true);
  EXPECT_EQ(Diagram.TextList[0]->VarNo, 3) << "the model keeps its numbers";
  ASSERT_TRUE(OpenFixtureDocument(document));
  ASSERT_EQ(MainBlock->NVars, 2);
  // A slider needs its numeric variable, so its return also shows that the new number leads to y
  // with its limits.
  ASSERT_TRUE(Diagram.TextList[0]->Slider);
  EXPECT_EQ(Diagram.TextList[0]->VarNo, 2);
  EXPECT_EQ(Diagram.TextList[0]->Slider->Width, 150);
}

}  // namespace
}  // namespace zol
