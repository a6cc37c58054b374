// Points the curve-fit tests share: a second-order polynomial with scatter.
#pragma once

#include <vector>

#include "core/types.h"

namespace zol::test {

inline const std::vector<Extended> kPolyX{1, 2, 3, 4, 5, 6};
inline const std::vector<Extended> kPolyY{2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L};

}  // namespace zol::test
