// The Home and Up-a-level buttons of a child diagram window: where they
// stand, their captions and a drag that moves one of them in design mode.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

struct DiagramWindowRec;

enum class NavButton { Home, UpaLevel };

inline constexpr std::int32_t NavButtonWidth = 75;
inline constexpr std::int32_t NavButtonHeight = 25;
// A document keeps both captions in one short string, so each keeps half.
inline constexpr std::size_t MaxNavCaption = 127;

struct NavigationButtons {
  // Each button's bounds in the client area.
  TRect Home{0, 0, NavButtonWidth, NavButtonHeight};
  TRect UpaLevel{0, 0, NavButtonWidth, NavButtonHeight};
  // A button is being dragged (its outline is the record's rectangle of
  // it), which one, and the pointer at the last step; the drag moved it.
  bool MoveDBtn = false;
  NavButton Dragged = NavButton::Home;
  std::int32_t DownX = 0;
  std::int32_t DownY = 0;
  bool Moved = false;
  // The record's place of the dragged button before the press.
  TRect HeldPlace;

  TRect& Bounds(NavButton which) { return which == NavButton::Home ? Home : UpaLevel; }
};

// The record's place of a button (Left 0: the user has not placed it) and
// its caption as shown.
TRect& NavPlace(DiagramWindowRec& record, NavButton which);
std::string& NavCaptionField(DiagramWindowRec& record, NavButton which);
std::string NavCaption(const DiagramWindowRec& record, NavButton which);

}  // namespace zol
