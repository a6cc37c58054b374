/*
 * Checks the pool that turns texts into small numbers and back. Interning a text returns the id it
 * already has or else the next one, and a lookup by id gives the text back. Exact ids are
 * expected, so the tests rely on starting with an empty pool. Hash helpers expose where a text's
 * probe starts and where it ends, which lets collisions be set up on purpose.
 */
#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/string_pool.h"

namespace zol {
namespace {

TEST(StringPool, IdsStartAtTwoAndRepeatForTheSameText) {
  EXPECT_EQ(InternString("steam"), 2);
  EXPECT_EQ(InternString("air"), 3);
  EXPECT_EQ(InternString("steam"), 2);
  EXPECT_EQ(GetPoolString(2), "steam");
  EXPECT_EQ(GetPoolString(3), "air");
  EXPECT_EQ(InternString(""), 4);
  EXPECT_EQ(InternString(""), 4);
}

TEST(StringPool, IdsOutsideThePoolReadAsQuestionMarks) {
  InternString("x");
  // "x" takes id 2, so 1 and 3 are the ids just outside the used range on either side.
  for (int id : {0, -1, -32768, 1, 3, 1000000}) EXPECT_EQ(GetPoolString(id), "??") << id;
}

TEST(StringPool, TextsThatDifferOnlyInCaseKeepTheirOwnIds) {
  // "aaajxxx" and "AAAJxXX" start their probes at the same slot: a probe
  // that ignored case would hand the second the first one's id.
  ASSERT_EQ(StringHashStart("aaajxxx"), StringHashStart("AAAJxXX"));
  const int lower = InternString("aaajxxx");
  const int mixed = InternString("AAAJxXX");
  EXPECT_NE(lower, mixed);
  EXPECT_EQ(GetPoolString(mixed), "AAAJxXX");
  EXPECT_EQ(InternString("AAAJxXX"), mixed);
  EXPECT_EQ(InternString("aaajxxx"), lower);

  EXPECT_NE(InternString("abc"), InternString("ABC"));
}

TEST(StringPool, HashStartsFollowTheCharacterSum) {
  struct Case {
    const char* text;
    int slot;
  };
  // Short texts, one that reuses characters (7 long) and a long one.
  const Case cases[] = {{"A", 82},      {"AB", 1649},   {"ABCDEFG", 1116},
                        {"abc", 41773}, {"ABC", 32557}, {"Hello, world; this is long", 10328}};
  for (const auto& c : cases) EXPECT_EQ(StringHashStart(c.text), c.slot) << c.text;
}

TEST(StringPool, CollidingTextsProbeOnToTheNextSlot) {
  ASSERT_EQ(StringHashStart("aaq"), StringHashStart("aba"));
  const int first = InternString("aaq");
  const int second = InternString("aba");
  EXPECT_NE(first, second);
  // Both texts start at one slot; "aaq" holds it, so "aba" settles one further on.
  EXPECT_EQ(StringHashSlot("aba"), StringHashSlot("aaq") + 1);
  EXPECT_EQ(InternString("aba"), second);
}

TEST(StringPool, TheLimitIsReportedButTheTextIsStillAdded) {
  // Ids 2 to 32766 go to 32765 different texts without an error; the next text gets 32767 and
  // raises it.
  for (int i = 2; i <= 32766; ++i) InternString("s" + std::to_string(i));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(InternString("one too many"), 32767);
  EXPECT_EQ(ErrorState, 454);
  EXPECT_EQ(GetMessageText(ErrorState),
            "This implementation of ZOL allows a maximum of 32766 strings which has been "
            "exceeded.");
  EXPECT_EQ(GetPoolString(32767), "one too many");
}

TEST(StringPool, TextsAreCutToShortStrings) {
  const int id = InternString(std::string(300, 'q'));
  EXPECT_EQ(GetPoolString(id), std::string(255, 'q'));
  // 256 characters are cut to the same 255 before the search, so the earlier id comes back.
  EXPECT_EQ(InternString(std::string(256, 'q')), id);
}

}  // namespace
}  // namespace zol
