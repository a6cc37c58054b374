// The check-box and radio-group entries of the Diagram objects section:
// the record fields and texts as written, every command line kept, the
// reading rules of older versions, the decimal comma, the purge and
// damaged lengths.
#include <gtest/gtest.h>

#include "compiler/model_reset.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "diagram/diagram_items.h"
#include "files/diagram_section_scan.h"
#include "files/document_diagram_objects.h"
#include "files/document_header.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/document_window_positions.h"
#include "plot/plot_record_codecs.h"
#include "tests/files/diagram_section_fixture.h"
#include "tests/support/corpus_document.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Diagram, MainBlock and DocumentDecimalChar are globals that these tests change, so each test
// begins with a reset model.
class DiagramControlEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    ResetModel();
  }
};

// The bytes of one object record in the current layout, without the counted texts that may follow
// it.
constexpr std::size_t RecordSize = 115;

using test::ObjectsSection;

// Where the first control entry starts: after the count and the report
// entry.
std::size_t ControlsAt(const std::vector<std::uint8_t>& section) {
  // The section begins with a count of 2 bytes and the report's record, then a length of 4 bytes
  // and that many bytes of report text. With a text of 97 bytes the first control starts at 2 +
  // 115 + 4 + 97 = 218. This holds only while the model has no drawn objects, whose entries would
  // come before the report.
  const std::size_t report = 2 + RecordSize;
  return report + 4 + static_cast<std::size_t>(RecordInt32(section.data(), report));
}

// Decodes the fixed part of an entry in place. The caller must make sure that 115 bytes lie at the
// offset, since the pointer is taken without a test.
PlotObjectRec RecordAt(const std::vector<std::uint8_t>& section, std::size_t at) {
  PlotObjectRec record;
  ByteReader fields(section.data() + at, RecordSize);
  EXPECT_TRUE(ReadPlotObjectRec(fields, record, RecordForm::Stored));
  return record;
}

// Reading replaces the controls in Diagram and does not add to them: tests call this with their
// own box still in the list and expect one box afterwards.
bool ReadBack(const std::vector<std::uint8_t>& section, double version) {
  ByteReader in(section);
  return bool(ReadDiagramObjectsSection(in, version));
}

// Adds a box to the model and returns it for further changes. The list owns it through a pointer,
// so the reference outlives later additions but not a clear of the list.
DiagramCheckBoxRec& AddBox() {
  auto& box = *Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
  box.Caption = "Insulated";
  box.FontSize = 14;
  box.HoldLeft = 30;
  box.HoldTop = 40;
  box.Width = 90;
  box.Height = 17;
  return box;
}

// Button i gets the label "10*i K" and the command dT=10*i, so three buttons read 10 K, 20 K and
// 30 K. Items and DowhenChecked stay equally long. The chosen index counts from 0, and -1 means
// none.
DiagramRadioGroupRec& AddGroup(int buttons, int chosen) {
  auto& group = *Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  group.Caption = "dT";
  group.Columns = 2;
  for (int i = 1; i <= buttons; ++i) {
    group.Items.push_back(std::to_string(10 * i) + " K");
    group.DowhenChecked.push_back({"dT=" + std::to_string(10 * i)});
  }
  group.ItemIndex = chosen;
  return group;
}

