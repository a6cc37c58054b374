/*
 * Reads tab-separated topic files into a map from positive topic numbers to help pages, and
 * answers look-ups from it. AddLines puts usable lines in the map and the others in Problems, and
 * both grow with each call.
 */
#include "windows/help/help_topics.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/file_names.h"
#include "core/folders.h"

namespace zol {

std::string HelpFolder() { return DataFolder + "/help"; }

namespace {

// A file that cannot be opened gives an empty text, and so neither topics nor problems.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void HelpTopics::Load(const std::string& folder) {
  // The order matters: for a number found in both files, the entry of topics.tsv is kept.
  for (const char* name : {"topics.tsv", "function_topics.tsv"})
    AddLines(ReadWholeFile(folder + "/" + name), name);
}

void HelpTopics::AddLines(const std::string& text, const std::string& source) {
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    // The file is read in binary, so a CR LF line still has its CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    int topic = 0;
    const char* end = line.data() + (tab1 == std::string::npos ? line.size() : tab1);
    const auto [stop, error] = std::from_chars(line.data(), end, topic);
    const std::string address =
        tab1 == std::string::npos ? "" : line.substr(tab1 + 1, tab2 - tab1 - 1);
    // The whole first field must be the number: "12x" stops before the tab and is refused. An
    // address starting with '#' has no page.
    if (error != std::errc() || stop != end || topic <= 0 || address.empty() || address[0] == '#') {
      Problems.push_back(source + " line " + std::to_string(lineNo) + ": " + line);
      continue;
    }
    HelpTarget target;
    const size_t hash = address.find('#');
    target.page = address.substr(0, hash);
    if (hash != std::string::npos) target.anchor = address.substr(hash + 1);
    if (tab2 != std::string::npos) target.title = line.substr(tab2 + 1);
    // "40<TAB>sum.html#args<TAB>Sum" is stored as topic 40 with page "sum.html", anchor "args" and
    // title "Sum"; emplace leaves an earlier entry for 40 unchanged.
    topics_.emplace(topic, target);
  }
}

const HelpTarget* HelpTopics::Find(int topic) const {
  const auto found = topics_.find(topic);
  return found == topics_.end() ? nullptr : &found->second;
}

std::string HelpTopics::Address(int topic) const {
  const HelpTarget* target = Find(topic);
  if (target == nullptr) return HelpContentsPage;
  return target->anchor.empty() ? target->page : target->page + "#" + target->anchor;
}

}  // namespace zol
