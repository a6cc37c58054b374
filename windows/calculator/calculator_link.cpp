#include "windows/calculator/calculator_link.h"

#include "core/handler_slot.h"

namespace zol {

namespace {
// Made on first use: macros/ registers while static objects are made.
HandlerSlot<CalculatorLink>& Slot() {
  static HandlerSlot<CalculatorLink> slot;
  return slot;
}
}  // namespace

CalculatorLink& CalculatorEngine() { return Slot().Get(); }

void SetCalculatorEngine(CalculatorLink* link) { Slot().Set(link); }

}  // namespace zol
