// User Martin-Hou files (".MHE"): the two layouts, the record cache, and the
// errors of the reader, with files that the tests write.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/substance_table.h"
#include "core/windows/warnings_window.h"
#include "properties/property_factory.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_file.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"
#include "tests/fuzz/mhe_file_fuzz_driver.h"
#include "tests/properties/refrigerants_brines/martin_hou_fixture.h"
#include "tests/support/fuzz_corpus.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using UserFile = test::MartinHouCalls;

// Seventeen significant digits bring a double back unchanged when it is read again: 0.1 is written
// as 0.10000000000000001. The exact comparisons below depend on this. The longest such text has 24
// characters, so 40 are enough.
std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// R11's vapour pressure refitted to the ln form that user files take
// (least squares over 400 R to 0.99 Tc, within 0.2 % of the log10 form).
constexpr double kR11LnForm[] = {-7589.4503050447,  24.951991746858333,    -0.019276096125284033,
                                 -2.06132500933294, 9.454374908513383e-06, 0};

// The lines of an older-layout file with R11's record after its name line.
std::vector<std::string> OlderR11Lines() {
  // Gives 2 + 45 + 13 + 13 = 73 entries, and BadFile edits them by index. The text behind the
  // molar mass is deliberate: the reader has to accept a remark after a number. 400.002 is the
  // layout marker.
  const MartinHouCoefficients& r11 = *GetMHCoefficients(1);
  std::vector<std::string> lines{"137.38   // molar mass", "400.002"};
  // f is the field number, counted from 1, so field f lands at index f + 1; the blend flag, field
  // 45, is at index 46.
  for (int f = 1; f <= 45; ++f) {
    const bool vapourPressure = f >= VapPresA && f < VapPresA + 6;
    lines.push_back(Number(vapourPressure ? kR11LnForm[f - VapPresA] : r11.Field[f]));
  }
  for (int f = 66; f <= 78; ++f) lines.push_back(Number(r11.Field[f]));
  for (int f = 82; f <= 94; ++f) lines.push_back(Number(r11.Field[f]));
  return lines;
}

// R407C's record in the newer layout, with R11's transport fields.
std::vector<std::string> NewerR407CLines() {
  const MartinHouCoefficients& r407c = *GetMHCoefficients(21);
  const MartinHouCoefficients& r11 = *GetMHCoefficients(1);
  // 400.0005 is close enough to 400 to select the newer layout.
  std::vector<std::string> lines{"86.202", "400.0005"};
  for (int f = 1; f <= 7; ++f) lines.push_back(Number(r407c.Field[f]));
  for (int k = 0; k < 6; ++k) {
    // Bubble and dew coefficients share a line here, so six lines carry twelve values.
    lines.push_back(Number(r407c.Field[VapPresA + k]) + " " + Number(r407c.Field[DewPresA + k]));
  }
  for (int f = 14; f <= 44; ++f) lines.push_back(Number(r407c.Field[f]));
  // The number of latent-heat values that follow, fields 55 to 61. It must match the loop below,
  // or the fields after it would be read from the wrong lines. It sits at index 2 + 7 + 6 + 31 =
  // 46.
  lines.push_back("7");
  for (int f = 55; f <= 61; ++f) lines.push_back(Number(r407c.Field[f]));
  for (int f = 66; f <= 78; ++f) lines.push_back(Number(r11.Field[f]));
  for (int f = 82; f <= 94; ++f) lines.push_back(Number(r11.Field[f]));
  return lines;
}

// Joins the entries with CRLF below a comment line and the name. `end` replaces the break after
// the last entry, so an empty string gives a file that stops right behind its last value.
std::string FileText(const std::string& name, const std::vector<std::string>& lines,
                     const std::string& end = "\r\n") {
  std::string text = "// a user fluid\r\n" + name + "\r\n";
  for (size_t k = 0; k < lines.size(); ++k)
    text += lines[k] + (k + 1 < lines.size() ? "\r\n" : end);
  return text;
}

