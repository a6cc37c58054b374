// The model document's header: the text written for the state in force and
// the version numbers and flags read back from it.
#include "files/document_header.h"

#include <gtest/gtest.h>

#include "core/charsets.h"
#include "core/model.h"
#include "core/printer_orientation.h"
#include "core/settings.h"
#include "tests/files/document_bytes.h"

namespace zol {
namespace {

// Stands in for the printer in both directions: a test sets landscape before a header is written
// and reads it back after one is applied, since SetLandscape stores into the field that Landscape
// returns.
class FakePrinter : public PrinterOrientation {
 public:
  bool installed = true;
  bool landscape = false;
  bool PrinterInstalled() const override { return installed; }
  bool Landscape() const override { return landscape; }
  void SetLandscape(bool value) override { landscape = value; }
};

struct HeaderCase {
  const char* title;
  // usingj tells only between the two complex letters, "C" for i and "c" for j; real mode gives
  // "X".
  bool complex, usingj;
  char decimal;
  bool landscape;
  const char* version;
  // A length byte, then 15 bytes of text padded with zeros. 06 58 39 2E 30 36 38 is six
  // characters, "X9.068"; a decimal comma adds 2C and landscape 4C after it.
  const char* hex;  // the 16 bytes
};

// The text is cut at 15 characters, and the flags go first because they stand last: with the long
// version, "X9.068123456789" fills the field, so neither the comma nor the L is stored and the
// length byte stays at 0F.
TEST(DocumentHeader, WrittenForTheStateInForce) {
  const HeaderCase cases[] = {
      {"real mode", false, false, '.', false, "9.068",
       "06 58 39 2E 30 36 38 00 00 00 00 00 00 00 00 00"},
      {"decimal comma", false, false, ',', false, "9.068",
       "07 58 39 2E 30 36 38 2C 00 00 00 00 00 00 00 00"},
      {"comma and landscape", false, false, ',', true, "9.068",
       "08 58 39 2E 30 36 38 2C 4C 00 00 00 00 00 00 00"},
      {"complex with i", true, false, '.', false, "9.068",
       "06 43 39 2E 30 36 38 00 00 00 00 00 00 00 00 00"},
      {"complex with j", true, true, '.', false, "9.068",
       "06 63 39 2E 30 36 38 00 00 00 00 00 00 00 00 00"},
      {"long version text", false, false, ',', true, "9.0681234567890A",
       "0F 58 39 2E 30 36 38 31 32 33 34 35 36 37 38 39"},
  };
  FakePrinter printer;
  SetPrinterOrientation(&printer);
  for (const HeaderCase& c : cases) {
    FormatInfo.doComplex = c.complex;
    FormatInfo.Usingj = c.usingj;
    DecimalChar = c.decimal;
    printer.landscape = c.landscape;
    ByteWriter out;
    WriteDocumentHeader(out, c.version);
    EXPECT_EQ(test::Hex(out.Bytes(), 0, 99), c.hex) << c.title;
  }
  // The fake is a local, so it must be unhooked before it goes out of scope.
  SetPrinterOrientation(nullptr);
}

TEST(DocumentHeader, LandscapeNeedsAnInstalledPrinter) {
  // Headless there is no printer: portrait is all a document can say.
  EXPECT_EQ(DocumentHeaderText("9.068"), "X9.068");
}

// The number read is 0.0001 above the one written: "X9.068" gives 9.0681 and "W5.5" gives 5.5001.
// Text that is no number gives a plain 0, even after a letter that counts as current.
TEST(DocumentHeader, VersionNumbersAndFlagsReadBack) {
  struct Row {
    const char* text;
    char decimalInForce;
    bool current;
    double version;
    char decimal;
    bool landscape;
  } rows[] = {
      {"X9.068", '.', true, 9.0681, '.', false},  {"X9.068,L", '.', true, 9.0681, ',', true},
      {"X9.068,", ',', true, 9.0681, ',', false}, {"W5.5", '.', true, 5.5001, '.', false},
      {"Q", '.', false, 0, '.', false},           {"Xnot a number", '.', true, 0, '.', false},
  };
  for (const Row& row : rows) {
    SetLanguageCharacters(row.decimalInForce);
    DecimalChar = row.decimalInForce;
    const DocumentHeader header = ParseDocumentHeader(row.text);
    EXPECT_EQ(header.Current, row.current) << row.text;
    EXPECT_NEAR(header.Version, row.version, 1E-9) << row.text;
    EXPECT_EQ(header.Decimal, row.decimal) << row.text;
    EXPECT_EQ(header.Landscape, row.landscape) << row.text;
    EXPECT_FALSE(header.Complex) << row.text;
  }
  SetLanguageCharacters('.');
  DecimalChar = '.';
  // The added 0.0001 keeps a version from falling below its own literal through rounding.
  EXPECT_GE(ParseDocumentHeader("X6.418").Version, 6.418);
  EXPECT_NEAR(VersionNumber("9.068(X)"), 9.0681, 1E-9);
}

TEST(DocumentHeader, KindLetterSetsComplexModeAndItsUnit) {
  FakePrinter printer;
  SetPrinterOrientation(&printer);
  // Starts on j so that the "C" header has something to change.
  FormatInfo.Usingj = true;
  const std::vector<std::uint8_t> bytes =
      test::FromHex("08 43 39 2E 30 36 38 2C 4C 00 00 00 00 00 00 00");
  ByteReader in(bytes);
  ApplyDocumentHeader(ReadDocumentHeader(in));
  EXPECT_TRUE(FormatInfo.doComplex);
  EXPECT_TRUE(MainBlock->doComplex);
  // Saved with i, it comes back with i, so the next save writes "C" again.
  EXPECT_FALSE(FormatInfo.Usingj);
  EXPECT_EQ(ImaginaryUnitChar, 'i');
  EXPECT_EQ(DocumentDecimalChar, ',');
  EXPECT_TRUE(printer.landscape);
  // With neither comma nor L, this header must undo both settings left by the one before.
  ApplyDocumentHeader(ParseDocumentHeader("c9.068"));
  EXPECT_TRUE(FormatInfo.Usingj);
  EXPECT_EQ(DocumentDecimalChar, '.');
  EXPECT_FALSE(printer.landscape);
  ApplyDocumentHeader(ParseDocumentHeader("X9.068"));
  EXPECT_FALSE(FormatInfo.doComplex);
  SetPrinterOrientation(nullptr);
}

}  // namespace
}  // namespace zol
