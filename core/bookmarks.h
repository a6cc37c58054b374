// Bookmarks: named places in the Equations text that the Search menu lists.
// Each set-up pass makes them anew from its "$BOOKMARK" lines; they live only
// in memory and are never written to model documents.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"  // BookMarkRec

namespace zol {

// The bookmarks in text order.
extern std::vector<BookMarkRec> BookMarkList;

// "$BOOKMARK caption" (dirText: the directive in upper case, without "$"):
// appends a bookmark on the line being set up.
void AddBookmark(const std::string& dirText);

// The bookmarks sorted by caption (plain character order; equal captions in
// text order), as the Search menu lists them.  Valid until the list changes.
std::vector<BookMarkRec*> BookmarksByCaption();

}  // namespace zol
