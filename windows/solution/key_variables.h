// The main program's key variables: the variables the user marked with a
// key number, listed in key order on the Solution window's "Key Variables"
// tab, each with its comment ("|" starts a new comment line).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zol {

inline constexpr int MaxKeyVariables = 500;
inline constexpr std::int32_t KeyVariablesTabObject = 991;
inline constexpr const char* KeyVariablesCaption = "Key Variables";

// 1-based variable numbers of the main block in key order (entry 0 unused).
extern std::vector<std::int32_t> KeyVarList;
extern std::int32_t KeyVarCount;
// "Underline comments" of the tab's pop-up menu.
extern bool DoUnderlineKeyVars;

// Rebuilds the list from the main block (the first 500 key variables in
// alphabetical order), sorts it by key number and renumbers the keys 1, 2,
// 3 ... in list order; false when there are none.
bool RebuildKeyVariables();

// Sorts positions low..high of KeyVarList by key number.
void SortKeyVariables(int low, int high);

// Moves the key variable at list position from to position to (those
// between shift by one towards its old place) and renumbers the keys 1, 2,
// 3 ... by position.
void MoveKeyVariable(int from, int to);

// The comment of main-block variable n; empty when none.
std::string KeyVariableComment(std::int32_t n);

// The comment's lines: split at "|", each wrapped at blanks to fit in
// width pixels as measured by widthOf (a single word wider than that stays
// whole).
std::vector<std::string> WrapKeyComment(const std::string& comment, int width,
                                        const std::function<int(const std::string&)>& widthOf);

}  // namespace zol
