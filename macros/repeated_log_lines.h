// Folds repetition in the macro log: once a run of lines (one line or a loop
// of up to MaxRepeatedLines) has been written twice in a row, further passes
// are counted, and one line gives the count when the repetition ends (a
// single further pass is written as it came), so an endless loop leaves a
// log a few lines long.  A log that still grows past MaxWrittenLogLines
// (a loop that logs longer passes, or never the same lines twice) keeps only
// its last MaxTailLogLines, after a line that counts those left out.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace zol {

inline constexpr size_t MaxRepeatedLines = 1000;
inline constexpr std::int64_t MaxWrittenLogLines = 1'000'000;
inline constexpr size_t MaxTailLogLines = 100;

class RepeatedLogLines {
 public:
  explicit RepeatedLogLines(std::int64_t mostWritten = MaxWrittenLogLines)
      : mostWritten_(mostWritten) {}
  // The lines to write now for the next line of the log (none while a
  // repetition is being counted).
  std::vector<std::string> Add(const std::string& line);
  // The lines still held back, at the end of the log.
  std::vector<std::string> Finish();

 private:
  struct Written {
    size_t hash;
    std::string line;
    bool operator==(const Written&) const = default;
  };
  std::vector<std::string> Fold(const std::string& line);
  std::vector<std::string> FinishFolding();
  std::vector<std::string> Bounded(std::vector<std::string> lines);
  void Remember(Written&& line);
  size_t RepeatedPeriodEndingWith(const Written& line) const;

  std::deque<Written> written_;  // the last lines written, newest last
  std::vector<Written> cycle_;   // the lines being counted; empty when none
  size_t matched_ = 0;           // lines of the current pass seen so far
  std::int64_t passes_ = 0;      // whole passes counted
  std::int64_t mostWritten_;
  std::int64_t logLines_ = 0;     // lines given out so far
  std::int64_t leftOut_ = 0;      // lines past the bound, not given out
  std::deque<std::string> tail_;  // the last of those, newest last
};

// "the 2 lines above repeated 1,283,004 times"
std::string RepeatedLinesText(size_t lines, std::int64_t passes);

// "1,234 lines left out of the log"
std::string LeftOutLinesText(std::int64_t lines);

}  // namespace zol
