#include "compiler/save_table_directive.h"

#include <optional>

#include "compiler/solve_step_services.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/slash_options.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "core/windows/equations_window.h"
#include "core/windows/warnings_window.h"
#include "tables/lookup_file_io.h"
#include "tables/parametric_run.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"

namespace zol {

namespace {

constexpr const char* IntegralWord = "INTEGRALTABLE";
constexpr size_t ShortestIntegralWord = 4;
constexpr const char* SaveFilter =
    "ZOL Lookup files (*.LKT)|*.LKT|Text Lookup files (*.TXT)|*.TXT|CSV data files "
    "(*.CSV)|*.CSV|All types (*.*)|*.*";

std::string DirectiveName(int object) {
  return object == SaveLookupObject ? "$SAVELOOKUP" : "$SAVETABLE";
}

bool IsStringVariableName(const std::string& name) {
  return !name.empty() && (name.back() == '$' || name.find("$[") != std::string::npos);
}

// The text of a string variable of the main program; nothing when there is
// no such variable.
std::optional<std::string> MainStringText(const std::string& name) {
  if (!MainBlock) return std::nullopt;
  BlockRec* const block = CurrentBlock;
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  CurrentBlock = block;
  if (n < 1 || !MainBlock->Variable[n]->isStringVar) return std::nullopt;
  return GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)));
}

int KindOfName(const std::string& name, bool& finalOnly) {
  if (name.size() >= ShortestIntegralWord && std::string_view(IntegralWord).starts_with(name))
    return IntegralKind;
  if (name.starts_with("ARRAY")) return ArraysKind;
  if (name.starts_with("PARAMETRIC")) {
    finalOnly = true;
    return ParametricKind;
  }
  if (name.starts_with("LOOKUP")) return LookupKind;
  return 0;
}

const char* KindWord(int kind) {
  switch (kind) {
    case ParametricKind: return "Parametric";
    case LookupKind: return "Lookup";
    case IntegralKind: return "Integral";
    default: return "Arrays";
  }
}

// Shows the tab captioned tab (any case); false with the prepared warning
// when there is none.  An empty caption keeps the table shown.
bool SelectTab(TableForm& window, const std::string& tab) {
  if (tab.empty()) return true;
  std::int32_t n = 0;
  if (!window.ExistingName(tab, n)) {
    SetErrorArg(1, tab);
    SetErrorArg(2, KindWord(window.TN));
    SetPreparedError(MessageTableText(ErrSaveTableFailed) + GetMessageText(ErrNoSuchTable));
    return false;
  }
  window.MultipleTableRefresh();
  window.ShowTable(n);
  return true;
}

// The table name and the rest of the text; false on 182 or 654.
bool SplitTableName(std::string& text, std::string& name, bool& quoted) {
  quoted = text.starts_with('\'');
  if (quoted) {
    const size_t close = text.find('\'', 1);
    if (close == std::string::npos) {
      SetError(ErrMissingQuote);
      return false;
    }
    name = text.substr(1, close - 1);
    text.erase(0, close + 1);
  } else {
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) {
      SetError(ErrEndOfData, text);
      return false;
    }
    name = text.substr(0, blank);
    text.erase(0, blank + 1);
  }
  TrimLeft(text);
  return true;
}

// "?" and "??": the user names the file.  Without "??" the chosen name is
// written into the directive's line, so that later solves ask no more.
std::optional<std::string> AskForFile(const PostSolveSave& entry, int kind) {
  const std::optional<std::string> chosen =
      UI().ChooseFileToSave("Save " + TableKindName(kind), SaveFilter, "LKT");
  if (!chosen) return std::nullopt;
  RememberFolder(FolderPart(*chosen));
  if (entry.Line < 0) return chosen;
  EquationsEditorLines& editor = EquationsLines();
  std::string line = editor.Line(entry.Line);
  const size_t query = line.find(" ?");
  if (query != std::string::npos && line.find("??") == std::string::npos) {
    line.replace(query + 1, 1, "'" + *chosen + "'");
    editor.SetLine(entry.Line, line);
  }
  return chosen;
}

std::string WithoutFolderAndExtension(const std::string& name, std::string& extension) {
  const std::string file = FilePart(name);
  const size_t dot = file.rfind('.');
  extension = dot == std::string::npos ? "" : UpperCase(file.substr(dot));
  return UpperCase(file.substr(0, dot));
}

