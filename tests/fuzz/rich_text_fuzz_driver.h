// One fuzz input for the rich-text reader: the bytes are a rich-text stream
// as a document or the clipboard holds it.  Shared by the libFuzzer target
// and the plain test that replays its corpus.
//
// Besides the sanitizers: the text is never longer than the stream, the
// highlights lie inside the text, in order and apart, and what was read
// comes back whole through the Equations writer (when its line breaks are
// CR LF pairs that no run boundary splits, the only ones the writer keeps as
// they are).  The formatted text, written, read and written again, gives the
// same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/rich_text.h"

namespace zol::fuzz {

inline bool BreaksArePairs(const RichTextContent& read) {
  const std::string& text = read.Text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return false;
    if (text[i] != '\r') continue;
    if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
    ++i;
  }
  for (const HighlightRun& run : read.Highlights)
    for (const std::int32_t edge : {run.Start, run.End})
      if (edge > 0 && text[static_cast<std::size_t>(edge) - 1] == '\r') return false;
  return true;
}

inline void CheckFormattedRoundTrip(std::string_view stream) {
  const std::string written = WriteRichDocument(ReadRichDocument(stream));
  if (WriteRichDocument(ReadRichDocument(written)) != written) std::abort();
}

inline void RunRichTextInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  CheckFormattedRoundTrip(stream);
  const RichTextContent read = ReadRichText(stream);
  if (read.Text.size() > size) std::abort();
  std::int32_t covered = 0;
  for (const HighlightRun& run : read.Highlights) {
    if (run.Start < covered || run.End <= run.Start ||
        static_cast<std::size_t>(run.End) > read.Text.size())
      std::abort();
    covered = run.End;
  }
  if (!BreaksArePairs(read)) return;
  const RichTextContent again = ReadRichText(WriteRichText(read.Text, read.Highlights));
  if (again.Text != read.Text || again.Highlights != read.Highlights) std::abort();
}

}  // namespace zol::fuzz
