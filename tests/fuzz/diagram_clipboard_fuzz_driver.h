// One fuzz input for the Diagram window's clipboard streams: the bytes read
// as the objects, the text items and the buttons stream.  Shared by the
// libFuzzer target and the plain test that replays its corpus.  Whatever a
// reader takes writes out again as a stream that reads back to as many
// entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/global_reset.h"
#include "windows/diagram/diagram_clipboard_streams.h"

namespace zol::fuzz {

inline void RunDiagramClipboardInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  const std::vector<std::uint8_t> bytes(data, data + size);
  if (const auto objects = ReadClipboardItems(bytes)) {
    std::vector<const PlotObjectRec*> each;
    for (const auto& object : *objects) each.push_back(object.get());
    const auto again = ReadClipboardItems(WriteObjectList(each));
    if (!again || again->size() != objects->size()) std::abort();
  }
  if (const auto texts = ReadTextList(bytes)) {
    const auto again = ReadTextList(WriteTextList(*texts));
    if (!again || again->size() != texts->size()) std::abort();
  }
  if (const auto buttons = ReadButtonList(bytes)) {
    const auto again = ReadButtonList(WriteButtonList(*buttons));
    if (!again || again->size() != buttons->size()) std::abort();
  }
}

}  // namespace zol::fuzz
