/*
 * Converts separator characters to list texts and back, reads the file to show and formats a
 * position label.
 */
#include "windows/tables/lookup_file_problem.h"

#include <utility>

#include "tables/lookup_file_io.h"

namespace zol {

namespace {

constexpr char AnySeparator = 1;

// SeparatorItems repeats these texts, so change both together, or SeparatorOfItem will take a
// renamed item for "Any above".
const std::pair<char, const char*> Separators[] = {
    {' ', "Space"}, {'\t', "Tab"}, {',', "Comma (,)"}, {';', "Semicolon (;)"}};

}  // namespace

const std::vector<std::string>& SeparatorItems() {
  static const std::vector<std::string> items = {"Space", "Tab", "Comma (,)", "Semicolon (;)",
                                                 "Any above"};
  return items;
}

std::string SeparatorItem(char separator) {
  for (const auto& [character, item] : Separators)
    if (character == separator) return item;
  return "Any above";
}

char SeparatorOfItem(const std::string& item) {
  for (const auto& [character, text] : Separators)
    if (item == text) return character;
  return AnySeparator;
}

std::string LookupProblemFileText(const std::string& fileName) {
  std::string text;
  // Clearing drops anything a failed read may have left in text.
  if (!ReadPlainFile(fileName, text)) text.clear();
  return text;
}

std::string LineColumnText(int line, int column) {
  return "Line:" + std::to_string(line) + "   Col:" + std::to_string(column);
}

}  // namespace zol
