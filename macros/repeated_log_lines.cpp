#include "macros/repeated_log_lines.h"

#include <functional>
#include <utility>

#include "core/number_text.h"

namespace zol {

std::string RepeatedLinesText(size_t lines, std::int64_t passes) {
  const std::string what =
      lines == 1 ? std::string("the line above") : "the " + std::to_string(lines) + " lines above";
  return what + " repeated " + GroupedInThousands(passes) + (passes == 1 ? " time" : " times");
}

std::string LeftOutLinesText(std::int64_t lines) {
  return GroupedInThousands(lines) + (lines == 1 ? " line" : " lines") + " left out of the log";
}

void RepeatedLogLines::Remember(Written&& line) {
  written_.push_back(std::move(line));
  if (written_.size() > 2 * MaxRepeatedLines) written_.pop_front();
}

// The shortest period p for which the last 2p lines written are the same p
// lines twice and this line begins them again; 0 when there is none.
size_t RepeatedLogLines::RepeatedPeriodEndingWith(const Written& line) const {
  const size_t n = written_.size();
  for (size_t p = 1; p <= MaxRepeatedLines && 2 * p <= n; ++p) {
    if (written_[n - p].hash != line.hash || written_[n - p] != line) continue;
    bool same = true;
    for (size_t k = 1; k <= p && same; ++k) same = written_[n - k] == written_[n - k - p];
    if (same) return p;
  }
  return 0;
}

std::vector<std::string> RepeatedLogLines::Add(const std::string& line) {
  return Bounded(Fold(line));
}

std::vector<std::string> RepeatedLogLines::Finish() {
  std::vector<std::string> out = Bounded(FinishFolding());
  const std::int64_t notKept = leftOut_ - static_cast<std::int64_t>(tail_.size());
  if (notKept > 0) out.push_back(LeftOutLinesText(notKept));
  out.insert(out.end(), tail_.begin(), tail_.end());
  tail_.clear();
  leftOut_ = logLines_ = 0;
  return out;
}

std::vector<std::string> RepeatedLogLines::Bounded(std::vector<std::string> lines) {
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (logLines_ < mostWritten_) {
      ++logLines_;
      continue;
    }
    // Past the bound: only the last lines are kept, for the end of the log.
    for (auto rest = line; rest != lines.end(); ++rest) {
      ++leftOut_;
      tail_.push_back(std::move(*rest));
      if (tail_.size() > MaxTailLogLines) tail_.pop_front();
    }
    lines.erase(line, lines.end());
    break;
  }
  return lines;
}

std::vector<std::string> RepeatedLogLines::Fold(const std::string& line) {
  if (!cycle_.empty()) {
    if (line == cycle_[matched_].line) {
      if (++matched_ == cycle_.size()) {
        matched_ = 0;
        ++passes_;
      }
      return {};
    }
    std::vector<std::string> out = FinishFolding();
    std::vector<std::string> next = Fold(line);
    out.insert(out.end(), next.begin(), next.end());
    return out;
  }
  // Written twice in a row already: this line starts the third pass.
  Written written{std::hash<std::string>{}(line), line};
  if (const size_t p = RepeatedPeriodEndingWith(written); p > 0) {
    cycle_.assign(written_.end() - static_cast<std::ptrdiff_t>(p), written_.end());
    matched_ = 0;
    passes_ = 0;
    return Fold(line);
  }
  Remember(std::move(written));
  return {line};
}

std::vector<std::string> RepeatedLogLines::FinishFolding() {
  std::vector<std::string> out;
  if (cycle_.empty()) return out;
  // One pass more is written as it came: its count would save nothing.
  if (passes_ == 1)
    for (const Written& w : cycle_) out.push_back(w.line);
  if (passes_ > 1) out.push_back(RepeatedLinesText(cycle_.size(), passes_));
  // A pass begun and not ended is written as it came.
  for (size_t k = 0; k < matched_; ++k) out.push_back(cycle_[k].line);
  std::vector<Written> cycle = std::move(cycle_);
  const size_t matched = matched_;
  cycle_.clear();
  matched_ = 0;
  passes_ = 0;
  written_.clear();
  for (size_t k = 0; k < matched; ++k) Remember(std::move(cycle[k]));
  return out;
}

}  // namespace zol
