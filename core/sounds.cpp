/*
 * Plays event sounds by number and falls back to Beep, which limits its own rate through
 * LastBeepTime.
 */
#include "core/sounds.h"

#include <cstdlib>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "core/ticks.h"
#include "core/user_interface.h"

namespace zol {

std::uint32_t LastBeepTime = 0;

static void ResetSounds() { LastBeepTime = 0; }
ZOL_RESET_HOOK(ResetSounds)

std::string SoundFileName(int n) { return ProgramFolder + "/Sounds/" + std::to_string(n) + ".wav"; }

void PlaySoundNumber(int n) {
  if (n == 1) {
    Beep();
  } else if (n >= 2 && n <= 15) {
    const std::string file = SoundFileName(n);
    if (!FileExistsAnyCase(file) || !UI().PlaySoundFile(PathText(ResolveFilePath(file)))) Beep();
  }
}

void PlayErrorSound() { PlaySoundNumber(FormatInfo.Sounds[ErrorEventSound]); }
void PlayUnexpectedSound() { PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]); }

void Beep() {
  const std::uint32_t now = TickCount();
  // Widening to 64 bits keeps the sign, so a tick counter that has wrapped to a small value gives
  // a huge gap and the beep sounds.
  const long long passed = std::llabs(static_cast<long long>(now) - LastBeepTime);
  if (passed <= 1000) return;
  UI().Beep();
  // Only a sounded beep moves the time; suppressed ones do not prolong the silence.
  LastBeepTime = now;
}

}  // namespace zol
