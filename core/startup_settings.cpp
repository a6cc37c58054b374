#include "core/startup_settings.h"

#include "core/global_reset.h"

namespace zol {

bool ApplyStoredSettings = false;
bool DefaultsWritable = false;

void ReadStartupSettings(const std::string&, void*) {}

static void ResetStartupSettings() {
  ApplyStoredSettings = false;
  DefaultsWritable = false;
}
ZOL_RESET_HOOK(ResetStartupSettings)

}  // namespace zol
