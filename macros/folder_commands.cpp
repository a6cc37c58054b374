/*
 * Carries out the macro commands that delete a file, report or change the current folder, and step
 * through the files of that folder. A command function leaves handled alone when the text is not
 * its own, and otherwise sets it before any step that can fail. CurrentFolder is shared:
 * SetDirectoryCommand writes it, and the others read it through CurrentFolderText or leave
 * relative names to the path helpers. A file search lives on between calls, with its names in
 * OpenSearch and the lines already started in SearchedFileLines.
 */
#include "macros/folder_commands.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "macros/macro_assignments.h"
#include "macros/macro_helpers.h"
#include "macros/macro_run_state.h"

namespace zol {

namespace {

// The limit covers the "=" as well: a longer text before the keyword is cut, loses its "=" and is
// refused as a syntax error.
constexpr std::size_t MaxNameBeforeKeyword = 30;

// The open file search of GETNEXTFILE: the matching names and the next one.
struct FileSearch {
  std::vector<std::string> names;
  std::size_t next = 0;
};
// There is one search at a time; the first execution of another GETNEXTFILE line replaces it.
FileSearch OpenSearch;

void ResetFileSearch() { OpenSearch = {}; }
ZOL_RESET_HOOK(ResetFileSearch)

// The folder relative names count from, as text.
std::string CurrentFolderText() {
  if (!CurrentFolder.empty()) return CurrentFolder;
  // The error_code form does not throw; on failure the path, and so the text, is empty.
  std::error_code ec;
  return PathText(std::filesystem::current_path(ec));
}

// The string variable of the main program named before "="; 0 and the
// syntax error when there is none.
std::int32_t TargetStringVariable(const std::string& before, const std::string& syntaxError) {
  const std::string name = TrimBlanks(before);
  // The "$" may stand anywhere in the name, so an element such as D$[2] passes this test as well
  // as D$.
  if (name.find('$') == std::string::npos) {
    SetMacroErrorText(syntaxError);
    return 0;
  }
  // FindOrAddVariable takes no block argument, so CurrentBlock points to the main program for the
  // call and gets its old value back on every return.
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  const std::int32_t n = FindOrAddVariable(name, 0, 0);
  if (ErrorState > 0) return 0;
  if (n < 1 || n > MainBlock->NVars) {
    SetMacroErrorText(syntaxError);
    return 0;
  }
  return n;
}

// Only a "?" in the first argument is a wildcard, so the pattern's character must come first.
bool CharsMatch(char a, char b) {
  return a == '?' || UpperCase(std::string(1, a)) == UpperCase(std::string(1, b));
}

std::vector<std::string> MatchingFiles(const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec given, a folder that cannot be opened yields an empty list instead of an exception.
  for (const auto& entry :
       std::filesystem::directory_iterator(ResolveFilePath(CurrentFolderText()), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = PathText(entry.path().filename());
    if (FileNameMatches(pattern, name)) names.push_back(name);
  }
  // Names that differ only in case are ordered by their raw characters, so the order does not
  // depend on how the folder is listed: A.dat comes before a.dat.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UpperCase(a), ub = UpperCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

}  // namespace

bool FileNameMatches(const std::string& pattern, const std::string& name) {
  // Iterative wildcard match with one backtrack point for the last "*".
  std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    // The star is tested before CharsMatch, or a "*" within the name would use it up as an
    // ordinary character.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && CharsMatch(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (star != std::string::npos) {
      // The last star takes one more character and matching resumes behind it. With "*.dat" and
      // "a.b.dat", the first "." matches but "d" fails on "b"; resume moves on to the second "."
      // and the rest fits.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Only stars may be left over: "a*" matches "a", but "a?" does not.
  return p == pattern.size();
}

void DeleteCommand(const std::string& command, bool& handled) {
  // The blank belongs to the test; without it DELETELOOKUP would be taken for a file deletion.
  if (!UpperCase(command).starts_with("DELETE ")) return;
  handled = true;
  std::string name = command.substr(7);
  TrimLeft(name);
  if (name.ends_with("$")) name = StringVariableText(name);
  StripQuoteMarks(name);
  if (ErrorState > 0) {
    ErrorArgs[1].clear();
    return;
  }
  // Only the file as named: a namesake in a remembered folder or in another
  // letter case stays.
  const std::filesystem::path path = ExactFilePath(name);
  std::error_code ec;
  // A folder is reported as not found too, so this command does not remove folders.
  if (!std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec)) {
    LogMacroLine("Unable to delete file " + name + " because it was not found");
    return;
  }
  std::filesystem::remove(path, ec);
  LogMacroLine(ec ? "Unable to delete file " + name : "Deleted file" + name);
}

void GetDirectoryCommand(const std::string& command, bool& handled) {
  // The keyword is searched for anywhere because the variable and "=" stand before it.
  if (UpperCase(command).find("GETDIRECTORY") == std::string::npos) return;
  handled = true;
  LogMacroLine(command);
  const std::size_t equals = command.find('=');
  const char* syntax = "Syntax error in the GetDirectory macro command";
  if (equals == std::string::npos) {
    SetMacroErrorText(syntax);
    return;
  }
  const std::int32_t n = TargetStringVariable(command.substr(0, equals), syntax);
  if (n == 0) return;
  const std::string folder = CurrentFolderText();
  // A string variable's value is the number of its text in the string pool.
  StoreAssignedValue(n, InternString(folder));
  RememberFolder(folder);
  LogMacroLine("Directory set to " + folder);
}

void SetDirectoryCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("SETDIRECTORY")) return;
  handled = true;
  LogMacroLine(command);
  const std::string argument = TrimBlanks(command.substr(12));
  // The size test comes first because front and back need a text that is not empty.
  if (argument.size() < 2 || argument.front() != '(' || argument.back() != ')') {
    SetMacroErrorText("Syntax error in the SetDirectory macro command");
    return;
  }
  std::string folder = TrimBlanks(argument.substr(1, argument.size() - 2));
  folder = StringVariableText(folder);
  if (folder.starts_with("'")) {
    StripQuoteMarks(folder);
    if (ErrorState > 0) return;
  }
  if (folder.empty() || !FolderExistsAnyCase(folder)) {
    PlaySoundNumber(UnexpectedEventSound);
    SetMacroErrorText("Attempt to set the directory to " + folder + " failed");
    return;
  }
  // Normalizing folds ".." away but can leave a slash at the end: "/a/b/.." becomes "/a/", which
  // the loop cuts to "/a". A lone "/" stays.
  CurrentFolder = PathText(ResolveFilePath(folder).lexically_normal());
  while (CurrentFolder.size() > 1 && CurrentFolder.ends_with("/")) CurrentFolder.pop_back();
  LogMacroLine("Directory set to " + folder);
  RememberFolder(CurrentFolder);
}

