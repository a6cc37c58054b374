// The uncertainty settings section: written from the propagation's selection
// with the integral step settings in entries 26 to 30, and read back with
// the older documents' rules.
#include "files/document_uncertainty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "compiler/model_reset.h"
#include "compiler/uncertainty_propagation.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/warning_list.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// An empty renumbering writes the variable numbers as they stand in the model; the purge test
// passes its own.
std::vector<std::uint8_t> WrittenUncertaintySection(const VariableRenumbering& renumbering = {}) {
  ByteWriter out;
  WriteUncertaintySection(out, renumbering);
  return out.Bytes();
}

// Success needs both a good result and no bytes left over, so a table read at the wrong width is
// caught even when the reader reports no error. The default version lies past the version limits
// tried below, so a row about an older rule passes its own number.
bool ReadBackUncertainty(std::vector<std::uint8_t> bytes, double version = 9.0681) {
  ByteReader in(bytes);
  return static_cast<bool>(ReadUncertaintySection(in, version)) && in.Remaining() == 0;
}

// x and y measured, y's uncertainty from u, z calculated; x's uncertainty
// 0.1 absolute, y's 0.02 relative.
void MeasuredModel() {
  test::CheckLines({"x=1", "y=2", "u=0.01", "z=x*y"});
  // The lists below name variables by number, so the numbering is pinned first. A failed ASSERT
  // leaves just this helper and the calling test goes on; the macro also requires a function that
  // returns void.
  ASSERT_EQ(MainBlock->NVars, 4);
  ASSERT_EQ(MainBlock->Var(1)->Name, "x");
  ASSERT_EQ(MainBlock->Var(2)->Name, "y");
  ASSERT_EQ(MainBlock->Var(3)->Name, "u");
  UncertaintyMeasCount = 2;
  // The lists count from 1. A source shares the slot of its measured variable, so slot 2 holds y
  // (variable 2) in one list and u (variable 3) in the other.
  UncertaintyMeasVars[1] = 1;
  UncertaintyMeasVars[2] = 2;
  UncertaintySourceVars[2] = 3;
  UncertaintyCalcCount = 1;
  UncertaintyCalcVars[1] = 4;
  VariableRec& x = *MainBlock->Var(1);
  x.Uncertainty = 0.1L;
  x.UncertaintyPos = 1;
  x.UCXTra = -1;
  VariableRec& y = *MainBlock->Var(2);
  y.Uncertainty = 0.02L;
  y.UncertaintyPos = 2;
  y.RelativeUC = true;
}

TEST(UncertaintySection, EmptyModelCarriesOnlyTheStepSettings) {
  const std::vector<std::uint8_t> bytes = WrittenUncertaintySection();
  // With N = 30 the lists have 31 slots, slot 0 included: 4 bytes for N, then 18, 4 x 31, 310, 2 x
  // 31, 2 x 31, 31 and 8 add up to 619.
  ASSERT_EQ(bytes.size(), 619U);
  // The entries start at byte 146 and take ten bytes each, so entry 26, the first step setting,
  // lies at 146 + 26 x 10 = 406.
  EXPECT_EQ(test::Hex(bytes, 406, 10), "3B DF 4F 8D 97 6E 12 83 F7 BF");
}

