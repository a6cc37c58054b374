/*
 * Keeps the main block's key variables in display order and wraps their comments into lines.
 * RebuildKeyVariables collects the variables with a positive KeyVarNo, sorts them by it and
 * numbers them anew from 1. MoveKeyVariable then works on that list, so the rebuild has to come
 * first. The order lives in both KeyVarList and the variables' KeyVarNo, and RenumberKeyVariables
 * brings the second in line with the first.
 */
#include "windows/solution/key_variables.h"

#include <algorithm>
#include <utility>

#include "core/model.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"

namespace zol {

// Positions count from 1; element 0 is a filler set by the rebuild.
std::vector<std::int32_t> KeyVarList;
std::int32_t KeyVarCount = 0;
bool DoUnderlineKeyVars = false;

namespace {

SmallInt KeyOf(int position) {
  return MainBlock->Var(KeyVarList[static_cast<std::size_t>(position)])->KeyVarNo;
}

void RenumberKeyVariables() {
  for (int i = 1; i <= KeyVarCount; ++i)
    MainBlock->Var(KeyVarList[static_cast<std::size_t>(i)])->KeyVarNo = static_cast<SmallInt>(i);
}

}  // namespace

// A quicksort on KeyVarNo that splits around the middle element. Keys 3, 1, 2 have the pivot 1;
// the first pass swaps to 1, 3, 2 and the recursion sorts the last two.
void SortKeyVariables(int low, int high) {
  const int middle = (low + high) / 2;
  if (MainBlock == nullptr || middle < 1 || middle > MaxKeyVariables ||
      middle > MainBlock->NAlphaVar || middle > KeyVarCount)
    return;
  const SmallInt pivot = KeyOf(middle);
  int i = low;
  int j = high;
  do {
    while (KeyOf(i) < pivot) ++i;
    while (KeyOf(j) > pivot) --j;
    // Equal keys are swapped too; moving both indices on is what lets the loop end when keys
    // repeat.
    if (j >= i) {
      std::swap(KeyVarList[static_cast<std::size_t>(i)], KeyVarList[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
  } while (i < j);
  if (j > low) SortKeyVariables(low, j);
  if (i < high) SortKeyVariables(i, high);
}

bool RebuildKeyVariables() {
  KeyVarList.assign(1, 0);
  KeyVarCount = 0;
  if (MainBlock == nullptr) return false;
  for (int a = 1; a <= MainBlock->NAlphaVar && a < static_cast<int>(MainBlock->AlphaVar.size());
       ++a) {
    const std::int32_t n = MainBlock->AlphaVar[static_cast<std::size_t>(a)];
    if (n < 1 || n > MainBlock->NVars || MainBlock->Var(n)->KeyVarNo <= 0) continue;
    if (KeyVarCount >= MaxKeyVariables) break;
    KeyVarList.push_back(n);
    ++KeyVarCount;
  }
  if (KeyVarCount == 0) return false;
  SortKeyVariables(1, KeyVarCount);
  // Closes gaps and resolves repeats: the numbers 2, 2, 7 become 1, 2, 3.
  RenumberKeyVariables();
  return true;
}

void MoveKeyVariable(int from, int to) {
  if (MainBlock == nullptr || from < 1 || to < 1 || from > KeyVarCount || to > KeyVarCount) return;
  const auto begin = KeyVarList.begin();
  // Shifts the entries in between by one place. In a, b, c, d a move from 4 to 2 gives a, d, b, c,
  // and one from 2 to 4 gives a, c, d, b. Equal positions change nothing.
  if (from > to)
    std::rotate(begin + to, begin + from, begin + from + 1);
  else
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  RenumberKeyVariables();
}

std::string KeyVariableComment(std::int32_t n) {
  if (n < 0 || n >= static_cast<std::int32_t>(VariableComments.size())) return {};
  return VariableComments[static_cast<std::size_t>(n)];
}

std::vector<std::string> WrapKeyComment(const std::string& comment, int width,
                                        const std::function<int(const std::string&)>& widthOf) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = comment.find('|', start);
    std::string rest =
        comment.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // The longest prefix ending before a blank that fits goes on the line.
    while (widthOf(rest) > width) {
      std::size_t fits = std::string::npos;
      for (std::size_t blank = rest.find(' '); blank != std::string::npos;
           blank = rest.find(' ', blank + 1)) {
        // A prefix must be narrower than width, while a whole rest may fill it exactly. At one
        // unit per character and width 10, "mass flow rate" splits into "mass flow" and "rate".
        if (widthOf(rest.substr(0, blank)) >= width) break;
        fits = blank;
      }
      // Without a usable blank the rest goes on one line, even though it is wider than width.
      if (fits == std::string::npos || fits == 0) break;
      lines.push_back(rest.substr(0, fits));
      rest = rest.substr(fits);
      TrimLeft(rest);
    }
    // Also adds empty parts, so "a||b" gives three lines and an empty comment gives one.
    lines.push_back(rest);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return lines;
}

}  // namespace zol
