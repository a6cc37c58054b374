// The program's one colour dialog as numbers: the colour asked for and the
// user's sixteen custom colours, taken from CustomColors when the dialog
// opens and given back when it closes, so that they last for the program
// run and go into documents.  Colours are 0x00BBGGRR values, as the custom
// colour strings write them in hex.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/handler_slot.h"

namespace zol {

inline constexpr int CustomColorCount = 16;

std::array<std::uint32_t, CustomColorCount> CustomColorValues();
void TakeCustomColors(const std::array<std::uint32_t, CustomColorCount>& colors);

// What the colour dialog is asked and answers; the windowed program
// registers the dialog, without one nothing is chosen.
class ColorChooser {
 public:
  virtual ~ColorChooser() = default;
  virtual std::optional<std::uint32_t> ChooseColor(std::uint32_t /*color*/) { return std::nullopt; }
};

HandlerSlot<ColorChooser>& ColorChoosers();

}  // namespace zol
