// The property call being evaluated, so that a warning raised inside it (a
// state out of a correlation's range) names the line and the call: in a
// model of a hundred lines the user finds the call the warning is about.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

struct PropertyCallRec {
  // The call's property object: one per call of an equation; null outside a
  // property call.
  const void* site = nullptr;
  std::int32_t code = 0;  // call code 209..223 and its sub-code
  std::int32_t subCode = 0;
  std::int32_t substanceNo = 0;
  std::int32_t inputCount = 0;
  std::array<std::int32_t, 3> indicators{};
  std::array<Extended, 3> inputs{};  // in the user's units, as evaluated
};

extern PropertyCallRec CurrentPropertyCall;

// Marks a property call for the time of its evaluation.
class PropertyCallScope {
 public:
  explicit PropertyCallScope(const PropertyCallRec& call) : held_(CurrentPropertyCall) {
    CurrentPropertyCall = call;
  }
  ~PropertyCallScope() { CurrentPropertyCall = held_; }
  PropertyCallScope(const PropertyCallScope&) = delete;
  PropertyCallScope& operator=(const PropertyCallScope&) = delete;

 private:
  PropertyCallRec held_;
};

// " (line 3: Enthalpy(R134a, T=500, P=100))": the line of the equation being
// evaluated and the call with its input values; without a line number
// " (Enthalpy(...))".  Empty outside a property call.
std::string PropertyCallPlace();

}  // namespace zol
