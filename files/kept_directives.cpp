#include "files/kept_directives.h"

#include <string.h>

#include <optional>
#include <vector>

#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

namespace {

constexpr std::string_view NoCheckMark = "{$NC$";
constexpr std::string_view DataFolderMark = "{$WD$";
constexpr std::string_view LockMark = "{$PW$";
constexpr char EntryEnd = '\x01';

// The data folder in force before a document's directive chose another:
// the choice lasts while that document is open, so that what one document
// set is never written into the next.
std::optional<std::string> DataFolderBeforeDocument;

void RestoreDataFolder() {
  if (DataFolderBeforeDocument) DataFolder = *DataFolderBeforeDocument;
  DataFolderBeforeDocument.reset();
}
ZOL_RESET_HOOK(RestoreDataFolder)
ZOL_MODEL_RESET_HOOK(RestoreDataFolder)

bool DataFolderChosen() {
  return !DataFolder.empty() && UpperCase(DataFolder) != UpperCase(FactoryDataFolder());
}

// A directive found in EquationsText: where it starts, one past its "}",
// and what stands between its mark and the "}".
struct FoundDirective {
  size_t Start = 0;
  size_t End = 0;
  std::string Content;
};

// The last directive with the mark: a document's directives were appended
// after the user's text, which may mention a mark in a comment of its own.
// It ends at its first "}", or with pastLastEntryEnd at the first "}" after
// the last character 1 of its content; none without a "}".
// The last place of mark in text.  Its "{" is looked for first: far quicker
// over a long model than comparing the whole mark at every place.
size_t LastMark(std::string_view text, std::string_view mark) {
  size_t before = text.size();
  while (const void* found = memrchr(text.data(), mark.front(), before)) {
    const size_t at = static_cast<size_t>(static_cast<const char*>(found) - text.data());
    if (text.substr(at).starts_with(mark)) return at;
    before = at;
  }
  return std::string_view::npos;
}

std::optional<FoundDirective> FindDirective(std::string_view mark, bool pastLastEntryEnd) {
  const size_t start = LastMark(EquationsText, mark);
  if (start == std::string::npos) return std::nullopt;
  const size_t content = start + mark.size();
  size_t searchFrom = content;
  if (pastLastEntryEnd) {
    const size_t lastEntryEnd = EquationsText.rfind(EntryEnd);
    if (lastEntryEnd != std::string::npos && lastEntryEnd >= content) searchFrom = lastEntryEnd;
  }
  const size_t close = EquationsText.find('}', searchFrom);
  if (close == std::string::npos) return std::nullopt;
  return FoundDirective{start, close + 1, EquationsText.substr(content, close - content)};
}

void Erase(const FoundDirective& found) {
  EraseEquationsText(found.Start, found.End - found.Start);
}

std::vector<std::string> NoCheckEntries(std::string rest) {
  std::vector<std::string> entries;
  for (;;) {
    TrimLeft(rest);
    const size_t end = rest.find(EntryEnd);
    if (end == std::string::npos) return entries;
    // An equation of no text is listed as one blank.
    entries.push_back(end == 0 ? std::string(" ") : rest.substr(0, end));
    rest.erase(0, end + 1);
  }
}

}  // namespace

std::string KeptDirectives() {
  std::string directives;
  if (!UncheckedEquations.empty()) {
    directives += NoCheckMark;
    for (const std::string& entry : UncheckedEquations) {
      directives += entry;
      directives += EntryEnd;
    }
    directives += '}';
  }
  if (DataFolderChosen()) {
    directives += DataFolderMark;
    directives += ' ' + DataFolder + '}';
  }
  if (EquationsReadOnly) {
    directives += LockMark;
    directives += ' ' + EquationsPassword + '}';
  }
  return directives;
}

std::string EquationsTextWithDirectives() { return EquationsText + KeptDirectives(); }

void ApplyLockDirective() {
  const auto found = FindDirective(LockMark, false);
  if (!found) return;
  Erase(*found);
  LockEquations(TrimBlanks(found->Content));
}

void ApplyDataFolderDirective() {
  const auto found = FindDirective(DataFolderMark, false);
  if (!found) return;
  Erase(*found);
  const std::string folder = TrimBlanks(found->Content);
  if (!DistributableMode && !folder.empty() && !DataFolderChosen() && FolderExistsAnyCase(folder)) {
    DataFolderBeforeDocument = DataFolder;
    DataFolder = PathText(ResolveFilePath(folder));
  }
}

void ApplyNoCheckDirective() {
  const auto found = FindDirective(NoCheckMark, true);
  if (!found) return;
  // A list of line numbers typed by the user is the compiled model's, read
  // after the compile.
  if (found->Content.find(EntryEnd) == std::string::npos && !TrimBlanks(found->Content).empty())
    return;
  Erase(*found);
  UncheckedEquations = NoCheckEntries(found->Content);
}

void ApplyKeptDirectives() {
  ApplyLockDirective();
  ApplyDataFolderDirective();
  ApplyNoCheckDirective();
  DocumentSaved = true;
}

}  // namespace zol
