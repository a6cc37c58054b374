// The variables section of the model document: the 122-byte records as
// written, the rules of the reader for older and foreign documents, and the
// purge that drops unused variables and renumbers the rest.
#include "files/document_variables.h"

#include <gtest/gtest.h>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "files/document_blocks.h"
#include "files/document_header.h"
#include "solver/minmax_settings.h"
#include "tests/files/document_bytes.h"

namespace zol {
namespace {

// Variables are numbered from 1, so the array is one longer than the count and slot 0 stays empty.
// The count has to go up first, because both the new size and the slot come from it. UCName is
// filled in here too, since names are compared without regard to case.
VariableRec& Add(BlockRec& block, const std::string& name, Extended value = 1) {
  auto v = std::make_unique<VariableRec>();
  v->Name = name;
  v->UCName = UpperCase(name);
  v->Value = value;
  ++block.NVars;
  block.Variable.resize(static_cast<std::size_t>(block.NVars) + 1);
  return *block.Variable.Replace(static_cast<std::size_t>(block.NVars), std::move(v));
}

// Drops the renumbering that the writer returns; the purge tests call the writer themselves
// because they need it.
std::vector<std::uint8_t> Written(BlockRec& block, bool purge = false) {
  ByteWriter out;
  WriteBlockVariables(out, block, purge);
  return out.Bytes();
}

// A section of records for the given names, written from a scratch block.
std::vector<std::uint8_t> VariablesSection(const std::vector<std::string>& names,
                                           void (*edit)(VariableRec&) = nullptr) {
  // A separate block keeps MainBlock as the test left it, so a section can be built while
  // MainBlock holds the variables that the read must keep or replace. The array starts with the
  // empty slot 0 that Add expects.
  BlockRec scratch;
  scratch.Variable.resize(1);
  for (const std::string& name : names) {
    VariableRec& v = Add(scratch, name);
    // Runs on each variable before anything is written, so a test can store values that the reader
    // is expected to refuse.
    if (edit) edit(v);
  }
  return Written(scratch);
}

TEST(DocumentVariables, RecordWrittenByteForByte) {
  BlockRec& main = *MainBlock;
  VariableRec& t = Add(main, "T_in", 300);
  t.Lower = 0;
  t.InUse = 1;
  t.DisplayF = {FixedDecimal, 2};
  t.Units = "C";
  Add(main, "never", UnsetGuess).HoldValue = 42;
  VariableRec& checked = Add(main, "checked");
  checked.Units = "kPa";
  checked.AutoSetUnits = true;
  Add(main, "Name$", 17).Guess = 5;

  const std::vector<std::uint8_t> bytes = Written(main);
  // A 2-byte count, then one record of constant size for each variable.
  ASSERT_EQ(bytes.size(), 2u + 4 * VariableFileSize);
  EXPECT_EQ(test::Hex(bytes, 0, 2), "04 00");
  const std::size_t r = 2;
  EXPECT_EQ(test::Hex(bytes, r, 5), "04 54 5F 69 6E");
  // The name field takes 31 bytes, a length and up to 30 characters. What the four characters of
  // T_in leave over is zero, so no stray memory gets into the file.
  EXPECT_EQ(test::Hex(bytes, r + 5, 26), test::Hex(std::vector<std::uint8_t>(26, 0), 0, 26));
  EXPECT_EQ(test::Hex(bytes, r + 31, 10), "00 00 00 00 00 00 00 96 07 40");
  EXPECT_EQ(test::Hex(bytes, r + 51, 10), "00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(test::Hex(bytes, r + 61, 10), "4E 70 44 98 E9 68 C8 A7 E3 73");
  EXPECT_EQ(test::Hex(bytes, r + 72, 2), "01 00");
  EXPECT_EQ(test::Hex(bytes, r + 74, 3), "01 02 00");
  EXPECT_EQ(test::Hex(bytes, r + 77, 2), "01 43");
  EXPECT_EQ(test::Hex(bytes, r + 116, 2), "02 80");
  EXPECT_EQ(test::Hex(bytes, r + 120, 2), "01 00");

  // Records count from 0 here, unlike variable numbers, so record 1 is the variable called never.
  // Offset 31 is the value and 41 the guess, ten bytes each.
  auto valueOf = [&](int record, int offset) {
    ByteReader in(bytes.data() + r + record * VariableFileSize + offset, 10);
    return in.GetExtended();
  };
  EXPECT_EQ(valueOf(1, 31), 42.0L);                    // never computed: the held value
  // A length byte of 0: units that unit checking assigned are not stored, although the variable
  // holds kPa in memory.
  EXPECT_EQ(bytes[r + VariableFileSize * 2 + 77], 0);  // units from unit checking
  EXPECT_EQ(valueOf(3, 31), 1.0L);                     // a string id means nothing in a file
  EXPECT_EQ(valueOf(3, 41), 1.0L);
}

TEST(DocumentVariables, ReadingRows) {
  // Documents before 3.2: 118-byte records.
  std::vector<std::uint8_t> old = VariablesSection({"a", "b"}, [](VariableRec& v) {
    v.ArrayNo = 5;
    v.ColNo = 3;
    v.Show = 0;
  });
  // Makes old records out of new ones. Taking out the last four bytes of the first record moves
  // the second up to 2 + 118, and the resize then cuts the last four bytes of the second.
  old.erase(old.begin() + 2 + 118, old.begin() + 2 + 122);
  old.resize(2 + 2 * 118);
  ByteReader oldIn(old);
  ASSERT_TRUE(ReadBlockVariables(oldIn, *MainBlock, 3.1001));
  ASSERT_EQ(MainBlock->NVars, 2);
  EXPECT_EQ(MainBlock->Var(2)->Name, "b");
  // The values 5, 3 and 0 set above must not come through; an old document gets the defaults
  // instead.
  EXPECT_EQ(MainBlock->Var(2)->ArrayNo, NoArrayNo);
  EXPECT_EQ(MainBlock->Var(2)->ColNo, 0);
  EXPECT_EQ(MainBlock->Var(2)->Show, 1);

  // References out of range, key variables before 6.89, styles of numbers.
  const std::vector<std::uint8_t> refs =
      VariablesSection({"a", "b", "c", "d", "e"}, [](VariableRec& v) {
        v.GuessVarNo = 7;
        v.LowerVarNo = 2;
        v.KeyVarNo = 3;
        v.DisplayF.Style = StrVar;
      });
  ByteReader refsIn(refs);
  ASSERT_TRUE(ReadBlockVariables(refsIn, *MainBlock, 6.8001));
  // Five variables were read, so a reference to 7 points nowhere and becomes 0, while 2 is in
  // range and stays. The key variable 3 is in range as well, but this version is older than 6.89.
  // A string style on a numeric variable falls back to Auto.
  EXPECT_EQ(MainBlock->Var(1)->GuessVarNo, 0);
  EXPECT_EQ(MainBlock->Var(1)->LowerVarNo, 2);
  EXPECT_EQ(MainBlock->Var(1)->KeyVarNo, 0);
  EXPECT_EQ(MainBlock->Var(1)->DisplayF.Style, Auto);

  // Array names written under a decimal comma.
  DocumentDecimalChar = ',';
  const std::vector<std::uint8_t> comma = VariablesSection({"A[1;2]"});
  ByteReader commaIn(comma);
  ASSERT_TRUE(ReadBlockVariables(commaIn, *MainBlock, 9.0681));
  EXPECT_EQ(MainBlock->Var(1)->Name, "A[1,2]");
  CurrentBlock = MainBlock;
  // Found in small letters and with a comma between the indices, so the lookup uses the converted
  // name and not the stored one.
  EXPECT_EQ(FindVariable("a[1,2]"), 1);
  DocumentDecimalChar = '.';

  // String variables, and s$_r only in complex mode.
  for (bool complexMode : {false, true}) {
    FormatInfo.doComplex = complexMode;
    const std::vector<std::uint8_t> strings =
        VariablesSection({"N$[2]", "s$_r"}, [](VariableRec& v) { v.Value = 17; });
    ByteReader in(strings);
    ASSERT_TRUE(ReadBlockVariables(in, *MainBlock, 9.0681));
    EXPECT_TRUE(MainBlock->Var(1)->isStringVar);
    EXPECT_EQ(MainBlock->Var(1)->Value, 1.0L);
    EXPECT_EQ(MainBlock->Var(1)->DisplayF.Style, StrVar);
    EXPECT_EQ(MainBlock->Var(2)->isStringVar, complexMode);
    EXPECT_EQ(MainBlock->Var(2)->Value, complexMode ? 1.0L : 17.0L);
  }
}

TEST(DocumentVariables, BlockOfTheSameSizeKeepsItsRecordsAndUse) {
  // Use counts that differ from the 9 in the section, so the checks can tell which side won.
  Add(*MainBlock, "x").InUse = 3;
  Add(*MainBlock, "y").InUse = 0;
  const VariableRec* first = MainBlock->Var(1);
  const std::vector<std::uint8_t> bytes =
      VariablesSection({"p", "q"}, [](VariableRec& v) { v.InUse = 9; });
  ByteReader in(bytes);
  ASSERT_TRUE(ReadBlockVariables(in, *MainBlock, 9.0681));
  // The same address as before: with equal counts the records are filled in place, so pointers to
  // them stay good. The use counts belong to the block in memory, while the names and the lookup
  // follow the document.
  EXPECT_EQ(MainBlock->Var(1), first);
  EXPECT_EQ(MainBlock->Var(1)->Name, "p");
  EXPECT_EQ(MainBlock->Var(1)->InUse, 3);
  EXPECT_EQ(MainBlock->Var(2)->InUse, 0);
  CurrentBlock = MainBlock;
  EXPECT_EQ(FindVariable("Q"), 2);
  EXPECT_EQ(FindVariable("x"), 0);
}

TEST(DocumentVariables, DamageAndTooManyVariablesLeaveTheBlock) {
  Add(*MainBlock, "kept");
  struct Row {
    const char* title;
    std::vector<std::uint8_t> bytes;
    std::size_t offset;
  } rows[] = {
      {"same name twice", VariablesSection({"x", "X"}), 2 + 122},
      {"same name after others", VariablesSection({"a", "b", "c", "B"}), 2 + 3 * 122},
      {"empty name", VariablesSection({""}), 2},
      {"cut short", test::FromHex("03 00 01 78"), 0},
      {"negative count", test::FromHex("FF FF"), 0},
      {"too many", test::FromHex("E1 2E"), 0},  // 12,001
  };
  for (Row& row : rows) {
    // Cleared for each row, so the check after the loop sees the error of the last row alone; the
    // row with too many variables has to stay last.
    ErrorState = 0;
    ByteReader in(row.bytes);
    const SectionResult result = ReadBlockVariables(in, *MainBlock, 9.0681);
    EXPECT_FALSE(result) << row.title;
    EXPECT_EQ(result.Section, "variables") << row.title;
    EXPECT_EQ(result.Offset, row.offset) << row.title;
    // The block must come through each failed read untouched, which means the reader may not
    // change it before the whole section has passed.
    ASSERT_EQ(MainBlock->NVars, 1) << row.title;
    EXPECT_EQ(MainBlock->Var(1)->Name, "kept") << row.title;
  }
  EXPECT_EQ(ErrorState, ErrProgramTooLarge);
  EXPECT_EQ(ErrorArgs[1], "12001");
}

TEST(DocumentVariables, PurgeDropsUnusedVariablesAndRenumbersTheRest) {
  BlockRec& main = *MainBlock;
  for (const char* name : {"a", "b", "c", "d"}) Add(main, name);
  // Used are a and c. No use is counted for d, but it is the objective and has a comment, so it
  // stays. Being the lower bound of c does not save b.
  main.Var(1)->InUse = 1;
  main.Var(3)->InUse = 2;
  main.Var(3)->LowerVarNo = 2;
  main.Var(3)->UpperVarNo = 4;
  main.Var(2)->DebugUse = 7;
  MinMaxSettings.ObjectiveVarNo = 4;
  VariableComments = {"", "inlet", "", "", "outlet"};

  ByteWriter out;
  const VariableRenumbering numbers = WriteBlockVariables(out, main, true);
  const auto& bytes = out.Bytes();
  ASSERT_EQ(bytes.size(), 2u + 3 * VariableFileSize);
  EXPECT_EQ(test::Hex(bytes, 0, 2), "03 00");
  ByteReader back(bytes);
  BlockRec read;
  read.Variable.resize(1);
  read.Tag = 1;
  // A fresh block needs its arrays before the reader can fill it, as MainBlock already has them.
  AllocateBlockArrays(&read);
  ASSERT_TRUE(ReadBlockVariables(back, read, 9.0681));
  EXPECT_EQ(read.Var(1)->Name, "a");
  EXPECT_EQ(read.Var(2)->Name, "c");
  EXPECT_EQ(read.Var(3)->Name, "d");
  EXPECT_EQ(read.Var(2)->LowerVarNo, 0);  // b was dropped
  // The old number 4 follows d to its new place as the third record.
  EXPECT_EQ(read.Var(2)->UpperVarNo, 3);

  // The objective is renumbered in the bytes, 4 to 3, while the setting in memory keeps 4.
  const std::vector<std::uint8_t> minMax = WriteMinMaxBlockRenumbered(numbers);
  EXPECT_EQ(test::Hex(minMax, 1, 2), "03 00");
  EXPECT_EQ(MinMaxSettings.ObjectiveVarNo, 4);

  ByteWriter comments;
  WriteVariableComments(comments, numbers);
  // The text has one line for slot 0 and one for each kept variable, so b's line is gone. It takes
  // 18 bytes (hex 12) with its closing zero. The length of 30 is given because the string has
  // zeros inside it.
  EXPECT_EQ(std::string(comments.Bytes().begin(), comments.Bytes().end()),
            std::string("\3\0\0\0\x12\0\0\0\r\ninlet\r\n\r\noutlet\0\1\0\0\0", 30));

  // The block in memory keeps its numbering.
  EXPECT_EQ(main.NVars, 4);
  // The document goes on being edited after a save, so neither the references nor DebugUse may
  // show traces of the purge.
  EXPECT_EQ(main.Var(3)->LowerVarNo, 2);
  EXPECT_EQ(main.Var(2)->DebugUse, 7);
  EXPECT_EQ(main.Var(3)->DebugUse, 0);

  ByteWriter whole;
  const VariableRenumbering none = WriteBlockVariables(whole, main, false);
  EXPECT_FALSE(none.Active());
  EXPECT_EQ(test::Hex(whole.Bytes(), 0, 2), "04 00");
  // The third record starts at 2 + 2 x 122, and the number of the lower bound is 110 bytes into
  // it. Without a purge it stays 2.
  EXPECT_EQ(whole.Bytes()[2 + 2 * VariableFileSize + 110], 2);  // c's LowerVarNo as it is
}

TEST(DocumentVariables, PurgeKeepsWhatOtherListsName) {
  BlockRec& main = *MainBlock;
  for (const char* name : {"objective", "unused", "commented", "diagram"}) Add(main, name);
  MinMaxSettings.ObjectiveVarNo = 1;
  VariableComments = {"", "", "", "why", ""};
  ByteWriter out;
  // None of the four has a use count set. The objective, the comment and the extra list, here
  // variable 4, each keep one, and the others close up: 1 stays 1, 3 becomes 2 and 4 becomes 3.
  const VariableRenumbering numbers = WriteBlockVariables(out, main, true, {4});
  EXPECT_EQ(numbers.NewNumber, (std::vector<SmallInt>{0, 1, 0, 2, 3}));
}

}  // namespace
}  // namespace zol
