#include "core/alerts.h"

#include <cstdlib>

#include "core/error_state.h"
#include "core/user_interface.h"

namespace zol {

namespace {
struct AlertKind {
  AlertIcon icon;
  unsigned buttons;
};

AlertKind KindOf(int kind) {
  switch (kind) {
    case 0: return {AlertIcon::Error, ButtonOK};
    case 1: return {AlertIcon::Information, ButtonOK};
    case 2: return {AlertIcon::Warning, ButtonOK | ButtonCancel};
    case 3: return {AlertIcon::Error, ButtonYes | ButtonNo};
    case 4: return {AlertIcon::Warning, ButtonOK};
    case 5: return {AlertIcon::Information, ButtonYes | ButtonNo};
    case 6: return {AlertIcon::Warning, ButtonYes | ButtonNo};
    case 7: return {AlertIcon::Information, ButtonYes | ButtonNo | ButtonAll};
    case 8: return {AlertIcon::Information, ButtonYes | ButtonNo | ButtonCancel};
    case 9: return {AlertIcon::Question, ButtonYes | ButtonNo};
    default: return {AlertIcon::Error, 0};
  }
}
}  // namespace

int ShowAlert(const std::string& text, int kind, bool sound) {
  bool skipMessages = kind < 0;
  AlertKind k = KindOf(std::abs(kind));
  if (sound) UI().Beep();
  if (!skipMessages) UI().ProcessMessages();
  unsigned buttons = k.buttons;
  if (ErrorHelpContext > 0) buttons |= ButtonHelp;
  int answer = UI().ShowMessageBox(text, k.icon, buttons, ErrorHelpContext);
  ErrorHelpContext = 0;
  return answer;
}

}  // namespace zol
