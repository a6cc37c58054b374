#include "core/equations_text.h"

#include "core/global_reset.h"

namespace zol {

std::string EquationsText;

static void ResetEquationsText() { EquationsText.clear(); }
ZOL_RESET_HOOK(ResetEquationsText)

}  // namespace zol
