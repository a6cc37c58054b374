#include "compiler/export_directive.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "compiler/directive_files.h"
#include "compiler/table_ranges.h"
#include "core/charsets.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/slash_options.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "tables/parametric_run.h"

namespace zol {

namespace {

constexpr const char* ExportDirectiveName = "$EXPORT";
constexpr char OwnerSeparator = '\x01';
constexpr std::string_view LineEnd = "\r\n";
// The clipboard takes at most this much text, one line more appended to it.
constexpr size_t ClipboardTextLimit = 65000;
constexpr size_t ClipboardWriteLimit = 64998;
constexpr size_t MaxHeaderLine = 30;
constexpr size_t MaxFormatLength = 2;
constexpr DecForm DefaultExportForm{FloatDecimal, 8};
constexpr DecForm LocalExportForm{Auto, 4};
constexpr const char* UnusedVariableText = "-999";

// Where an entry's names are looked up: a block's variables, or the local
// variables of a user routine.
struct ExportScope {
  BlockRec* block = nullptr;
  std::int32_t routine = 0;
};

// One entry taken apart.
struct ExportEntry {
  ExportScope scope;
  bool finalOnly = false;  // /F
  bool clear = false;      // /C
  bool noQuotes = false;   // /Q
  bool append = false;     // /A
  std::string destination;
  bool clipboard = false;
  std::string extension;  // upper case, with its dot
  std::string list;       // the items
};

ExportScope ScopeOf(const std::string& owner) {
  std::int32_t selector = 0;
  if (!TextToInt(owner, selector)) selector = 0;
  if (selector < 0) return {nullptr, -selector};
  if (static_cast<size_t>(selector) >= BlockList.size()) selector = 0;
  return {BlockList[static_cast<size_t>(selector)], 0};
}

// "name : F2" and "name: F2" become "name:F2" (outside single quotes).
std::string JoinFormats(const std::string& list) {
  std::string joined;
  bool quoted = false;
  for (size_t k = 0; k < list.size(); ++k) {
    const char c = list[k];
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == ':' && k + 1 < list.size() && list[k + 1] == ' ') {
      while (!joined.empty() && joined.back() == ' ') joined.pop_back();
      while (k + 1 < list.size() && list[k + 1] == ' ') ++k;
    }
    joined += c;
  }
  return joined;
}

std::string UpperExtension(const std::string& name) {
  const std::string file = FilePart(name);
  const size_t dot = file.rfind('.');
  return dot == std::string::npos ? std::string() : UpperCase(file.substr(dot));
}

// The text of a string variable of the main program, when there is one.
bool MainStringText(const std::string& name, std::string& text) {
  BlockRec* const block = CurrentBlock;
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  CurrentBlock = block;
  if (n < 1 || !MainBlock->Variable[n]->isStringVar) return false;
  text = GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)));
  return true;
}

// /F, /C and /Q standing anywhere, /A at the start.
void TakeOptions(std::string& text, ExportEntry& parsed) {
  parsed.finalOnly = TakeSlashOption(text, "F");
  parsed.clear = TakeSlashOption(text, "C");
  parsed.noQuotes = TakeSlashOption(text, "Q");
  if (StartsWithNoCase(text, "/A")) {
    parsed.append = true;
    text = TrimBlanks(text.substr(static_cast<size_t>(ItemEndPosition(text)) - 1));
  }
}

// 'file', a string variable of the main program, or CLIPBOARD; the text
// keeps what follows.
bool TakeDestination(std::string& text, ExportEntry& parsed) {
  if (!text.empty() && text[0] == '\'') {
    const size_t close = text.find('\'', 1);
    if (close == std::string::npos) {
      SetError(ErrMissingSingleQuote);
      return false;
    }
    parsed.destination = text.substr(1, close - 1);
    text.erase(0, close + 1);
  } else {
    const auto end = static_cast<size_t>(ItemEndPosition(text) - 1);
    const std::string first = text.substr(0, end);
    text.erase(0, end);
    if (UpperCase(first) == "CLIPBOARD") {
      parsed.destination = first;
    } else if (first.empty() || first.back() != '$' || !MainStringText(first, parsed.destination)) {
      SetError(ErrBadDirectiveFileName, first, "$Export");
      return false;
    }
  }
  parsed.clipboard = UpperCase(parsed.destination) == "CLIPBOARD";
  parsed.extension = UpperExtension(parsed.destination);
  if (!parsed.clipboard && parsed.extension != ".CSV" && parsed.extension != ".TXT" &&
      parsed.extension != ".DAT" && parsed.extension != ".TAB") {
    SetError(ErrExportExtension);
    return false;
  }
  return true;
}

// Under the decimal comma a "," belongs in a number, never between items.
bool ItemsSeparatedRightly(const std::string& list) {
  const size_t comma = list.find(',');
  if (DecimalChar != ',' || comma == std::string::npos) return true;
  const char before = comma == 0 ? ',' : list[comma - 1];
  if (std::isdigit(static_cast<unsigned char>(before)) || before == ' ') return true;
  SetError(ErrItemSeparator, std::string(1, ArgSeparator));
  return false;
}