// Fixture for tests that write their own files. GoogleTest makes a new fixture for each test, so
// no test sees the folder of another.
class UserFileTest : public UserFile {
 protected:
  // Registers the file and returns its substance number.
  std::int32_t Register(const std::string& fileName, const std::string& text) {
    // Adding a file makes it the last substance, which is why SubstanceCount is its number. The
    // data lines are not judged at this point: the damaged files below register without error and
    // fail when an object is allocated.
    AddPropertyFile(folder.Write(fileName, text));
    EXPECT_EQ(ErrorState, 0);
    return SubstanceCount;
  }
  test::TempFolder folder;
};

// Runs the same calls on the file's fluid and on the built-in R11 and compares the ratio.
TEST_F(UserFileTest, OlderLayoutGivesR11sValues) {
  const std::int32_t n = Register("MyR11.MHE", FileText("MyR11", OlderR11Lines()));
  EXPECT_GT(n, 127);
  PropertyObjectPtr mine = AllocatePropertyObject(n);
  ASSERT_EQ(ErrorState, 0);
  auto& fluid = static_cast<MartinHouFluid&>(*mine);
  EXPECT_EQ(fluid.Mmolar, 137.38);  // a double, as field 0 keeps it
  EXPECT_FALSE(fluid.IsZeotropic);
  EXPECT_EQ(MartinHouTypeName(fluid.MHTypeNumber), "");
  PropertyObjectPtr r11 = InitMartinHouR11();
  struct Case {
    Operation op;
    std::vector<std::pair<std::int32_t, Extended>> inputs;
    Extended relative;  // exact where the vapour pressure only picks the phase
  };
  // The 1E-15 rows hold only if the coefficients survive the trip through text unchanged. The 3E-3
  // rows depend on the refitted vapour pressure. Liquid volume at 500 kPa is in the first group,
  // liquid enthalpy at the same state in the second.
  const Case cases[] = {
      {&PropertyObject::Enthalpy, {{IndicatorT, 100}, {IndicatorP, 100}}, 1E-15L},
      {&PropertyObject::Entropy, {{IndicatorT, 100}, {IndicatorP, 100}}, 1E-15L},
      {&PropertyObject::SpecHeat, {{IndicatorT, 100}, {IndicatorP, 100}}, 1E-9L},
      // Conductivity: a user fluid has no dipole moment, which the viscosity
      // of a polar gas reads.
      {&PropertyObject::Conductivity, {{IndicatorT, 100}, {IndicatorP, 100}}, 1E-15L},
      {&PropertyObject::Volume, {{IndicatorT, 25}, {IndicatorP, 500}}, 1E-15L},
      {&PropertyObject::Enthalpy, {{IndicatorT, 25}, {IndicatorP, 500}}, 3E-3L},
      {&PropertyObject::Enthalpy, {{IndicatorT, 25}, {IndicatorX, 0}}, 3E-3L},
      {&PropertyObject::Enthalpy, {{IndicatorT, 25}, {IndicatorX, 1}}, 3E-3L},
      {&PropertyObject::Entropy, {{IndicatorT, 25}, {IndicatorX, 1}}, 3E-3L},
      {&PropertyObject::Volume, {{IndicatorT, 25}, {IndicatorX, 1}}, 3E-3L},
      {&PropertyObject::Pressure, {{IndicatorT, 25}, {IndicatorX, 0.5L}}, 3E-3L},
  };
  for (const Case& c : cases) {
    ResetMHStateResults(UnsetValue);
    const Extended expected = Call(*r11, c.op, c.inputs);
    // Reset between the two fluids as well: both are asked for the same state, and a result left
    // by R11 must not answer for the file's fluid.
    ResetMHStateResults(UnsetValue);
    const Extended got = Call(*mine, c.op, c.inputs);
    EXPECT_EQ(ErrorState, 0);
    EXPECT_NEAR(got / expected, 1, c.relative) << (&c - cases);
  }
}

