/*
 * Keeps the comment lines, indexed by variable number, and empties them on either reset.
 */
#include "core/variable_comments.h"

#include "core/global_reset.h"

namespace zol {

std::vector<std::string> VariableComments;

void ClearVariableComments(int nVars) {
  VariableComments.assign(static_cast<std::size_t>(nVars < 0 ? 0 : nVars) + 1, std::string());
}

namespace {
void ResetVariableComments() { VariableComments.clear(); }
ZOL_RESET_HOOK(ResetVariableComments)
ZOL_MODEL_RESET_HOOK(ResetVariableComments)
}  // namespace

}  // namespace zol
