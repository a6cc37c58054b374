// What the Function Information dialog keeps from one showing to the next:
// the list it showed last (0 opens the math functions) and the substance
// position of the fluid-properties list (-1: none).
#pragma once

namespace zol {

extern int LastFuncInfoMode;
extern int LastFuncInfoFluid;

}  // namespace zol
