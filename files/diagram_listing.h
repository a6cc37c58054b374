// The Diagram of the model as lines of text, as `zoldoc diagram FILE`
// prints them: the main window's header settings, the text items, the hot
// areas with their child windows, the objects with their groups, and the
// records kept as bytes.
#pragma once

#include <string>

namespace zol {

// "main toolbar L T SHOWN grid X Y colour C DRAWN animation L T SHOWN",
// then one line per "text", "hotarea" and "object" (a group's members
// indented under it), then "kept buttons B controls C report N".
std::string DiagramListing();

}  // namespace zol
