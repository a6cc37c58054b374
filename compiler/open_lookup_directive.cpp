#include "compiler/open_lookup_directive.h"

#include "compiler/compile_state.h"
#include "compiler/settings_directives.h"
#include "compiler/setup_pass.h"
#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/slash_options.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/lookup_table_window.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"

namespace zol {

namespace {

constexpr std::string_view FormatOption = "FORMAT";
constexpr std::string_view RenameOption = "RENAME";
constexpr const char* LookupDialogTitle = "Open Lookup File";
constexpr const char* QueryFilter =
    "ZOL Lookup files (*.LKT)|*.LKT|Text Lookup files (*.TXT)|*.TXT|CSV data files "
    "(*.CSV)|*.CSV|All types (*.*)|*.*";
constexpr const char* BrowseFilter =
    "Text files (.TXT)|*.TXT|ZOL Lookup files (.LKT)|*.LKT|Comma-Separated Value files "
    "(.CSV)|*.CSV|All files(*.*)|*.*";

bool Quoted(const std::string& text) {
  return text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
}

// A string variable named by its last character "$".
bool NamesStringVariable(const std::string& text) {
  const size_t dollar = text.find('$');
  return dollar != std::string::npos && dollar + 1 == text.size();
}

// The text of an option: a quoted text, or the value of the string variable
// it names (when that exists and is referenced), without quote marks.
std::string OptionText(std::string text) {
  if (Quoted(text)) {
    text = text.substr(1, text.size() - 2);
  } else if (NamesStringVariable(text)) {
    const std::int32_t n = FindVariable(text);
    const VariableRec* v = n > 0 ? CurrentBlock->Variable[n] : nullptr;
    if (v && v->InUse != 0 && v->isStringVar)
      text = GetPoolString(static_cast<std::int32_t>(v->Value));
  }
  StripQuoteMarks(text);
  return TrimBlanks(text);
}

// The text after the option "/word" at at, which must begin with "=";
// nothing (and error 607) without it.
std::optional<std::string> OptionValue(const std::string& argument, size_t at,
                                       std::string_view option) {
  std::string rest = argument.substr(at + 1 + option.size());
  TrimLeft(rest);
  if (!rest.starts_with('=')) {
    SetError(ErrDirectiveSyntax, "/" + std::string(option) + "= option of the $OPENLOOKUP");
    return std::nullopt;
  }
  return rest.substr(1);
}

// Takes "/FORMAT=name" out of the argument: the format file's name ends at
// a blank or list separator outside quotes.
bool TakeFormatOption(std::string& argument, std::string& formatFile) {
  const size_t at = FindSlashOption(argument, FormatOption);
  if (at == std::string::npos) return true;
  const std::optional<std::string> value = OptionValue(argument, at, FormatOption);
  if (!value) return false;
  bool inQuotes = false;
  size_t end = std::string::npos;
  for (size_t i = 0; i < value->size() && end == std::string::npos; ++i) {
    const char c = (*value)[i];
    if (c == '\'') inQuotes = !inQuotes;
    if (!inQuotes && (c == ' ' || c == ArgSeparator)) end = i;
  }
  formatFile = value->substr(0, end);
  std::string rest = end == std::string::npos ? "" : value->substr(end + 1);
  TrimLeft(rest);
  argument = argument.substr(0, at) + (rest.empty() ? "" : " " + rest);
  return true;
}

// The 1-based filter entry of QueryFilter that the file part asks for.
int QueryFilterIndex(const std::string& filePart) {
  if (Contains(filePart, ".LKT")) return 1;
  if (Contains(filePart, ".TXT")) return 2;
  if (Contains(filePart, ".CSV")) return 3;
  return 4;
}

// Puts the chosen file in place of the "?" that asked for it, so that the
// next set-up does not ask again; a default extension after the "?" goes.
void ReplaceQuery(const std::string& dirText, const std::string& chosen) {
  // The line of an included file is not in the Equations text.
  if (IncludedTextMode) return;
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  EquationsEditorLines& editor = EquationsLines();
  const int lineNo = SetUpLineNo - 1;
  std::string text = diagram.CompilingInputs() ? "$" + dirText : editor.Line(lineNo);
  const size_t query = text.find(" ?");
  if (query == std::string::npos || Contains(text, "??")) return;
  const size_t after = query + 2;
  if (after < text.size() && text[after] == '.') text.erase(after, 4);
  if (diagram.CompilingInputs()) {
    InternString(text);
    if (ErrorState == 0) diagram.ReplaceQueryInDiagramItems(text, chosen);
    return;
  }
  editor.SetLine(lineNo, text.substr(0, query + 1) + "'" + chosen + "'" + text.substr(after));
}

// The user browses to a file that was not found; false (and error 58) when
// the user declines.  The Equations text then names the chosen file.
bool BrowseForMissingFile(std::string& filePart) {
  if (!BrowseForMissingFileWanted(filePart)) {
    ErrorState = ErrUserCancelled;
    return false;
  }
  const std::optional<std::string> chosen =
      UI().ChooseFileToOpen(LookupDialogTitle, BrowseFilter, 1, filePart);
  if (!chosen) {
    ErrorState = ErrUserCancelled;
    return false;
  }
  const std::string oldName = filePart;
  filePart = *chosen;
  // The line of an included file is not in the Equations text.
  if (IncludedTextMode) return true;
  EquationsEditorLines& editor = EquationsLines();
  const int lineNo = editor.LineFromChar(StatementSelBeg);
  std::string line = editor.Line(lineNo);
  const size_t from = static_cast<size_t>(std::max(0, StatementSelBeg - editor.LineStart(lineNo)));
  const size_t at = UpperCase(line).find(UpperCase(oldName), std::min(from, line.size()));
  if (at != std::string::npos) {
    line.replace(at, oldName.size(), *chosen);
  } else {
    line = "$OPENLOOKUP " + *chosen;
    SetUpLineNo = lineNo + 1;
  }
  editor.SetLine(lineNo, line);
  return true;
}

// Loads the file unless it is loaded and unchanged; the name of the table
// that holds it.
std::string LoadDirectiveLookupFile(std::string& filePart, const std::string& formatFile,
                                    const std::string& newName) {
  TGForm* const front = FrontWindow;
  std::string tableName;
  if (IsLookupFileLoaded(filePart, tableName)) return tableName;
  // Found without moving the current folder: the reader searches again.
  std::optional<std::filesystem::path> found = FoundFilePath(filePart);
  if (!found && BrowseForMissingFile(filePart)) found = ResolveFilePath(filePart);
  if (!found) return {};
  RememberFolder(PathText(found->parent_path()));
  const std::int32_t result = OpenLookupFile(filePart, formatFile, true);
  // Errors of the read were shown already; the set-up only stops.
  if (ErrorState == ErrLookupReadAborted || ErrorState == ErrLookupRead ||
      (result != 0 && ErrorState <= 0))
    ErrorState = ErrUserCancelled;
  if (ErrorState > 0) return {};
  TableForm* lookup = TableWindows[LookupKind];
  if (lookup) tableName = lookup->TableName;
  if (!newName.empty() && lookup) {
    lookup->TableName = newName;
    lookup->MultipleTableRefresh();
    tableName = newName;
  }
  FrontWindow = front;
  return tableName;
}

// The string variable becomes a given string: the table's name.
void SetTableNameVariable(const std::string& name, const std::string& tableName) {
  std::int32_t n = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (n <= 0 && ErrorState == 0) {
    CreateVariable(name);
    n = CurrentBlock->NVars;
  }
  if (ErrorState > 0 || n <= 0) return;
  VariableRec& v = *CurrentBlock->Variable[n];
  v.Value = InternString(tableName);
  v.InUse = -1;
  v.isStringVar = true;
  RemoveVarRef(n);
}

}  // namespace

bool IsLookupFileLoaded(const std::string& fileName, std::string& tableName) {
  tableName = fileName;
  LookupTableWindow& lookup = WindowOf<LookupTableWindow>();
  const std::string wanted = UpperCase(fileName);
  for (std::int32_t n = 1; n <= lookup.TableCount(); ++n) {
    if (UpperCase(lookup.TableFileName(n)) != wanted) continue;
    if (lookup.TableFileTime(n) == FoundFileDateTime(fileName)) {
      tableName = lookup.TableCaption(n);
      return true;
    }
    lookup.DeleteLookupTable(n);
    return false;
  }
  return false;
}

std::string SplitLookupArguments(std::string& text) {
  text = TrimBlanks(text);
  bool inQuotes = false;
  std::string variable;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') inQuotes = !inQuotes;
    if (inQuotes || text[i] != ' ') continue;
    variable = TrimBlanks(text.substr(i + 1));
    text.resize(i);
    break;
  }
  if (!NamesStringVariable(variable) && !Contains(variable, "$[")) variable.clear();
  return variable;
}