// Owner, options, destination and items; false with the error set.
bool ParseEntry(const std::string& entry, ExportEntry& parsed) {
  std::string text = entry;
  const size_t owner = entry.find(OwnerSeparator);
  if (owner != std::string::npos) {
    parsed.scope = ScopeOf(entry.substr(0, owner));
    text = entry.substr(owner + 1);
  } else {
    parsed.scope = {MainBlock, 0};
  }
  text = TrimBlanks(text);
  TakeOptions(text, parsed);
  if (!TakeDestination(text, parsed)) return false;
  parsed.list = TrimBlanks(text);
  if (!ItemsSeparatedRightly(parsed.list)) return false;
  parsed.list = JoinFormats(parsed.list);
  return true;
}

char SeparatorOf(const ExportEntry& entry) {
  if (entry.clipboard) return ' ';
  if (entry.extension == ".CSV") return ArgSeparator;
  if (entry.extension == ".TAB") return '\t';
  return ' ';
}

// A name of the entry's scope, with what writing it needs.
struct ExportVariable {
  bool found = false;
  bool local = false;
  bool isString = false;
  SmallInt inUse = 0;
  Extended value = 0;
  DecForm form;
  std::string units;
};

ExportVariable LookUp(const ExportScope& scope, const std::string& name) {
  ExportVariable found;
  if (scope.routine > 0) {
    std::int32_t inUse = 0;
    const std::int32_t number = FindLocalVariable(name, scope.routine, inUse, found.value);
    if (number < 0 || ErrorState > 0) return found;
    for (const ParRec* par = UserFunctions[scope.routine]->FirstParHndl; par; par = par->next) {
      if (par->ParVarNo != number) continue;
      found = {true, true, par->IsStringVar, 0, par->Value, par->DisplayF, par->Units};
      break;
    }
    return found;
  }
  BlockRec* const block = CurrentBlock;
  CurrentBlock = scope.block;
  const std::int32_t n = FindVariable(name);
  CurrentBlock = block;
  if (n < 1) return found;
  const VariableRec& var = *scope.block->Variable[n];
  return {true, false, var.isStringVar, var.InUse, var.Value, var.DisplayF, var.Units};
}

// ":A" the variable's own format, ":Fd" fixed and ":Ed" floating with d
// digits; anything else floating with 8 digits.
DecForm ExportForm(const std::string& format, DecForm own) {
  const std::string code = UpperCase(format);
  if (code == "A") return own;
  if (code.size() == 2 && std::isdigit(static_cast<unsigned char>(code[1]))) {
    const auto digits = static_cast<SmallInt>(code[1] - '0');
    if (code[0] == 'F') return {FixedDecimal, digits};
    if (code[0] == 'E') return {FloatDecimal, digits};
  }
  return DefaultExportForm;
}

// The column code of a lookup text file: the style letter and the first
// digit of the digit count.
std::string ExportFormatCode(DecForm form) {
  const char letter = form.Style == FloatDecimal   ? 'E'
                      : form.Style == FixedDecimal ? 'F'
                      : form.Style == StrVar       ? 'S'
                                                   : 'A';
  return std::string(1, letter) + std::to_string(form.Digits).substr(0, 1);
}

// A name and the format after its ":" (outside single quotes).
std::pair<std::string, std::string> SplitFormat(const std::string& item) {
  bool quoted = false;
  for (size_t k = 0; k < item.size(); ++k) {
    if (item[k] == '\'') quoted = !quoted;
    if (!quoted && item[k] == ':')
      return {TrimBlanks(item.substr(0, k)), item.substr(k + 1, MaxFormatLength)};
  }
  return {item, {}};
}

// Builds one entry's text: the header lines of a new lookup text file, or
// the line of values.
class ExportWriter {
 public:
  ExportWriter(const ExportEntry& entry, bool header)
      : scope_(entry.scope),
        noQuotes_(entry.noQuotes),
        header_(header),
        separator_(SeparatorOf(entry)) {}

  std::string text;  // the values, or the header's definition lines
  int headerLines = 0;

  // Every item of the list; stops at the first error.
  void AddItems(const std::string& list) {
    for (const std::string& item : ListItems(list)) {
      if (item.find("..") != std::string::npos)
        ExportArrayRange(item);
      else if (header_)
        ExportHeaderLine(SplitFormat(item).first);
      else
        ExportOneValue(item);
      if (ErrorState > 0) return;
    }
  }

 private:
  ExportScope scope_;
  bool noQuotes_;
  bool header_;
  char separator_;
  bool wroteValue_ = false;

  std::string Quoted(const std::string& value) const {
    return noQuotes_ ? value : "'" + value + "'";
  }

