// Folds repetition in the macro log: once a run of lines (one line or a loop
// of up to MaxRepeatedLines) has been written twice in a row, further passes
// are counted, and one line gives the count when the repetition ends (a
// single further pass is written as it came), so an endless loop leaves a
// log a few lines long.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace zol {

inline constexpr size_t MaxRepeatedLines = 16;

class RepeatedLogLines {
 public:
  // The lines to write now for the next line of the log (none while a
  // repetition is being counted).
  std::vector<std::string> Add(const std::string& line);
  // The lines still held back, at the end of the log.
  std::vector<std::string> Finish();

 private:
  void Remember(const std::string& line);
  size_t RepeatedPeriodEndingWith(const std::string& line) const;

  std::deque<std::string> written_;  // the last lines written, newest last
  std::vector<std::string> cycle_;   // the lines being counted; empty when none
  size_t matched_ = 0;               // lines of the current pass seen so far
  std::int64_t passes_ = 0;          // whole passes counted
};

// "the 2 lines above repeated 1,283,004 times"
std::string RepeatedLinesText(size_t lines, std::int64_t passes);

}  // namespace zol
