#include <cstdlib>
#include <map>
#include <string>

#include "core/messages.h"
#include "platform/codepage.h"

extern const char kMessageTableText[];
extern const unsigned long kMessageTableText_size;

namespace zol {

namespace {
// Parses "number<TAB>text[<TAB>#ours]" lines; the file is UTF-8 and the
// program's texts are code page 1252.
std::map<int, std::string> ParseTable() {
  std::map<int, std::string> table;
  std::string data(kMessageTableText, kMessageTableText_size);
  size_t pos = 0;
  while (pos < data.size()) {
    size_t end = data.find('\n', pos);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    int number = std::atoi(line.substr(0, tab).c_str());
    std::string text = line.substr(tab + 1);
    size_t marker = text.find('\t');
    if (marker != std::string::npos) text.erase(marker);
    table[number] = Utf8ToCp1252(text);
  }
  return table;
}

const std::map<int, std::string>& Table() {
  static const std::map<int, std::string> table = ParseTable();
  return table;
}
}  // namespace

std::string MessageTableText(int n) {
  auto it = Table().find(n);
  return it == Table().end() ? std::string() : it->second;
}

bool HasMessage(int n) { return Table().count(n) != 0; }

}  // namespace zol
