// The carried Diagram windows and Diagram objects sections: where each
// section ends under the version gates, what is written back, the question
// a save asks about sections of an older layout, the purge that keeps every
// variable, and damaged copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/warning_list.h"
#include "files/carried_sections.h"
#include "files/document_diagram_objects.h"
#include "files/polyline_warning.h"
#include "files/document_diagram_windows.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "plot/plot_list.h"
#include "tests/files/diagram_section_fixture.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::SectionBytes;

constexpr int Windows = static_cast<int>(CarriedSection::DiagramWindows);
constexpr int Objects = static_cast<int>(CarriedSection::DiagramObjects);

// What reading the section from the front of bytes consumed; -1 when it
// failed.
long Consumed(CarriedSection section, const std::vector<std::uint8_t>& bytes, double version) {
  ByteReader in(bytes);
  return ReadCarriedSection(in, section, version) ? long(in.Position()) : -1;
}

std::vector<std::uint8_t> WithTail(std::vector<std::uint8_t> bytes) {
  bytes.insert(bytes.end(), 7, 0xEE);  // what follows the section
  return bytes;
}

class DiagramSections : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    ResetModel();
  }
};

TEST_F(DiagramSections, FixturesAreFoundWholeAndKeptAsTheyCame) {
  const std::vector<std::uint8_t> windows = test::DiagramWindowsFixture();
  const std::vector<std::uint8_t> objects = test::DiagramObjectsFixture();
  ASSERT_EQ(windows.size(), 971u);
  ASSERT_EQ(objects.size(), 5593u);
  EXPECT_TRUE(PolylineWarningDue);
  for (double version : {9.0681, 9.1001}) {
    EXPECT_EQ(Consumed(CarriedSection::DiagramWindows, WithTail(windows), version), 971);
    EXPECT_EQ(Consumed(CarriedSection::DiagramObjects, WithTail(objects), version), 5593);
    EXPECT_EQ(CarriedSectionBytes[Windows], windows);
    EXPECT_EQ(CarriedSectionBytes[Objects], objects);
    EXPECT_FALSE(CarriedSectionFromOlderLayout[Windows] || CarriedSectionFromOlderLayout[Objects]);
  }
  EXPECT_TRUE(DiagramWindowsHoldItems && DiagramObjectsHoldItems);
  EXPECT_FALSE(DiagramDropDownsFromStringList);
  EXPECT_FALSE(PolylineWarningDue);  // a poly-line was read
}

// Older layouts: where the section ends, and whether a save must ask.
TEST_F(DiagramSections, VersionGatesDecideWhereTheSectionEnds) {
  const std::vector<std::uint8_t> item = test::TextRecord(1, 0, "7 8 9", {"a", "b"});
  std::vector<std::uint8_t> itemWithoutEntries = item;
  itemWithoutEntries.resize(75 + 6);
  const std::vector<std::uint8_t> report = test::ObjectRecord(5, -999);
  struct Row {
    const char* what;
    CarriedSection section;
    double version;
    std::vector<std::uint8_t> bytes;
    bool olderLayout;
  };
  const std::vector<Row> rows = {
      {"4.5: no header record", CarriedSection::DiagramWindows, 4.5001,
       SectionBytes().Int32(0).Int16(1).Add(test::TextRecord(2, 0, "T")).bytes, true},
      {"4.8: entries come from the string list", CarriedSection::DiagramWindows, 4.8001,
       SectionBytes().Int32(0).Int16(1).Add(itemWithoutEntries).bytes, true},
      {"4.0: a picture and nothing else", CarriedSection::DiagramWindows, 4.0001,
       SectionBytes().Picture(3).bytes, false},
      {"window -7 is consumed and carried", CarriedSection::DiagramWindows, 9.0681,
       SectionBytes()
           .Int32(0)
           .Int16(4)
           .Add(test::HeaderRecord())
           .Add(test::TextRecord(0, -7, "x", {"p", "q"}))
           .bytes,
       false},
      {"7.0: a type-7 entry is skipped after its record", CarriedSection::DiagramObjects, 7.0001,
       SectionBytes().Int16(2).Add(test::ObjectRecord(7)).Add(report).Counted("rtf").bytes, true},
      {"6.0: no group behind GroupList", CarriedSection::DiagramObjects, 6.0001,
       SectionBytes().Int16(2).Add(test::ObjectRecord(1, 0, true)).Add(report).Counted("rtf").bytes,
       true},
      {"5.4: 67-byte records", CarriedSection::DiagramObjects, 5.4001,
       SectionBytes()
           .Int16(3)
           .Add(test::ObjectRecord(1, 0, false, 0, 67))
           .Add(test::ObjectRecord(3, 0, false, 0, 67))
           .Counted("metafile")
           .Add(test::ObjectRecord(5, -999, false, 0, 67))
           .Counted("rtf")
           .bytes,
       true},
      {"a radio group of ten buttons", CarriedSection::DiagramObjects, 9.0681,
       [] {
         SectionBytes s;
         s.Int16(1).Add(test::ObjectRecord(8)).Counted("G").Int32(0x7FFF000A);
         for (int i = 0; i < 10; ++i) s.Counted("b").Counted("X=1");
         return s.bytes;
       }(),
       false},
  };
  for (const Row& row : rows) {
    ResetModel();
    EXPECT_EQ(Consumed(row.section, WithTail(row.bytes), row.version), long(row.bytes.size()))
        << row.what;
    EXPECT_EQ(CarriedSectionFromOlderLayout[static_cast<int>(row.section)], row.olderLayout)
        << row.what;
    if (row.olderLayout) {
      EXPECT_EQ(CarriedSectionBytes[static_cast<int>(row.section)], row.bytes);
    }
    if (row.version == 4.8001) {
      EXPECT_TRUE(DiagramDropDownsFromStringList);
    }
  }
}

