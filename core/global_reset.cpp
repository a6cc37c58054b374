/*
 * Keeps two lists of reset functions, one for global state and one for the model, and runs them on
 * request.
 */
#include "core/global_reset.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zol {

namespace {
// Function-local, so the list exists even when another file's static initialiser registers first.
std::vector<std::pair<int, ResetFunction>>& Hooks() {
  static std::vector<std::pair<int, ResetFunction>> hooks;
  return hooks;
}
std::vector<ResetFunction>& ModelHooks() {
  static std::vector<ResetFunction> hooks;
  return hooks;
}
}  // namespace

bool RegisterResetHook(ResetFunction fn, int order) {
  Hooks().emplace_back(order, fn);
  return true;
}

void ResetAllGlobalState() {
  auto hooks = Hooks();
  // Stable, so hooks of equal order keep their registration order.
  std::stable_sort(hooks.begin(), hooks.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, fn] : hooks) fn();
}

bool RegisterModelResetHook(ResetFunction fn) {
  ModelHooks().push_back(fn);
  return true;
}

void RunModelResetHooks() {
  for (ResetFunction fn : ModelHooks()) fn();
}

}  // namespace zol
