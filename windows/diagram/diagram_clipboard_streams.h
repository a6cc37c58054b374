// The Diagram window's three clipboard streams, little-endian: the graphic
// objects (int32 N, then 115-byte object images, each followed by its
// group's nested list, its picture and a poly-line's 4000 bytes of points),
// the text items (int32 N, then 390-byte text images, each followed by its
// drop-down strings) and the buttons (int32 N, then 850-byte records; a
// link button's face in the byte at 292, once reserved, so that a
// transparent button pastes transparent).
// Readers check every count and length against the bytes first: a stream
// that does not fit is refused whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "diagram/diagram_records.h"
#include "plot/plot_records.h"

namespace zol {

inline constexpr std::size_t ObjectImageSize = 115;
inline constexpr std::size_t TextImageSize = 390;
inline constexpr std::size_t ButtonImageSize = 850;
// Groups nest at most this deep on the clipboard.
inline constexpr int MaxClipboardGroupDepth = 16;

// Field places of the images that readers test.
inline constexpr std::size_t ObjectAspectRatioAt = 95;
inline constexpr std::size_t ObjectGroupListAt = 103;
inline constexpr std::size_t TextVarNameAt = 331;
inline constexpr std::size_t ButtonCaptionAt = 20;
inline constexpr std::size_t ButtonGlyphIndAt = 292;
inline constexpr std::size_t ButtonTypeAt = 293;
inline constexpr std::size_t ButtonHoldLeftAt = 831;
inline constexpr std::size_t ButtonCalcTableAt = 840;
inline constexpr std::size_t ButtonSelectedAt = 849;

// A slider's width, variable and whole-number setting on the clipboard.
// Declared outside ClipboardText: a nested struct with member initialisers
// is not yet default-constructible inside its enclosing class for clang.
struct ClipboardSliderFields {
  std::int32_t Width = 0;
  std::int32_t VarNo = 0;
  bool IntegersOnly = false;
};

// A text item as the clipboard carries it: the item with VarName, the
// strings of its drop-down list, and its slider's fields (the item's Slider
// on writing).
struct ClipboardText {
  using SliderFields = ClipboardSliderFields;
  DiagramTextRec Item;
  std::vector<std::string> DropDownStrings;
  std::int32_t DropDownWidth = 0;
  std::optional<SliderFields> Slider;
};

// A button as the clipboard carries it; Glyph is the id of its glyph in
// the run's table of copied glyphs (0 none).
struct ClipboardButton {
  DiagramButtonRec Button;
  std::int32_t Glyph = 0;
};

// The object stream of the objects, with their group members.
std::vector<std::uint8_t> WriteObjectList(const std::vector<const PlotObjectRec*>& objects);
// The objects of an object stream (group members in their groups), or
// nullopt when the stream does not fit.
std::optional<ObjectItemList> ReadClipboardItems(const std::vector<std::uint8_t>& stream);

std::vector<std::uint8_t> WriteTextList(const std::vector<ClipboardText>& texts);
std::optional<std::vector<ClipboardText>> ReadTextList(const std::vector<std::uint8_t>& stream);

std::vector<std::uint8_t> WriteButtonList(const std::vector<ClipboardButton>& buttons);
std::optional<std::vector<ClipboardButton>> ReadButtonList(const std::vector<std::uint8_t>& stream);

// One text image and its reading (without the drop-down strings and the
// slider's fields; the drop-down and slider flags are answered).
void WriteTextImage(ByteWriter& out, const DiagramTextRec& item, bool dropDown, bool slider);
bool ReadTextImage(ByteReader& in, DiagramTextRec& item, bool& dropDown, bool& slider);

}  // namespace zol
