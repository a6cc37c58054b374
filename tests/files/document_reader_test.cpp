// Opening model documents: round trips of what this program wrote, and
// damaged documents, which stop in order and never read outside the file.
#include "files/document_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/global_reset.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "files/document_writer.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using test::FixtureBytes;

std::size_t TextLength(const std::vector<std::uint8_t>& bytes) {
  return bytes[16] | (bytes[17] << 8) | (bytes[18] << 16);
}

bool Open(const std::vector<std::uint8_t>& bytes, const std::string& name = "A.ZOL") {
  ResetAllGlobalState();
  ResetModel();
  return OpenModelBytes(false, name, bytes);
}

TEST(DocumentReader, DocumentsWrittenHereComeBackByteForByte) {
  for (const char* name : {"empty.zol", "x.zol"}) {
    const std::vector<std::uint8_t> written = FixtureBytes(name);
    ASSERT_FALSE(written.empty()) << name;
    ASSERT_TRUE(Open(written)) << name;
    EXPECT_EQ(ErrorState, 0) << name;
    EXPECT_TRUE(DocumentSaved) << name;
    EXPECT_EQ(WriteDocument(false), written) << name;
  }
  EXPECT_EQ(EquationsText, "x^2=4");
}

// Every prefix opens without a crash: inside the first sixteen sections it
// stops with the damage message, and a document that ends after section 16
// or 17 is complete.
TEST(DocumentReader, EveryPrefixStopsInOrder) {
  const std::vector<std::uint8_t> whole = FixtureBytes("x.zol");
  const std::size_t afterColours = whole.size() - 4 - 15 - 4;  // locals, comments, var-info
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + size);
    const bool read = Open(prefix);
    if (size == afterColours || size == afterColours + 4) {
      EXPECT_TRUE(read && DocumentSaved && ErrorState == 0) << size;
    } else if (size < afterColours) {
      EXPECT_FALSE(DocumentSaved) << size;
      EXPECT_NE(ErrorState, 0) << size;
      if (size >= 16 + 4 + TextLength(whole)) {
        EXPECT_TRUE(read) << size;
      }
    }
  }
}

TEST(DocumentReader, RandomDamageNeverReadsOutsideTheFile) {
  const std::vector<std::uint8_t> whole = FixtureBytes("x.zol");
  std::mt19937 random(66);
  for (int copy = 0; copy < 2000; ++copy) {
    std::vector<std::uint8_t> bytes = whole;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    Open(bytes);
  }
}

TEST(DocumentReader, DamagedCountsStopWithTheirMessage) {
  std::vector<std::uint8_t> bytes = FixtureBytes("x.zol");
  // A negative text length.
  std::vector<std::uint8_t> negative = bytes;
  negative[19] = 0x80;
  EXPECT_FALSE(Open(negative));
  EXPECT_EQ(ErrorState, ErrDocumentDamaged);
  // A variable count of 12,001.
  std::vector<std::uint8_t> many = bytes;
  const std::size_t count = 16 + 4 + TextLength(bytes) + 32 + 28 + 1664;
  many[count] = 12001 & 0xFF;
  many[count + 1] = 12001 >> 8;
  EXPECT_TRUE(Open(many));
  EXPECT_EQ(ErrorState, ErrProgramTooLarge);
  EXPECT_FALSE(DocumentSaved);
}

}  // namespace
}  // namespace zol