TEST(UncertaintySection, SelectionIsWrittenAtItsOffsetsAndReadBack) {
  MeasuredModel();
  const std::vector<std::uint8_t> bytes = WrittenUncertaintySection();
  // Two measured variables add two records of 20 bytes each: 619 + 40 = 659.
  ASSERT_EQ(bytes.size(), 659U);
  // The offsets follow from the table starts. Sources start at 456 with two bytes a slot, so slot
  // 2 is at 460; calculated variables start at 518, so slot 1 is at 520. The record count is at
  // 611, x's record at 615 and y's at 635, with y's relative flag 18 bytes into it at 653.
  const char* const spots[][2] = {
      {"0", "1E 00 00 00"},
      {"6", "01 00 00 00"},
      {"10", "02 00 00 00"},
      {"22", "FF FF FF FF 01 00 00 00 02 00 00 00"},
      {"460", "03 00"},
      {"520", "04 00"},
      {"578", "05 00"},
      {"611", "02 00 00 00"},
      {"615", "01 00 00 00 CD CC CC CC CC CC CC CC FB 3F 01 00 00 00 00 00"},
      {"635", "02 00 00 00"},
      {"653", "01 00"},
      {"655", "00 00 00 00"},
  };
  for (const auto& spot : spots)
    EXPECT_EQ(test::Hex(bytes, std::stoul(spot[0]), test::FromHex(spot[1]).size()), spot[1])
        << "at " << spot[0];

  // The selection and the records are wiped in memory, so that what the checks find after the read
  // can have come from the bytes alone.
  UncertaintyMeasCount = UncertaintyCalcCount = 0;
  UncertaintyMeasVars.fill(0);
  UncertaintySourceVars.fill(0);
  UncertaintyCalcVars.fill(0);
  for (int i = 1; i <= 4; ++i) {
    VariableRec& v = *MainBlock->Var(i);
    v.Uncertainty = UnsetValue;
    v.UncertaintyPos = 0;
    // A value other than the expected 0, so the check below shows that the read sets the field.
    v.UCXTra = -1;
    v.RelativeUC = false;
  }
  ASSERT_TRUE(ReadBackUncertainty(bytes));
  EXPECT_EQ(UncertaintyMeasCount, 2);
  EXPECT_EQ(UncertaintyMeasVars[1], 1);
  EXPECT_EQ(UncertaintyMeasVars[2], 2);
  EXPECT_EQ(UncertaintySourceVars[2], 3);
  EXPECT_EQ(UncertaintyCalcCount, 1);
  EXPECT_EQ(UncertaintyCalcVars[1], 4);
  EXPECT_EQ(MainBlock->Var(1)->Uncertainty, 0.1L);
  EXPECT_EQ(MainBlock->Var(2)->Uncertainty, 0.02L);
  EXPECT_TRUE(MainBlock->Var(2)->RelativeUC);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(MainBlock->Var(i)->UCXTra, 0);
  // Writing again after the read must give the same bytes, which also covers the fields not
  // checked one by one.
  EXPECT_EQ(WrittenUncertaintySection(), bytes);
}

TEST(UncertaintySection, LongListsWidenTheTablesAndWarn) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 45; ++i) lines.push_back("v" + std::to_string(i) + "=" + std::to_string(i));
  test::CheckLines(lines);
  ASSERT_EQ(MainBlock->NVars, 45);
  // Taken from the model and not spelled out, so the warning check does not depend on how the
  // names are kept.
  const std::string lost = MainBlock->Var(30)->Name;

  // One more than the 30 usable slots, so the section is written with N = 200 (C8) and a warning
  // that the file version matters.
  UncertaintyMeasCount = 31;
  for (int i = 1; i <= 31; ++i) UncertaintyMeasVars[i] = i;
  SetupForWarnings();
  std::vector<std::uint8_t> bytes = WrittenUncertaintySection();
  EXPECT_EQ(test::Hex(bytes, 0, 4), "C8 00 00 00");
  ASSERT_EQ(WarningLines.size(), 1U);
  EXPECT_EQ(WarningLines[0], GetMessageText(MsgUncertaintyFileVersion));
  ASSERT_TRUE(ReadBackUncertainty(bytes));
  EXPECT_EQ(UncertaintyMeasCount, 31);
  EXPECT_EQ(UncertaintyMeasVars[31], 31);

  // 40 calculated variables also need the wide tables; the 30th is lost.
  UncertaintyMeasCount = 0;
  // Variable i stands in slot i, so a gap or a shift in the list shows directly in the numbers
  // read back.
  UncertaintyCalcCount = 40;
  for (int i = 1; i <= 40; ++i) UncertaintyCalcVars[i] = static_cast<SmallInt>(i);
  SetupForWarnings();
  bytes = WrittenUncertaintySection();
  EXPECT_EQ(test::Hex(bytes, 0, 4), "C8 00 00 00");
  // Exactly one warning, and it names the lost variable; the version warning of the first half
  // does not come up again.
  ASSERT_EQ(WarningLines.size(), 1U);
  EXPECT_NE(WarningLines[0].find("variable " + lost + " cannot be kept"), std::string::npos)
      << WarningLines[0];
  ASSERT_TRUE(ReadBackUncertainty(bytes));
  // Slot 30 drops out of the 40 and the later ones move down: slot 29 still holds 29, slot 30 now
  // holds 31, and 39 remain.
  EXPECT_EQ(UncertaintyCalcCount, 39);
  EXPECT_EQ(UncertaintyCalcVars[29], 29);
  EXPECT_EQ(UncertaintyCalcVars[30], 31) << "the list closes up";
}

