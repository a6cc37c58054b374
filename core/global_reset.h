// One call that puts all global state back to its start-up values, so every
// test starts clean.  Each file that owns globals registers a reset function
// with ZOL_RESET_HOOK next to the globals themselves.
#pragma once

namespace zol {

using ResetFunction = void (*)();

// Registers fn; returns a dummy so registration can run at static-init time.
bool RegisterResetHook(ResetFunction fn, int order = 0);

// Runs every registered reset function, lowest order first.
void ResetAllGlobalState();

// Registers fn as part of resetting the model (New, Open, Exit): per-model
// flags of other subsystems go back to their start values there.
bool RegisterModelResetHook(ResetFunction fn);

// Runs every per-model reset function, in registration order.
void RunModelResetHooks();

}  // namespace zol

#define ZOL_RESET_CONCAT2(a, b) a##b
#define ZOL_RESET_CONCAT(a, b) ZOL_RESET_CONCAT2(a, b)
// Registers fn as a reset function of this file (order 0).
#define ZOL_RESET_HOOK(fn)                                                            \
  [[maybe_unused]] static const bool ZOL_RESET_CONCAT(zol_reset_hook_, __COUNTER__) = \
      ::zol::RegisterResetHook(fn);
// Registers fn with an explicit order (lower runs first).
#define ZOL_RESET_HOOK_ORDERED(fn, order)                                             \
  [[maybe_unused]] static const bool ZOL_RESET_CONCAT(zol_reset_hook_, __COUNTER__) = \
      ::zol::RegisterResetHook(fn, order);
// Registers fn as a per-model reset function of this file.
#define ZOL_MODEL_RESET_HOOK(fn)                                                            \
  [[maybe_unused]] static const bool ZOL_RESET_CONCAT(zol_model_reset_hook_, __COUNTER__) = \
      ::zol::RegisterModelResetHook(fn);
