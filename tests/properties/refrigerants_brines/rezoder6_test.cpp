// REZODER6 against a stand-in library (tests/support/fake_refp32.cpp) that
// logs its calls and returns known values by output position.
#include "properties/refrigerants_brines/rezoder6.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "properties/refrigerants_brines/refprop_mixture_file.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// What one call leaves behind. The status and text go in as arguments and are read back
// afterwards, so each holds either the value passed in or what the routine wrote over it.
struct Outcome {
  std::int32_t status;
  std::string text;
  std::vector<double> outputs;
};

// A binary mixture file of the name, components and mole fractions.
std::string BinaryMixture(const std::string& name, std::int16_t count,
                          const std::vector<std::string>& components,
                          const std::vector<double>& fractions) {
  ByteWriter out;
  out.PutByte(0);
  out.PutShortString(name, 255);
  out.PutInt16(count);
  for (int k = 0; k < 50; ++k) out.PutByte(0);
  // The header holds 27 fractions whatever the number of components, the unused ones 0, so the
  // component names begin at the same offset in every file.
  for (int k = 0; k < 27; ++k)
    out.PutExtended(k < static_cast<int>(fractions.size()) ? fractions[k] : 0);
  out.PutShortString("", 1);  // the header's last 2 bytes
  for (const std::string& component : components) out.PutShortString(component, 31);
  return {out.Bytes().begin(), out.Bytes().end()};
}

class Rezoder6 : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = tmp.Text() + "/";
    std::filesystem::copy_file(FAKE_REFP32, folder + "REFP32.DLL");
    for (const char* fluid : {"R32", "R125", "R134A"})
      tmp.Write(std::string("FLUIDS/") + fluid + ".FLD");
    tmp.MakeFolder("MIXTURES");
  }

  Outcome Call(const std::string& argument, std::vector<double> inputs, int outputs,
               std::int32_t status = 0) {
    std::string text = argument;
    std::int32_t inputCount = static_cast<std::int32_t>(inputs.size());
    std::int32_t outputCount = outputs;
    // The count was taken before this line, so the routine is told the caller's own number of
    // inputs while the buffer behind it has 20 values, the rest 0.
    inputs.resize(20);
    // An output that the routine doesn't write stays -999, which lets the tests tell untouched
    // outputs from returned ones.
    std::vector<double> out(std::max(outputs, 20), -999);
    LegacyRefpropCall(text, status, inputCount, inputs.data(), outputCount, out.data());
    out.resize(outputs);
    // The library is freed again.
    EXPECT_EQ(dlopen((folder + "REFP32.DLL").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    return {status, text, out};
  }

  // Reading also deletes the log, so the next reading covers only the calls made since. Where the
  // library was never called there is no file, and the result is empty.
  std::vector<std::string> Log() {
    std::ifstream in(folder + "REFP32.LOG");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(folder + "REFP32.LOG");
    return lines;
  }

  test::TempFolder tmp;
  std::string folder;
};

TEST_F(Rezoder6, AMixtureCalculation) {
  const Outcome got = Call(folder + "R32+R125", {12, 300, 1000, 0.6}, 15);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.outputs.size(), 15u);
  const std::vector<double> expected = {1.25, 2.25,  3.25,      4.25,  6.25,  7.25,  0.4,  8.25,
                                        9.25, 10.25, 24.0 / 54, 33.25, 34.25, 50.25, 51.25};
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_DOUBLE_EQ(got.outputs[k], expected[k]) << k;
  const std::string fluids = folder + "FLUIDS/|HMX.BNC|R32.FLD|R125.FLD|";
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 4u);
  // This call comes before the calculation, with status -1. The failure cases that expect one
  // library call stop after it.
  EXPECT_EQ(log[0], fluids + " status -1 count 3: 2 3 1");
  EXPECT_EQ(log[1], fluids + " status 0 count 5: 1.01 300 1000 0.6 0.4");
  EXPECT_EQ(log[2], fluids + " status 0 count 5: 19.01 33.25 34.25 0 0");
  EXPECT_EQ(log[3], fluids + " status 0 count 5: 19.01 50.25 51.25 0 0");
}