// Forms of older documents that are written back without a question.
TEST_F(DiagramSections, OlderFormsWithoutContentAreRewrittenInTheCurrentLayout) {
  const std::string rtf = "{\\rtf1 report}";
  EXPECT_EQ(Consumed(CarriedSection::DiagramObjects, test::ReportAloneFixture(rtf, 67), 5.0001),
            long(2 + 67 + 4 + rtf.size()));
  ByteWriter current;
  WriteReportEntryAlone(current, rtf);
  EXPECT_EQ(CarriedSectionBytes[Objects], current.Bytes());
  EXPECT_FALSE(CarriedSectionFromOlderLayout[Objects] || DiagramObjectsHoldItems);

  const std::vector<std::uint8_t> picture = SectionBytes().Picture(5).bytes;
  ByteWriter empty;
  WriteEmptyDiagramWindows(empty, picture);
  // A hidden header of 6.5 is no Calculate button; one of 7.0 is kept as it is.
  const std::vector<std::uint8_t> hidden =
      SectionBytes().Add(picture).Int16(1).Add(test::HeaderRecord(0, true)).bytes;
  const std::vector<std::uint8_t> visible =
      SectionBytes().Add(picture).Int16(1).Add(test::HeaderRecord(0, false)).bytes;
  ASSERT_EQ(Consumed(CarriedSection::DiagramWindows, hidden, 6.5001), long(hidden.size()));
  EXPECT_EQ(CarriedSectionBytes[Windows], empty.Bytes());
  ASSERT_EQ(Consumed(CarriedSection::DiagramWindows, visible, 7.0001), long(visible.size()));
  EXPECT_EQ(CarriedSectionBytes[Windows], visible);
  EXPECT_FALSE(CarriedSectionFromOlderLayout[Windows] || DiagramWindowsHoldItems);
  // Below 6.757 a visible header stands for a Calculate button: content.
  ASSERT_EQ(Consumed(CarriedSection::DiagramWindows, visible, 6.5001), long(visible.size()));
  EXPECT_TRUE(CarriedSectionFromOlderLayout[Windows]);
  EXPECT_EQ(CarriedSectionBytes[Windows], visible);
}

// A document with both fixtures, the variables a and b, and the text "x=2".
std::vector<std::uint8_t> FixtureDocument() {
  ResetAllGlobalState();
  ResetModel();
  EquationsText = "x=2";
  for (const char* name : {"a", "b"}) {
    auto v = std::make_unique<VariableRec>();
    v->Name = name;
    v->UCName = UpperCase(name);
    v->Value = 1;
    ++MainBlock->NVars;
    MainBlock->Variable.resize(static_cast<std::size_t>(MainBlock->NVars) + 1);
    MainBlock->Variable.Replace(static_cast<std::size_t>(MainBlock->NVars), std::move(v));
  }
  CarriedSectionBytes[Windows] = test::DiagramWindowsFixture();
  CarriedSectionBytes[Objects] = test::DiagramObjectsFixture();
  return WriteDocument(false);
}

