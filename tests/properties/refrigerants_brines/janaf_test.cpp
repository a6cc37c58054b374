// The JANAF procedure on the JANAF.DLP of the build.  Expected values were
// computed independently (Python) from data/janaf/janaf_gases.json with
// R = 8.314.
#include "properties/refrigerants_brines/janaf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/folders.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

const std::string BuiltFile = ZOL_BINARY_DIR "/data/USERLIB/JANAF.DLP";

std::string Built() { return test::ReadFileBytes(BuiltFile); }

// text is the buffer after the call: empty on success, otherwise the message.
struct Outcome {
  std::string text;
  double cp, h, s;
};

// A call as the dispatcher makes it: buffer, one input, three outputs.
Outcome CallJanaf(const std::string& species, double T, int inputs = 1, int outputs = 3) {
  ExtValueNode in[3];
  ExtValueNode out[4];
  for (int k = 0; k + 1 < inputs; ++k) in[k].Next = &in[k + 1];
  for (int k = 0; k + 1 < outputs; ++k) out[k].Next = &out[k + 1];
  // A marker that shows whether the procedure wrote an output. Nodes left out of the chain keep it
  // as well, so reading out[2] is fine with two outputs.
  for (ExtValueNode& node : out) node.Value = -999;
  in[0].Value = T;
  std::string buffer = species;
  // Mode 0 computes; -1 asks for the calling form instead. The species goes in and the message
  // comes out through the same buffer.
  JanafProcedure(buffer, 0, in, out);
  return {buffer, out[0].Value, out[1].Value, out[2].Value};
}

bool Near(double actual, double expected) {
  // The tolerance is relative, in keeping with the twelve digits of the expected values.
  return std::fabs(actual - expected) <= 1E-11 * std::fabs(expected);
}

class Janaf : public ::testing::Test {
 protected:
  // The folder starts empty, so JANAF.DLP exists only for the tests that write it.
  void SetUp() override { CurrentFolder = folder.Text(); }
  test::TempFolder folder;
};

TEST_F(Janaf, GivesMolarPropertiesOfTheSpecies) {
  folder.Write("JANAF.DLP", Built());
  struct Case {
    const char* species;
    double T, cp, h, s;
  };
  // h counts from 298.15 K and includes the enthalpy of formation. For N2 that is zero, leaving
  // about 29.124 * 1.85 = 53.88 at 300 K, while CO2 starts near -393500.
  const Case cases[] = {
      {"N2", 300, 29.123766739, 53.8778522405, 191.778143025},
      {"N2", 999.9, 32.6805424044, 21460.1217947, 228.1594962},   // the low set
      {"N2", 1000, 32.6809923074, 21463.3898496, 228.162764371},  // the high set
      {"CO2", 300, 37.2156761767, -393417.09016, 214.004323355},
      {"CO2", 1000, 54.3178419442, -360090.655461, 269.271234793},
      {"H2O", 3000, 56.8393245695, -114189.253772, 286.973895119},
      {"O2", 1000, 34.881033666, 22705.5475362, 243.572840778},
      {"CH4", 500, 46.491481487, -66384.2967781, 207.15056753},
      {"SO2", 300, 39.9355158016, -296742.525272, 248.437587034},  // its limits
      {"SO2", 5000, 61.0414287386, -25932.3610819, 399.635031957},
      {"n2", 300, 29.123766739, 53.8778522405, 191.778143025},
      {"Cs", 300, 29.8074593521, 280372.383313, 210.726398895},  // carbon monosulfide's
  };
  for (const Case& c : cases) {
    const Outcome got = CallJanaf(c.species, c.T);
    EXPECT_EQ(got.text, "") << c.species;
    EXPECT_TRUE(Near(got.cp, c.cp) && Near(got.h, c.h) && Near(got.s, c.s))
        << c.species << " " << c.T << ": " << got.cp << " " << got.h << " " << got.s;
  }
}

