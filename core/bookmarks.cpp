/*
 * Keeps the bookmarks of the Equations text in one global list, filled one directive at a time and
 * emptied by the reset hook; the view sorted by caption points into that list and leaves its order
 * alone.
 */
#include "core/bookmarks.h"

#include <algorithm>

#include "core/global_reset.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

std::vector<BookMarkRec> BookMarkList;

static void ResetBookmarks() { BookMarkList.clear(); }
ZOL_RESET_HOOK(ResetBookmarks)

namespace {

constexpr size_t KeywordLength = 8;      // "BOOKMARK"
constexpr std::int32_t NotLaidOut = -1;  // the Formatted Equations window sets VPos

}  // namespace

void AddBookmark(const std::string& dirText) {
  BookMarkRec mark;
  // substr throws for a start past the end, so text shorter than the keyword gives an empty
  // caption.
  std::string caption = dirText.substr(std::min(KeywordLength, dirText.size()));
  TrimLeft(caption);
  mark.Caption = CutShortString(caption);
  mark.LineNo = SetUpLineNo;
  mark.VPos = NotLaidOut;
  BookMarkList.push_back(mark);
}

std::vector<BookMarkRec*> BookmarksByCaption() {
  std::vector<BookMarkRec*> sorted;
  for (BookMarkRec& mark : BookMarkList) sorted.push_back(&mark);
  std::stable_sort(sorted.begin(), sorted.end(), [](const BookMarkRec* a, const BookMarkRec* b) {
    return a->Caption < b->Caption;
  });
  return sorted;
}

}  // namespace zol