bool Open(const std::vector<std::uint8_t>& bytes) {
  ResetAllGlobalState();
  ResetModel();
  return OpenModelBytes(false, "FIXTURE.ZOL", bytes);
}

// The document's header text put in place of "X9.068".
std::vector<std::uint8_t> WithHeader(std::vector<std::uint8_t> bytes, const std::string& header) {
  bytes[0] = static_cast<std::uint8_t>(header.size());
  std::copy(header.begin(), header.end(), bytes.begin() + 1);
  return bytes;
}

std::size_t VariableCountAt(const std::vector<std::uint8_t>& bytes) {
  const std::size_t text = bytes[16] | (bytes[17] << 8) | (bytes[18] << 16);
  return 16 + 4 + text + 32 + 28 + 1664;
}

// The stored fixture document, also a model of the corpus and a seed of the
// document fuzz target; ZOL_UPDATE_DOCUMENTS=1 writes it again.
TEST_F(DiagramSections, StoredFixtureDocumentIsWhatTheWriterMakes) {
  const std::vector<std::uint8_t> document = FixtureDocument();
  const std::string path = std::string(ZOL_FIXTURES_DIR) + "/documents/diagram_sections.zol";
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
  }
  const std::string stored = test::ReadFileBytes(path);
  EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), document);
}

TEST_F(DiagramSections, FixtureDocumentComesBackByteForByteAndPurgeKeepsEveryVariable) {
  const std::vector<std::uint8_t> document = FixtureDocument();
  ASSERT_TRUE(Open(document));
  ASSERT_EQ(ErrorState, 0);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(WriteDocument(false), document);

  const std::size_t count = VariableCountAt(document);
  ASSERT_EQ(document[count], 2);
  EXPECT_EQ(WriteDocument(true), document);  // the Diagram's numbers keep a and b
  DiagramWindowsHoldItems = DiagramObjectsHoldItems = false;
  // A plot that binds an axis limit to a variable keeps that one; one whose
  // object names a variable keeps them all.
  MultiplePlotRec& plot = *CreateMPRPtr();
  plot.PlotWInfo.MinMaxVarNo[4] = 1;
  EXPECT_EQ(WriteDocument(true)[count], 1);
  plot.PlotObjectList.push_back(std::make_unique<PlotObjectRec>());
  plot.PlotObjectList.back()->HideVarNo = 1;
  EXPECT_EQ(WriteDocument(true)[count], 2);
  DisposeAll();
  EXPECT_EQ(WriteDocument(true)[count], 0);
}

std::size_t Where(const std::vector<std::uint8_t>& document,
                  const std::vector<std::uint8_t>& section) {
  return std::size_t(std::search(document.begin(), document.end(), section.begin(), section.end()) -
                     document.begin());
}

TEST_F(DiagramSections, DamageNamesTheSection) {
  const std::vector<std::uint8_t> document = FixtureDocument();
  const auto at = [&](const std::vector<std::uint8_t>& section) {
    return Where(document, section);
  };
  const std::size_t windows = at(test::DiagramWindowsFixture());
  const std::size_t objects = at(test::DiagramObjectsFixture());
  ASSERT_LT(windows, objects);
  // The poly-line's length follows the group (2 + 115 + 2 + 3 × 115 + 81)
  // and its record.
  const std::size_t polyline = objects + 2 + 115 + 2 + 3 * 115 + 81 + 115;
  ASSERT_EQ(document[polyline + 1], 4000 >> 8);
  std::vector<std::uint8_t> longPolyline = document;
  test::Set16(longPolyline, polyline, 5000);

  // Groups nested 20 deep in place of the document's objects.
  SectionBytes nested;
  nested.Int16(1);
  for (int depth = 0; depth < 20; ++depth) nested.Add(test::ObjectRecord(1, 0, true)).Int16(1);
  std::vector<std::uint8_t> deep(document.begin(), document.begin() + long(objects));
  deep.insert(deep.end(), nested.bytes.begin(), nested.bytes.end());

  // A drop-down count of the input item that runs past the end.
  std::vector<std::uint8_t> manyEntries = document;
  test::Set16(manyEntries, windows + 36 + 2 + 85 + 65, 32000);

  struct Row {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* section;
  };
  for (const Row& row : {Row{"poly-line of 5,000", longPolyline, "Diagram objects"},
                         Row{"groups 20 deep", deep, "Diagram objects"},
                         Row{"drop-down count", manyEntries, "Diagram windows"}}) {
    EXPECT_TRUE(Open(row.bytes)) << row.what;
    EXPECT_EQ(ErrorState, ErrDocumentDamaged) << row.what;
    EXPECT_EQ(ErrorArgs[3], row.section) << row.what;
    EXPECT_FALSE(DocumentSaved) << row.what;
  }
}