// Rows of the reading rules, each on the empty model's section.
TEST(UncertaintySection, ReadingRules) {
  test::CheckLines({"x=1"});
  const std::vector<std::uint8_t> empty = WrittenUncertaintySection();
  // Low byte first, as the document stores numbers: 500 becomes F4 01. Just the lower half of the
  // 4-byte N is replaced, and its upper half is already zero.
  auto put16 = [](std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  auto putExtended = [](std::vector<std::uint8_t>& b, std::size_t at, Extended v) {
    ByteWriter out;
    out.PutExtended(v);
    std::copy(out.Bytes().begin(), out.Bytes().end(), b.begin() + static_cast<long>(at));
  };
  // Entries 29 and 30 of the ten-byte table that starts at 146.
  constexpr std::size_t Halve = 146 + 290, Double = 146 + 300;

  // N 200 in a document before 8.767 reads as 30.
  std::vector<std::uint8_t> wide = empty;
  // The tables behind N keep their width for 30, so using up the bytes exactly shows that the 200
  // was not believed.
  wide[0] = 200;
  ByteReader in(wide);
  EXPECT_TRUE(ReadUncertaintySection(in, 8.7001));
  EXPECT_EQ(in.Remaining(), 0U);
  // A stored 12 reads as 30, 500 as 200.
  std::vector<std::uint8_t> small = empty;
  small[0] = 12;
  EXPECT_TRUE(ReadBackUncertainty(small));
  std::vector<std::uint8_t> large = empty;
  put16(large, 0, 500);
  // N is cut to 200, but the bytes behind it are still the 615 of a section for 30, so the read
  // runs short and must fail.
  ByteReader inLarge(large);
  EXPECT_FALSE(ReadUncertaintySection(inLarge, 9.0681)) << "200 entries do not fit";
  ByteWriter wideTables;
  wideTables.PutInt32(500);
  // The size for N = 30 with 201 slots in place of 31. The 310 bytes of entries do not grow with
  // N.
  const std::size_t tables = 18 + 4 * 201 + 310 + 2 * 201 + 2 * 201 + 201 + 8;
  for (std::size_t i = 0; i < tables; ++i) wideTables.PutByte(0);
  EXPECT_TRUE(ReadBackUncertainty(wideTables.Bytes()));

  struct StepRow {
    Extended halve, doubled, wantHalve, wantDouble;
  };
  // A zero for halving reads as 0.001 and a zero for doubling as 1E-5. A doubling tolerance above
  // the halving one is replaced too: 0.001 against 0.0005 gives 0.000005, a hundredth of the
  // halving tolerance.
  const StepRow steps[] = {
      {0.002L, 0, 0.002L, 1E-5L},
      {0, 1E-6L, 0.001L, 1E-6L},
      {0.0005L, 0.001L, 0.0005L, 0.000005L},
  };
  for (const StepRow& row : steps) {
    std::vector<std::uint8_t> bytes = empty;
    putExtended(bytes, Halve, row.halve);
    putExtended(bytes, Double, row.doubled);
    ASSERT_TRUE(ReadBackUncertainty(bytes));
    EXPECT_EQ(IntegralStepSettings.ReduceTol, row.wantHalve);
    EXPECT_NEAR(static_cast<double>(IntegralStepSettings.IncreaseTol),
                static_cast<double>(row.wantDouble), 1E-20);
  }

  // Before 5.146 the entries carry no step settings.
  std::vector<std::uint8_t> old = empty;
  putExtended(old, 146 + 260, 0.25L);
  // Set beforehand, so that the old version is seen to leave the setting alone, while the same
  // bytes under the default version replace it with the 0.25 of entry 26.
  IntegralStepSettings.FixedStep = -0.004L;
  EXPECT_TRUE(ReadBackUncertainty(old, 5.1001));
  EXPECT_EQ(IntegralStepSettings.FixedStep, -0.004L);
  EXPECT_TRUE(ReadBackUncertainty(old));
  EXPECT_EQ(IntegralStepSettings.FixedStep, 0.25L);
}

TEST(UncertaintySection, SourcesOfMeasuredVariables26To30Survive) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("v" + std::to_string(i) + "=" + std::to_string(i));
  test::CheckLines(lines);
  UncertaintyMeasCount = 30;
  for (int i = 1; i <= 30; ++i) {
    UncertaintyMeasVars[i] = i;
    // Sources run backwards, 5 for slot 26 down to 1 for slot 30, so a source mixed up with its
    // slot number would show. These slots share their numbers with the step settings but lie in a
    // table of their own.
    UncertaintySourceVars[i] = static_cast<SmallInt>(31 - i);
  }
  const std::vector<std::uint8_t> bytes = WrittenUncertaintySection();
  UncertaintySourceVars.fill(0);
  ASSERT_TRUE(ReadBackUncertainty(bytes));
  for (int i = 26; i <= 30; ++i) EXPECT_EQ(UncertaintySourceVars[i], 31 - i) << i;
}

