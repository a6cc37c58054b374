// The string pool: every string constant of the equations and every value of
// a string variable is kept once, program-wide, and stands in a value field
// as its id (its 1-based position in StringValues).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

inline constexpr int MaxPoolStrings = 32766;
inline constexpr int StringHashSlots = 65532;  // slots 1..65532; slot 0 unused

// Texts by id: id n is StringValues[n - 1].  Id 1 is the reserved "??".
extern std::vector<std::string> StringValues;
// Slot s holds the id of a text, 0 when empty.  "??" is not in it.
extern std::vector<std::int32_t> StringValuesHash;

// The id of text (at most 255 characters are kept), appended when no entry
// equals it exactly.  Past 32766 entries the text is still added and its id
// returned, with ErrorState 454.
std::int32_t InternString(const std::string& text);

// Empties the pool to its reserved "??" alone.
void EmptyStringPool();

// The text of an id; "??" for an id below 1 or beyond the last entry.
std::string GetPoolString(std::int32_t id);

// Number of texts in the pool (the highest id).
std::int32_t StringValuesCount();

// The slot where text stands in StringValuesHash or would be entered; 0 only
// when every slot is taken by other texts.
std::int32_t StringHashSlot(const std::string& text);

// The start slot (1..65532) of text's probe.
std::int32_t StringHashStart(const std::string& text);

}  // namespace zol
