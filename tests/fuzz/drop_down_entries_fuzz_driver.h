// One fuzz input read as a drop-down list's entries file.  Shared by the
// libFuzzer target and the plain test that replays its corpus.
//
// Besides the sanitizers: no entry holds a line break, there are no more
// entries than lines, and the entries written back one a line, each
// quoted, read back the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagram/drop_down_entries.h"

namespace zol::fuzz {

inline void RunDropDownEntriesInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> entries = DropDownEntryLines(text);
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  if (entries.size() > lines) std::abort();
  std::string written;
  for (const std::string& entry : entries) {
    if (entry.find('\n') != std::string::npos) std::abort();
    written += "'" + entry + "'\r\n";
  }
  if (DropDownEntryLines(written) != entries) std::abort();
}

}  // namespace zol::fuzz