// A variable number 0 in the records: 636 and an orderly stop, so the
// sections after it are not read.
TEST(UncertaintySection, AVariableOutsideTheModelStopsTheRead) {
  ResetAllGlobalState();
  MeasuredModel();
  std::vector<std::uint8_t> document = WriteDocument(false);
  // Written before the damage below, so the seed is a sound document, with one zero byte ahead of
  // it.
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {  // a seed of the reader's fuzz corpus
    std::ofstream out(test::FixturePath("document_reader_fuzz_corpus/uncertainty"),
                      std::ios::binary);
    out.put(0);
    out.write(reinterpret_cast<const char*>(document.data()),
              static_cast<std::streamsize>(document.size()));
  }
  const std::vector<std::uint8_t> section = WrittenUncertaintySection();
  const auto at = std::search(document.begin(), document.end(), section.begin(), section.end());
  // Without a match, stepping 615 bytes on would leave the document.
  ASSERT_NE(at, document.end());
  // The first record starts right after the 4-byte record count at 611, and its first four bytes
  // are the variable number.
  const auto record = at + 615;
  std::fill(record, record + 4, 0);
  ResetAllGlobalState();
  ResetModel();
  // The open still counts as done; the trouble shows in the error state, the alert and the
  // document no longer counting as saved.
  EXPECT_TRUE(OpenModelBytes(false, "A.ZOL", document));
  EXPECT_EQ(ErrorState, ErrUncertaintyRead);
  EXPECT_FALSE(DocumentSaved);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text, GetMessageText(ErrUncertaintyRead));
}

// A purge renumbers the lists and the records; a dropped variable's record
// goes with it.
TEST(UncertaintySection, PurgeRenumbers) {
  MeasuredModel();
  VariableRenumbering renumbering;
  // Indexed by the old number, giving the new one, with 0 for dropped: y goes from 2 to 1, u from
  // 3 to 2, z from 4 to 3.
  renumbering.NewNumber = {0, 0, 1, 2, 3};  // x dropped
  UncertaintyMeasCount = 1;
  UncertaintyMeasVars[1] = 2;
  UncertaintySourceVars[1] = 3;
  const std::vector<std::uint8_t> bytes = WrittenUncertaintySection(renumbering);
  // Slot 2 still holds a variable in memory, but it lies past the count of 1 and is written as -1,
  // like slot 0.
  EXPECT_EQ(test::Hex(bytes, 22, 12), "FF FF FF FF 01 00 00 00 FF FF FF FF");
  EXPECT_EQ(test::Hex(bytes, 458, 2), "02 00");
  EXPECT_EQ(test::Hex(bytes, 520, 2), "03 00");
  EXPECT_EQ(test::Hex(bytes, 611, 8), "01 00 00 00 01 00 00 00") << "y alone, as variable 1";
  // x still has an uncertainty in memory, yet just one 20-byte record is written.
  EXPECT_EQ(bytes.size(), 619U + 20U);
}

}  // namespace
}  // namespace zol