TEST_F(UserFileTest, NewerLayoutIsABlendAndTheRecordIsReadOnce) {
  const std::int32_t n = Register("MyR407C.MHE", FileText("MyR407C", NewerR407CLines()));
  PropertyObjectPtr first = AllocatePropertyObject(n);
  ASSERT_EQ(ErrorState, 0);
  // The second object needs the file no more.
  std::filesystem::remove(folder.Path() / "MyR407C.MHE");
  // With the file gone, this can succeed only from the cached record.
  PropertyObjectPtr second = AllocatePropertyObject(n);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  auto& a = static_cast<MartinHouFluid&>(*first);
  auto& b = static_cast<MartinHouFluid&>(*second);
  // Compares pointers: both objects refer to one record rather than to equal copies.
  EXPECT_EQ(a.Coefficients, b.Coefficients);
  EXPECT_TRUE(a.IsZeotropic);
  EXPECT_TRUE(b.IsZeotropic);
  EXPECT_EQ(b.Mmolar, 86.202);
  // The newer layout has no line for this field, since its count stands where the older one has
  // the flag. The 1 comes from the layout itself.
  EXPECT_EQ(a.Coefficients->Field[BlendFlag], 1);
  // The blend's own curves: bubble and dew at 491.67 R as R407C's.
  a.MakeCurrent();
  const std::vector<std::pair<std::int32_t, Extended>> bubble{{IndicatorT, 0}, {IndicatorX, 0}};
  PropertyObjectPtr builtIn = InitMartinHouR407C();
  for (Extended x : {0.0L, 1.0L}) {
    ResetMHStateResults(UnsetValue);
    const Extended expected =
        Call(*builtIn, &PropertyObject::Pressure, {{IndicatorT, 0}, {IndicatorX, x}});
    ResetMHStateResults(UnsetValue);
    // Exact equality, at the bubble line for x = 0 and the dew line for x = 1: the coefficients
    // and the curve form must be the same as the built-in blend's.
    EXPECT_EQ(Call(a, &PropertyObject::Pressure, {{IndicatorT, 0}, {IndicatorX, x}}), expected);
  }
}

TEST_F(UserFileTest, MarkerSelectsTheLayoutAndFileMayEndAfterItsLastValue) {
  // 400.0005 lies within 0.001 of 400, 400.002 does not; a file without a
  // final line break, and one with an extra empty line, are complete.
  for (const std::string& end : {std::string(""), std::string("\r\n\r\n")}) {
    // The length of the ending keeps the two substances apart: Ends0 and Ends4.
    const std::string name = "Ends" + std::to_string(end.size());
    const std::int32_t n = Register(name + ".MHE", FileText(name, OlderR11Lines(), end));
    PropertyObjectPtr obj = AllocatePropertyObject(n);
    EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
    ErrorState = 0;
  }
}

// One way to damage a good file. `edit` changes the entries in place, `line` is the number
// expected in the message, and `newer` picks the layout to start from.
struct BadFile {
  const char* what;
  std::function<void(std::vector<std::string>&)> edit;
  int line;
  bool newer = false;
};

