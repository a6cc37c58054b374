#include "compiler/import_directive.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "compiler/directive_files.h"
#include "compiler/table_ranges.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"

namespace zol {

namespace {

// Another program may hold the file for a moment.
constexpr int OpenAttempts = 10;
constexpr std::chrono::milliseconds OpenRetryPause{500};

constexpr const char* ImportDirectiveName = "$IMPORT";
constexpr const char* ClipboardSourceName = "Clipboard";
constexpr std::string_view SkipLineOption = "/SKIPLINE";

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The data: the lines of a file, read as they are needed, or of the
// clipboard's text.  Lines end at a line feed, a carriage return or both.
class DataSource {
 public:
  std::string name;  // for messages: the file name as given, or "Clipboard"
  bool clipboard = false;
  std::unique_ptr<std::FILE, FileCloser> file;
  std::vector<std::string> clipboardLines;
  std::string line;  // what is left of the current data line

  enum class Read { Line, End, Failed };

  Read NextLine(std::string& text) {
    text.clear();
    if (clipboard) {
      if (nextClipboardLine_ >= clipboardLines.size()) return Read::End;
      text = clipboardLines[nextClipboardLine_++];
      return Read::Line;
    }
    int c = std::getc(file.get());
    if (c == EOF) return std::ferror(file.get()) ? Read::Failed : Read::End;
    for (; c != EOF && c != '\n' && c != '\r'; c = std::getc(file.get()))
      text += static_cast<char>(c);
    if (c == '\r') {
      c = std::getc(file.get());
      if (c != '\n' && c != EOF) std::ungetc(c, file.get());
    }
    return std::ferror(file.get()) ? Read::Failed : Read::Line;
  }

 private:
  size_t nextClipboardLine_ = 0;
};

// Each name is read on its own: the last error is the one reported.
class LastError {
 public:
  void Take() {
    if (ErrorState > 0) {
      state_ = ErrorState;
      args_ = ErrorArgs;
    }
    ErrorState = 0;
  }
  void Restore() const {
    if (state_ <= 0) return;
    ErrorState = state_;
    ErrorArgs = args_;
  }

 private:
  int state_ = 0;
  std::array<std::string, 5> args_;
};

// The text of a string variable of CurrentBlock whose value is known.
bool KnownStringText(const std::string& name, std::string& text) {
  const std::int32_t n = FindVariable(name);
  if (n < 1) return false;
  const VariableRec& var = *CurrentBlock->Variable[n];
  if (!var.isStringVar || var.InUse >= 0) return false;
  text = GetPoolString(static_cast<std::int32_t>(RoundReal(var.Value)));
  return true;
}

// "/SKIPLINE=n" at the start of the list: n, and the list without it.
bool TakeSkipLines(std::string& list, std::int32_t& count) {
  count = 0;
  if (!StartsWithNoCase(list, SkipLineOption)) return true;
  std::string rest = list.substr(SkipLineOption.size());
  TrimLeft(rest);
  size_t digits = 0;
  if (!rest.empty() && rest[0] == '=') {
    rest.erase(0, 1);
    TrimLeft(rest);
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  }
  const bool itemEnds =
      digits == rest.size() || rest[digits] == ' ' || rest[digits] == ArgSeparator;
  if (digits == 0 || !itemEnds || !TextToInt(rest.substr(0, digits), count)) {
    SetError(ErrDirectiveSyntax, ImportDirectiveName);
    return false;
  }
  list = rest.substr(digits);
  TrimLeft(list);
  if (!list.empty() && list[0] == ArgSeparator) list.erase(0, 1);
  return true;
}

// Opens the file and reads its first data line; false with the error set.
// A pipe or a device could keep the read waiting, or never end.
bool OpenFile(DataSource& source, const std::filesystem::path& found, std::int32_t skipLines) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(found, ignored)) {
    SetError(ErrNotPlainDataFile, source.name);
    return false;
  }
  const std::string path = found.string();
  for (int attempt = 1; attempt <= OpenAttempts && !source.file; ++attempt) {
    source.file.reset(std::fopen(path.c_str(), "rb"));
    if (source.file || attempt == OpenAttempts) break;
    UI().ProcessMessages();
    std::this_thread::sleep_for(OpenRetryPause);
  }
  const int openError = errno;
  if (!source.file) {
    SetError(ErrUnexpectedReading, std::to_string(openError), source.name);
    return false;
  }
  std::string skipped;
  for (std::int32_t k = 0; k < skipLines; ++k)
    if (source.NextLine(skipped) != DataSource::Read::Line) break;
  if (source.NextLine(source.line) == DataSource::Read::Failed) {
    SetError(ErrUnexpectedReading, std::to_string(errno), source.name);
    return false;
  }
  return true;
}

// The clipboard's lines, the skipped ones left out.  In check-only mode a
// clipboard without text is no error: the check needs no values.
bool ReadClipboard(DataSource& source, std::int32_t skipLines) {
  const std::optional<std::string> text = ClipboardText();
  if (!text && !CheckOnlyMode) {
    SetError(ErrClipboardNoText);
    return false;
  }
  source.clipboardLines = SplitLines(text.value_or(""));
  const size_t skipped = std::min<size_t>(skipLines, source.clipboardLines.size());
  source.clipboardLines.erase(source.clipboardLines.begin(),
                              source.clipboardLines.begin() + static_cast<std::ptrdiff_t>(skipped));
  source.NextLine(source.line);
  return true;
}

