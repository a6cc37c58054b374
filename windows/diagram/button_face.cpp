/*
 * Converts between the glyph fields of a button and the face number a dialog works with.
 * DialogFaceOf reads the transparent mark from GlyphInd for any kind of button, but
 * ApplyDialogFace does not write it.
 */
#include "windows/diagram/button_face.h"

#include "diagram/button_glyph.h"

namespace zol {

std::uint8_t DialogFaceOf(const DiagramButtonRec& button) {
  if (button.GlyphInd == TransparentGlyph) return TransparentGlyph;
  if (!button.ShowsGlyph) return PlainGlyph;
  return button.GlyphFileName.empty() ? StandardGlyph : FileGlyph;
}

void ApplyDialogFace(DiagramButtonRec& button, std::uint8_t face,
                     const std::string& glyphFileName) {
  button.Glyph.reset();
  if (face == StandardGlyph) {
    button.GlyphFileName.clear();
    button.ShowsGlyph = true;
  } else if (face == FileGlyph) {
    button.GlyphFileName = glyphFileName;
    button.ShowsGlyph = true;
    // The file name must be on the button before this call, which receives nothing else.
    AssignGlyph(button);
  } else {
    button.GlyphFileName.clear();
    button.ShowsGlyph = false;
  }
}

}  // namespace zol
