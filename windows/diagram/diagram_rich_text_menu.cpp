/*
 * Defines the rich-text item's popup menu as data. The nested table is built once, with helper
 * functions supplying the Font and Size submenus. What a Tag means depends on the Command beside
 * it, so the two must be changed together. Entries that only open a submenu carry their children
 * in Items.
 */
#include "windows/diagram/diagram_rich_text_menu.h"

namespace zol {

namespace {

using C = RichMenuCommand;

std::vector<RichMenuItem> FontItems() {
  std::vector<RichMenuItem> items{{"Default", C::Font, 0, false, {}}};
  const char* faces[] = {"MS Sans Serif",     "Arial",       "Times New Roman",
                         "Courier New",       "MS LineDraw", "Century SchoolBk",
                         "Bookman Old Style", "Symbol"};
  // The tag is the place in faces plus one ("Arial" at index 1 has tag 2), so reordering the list
  // changes the tags. Only the first face has a separator, setting it off from "Default".
  for (int i = 0; i < 8; ++i) items.push_back({faces[i], C::Font, i + 1, i == 0, {}});
  return items;
}

std::vector<RichMenuItem> SizeItems() {
  std::vector<RichMenuItem> items;
  for (const int points : {8, 10, 12, 14, 16, 18})
    items.push_back({std::to_string(points), C::Size, points, false, {}});
  // These two have commands of their own and no point size, so their tag stays 0.
  items.push_back({"smaller", C::Smaller, 0, true, {}});
  items.push_back({"larger", C::Larger, 0, false, {}});
  return items;
}

}  // namespace

// Callers share one table. Colour tags are not menu positions: "Blue" stands fourth but has tag 1.
const std::vector<RichMenuItem>& RichEdPopupItems() {
  static const std::vector<RichMenuItem> items = {
      {"Properties", C::Properties, 0, false, {}},
      {"Insert Variable", C::InsertVariable, 0, true, {}},
      {"Cut", C::Cut, 0, true, {}},
      {"Copy", C::Copy, 0, false, {}},
      {"Paste", C::Paste, 0, false, {}},
      {"Undo", C::Undo, 0, false, {}},
      {"Font", C::Submenu, 0, true, FontItems()},
      {"Style",
       C::Submenu,
       0,
       false,
       {{"Bold", C::Style, 1, false, {}},
        {"Italic", C::Style, 2, false, {}},
        {"Underline", C::Style, 3, false, {}},
        {"Subscript", C::Subscript, 0, true, {}},
        {"Superscript", C::Superscript, 0, false, {}}}},
      {"Size", C::Submenu, 0, false, SizeItems()},
      {"Color",
       C::Submenu,
       0,
       false,
       {{"Black", C::Color, 0, false, {}},
        {"Red", C::Color, 2, false, {}},
        {"Green", C::Color, 3, false, {}},
        {"Blue", C::Color, 1, false, {}},
        {"Gray", C::Color, 10, false, {}},
        {"Teal", C::Color, 13, false, {}},
        {"White", C::Color, 16, false, {}}}},
      {"Tabs", C::Tabs, 0, true, {}},
  };
  return items;
}

}  // namespace zol
