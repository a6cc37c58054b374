// The byte stream in which the Plot window's text items and graphic objects
// travel through the clipboard: the text count and the object count (4 bytes
// each, signed), every text record whole (408 bytes), then every object's
// first 115 bytes followed by a poly-line's 4000-byte point array or a
// picture's metafile, whose length its own header gives.  The text format
// holds the counts and the texts; the object format holds all of it.
//
// Streams come from other programs and other runs: the reader checks every
// count and length against the bytes before it trusts it, and a stream that
// fails any check gives nothing at all.
#pragma once

#include <optional>
#include <string>

#include "plot/plot_records.h"

namespace zol {

struct PlotItemStreams {
  std::string Text;     // empty when there are no text items
  std::string Objects;  // empty when there are no objects
};

// The streams of the items, in list order.
PlotItemStreams WritePlotItemStreams(const TextItemList& texts, const ObjectItemList& objects);

struct PlotItems {
  TextItemList Texts;
  ObjectItemList Objects;
};

// The items of a stream: the text items, and with withObjects the objects
// too; nullopt for a damaged stream.
std::optional<PlotItems> ReadPlotItemStream(const std::string& bytes, bool withObjects);

}  // namespace zol
