/*
 * Keeps the Print dialog's remembered answers; a model reset forgets the window choices but leaves
 * the page-break setting alone.
 */
#include "core/print_choices.h"

#include "core/global_reset.h"

namespace zol {

std::array<std::int16_t, 13> PrintWindowChoice;
bool PageBreaks = false;

namespace {

void ForgetPrintChoices() { PrintWindowChoice.fill(-1); }
void ResetPrintChoices() {
  ForgetPrintChoices();
  PageBreaks = false;
}
ZOL_RESET_HOOK(ResetPrintChoices)
ZOL_MODEL_RESET_HOOK(ForgetPrintChoices)

}  // namespace

}  // namespace zol
