#include "core/windows/calculator_window.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"

namespace zol {

namespace {
HandlerSlot<CalculatorWindow> calculator;
}  // namespace

CalculatorWindow& Calculator() { return calculator.Get(); }

void SetCalculatorWindow(CalculatorWindow* window) { calculator.Set(window); }

static void ResetCalculatorWindow() { calculator.Set(nullptr); }
ZOL_RESET_HOOK(ResetCalculatorWindow)

}  // namespace zol