TEST_F(DiagramControlEntries, BoxRecordAndTextsAsWritten) {
  DiagramCheckBoxRec& box = AddBox();
  box.ExecuteonChange = true;
  box.Checked = true;
  // A bare word, leading blanks, a comment and an empty last line: none of them may be trimmed,
  // dropped or checked on the way to the record.
  box.DowhenNotChecked = {"y = 2", "bad line", "  CALL p(1)", "{note}", ""};
  box.DoWhenChecked = {"U=0.1"};
  const std::vector<std::uint8_t> section = ObjectsSection();
  EXPECT_EQ(RecordInt16(section.data(), 0), 2) << "the report and the box";
  const std::size_t at = ControlsAt(section);
  const PlotObjectRec r = RecordAt(section, at);
  EXPECT_EQ(r.ObjectType, PlotObjecttype::PCheckBox);
  // The font size travels in LineNo.
  EXPECT_EQ(r.LineNo, 14);
  EXPECT_EQ(r.theRect.Left, 30);
  EXPECT_EQ(r.theRect.Top, 40);
  // For a control, right and bottom hold the width and height themselves; as edges they would be
  // 30 + 90 = 120 and 40 + 17 = 57.
  EXPECT_EQ(r.theRect.Right, 90);
  EXPECT_EQ(r.theRect.Bottom, 17);
  EXPECT_TRUE(r.SingleArrow);
  EXPECT_TRUE(r.AnimateSkip);
  EXPECT_EQ(r.AspectRatio, 0.0F);
  // Every line is kept as typed (a bare word too).
  const std::vector<std::uint8_t> trailer(section.begin() + long(at + RecordSize), section.end());
  // The order is caption, commands when cleared, commands when checked, each with its length in
  // front. The caption's length counts its closing NUL, which is why the string is built with an
  // explicit 10. Lines are joined by CR LF, so the empty last line shows only as the CR LF after
  // {note}.
  const std::vector<std::uint8_t> expected =
      test::SectionBytes()
          .Counted(std::string("Insulated\0", 10))
          .Counted("y = 2\r\nbad line\r\n  CALL p(1)\r\n{note}\r\n")
          .Counted("U=0.1")
          .bytes;
  EXPECT_EQ(trailer, expected);

  ASSERT_TRUE(ReadBack(section, DiagramObjectsCurrentLayout));
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  EXPECT_EQ(Diagram.CheckButtonList[0]->DowhenNotChecked,
            (CommandLines{"y = 2", "bad line", "  CALL p(1)", "{note}", ""}));
  EXPECT_EQ(ObjectsSection(), section);
}

