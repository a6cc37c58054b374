/*
 * Sorts a clicked link into address, file or nothing. Address prefixes are tested first, so those
 * links never reach the file search; the rest is looked up with FoundFilePath, and a found file
 * that IsProgramFile recognises gives None, the same as one not found.
 */
#include "core/link_target.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

bool IsProgramFile(const std::filesystem::path& path) {
  static constexpr std::array<const char*, 20> programSuffixes{
      ".exe", ".com", ".bat", ".cmd", ".sh",  ".bash",    ".csh",      ".py",  ".pl",  ".rb",
      ".js",  ".vbs", ".ps1", ".msi", ".scr", ".desktop", ".appimage", ".jar", ".run", ".bin"};
  std::string suffix = path.extension().string();
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The suffix decides first, so a listed one counts as a program whatever the permissions:
  // "Setup.EXE" yields ".exe" and matches.
  if (std::find(programSuffixes.begin(), programSuffixes.end(), suffix) != programSuffixes.end())
    return true;
  std::error_code error;
  const auto permissions = std::filesystem::status(path, error).permissions();
  if (error) return false;
  using std::filesystem::perms;
  // One execute bit of the three is enough, so a folder with such a bit counts too.
  return (permissions & (perms::owner_exec | perms::group_exec | perms::others_exec)) !=
         perms::none;
}

LinkTarget ReadLinkTarget(const std::string& link) {
  const std::string text = TrimBlanks(link);
  // The upper-case copy serves only for comparing; the target keeps its own letter case.
  const std::string upper = UpperCase(text);
  for (const char* scheme : {"HTTP://", "HTTPS://", "MAILTO:", "WWW."})
    if (upper.starts_with(scheme)) return {LinkTarget::Kind::Address, text};
  const std::string name = upper.starts_with("FILE:") ? text.substr(5) : text;
  if (name.empty()) return {};
  // The search leaves the working folder as it was.
  const std::optional<std::filesystem::path> located = FoundFilePath(name);
  if (!located || IsProgramFile(*located)) return {};
  return {LinkTarget::Kind::File, PathText(*located)};
}

}  // namespace zol
