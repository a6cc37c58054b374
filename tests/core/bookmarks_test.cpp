#include "core/bookmarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zol {
namespace {

std::vector<std::string> Captions(const std::vector<BookMarkRec*>& marks) {
  std::vector<std::string> captions;
  for (const BookMarkRec* mark : marks) captions.push_back(mark->Caption);
  return captions;
}

TEST(Bookmarks, TakeTheCaptionAndTheLineBeingSetUp) {
  SetUpLineNo = 3;
  AddBookmark("BOOKMARK   B  C");
  SetUpLineNo = 7;
  AddBookmark("BOOKMARK");
  ASSERT_EQ(BookMarkList.size(), 2u);
  EXPECT_EQ(BookMarkList[0].Caption, "B  C");
  EXPECT_EQ(BookMarkList[0].LineNo, 3);
  EXPECT_EQ(BookMarkList[0].VPos, -1);  // not laid out yet
  EXPECT_FALSE(BookMarkList[0].Used);
  EXPECT_EQ(BookMarkList[1].Caption, "");
  EXPECT_EQ(BookMarkList[1].LineNo, 7);
}

TEST(Bookmarks, TheSortedViewListsByCaptionAndKeepsTheList) {
  for (const char* text :
       {"BOOKMARK B", "BOOKMARK A", "BOOKMARK \xC9T", "BOOKMARK B", "BOOKMARK Z"}) {
    ++SetUpLineNo;
    AddBookmark(text);
  }
  const std::vector<BookMarkRec*> sorted = BookmarksByCaption();
  // Plain character order: a code-page letter above 0x7F comes after "Z".
  EXPECT_EQ(Captions(sorted), (std::vector<std::string>{"A", "B", "B", "Z", "\xC9T"}));
  EXPECT_EQ(sorted[1]->LineNo, 1);  // equal captions in text order
  EXPECT_EQ(sorted[2]->LineNo, 4);
  EXPECT_EQ(BookMarkList[0].Caption, "B");
  sorted[0]->Used = true;  // the view reaches the records themselves
  EXPECT_TRUE(BookMarkList[1].Used);
}

}  // namespace
}  // namespace zol
