/*
 * Turns the manager file's lines into a sorted list of libraries with ticks, and the list back
 * into text. Read replaces the whole list, the tick methods change it only in memory, and the file
 * is touched only by Write. Lines, writing and the search for help files go through the
 * LibraryManagerAccess slot, so the answers registered there decide what this list can do.
 */
#include "windows/dialogs/function_info/library_manager_entries.h"

#include <algorithm>

#include "core/types.h"
#include "windows/dialogs/function_info/library_manager_access.h"
#include "windows/warnings/help_viewer.h"

namespace zol {

const std::vector<std::string> LibraryManagerEntries::HelpExtensions = {".CHM", ".HLP", ".PDF",
                                                                        ".HTM", ".TXT"};

std::vector<LibraryManagerEntry> LibraryManagerEntries::FromLines(
    const std::vector<std::string>& lines) {
  std::vector<std::string> sorted = lines;
  // A stable sort keeps lines that differ only in case in file order, so the erase below keeps the
  // spelling that came first.
  std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    return UpperCase(a) < UpperCase(b);
  });
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const std::string& a, const std::string& b) {
                             return UpperCase(a) == UpperCase(b);
                           }),
               sorted.end());
  std::vector<LibraryManagerEntry> entries;
  for (std::string line : sorted) {
    // A line of blanks alone finds no character; the minimum then erases it whole and the length
    // test drops it.
    line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
    if (line.size() <= 2) continue;
    LibraryManagerEntry entry;
    // The last two characters are the separator and the tick letter: "C:/lib/pump.lib Y" gives
    // "C:/lib/pump.lib", ticked. A letter other than Y or y leaves it unticked.
    entry.path = line.substr(0, line.size() - 2);
    entry.checked = UpperCase(line.substr(line.size() - 1)) == "Y";
    if (UpperCase(entry.path).find("ZOL_SYSTEM") != std::string::npos) {
      entry.checked = true;
      entry.enabled = false;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void LibraryManagerEntries::Read() {
  entries_ = FromLines(LibraryManagerAccessSlot().Get().Lines());
}

void LibraryManagerEntries::SetChecked(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  LibraryManagerEntry& entry = entries_[static_cast<size_t>(index)];
  if (entry.enabled) entry.checked = checked;
}

void LibraryManagerEntries::CheckAll() {
  // Needs no test of enabled, since FromLines has already ticked the disabled entries.
  for (LibraryManagerEntry& entry : entries_) entry.checked = true;
}

void LibraryManagerEntries::CheckNone() {
  for (LibraryManagerEntry& entry : entries_) {
    if (entry.enabled) entry.checked = false;
  }
}

std::string LibraryManagerEntries::Text(const std::vector<LibraryManagerEntry>& entries) {
  std::string text;
  for (const LibraryManagerEntry& entry : entries)
    text += entry.path + (entry.checked ? " Y" : " N") + "\r\n";
  return text;
}

bool LibraryManagerEntries::Write() const { return LibraryManagerAccessSlot().Get().Write(Text()); }

std::string LibraryManagerEntries::LibraryHelpFile(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  // A dot before the last slash belongs to a folder: "C:/lib.v2/pump" stays whole, while
  // "C:/lib/pump.lib" becomes "C:/lib/pump".
  const size_t dot = path.rfind('.');
  const std::string base = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                               ? path
                               : path.substr(0, dot);
  return LibraryManagerAccessSlot().Get().FindHelpFile(base, HelpExtensions);
}

void LibraryManagerEntries::ShowHelp(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const std::string help = LibraryHelpFile(entries_[static_cast<size_t>(index)].path);
  if (!help.empty()) HelpViewerDialogs().Get().Show({help, ""});
}

}  // namespace zol
