// The sections near the end of the model document: other blocks, function-
// local variables, comments of the main variables and variable-information
// equations, written, read back and written again without a compile.
#include "files/document_blocks.h"

#include <gtest/gtest.h>

#include "compiler/model_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/par_rec_io.h"
#include "core/variable_comments.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// The compiled block has two variables, a and b; the sizes checked below count on exactly two
// variable records.
const std::vector<std::string> PumpModel = {"MODULE PUMP(a : b)", "b = 2*a", "END",
                                            "CALL PUMP(3 : y)"};

// Matches the upper-case name exactly and gives null if no block has it. A pointer found before
// ResetModel must be looked up again, since the reader builds its blocks anew.
BlockRec* Named(const std::string& name) {
  for (BlockRec* block : BlockList)
    if (block->UCName == name) return block;
  return nullptr;
}

std::vector<std::uint8_t> OtherBlocks() {
  ByteWriter out;
  WriteOtherBlocks(out);
  return out.Bytes();
}

TEST(DocumentBlocks, ModulesOfTheTextWrittenReadAndWrittenAgain) {
  test::CheckLines(PumpModel);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  BlockRec* pump = Named("PUMP");
  ASSERT_NE(pump, nullptr);
  ASSERT_EQ(pump->NVars, 2);
  // The text sets none of these values, so finding them after the reset proves that they travelled
  // through the bytes.
  pump->AppendtoMain = true;
  pump->ExtraB[0] = 2;
  pump->ExtraI[1] = 5;
  pump->ExtraE[0] = 1.5L;
  // A block marked external is left out of the section even with inEqnWindow set: the count
  // written below stays 1.
  BlockRec* library = NewBlock();
  library->Name = library->UCName = "LIBRARYBLOCK";
  library->isExternal = library->inEqnWindow = true;

  const std::vector<std::uint8_t> bytes = OtherBlocks();
  // Two bytes of block count, the head, two bytes of variable count, then the records of a and b.
  ASSERT_EQ(bytes.size(), 2u + BlockHeadFileSize + 2 + 2 * VariableFileSize);
  EXPECT_EQ(test::Hex(bytes, 0, 2), "01 00");
  const std::size_t h = 2;
  EXPECT_EQ(test::Hex(bytes, h, 5), "04 50 55 4D 50");
  EXPECT_EQ(test::Hex(bytes, h + 31, 7), "00 01 01 01 00 00 00");  // HasColon, AppendtoMain
  // The tag is stored in two bytes, low byte first. The expected text fills only the low one, so
  // this holds for tags below 256.
  EXPECT_EQ(test::Hex(bytes, h + 38, 2),
            test::Hex({static_cast<std::uint8_t>(pump->Tag), 0}, 0, 2));
  EXPECT_EQ(test::Hex(bytes, h + 48, 2), "02 00");
  EXPECT_EQ(bytes[h + 58], 2);
  // ExtraI entries take two bytes each from offset 64 of the head, so ExtraI[1] stands at 64 + 2 *
  // 1 = 66.
  EXPECT_EQ(test::Hex(bytes, h + 64 + 2, 2), "05 00");
  ByteReader extra(bytes.data() + h + 76, 10);
  EXPECT_EQ(extra.GetExtended(), 1.5L);
  EXPECT_EQ(test::Hex(bytes, h + BlockHeadFileSize, 2), "02 00");

  ResetModel();
  ByteReader in(bytes);
  ASSERT_TRUE(ReadOtherBlocks(in, 9.0681));
  EXPECT_EQ(in.Remaining(), 0u);
  pump = Named("PUMP");
  ASSERT_NE(pump, nullptr);
  EXPECT_TRUE(pump->HasColon);
  EXPECT_TRUE(pump->AppendtoMain);
  EXPECT_EQ(pump->ExtraB[0], 2);
  EXPECT_EQ(pump->ExtraI[1], 5);
  EXPECT_EQ(pump->ExtraE[0], 1.5L);
  // A block read from the document has no place in the Equations text until a compile gives it
  // one, hence line -1.
  EXPECT_FALSE(pump->inEqnWindow);
  EXPECT_EQ(pump->theLineNo, -1);
  EXPECT_EQ(pump->NVars, 2);
  EXPECT_EQ(CurrentBlock, MainBlock);

  // A save before any compile loses nothing.
  EXPECT_EQ(OtherBlocks(), bytes);
  // A compile of a text without the Module lets it go.
  test::CheckLines({"y = 3"});
  // Hex stops at the end of the buffer, so a count of 99 compares all of it: nothing follows the
  // zero block count.
  EXPECT_EQ(test::Hex(OtherBlocks(), 0, 99), "00 00");
}

