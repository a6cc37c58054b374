/*
 * Finds, removes and recognises options written as a slash and a name inside a text. All three
 * functions share NamesOption, so they agree on where a name ends.
 */
#include "core/slash_options.h"

#include "core/charsets.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

// A longer name does not match: with upperName "AB", "/AB=1" is accepted and "/ABC" is not.
bool NamesOption(std::string_view text, size_t at, std::string_view upperName) {
  if (text[at] != '/' || !StartsWithNoCase(text.substr(at + 1), upperName)) return false;
  const size_t after = at + 1 + upperName.size();
  return after == text.size() || text[after] == ' ' || text[after] == '=' ||
         text[after] == ArgSeparator;
}

}  // namespace

size_t FindSlashOption(std::string_view text, std::string_view upperName) {
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    // A closing quote ends the quoted part at once, so an option may follow it directly.
    if (text[at] == '\'') quoted = !quoted;
    if (quoted) continue;
    const bool itemStart =
        at == 0 || text[at - 1] == ' ' || text[at - 1] == ArgSeparator || text[at - 1] == '\'';
    if (itemStart && NamesOption(text, at, upperName)) return at;
  }
  return std::string_view::npos;
}

bool TakeSlashOption(std::string& text, std::string_view upperName) {
  const size_t at = FindSlashOption(text, upperName);
  if (at == std::string_view::npos) return false;
  text.erase(at, 1 + upperName.size());
  text = TrimBlanks(text);
  return true;
}

bool IsSlashOption(std::string_view item, std::string_view upperName) {
  // The length test comes first and keeps an empty item from being indexed.
  return item.size() == 1 + upperName.size() && NamesOption(item, 0, upperName);
}

}  // namespace zol