  void WriteValue(const std::string& value) {
    if (wroteValue_) text += separator_;
    text += value;
    wroteValue_ = true;
  }

  void ExportOneValue(const std::string& given) {
    const std::string item = TrimBlanks(given);
    if (item.empty()) return;
    const auto [name, format] = SplitFormat(item);
    const ExportVariable var = LookUp(scope_, name);
    if (ErrorState > 0) return;
    const auto id = static_cast<std::int32_t>(RoundReal(var.value));
    if (!var.found) {
      std::string itemText = item;
      if (noQuotes_) std::erase(itemText, '\'');
      WriteValue(itemText);
    } else if (var.local) {
      WriteValue(var.isString ? Quoted(GetPoolString(id))
                              : ValueToTextPlain(LocalExportForm, var.value));
    } else if (var.inUse == 0) {
      WriteValue(UnusedVariableText);
    } else if (var.isString) {
      WriteValue(Quoted(GetPoolString(id)));
    } else {
      WriteValue(ValueToTextPlain(ExportForm(format, var.form), var.value));
    }
  }

  // A format after the closing bracket holds for every element.
  void ExportArrayRange(const std::string& item) {
    std::string range = item;
    std::string format;
    const size_t close = item.rfind(']');
    const size_t colon = close == std::string::npos ? close : item.find(':', close);
    if (colon != std::string::npos) {
      range = item.substr(0, colon);
      format = item.substr(colon);
    }
    for (const std::string& element : ArrayRangeElements(range)) {
      if (header_)
        ExportHeaderLine(element);
      else
        ExportOneValue(element + format);
      if (ErrorState > 0) return;
    }
  }

  void ExportHeaderLine(const std::string& name) {
    const ExportVariable var = LookUp(scope_, name);
    if (ErrorState > 0) return;
    if (!var.found) {
      SetError(ErrDirectiveVariableNotFound, name, ExportDirectiveName);
      return;
    }
    std::string line = ExportFormatCode(var.form) + " " + name;
    if (!var.units.empty()) line += " [" + var.units + "]";
    text += line.substr(0, MaxHeaderLine);
    text += LineEnd;
    ++headerLines;
  }
};

bool WriteFile(const ExportEntry& entry, const std::filesystem::path& path, bool append,
               const std::string& text) {
  // Opening a pipe waits for a reader, and a device is no file of values.
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored) && !std::filesystem::is_regular_file(path, ignored)) {
    SetError(ErrCannotWriteFile, entry.destination);
    return false;
  }
  // The caller reports the error, which names the file and the cause.
  return WriteWholeFile(path, text, append ? WriteMode::Append : WriteMode::Replace);
}

// The line goes after the clipboard's text when appending, and the whole
// text is put back; beyond its bound the text is cut.
bool WriteClipboard(const ExportEntry& entry, bool append, const std::string& line) {
  std::string text;
  if (append) {
    text = ClipboardText().value_or("");
    if (text.size() > ClipboardTextLimit) {
      SetError(ErrOutOfMemory);
      return false;
    }
    if (!text.empty()) text += LineEnd;
  }
  text += line;
  if (text.size() > ClipboardWriteLimit) text.resize(ClipboardWriteLimit);
  if (!UI().CopyTextToClipboard(text, true)) {
    SetError(ErrCannotWriteFile, entry.destination);
    return false;
  }
  return true;
}

void ExportOneEntry(std::int32_t run, const std::string& entryText) {
  ExportEntry entry;
  if (!ParseEntry(entryText, entry)) return;
  const bool tableRun = run > 0;
  if (entry.finalOnly && tableRun && run != TableRunLast) return;
  // A table run's first run starts the destination, the later ones add to it.
  const bool laterRun = tableRun && !entry.finalOnly && run > TableRunFirst;
  const bool appendWanted = laterRun || entry.append;
  std::filesystem::path found;
  const bool exists = appendWanted && (entry.clipboard || FindImportFile(entry.destination, found));
  const bool newText = !exists || entry.clear;

  std::string text;
  if (!entry.clipboard && entry.extension == ".TXT" && newText) {
    ExportWriter header(entry, true);
    header.AddItems(entry.list);
    if (ErrorState > 0) return;
    if (header.headerLines > 0)
      text = "-1 -" + std::to_string(header.headerLines) + std::string(LineEnd) + header.text;
  }
  ExportWriter line(entry, false);
  line.AddItems(entry.list);
  if (ErrorState > 0) return;
  text += line.text;

  if (entry.clipboard) {
    WriteClipboard(entry, !newText, text);
  } else {
    // A new file is the name as written, never a namesake in another case.
    WriteFile(entry, exists ? found : ExactFilePath(entry.destination), !newText,
              text + std::string(LineEnd));
  }
}

}  // namespace

void ExportDirective(std::int32_t run, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    ExportOneEntry(run, entry);
    if (ErrorState > 0) return;
  }
}

}  // namespace zol