TEST_F(Janaf, FailuresLeaveTheOutputsUnset) {
  folder.Write("JANAF.DLP", Built());
  struct Case {
    const char* species;
    double T;
    int inputs, outputs;
    const char* text;
  };
  // The name is reported in capitals and in full, even when its 21 letters exceed the 20 of a
  // record's name field.
  const Case cases[] = {
      {"SO2", 250, 1, 3, "The data for SO2 are valid for temperatures between  300 and 5000 K"},
      {"XYZ", 300, 1, 3, "XYZ was not found in the database."},
      {"abcdefghijklmnopqrstu", 300, 1, 3, "ABCDEFGHIJKLMNOPQRSTU was not found in the database."},
      {"N2", 300, 2, 3, "Wrong number of inputs for JANAF."},
      {"N2", 300, 1, 2, "Wrong number of outputs for JANAF."},
  };
  for (const Case& c : cases) {
    const Outcome got = CallJanaf(c.species, c.T, c.inputs, c.outputs);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.cp, -999);
    EXPECT_EQ(got.h, -999);
    EXPECT_EQ(got.s, -999);
  }
  std::string buffer = "N2";
  // Null lists are allowed in this mode, as just the calling form is returned.
  JanafProcedure(buffer, -1, nullptr, nullptr);
  EXPECT_EQ(buffer, "CALL JANAF('Substance',T:CP,H,S)");
}

TEST_F(Janaf, WithoutItsFileTheCountsAreStillCheckedFirst) {
  EXPECT_EQ(CallJanaf("N2", 300).text, "JANAF.DLP was not found or unreadable. ");
  EXPECT_EQ(CallJanaf("N2", 300, 2, 3).text, "Wrong number of inputs for JANAF.");
  EXPECT_EQ(CallJanaf("N2", 300, 1, 4).text, "Wrong number of outputs for JANAF.");
}

TEST(JanafFile, HoldsEveryRecordAfterItsOffset) {
  const std::string file = Built();
  ASSERT_GT(file.size(), 4u);
  std::uint32_t offset = 0;
  // The last four bytes hold the offset of the first record, low byte first, so they are gathered
  // from the highest down. The cast to an unsigned byte keeps a value above 127 from spreading its
  // sign into the rest.
  for (int i = 3; i >= 0; --i)
    offset = offset << 8 | static_cast<std::uint8_t>(file[file.size() - 4 + i]);
  EXPECT_EQ(file.size() - 4 - offset, 749u * JanafRecordSize);

  // N2 is species 531.
  const std::string n2 = file.substr(offset + 530 * JanafRecordSize, JanafRecordSize);
  EXPECT_EQ(n2.substr(0, 3), std::string("\x02N2", 3));
  double values[16];
  // The values follow the length byte and the 20 name characters. Byte 21 is not aligned for a
  // double, hence the copy. After the first two come seven coefficients of the high set and seven
  // of the low one, so the low set starts at index 9.
  for (int k = 0; k < 16; ++k) std::memcpy(&values[k], n2.data() + 21 + 8 * k, 8);
  EXPECT_EQ(values[0], 200);
  EXPECT_EQ(values[1], 6000);
  EXPECT_EQ(values[2], 2.95257626);  // coef_high a1
  EXPECT_EQ(values[9], 3.53100528);  // coef_low a1
}

// A damaged file ends the search with a message; nothing is read beyond it.
TEST(JanafFile, DamagedFilesEndTheSearch) {
  const std::string good = Built();
  const std::size_t offset = good.size() - 4 - 749 * JanafRecordSize;
  const std::string tail = good.substr(good.size() - 4);
  // Takes the bytes by value, leaving good intact, and overwrites the trailing offset low byte
  // first.
  auto withOffset = [&](std::string bytes, std::uint32_t at) {
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(at >> (8 * i));
    return bytes;
  };
  // Ten whole records and half of the eleventh, then the offset.
  const std::string partial = good.substr(0, offset + 10 * JanafRecordSize + 70) + tail;
  std::string longName = good;
  // Spoils the length byte of the fourth record. N2 comes much later, so the search has to stop
  // there and not skip the record.
  longName[offset + 3 * JanafRecordSize] = static_cast<char>(200);
  struct Case {
    const char* what;
    std::string file;
    const char* species;
    const char* text;
  };
  // A file cut short still answers for names before the cut, such as AL; only a search that
  // reaches the damage reports it.
  const Case cases[] = {
      {"offset beyond the file", withOffset(good, 1u << 30), "N2",
       "JANAF.DLP was not found or unreadable. "},
      {"no room for a record", withOffset(good, good.size() - 100), "N2",
       "JANAF.DLP was not found or unreadable. "},
      {"too short for an offset", "abc", "N2", "JANAF.DLP was not found or unreadable. "},
      {"partial record, earlier name", partial, "AL", ""},
      {"partial record, later name", partial, "N2", "Error while reading JANAF.DAT"},
      {"name length 200", longName, "N2", "Error while reading JANAF.DAT"},
  };
  for (const Case& c : cases) {
    double cp = -999, h = -999, s = -999;
    EXPECT_EQ(JanafSearch(c.file, c.species, cp, h, s, 1000), c.text) << c.what;
  }
}

}  // namespace
}  // namespace zol
