#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "platform/codepage.h"

extern const char kMessageTableText[];
extern const unsigned long kMessageTableText_size;

namespace zol {

namespace {
using Entry = std::pair<int, std::string_view>;

// Indexes "number<TAB>text[<TAB>#ours]" lines by number, pointing into the
// embedded file: every run reads the table, few read many of its texts, so
// a text is converted only when asked for.
std::vector<Entry> IndexTable() {
  const std::string_view data(kMessageTableText, kMessageTableText_size);
  std::vector<Entry> entries;
  size_t pos = 0;
  while (pos < data.size()) {
    size_t end = data.find('\n', pos);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string_view::npos) continue;
    int number = 0;
    std::from_chars(line.data(), line.data() + tab, number);
    std::string_view text = line.substr(tab + 1);
    text = text.substr(0, text.find('\t'));
    entries.emplace_back(number, text);
  }
  // A number given twice keeps its last text.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.first < b.first; });
  return entries;
}

const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = IndexTable();
  return table;
}

// The last entry numbered n, or nullptr.
const Entry* Find(int n) {
  const std::vector<Entry>& table = Table();
  auto after = std::upper_bound(table.begin(), table.end(), n,
                                [](int key, const Entry& e) { return key < e.first; });
  if (after == table.begin() || std::prev(after)->first != n) return nullptr;
  return &*std::prev(after);
}
}  // namespace

// The file is UTF-8; the program's texts are code page 1252.
std::string MessageTableText(int n) {
  const Entry* entry = Find(n);
  return entry ? Utf8ToCp1252(std::string(entry->second)) : std::string();
}

bool HasMessage(int n) { return Find(n) != nullptr; }

}  // namespace zol
