/*
 * Defines the record and bracket shared program-wide and registers the hook that resets both.
 */
#include "properties/idealgas_steam_air/psych_state.h"

#include "core/global_reset.h"

namespace zol {

PsychRecord PsychState;
PsychBracketRecord PsychBracket;

static void ResetPsychState() {
  PsychState = PsychRecord{};
  PsychBracket = PsychBracketRecord{};
}
ZOL_RESET_HOOK(ResetPsychState)

}  // namespace zol