TEST(DocumentBlocks, DamagedOtherBlocks) {
  // A count of one and a head of zeros, whose name therefore has length 0.
  std::vector<std::uint8_t> noName(2 + BlockHeadFileSize + 2, 0);
  noName[0] = 1;
  std::vector<std::uint8_t> shortHead = test::FromHex("01 00 04 50 55 4D 50");
  // The first block read whole, the second without a name.
  std::vector<std::uint8_t> secondDamaged = test::FromHex("02 00 04 50 55 4D 50");
  // The zero fill gives PUMP no variables, so the reader gets past it and fails on the second
  // head, which is all zeros.
  secondDamaged.resize(2 + BlockHeadFileSize + 2 + BlockHeadFileSize + 2, 0);
  for (const auto& bytes : {noName, shortHead, test::FromHex("FF 7F"), secondDamaged}) {
    ByteReader in(bytes);
    const SectionResult result = ReadOtherBlocks(in, 9.0681);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Section, "other blocks");
    // The reader must restore the main block on failure too, even after a first block was read
    // whole.
    EXPECT_EQ(CurrentBlock, MainBlock);
  }
}

// UserFunctions may hold null entries, so each is tested before its name is compared.
UserFunctionRec* Routine(const std::string& ucName) {
  for (UserFunctionRec* routine : UserFunctions)
    if (routine && routine->UCName == ucName) return routine;
  return nullptr;
}

// Walks the routine's linked list; the name must have the letter case of the model text, unlike
// the upper-case names of routines and blocks.
ParRec* Local(UserFunctionRec& routine, const std::string& name) {
  for (ParRec* par = routine.FirstParHndl; par; par = par->next)
    if (par->Name == name) return par;
  return nullptr;
}

const std::vector<std::string> FlowModel = {"FUNCTION Flow(x)", "u := x", "v := u",     "w := v",
                                            "Flow := w",        "END",    "y = Flow(2)"};

TEST(DocumentBlocks, LocalsWithUserUnitsComeBackAfterTheNextCompile) {
  test::CheckLines(FlowModel);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  UserFunctionRec* flow = Routine("FLOW");
  ASSERT_NE(flow, nullptr);
  Local(*flow, "u")->Units = "m";
  Local(*flow, "v")->Units = "s";
  // Units set automatically are not the user's, so v is not stored. With w lacking units, only u
  // remains: 4 bytes of count and one record of 170.
  Local(*flow, "v")->AutoSetUnits = true;

  ByteWriter out;
  WriteFunctionLocals(out);
  std::vector<std::uint8_t> bytes = out.Bytes();
  ASSERT_EQ(bytes.size(), 4u + 170);
  EXPECT_EQ(test::Hex(bytes, 0, 4), "01 00 00 00");
  EXPECT_EQ(test::Hex(bytes, 4 + 31, 5), "04 46 6C 6F 77");
  // Only the routine's name ties the entry to it after a reset.
  for (int i = 0; i < 4; ++i) bytes[4 + 136 + i] = 0;

  ResetModel();
  ByteReader in(bytes);
  // No routine exists after the reset, so the entry waits in SavedLocalSettings. Writing again at
  // this point must still store it, or a save before a compile would lose the units.
  ASSERT_TRUE(ReadFunctionLocals(in));
  ASSERT_EQ(SavedLocalSettings.size(), 1u);
  ByteWriter again;
  WriteFunctionLocals(again);
  EXPECT_EQ(again.Bytes(), bytes);

  test::CheckLines(FlowModel);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const ParRec* u = Local(*Routine("FLOW"), "u");
  EXPECT_EQ(u->Units, "m");
  EXPECT_TRUE(u->SetUnits);
  // The compile hands each waiting entry to its routine and removes it from the list.
  EXPECT_TRUE(SavedLocalSettings.empty());
}