void GetNextFileCommand(const std::string& command, bool& handled) {
  const std::string upper = UpperCase(command);
  const std::size_t keyword = upper.find("GETNEXTFILE");
  if (keyword == std::string::npos) return;
  handled = true;
  RememberFolder(CurrentFolderText());
  // A line is known by its upper-cased text, so two lines with the same text continue one search.
  const bool first = std::find(SearchedFileLines.begin(), SearchedFileLines.end(), upper) ==
                     SearchedFileLines.end();
  if (first) SearchedFileLines.push_back(upper);
  const char* syntax = "Syntax error in the GetNextFile macro command";
  std::string before = command.substr(0, keyword);
  while (!before.empty() && before.back() == ' ') before.pop_back();
  before = before.substr(0, MaxNameBeforeKeyword);
  if (!before.ends_with("=")) {
    SetMacroErrorText(syntax);
    return;
  }
  const std::int32_t n = TargetStringVariable(before.substr(0, before.size() - 1), syntax);
  if (n == 0) return;
  std::string pattern = TrimBlanks(command.substr(keyword + 11));
  if (pattern.size() >= 2 && pattern.front() == '(' && pattern.back() == ')')
    pattern = TrimBlanks(pattern.substr(1, pattern.size() - 2));
  // Quote marks are dropped wherever they stand. The pattern counts only on the first execution;
  // later ones go on with the stored names.
  std::erase(pattern, '\'');
  if (first) OpenSearch = {MatchingFiles(pattern), 0};
  // At the end the variable keeps its last value. The line stays in SearchedFileLines, so as long
  // as it is listed there another execution reports the end again instead of starting over.
  if (OpenSearch.next >= OpenSearch.names.size()) {
    FileSearchStatus = 1;
    OpenSearch = {};
    return;
  }
  FileSearchStatus = 0;
  StoreAssignedValue(n, InternString(OpenSearch.names[OpenSearch.next++]));
}

}  // namespace zol
