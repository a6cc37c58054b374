/*
 * Checks the translation of LaTeX equations into the binary records that MathType reads, and their
 * way to the clipboard. The first test compares the records of single equations with byte lists
 * written as hexadecimal text. The second checks the fixed preamble and then sends equations
 * through a recording user interface, which keeps clipboard contents and alerts for inspection.
 * That interface is registered globally, so it is withdrawn before the test ends.
 */
#include "reports/mtef_equation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/recording_user_interface.h"
#include "core/user_interface.h"

namespace zol::test {
namespace {

// The bytes of "0A 01 00 ..." (hexadecimal, blanks between).
std::vector<std::uint8_t> Hex(const std::string& text) {
  // Reading with >> skips any run of blanks, so the expected bytes can be grouped by wider gaps.
  // Each piece must be a hexadecimal number of at most two digits, because the cast keeps just the
  // low eight bits.
  std::vector<std::uint8_t> bytes;
  std::istringstream in(text);
  std::string byte;
  while (in >> byte) bytes.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
  return bytes;
}

// Turns bytes back into text, so that a failed comparison prints readable hexadecimal. The buffer
// holds two digits, a blank and the terminating zero.
std::string HexText(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char buffer[4];
  for (std::uint8_t b : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X ", b);
    text += buffer;
  }
  return text;
}

// The records of an equation as the clipboard path hands it over.
std::vector<std::uint8_t> Records(const std::string& equation) {
  // Adds the opening line that the translator is given in the clipboard path too; no closing line
  // follows the equation.
  std::vector<std::uint8_t> bytes;
  TeXToMTEF("\\begin{displaymath} \r\n" + equation + "\r\n", bytes);
  return bytes;
}

struct MtefCase {
  const char* Equation;
  const char* Bytes;  // written by hand from the format's records
};

TEST(MtefEquation, RecordsOfEquations) {
  const std::vector<MtefCase> cases = {
      {"x = 2", "0A 01 00  02 00 83 78 00  02 04 86 3D 00 3D  02 00 88 32 00  00 00"},
      {"\\frac {a}{ b }",
       "0A 01 00  03 00 0B 00 00 01 00  02 00 83 61 00  00 01 00  02 00 83 62 00  00 00  00 00"},
      {"\\sqrt{ b }", "0A 01 00  03 00 0A 00 00 01 00  02 00 83 62 00  00 01 01 00  00 00"},
      {"x^{2}",
       "0A 01 00  02 00 83 78 00  03 00 1C 00 00 0B 01 01 01 00  02 00 88 32 00  00 00 0A"
       "  00 00"},
      {"T_{in}",
       "0A 01 00  02 00 83 54 00  03 00 1B 00 00 0B 01 00  02 00 83 69 00"
       "  02 00 83 6E 00  00 01 01 00 0A  00 00"},
      {"\\alpha \\Delta", "0A 01 00  02 04 84 B1 03 61  02 04 84 94 03 44  00 00"},
      {"\\Alpha",
       "0A 01 00  02 00 83 41 00  02 00 83 6C 00  02 00 83 70 00  02 00 83 68 00"
       "  02 00 83 61 00  00 00"},
      {"\\dot {m}", "0A 01 00  02 01 83 6D 00 06 00 02 00  00 00"},
      {"\\left( x \\right)",
       "0A 01 00  03 00 01 03 00 01 00  02 00 83 78 00  00 02 00 96 28 00 02 00 96 29 00 00"
       "  00 00"},
      {"\\left[ x \\right]",
       "0A 01 00  03 00 03 03 00 01 00  02 00 83 78 00  00 02 00 96 5B 00 02 00 96 5D 00 00"
       "  00 00"},
      {"\\int x \\mbox{\\ d}x",
       "0A 01 00  03 00 0F 01 00 01 00  02 00 83 78 00  02 00 81 20 00 02 00 81 20 00"
       "  02 02 81 64 00  02 00 83 78 00  00 01 01 01 01 0D 02 04 86 8F 22 F2 0A 00  00 00"},
      {"\\int_{0}^{1} x \\mbox{\\ d}x",
       "0A 01 00  03 00 0F 71 00 01 00  02 00 83 78 00  02 00 81 20 00 02 00 81 20 00"
       "  02 02 81 64 00  02 00 83 78 00  00 0B 01 00 02 00 88 30 00 00 01 00 02 00 88 31 00"
       "  00 0D 02 04 86 8F 22 F2 0A 00  00 00"},
      {"{\\sum \\limits_{i=1}^{n} x}",
       "0A 01 00  03 00 10 70 00 01 00  02 00 83 78 00  00 0B 01 00 02 00 83 69 00"
       "  02 04 86 3D 00 3D 02 00 88 31 00 00 01 00 02 00 83 6E 00"
       "  00 0D 02 04 86 11 22 E5 0A 00  00 00"},
      {"\\sin{ x }",
       "0A 01 00  02 02 83 73 00 02 00 83 69 00 02 00 83 6E 00  02 00 83 78 00"
       "  00 00"},
      {"\\mbox{ab} - c",
       "0A 01 00  02 02 81 61 00 02 00 81 62 00  02 04 86 12 22 2D"
       "  02 00 83 63 00  00 00"},
      // A "\right" without its "\left" ends the translation where it stands.
      {"x \\right) y", "0A 01 00  02 00 83 78 00"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the equation is
  // printed to tell which one failed.
  for (const MtefCase& c : cases)
    EXPECT_EQ(HexText(Records(c.Equation)), HexText(Hex(c.Bytes))) << c.Equation;
}

TEST(MtefEquation, PreambleAndClipboard) {
  const std::vector<std::uint8_t> preamble = MtefPreamble();
  // The checks below index into the preamble, so a wrong size has to stop the test here.
  ASSERT_EQ(preamble.size(), 191u);
  EXPECT_EQ(HexText({preamble.begin(), preamble.begin() + 12}),
            HexText(Hex("05 01 00 05 02 44 53 4D 54 35 00 00")));
  EXPECT_EQ(preamble[12], 0x13);
  EXPECT_EQ(preamble[86], 0x12);  // the equation preferences follow the four fonts

  RecordingUserInterface ui;
  SetUserInterface(&ui);
  // Gives 21 bytes of records, the length of the "x = 2" case above, and these follow the 191
  // bytes of the preamble on the clipboard.
  SendToMathType("\\begin{displaymath} \r\nx = 2\r\n");
  std::string big = "\\begin{displaymath} \r\n";
  // A thousand letters take five bytes each, about 5,000 in all. This is refused with an alert and
  // adds nothing to the clipboard data.
  for (int i = 0; i < 1000; ++i) big += "x";
  SendToMathType(big);
  // Four characters become three numbers, each followed by a blank. The same text also goes to the
  // clipboard, as the last check confirms.
  EXPECT_EQ(MathTypeTextToByteList("AAAA"), "154 166 105 ");
  // The interface is a local object, so the global pointer to it must be cleared before it goes
  // out of scope. What it recorded can still be read.
  SetUserInterface(nullptr);

  ASSERT_EQ(ui.clipboardData.size(), 1u);
  EXPECT_EQ(ui.clipboardData[0].first, "application/x-mathtype-ef");
  EXPECT_EQ(ui.clipboardData[0].second.size(), 191u + 21u);
  ASSERT_EQ(ui.alerts.size(), 2u);
  EXPECT_NE(ui.alerts[0].text.find("was either not located"), std::string::npos);
  EXPECT_NE(ui.alerts[1].text.find("too complicated"), std::string::npos);
  EXPECT_EQ(ui.clipboard.back(), "154 166 105 ");
}

}  // namespace
}  // namespace zol::test
