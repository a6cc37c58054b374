// The last answer of each property call site.  A call whose inputs are
// bit-for-bit those of the site's last call, with the same operation,
// substance and reference state, answers with the value it gave then, so
// that an equation solved for its unknown does not fix the same state again
// on every trial.  Only calls that ended with no error and no warning are
// kept.  InvalidatePropertyCaches (a change of units, a model cleared)
// forgets them all; a site's own answer goes with its object.
#pragma once

#include <cstdint>

#include "core/property_object.h"
#include "core/types.h"

namespace zol {

struct PropertyCallMemo {
  PropertyOperation op = PropertyOperation::None;
  std::int32_t subCode = 0;
  std::int32_t substanceNo = 0;
  PropertyInputs in{};
  std::uint8_t refState = 0;
  Extended refOffsetH = 0, refOffsetS = 0;
  Extended value = 0;
};

// The key of a call at obj: its operation, sub-code and inputs, with the
// object's substance and that entry's reference state (value left 0).
PropertyCallMemo PropertyCallKey(const PropertyObject& obj, PropertyOperation op,
                                 std::int32_t subCode, const PropertyInputs& in);

// The value the site obj gave for key, if it has one; null otherwise.
const Extended* RememberedPropertyValue(const PropertyObject& obj, const PropertyCallMemo& key);

// Keeps memo (key and value) as the site's last answer.
void RememberPropertyValue(const PropertyObject& obj, const PropertyCallMemo& memo);

// The site's answer is gone with its object.
void ForgetPropertyValue(const PropertyObject& obj);

}  // namespace zol