TEST(DocumentBlocks, StoredLocalsAreChecked) {
  ParRec stored;
  stored.Name = "count";
  stored.Units = "m";
  stored.DisplayF.Style = StrVar;
  ByteWriter out;
  out.PutInt32(1);
  WriteParRec(out, stored, "Flow");
  ByteReader in(out.Bytes());
  ASSERT_TRUE(ReadFunctionLocals(in));
  EXPECT_EQ(SavedLocalSettings[0]->DisplayF.Style, Auto);
  // While an entry waits, its UCName holds the name of the routine it belongs to, not that of the
  // local.
  EXPECT_EQ(SavedLocalSettings[0]->UCName, "Flow");

  std::vector<std::uint8_t> bytes = out.Bytes();
  bytes[4 + 92] = 200;  // units longer than their field
  ByteReader damaged(bytes);
  EXPECT_FALSE(ReadFunctionLocals(damaged));
  // A failed read also drops the entry left by the successful read above.
  EXPECT_TRUE(SavedLocalSettings.empty());
  // A count of 0x10000000 with no records behind it must be refused.
  const std::vector<std::uint8_t> huge = test::FromHex("00 00 00 10");
  ByteReader hugeIn(huge);
  EXPECT_FALSE(ReadFunctionLocals(hugeIn));
}

TEST(DocumentBlocks, CommentsOfTheMainVariables) {
  test::CheckLines({"a = 1", "b = 2"});
  ASSERT_EQ(MainBlock->NVars, 2);
  // The list has one entry more than there are variables, and entry 0 is written too. The text is
  // an empty line, "inlet" and an empty line, joined by CR LF and ended by a zero: 10 bytes, the
  // 0A below.
  VariableComments = {"", "inlet", ""};
  ByteWriter out;
  WriteVariableComments(out, VariableRenumbering{});
  const std::vector<std::uint8_t>& bytes = out.Bytes();
  EXPECT_EQ(test::Hex(bytes, 0, 99),
            "02 00 00 00 0A 00 00 00 0D 0A 69 6E 6C 65 74 0D 0A 00 01 00 00 00");

  bool infoFollows = false;
  ByteReader in(bytes);
  ASSERT_TRUE(ReadVariableComments(in, infoFollows));
  EXPECT_TRUE(infoFollows);
  EXPECT_EQ(VariableComments, (std::vector<std::string>{"", "inlet", ""}));

  // The stored count of 2 no longer fits three variables. The read still succeeds but leaves 3 + 1
  // empty comments, and it must itself clear infoFollows, which is still true from the read above.
  test::CheckLines({"a = 1", "b = 2", "c = 3"});
  ByteReader other(bytes);
  ASSERT_TRUE(ReadVariableComments(other, infoFollows));
  EXPECT_FALSE(infoFollows);
  EXPECT_EQ(VariableComments, std::vector<std::string>(4));
}

TEST(DocumentBlocks, VariableInformationEquations) {
  ByteWriter none;
  WriteVarInfoEquations(none);
  EXPECT_EQ(test::Hex(none.Bytes(), 0, 99), "00 00 00 00");

  test::CheckLines(PumpModel);
  Named("PUMP")->VarInfoEqnList = {"a", "b"};
  ByteWriter out;
  WriteVarInfoEquations(out);
  const std::vector<std::uint8_t>& bytes = out.Bytes();
  // The name field fills 256 bytes whatever the name's length, so the text length stands at 4 +
  // 256 = 260. The 5 bytes of text are "a", CR LF, "b" and a zero.
  ASSERT_EQ(bytes.size(), 4u + 256 + 4 + 5 + 4);
  EXPECT_EQ(test::Hex(bytes, 0, 9), "02 00 00 00 04 50 55 4D 50");
  EXPECT_EQ(bytes[4 + 5], 0);
  EXPECT_EQ(test::Hex(bytes, 260, 13), "05 00 00 00 61 0D 0A 62 00 00 00 00 00");

  Named("PUMP")->VarInfoEqnList.clear();
  ByteReader in(bytes);
  ASSERT_TRUE(ReadVarInfoEquations(in));
  EXPECT_EQ(Named("PUMP")->VarInfoEqnList, (std::vector<std::string>{"a", "b"}));

  // Byte 4 is the length of the name and byte 5 its first letter. An entry for an unknown block is
  // skipped with one sound, and the section still counts as read.
  std::vector<std::uint8_t> unknown = bytes;
  unknown[5] = 'X';  // "XUMP"
  Named("PUMP")->VarInfoEqnList.clear();
  const std::size_t beeps = test::FakeUI().sounds.size();
  ByteReader unknownIn(unknown);
  ASSERT_TRUE(ReadVarInfoEquations(unknownIn));
  EXPECT_EQ(test::FakeUI().sounds.size(), beeps + 1);
  EXPECT_TRUE(Named("PUMP")->VarInfoEqnList.empty());

  // The buffer ends two bytes into the four-byte text length, so the reader must fail instead of
  // reading past the end.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 262);
  cut[260] = 0x7F;
  ByteReader cutIn(cut);
  EXPECT_FALSE(ReadVarInfoEquations(cutIn));
}

}  // namespace
}  // namespace zol
