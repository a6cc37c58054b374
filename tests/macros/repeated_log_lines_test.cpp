/*
 * Feeds lists of log lines through RepeatedLogLines and compares what comes out with the log
 * expected. Folded drives the object as a log would: Add for every line in order, then one Finish
 * for the lines still held back, with the returned pieces joined in sequence. Repeated builds the
 * loops to feed in. The cases cover where a repetition starts and ends, and the bound on the
 * number of lines written.
 */
#include "macros/repeated_log_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zol {
namespace {

using Lines = std::vector<std::string>;

// The log as written for the lines given, the held-back end included.
Lines Folded(const Lines& lines, std::int64_t mostWritten = MaxWrittenLogLines) {
  RepeatedLogLines folder(mostWritten);
  Lines out;
  for (const std::string& line : lines) {
    // Add may return no lines while a possible repetition is undecided, and several once it is
    // settled, so the result is appended as a list.
    const Lines written = folder.Add(line);
    out.insert(out.end(), written.begin(), written.end());
  }
  const Lines rest = folder.Finish();
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

Lines Repeated(const Lines& pass, int times) {
  Lines out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pass.begin(), pass.end());
  return out;
}

TEST(RepeatedLogLines, CountsPassesAfterTheSecond) {
  struct Case {
    const char* what;
    Lines given;
    Lines written;
  };
  // Two passes are written out and the count covers those after them: 5 equal lines give 2 lines
  // and "repeated 3 times". A single further pass is written as it came, without a count.
  const Case cases[] = {
      {"no repetition", {"A", "B", "A", "C"}, {"A", "B", "A", "C"}},
      {"a line twice stays", {"A", "A", "B"}, {"A", "A", "B"}},
      {"a line five times",
       Repeated({"N = N + 1"}, 5),
       {"N = N + 1", "N = N + 1", "the line above repeated 3 times"}},
      {"a loop of two lines, ended by another line",
       [] {
         // Of 1,283,006 passes two are written, which leaves the 1,283,004 in the count line.
         Lines l = Repeated({"N = 1", "GOTO 10"}, 1283006);
         l.push_back("stop");
         return l;
       }(),
       {"N = 1", "GOTO 10", "N = 1", "GOTO 10", "the 2 lines above repeated 1,283,004 times",
        "stop"}},
      {"one more pass and one cut short are written as they came",
       {"A", "B", "A", "B", "A", "B", "A", "C"},
       {"A", "B", "A", "B", "A", "B", "A", "C"}},
      {"a pass cut short after the count",
       {"A", "B", "A", "B", "A", "B", "A", "B", "A", "C"},
       {"A", "B", "A", "B", "the 2 lines above repeated 2 times", "A", "C"}},
      {"a loop with a line twice in it",
       Repeated({"A", "A", "B"}, 4),
       {"A", "A", "B", "A", "A", "B", "the 3 lines above repeated 2 times"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.given), c.written) << c.what;
}

TEST(RepeatedLogLines, LongLoopsFoldAndTheLogIsBounded) {
  // A loop of 17 lines run 1,000 times: two passes and the count.
  Lines pass;
  for (int i = 0; i < 17; ++i) pass.push_back("X" + std::to_string(i) + " = " + std::to_string(i));
  Lines twice = Repeated(pass, 2);
  twice.push_back("the 17 lines above repeated 998 times");
  EXPECT_EQ(Folded(Repeated(pass, 1000)), twice);

  // Lines that never repeat: past the bound only the last ones stay, after
  // a line that counts those left out.
  Lines distinct;
  for (int i = 0; i < 250; ++i) distinct.push_back("N = " + std::to_string(i));
  const Lines bounded = Folded(distinct, 20);
  // Of 250 lines the first 20 are written and the last 100 kept, N = 150 to N = 249, so 250 - 20 -
  // 100 = 130 are counted as left out.
  ASSERT_EQ(bounded.size(), 20 + 1 + MaxTailLogLines);
  EXPECT_EQ(bounded[19], "N = 19");
  EXPECT_EQ(bounded[20], "130 lines left out of the log");
  EXPECT_EQ(bounded[21], "N = 150");
  EXPECT_EQ(bounded.back(), "N = 249");
  // The third line exceeds the bound of 2 but fits in the tail, so nothing is left out and no
  // count line appears.
  EXPECT_EQ(Folded({"A", "B", "C"}, 2), (Lines{"A", "B", "C"}));
}

}  // namespace
}  // namespace zol
