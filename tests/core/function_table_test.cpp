#include <gtest/gtest.h>

#include "core/function_table.h"

namespace zol {
namespace {

// The rows themselves are tested through what they drive: the built-in
// cases compile and evaluate the calls by name, the statement goldens show
// their compiled code, and the argument-count errors carry a record's help
// topic.
TEST(FunctionTable, IndexCoversTheTableInLetterOrder) {
  ASSERT_EQ(FunctionTable.size(), BuiltinFunctionCount + 1u);
  EXPECT_EQ(FunctionIndex[0], 1);
  for (int letter = 0; letter < 25; ++letter) {
    EXPECT_LE(FunctionIndex[letter], FunctionIndex[letter + 1]) << char('A' + letter);
  }
  EXPECT_EQ(FunctionIndex[25], BuiltinFunctionCount + 1) << "no Z names to find";
  EXPECT_EQ(FunctionIndex[26], 0);
}

// Every record lies in the index range of its first letter and is found by
// its own key, except the three Z names placed among the E names.
TEST(FunctionTable, RecordsAreGroupedByLetterAndFoundByKey) {
  int zNames = 0;
  for (int n = 1; n <= BuiltinFunctionCount; ++n) {
    const BuiltinFunctionRec& rec = FunctionTable[n];
    EXPECT_EQ(rec.UCName, UpperCase(rec.Name)) << n;
    EXPECT_LE(rec.Name.size(), size_t{MaxFunctionNameLength}) << n;
    EXPECT_LE(rec.Example.size(), size_t{MaxFunctionExampleLength}) << n;
    ASSERT_FALSE(rec.UCName.empty()) << n;
    int letter = rec.UCName[0] - 'A';
    ASSERT_GE(letter, 0) << n;
    if (letter == 'Z' - 'A') {
      ++zNames;
      letter = 'E' - 'A';
      EXPECT_EQ(FindBuiltinFunction(rec.UCName), 0) << rec.Name;
    } else {
      EXPECT_EQ(FindBuiltinFunction(rec.UCName), n) << rec.Name;
    }
    EXPECT_GE(n, FunctionIndex[letter]) << rec.Name;
    EXPECT_LT(n, FunctionIndex[letter + 1]) << rec.Name;
  }
  EXPECT_EQ(zNames, 3);
}

TEST(FunctionTable, LookupTakesOnlyTheWholeUpperCaseKey) {
  // The first and last records, a mixed-case name and a 16-letter one.
  for (const char* name : {"ABS", "WARNING", "MINLOOKUP", "STDDEVPARAMETRIC", "PI"}) {
    const int record = FindBuiltinFunction(name);
    ASSERT_GT(record, 0) << name;
    EXPECT_EQ(FunctionTable[record].UCName, name);
  }
  for (const char* name :
       {"ZED", "HYPOT", "_X", "1ABS", "", "JUNK", "XOR", "abs", "ZOLFILEDIR$", "ABSX", "AB"}) {
    EXPECT_EQ(FindBuiltinFunction(name), 0) << name;
  }
}

TEST(FunctionTable, OnlyArrayElementAndFixedOrderBesselAreHidden) {
  std::vector<std::string> hidden;
  for (int n = 1; n <= BuiltinFunctionCount; ++n)
    if (FunctionTable[n].TexStyle < 0) hidden.push_back(FunctionTable[n].Name);
  const std::vector<std::string> expected{"ARRAYELMT", "BESSEL_I0", "BESSEL_I1",
                                          "BESSEL_J0", "BESSEL_J1", "BESSEL_K0",
                                          "BESSEL_K1", "BESSEL_Y0", "BESSEL_Y1"};
  EXPECT_EQ(hidden, expected);
}

TEST(FunctionTable, PiIsTheTwelveDigitConstant) {
  EXPECT_EQ(FunctionTable[FindBuiltinFunction("PI")].Value, 3.14159265359L);
}

// A word's position is the number the UNITSYSTEM evaluation tells apart.
TEST(FunctionTable, UnitSystemWords) {
  const std::array<std::string, 19> expected{"",   "SI", "EN", "MA", "MO", "DE", "RA",
                                             "KP", "BA", "PS", "AT", "C",  "K",  "F",
                                             "R",  "PA", "MP", "KJ", "J"};
  EXPECT_EQ(UnitSystemWords, expected);
}

}  // namespace
}  // namespace zol