void OpenLookupDirective(const std::string& dirText) {
  if (CurrentRoutine > 0) {
    SetError(ErrDirectiveOutsideMain, "$OpenLookup");
    return;
  }
  const size_t blank = dirText.find(' ');
  if (blank == std::string::npos) return;
  std::string argument = TrimBlanks(dirText.substr(blank + 1));
  std::string formatFile, newName;
  if (!TakeFormatOption(argument, formatFile)) return;
  // "/RENAME=" takes the rest of the line; cut off, it leaves the file and
  // string variable before it.
  if (const size_t at = FindSlashOption(argument, RenameOption); at != std::string::npos) {
    const std::optional<std::string> value = OptionValue(argument, at, RenameOption);
    if (!value) return;
    newName = OptionText(*value);
    argument.resize(at);
  }
  if (!formatFile.empty()) formatFile = OptionText(formatFile);
  if (ErrorState > 0) return;
  std::string filePart = argument;
  const std::string variable = SplitLookupArguments(filePart);

  if (filePart.starts_with('?')) {
    if (WindowOf<DiagramWindow>().UpdatingInputs() || CheckOnlyMode) return;
    const std::optional<std::string> chosen = UI().ChooseFileToOpen(
        LookupDialogTitle, QueryFilter, QueryFilterIndex(filePart), std::string());
    if (!chosen) {
      ErrorState = ErrUserCancelled;
      return;
    }
    RememberFolder(FolderPart(*chosen));
    ReplaceQuery(dirText, *chosen);
    filePart = *chosen;
  } else if (Quoted(filePart)) {
    filePart = filePart.substr(1, filePart.size() - 2);
  } else if (filePart.ends_with('$') || Contains(filePart, "$[")) {
    const std::int32_t n = FindOrAddVariable(filePart, StatementSelBeg, StatementSelEnd);
    if (n <= 0) return;
    const VariableRec& v = *CurrentBlock->Variable[n];
    filePart = v.isStringVar ? GetPoolString(static_cast<std::int32_t>(v.Value)) : std::string();
  }
  if (filePart.empty()) return;
  const std::string tableName = LoadDirectiveLookupFile(filePart, formatFile, newName);
  if (ErrorState == 0 && !variable.empty()) SetTableNameVariable(variable, tableName);
}

}  // namespace zol