// The section is written in the current layout each time and only the version given to the reader
// changes, so a difference between rows comes from the reading rules alone.
TEST_F(DiagramControlEntries, BoxStateByVersion) {
  struct Row {
    const char* what;
    double version;
    bool checked;
    bool hidden;
  };
  const Row rows[] = {
      {"the state is stored from 7.809", 7.809, true, false},
      {"a 7.8 box comes back cleared", 7.8, false, false},
      {"a hidden box stays hidden", 9.0, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The row before has left the box it read; without this clear the section would hold two
    // boxes.
    Diagram.CheckButtonList.clear();
    DiagramCheckBoxRec& box = AddBox();
    box.Checked = true;
    box.Hidden = row.hidden;
    box.Color = 0x00112233;
    ASSERT_TRUE(ReadBack(ObjectsSection(), row.version));
    ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
    const DiagramCheckBoxRec& back = *Diagram.CheckButtonList[0];
    EXPECT_EQ(back.Checked, row.checked);
    EXPECT_EQ(back.Hidden, row.hidden);
    EXPECT_EQ(back.Color, 0x00112233u);
    EXPECT_EQ(back.Caption, "Insulated");
  }
}

TEST_F(DiagramControlEntries, RadioGroupsComeBackWithTheirButtons) {
  struct Row {
    const char* what;
    int buttons;
    int chosen;
    int back;
  };
  // A group written with no choice comes back with its first button chosen, so -1 does not survive
  // a round trip.
  const Row rows[] = {
      {"the second chosen", 3, 1, 1},
      {"none chosen: the first", 3, -1, 0},
      {"more buttons than the dialog makes", 10, 9, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Diagram.RadioGroupList.clear();
    AddGroup(row.buttons, row.chosen);
    const std::vector<std::uint8_t> section = ObjectsSection();
    ASSERT_TRUE(ReadBack(section, DiagramObjectsCurrentLayout));
    ASSERT_EQ(Diagram.RadioGroupList.size(), 1u);
    const DiagramRadioGroupRec& group = *Diagram.RadioGroupList[0];
    ASSERT_EQ(group.Items.size(), std::size_t(row.buttons));
    ASSERT_EQ(group.DowhenChecked.size(), std::size_t(row.buttons));
    EXPECT_EQ(group.DowhenChecked.back(), CommandLines{"dT=" + std::to_string(10 * row.buttons)});
    EXPECT_EQ(group.ItemIndex, row.back);
    // The last checked button must agree with the chosen one after reading.
    EXPECT_EQ(group.LastButtonChecked, row.back);
    EXPECT_EQ(group.Columns, 2);
    EXPECT_EQ(group.Caption, "dT");
  }
}

TEST_F(DiagramControlEntries, ListsOfADecimalCommaDocumentAreRewritten) {
  AddBox().DoWhenChecked = {"z=max(1,5;2)"};
  const std::vector<std::uint8_t> section = ObjectsSection();
  // Set after the section is written, so the commands are stored just as typed and the change is
  // made by the reader: the decimal comma of 1,5 becomes a point and the semicolon between
  // arguments a comma.
  DocumentDecimalChar = ',';
  ASSERT_TRUE(ReadBack(section, DiagramObjectsCurrentLayout));
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  EXPECT_EQ(Diagram.CheckButtonList[0]->DoWhenChecked, CommandLines{"z=max(1.5,2)"});
}

// A length past the section's end stops the read; nothing half read is
// added.
TEST_F(DiagramControlEntries, LengthsPastTheEndAreDamage) {
  AddBox();
  std::vector<std::uint8_t> box = ObjectsSection();
  const std::size_t boxAt = ControlsAt(box);
  // The first field after the box's record is the length of its caption; 1 << 20 bytes are far
  // more than the section holds.
  test::Set32(box, boxAt + RecordSize, 1 << 20);
  // The second section is to hold the group alone, so that the offset below meets the group and
  // not the box.
  Diagram.CheckButtonList.clear();
  AddGroup(3, 0);
  std::vector<std::uint8_t> group = ObjectsSection();
  // After the record come the caption's length (4 bytes) and the caption "dT" with its NUL (3
  // bytes); then follows the number of buttons. The ASSERT on 3 proves the offset before the count
  // is overwritten.
  const std::size_t countAt = ControlsAt(group) + RecordSize + 4 + 3;
  ASSERT_EQ(RecordInt32(group.data(), countAt), 3);
  test::Set32(group, countAt, 30000);
  for (const auto* section : {&box, &group}) {
    EXPECT_FALSE(ReadBack(*section, DiagramObjectsCurrentLayout));
    // The group added above is still in the model when the first read starts, so an empty list
    // also shows that a failed read leaves none of the former controls.
    EXPECT_TRUE(Diagram.CheckButtonList.empty());
    EXPECT_TRUE(Diagram.RadioGroupList.empty());
  }
}

// Variables are numbered from 1: the list is made one longer than NVars and the new variable goes
// into the slot NVars, after the count was raised.
void AddVariable(const std::string& name) {
  auto v = std::make_unique<VariableRec>();
  v->Name = name;
  v->UCName = UpperCase(name);
  v->Value = 1;
  ++MainBlock->NVars;
  MainBlock->Variable.resize(static_cast<std::size_t>(MainBlock->NVars) + 1);
  MainBlock->Variable.Replace(static_cast<std::size_t>(MainBlock->NVars), std::move(v));
}

// The purge keeps the variables the controls name and writes their new
// numbers; the model in memory keeps its own.
TEST_F(DiagramControlEntries, PurgeRenumbersTheControlsVariables) {
  EquationsText = "a = 1";
  for (const char* name : {"a", "w", "x", "c"}) AddVariable(name);
  // Only a is marked as used by the equations. Nothing names w, so it is dropped, while x and c
  // stay because controls name them. Old numbers 3 and 4 become 2 and 3.
  MainBlock->Var(1)->InUse = 1;
  AddBox().VarNo[0] = 3;
  AddGroup(2, 0).FillColorVarNo = 4;
  const std::vector<std::uint8_t> document = WriteDocument(true);
  // Renumbering happens on the way to the bytes; the box in memory must still name variable 3.
  EXPECT_EQ(Diagram.CheckButtonList[0]->VarNo[0], 3);
  ResetAllGlobalState();
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "PURGED.ZOL", document));
  ASSERT_EQ(MainBlock->NVars, 3);
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  // The name is compared, since x has a new number in the purged document.
  EXPECT_EQ(MainBlock->Var(Diagram.CheckButtonList[0]->VarNo[0])->Name, "x");
  ASSERT_EQ(Diagram.RadioGroupList.size(), 1u);
  EXPECT_EQ(MainBlock->Var(Diagram.RadioGroupList[0]->FillColorVarNo)->Name, "c");
}

// The check box "Insulated" (checked: U=0.1, cleared: U=5) and the radio
// group "10 K" (dT=10) and "20 K" (dT=20) of the corpus documents, the box
// checked and "20 K" chosen.
void AddCorpusControls() {
  // AddBox and AddGroup give the short test forms; the fields set from here on replace them with
  // the texts and sizes the corpus documents show. The group gets the same colour in both Color
  // and NativeColor.
  DiagramCheckBoxRec& box = AddBox();
  box.FontSize = 12;
  box.FontStyle = ControlBold;
  box.Checked = true;
  box.DoWhenChecked = {"U=0.1"};
  box.DowhenNotChecked = {"U=5"};
  box.Width = 103;
  box.Height = 16;
  DiagramRadioGroupRec& group = AddGroup(2, 1);
  group.Caption = "Temperature difference";
  group.Columns = 1;
  group.HoldLeft = 30;
  group.HoldTop = 80;
  group.Width = 200;
  group.Height = 66;
  group.FontSize = 10;
  group.FontStyle = ControlBold;
  group.Color = group.NativeColor = 0x00FFFFFF;
}

