// Documents written here, opened and saved again, come back byte for byte;
// the section layout of the empty model; damaged copies of a rich model.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "compiler/model_reset.h"
#include "core/binary_io.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "files/document_layout.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/files/document_bytes.h"
#include "tests/files/rich_model_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_equations_editor.h"

namespace zol {
namespace {

using test::FixtureBytes;

// Opens the bytes as a fresh program with the same preferences would: the
// model and the document's state go, the decimal separator in force stays.
bool Reopen(const std::vector<std::uint8_t>& bytes) {
  const char decimal = DecimalChar;
  ResetAllGlobalState();
  DecimalChar = decimal;
  ResetModel();
  return OpenModelBytes(false, "RICH.ZOL", bytes);
}

std::vector<std::uint8_t> RichDocument() {
  test::BuildRichModel();
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  return WriteDocument(false);
}

const DocumentSpan* FindSpan(const std::vector<DocumentSpan>& spans, int number) {
  for (const DocumentSpan& span : spans)
    if (span.Number == number) return &span;
  return nullptr;
}

TEST(DocumentLayout, EmptyModelSections) {
  const std::vector<DocumentSpan> spans = DocumentLayout(FixtureBytes("empty.zol"));
  const DocumentSpan expected[] = {
      {0, "header", 0, 16},
      {1, "Equations text", 16, 4 + 97},
      {2, "unit system", 117, 32},
      {3, "stop criteria", 149, 28},
      {4, "default variables", 177, 1664},
      {5, "variables", 1841, 2},
      {6, "table windows", 1843, 16},
      {7, "separator", 1859, 4},
      {8, "plots", 1863, 2},
      {9, "Min/Max", 1865, 43},
      {10, "window positions", 1908, 175},
      {11, "Diagram windows", 2083, 91},
      {12, "string list", 2174, 5},
      {13, "Diagram objects", 2179, 218},
      {14, "other blocks", 2397, 2},
      {15, "uncertainty", 2399, 619},
      {16, "custom colours", 3018, 292},
      {17, "function-local variables", 3310, 4},
      {18, "comments", 3314, 13},
      {19, "variable-information equations", 3327, 4},
  };
  ASSERT_EQ(spans.size(), std::size(expected));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].Number, expected[i].Number);
    EXPECT_EQ(spans[i].Name, expected[i].Name);
    EXPECT_EQ(spans[i].Offset, expected[i].Offset) << expected[i].Name;
    EXPECT_EQ(spans[i].Length, expected[i].Length) << expected[i].Name;
  }
}

TEST(DocumentRoundTrip, RichModelComesBackByteForByte) {
  const std::vector<std::uint8_t> w1 = RichDocument();
  EXPECT_EQ(test::Hex(w1, 0, 8), "07 63 39 2E 30 36 38 2C");  // "c9.068,"
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    // A seed of the reader's fuzz corpus: the form byte 0 (".ZOL"), then the document.
    std::ofstream out(std::string(ZOL_FIXTURES_DIR) + "/document_reader_fuzz_corpus/rich_model",
                      std::ios::binary);
    out.put('\0');
    out.write(reinterpret_cast<const char*>(w1.data()), static_cast<std::streamsize>(w1.size()));
  }
  const std::vector<DocumentSpan> spans = DocumentLayout(w1);
  ASSERT_EQ(spans.size(), 20u);
  EXPECT_GT(spans[14].Length, 2u);        // the Module
  EXPECT_EQ(spans[17].Length, 4u + 170);  // Flow's local u
  ASSERT_TRUE(Reopen(w1));
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_TRUE(DocumentSaved);
  // What was read is the model, not only its bytes.
  EXPECT_EQ(UnitSettings.Units, Eng);
  EXPECT_EQ(StopCriteria.Iterations, 400);
  EXPECT_EQ(MinMaxSettings.MaxFunctionCalls, 900);
  EXPECT_EQ(CustomColors[5], "ColorF=123456");
  EXPECT_EQ(UncheckedEquations, std::vector<std::string>{"q = 1"});
  EXPECT_EQ(EquationsHighlights.size(), 1u);
  ASSERT_NE(test::MainVariable("L"), nullptr);
  EXPECT_EQ(test::MainVariable("L")->Units, "");  // unit checking sets them again
  EXPECT_EQ(test::MainVariable("y")->Guess, 5);
  const std::vector<std::uint8_t> w2 = WriteDocument(false);
  ASSERT_EQ(w2.size(), w1.size());
  EXPECT_EQ(w2, w1);
  // A third time, from a model that was itself read.
  ASSERT_TRUE(Reopen(w2));
  EXPECT_EQ(WriteDocument(false), w1);
}