TEST_F(Rezoder6, CodesAndTheirInputs) {
  struct Case {
    std::string argument;
    std::vector<double> inputs;
    int outputs;
    std::string logged;         // the calculation call's inputs
    std::vector<double> first;  // its first outputs
  };
  // Code 21 takes its two state values in the reverse order of 12, and 14 passes on the reciprocal
  // of its second, 1 / 0.05 = 20. The last mole fraction is never given: 0.6 leaves 0.4, 1 leaves
  // an accepted 0, and a pure fluid gets 1. Code 1 returns six values and code 0 one, so further
  // outputs asked for stay -999.
  const Case cases[] = {
      {"R32+R125", {21, 1000, 300, 0.6}, 2, "1.01 300 1000 0.6 0.4", {1.25, 2.25}},
      {"R32+R125", {14, 300, 0.05, 0.6}, 2, "2.01 300 20 0.6 0.4", {1.25, 2.25}},
      {"R32+R125", {12, 300, 1000, 1}, 1, "1.01 300 1000 1 0", {1.25}},
      {"R32+R125",
       {1, 300, 0.6},
       8,
       "12.01 300 0.6 0.4",
       {19.25, 20.25, 36.25, 37.25, 50.25, 51.25, -999, -999}},
      {"R134A", {0}, 3, "18.01 1", {1.25, -999, -999}},
  };
  for (const Case& c : cases) {
    const Outcome got = Call(folder + c.argument, c.inputs, c.outputs);
    EXPECT_EQ(got.status, 0) << got.text;
    EXPECT_EQ(got.outputs, c.first);
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 2u);
    // Cuts the log line after its first colon and the space behind it, which needs a folder path
    // without a colon.
    EXPECT_EQ(log[1].substr(log[1].find(':') + 2), c.logged);
  }
}

TEST_F(Rezoder6, Failures) {
  struct Case {
    std::string argument;
    std::vector<double> inputs;
    int outputs;
    std::int32_t status;
    std::string text;
    // Shows how far the call got: 0 when the names are refused before the library is used, 1 when
    // the code or inputs are, 2 when the calculation has already run.
    size_t libraryCalls;
  };
  // Of three fractions, 0.7 and -0.1 leave 0.4, so the sum is 1 and only the sign can refuse them;
  // 1.2 leaves -0.2. NaN compares false with everything, so a plain test for a negative value
  // would let it through.
  const Case cases[] = {
      {"R999", {12, 300, 1000}, 10, 5, "R999 is not a recognized fluid name.", 0},
      {"R32+R125+R134A+R32+R125+R134A",
       {12, 300, 1000, 0.1, 0.1, 0.1, 0.1, 0.1},
       10,
       3,
       "REZODER6 expects 1 to 5 components to be specified in the first calling parameter.",
       0},
      {"R32+R125",
       {12, 300, 1000, 0.6},
       16,
       4,
       "REZODER6 expects to return15 (or fewer) outputs.",
       2},
      {"R32+R125",
       {5, 300, 1000, 0.6},
       1,
       99,
       "REZODER6 does not recognize a calculation code of 5.",
       1},
      {"R32+R125", {12, 300, 1000}, 1, 1, "REZODER6 expects 4 inputs.", 1},
      {"R32+R125",
       {12, 300, 1000, 1.2},
       1,
       2,
       "Mole fractions must be greater than 0 and sum to unity.",
       1},
      {"R32+R125+R134A",
       {12, 300, 1000, 0.7, -0.1},
       1,
       2,
       "Mole fractions must be greater than 0 and sum to unity.",
       1},
      {"R32+R125",
       {12, 300, 1000, std::nan("")},
       1,
       2,
       "Mole fractions must be greater than 0 and sum to unity.",
       1},
  };
  for (const Case& c : cases) {
    const Outcome got = Call(folder + c.argument, c.inputs, c.outputs);
    EXPECT_EQ(got.status, c.status) << c.text;
    EXPECT_EQ(got.text, c.text);
    // A failed call must write no output, not even when 16 are asked for and the calculation has
    // been made.
    EXPECT_EQ(got.outputs, std::vector<double>(c.outputs, -999)) << c.text;
    EXPECT_EQ(Log().size(), c.libraryCalls) << c.text;
  }
}

