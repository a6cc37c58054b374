// The reader of the user's ideal-gas files: which line an error names, and
// what a file that ends early leaves.
#include "properties/idealgas_steam_air/user_gas_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/messages.h"

namespace zol {
namespace {

// The lines of a file, joined with CR LF.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Lines 2 to 19 of a good file: constant cp of 29.1 kJ/kmol-K.
std::vector<std::string> Body() {
  std::vector<std::string> lines = {"28", "100", "200", "2000", "29.1 0"};
  for (int pair = 2; pair <= 10; ++pair) lines.push_back("0 0");
  for (const char* value : {"298.15", "100", "1000", "200"}) lines.push_back(value);
  return lines;
}

// Body() with the transport lines 20 to 37: forms 1 and 1, then values 0.5.
std::vector<std::string> WithTransport() {
  std::vector<std::string> lines = Body();
  for (int line = 20; line <= 37; ++line) lines.push_back(line <= 21 ? "1" : "0.5");
  return lines;
}

// Replaces line n (1 is the name line) of the file's lines after the name.
std::vector<std::string> Replace(std::vector<std::string> lines, size_t n,
                                 const std::string& text) {
  lines[n - 2] = text;
  return lines;
}

std::string File(const std::vector<std::string>& body) {
  return Lines({"TestGas|constant cp"}) + Lines(body);
}

// The error of reading the text, "" when it was read.
std::string ReadError(const std::string& text, UserGasRecord& rec) {
  ErrorState = 0;
  std::istringstream in(text);
  const bool read = ReadUserGasText(in, rec);
  EXPECT_EQ(read, ErrorState == 0);
  return read ? std::string() : GetMessageText(ErrorState);
}

TEST(UserGasFile, TheLineOfTheFirstValueThatCannotBeRead) {
  std::vector<std::string> tenPairs = Body();
  tenPairs.resize(14);
  std::vector<std::string> emptyLine = Replace(Body(), 5, "2000x");
  emptyLine.insert(emptyLine.begin() + 1, "");
  std::vector<std::string> blankAfterPairs = tenPairs;
  blankAfterPairs.push_back("");
  std::vector<std::string> noPref = Body();
  noPref.resize(15);
  const std::vector<std::string> hyperbolicC = Replace(Replace(Body(), 3, "-1"), 7, "8614.9 0");
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"a comment joined to the number", File(Replace(Body(), 2, "28.0#x")), 2},
      {"molar mass 0", File(Replace(Body(), 2, "0")), 2},
      {"theta 0", File(Replace(Body(), 3, "0 // theta")), 3},
      {"a pair of one number and text", File(Replace(Body(), 7, "1 b")), 7},
      {"the end of the file right after the tenth pair", File(tenPairs), 15},
      {"an empty line skipped before the bad line 6", File(emptyLine), 5},
      // Values the properties cannot work with: NaN or infinite h and s.
      {"hyperbolic D 0 under a C", File(hyperbolicC), 8},
      {"hyperbolic D below 0 under a C", File(Replace(hyperbolicC, 8, "-1701.6 0")), 8},
      {"reference temperature 0", File(Replace(Body(), 16, "0")), 16},
      {"a blank line ending the file after the tenth pair", File(blankAfterPairs), 16},
      {"the end of the file before the reference pressure", File(noPref), 17},
      {"reference pressure below 0", File(Replace(Body(), 17, "-100")), 17},
      {"viscosity form 7", File(Replace(WithTransport(), 20, "7")), 20},
      {"viscosity form 2.5", File(Replace(WithTransport(), 20, "2.5")), 20},
      {"conductivity form 2", File(Replace(WithTransport(), 21, "2")), 21},
      {"an empty file", "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserGasRecord rec;
    const std::string name = c.text.empty() ? "" : "TestGas|constant cp";
    EXPECT_EQ(ReadError(c.text, rec),
              "Error in reading " + name + " on line " + std::to_string(c.line) + ".");
  }
}

TEST(UserGasFile, LeadingCommentsAndAFileEndingAfterTheReferenceState) {
  UserGasRecord rec;
  ASSERT_EQ(ReadError("// my gas\r\n// second comment\r\n" + File(Body()), rec), "");
  EXPECT_EQ(rec.Gas.UserMolarMass, 28);
  EXPECT_EQ(rec.Gas.CpCoef[0], 29.1L);
  EXPECT_EQ(rec.Gas.UserTmax, 2000);
  EXPECT_EQ(rec.Gas.UserSref, 200);
  // The transport and critical values read as 0, the acentric factor -1.
  const IdealGasCoefficientRec& c = rec.Coefficients;
  EXPECT_EQ(c.ViscForm, 0);
  EXPECT_EQ(c.ViscTmax + c.CondTmax + c.ViscCoef[0] + c.CondCoef[5] + c.Tcrit + c.Ttriple, 0);
  EXPECT_EQ(c.AcentricFactorValue, -1);
}

TEST(UserGasFile, TransportAndCriticalData) {
  UserGasRecord rec;
  std::vector<std::string> body = WithTransport();
  body.push_back("126.2   3390");
  body.push_back("");
  body.push_back("0.0032 0.039");
  ASSERT_EQ(ReadError(File(body), rec), "");
  const IdealGasCoefficientRec& c = rec.Coefficients;
  EXPECT_EQ(c.ViscForm, 1);
  EXPECT_EQ(c.CondForm, 1);
  EXPECT_EQ(c.CondCoef[5], 0.5L);
  EXPECT_EQ(c.CondCoef[6], 0);
  EXPECT_EQ(c.Tcrit, 126.2L);
  EXPECT_EQ(c.Pcrit, 3390);
  EXPECT_EQ(c.vcrit, 0.0032L);
  EXPECT_EQ(c.AcentricFactorValue, 0.039L);
}

}  // namespace
}  // namespace zol
