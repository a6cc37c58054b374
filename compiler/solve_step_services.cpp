/*
 * Holds the post-solve directive lists as program-wide state and registers a reset hook that
 * empties all three of them together.
 */
#include "compiler/solve_step_services.h"

#include "core/global_reset.h"

namespace zol {

std::vector<std::string> ExportDirectiveList;
std::vector<std::string> CopyToLookupList;
std::vector<PostSolveSave> PostSolveSaveList;

namespace {

void ResetDirectiveLists() {
  ExportDirectiveList.clear();
  CopyToLookupList.clear();
  PostSolveSaveList.clear();
}
ZOL_RESET_HOOK(ResetDirectiveLists)

}  // namespace

}  // namespace zol
