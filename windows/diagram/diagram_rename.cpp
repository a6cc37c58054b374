/*
 * Carries a variable's new name into the text that diagram items store. All changes go through one
 * routine that finds a name in an upper-case copy of the text and replaces it in the original.
 * Check boxes and radio groups pass it whole statement lines, while drop-down entries pass it only
 * the part after "//". An item whose chosen entry changed then gets its shown text, and for a
 * string variable its stored value, brought up to date.
 */
#include "windows/diagram/diagram_rename.h"

#include <memory>
#include <vector>

#include "compiler/name_scanning.h"
#include "core/charsets.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

bool WholeNameAt(const std::string& text, std::size_t p, const std::string& name) {
  // An array's name is followed by its subscript.
  if (name.ends_with('[')) return p == 0 || NameDelimiters.find(text[p - 1]) != std::string::npos;
  return IsWholeNameAt(name, text, p, NameDelimiters);
}

}  // namespace

namespace {

// Every whole-name occurrence of oldText (case ignored) becomes newText.
std::string RenameWholeNames(std::string statements, const std::string& oldText,
                             const std::string& newText) {
  // An empty name would be found at every position.
  if (oldText.empty()) return statements;
  const std::string wanted = UpperCase(oldText);
  // Both strings get the same replacement at the same place, so a position found in the upper-case
  // copy also holds in the original.
  std::string upper = UpperCase(statements);
  for (std::size_t at = upper.find(wanted); at != std::string::npos;) {
    if (WholeNameAt(upper, at, wanted)) {
      statements.replace(at, oldText.size(), newText);
      upper.replace(at, oldText.size(), UpperCase(newText));
      // The search goes on behind the inserted name. Renaming "x" to "X" would otherwise find the
      // same place again and never end.
      at = upper.find(wanted, at + newText.size());
    } else {
      at = upper.find(wanted, at + 1);
    }
  }
  return statements;
}

}  // namespace

std::string RenameInDropDownEntry(const std::string& entry, const std::string& oldText,
                                  const std::string& newText) {
  const std::size_t marker = entry.find("//");
  if (marker == std::string::npos || oldText.empty()) return entry;
  // The "//" itself stays in the kept part: in "Water//x=1" it is at 5, so the first 7 characters
  // are copied unchanged.
  return entry.substr(0, marker + 2) + RenameWholeNames(entry.substr(marker + 2), oldText, newText);
}

void DiagramModel::RenameVariableInItems(const std::string& oldName, const std::string& newName) {
  // The statements of check boxes and radio groups.
  const auto rename = [&](CommandLines& lines) {
    for (std::string& line : lines) line = RenameWholeNames(line, oldName, newName);
  };
  for (auto& box : Diagram.CheckButtonList) {
    rename(box->DoWhenChecked);
    rename(box->DowhenNotChecked);
  }
  for (auto& group : Diagram.RadioGroupList)
    for (CommandLines& lines : group->DowhenChecked) rename(lines);
  for (const auto& entry : Diagram.TextList) {
    DiagramTextRec& item = *entry;
    if (item.TextType != DiagTextType::inputvar || !item.DropDown) continue;
    bool changed = false;
    for (std::string& text : item.DropDown->Entries) {
      std::string renamed = RenameInDropDownEntry(text, oldName, newName);
      // Only an entry that really differs counts as a change, so untouched items keep their text
      // and value.
      if (renamed != text) {
        text = std::move(renamed);
        changed = true;
      }
    }
    // A negative ItemIndex means that no entry is chosen, so there is no shown text to renew.
    if (!changed || item.DropDown->ItemIndex < 0) continue;
    // The item keeps its chosen entry, now renamed.
    item.SetText(item.DropDown->ChosenText());
    // The value of a string variable is the number of a pooled string, so changed text needs a new
    // number.
    if (ValidMainVarNo(item.VarNo) && MainBlock->Var(item.VarNo)->isStringVar)
      item.Value = InternString(item.theText);
  }
}

}  // namespace zol
