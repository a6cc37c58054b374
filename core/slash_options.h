// "/" options written among file names and other items of a directive or a
// macro command.  "/" with a known option name is an option only when it
// stands as an item of its own: at the start of the text or behind a blank,
// the argument separator or a closing single quote, and followed by a blank,
// "=", the argument separator or the end of the text.  Quoted text holds no options.  Anything else
// that starts with "/", such as /tmp/k_copy.csv, is a file name.
#pragma once

#include <string>
#include <string_view>

namespace zol {

// The 0-based position of the option (name in upper case, without the "/";
// the text in any case); npos when it does not stand in the text.
size_t FindSlashOption(std::string_view text, std::string_view upperName);
// Deletes the option's "/" and name and trims the text; true when found.
bool TakeSlashOption(std::string& text, std::string_view upperName);
// True when the whole item is the option ("/A", "/a").
bool IsSlashOption(std::string_view item, std::string_view upperName);

}  // namespace zol
