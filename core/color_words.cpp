/*
 * Turns a colour number into its word, and a word in either case or a number as text back into a
 * number. Number 0, Black, answers for unknown words.
 */
#include "core/color_words.h"

#include <array>

#include "core/charsets.h"
#include "core/number_text.h"
#include "core/types.h"

namespace zol {

namespace {
constexpr std::array<const char*, 17> ColorWords = {
    "Black", "Blue", "Red",     "Green", "Purple", "Maroon", "Yellow", "Lime", "Olive",
    "Aqua",  "Gray", "Fuchsia", "Navy",  "Teal",   "Silver", "ltGray", "White"};
}  // namespace

std::string ColorIndexName(std::int32_t number) {
  if (number < 1 || number >= static_cast<std::int32_t>(ColorWords.size())) return ColorWords[0];
  return ColorWords[number];
}

std::int32_t ColorIndexFromName(const std::string& word) {
  if (!word.empty() && NumberStartChars.find(word[0]) != std::string::npos) {
    std::int32_t number = 0;
    // The number is not held to the table: "40" returns 40, which ColorIndexName then names Black.
    return TextToInt(word, number) ? number : 0;
  }
  const std::string upper = UpperCase(word);
  for (size_t n = 0; n < ColorWords.size(); ++n)
    if (UpperCase(ColorWords[n]) == upper) return static_cast<std::int32_t>(n);
  return 0;
}

}  // namespace zol