TEST_F(Rezoder6, LoadingTheLibrary) {
  // Status -1 on entry asks for the usage text, and the status comes back unchanged.
  Outcome got = Call("N2", {}, 1, -1);
  EXPECT_EQ(got.status, -1);
  EXPECT_EQ(got.text,
            "Call REZODER6('fluid1+fluid2+...' or 'mixture',Code,V1,V2 : "
            "T,P,rho,v,h,s,Q,Cv,Cp,w)  {Press Info to see other calling options.}");

  // The library is looked for in the folder written before the fluid name, and the message gives
  // that full path.
  got = Call(tmp.Text() + "/none/R134A", {0}, 1);
  EXPECT_EQ(got.status, 99);
  EXPECT_EQ(got.text, "Error 0 while reading " + tmp.Text() + "/none/REFP32.DLL.");
  got = Call("R134A", {0}, 1);  // no folder found, and headless the dialog cancels
  EXPECT_EQ(got.text, "Error 0 while reading REFP32.DLL.");

  // The old file has to go first, because copy_file fails when its target exists. The replacement
  // loads but lacks the entry point, which gives a different message from a missing file.
  std::filesystem::remove(folder + "REFP32.DLL");
  std::filesystem::copy_file(FAKE_REFP32_WITHOUT_ENTRY, folder + "REFP32.DLL");
  got = Call(folder + "R134A", {0}, 1);
  EXPECT_EQ(got.status, 99);
  EXPECT_EQ(got.text, "GetProcAddress failed while reading " + folder + "REFP32.DLL.");
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

// A count of one holds only if no earlier call in the same run has shown the notice.
TEST_F(Rezoder6, TheNoticeShowsOnceARun) {
  Call(folder + "R134A", {0}, 1);
  Call(folder + "R134A", {0}, 1);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text.substr(0, 27), "REZODER6 has been revised. ");
}

// A mixture is found by the name inside its file, so the file names A to F are unrelated to it.
// Files that don't match, or aren't mixture files, must be passed over without an error.
TEST_F(Rezoder6, MixtureFilesNamedByTheirContent) {
  tmp.Write("MIXTURES/A.MIX", BinaryMixture("R410X", 9, {"R32", "R125"}, {0.5, 0.5}));
  tmp.Write("MIXTURES/B.MIX",
            "R410A\r\nnot used\r\n2\r\nR32.fld\r\nR125.FLD\r\n0.697614\r\n0.302386\r\n");
  tmp.Write("MIXTURES/C.MIX", BinaryMixture("R410B", 2, {"R32", "R125"}, {0.697614, 0.302386}));
  tmp.Write("MIXTURES/D.MIX", BinaryMixture("R410C", 9, {"R32", "R125"}, {0.697614, 0.302386}));
  tmp.Write("MIXTURES/E.MIX", "R410D\n\n2\nR32\nR125\n0.697614\n");
  // The lower-case name must still find R410A. Only three inputs are given, since the fractions
  // come from the file, and the text and binary forms must lead to the same library call.
  for (const char* name : {"r410a", "R410B"}) {
    const Outcome got = Call(folder + name, {12, 300, 1000}, 2);
    EXPECT_EQ(got.status, 0) << got.text;
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], folder +
                          "FLUIDS/|HMX.BNC|R32.FLD|R125.FLD| status 0 count 5: 1.01 300 1000 "
                          "0.697614 0.302386");
  }
  // A binary count of 9 is no binary mixture file, nor text.
  EXPECT_EQ(Call(folder + "R410C", {12, 300, 1000}, 2).text,
            "R410C is not a recognized fluid name.");
  const Outcome damaged = Call(folder + "R410D", {12, 300, 1000}, 2);
  EXPECT_EQ(damaged.status, 5);
  EXPECT_EQ(damaged.text, "Error in reading " + tmp.Text() + "/MIXTURES/E.MIX on line 7.");

  // One component whose name holds a "+" has one fraction, not three.
  tmp.Write("MIXTURES/F.MIX", BinaryMixture("R3X", 1, {"R32+R125+R134A"}, {1}));
  const Outcome joined = Call(folder + "R3X", {12, 300, 1000}, 2);
  EXPECT_EQ(joined.status, 5);
  EXPECT_EQ(joined.text, "R32+R125+R134A is not a recognized fluid name.");
  // The loop above emptied the log, so this covers the last three calls: none of them reached the
  // library.
  EXPECT_EQ(Log().size(), 0u);
}

TEST(MixtureFile, TextLayoutErrorsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"MIX\n", 2},
      {"MIX\n\n6\n", 3},
      {"MIX\n\nx\n", 3},
      {"MIX\n\n1\n", 4},
      {"MIX\n\n1\nR32\n0.5y\n", 5},
  };
  for (const Case& c : cases) {
    const MixtureFileResult mix = ReadMixtureFile(c.text, "MIX");
    // The name on the first line decides the match, so a damaged file still counts as the one
    // asked for and its error isn't lost.
    EXPECT_TRUE(mix.Matched);
    EXPECT_EQ(mix.ErrorLine, c.line) << c.text;
  }
  EXPECT_FALSE(ReadMixtureFile("OTHER\n\n1\n", "MIX").Matched);
  const MixtureFileResult long_name =
      ReadMixtureFile("MIX\n\n1\nABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.FLD\n1\n", "MIX");
  // Names are cut to 31 characters, the 26 letters and 01234, the same limit as in the binary
  // form.
  EXPECT_EQ(long_name.Components, std::vector<std::string>{"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"});
}

}  // namespace
}  // namespace zol
