// The item lists of the settings directives ("$STOPCRIT ITER=100, RES=1E-6"):
// items end at blanks, a "," counts as a blank, and an item's value follows
// its "=".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zol {

// The items of a directive text: commas become blanks, blanks around "="
// are dropped when joinEquals is set, and the text is split at blanks.
std::vector<std::string> DirectiveItems(std::string text, bool joinEquals);

// The text after an item's first "=", trimmed; nothing without "=".
std::optional<std::string> ItemValue(const std::string& item);

// Message 607 for the directive as an error alert; ErrorState stays as it
// is, so the set-up goes on with the next item.
void ShowDirectiveItemAlert(const std::string& directive);

}  // namespace zol
