/*
 * Keeps each interned text once and finds it again through an open-addressed hash of ids.
 * InternString asks StringHashSlot for the text's slot and appends the text when that slot is
 * empty. The vector of texts and the hash must change together, since a slot's id is a position in
 * the texts.
 */
#include "core/string_pool.h"

#include <cstdlib>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/types.h"

namespace zol {

std::vector<std::string> StringValues;
std::vector<std::int32_t> StringValuesHash;

void EmptyStringPool() {
  StringValues.assign(1, "??");
  // The 256 KB hash is filled on the first lookup: most runs intern no text.
  StringValuesHash.clear();
}
ZOL_RESET_HOOK(EmptyStringPool)

std::int32_t StringHashStart(const std::string& text) {
  // Signed 32-bit arithmetic that wraps: done on unsigned values.
  std::uint32_t c = 0;
  std::uint32_t b = 1;
  // For "a" the first call adds 97 and sets b to 16; the length 1 then adds 16, so the sum is 113
  // and the start slot 114.
  auto add = [&](std::uint32_t value) {
    c += b * value;
    b = 17 * b - 1;
  };
  const size_t length = text.size();
  const size_t n = length < 6 ? length : 6;
  for (size_t k = n; k >= 1; --k) add(static_cast<unsigned char>(text[k - 1]));
  add(static_cast<std::uint32_t>(length));
  // Longer texts also mix in their last five characters, so names that differ only at the end
  // usually start apart.
  if (length > 6) {
    for (size_t k = length - 4; k <= length; ++k) add(static_cast<unsigned char>(text[k - 1]));
  }
  const auto signedSum = static_cast<std::int32_t>(c);
  // Taking the remainder first keeps abs within range even for the smallest 32-bit value.
  return std::abs(signedSum % StringHashSlots) + 1;
}

std::int32_t StringHashSlot(const std::string& given) {
  if (StringValuesHash.empty()) {
    if (StringValues.empty()) StringValues.assign(1, "??");
    StringValuesHash.assign(StringHashSlots + 1, 0);
  }
  const std::string text = CutShortString(given);
  std::int32_t slot = StringHashStart(text);
  for (int probes = 0; probes < StringHashSlots; ++probes) {
    const std::int32_t id = StringValuesHash[slot];
    // Exact comparison: the hash is case-sensitive, so a probe that ignored
    // case could hand one text the id of another.
    if (id == 0 || StringValues[id - 1] == text) return slot;
    // Probing wraps from the last slot to 1, never to the unused slot 0.
    slot = slot == StringHashSlots ? 1 : slot + 1;
  }
  return 0;
}

std::int32_t InternString(const std::string& given) {
  const std::string text = CutShortString(given);
  const std::int32_t slot = StringHashSlot(text);
  if (slot > 0 && StringValuesHash[slot] != 0) return StringValuesHash[slot];

  StringValues.push_back(text);
  const auto id = static_cast<std::int32_t>(StringValues.size());
  if (slot > 0) StringValuesHash[slot] = id;
  if (id > MaxPoolStrings) {
    SetErrorArg(1, std::to_string(MaxPoolStrings));
    ErrorHelpContext = 0;
    ErrorState = ErrTooManyStrings;
  }
  return id;
}

std::string GetPoolString(std::int32_t id) {
  if (id < 1 || id > static_cast<std::int32_t>(StringValues.size())) return "??";
  return StringValues[id - 1];
}

std::int32_t StringValuesCount() { return static_cast<std::int32_t>(StringValues.size()); }

}  // namespace zol
