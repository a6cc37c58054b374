/*
 * Changes the Equations window's settings and its lock inside RunWindowCommand, so that a refused
 * command leaves them untouched. ToggleStatusSetting passes on the guard's answer, while
 * ToggleProtection reports whether the lock itself flipped.
 */
#include "windows/equations/status_bar_commands.h"

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/equations_lock.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/window_commands.h"

namespace zol {

namespace {

void StepComplexMode() {
  if (!FormatInfo.doComplex) {
    FormatInfo.doComplex = true;
    FormatInfo.Usingj = false;
    ImaginaryUnitChar = 'i';
  } else if (!FormatInfo.Usingj) {
    FormatInfo.Usingj = true;
    ImaginaryUnitChar = 'j';
  } else {
    FormatInfo.doComplex = false;
  }
  // The main block holds its own copy of the flag, which must follow FormatInfo; there may be no
  // main block yet.
  if (MainBlock) MainBlock->doComplex = FormatInfo.doComplex;
  ClearCompiledModel(1);
}

}  // namespace

bool ToggleStatusSetting(StatusSetting setting) {
  return RunWindowCommand(CommandEffect::ChangesModel, [setting] {
    switch (setting) {
      case StatusSetting::WordWrap: FormatInfo.WordWrap = !FormatInfo.WordWrap; break;
      case StatusSetting::Warnings:
        AlwaysDisplayWarnings = !AlwaysDisplayWarnings;
        FormatInfo.ShowWarnings = AlwaysDisplayWarnings;
        break;
      case StatusSetting::UnitChecking:
        FormatInfo.AutoCheckUnits = !FormatInfo.AutoCheckUnits;
        break;
      case StatusSetting::ComplexMode: StepComplexMode(); break;
    }
  });
}

bool ToggleProtection(const PasswordAsker& ask) {
  bool changed = false;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    std::string entry;
    if (!EquationsReadOnly) {
      if (!ask(true, entry)) return;
      EquationsPassword = entry;
    } else {
      // Leaves the loop only by a match, which goes on to unlock, or by a return that keeps the
      // lock and DocumentSaved as they were.
      for (;;) {
        if (!ask(false, entry)) return;
        if (entry == EquationsPassword) break;
        if (ShowAlert(GetMessageText(MsgPasswordWrong), AlertErrorYesNo, false) != mrYes) return;
      }
    }
    EquationsReadOnly = !EquationsReadOnly;
    DocumentSaved = false;
    changed = true;
  });
  // The guard's result cannot tell a cancelled password from a completed change, so the flag set
  // on the last step is returned.
  return changed;
}

}  // namespace zol
