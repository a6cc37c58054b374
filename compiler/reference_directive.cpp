#include "compiler/reference_directive.h"

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

// The reference states live in the substance table, which this directive
// waits for; until then the line stops the set-up rather than leave a model
// on the wrong reference state.
void ReferenceDirective(const std::string&) { SetError(ErrDirectiveNotAvailableYet, "$REFERENCE"); }

}  // namespace zol
