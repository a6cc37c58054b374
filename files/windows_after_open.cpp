#include "files/windows_after_open.h"

#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/window_places.h"
#include "core/windows/window_slots.h"

namespace zol {

OpenedWindowOrder OpenedWindows;

namespace {

constexpr int ReportWindowNo = ReportWindowSlot + 1;

void ResetOpenedWindows() { OpenedWindows = OpenedWindowOrder{}; }
ZOL_RESET_HOOK(ResetOpenedWindows)

}  // namespace

void StartOpenedWindows(const std::string& extension) {
  OpenedWindows = OpenedWindowOrder{};
  OpenedWindows.Order[EquationsWindowSlot + 1] = 1;
  OpenedWindows.Extension = extension;
  StoredFrontWindowNo = 1;
}

int TakeFrontmostWindowNo() {
  int found = 0;
  for (int n = 1; n <= WindowSlotCount; ++n)
    if (OpenedWindows.Order[n] > 0 &&
        (found == 0 || OpenedWindows.Order[n] > OpenedWindows.Order[found]))
      found = n;
  if (found != 0) OpenedWindows.Order[found] = 0;
  return found;
}

void ShowWindowsAfterOpen() {
  if (LoadingLibrary) return;
  WindowPlaces& places = Places();
  const bool document = OpenedWindows.Extension == ".ZOL" || DistributableMode;
  if (document) {
    // A window that shows again stays up: closed first, it would only be
    // laid out and drawn anew.
    for (int slot = 0; slot < WindowSlotCount; ++slot)
      if (WindowTable[slot] && OpenedWindows.Order[slot + 1] <= 0) places.Close(slot + 1);
    // From the highest order number down: window 1 of the order ends in front.
    for (int n = TakeFrontmostWindowNo(); n != 0; n = TakeFrontmostWindowNo())
      if (WindowTable[n - 1]) places.ShowInFront(n);
  } else {
    OpenedWindows.FrontWindowNo = 1;
    OpenedWindows.Maximize = false;
    places.ShowInFront(EquationsWindowSlot + 1);
  }
  if (StoredFrontWindowNo == ReportWindowNo && !DistributableMode) {
    places.ShowInFront(ReportWindowNo);
    places.MakeFrontWindow(ReportWindowNo);
  }
  if (OpenedWindows.Maximize) places.MaximizeFirstWindow();
}

}  // namespace zol
