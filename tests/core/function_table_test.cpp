#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/function_table.h"

namespace zol {
namespace {

TEST(FunctionTable, IndexHasTheFixedValues) {
  const std::array<std::uint8_t, 27> expected{1,  15, 27, 38, 45,  52,  54,  55,  55,
                                              66, 66, 66, 79, 87,  92,  92,  98,  98,
                                              102, 117, 125, 130, 130, 131, 131, 131, 0};
  EXPECT_EQ(FunctionIndex, expected);
  ASSERT_EQ(FunctionTable.size(), 131u);
}

// Every record lies in the index range of its first letter and is found by
// its own key, except the three Z names placed among the E names.
TEST(FunctionTable, RecordsAreGroupedByLetterAndFoundByKey) {
  for (int n = 1; n <= BuiltinFunctionCount; ++n) {
    const BuiltinFunctionRec& rec = FunctionTable[n];
    EXPECT_EQ(rec.UCName, UpperCase(rec.Name)) << n;
    EXPECT_LE(rec.Name.size(), 16u) << n;
    EXPECT_LE(rec.Example.size(), 65u) << n;
    if (n >= 45 && n <= 47) {
      EXPECT_EQ(rec.UCName[0], 'Z') << n;
      EXPECT_EQ(FindBuiltinFunction(rec.UCName), 0) << rec.Name;
      continue;
    }
    int letter = rec.UCName[0] - 'A';
    ASSERT_GE(letter, 0) << n;
    EXPECT_GE(n, FunctionIndex[letter]) << rec.Name;
    EXPECT_LT(n, FunctionIndex[letter + 1]) << rec.Name;
    EXPECT_EQ(FindBuiltinFunction(rec.UCName), n) << rec.Name;
  }
}

TEST(FunctionTable, LookupByName) {
  const struct {
    const char* name;
    int record;
  } cases[] = {
      {"ABS", 1},         {"MINLOOKUP", 83},  {"MINPARAMETRIC", 84}, {"PI", 92},
      {"INTERPOLATE2DM", 64}, {"WARNING", 130}, {"STDDEVPARAMETRIC", 108},
      {"ZED", 0},         {"HYPOT", 0},       {"_X", 0},             {"1ABS", 0},
      {"", 0},            {"JUNK", 0},        {"XOR", 0},            {"abs", 0},
      {"ZOLFILEDIR$", 0}, {"ABSX", 0},        {"AB", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindBuiltinFunction(c.name), c.record) << c.name;
}

TEST(FunctionTable, RecordsCarryTheirFields) {
  const struct {
    int no;
    const char* name;
    int nArgs, code, subCode, helpID, texStyle;
    const char* example;
  } cases[] = {
      {1, "ABS", 1, 232, 0, 85, 3, "x=abs(Value)"},
      {11, "ARRAYELMT", 2, 234, 1, 0, -1, ""},
      {21, "BESSEL_J0", 1, 200, 3, 94, -4, "x=Bessel_J0(Value)"},
      {22, "BESSEL_J1", 1, 200, 4, 94, -4, "x=Bessel_J1(Value)"},
      {41, "DIFFERENTIATE", 3, 241, 6, 186, 2, "x=Differentiate('C:myFile.lkt','y','x',x=2.34)"},
      {42, "DIFFERENTIATE1", 3, 241, 4, 414, 2, "x=Differentiate1('C:myFile.lkt','y','x',x=2.34)"},
      {43, "DIFFERENTIATE2", 3, 241, 5, 415, 2, "x=Differentiate2('C:myFile.lkt','y','x',x=2.34)"},
      {60, "INTERPOLATE", 2, 241, 3, 183, 2, "x=Interpolate('C:myFile.lkt','y','x',x=2.34)"},
      {64, "INTERPOLATE2DM", 0, 1, 1, 519, 2, "x=Interpolate2DM('myFile.lkt','x','y')"},
      {65, "INTERPOLATE3", 2, 241, 3, 183, 2, "x=Interpolate3('C:myFile.lkt','y','x',x=2.34)"},
      {83, "MinLOOKUP", 2, 243, 9, 0, 2, "x=MinLookup('Table 1','Column Name',[StartRow,StopRow])"},
      {94, "Probability", 4, 243, 101, 521, 2, "p=probability(x_1, x_2, x_avg, sigma_x)"},
      {95, "Print", 2, 233, 9, 493, 2, "Print 'data.txt', x, y, z"},
      {97, "PRODUCT", -2, 196, 0, 116, 2, "p=product(X[I],I=1,5)"},
      {108, "STDDEVPARAMETRIC", 2, 243, 5, 507, 2,
       "sd=StdDevParametric('Table 1','Column Name',[StartRow,StopRow])"},
      {114, "SUM", -2, 195, 0, 122, 2, "s=sum(X[I],I=1,5) {or s=SUM(X[1..5])}"},
      {117, "TABLENAME$", 0, 32, 0, 350, 2, "T$=TableName$"},
      {130, "WARNING", 1, 198, 20, 168, 2, "CALL WARNING('My warning message XXXF1',X)"},
  };
  for (const auto& c : cases) {
    const BuiltinFunctionRec& rec = FunctionTable[c.no];
    EXPECT_EQ(rec.Name, c.name) << c.no;
    EXPECT_EQ(rec.NArgs, c.nArgs) << c.name;
    EXPECT_EQ(rec.Code, c.code) << c.name;
    EXPECT_EQ(rec.SubCode, c.subCode) << c.name;
    EXPECT_EQ(rec.HelpID, c.helpID) << c.name;
    EXPECT_EQ(rec.TexStyle, c.texStyle) << c.name;
    EXPECT_EQ(rec.Example, c.example) << c.name;
  }
  EXPECT_EQ(FunctionTable[83].UCName, "MINLOOKUP");
}

TEST(FunctionTable, OnlyArrayElementAndFixedOrderBesselAreHidden) {
  std::vector<std::string> hidden;
  for (int n = 1; n <= BuiltinFunctionCount; ++n)
    if (FunctionTable[n].TexStyle < 0) hidden.push_back(FunctionTable[n].Name);
  const std::vector<std::string> expected{"ARRAYELMT", "BESSEL_I0", "BESSEL_I1", "BESSEL_J0", "BESSEL_J1",
                                          "BESSEL_K0", "BESSEL_K1", "BESSEL_Y0", "BESSEL_Y1"};
  EXPECT_EQ(hidden, expected);
}

TEST(FunctionTable, PiIsTheTwelveDigitConstant) {
  const BuiltinFunctionRec& pi = FunctionTable[FindBuiltinFunction("PI")];
  const unsigned char expected[10] = {0xe4, 0x4e, 0x77, 0x21, 0xa2, 0xda, 0x0f, 0xc9, 0x00, 0x40};
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &pi.Value, sizeof(Extended));
  EXPECT_EQ(0, std::memcmp(bytes, expected, 10));
  EXPECT_NEAR(static_cast<double>(std::sin(pi.Value)), -2.07e-13, 0.01e-13);
  EXPECT_EQ(FunctionTable[FindBuiltinFunction("LOOP#")].Value, 0);
}

TEST(FunctionTable, UnitSystemWords) {
  const std::array<std::string, 19> expected{"",  "SI", "EN", "MA", "MO", "DE", "RA",
                                             "KP", "BA", "PS", "AT", "C",  "K",  "F",
                                             "R",  "PA", "MP", "KJ", "J"};
  EXPECT_EQ(UnitSystemWords, expected);
}

}  // namespace
}  // namespace zol
