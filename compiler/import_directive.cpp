#include "compiler/import_directive.h"

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

// Not built yet: the line stops the set-up rather than leave the variables
// it names without their values.
void ImportDirective(const std::string&, bool) { SetError(ErrDirectiveNotAvailableYet, "$IMPORT"); }

}  // namespace zol