// The same rich model through the Equations window's interface: the window
// holds the text and its highlights, the writer asks the window for them and
// the reader hands them back to it, with the lock.
TEST(DocumentRoundTrip, RichModelComesBackThroughTheEquationsWindow) {
  const std::vector<std::uint8_t> headless = RichDocument();
  {
    test::RecordingEquationsEditor window;
    window.SetContent(EquationsText, EquationsHighlights);
    EquationsHighlights.clear();  // only the window's copy may count
    window.calls.clear();
    EXPECT_EQ(WriteDocument(false), headless);
    EXPECT_EQ(window.calls, std::vector<std::string>{"GetContent"});
  }
  const char decimal = DecimalChar;
  ResetAllGlobalState();
  DecimalChar = decimal;
  ResetModel();
  test::RecordingEquationsEditor window;
  ASSERT_TRUE(OpenModelBytes(false, "RICH.ZOL", headless));
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(window.highlights, (std::vector<HighlightRun>{{9, 15, {255, 255, 0}}}));
  EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "Lock secret"), window.calls.end());
  const std::vector<std::uint8_t> w2 = WriteDocument(false);
  EXPECT_EQ(w2, headless);
}

// Ctrl held: the settings, variables, tables, plots, Min/Max settings,
// windows and Diagram are read; the Modules, uncertainty settings, colours,
// comments and information equations are not.  Ctrl and Shift: the read
// stops in order after the tables.
TEST(DocumentRoundTrip, PartialReadsOfTheRichModel) {
  const std::vector<std::uint8_t> rich = RichDocument();
  test::FakeUI().ctrlDown = true;
  ASSERT_TRUE(Reopen(rich));
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_EQ(UnitSettings.Units, Eng);
  EXPECT_EQ(StopCriteria.Iterations, 400);
  ASSERT_NE(test::MainVariable("y"), nullptr);
  EXPECT_EQ(test::MainVariable("y")->Guess, 5);
  EXPECT_EQ(MinMaxSettings.MaxFunctionCalls, 900);
  EXPECT_EQ(BlockList.size(), 1u);  // no Module
  EXPECT_EQ(CustomColors[5], StartCustomColors()[5]);
  EXPECT_TRUE(MainBlock->VarInfoEqnList.empty());
  ASSERT_EQ(VariableComments.size(), static_cast<std::size_t>(MainBlock->NVars) + 1);
  EXPECT_EQ(VariableComments[1], "");

  test::FakeUI().shiftDown = true;
  ASSERT_TRUE(Reopen(rich));
  EXPECT_EQ(UnitSettings.Units, Eng);
  EXPECT_NE(test::MainVariable("y"), nullptr);
  EXPECT_NE(MinMaxSettings.MaxFunctionCalls, 900);  // after the tables
  EXPECT_FALSE(DocumentSaved);
  test::FakeUI().ctrlDown = test::FakeUI().shiftDown = false;
}

// Window positions and an uncertainty list of the test's own making ride
// through unchanged.
TEST(DocumentRoundTrip, WindowPositionsAndUncertaintyListKeptByteForByte) {
  std::vector<std::uint8_t> w1 = RichDocument();
  const std::vector<DocumentSpan> spans = DocumentLayout(w1);
  const DocumentSpan* windows = FindSpan(spans, 10);
  const DocumentSpan* uncertainty = FindSpan(spans, 15);
  ASSERT_TRUE(windows && uncertainty);

  std::vector<std::uint8_t> positions(w1.begin() + windows->Offset,
                                      w1.begin() + windows->Offset + windows->Length);
  // Record 3: bounds (49, 66, 400, 300), shown; the third window in front.
  const std::vector<std::uint8_t> bounds = test::FromHex("31 00 42 00 90 01 2C 01 01");
  std::copy(bounds.begin(), bounds.end(), positions.begin() + 2 + 2 * 19);
  positions[positions.size() - 2] = 3;
  std::vector<std::uint8_t> list(w1.begin() + uncertainty->Offset,
                                 w1.begin() + uncertainty->Offset + uncertainty->Length);
  const std::size_t countAt = list.size() - 8;
  list[countAt] = 1;
  std::vector<std::uint8_t> entry(20, 0);
  entry[0] = 2;  // the main block's second variable
  entry[4] = 0x7F;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(countAt) + 4, entry.begin(), entry.end());

  std::vector<std::uint8_t> made(w1.begin(), w1.begin() + windows->Offset);
  made.insert(made.end(), positions.begin(), positions.end());
  made.insert(made.end(), w1.begin() + windows->Offset + windows->Length,
              w1.begin() + uncertainty->Offset);
  made.insert(made.end(), list.begin(), list.end());
  made.insert(made.end(), w1.begin() + uncertainty->Offset + uncertainty->Length, w1.end());

  ASSERT_TRUE(Reopen(made));
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(WriteDocument(false), made);
}

