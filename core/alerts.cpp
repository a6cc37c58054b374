/*
 * Shows an alert, or answers it by its default button during a macro run. ShowAlert gets icon and
 * buttons from KindOf, and the icon then decides the sound and the log prefix. While the dialog is
 * up FrontWindow is null and CurrentFolder is DataFolder; both are put back before returning. A
 * caller sets ErrorHelpContext beforehand: a positive value adds the Help button, and it is zeroed
 * once the dialog closes.
 */
#include "core/alerts.h"

#include <cstdlib>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/headless_user_interface.h"
#include "core/macro_log.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/windows/debug_window.h"

namespace zol {

bool AlertLetsWorkGoOn = false;
static void ResetAlertLetsWorkGoOn() { AlertLetsWorkGoOn = false; }
ZOL_RESET_HOOK(ResetAlertLetsWorkGoOn)

namespace {
struct AlertKind {
  AlertIcon icon;
  unsigned buttons;
};

AlertKind KindOf(int kind) {
  switch (kind) {
    case AlertError: return {AlertIcon::Error, ButtonOK};
    case AlertInformation: return {AlertIcon::Information, ButtonOK};
    case AlertWarningOkCancel: return {AlertIcon::Warning, ButtonOK | ButtonCancel};
    case AlertErrorYesNo: return {AlertIcon::Error, ButtonYes | ButtonNo};
    case AlertWarning: return {AlertIcon::Warning, ButtonOK};
    case AlertInformationYesNo: return {AlertIcon::Information, ButtonYes | ButtonNo};
    case AlertWarningYesNo: return {AlertIcon::Warning, ButtonYes | ButtonNo};
    case AlertInformationYesNoAll:
      return {AlertIcon::Information, ButtonYes | ButtonNo | ButtonAll};
    case AlertInformationYesNoCancel:
      return {AlertIcon::Information, ButtonYes | ButtonNo | ButtonCancel};
    case AlertQuestionYesNo: return {AlertIcon::Question, ButtonYes | ButtonNo};
    case AlertInformationYesNoDefaultNo:
      return {AlertIcon::Information, ButtonYes | ButtonNo | ButtonDefaultNo};
    default: return {AlertIcon::Error, 0};
  }
}

// FormatInfo.Sounds: 1 error, 2 warning, 3 information.
int SoundOf(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::Warning: return FormatInfo.Sounds[2];
    case AlertIcon::Error: return FormatInfo.Sounds[1];
    default: return FormatInfo.Sounds[3];
  }
}
}  // namespace

std::string AlertLogPrefix(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::Warning: return "Warning: ";
    case AlertIcon::Information: return "Information: ";
    default: return "Error: ";
  }
}

std::uint64_t AlertsShown = 0;

int ShowAlert(const std::string& text, int kind, bool sound) {
  // Counted before the macro branch, so alerts that only reach the log count as well.
  ++AlertsShown;
  const AlertKind k = KindOf(std::abs(kind));
  if (sound) PlaySoundNumber(SoundOf(k.icon));
  // AlertError is 0 and has no negative form, so it lets pending messages through every time.
  if (kind >= 0) UI().ProcessMessages();

  TGForm* const front = FrontWindow;
  FrontWindow = nullptr;
  unsigned buttons = k.buttons;
  if (ErrorHelpContext > 0) buttons |= ButtonHelp;
  const std::string folder = CurrentFolder;
  CurrentFolder = DataFolder;
  auto restore = [&] {
    CurrentFolder = folder;
    FrontWindow = front;
  };

  // A run from the macro window logs the text too but still goes on to the dialog; only
  // MacroRunning answers without one.
  if (MacroRunning || MacroWindowRun) WriteMacroLogLine(AlertLogPrefix(k.icon) + text);
  if (MacroRunning) {
    restore();
    return DefaultAnswer(buttons);
  }

  const int helpContext = ErrorHelpContext > 0 ? ErrorHelpContext : 0;
  int answer;
  // Only alerts with an OK button get the traceback dialog. Their own buttons hold no Yes, so
  // mrYes is free to mean that the traceback is wanted; Yes/No questions keep the plain box.
  if (CallStack.size() >= 2 && (buttons & ButtonOK)) {
    answer = UI().ShowErrorDialog(text, WarningsExist, AlwaysDisplayWarnings, helpContext);
    if (answer == mrYes) {
      FrontWindow = front;
      OpenDebugWindow().ShowTraceback();
    }
  } else {
    answer = UI().ShowMessageBox(text, k.icon, buttons, helpContext);
  }
  restore();
  ErrorHelpContext = 0;
  return answer;
}

}  // namespace zol
