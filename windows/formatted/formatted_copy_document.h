// The document that a copy of several formatted items puts on the
// clipboard: header texts and equation pictures in view order, as rich text
// (the pictures as PNG), as HTML (the pictures as PNG data) and as plain
// text (the header texts).
#pragma once

#include <string>
#include <vector>

namespace zol {

struct CopyDocumentPart {
  std::string text;           // a header's text (code page 1252), or empty for a picture
  std::string png;            // a picture's PNG bytes
  int width = 0, height = 0;  // the picture's size in pixels
};

std::string CopyDocumentRtf(const std::vector<CopyDocumentPart>& parts);
std::string CopyDocumentHtml(const std::vector<CopyDocumentPart>& parts);
std::string CopyDocumentText(const std::vector<CopyDocumentPart>& parts);

}  // namespace zol
