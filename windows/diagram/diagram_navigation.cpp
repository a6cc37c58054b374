// The Home and Up-a-level buttons of a child window: a click goes to the
// main window or to the parent window; in design mode a right press renames
// a button and any other press drags it to a place of the user's.
#include <algorithm>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/plot_button.h"

namespace zol {

TRect& NavPlace(DiagramWindowRec& record, NavButton which) {
  return which == NavButton::Home ? record.GotoDRect : record.UpaLevelRect;
}

std::string& NavCaptionField(DiagramWindowRec& record, NavButton which) {
  return which == NavButton::Home ? record.GotoCaption : record.UpaLevelCaption;
}

std::string NavCaption(const DiagramWindowRec& record, NavButton which) {
  const std::string& caption =
      which == NavButton::Home ? record.GotoCaption : record.UpaLevelCaption;
  if (!caption.empty()) return caption;
  return which == NavButton::Home ? "Home" : "Up a level";
}

void DiagramModel::GotoDBtnClick(DiagramWindowState& window) {
  Show(main_, true);
  HideWindow(window);
}

void DiagramModel::UpaLevelBtnClick(DiagramWindowState& window) {
  // The hot area that opens this window lies in the parent window; a
  // missing one, or the main window, gives the main window.
  DiagramWindowState* parent = &main_;
  const auto& areas = Diagram.HotAreaList;
  const auto own = std::find_if(areas.begin(), areas.end(),
                                [&](const auto& area) { return area->theForm == window.Record; });
  if (own != areas.end() && (*own)->inWindowNo != 0) {
    for (std::size_t n = 1; n <= areas.size(); ++n) {
      if (areas[n - 1]->theForm->DiagramWindowNo != (*own)->inWindowNo) continue;
      if (DiagramWindowState* found = Window(static_cast<std::int32_t>(n))) parent = found;
      break;
    }
  }
  Show(*parent, true);
  if (parent != &window) HideWindow(window);
}

void DiagramModel::NavButtonClick(DiagramWindowState& window, NavButton which) {
  if (which == NavButton::Home) {
    GotoDBtnClick(window);
  } else {
    UpaLevelBtnClick(window);
  }
}

void DiagramModel::RenameNavButton(DiagramWindowState& window, NavButton which) {
  DiagramWindowRec& record = *window.Record;
  const std::optional<std::string> answer = UI().InputBox(
      GetMessageText(which == NavButton::Home ? MsgEnterHomeCaption : MsgEnterUpCaption),
      GetMessageText(MsgCaption), NavCaption(record, which));
  if (!answer) return;
  std::string& caption = NavCaptionField(record, which);
  caption = answer->substr(0, MaxNavCaption);
  const std::int32_t wanted = SizeButtonCaption(Metrics(window), NavCaption(record, which), false);
  TRect& bounds = window.Nav.Bounds(which);
  if (bounds.Right - bounds.Left < wanted) {
    bounds.Right = bounds.Left + wanted;
    TRect& place = NavPlace(record, which);
    if (place.Left != 0) place.Right = place.Left + wanted;
  }
  DocumentSaved = false;
  FormResize(window);
}

void DiagramModel::NavButtonMouseDown(DiagramWindowState& window, NavButton which,
                                      MouseButton button, std::int32_t x, std::int32_t y) {
  // In use mode the click navigates.
  if (!window.DesignMode()) return;
  if (button == MouseButton::Right && !DistributableMode) {
    RenameNavButton(window, which);
    return;
  }
  NavigationButtons& nav = window.Nav;
  nav.MoveDBtn = true;
  nav.Moved = false;
  nav.Dragged = which;
  nav.DownX = x;
  nav.DownY = y;
  nav.HeldPlace = NavPlace(*window.Record, which);
  NavPlace(*window.Record, which) = nav.Bounds(which);
}

void DiagramModel::NavButtonMouseMove(DiagramWindowState& window, std::int32_t x, std::int32_t y) {
  NavigationButtons& nav = window.Nav;
  if (!nav.MoveDBtn) return;
  const std::int32_t dx = x - nav.DownX;
  const std::int32_t dy = y - nav.DownY;
  if (dx == 0 && dy == 0) return;
  TRect& place = NavPlace(*window.Record, nav.Dragged);
  place = {place.Left + dx, place.Top + dy, place.Right + dx, place.Bottom + dy};
  nav.DownX = x;
  nav.DownY = y;
  nav.Moved = true;
}

bool DiagramModel::NavButtonMouseUp(DiagramWindowState& window) {
  NavigationButtons& nav = window.Nav;
  if (!nav.MoveDBtn) return false;
  nav.MoveDBtn = false;
  TRect& place = NavPlace(*window.Record, nav.Dragged);
  if (!nav.Moved) {
    // A click leaves a button the user has not placed where it was.
    place = nav.HeldPlace;
    return false;
  }
  TRect& bounds = nav.Bounds(nav.Dragged);
  bounds = {place.Left, place.Top, place.Left + bounds.Right - bounds.Left,
            place.Top + bounds.Bottom - bounds.Top};
  place = bounds;
  DocumentSaved = false;
  Refresh(window);
  return true;
}

void DiagramModel::PlaceNavButtons(DiagramWindowState& window) {
  const DiagramWindowRec& record = *window.Record;
  NavigationButtons& nav = window.Nav;
  // A placed button stands where the user left it, at its size when the
  // place has one.
  const auto placeAt = [](TRect& bounds, std::int32_t left, std::int32_t top) {
    bounds = {left, top, left + bounds.Right - bounds.Left, top + bounds.Bottom - bounds.Top};
  };
  for (NavButton which : {NavButton::Home, NavButton::UpaLevel}) {
    const TRect& place = which == NavButton::Home ? record.GotoDRect : record.UpaLevelRect;
    if (place.Left == 0 || (nav.MoveDBtn && nav.Dragged == which)) continue;
    TRect& bounds = nav.Bounds(which);
    if (place.Right > place.Left && place.Bottom > place.Top) {
      bounds = place;
    } else {
      placeAt(bounds, place.Left, place.Top);
    }
  }
  // The others go to the bottom-right corner, Up a level left of Home.
  const std::int32_t homeWidth = nav.Home.Right - nav.Home.Left;
  if (window.GotoDBtnVisible && record.GotoDRect.Left == 0)
    placeAt(nav.Home, record.ClientWidth - homeWidth,
            record.ClientHeight - (nav.Home.Bottom - nav.Home.Top));
  if (window.UpaLevelBtnVisible && record.UpaLevelRect.Left == 0)
    placeAt(nav.UpaLevel, record.ClientWidth - homeWidth - (nav.UpaLevel.Right - nav.UpaLevel.Left),
            record.ClientHeight - (nav.UpaLevel.Bottom - nav.UpaLevel.Top));
}

}  // namespace zol
