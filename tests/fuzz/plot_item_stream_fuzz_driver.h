// One fuzz input for the Plot window's clipboard streams: the bytes pasted
// as the object format into a plot, then the pasted items copied out again.
// Shared by the libFuzzer target and the plain test that replays its corpus.
// A stream is pasted whole or not at all, and what was pasted copies out
// as a stream that reads back to the same items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/global_reset.h"
#include "plot/plot_list.h"
#include "windows/plot/plot_item_stream.h"
#include "windows/plot/plot_items.h"

namespace zol::fuzz {

inline void RunPlotItemStreamInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool pasted = PasteItemStreams(std::nullopt, bytes, false);
  const std::size_t texts = WorkingPlot.PlotTextList->size();
  const std::size_t objects = WorkingPlot.PlotObjectList->size();
  if (!pasted && (texts != 0 || objects != 0)) std::abort();
  for (auto& text : *WorkingPlot.PlotTextList) text->Selected = true;
  for (auto& object : *WorkingPlot.PlotObjectList) object->Selected = true;
  const PlotItemStreams copied = SelectedItemStreams();
  if (objects == 0) {
    if (!copied.Objects.empty()) std::abort();
    return;
  }
  const std::optional<PlotItems> again = ReadPlotItemStream(copied.Objects, true);
  if (!again || again->Texts.size() != 0 || again->Objects.size() != objects) std::abort();
  for (std::size_t i = 0; i < objects; ++i)
    if (again->Objects[i]->NPts != (*WorkingPlot.PlotObjectList)[i]->NPts) std::abort();
}

}  // namespace zol::fuzz
