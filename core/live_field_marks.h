// The marks of live fields in formatted text.  A field shows a value that
// the program fills in; hidden marks around the shown text say what it is:
// "##" with two kind digits, "_", the field's name and "_" open it, and
// "##99" closes it ("##03_12_" T=25.3 [C] "##99").  The Report writes them
// and every reader of its text passes over them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zol {

struct LiveFieldMark {
  std::size_t Start = 0;
  std::size_t Length = 0;  // to the end of the text for a mark cut short
  bool Closing = false;
};

// The first mark at or after from.
std::optional<LiveFieldMark> FindLiveFieldMark(std::string_view text, std::size_t from = 0);

// The text without its marks.
std::string WithoutLiveFieldMarks(std::string text);

}  // namespace zol
