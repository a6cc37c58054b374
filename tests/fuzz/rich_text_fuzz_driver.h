// One fuzz input for the rich-text reader: the bytes are an Equations text
// stream as a document holds it.  Shared by the libFuzzer target and the
// plain test that replays its corpus.
//
// Besides the sanitizers: the text is never longer than the stream, and the
// highlights lie inside the text, in order and apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/rich_text.h"

namespace zol::fuzz {

inline void RunRichTextInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  const RichTextContent read = ReadRichText(stream);
  if (read.Text.size() > size) std::abort();
  std::int32_t covered = 0;
  for (const HighlightRun& run : read.Highlights) {
    if (run.Start < covered || run.End <= run.Start ||
        static_cast<std::size_t>(run.End) > read.Text.size())
      std::abort();
    covered = run.End;
  }
}

}  // namespace zol::fuzz