TEST_F(DiagramSections, PrefixesAndRandomDamageNeverReadOutsideTheFile) {
  const std::vector<std::uint8_t> document = FixtureDocument();
  const std::vector<std::uint8_t> objects = test::DiagramObjectsFixture();
  const std::size_t objectsEnd = Where(document, objects) + objects.size();
  for (std::size_t size = 0; size < document.size(); ++size) {
    Open(std::vector<std::uint8_t>(document.begin(), document.begin() + long(size)));
    if (size <= objectsEnd) {
      EXPECT_FALSE(DocumentSaved) << size;
    }
  }
  test::OpenDamagedCopies(document, 10000, 68, Open);
}

// An 8.5 document with the header record alone and the report entry alone
// saves without a question; a 6.5 one whose header record stands for a
// visible Calculate button asks.
TEST_F(DiagramSections, OlderDocumentsAskOnlyAboutContent) {
  test::TempFolder folder;
  const std::string file = (folder.Path() / "OLD.ZOL").string();
  const auto openAndSave = [&](const std::string& header, bool visibleCalculate) {
    ResetAllGlobalState();
    ResetModel();
    EquationsText = "y=3";
    if (visibleCalculate) {
      CarriedSectionBytes[Windows] =
          SectionBytes().Int32(0).Int16(1).Add(test::HeaderRecord(0, false)).bytes;
    }
    const std::vector<std::uint8_t> document = WithHeader(WriteDocument(false), header);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
    test::FakeUI().alerts.clear();
    EXPECT_TRUE(OpenModelFile(false, file) && DocumentSaved) << header;
    return SaveDocument(file);
  };
  EXPECT_TRUE(openAndSave("X8.5", false));
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_FALSE(openAndSave("X6.5", true));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text.substr(0, 24), "The Diagram windows of t");
}

class SaveOfOlderSections : public DiagramSections {
 protected:
  void SetUp() override {
    DiagramSections::SetUp();
    file_ = (folder_.Path() / "OLD.ZOL").string();
    // An 8.5 document whose objects hold a box besides the report.
    CarriedSectionBytes[Objects] = SectionBytes()
                                       .Int16(2)
                                       .Add(test::ObjectRecord(1))
                                       .Add(test::ObjectRecord(5, -999))
                                       .Counted("rtf")
                                       .bytes;
    document_ = WithHeader(WriteDocument(false), "X8.5");
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(document_.data()), long(document_.size()));
    ASSERT_TRUE(OpenModelFile(false, file_));
    ASSERT_TRUE(CarriedSectionFromOlderLayout[Objects]);
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test::TempFolder folder_;
  std::string file_;
  std::vector<std::uint8_t> document_;
};

TEST_F(SaveOfOlderSections, NoIsTheDefaultAndWritesNothing) {
  DocumentSaved = false;
  EXPECT_FALSE(SaveDocument(file_));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "The Diagram objects with the report of this document were written by an older "
            "version of ZOL, and this version cannot save them yet.  Save the document without "
            "them?");
  EXPECT_TRUE(test::FakeUI().alerts[0].buttons & ButtonDefaultNo);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(FileBytes(), document_);
  EXPECT_FALSE(SaveDocument(file_, false, true));  // an auto-save cannot ask
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
}

TEST_F(SaveOfOlderSections, YesWritesTheEmptyFormsAndWarns) {
  test::FakeUI().answers.push_back(mrYes);
  EXPECT_TRUE(SaveDocument(file_));
  EXPECT_TRUE(DocumentSaved);
  ASSERT_EQ(WarningLines.size(), 1u);
  EXPECT_EQ(WarningLines[0],
            "The Diagram objects with the report of this document were written by an older "
            "version of ZOL and were left out of the saved document.");
  // Written as a model without Diagram objects would be.
  const std::vector<std::uint8_t> saved = FileBytes();
  CarriedSectionBytes[Objects].reset();
  EXPECT_EQ(saved, WriteDocument(false));
  EXPECT_TRUE(SaveDocument(file_));  // nothing left to ask about
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
}

}  // namespace
}  // namespace zol