// The next item of the data, from the lines that follow when the current
// one has none left (blank lines are passed over); false at the end of the
// data, with error 654, or 368 when a line cannot be read.
bool NextDataText(DataSource& source, std::string& item) {
  for (;;) {
    NextDataItem(source.line, item);
    if (!item.empty()) return true;
    switch (source.NextLine(source.line)) {
      case DataSource::Read::Line: continue;
      case DataSource::Read::Failed:
        SetError(ErrUnexpectedReading, std::to_string(errno), source.name);
        return false;
      case DataSource::Read::End: SetError(ErrEndOfData, source.name); return false;
    }
  }
}

// The variable becomes a known value of the solve: referenced, marked as
// imported and taken out of the unknowns.
VariableRec* MarkImported(const std::string& name, bool macro) {
  std::int32_t n = FindVariable(name);
  if (ErrorState > 0) return nullptr;
  if (n < 1) {
    CreateVariable(name);
    if (ErrorState > 0) return nullptr;
    n = CurrentBlock->NVars;
  }
  VariableRec& var = *CurrentBlock->Variable[n];
  // A variable that has its reference number keeps it: numbering it again
  // would list it twice.
  MarkVariableReferenced(n, name);
  var.InUse = InUseSetByImport;
  if (macro && n <= MainBlock->NVars) {
    VariableRec& main = *MainBlock->Variable[n];
    main.InUse = InUseSetByMacro;
    bool listed = false;
    for (const AssignedMacroVariable& assigned : AssignedMacroVariables)
      listed = listed || assigned.VarNo == n;
    if (!listed) AssignedMacroVariables.push_back({main.Name, n});
  }
  RemoveVarRef(n);
  return &var;
}

// Reads the next item of the data into the variable.  In check-only mode
// the variable counts as imported even when the clipboard has run out or
// the item is no number.
void ImportOneVariable(DataSource& source, const std::string& name, bool macro) {
  std::string item;
  bool valid = NextDataText(source, item);
  if (!valid && !(CheckOnlyMode && source.clipboard && ErrorState == ErrEndOfData)) return;
  ErrorState = 0;
  // A bad name still takes its item: the names after it keep their values.
  CheckVariableName(name);
  if (ErrorState > 0) return;
  Extended value = 0;
  if (valid && IsStringName(name)) {
    value = InternString(StripQuotes(item));
  } else if (valid) {
    int errorPos = 0;
    value = TextToReal(item, errorPos);
    if (errorPos != 0) {
      if (!CheckOnlyMode) {
        SetError(ErrIllegalCharacterReading, std::to_string(errorPos), item, source.name);
        return;
      }
      valid = false;
    }
  }
  if (ErrorState > 0) return;
  VariableRec* var = MarkImported(name, macro);
  if (!var || !valid) return;
  var->Value = value;
  if (macro) var->HoldValue = value;
}

void ImportArrayRange(DataSource& source, const std::string& item, bool macro, LastError& errors) {
  const std::vector<std::string> elements = ArrayRangeElements(item);
  errors.Take();
  for (const std::string& element : elements) {
    ImportOneVariable(source, element, macro);
    errors.Take();
  }
}

}  // namespace

void ImportDirective(const std::string& text, bool macro) {
  const std::string argument = TrimBlanks(text);
  const auto sourceEnd = static_cast<size_t>(ItemEndPosition(argument) - 1);
  std::string sourceText = argument.substr(0, sourceEnd);
  std::string list = sourceEnd < argument.size() ? TrimBlanks(argument.substr(sourceEnd + 1)) : "";
  if (sourceText.empty()) {
    SetError(ErrDirectiveSyntax, ImportDirectiveName);
    return;
  }

  DataSource source;
  if (sourceText.front() != '\'' && sourceText.back() == '$') {
    if (!KnownStringText(sourceText, source.name)) {
      SetError(ErrBadDirectiveFileName, sourceText, "$Import");
      return;
    }
  } else {
    source.name = StripQuotes(sourceText);
  }
  source.clipboard = UpperCase(source.name) == "CLIPBOARD";
  std::filesystem::path found;
  if (!source.clipboard && !FindImportFile(source.name, found)) {
    SetError(ErrFileNotFound, source.name);
    return;
  }
  std::int32_t skipLines = 0;
  if (!TakeSkipLines(list, skipLines)) return;
  if (source.clipboard) {
    source.name = ClipboardSourceName;
    if (!ReadClipboard(source, skipLines)) return;
  } else if (!OpenFile(source, found, skipLines)) {
    return;
  }

  const int entryState = ErrorState;
  LastError errors;
  for (const std::string& item : ListItems(list)) {
    if (item.find("..") != std::string::npos) {
      ImportArrayRange(source, item, macro, errors);
    } else {
      ImportOneVariable(source, item, macro);
      errors.Take();
    }
  }
  ErrorState = entryState;
  errors.Restore();
}

}  // namespace zol
