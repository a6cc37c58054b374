/*
 * Passes an address to the registered desktop opener and turns a refusal into a warning. The reset
 * hook unregisters the opener.
 */
#include "core/desktop_open.h"

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"

namespace zol {

namespace {
HandlerSlot<DesktopOpener> desktop;
}  // namespace

HandlerSlot<DesktopOpener>& Desktop() { return desktop; }

bool OpenOnDesktop(const std::string& address) {
  if (desktop.Get().Open(address)) return true;
  // Set before the text is fetched, so the message can name the address.
  SetErrorArg(1, address);
  ShowAlert(GetMessageText(WarnNoProgramOpens), AlertWarning, true);
  return false;
}

static void ResetDesktop() { desktop.Set(nullptr); }
ZOL_RESET_HOOK(ResetDesktop)

}  // namespace zol
