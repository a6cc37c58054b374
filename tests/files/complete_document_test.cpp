// One document that holds every section with content: the rich model, tables
// of every kind, window records of a run with a display, an uncertainty
// selection, the plots, and the Diagram windows and Diagram objects with
// kept records of controls.  It comes back byte for byte, a newer header asks and is then
// written under this version's, a purge keeps every variable, and its
// prefixes and damaged copies open without a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "compiler/model_reset.h"
#include "compiler/uncertainty_propagation.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/warning_list.h"
#include "files/document_diagram_objects.h"
#include "files/document_diagram_windows.h"
#include "files/kept_diagram_records.h"
#include "files/document_layout.h"
#include "files/document_plots.h"
#include "files/document_reader.h"
#include "files/document_window_positions.h"
#include "files/document_writer.h"
#include "files/plot_listing.h"
#include "plot/plot_list.h"
#include "tables/integral_run_tabs.h"
#include "tables/table_windows.h"
#include "tests/files/diagram_section_fixture.h"
#include "tests/files/document_bytes.h"
#include "tests/files/plot_section_fixture.h"
#include "tests/files/rich_model_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

constexpr auto Column = test::TableColumn;
constexpr auto Enter = test::EnterColumn;

// The plots of the section fixture, in the plot list.
void LoadFixturePlots() {
  const std::vector<std::uint8_t> section = test::PlotsFixture();
  ByteReader in(section);
  if (!ReadDocumentPlots(in, 9.068, true, "fixture") || ErrorState != 0) ADD_FAILURE();
}

SmallInt VarNo(const std::string& name) {
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Var(n)->Name == name) return static_cast<SmallInt>(n);
  ADD_FAILURE() << name;
  return 0;
}

// The rich model, so that the document solves as its text does: in real
// mode (Functions and Modules do not compile in complex mode), under a
// decimal point (its text holds "A[1,2]"), and without its
// variable-information equations (hidden equations that would make the
// Module and z overspecified).
void BuildModel() {
  test::BuildRichModel();
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  DecimalChar = '.';
  FormatInfo.doComplex = false;
  FormatInfo.Usingj = false;
  for (BlockRec* block : BlockList) {
    block->doComplex = false;
    block->VarInfoEqnList.clear();
  }
}

void BuildTables() {
  const SmallInt t = VarNo("T"), l = VarNo("L"), name = VarNo("name$");
  Enter(test::MakeParametricTable(3, {t, l}, "Table 1"), 1, {280, 290, 300});
  TableForm& runs = test::MakeParametricTable(2, {t, name}, "Run B");
  Enter(runs, 2,
        {static_cast<Extended>(InternString("Water")), static_cast<Extended>(InternString("Air"))});
  TableWindows[ParametricKind]->ShowTable(1);
  TableForm& lookup = test::MakeLookupTable(2, 2, "Steam");
  Column(lookup, 1).Title = "T\r[C]";
  Enter(lookup, 1, {0, 100});
  Enter(lookup, 2, {10, 30});
  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  Column(arrays, 1).Title = "A[i]";
  Enter(arrays, 1, {4, 5});
  arrays.TableName = "Main";
  arrays.MultipleTableRefresh();
  TableNC[IntegralKind] = 2;
  TableNR[IntegralKind] = 3;
  NewTableKind = IntegralKind;
  TableForm& integral = *CreateTableWindow();
  Column(integral, 1).Title = "t";
  Column(integral, 2).Title = "x";
  StartIntegralRunCopies();
  for (int run = 1; run <= 2; ++run) {
    Enter(integral, 1, {0, 1, 2});
    Enter(integral, 2, {0, 1.5L * run, 3.0L * run});
    KeepIntegralRunCopy();
  }
  ShowIntegralRunTabs(1, 2, false);
}

// Window records of a run with a display, the Diagram window in front.
void BuildWindowRecords() {
  KeptWindowRecords[1] = WindowRecord{{5, 5, 300, 200}, true, 0, 0, 2, 0, 12};
  KeptWindowRecords[2] = WindowRecord{{30, 30, 330, 230}, false, 320, 220, 0, 310, 210};
  KeptWindowRecords[7] = WindowRecord{{120, 140, 520, 440}, true, 5, 6, 1, 0, 0};
  KeptFrontWindowNo = -7;
}