// A Parametric or Lookup table loaded from a file of the same name and
// extension is written back to that file, in its own folder.
std::string SameFileAsLoaded(const std::string& name, int kind) {
  const TableForm* window = TableWindows[kind];
  if (!window || window->MultipleTableID < 1 ||
      static_cast<size_t>(window->MultipleTableID) > TableLists[kind].size())
    return name;
  const std::string& loaded = TableLists[kind][window->MultipleTableID - 1]->CopyLookupName;
  if (loaded.empty()) return name;
  std::string givenExtension, loadedExtension;
  const bool same = WithoutFolderAndExtension(name, givenExtension) ==
                        WithoutFolderAndExtension(loaded, loadedExtension) &&
                    givenExtension == loadedExtension;
  return same ? loaded : name;
}

// An entry that cannot be read fails alike in every run of a table run: it
// is reported after the run the table run starts with, not after each run
// and again at its end.
bool ReportsMalformedEntries(std::int32_t run) {
  if (run <= 0) return TableRunNumber <= 0;
  return run == (SolveBackwards ? TableRunLast : TableRunFirst);
}

// One entry; false when the entries left are dropped (a "?" while checking).
bool SaveEntry(const PostSolveSave& entry, std::int32_t run) {
  SaveTableArguments parsed;
  if (!ParseSaveTableArguments(entry.Text, entry.Object, parsed)) {
    if (ReportsMalformedEntries(run))
      WindowOf<WarningsWindow>().AddWarning(
          ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState));
    // Only a warning: the solve or the table run goes on.
    ErrorState = 0;
    return true;
  }
  if (parsed.FinalOnly && run > 0 && parsed.Kind != IntegralKind) return true;
  std::string name = parsed.FilePart;
  if (name.starts_with('?')) {
    if (CheckOnlyMode) return false;
    const std::optional<std::string> chosen = AskForFile(entry, parsed.Kind);
    if (!chosen) return true;
    name = *chosen;
  } else if (IsStringVariableName(name)) {
    const std::optional<std::string> text = MainStringText(name);
    if (!text) {
      SetError(ErrNotDefined, name);
      ShowAlert(GetMessageText(ErrNotDefined), AlertError, true);
      return true;
    }
    name = *text;
  }
  StripQuoteMarks(name);
  if (parsed.Kind == LookupKind && FilePart(name).find('.') == std::string::npos) name += ".lkt";
  if (parsed.Kind == ParametricKind || parsed.Kind == LookupKind)
    name = SameFileAsLoaded(name, parsed.Kind);
  SaveLookupFile(name, parsed.Kind, false, parsed.LookupHeader, parsed.Names, parsed.Transposed,
                 parsed.Append, parsed.NoQuotes);
  return true;
}

}  // namespace

bool ParseSaveTableArguments(const std::string& given, int object, SaveTableArguments& parsed) {
  parsed = {};
  parsed.LookupHeader = object == SaveLookupObject;
  std::string text = TrimBlanks(given);
  for (const std::string_view option : {"E", "N", "A", "Q", "F", "T"}) {
    const bool taken = TakeSlashOption(text, option);
    bool& flag = option == "E"   ? parsed.LookupHeader
                 : option == "N" ? parsed.Names
                 : option == "A" ? parsed.Append
                 : option == "Q" ? parsed.NoQuotes
                 : option == "F" ? parsed.FinalOnly
                                 : parsed.Transposed;
    flag = flag || taken;
  }
  std::string name;
  bool quoted = false;
  if (!SplitTableName(text, name, quoted)) return false;
  parsed.FilePart = text;
  if (!quoted && IsStringVariableName(name)) {
    const std::optional<std::string> variableText = MainStringText(name);
    if (!variableText) {
      SetError(ErrDirectiveStringVariable, "table name", name, DirectiveName(object));
      return false;
    }
    name = *variableText;
  }
  name = TrimBlanks(name);
  if (object == SaveLookupObject) name = "LOOKUP:" + name;
  parsed.Kind = KindOfName(UpperCase(name), parsed.FinalOnly);
  if (parsed.Kind == 0) {
    SetError(ErrCompileFile, DirectiveName(object) + " " + given);
    return false;
  }
  TableForm* window = TableWindows[parsed.Kind];
  if (!window) {
    SetError(ErrTableMissing, KindWord(parsed.Kind));
    return false;
  }
  const size_t colon = name.find(':');
  if (parsed.Kind != IntegralKind && colon != std::string::npos)
    return SelectTab(*window, TrimBlanks(name.substr(colon + 1)));
  return true;
}

void SaveTableDirective(std::int32_t run) {
  if (PostSolveSaveList.empty() || ErrorState > 0) return;
  // A chosen file may rewrite the Equations text, never this list.
  const std::vector<PostSolveSave> entries = PostSolveSaveList;
  for (const PostSolveSave& entry : entries) {
    ErrorState = 0;
    if (!SaveEntry(entry, run)) return;
  }
}

}  // namespace zol
