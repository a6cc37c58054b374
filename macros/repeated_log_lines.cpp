#include "macros/repeated_log_lines.h"

namespace zol {

namespace {

std::string WithThousands(std::int64_t n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

}  // namespace

std::string RepeatedLinesText(size_t lines, std::int64_t passes) {
  const std::string what =
      lines == 1 ? std::string("the line above") : "the " + std::to_string(lines) + " lines above";
  return what + " repeated " + WithThousands(passes) + (passes == 1 ? " time" : " times");
}

void RepeatedLogLines::Remember(const std::string& line) {
  written_.push_back(line);
  if (written_.size() > 2 * MaxRepeatedLines) written_.pop_front();
}

// The shortest period p for which the last 2p lines written are the same p
// lines twice and this line begins them again; 0 when there is none.
size_t RepeatedLogLines::RepeatedPeriodEndingWith(const std::string& line) const {
  const size_t n = written_.size();
  for (size_t p = 1; p <= MaxRepeatedLines && 2 * p <= n; ++p) {
    if (written_[n - p] != line) continue;
    bool same = true;
    for (size_t k = 1; k <= p && same; ++k) same = written_[n - k] == written_[n - k - p];
    if (same) return p;
  }
  return 0;
}

std::vector<std::string> RepeatedLogLines::Add(const std::string& line) {
  if (!cycle_.empty()) {
    if (line == cycle_[matched_]) {
      if (++matched_ == cycle_.size()) {
        matched_ = 0;
        ++passes_;
      }
      return {};
    }
    std::vector<std::string> out = Finish();
    std::vector<std::string> next = Add(line);
    out.insert(out.end(), next.begin(), next.end());
    return out;
  }
  // Written twice in a row already: this line starts the third pass.
  if (const size_t p = RepeatedPeriodEndingWith(line); p > 0) {
    cycle_.assign(written_.end() - static_cast<std::ptrdiff_t>(p), written_.end());
    matched_ = 0;
    passes_ = 0;
    return Add(line);
  }
  Remember(line);
  return {line};
}

std::vector<std::string> RepeatedLogLines::Finish() {
  std::vector<std::string> out;
  if (cycle_.empty()) return out;
  // One pass more is written as it came: its count would save nothing.
  if (passes_ == 1) out.insert(out.end(), cycle_.begin(), cycle_.end());
  if (passes_ > 1) out.push_back(RepeatedLinesText(cycle_.size(), passes_));
  // A pass begun and not ended is written as it came.
  out.insert(out.end(), cycle_.begin(), cycle_.begin() + static_cast<std::ptrdiff_t>(matched_));
  const std::vector<std::string> cycle = std::move(cycle_);
  const size_t matched = matched_;
  cycle_.clear();
  matched_ = 0;
  passes_ = 0;
  written_.clear();
  for (size_t k = 0; k < matched; ++k) Remember(cycle[k]);
  return out;
}

}  // namespace zol