// T measured with 0.5 absolute, L calculated; the integral's fixed step.
void BuildUncertainty() {
  UncertaintyMeasCount = 1;
  UncertaintyMeasVars[1] = VarNo("T");
  UncertaintyCalcCount = 1;
  UncertaintyCalcVars[1] = VarNo("L");
  MainBlock->Var(VarNo("T"))->Uncertainty = 0.5L;
  IntegralStepSettings.FixedStep = 0.01L;
}

std::vector<std::uint8_t> BuiltDocument() {
  ResetAllGlobalState();
  ResetModel();
  BuildModel();
  BuildTables();
  BuildWindowRecords();
  BuildUncertainty();
  LoadFixturePlots();
  const std::vector<std::uint8_t> windows = test::DiagramWindowsFixture();
  const std::vector<std::uint8_t> objects = test::DiagramObjectsFixture();
  ByteReader windowsIn(windows), objectsIn(objects);
  if (!ReadDiagramSection(windowsIn, 9.068, "") || !ReadDiagramObjectsSection(objectsIn, 9.068))
    ADD_FAILURE();
  return WriteDocument(false);
}

bool OpenCompleteDocument(const std::vector<std::uint8_t>& bytes) {
  ResetAllGlobalState();
  ResetModel();
  return OpenModelBytes(false, "COMPLETE.ZOL", bytes);
}

// The document as a read and saved model writes it.  The model built here
// interned other strings before the table's "Water" and "Air", so its first
// save stores other string ids in the table cells than a read model holds;
// the texts beside them are the same.
std::vector<std::uint8_t> CompleteDocument() {
  const std::vector<std::uint8_t> built = BuiltDocument();
  if (!OpenCompleteDocument(built) || ErrorState != 0) ADD_FAILURE() << GetMessageText(ErrorState);
  return WriteDocument(false);
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The header text put in place of the one written.
std::vector<std::uint8_t> WithClearedHeader(std::vector<std::uint8_t> bytes,
                                            const std::string& header) {
  std::fill(bytes.begin(), bytes.begin() + 16, 0);
  bytes[0] = static_cast<std::uint8_t>(header.size());
  std::copy(header.begin(), header.end(), bytes.begin() + 1);
  return bytes;
}

const DocumentSpan& Span(const std::vector<DocumentSpan>& spans, int number) {
  static const DocumentSpan none;
  for (const DocumentSpan& span : spans)
    if (span.Number == number) return span;
  ADD_FAILURE() << "no section " << number;
  return none;
}

// The stored fixture is what the writer makes; ZOL_UPDATE_DOCUMENTS=1 writes
// it again, with its copy in the model corpus and the fuzz target's seed.
TEST(CompleteDocument, StoredFixtureIsWhatTheWriterMakes) {
  const std::vector<std::uint8_t> document = CompleteDocument();
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    WriteFile(test::FixturePath("documents/complete.zol"), document);
    WriteFile(std::string(ZOL_FIXTURES_DIR) + "/../models/document_complete.zol", document);
    std::vector<std::uint8_t> seed{0};  // the form byte of ".ZOL"
    seed.insert(seed.end(), document.begin(), document.end());
    WriteFile(test::FixturePath("document_reader_fuzz_corpus/complete"), seed);
  }
  EXPECT_EQ(test::FileContents(test::FixturePath("documents/complete.zol")), document);
  EXPECT_EQ(test::FileContents(std::string(ZOL_FIXTURES_DIR) + "/../models/document_complete.zol"),
            document);
}

TEST(CompleteDocument, ComesBackByteForByteWithEverySection) {
  const std::vector<std::uint8_t> document = CompleteDocument();
  const std::vector<DocumentSpan> spans = DocumentLayout(document, "COMPLETE.ZOL");
  ASSERT_EQ(spans.size(), 20u);
  EXPECT_EQ(Span(spans, 8).Length, 7599u);
  EXPECT_EQ(Span(spans, 11).Length, 825u);
  EXPECT_EQ(Span(spans, 13).Length, 5359u);

  ASSERT_TRUE(OpenCompleteDocument(document));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  // What was read is the model, not only bytes.
  EXPECT_EQ(TableLists[ParametricKind].size(), 2u);
  EXPECT_EQ(TableLists[LookupKind].size(), 1u);
  EXPECT_EQ(UncertaintyMeasCount, 1);
  EXPECT_EQ(MainBlock->Var(UncertaintyMeasVars[1])->Name, "T");
  EXPECT_EQ(IntegralStepSettings.FixedStep, 0.01L);
  EXPECT_EQ(MinMaxSettings.MaxFunctionCalls, 900);
  EXPECT_EQ(WriteDocument(false), document);

  // The Diagram's items hold variable numbers: a purge keeps every variable.
  const std::int32_t variables = MainBlock->NVars;
  const std::vector<std::uint8_t> purged = WriteDocument(true);
  EXPECT_EQ(purged, document);
  ASSERT_TRUE(OpenCompleteDocument(purged));
  EXPECT_EQ(MainBlock->NVars, variables);
}

