/*
 * Keeps one remembered result per property object, in a map keyed by the object's address.
 * PropertyCallKey describes a call, RememberedPropertyValue looks for a matching answer, and
 * RememberPropertyValue stores a new one over the object's previous entry. Because a later object
 * can get the same address, an entry has to be erased when its object dies.
 */
#include "core/property_call_memo.h"

#include <cmath>
#include <unordered_map>

#include "core/property_caches.h"
#include "core/substance_table.h"

namespace zol {

namespace {

// Never destroyed: objects freed at exit still take their answers out.
std::unordered_map<const PropertyObject*, PropertyCallMemo>& Memos() {
  static auto* memos = new std::unordered_map<const PropertyObject*, PropertyCallMemo>;
  return *memos;
}

void ForgetAll() { Memos().clear(); }
ZOL_PROPERTY_CACHE(ForgetAll)

// Equal bit for bit: 0 and -0 differ, and a NaN never matches.
bool Same(Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); }

// Compares just the first inputs entries of in; differences in the unused ones do not cause a
// miss.
bool SameKey(const PropertyCallMemo& a, const PropertyCallMemo& b, std::int32_t inputs) {
  if (a.op != b.op || a.subCode != b.subCode || a.substanceNo != b.substanceNo ||
      a.refState != b.refState || !Same(a.refOffsetH, b.refOffsetH) ||
      !Same(a.refOffsetS, b.refOffsetS)) {
    return false;
  }
  for (std::int32_t k = 0; k < inputs; ++k) {
    if (!Same(a.in[k], b.in[k])) return false;
  }
  return true;
}

}  // namespace

PropertyCallMemo PropertyCallKey(const PropertyObject& obj, PropertyOperation op,
                                 std::int32_t subCode, const PropertyInputs& in) {
  PropertyCallMemo key;
  key.op = op;
  key.subCode = subCode;
  key.substanceNo = obj.SubstanceNo;
  key.in = in;
  // A substance number outside the table leaves the reference fields at 0 instead of reading past
  // the table.
  if (obj.SubstanceNo >= 0 && static_cast<std::size_t>(obj.SubstanceNo) < SubstanceTable.size()) {
    const SubstanceRec& entry = SubstanceTable[obj.SubstanceNo];
    key.refState = entry.RefState;
    key.refOffsetH = entry.RefOffsetH;
    key.refOffsetS = entry.RefOffsetS;
  }
  return key;
}

// The pointer leads into the map entry, so read the value before the object's answer is replaced
// or forgotten.
const Extended* RememberedPropertyValue(const PropertyObject& obj, const PropertyCallMemo& key) {
  const auto found = Memos().find(&obj);
  if (found == Memos().end() || !SameKey(found->second, key, obj.NInputs)) return nullptr;
  return &found->second.value;
}

void RememberPropertyValue(const PropertyObject& obj, const PropertyCallMemo& memo) {
  Memos()[&obj] = memo;
}

void ForgetPropertyValue(const PropertyObject& obj) { Memos().erase(&obj); }

}  // namespace zol
