// List calls (MIN, MAX, AVERAGE, Print, and the list form of SUM and
// PRODUCT): their values are collected into a call record.  Text positions
// are 0-based.
#pragma once

#include <string>

namespace zol {

// The call whose "(" stands at open: the values are collected and their
// count is written before the ")".
void CompileListCall(std::string& text, size_t open, const std::string& upperName);

}  // namespace zol
