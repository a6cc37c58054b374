#include "files/windows_after_open.h"

#include "core/distributable_switches.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/window_places.h"
#include "core/windows/window_slots.h"

namespace zol {

OpenedWindowOrder OpenedWindows;

namespace {

constexpr int ReportWindowNo = ReportWindowSlot + 1;

constexpr int EquationsWindowNo = EquationsWindowSlot + 1;
constexpr int FormattedWindowNo = FormattedEquationsSlot + 1;
constexpr int DiagramWindowNo = DiagramWindowSlot + 1;

void ResetOpenedWindows() { OpenedWindows = OpenedWindowOrder{}; }
ZOL_RESET_HOOK(ResetOpenedWindows)

// A distributable program's model decides which windows it shows.
void ShowWindowsBySwitches(WindowPlaces& places) {
  if (DistributableSwitch(SwitchRow::DiagramForemost)) places.ShowInFront(DiagramWindowNo);
  if (DistributableSwitch(SwitchRow::MaximiseWindows)) OpenedWindows.Maximize = true;
  const bool equations = DistributableSwitch(SwitchRow::EquationsVisible);
  if (!equations) places.Close(EquationsWindowNo);
  if (!DistributableSwitch(SwitchRow::FormattedVisible)) places.Close(FormattedWindowNo);
  if (equations && !places.IsVisible(DiagramWindowNo)) places.ShowInFront(EquationsWindowNo);
}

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
    // A distributable program's model with its Diagram window in front
    // takes no stored order: the switches below show that window alone.
    const bool diagramForemost =
        DistributableMode && DistributableSwitch(SwitchRow::DiagramForemost);
    if (diagramForemost) OpenedWindows.Order.fill(0);
    // A window that shows again stays up: closed first, it would only be
    // laid out and drawn anew.
    for (int n = 1; n <= WindowSlotCount; ++n)
      if (WindowTable[n - 1] && OpenedWindows.Order[n] <= 0 &&
          !(diagramForemost && n == DiagramWindowNo))
        places.Close(n);
    // From the highest order number down: window 1 of the order ends in front.
    for (int n = TakeFrontmostWindowNo(); n != 0; n = TakeFrontmostWindowNo())
      if (WindowTable[n - 1]) places.ShowInFront(n);
  } else {
    OpenedWindows.FrontWindowNo = 1;
    OpenedWindows.Maximize = false;
    places.ShowInFront(EquationsWindowNo);
  }
  if (DistributableMode) ShowWindowsBySwitches(places);
  if (StoredFrontWindowNo == ReportWindowNo && !DistributableMode) {
    places.ShowInFront(ReportWindowNo);
    places.MakeFrontWindow(ReportWindowNo);
  }
  if (OpenedWindows.Maximize) places.MaximizeFirstWindow();
}

}  // namespace zol