// Where a document may end: after section 16 or 17, after the marker of
// section 18 or between entries of section 19 it is whole; anywhere else it
// stops with the damage message naming the section the cut fell in.
std::vector<std::size_t> WholePrefixes(const std::vector<std::uint8_t>& whole,
                                       const std::vector<DocumentSpan>& spans) {
  std::vector<std::size_t> sizes = {spans[17].Offset, spans[18].Offset, spans[19].Offset,
                                    whole.size()};
  ByteReader in(whole.data() + spans[19].Offset, spans[19].Length);
  for (std::int32_t count = in.GetInt32(); count > 0; count = in.GetInt32()) {
    in.GetShortString(255);
    const std::int32_t length = in.GetInt32();
    for (std::int32_t i = 0; i < length; ++i) in.GetByte();
    sizes.push_back(spans[19].Offset + in.Position());
  }
  return sizes;
}

TEST(DocumentDamage, EveryPrefixStopsAtItsSection) {
  const std::vector<std::uint8_t> rich = RichDocument();
  for (const auto& [name, whole] :
       {std::pair{"empty.zol", FixtureBytes("empty.zol")},
        std::pair{"x.zol", FixtureBytes("x.zol")}, std::pair{"rich", rich}}) {
    const std::vector<DocumentSpan> spans = DocumentLayout(whole);
    ASSERT_EQ(spans.size(), 20u) << name;
    const std::vector<std::size_t> complete = WholePrefixes(whole, spans);
    if (std::string(name) == "rich") {
      ASSERT_GT(complete.size(), 5u);  // entries of section 19
    }
    std::size_t next = 1;  // the span the cut falls in
    for (std::size_t size = 0; size < whole.size(); ++size) {
      while (next + 1 < spans.size() && size >= spans[next + 1].Offset) ++next;
      const bool wholeDocument =
          std::find(complete.begin(), complete.end(), size) != complete.end();
      const std::size_t alerts = test::FakeUI().alerts.size();
      const bool read = Reopen(std::vector<std::uint8_t>(whole.begin(), whole.begin() + size));
      EXPECT_EQ(read, size >= spans[2].Offset) << name << " " << size;
      EXPECT_EQ(DocumentSaved, wholeDocument) << name << " " << size;
      if (wholeDocument) continue;
      ASSERT_EQ(ErrorState, ErrDocumentDamaged) << name << " " << size;
      ASSERT_GT(test::FakeUI().alerts.size(), alerts);
      const std::string& shown = test::FakeUI().alerts.back().text;
      EXPECT_NE(shown.find("(" + spans[next].Name + ")"), std::string::npos)
          << name << " " << size << ": " << shown;
    }
  }
}

// Random bytes changed in 10,000 copies of the rich model: each opens, or
// stops in order, without running away (each takes milliseconds; the limit
// leaves room for a loaded machine).
TEST(DocumentDamage, RandomlyDamagedRichModels) {
  const std::vector<std::uint8_t> whole = RichDocument();
  constexpr int copies = 10000;
  std::mt19937 random(6666);
  double slowest = 0;
  for (int copy = 0; copy < copies; ++copy) {
    std::vector<std::uint8_t> bytes = whole;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    const auto start = std::chrono::steady_clock::now();
    Reopen(bytes);
    slowest = std::max(
        slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  EXPECT_LT(slowest, 30.0);
  RecordProperty("slowest_open_seconds", std::to_string(slowest));
}

TEST(DocumentDamage, NameLongerThanItsField) {
  std::vector<std::uint8_t> bytes = FixtureBytes("x.zol");
  ASSERT_EQ(bytes[1848], 1);  // x's name: length 1
  bytes[1848] = 200;
  EXPECT_TRUE(Reopen(bytes));
  EXPECT_EQ(ErrorState, ErrDocumentDamaged);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_NE(test::FakeUI().alerts.back().text.find("(variables)"), std::string::npos)
      << test::FakeUI().alerts.back().text;
}

}  // namespace
}  // namespace zol
