// The picture player draws the metafile pictures of rich text: enhanced
// metafiles as they are, Windows metafiles with the placeable header that
// rich text leaves out.
#pragma once

namespace zol {

// Registers the player with the rich-text control (RichTextMetafiles).
void InstallRichTextMetafilePlayer();

}  // namespace zol
