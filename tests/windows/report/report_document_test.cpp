// The report in a model document: written through the save road, read
// back, refreshed after a solve, and written back as read when unchanged.
#include <gtest/gtest.h>

#include "compiler/model_reset.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/kept_diagram_records.h"
#include "tests/support/corpus_document.h"
#include "tests/support/solve_text.h"
#include "windows/report/report_model.h"

namespace zol {
namespace {

std::vector<std::uint8_t> Entry() {
  return KeptDiagramRecords.ReportText.value_or(std::vector<std::uint8_t>{});
}

class ReportDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    ResetModel();
  }
  void TearDown() override { KeptDiagramRecords = {}; }

  // Reads the document as the program opens one and solves it.
  void OpenAndSolve(const std::vector<std::uint8_t>& document) {
    ResetAllGlobalState();
    ResetModel();
    ASSERT_TRUE(OpenModelBytes(false, "REPORT_FIELDS.ZOL", document));
    test::SolveText(EquationsText);
    ASSERT_EQ(ErrorState, 0);
    DocumentSaved = true;
  }
};

// The corpus document report_fields.zol: P = 14.696*6.894757 with P in kPa
// (14.696 psi: 101.325 kPa by python3), and a report "P = " with a field of
// kind 2 for P that still shows the 14.7 of an older run, so that only a
// refresh after the solve shows 101.3 [kPa].  ZOL_UPDATE_DOCUMENTS=1 writes
// it.
std::vector<std::uint8_t> ReportFieldsDocument(std::int32_t fields = 1) {
  ResetAllGlobalState();
  ResetModel();
  test::CheckLines({"{14.696 psi in kPa: 101.325348872 by python3}", "P = 14.696*6.894757"});
  VariableRec& p = *MainBlock->Variable[1];
  EXPECT_EQ(p.Name, "P");
  p.Units = "kPa";
  p.Value = 14.696L;
  p.InUse = 1;
  ReportModel report;
  RichDocument typed;
  AppendText(typed.Paragraphs.emplace_back(), "P = ", {});
  report.Edited(typed);
  TextPlace at{0, 4};
  for (std::int32_t n = 0; n < fields; ++n)
    at = report.InsertVariable(at, FieldKind::ValueUnits, 1);
  return WriteDocument(false);
}

TEST_F(ReportDocument, CorpusDocumentRefreshesAfterTheSolve) {
  const std::vector<std::uint8_t> document = ReportFieldsDocument();
  test::ExpectStoredCorpusDocument(document, "report_fields");
  test::ExpectStoredCorpusDocument(document, "report_fields_latex");

  OpenAndSolve(document);
  ReportModel report;
  EXPECT_EQ(report.Text(), "P = ##02_1_14.7 [kPa]##99  ");
  report.RefreshLiveFields();
  EXPECT_EQ(report.Text(), "P = ##02_1_101.3 [kPa]##99  ");
}

TEST_F(ReportDocument, UnchangedReportIsWrittenBackAsRead) {
  OpenAndSolve(ReportFieldsDocument(2));
  ReportModel report;
  report.RefreshLiveFields();
  EXPECT_EQ(report.LastRewritten(), 2);
  EXPECT_TRUE(DocumentSaved);
  // Saved with the solved values: read again, a refresh changes nothing and
  // the entry goes back byte for byte.
  const std::vector<std::uint8_t> solved = WriteDocument(false);
  OpenAndSolve(solved);
  const std::vector<std::uint8_t> read = Entry();
  ReportModel reopened;
  reopened.RefreshLiveFields();
  EXPECT_EQ(reopened.Text(), "P = ##02_1_101.3 [kPa]##99  ##02_1_101.3 [kPa]##99  ");
  EXPECT_EQ(Entry(), read);
  EXPECT_EQ(WriteDocument(false), solved);
}

TEST_F(ReportDocument, EditedReportKeepsBothFieldsThroughSaveAndReopen) {
  OpenAndSolve(ReportFieldsDocument(2));
  ReportModel report;
  RichDocument edited = report.Document();
  AppendText(edited.Paragraphs.at(0), "(design)", {});
  report.Edited(edited);
  EXPECT_FALSE(DocumentSaved);
  const std::vector<std::uint8_t> saved = WriteDocument(false);

  OpenAndSolve(saved);
  MainBlock->Variable[1]->Value = 200;
  ReportModel reopened;
  reopened.RefreshLiveFields();
  EXPECT_EQ(reopened.LastRewritten(), 2);
  EXPECT_EQ(reopened.Text(), "P = ##02_1_200 [kPa]##99  ##02_1_200 [kPa]##99  (design)");
}

}  // namespace
}  // namespace zol
