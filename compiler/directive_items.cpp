/*
 * Splits a directive's text into items, takes out an item's value, and alerts the user to a faulty
 * one.
 */
#include "compiler/directive_items.h"

#include <algorithm>
#include <sstream>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/text_helpers.h"

namespace zol {

std::vector<std::string> DirectiveItems(std::string text, bool joinEquals) {
  std::replace(text.begin(), text.end(), ',', ' ');
  if (joinEquals) {
    // Turns "ITER = 100" into "ITER =100" and then "ITER=100"; otherwise the split would give
    // three items.
    ReplaceAllText("= ", "=", text);
    ReplaceAllText(" =", "=", text);
  }
  std::vector<std::string> items;
  std::istringstream stream(text);
  for (std::string item; stream >> item;) items.push_back(item);
  return items;
}

std::optional<std::string> ItemValue(const std::string& item) {
  const size_t equals = item.find('=');
  if (equals == std::string::npos) return std::nullopt;
  return TrimBlanks(item.substr(equals + 1));
}

void ShowDirectiveItemAlert(const std::string& directive) {
  SetErrorArg(1, directive);
  // Raised only around this alert, then set to false whatever it was before.
  AlertLetsWorkGoOn = true;
  ShowAlert(GetMessageText(ErrDirectiveSyntax), AlertError, true);
  AlertLetsWorkGoOn = false;
}

}  // namespace zol
