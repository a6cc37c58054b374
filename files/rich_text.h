// The Equations text in rich-text form, as a model document stores it: a
// small codec of our own for the subset the program needs - the text (code
// page 1252, CR LF line breaks) and its background highlights.  The writer
// writes one fixed form; the reader takes what common rich-edit controls
// write and keeps only the text and the highlights (fonts, colours of the
// characters and bold marks come from the preferences and the compiler).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/equations_text.h"

namespace zol {

struct RichTextContent {
  std::string Text;
  std::vector<HighlightRun> Highlights;
};

// Whether the stream is rich text (it begins with "{\rtf").
bool IsRichText(std::string_view stream);

// The text as rich text in the equation font of the preferences
// (FormatInfo.SFontNo and SFontSizeNo).  Runs are taken in text order;
// empty runs, the parts of a run beyond the text and overlaps with an
// earlier run are left out.
std::string WriteRichText(std::string_view text, const std::vector<HighlightRun>& highlights);

// The text and highlights of a stream: rich text when IsRichText, plain text
// otherwise.  Any bytes are accepted: a missing closing brace at the end, a
// stray "}" and unknown control words are tolerated, groups nested too deep
// are skipped whole, and nothing is read outside the stream.
RichTextContent ReadRichText(std::string_view stream);

}  // namespace zol
