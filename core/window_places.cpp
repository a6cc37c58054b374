/*
 * Hands out the registered window places, or a default without a display, and holds the stored
 * front window number.
 */
#include "core/window_places.h"

#include "core/global_reset.h"

namespace zol {

std::int16_t StoredFrontWindowNo = 1;

namespace {

WindowPlaces* installed = nullptr;

// The installed places stay registered through this reset.
void ResetStoredFrontWindow() { StoredFrontWindowNo = 1; }
ZOL_RESET_HOOK(ResetStoredFrontWindow)

}  // namespace

WindowPlaces& Places() {
  static WindowPlaces none;
  return installed ? *installed : none;
}

void SetWindowPlaces(WindowPlaces* places) { installed = places; }

bool WindowPlacesInstalled() { return installed != nullptr; }

}  // namespace zol
