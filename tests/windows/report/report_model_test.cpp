#include "windows/report/report_model.h"

#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "files/document_writer.h"
#include "files/kept_diagram_records.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class Report : public ::testing::Test {
 protected:
  ReportModel report;
  SmallInt p = 0;
  // An entry as another writer made it: a field of kind 2 for P showing an
  // old value, in a spelling our writer would not give.
  const std::string stored =
      "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0\\fs24 P = "
      "{\\protect\\v ##02_1_\\v0 14.7 [kPa]\\v ##99\\v0}\\protect0  \\par }";

  void SetUp() override {
    BlockList.clear();
    CreateMainBlock();
    p = test::AddMainVariable("P", 101.325L, "kPa");
    MainBlock->Variable[p]->DisplayF = {FixedDecimal, 1};
    KeptDiagramRecords.ReportText = Bytes(stored);
    DocumentSaved = true;
  }
  void TearDown() override { KeptDiagramRecords = {}; }
};

TEST_F(Report, RefreshWritesNewValuesWithoutChangingTheDocument) {
  EXPECT_EQ(report.Text(), "P = ##02_1_14.7 [kPa]##99 ");
  report.RefreshLiveFields();
  EXPECT_EQ(report.LastRewritten(), 1);
  EXPECT_EQ(report.Text(), "P = ##02_1_101.3 [kPa]##99 ");
  EXPECT_TRUE(DocumentSaved);
  // The entry now holds the new value, and reads back to the same report.
  ASSERT_TRUE(KeptDiagramRecords.ReportText);
  const std::string entry(KeptDiagramRecords.ReportText->begin(),
                          KeptDiagramRecords.ReportText->end());
  EXPECT_EQ(PlainText(ReadRichDocument(entry)), report.Text());
  report.RefreshLiveFields();
  EXPECT_EQ(report.LastRewritten(), 0);
}

TEST_F(Report, AnEntryThatReadsTheSameKeepsItsBytes) {
  KeptDiagramRecords.ReportText = Bytes(
      "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0\\fs24 P = "
      "{\\protect\\v ##02_1_\\v0 101.3 [kPa]\\v ##99\\v0}\\protect0\\par }");
  const auto before = KeptDiagramRecords.ReportText;
  report.RefreshLiveFields();
  // Fresh entries make the refresh write the field, in the same text.
  EXPECT_EQ(report.LastRewritten(), 1);
  EXPECT_EQ(KeptDiagramRecords.ReportText, before);
}

TEST_F(Report, EditsChangeTheDocumentAndKeepFieldsWorking) {
  RichDocument edited = report.Document();
  AppendText(edited.Paragraphs.at(0), "(design)", {});
  report.Edited(edited);
  EXPECT_FALSE(DocumentSaved);
  MainBlock->Variable[p]->Value = 200;
  report.RefreshLiveFields();
  EXPECT_EQ(report.Text(), "P = ##02_1_200.0 [kPa]##99 (design)");

  // A document read later replaces the report.
  KeptDiagramRecords.ReportText.reset();
  EXPECT_EQ(report.TextLength(), 0);
}

TEST_F(Report, InsertedVariableRefreshes) {
  KeptDiagramRecords.ReportText.reset();
  RichDocument typed;
  AppendText(typed.Paragraphs.emplace_back(), "Pressure: ", {});
  report.Edited(typed);
  const TextPlace after = report.InsertVariable({0, 10}, FieldKind::ValueUnits, p);
  EXPECT_EQ(after, (TextPlace{0, 10 + 7 + 11 + 4 + 2}));
  EXPECT_EQ(report.Text(), "Pressure: ##02_1_101.3 [kPa]##99  ");
  // An imported copy of the text has working fields too.
  ReportModel other;
  const RichDocument copy = ReadRichDocument(
      std::string(KeptDiagramRecords.ReportText->begin(), KeptDiagramRecords.ReportText->end()));
  KeptDiagramRecords.ReportText.reset();
  other.Edited(copy);
  other.AddFieldEntries(copy);
  MainBlock->Variable[p]->Value = 7;
  other.RefreshLiveFields();
  EXPECT_EQ(other.LastRewritten(), 1);
}

// A window's editor: the text it shows, and how often the model took it.
class EditorReport : public ReportModel {
 public:
  RichDocument shown;
  int taken = 0;

 protected:
  RichDocument EditorDocument() override {
    ++taken;
    return shown;
  }
};

// Typing changes the document at once, but the editor's text is taken only
// when the document is written or the report read; a document read since
// wins over what the editor held.
TEST_F(Report, EditorTextIsTakenWhenTheDocumentIsWritten) {
  EditorReport report;
  SetWindow<ReportWindow>(&report);
  report.shown = report.Document();
  AppendText(report.shown.Paragraphs.at(0), "(design)", {});
  report.EditorChanged();
  report.EditorChanged();
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(report.taken, 0);
  EXPECT_EQ(KeptDiagramRecords.ReportText, Bytes(stored));
  WriteDocument(false);
  EXPECT_EQ(report.taken, 1);
  ASSERT_TRUE(KeptDiagramRecords.ReportText);
  const std::string entry(KeptDiagramRecords.ReportText->begin(),
                          KeptDiagramRecords.ReportText->end());
  EXPECT_EQ(PlainText(ReadRichDocument(entry)), "P = ##02_1_14.7 [kPa]##99 (design)");

  report.EditorChanged();
  KeptDiagramRecords.ReportText = Bytes("{\\rtf1 another document\\par}");
  EXPECT_EQ(report.Text(), "another document");
  WriteDocument(false);
  EXPECT_EQ(report.taken, 1);
  SetWindow<ReportWindow>(nullptr);
}

}  // namespace
}  // namespace zol
