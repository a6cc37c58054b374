/*
 * Saves the Solution window or a table window to the file that a macro line names.
 * ParseSaveCommand finds the row of SaveKinds for its keyword, takes the table name, where the row
 * has one, and then the file name off the line, and sends kind 0 to SaveSolution and the others to
 * SaveLookupFile. The named table has to be shown first, because SaveLookupFile is given the kind
 * of table but no name or tab.
 */
#include "macros/save_commands.h"

#include <algorithm>
#include <filesystem>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/slash_options.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "files/solution_text.h"
#include "macros/macro_helpers.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr std::size_t MaxKeywordCompare = 30;
constexpr std::size_t MaxFileNameLength = 255;

struct SaveKind {
  const char* keyword;
  int tableKind;  // 0: the Solution window
  // True when a table name stands before the file name on the line.
  bool namesTable;
  const char* logText;
};

constexpr SaveKind SaveKinds[] = {
    {"SAVESOL", 0, false, "Saving Solution Window to file "},
    {"SAVETABLE", ParametricKind, true, "Saving Parametric Table to file "},
    {"SAVELOOK", LookupKind, true, "Saving Lookup Table to file "},
    {"SAVEARR", ArraysKind, true, "Saving Arrays Table to file "},
    {"SAVEINT", IntegralKind, false, "Saving Integral Table to file "},
};

const SaveKind* KindOf(const std::string& keyword) {
  for (const SaveKind& kind : SaveKinds)
    if (keyword == kind.keyword) return &kind;
  return nullptr;
}

// Shows the named table of the window when one of its tabs carries the name.
void SelectNamedTable(TableForm& window, const std::string& name) {
  if (const std::int32_t tab = window.TabNumber(name); tab > 0) window.ShowTable(tab);
}

// A letter read in OptionsOf must be listed here too, or its item would be taken for a table or
// file name.
constexpr std::string_view SaveOptions[] = {"E", "N", "T", "A"};

TableSaveOptions OptionsOf(const std::string& command) {
  const auto has = [&](std::string_view option) {
    return FindSlashOption(command, option) != std::string::npos;
  };
  // The values follow the field order of TableSaveOptions; as all four are bool, a swap would
  // still compile.
  return {has("E"), has("N"), has("T"), has("A")};
}

// The next item that is no option: "/A" alone is never a file name, while
// /tmp/all.txt is one.
std::string NextNonOptionItem(std::string& rest) {
  std::string item;
  const auto isOption = [&] {
    return std::any_of(std::begin(SaveOptions), std::end(SaveOptions),
                       [&](std::string_view option) { return IsSlashOption(item, option); });
  };
  do NextToken(rest, item);
  while (!item.empty() && isOption());
  return item;
}

// The Parametric and Lookup tables: the extension decides what options mean.
void AdjustForExtension(const std::string& fileName, TableSaveOptions& o) {
  // CSV drops /E and /N but keeps /T and /A, while LKT drops all four. The /E test comes last, so
  // "/E /T" keeps only /E for a .TXT file but only /T for a .CSV file.
  const std::string extension =
      UpperCase(std::filesystem::path(FilePart(fileName)).extension().string());
  if (extension == ".CSV") {
    o.names = o.counted = false;
  } else if (extension == ".LKT") {
    o = {};
  }
  if (o.counted) o.transpose = false;
}

}  // namespace

void ParseSaveCommand(const std::string& command, const std::string& keyword, bool& handled) {
  const SaveKind* kind = KindOf(keyword);
  if (kind == nullptr) return;
  std::string rest = command;
  std::string item;
  NextToken(rest, item);
  if (!UpperCase(item).substr(0, MaxKeywordCompare).starts_with(kind->keyword)) return;
  if (kind->namesTable) {
    TableForm* window = TableWindows[kind->tableKind];
    if (window == nullptr) return;
    SelectNamedTable(*window, StripQuotes(NextNonOptionItem(rest)));
  }
  // From here on the command counts as handled, even when an error, a "?" or an empty file name
  // ends it with nothing saved.
  handled = true;
  std::string fileName = NextNonOptionItem(rest);
  fileName = StringVariableText(fileName.substr(0, MaxFileNameLength));
  if (ErrorState > 0) return;
  if (fileName.starts_with("?")) {
    // A save dialog needs a display; without one nothing is saved.
    SetErrorArg(1, command);
    ShowAlert(GetMessageText(MsgNoDialogNothingSaved), AlertWarning, false);
    return;
  }
  if (fileName.empty()) return;
  // The full command is searched, since options before the file name are already gone from rest.
  TableSaveOptions options = OptionsOf(command);
  if (kind->tableKind == ParametricKind) {
    fileName = ResolveMacroString(fileName);
    if (ErrorState > 0) return;
  }
  LogMacroLine(kind->logText + fileName);
  if (kind->tableKind == 0) {
    SaveSolution(fileName, options.append);
    return;
  }
  // Arrays and Integral tables keep the options as typed, whatever the extension.
  if (kind->tableKind == ParametricKind || kind->tableKind == LookupKind)
    AdjustForExtension(fileName, options);
  const TableSaveOptions& o = options;
  SaveLookupFile(fileName, kind->tableKind, false, o.counted, o.names, o.transpose, o.append,
                 false);
}

}  // namespace zol