TEST_F(UserFileTest, ReadErrorsNameTheLineAndCacheNothing) {
  const BadFile cases[] = {
      {"a non-number", [](auto& l) { l[10] = "1.2.3x"; }, 12},
      {"a comment line after the name", [](auto& l) { l.insert(l.begin() + 2, "// note"); }, 4},
      {"a file cut before its last value", [](auto& l) { l.pop_back(); }, 73},
      {"a latent count of 12", [](auto& l) { l[46] = "12"; }, 47, true},
      {"an older-layout blend flag of 7", [](auto& l) { l[46] = "7"; }, 48},
  };
  // The reader closes each file: no descriptor is left open.
  auto openFiles = [] {
    // Counts the entries of the process's descriptor folder, which exists on Linux. The descriptor
    // used for the listing itself is in both counts and cancels out.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const auto filesBefore = openFiles();
  for (const BadFile& bad : cases) {
    std::vector<std::string> lines = bad.newer ? NewerR407CLines() : OlderR11Lines();
    bad.edit(lines);
    // Starts the case without substances or cached records from the one before. The fixture's
    // warnings window is installed again after the reset.
    ResetAllGlobalState();
    SetWindow<WarningsWindow>(&warnings);
    const std::string name = "MyR11";
    const std::int32_t n =
        Register(std::string("Bad") + std::to_string(&bad - cases) + ".MHE", FileText(name, lines));
    PropertyObjectPtr obj = AllocatePropertyObject(n);
    // The message carries the name written inside the file, MyR11, and not the file name such as
    // Bad0.MHE.
    EXPECT_EQ(GetMessageText(ErrorState),
              "Error in reading MyR11 on line " + std::to_string(bad.line) + ".")
        << bad.what;
    // A half-read record must stay in neither place, or the next construction would take it
    // instead of reading the file.
    EXPECT_EQ(MHCoefficientCache[n], nullptr) << bad.what;
    EXPECT_EQ(SubstanceTable[n].MartinHouData, nullptr) << bad.what;
    // A later construction reads the file again: mended, it loads.
    ErrorState = 0;
    // Overwrites the same path with good contents. The substance keeps its number n and is not
    // registered again.
    folder.Write(std::string("Bad") + std::to_string(&bad - cases) + ".MHE",
                 FileText(name, bad.newer ? NewerR407CLines() : OlderR11Lines()));
    obj = AllocatePropertyObject(n);
    EXPECT_EQ(ErrorState, 0) << bad.what << ": " << GetMessageText(ErrorState);
    EXPECT_NE(MHCoefficientCache[n], nullptr) << bad.what;
  }
  // Compared after five failed and five good reads, so a file left open on either path shows up.
  EXPECT_EQ(openFiles(), filesBefore);
}

TEST_F(UserFileTest, AnErrorPendingBeforeTheConstructionKeepsTheRecord) {
  const std::int32_t n = Register("Pending.MHE", FileText("Pending", OlderR11Lines()));
  for (int object = 0; object < 2; ++object) {  // read from the file, then from the cache
    // Simulates an error left by earlier work. The construction must not take it for a failure of
    // its own reading and drop the record.
    ErrorState = ErrFileReadIO;
    PropertyObjectPtr obj = AllocatePropertyObject(n);
    // Cleared so that the check after the enthalpy call sees that call's own errors.
    ErrorState = 0;
    ASSERT_NE(static_cast<MartinHouFluid&>(*obj).Coefficients, nullptr) << object;
    Call(*obj, &PropertyObject::Enthalpy, {{IndicatorT, 100}, {IndicatorP, 100}});
    EXPECT_EQ(ErrorState, 0) << object;
  }
}

TEST_F(UserFileTest, UnopenableFileGives355) {
  const std::int32_t n = Register("Gone.MHE", FileText("Gone", OlderR11Lines()));
  // Removed after registration, so that opening fails when the object is constructed.
  std::filesystem::remove(SubstanceTable[n].FilePath);
  PropertyObjectPtr obj = AllocatePropertyObject(n);
  EXPECT_EQ(ErrorState, ErrFileReadIO);
  // Argument 1 carries the system's error number as text, argument 2 the path.
  EXPECT_EQ(ErrorArgs[1], std::to_string(ENOENT));
  EXPECT_EQ(ErrorArgs[2], SubstanceTable[n].FilePath);
  // An object is still returned, but without a record, so callers have to look at ErrorState
  // before using it.
  EXPECT_EQ(static_cast<MartinHouFluid&>(*obj).Coefficients, nullptr);
}

// Feeds the stored inputs to the fuzz driver in an ordinary test run. Requiring a result above 0
// keeps a replay that returns 0 from passing as a success.
TEST(MheFileFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("mhe_file_fuzz_corpus", fuzz::RunMheFileInput), 0);
}

}  // namespace
}  // namespace zol