// A document of a newer version asks 561; on OK it is read, and a save
// writes this version's header and the kept records as they came.
TEST(CompleteDocument, NewerHeaderAsksAndSavesUnderThisVersion) {
  const std::vector<std::uint8_t> document = CompleteDocument();
  const std::string header(document.begin() + 1, document.begin() + 1 + document[0]);
  ASSERT_EQ(header, "X9.068");
  ResetAllGlobalState();
  ResetModel();
  test::FakeUI().answers.push_back(mrOk);
  ASSERT_TRUE(OpenModelBytes(false, "COMPLETE.ZOL", WithClearedHeader(document, "X9.1")));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  SetErrorArg(1, "9.1");
  SetErrorArg(2, "9.068");
  EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(WarnNewerFileVersion));
  EXPECT_TRUE(DocumentSaved);
  EXPECT_FALSE(KeptDiagramRecords.FromOlderLayout);
  EXPECT_EQ(WriteDocument(false), document);

  // Cancel reads nothing more.
  ResetAllGlobalState();
  ResetModel();
  test::FakeUI().answers.push_back(mrCancel);
  EXPECT_FALSE(OpenModelBytes(false, "COMPLETE.ZOL", WithClearedHeader(document, "X9.1")));
  EXPECT_FALSE(DocumentSaved);
}

// An 8.5 document whose plots hold curves: it saves without a question, in
// the current layout, and opens again with the same plots.
TEST(CompleteDocument, OlderPlotsSaveInTheCurrentLayout) {
  ResetAllGlobalState();
  ResetModel();
  EquationsText = "x=2";
  LoadFixturePlots();
  const std::vector<std::uint8_t> document = WithClearedHeader(WriteDocument(false), "X8.5");
  // Also stored for the end-to-end script, which saves it headless.
  const std::string stored = test::FixturePath("documents/older_plots.zol");
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) WriteFile(stored, document);
  EXPECT_EQ(test::FileContents(stored), document);
  test::TempFolder folder;
  const std::string file = (folder.Path() / "OLD.ZOL").string();
  WriteFile(file, document);
  ResetAllGlobalState();
  ResetModel();
  ASSERT_TRUE(OpenModelFile(false, file));
  ASSERT_TRUE(DocumentSaved);
  const std::string plots = PlotListing();
  EXPECT_EQ(PlotList.size(), 1u);

  ASSERT_TRUE(SaveDocument(file));
  EXPECT_TRUE(test::FakeUI().alerts.empty()) << "no question";
  const std::vector<std::uint8_t> saved = test::FileContents(file);
  EXPECT_EQ(std::string(saved.begin() + 1, saved.begin() + 7), "X9.068");
  ASSERT_TRUE(OpenCompleteDocument(saved));
  EXPECT_EQ(PlotListing(), plots);
}

TEST(CompleteDocument, PrefixesAndDamagedCopiesOpenWithoutACrash) {
  const std::vector<std::uint8_t> document = CompleteDocument();
  // Up to the uncertainty settings every section must be there; the last
  // ones may be missing from older documents.
  const std::vector<DocumentSpan> spans = DocumentLayout(document);
  const DocumentSpan& uncertainty = Span(spans, 15);
  for (std::size_t size = 0; size < document.size(); ++size) {
    OpenCompleteDocument(
        std::vector<std::uint8_t>(document.begin(), document.begin() + long(size)));
    if (size < uncertainty.Offset + uncertainty.Length) {
      EXPECT_FALSE(DocumentSaved) << size;
    }
  }
  test::OpenDamagedCopies(document, 10000, 68, OpenCompleteDocument);
}

}  // namespace
}  // namespace zol
