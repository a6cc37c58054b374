// The eight background colours of table rows and columns, by number.
#pragma once

#include <array>
#include <string_view>

#include "core/palette.h"

namespace zol {

struct TableBackColor {
  std::string_view Name;
  RgbColor Color;
};

inline constexpr std::array<TableBackColor, 8> TableBackColors{{
    {"White", {255, 255, 255}},
    {"Aqua", {0, 255, 255}},
    {"Gray", {192, 192, 192}},
    {"Yellow", {255, 255, 0}},
    {"Teal", {0, 128, 128}},
    {"Fuchsia", {255, 0, 255}},
    {"Lime", {0, 255, 0}},
    {"Buff", {255, 255, 206}},
}};

}  // namespace zol
