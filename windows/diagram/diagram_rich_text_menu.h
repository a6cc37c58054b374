// The menu of a Diagram rich-text item (RichEdPopup): its items in order,
// with the tags their commands read.  The view builds its menu from this
// table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

enum class RichMenuCommand {
  Properties,
  InsertVariable,
  Cut,
  Copy,
  Paste,
  Undo,
  Font,   // tag 0 the default face, 1 to 8 the item's face
  Style,  // tag 1 bold, 2 italic, 3 underline
  Subscript,
  Superscript,
  Size,  // tag: points
  Smaller,
  Larger,
  Color,  // tag: palette colour number
  Tabs,
  Submenu
};

struct RichMenuItem {
  std::string Caption;
  RichMenuCommand Command = RichMenuCommand::Submenu;
  std::int32_t Tag = 0;
  bool SeparatorBefore = false;
  std::vector<RichMenuItem> Items;  // of a submenu
};

const std::vector<RichMenuItem>& RichEdPopupItems();

// The menu's help context.
inline constexpr std::int32_t RichEdPopupHelpContext = 396;

}  // namespace zol
