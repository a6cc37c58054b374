/*
 * Waits, plays sounds and switches models on behalf of a macro. Each handler gets the whole line
 * and sets handled only when the line is its own. The wait keeps the user interface alive and ends
 * early through InterruptRequested or MacroStopRequested. Loading a model happens only in
 * DistributableMode.
 */
#include "macros/time_sound_commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/main_window_shell.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/ticks.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "files/distributable_model.h"
#include "macros/macro_helpers.h"
#include "macros/macro_run_state.h"

namespace zol {

namespace {

constexpr int SoundSlots = 5;
// The longest wait a PAUSE accepts: a day.
constexpr Extended MaxPauseSeconds = 86400;

}  // namespace

void PauseCommand(const std::string& command, bool& handled) {
  std::string rest = command;
  std::string item;
  NextToken(rest, item);
  if (UpperCase(item) != "PAUSE") return;
  handled = true;
  ErrorState = 0;
  NextToken(rest, item);
  Extended seconds = 0;
  // The limit also keeps the conversion below in range: 86400 s are 86,400,000 ms, which fits in
  // 32 bits.
  if (item.empty() || !TryTextToReal(item, seconds) || !std::isfinite(seconds) || seconds < 0 ||
      seconds > MaxPauseSeconds) {
    SetMacroErrorText(GetMessageText(ErrPauseNeedsSeconds));
    return;
  }
  const std::uint32_t milliseconds = static_cast<std::uint32_t>(RoundReal(seconds * 1000));
  const std::uint32_t start = TickCount();
  // The unsigned difference stays right when the tick counter wraps during the wait: from
  // 4294967290 to 4 it gives 10 ms.
  while (static_cast<std::uint32_t>(TickCount() - start) <= milliseconds) {
    if (UI().PollInterrupt()) {
      InterruptRequested = true;
      ErrorState = ErrUserCancelled;
    }
    UI().ProcessMessages();
    // Tested after the messages are processed, since handling them may request a stop too.
    if (InterruptRequested || MacroStopRequested) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void BeepCommand(const std::string& command, bool& handled) {
  std::string upper = UpperCase(command);
  TrimLeft(upper);
  if (!upper.starts_with("BEEP")) return;
  handled = true;
  LogMacroLine(upper);
  const std::string number = TrimBlanks(upper.substr(4));
  std::int32_t slot = 0;
  // "BEEP 12" passes the test of its first digit but fails the slot limit, so it gets the plain
  // beep.
  if (!number.empty() && number[0] >= '1' && number[0] <= '5' && TextToInt(number, slot) &&
      slot <= SoundSlots) {
    PlaySoundNumber(FormatInfo.Sounds[slot]);
    return;
  }
  Beep();
}

void LoadCommand(const std::string& command, bool& handled) {
  std::string upper = UpperCase(command);
  TrimLeft(upper);
  if (!upper.starts_with("LOAD")) return;
  const std::string rest = TrimBlanks(upper.substr(4));
  // Without the # the line stays unhandled, so LOADLIB can reach its own handler.
  if (!rest.starts_with("#")) return;
  handled = true;
  std::int32_t number = 0;
  if (!TextToInt(TrimBlanks(rest.substr(1)), number)) {
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    return;
  }
  if (DistributableMode) {
    // The macro's assignments belong to the model that goes.
    AssignedMacroVariables.clear();
    // A number outside the range goes to the nearest slot: LOAD #0 opens model 1.
    DistributableFileIndex = static_cast<std::int16_t>(std::clamp(number, 1, DistributableSlots));
    if (OpenDistributableModel(DistributableFileIndex))
      MainShell().DocumentOpened(DocumentFileName);
    return;
  }
  ShowAlert(TrimBlanks(command) + " will load distributable file " + std::to_string(number) +
                " when running a distributable program.",
            AlertWarning, true);
}

}  // namespace zol