// The document with the Diagram window stored shown in use mode.
std::vector<std::uint8_t> CorpusDocumentInUseMode() {
  // Changes global state and then writes it, so the callers must have built their whole model
  // before calling.
  Diagram.MainWindow.ToolBarShown = false;  // use mode
  KeptWindowRecords[7] = WindowRecord{{100, 100, 708, 495}, true, 0, 0, 1, 0, 0};
  KeptFrontWindowNo = 7;
  return WriteDocument(false);
}

// The corpus document diagram_controls.zol: Q = U*A*dT with A = 2, a check
// box "Insulated" (checked: U=0.1, cleared: U=5) and a radio group "10 K"
// (dT=10) and "20 K" (dT=20), the box checked and "20 K" chosen, the
// Diagram window stored shown in use mode.  Solved by hand: Q = 0.1 * 2 *
// 20 = 4.  ZOL_UPDATE_DOCUMENTS=1 writes it.
std::vector<std::uint8_t> ControlsDocument() {
  ResetAllGlobalState();
  ResetModel();
  test::CheckLines({"Q = U*A*dT", "A = 2"});
  AddCorpusControls();
  return CorpusDocumentInUseMode();
}

TEST_F(DiagramControlEntries, ControlsCorpusDocumentIsWhatTheWriterMakes) {
  const std::vector<std::uint8_t> document = ControlsDocument();
  test::ExpectStoredCorpusDocument(document, "diagram_controls");
  ResetAllGlobalState();
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "DIAGRAM_CONTROLS.ZOL", document));
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  ASSERT_EQ(Diagram.RadioGroupList.size(), 1u);
  // Index 1 is the second button, "20 K", the one that gives dT = 20 in the result worked out
  // above.
  EXPECT_EQ(Diagram.RadioGroupList[0]->ItemIndex, 1);
  EXPECT_EQ(WriteDocument(false), document);
}

// The corpus document diagram_tank.zol: diagram_controls.zol's model with
// R = 100/k and a drop-down list of M$ whose entries set k: "Steel // k=45"
// and "Copper // k=400", Copper chosen.  Solved by hand: Q = 0.1 * 2 * 20
// = 4, R = 100 / 400 = 0.25.  ZOL_UPDATE_DOCUMENTS=1 writes it.
std::vector<std::uint8_t> TankDocument() {
  ResetAllGlobalState();
  ResetModel();
  test::CheckLines({"Q = U*A*dT", "A = 2", "R = 100/k"});
  // The new variable is taken to be the last one, so its number is NVars; another variable created
  // before the next line would break this.
  CreateVariable("M$");
  VariableRec& material = *MainBlock->Var(MainBlock->NVars);
  material.isStringVar = true;
  AddCorpusControls();
  auto item = std::make_unique<DiagramTextRec>();
  item->TextType = DiagTextType::inputvar;
  item->VarNo = static_cast<SmallInt>(MainBlock->NVars);
  // Only the place is given. Right and bottom are left as not measured, because the size of an
  // item depends on its drawn text.
  item->theRect = {30, 170, NotMeasured, NotMeasured};
  item->Hidden = false;
  item->DropDown.emplace();
  item->DropDown->Entries = {"Steel // k=45", "Copper // k=400"};
  item->DropDown->ItemIndex = 1;
  // The text must be that of entry 1, the chosen one; reading shows the chosen entry, and a
  // different text here would not come back.
  item->SetText("Copper // k=400");
  Diagram.TextList.push_back(std::move(item));
  return CorpusDocumentInUseMode();
}

TEST_F(DiagramControlEntries, TankCorpusDocumentIsWhatTheWriterMakes) {
  const std::vector<std::uint8_t> document = TankDocument();
  test::ExpectStoredCorpusDocument(document, "diagram_tank");
  ResetAllGlobalState();
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "DIAGRAM_TANK.ZOL", document));
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  // Both the drop-down list and its index are used on the next lines, so the test stops here if
  // the item came back without a list.
  ASSERT_TRUE(Diagram.TextList[0]->DropDown);
  EXPECT_EQ(Diagram.TextList[0]->DropDown->ItemIndex, 1);
  EXPECT_EQ(Diagram.TextList[0]->theText, "Copper // k=400");
  EXPECT_EQ(WriteDocument(false), document);
}

}  // namespace
}  // namespace zol
