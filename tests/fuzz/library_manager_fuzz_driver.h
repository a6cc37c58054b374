// One fuzz input for the library manager list and the name lists of a
// general library; the first byte picks the reader (even: "LibraryManager.txt",
// odd: a name list).  Shared by the libFuzzer target and the plain test that
// replays its corpus.  Besides the sanitizers: every line read names its own
// path, the list written reads back the same, the library manager's system
// libraries stay ticked and its entries written read back as no more; a
// name list splits into items that join back to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/external_libraries.h"
#include "app/library_manager.h"
#include "windows/dialogs/function_info/library_manager_entries.h"

namespace zol::fuzz {

inline void RunLibraryManagerInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 1) {
    std::string joined;
    for (const std::string& item : SplitNameList(text)) {
      if (item.find(',') != std::string::npos) std::abort();
      joined += item + ',';
    }
    joined.pop_back();
    if (joined != text) std::abort();
    return;
  }
  LibraryManagerList list = LibraryManagerList::Parse(text);
  for (const std::string& line : list.Lines()) {
    const std::string path = ManagedPath(line);
    if (!path.empty() && list.ChoiceFor(path) == LibraryChoice::Unlisted) std::abort();
  }
  if (LibraryManagerList::Parse(list.Text()).Lines() != list.Lines()) std::abort();
  const std::vector<LibraryManagerEntry> entries = LibraryManagerEntries::FromLines(list.Lines());
  for (const LibraryManagerEntry& entry : entries) {
    if (!entry.enabled && !entry.checked) std::abort();
  }
  const std::vector<LibraryManagerEntry> again = LibraryManagerEntries::FromLines(
      LibraryManagerList::Parse(LibraryManagerEntries::Text(entries)).Lines());
  if (again.size() > entries.size()) std::abort();
  list.AddLoaded("/fuzz/added.dlf");
  if (list.ChoiceFor("/FUZZ/ADDED.DLF") == LibraryChoice::Unlisted) std::abort();
  list.DropMissingFiles();
}

}  // namespace zol::fuzz
