/*
 * Converts a drop-down list between its entries in memory, the string-pool ids kept in an item's
 * theText and the lines of an entries file. UnLoadtheText and LoadtheText are each other's
 * reverse. An entry divides at its first "//": DropDownEntryShown takes the left side,
 * DropDownEntryStatements the right.
 */
#include "diagram/drop_down_entries.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/charsets.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

constexpr const char* CommandMark = "//";

// Removes every blank that stands right before `before`.
void RemoveBlanksBefore(std::string& text, const std::string& before) {
  // Searching afresh after each erase removes a run of blanks one at a time.
  for (std::size_t at = text.find(" " + before); at != std::string::npos;
       at = text.find(" " + before))
    text.erase(at, 1);
}

}  // namespace

void UnLoadtheText(DiagramTextRec& item) {
  if (!item.DropDown) return;
  DiagramDropDown& list = *item.DropDown;
  list.Entries.clear();
  const std::string& text = item.theText;
  for (std::size_t start = 0, blank = text.find(' '); blank != std::string::npos;
       start = blank + 1, blank = text.find(' ', start)) {
    std::int32_t id = 0;
    if (!TextToInt(text.substr(start, blank - start), id)) continue;
    list.Entries.push_back(GetPoolString(id));
  }
  list.ItemIndex = item.DropDownIndex;
  // Without a valid choice, Value keeps what it held.
  if (list.ItemIndex >= 0 && list.ItemIndex < static_cast<std::int32_t>(list.Entries.size()))
    item.Value = InternString(list.ChosenText());
}

void LoadtheText(DiagramTextRec& item) {
  if (!item.DropDown) return;
  std::string ids;
  for (const std::string& entry : item.DropDown->Entries)
    ids += std::to_string(InternString(entry)) + ' ';
  // SetText may cut a long list inside an id; that id then lacks its closing blank, and
  // UnLoadtheText passes over it.
  item.SetText(ids);
  item.DropDownIndex = static_cast<SmallInt>(item.DropDown->ItemIndex);
}

std::vector<std::string> DropDownEntryLines(const std::string& text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // The file is read in binary, so a CR LF line end still has its CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    if (line.empty()) continue;
    // This comes after the test for empty lines, so a line of just two quotes stays as an empty
    // entry.
    if (line.size() > 1 && line.front() == '\'' && line.back() == '\'')
      line = line.substr(1, line.size() - 2);
    entries.push_back(line);
  }
  return entries;
}

std::optional<std::vector<std::string>> ReadDropDownEntriesFile(const std::string& path) {
  // A device or a folder named in a document is no entries file.
  std::error_code ec;
  // The error_code overload answers false on a failed lookup instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  if (file.bad()) return std::nullopt;
  return DropDownEntryLines(text);
}

std::vector<std::string> DropDownEntryStatements(const std::string& entry) {
  const std::size_t mark = entry.find(CommandMark);
  if (mark == std::string::npos) return {};
  std::string commands = entry.substr(mark + 2);
  RemoveBlanksBefore(commands, "=?");
  // Turns "x = ?" into "x =?", so that the search for "=?" below finds it as well.
  RemoveBlanksBefore(commands, "?");
  std::vector<std::string> parts;
  std::string left = commands;
  TrimLeft(left);
  const bool keepWhole = DecimalChar == ',' && UpperCase(left.substr(0, 4)) == "CALL";
  std::size_t start = 0;
  // At the end of the text, end + 1 carries start past the size and stops the loop; a closing
  // separator leaves only an empty part, which is dropped.
  while (start <= commands.size()) {
    std::size_t end = keepWhole ? std::string::npos : commands.find(StatementSeparator, start);
    if (end == std::string::npos) end = commands.size();
    std::string part = commands.substr(start, end - start);
    TrimLeft(part);
    if (!part.empty() && part.find("=?") == std::string::npos) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

std::string DropDownEntryShown(const std::string& entry) {
  // Without a mark, find gives npos and substr returns the whole entry.
  return entry.substr(0, entry.find(CommandMark));
}

}  // namespace zol
