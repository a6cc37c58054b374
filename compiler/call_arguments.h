// Reading argument lists of the form name(a, b : c, d): inputs before the
// colon, outputs after it, and array ranges such as X[1..3] or A[1..2,1..3]
// that stand for every element they cover.  Text positions are 0-based.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/model.h"

namespace zol {

// Before an argument list is read every ".." in it becomes this byte.
inline constexpr char RangeMarker = '\xFF';

// Element names of an expanded range, taken from the front.
using TextList = std::deque<std::string>;

// The StringValues id of a range argument's own name: "X[1..3]" (with ".."
// or the marker) is known as "X_1..3" and the character 11.
std::int32_t ArrayRangeNameId(std::string argument);

// The next argument of text (which loses it).  id is 0 for a plain argument,
// -1 for one taken from a pending expansion, and the StringValues id of the
// range's own name for the first element of a range.
std::string NextCallArgument(TextList& list, size_t capacity, std::int32_t& id, std::string& text);

// Appends every element name of the range whose marker stands at marker.
void ExpandArrayRange(const std::string& argument, size_t marker, TextList& list);

// The first name of the list, removed; empty when the list is empty.
std::string PopExpandedArgument(TextList& list);

// Frees the remaining entries.
void FreeTextList(TextList& list);

// The "[" or ArgSeparator that opens the range dimension of the marker at
// marker; npos when there is none.
size_t FindSubscriptOpen(const std::string& text, size_t marker);

// Lower and upper limit of the range dimension of the marker at marker;
// false (error 14) when the dimension is not closed.
bool ReadRangeLimits(const std::string& text, size_t marker, long& lo, long& hi);

// Position of the first ":" outside single quotes and brackets; npos when
// there is none.
size_t FindCallColon(const std::string& text);

struct CallArgumentCounts {
  int Inputs = 0;
  int Outputs = 0;
  size_t WantedEnd = std::string::npos;  // position after the wanted argument
};

// Counts the inputs and outputs of the call whose argument list starts at
// start (after its "("), ranges multiplied out.  wanted is the 1-based number
// of the argument whose end position is wanted (0 none).  With a record, each
// argument's element count goes into its argument code and NIns and NOuts
// are set.
CallArgumentCounts CountCallArguments(const std::string& callText, size_t start, int wanted,
                                      FunctionRefRec* record = nullptr);

}  // namespace zol
