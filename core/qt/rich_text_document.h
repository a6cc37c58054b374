// The formatted-text model in a QTextDocument and back.  Sizes become
// points, the vertical offset a baseline offset in per cent of the run's
// size, hidden and protected text and a picture's stored form properties of
// ours, and Symbol-font text its Unicode characters (written back as the
// font's codes).  Paragraph indents and tab stops are shown at 15 twips a
// pixel.
#pragma once

#include <QImage>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "core/handler_slot.h"
#include "core/rich_text.h"

namespace zol {

// Properties of ours in the text formats.
enum RichTextProperty {
  HiddenProperty = QTextFormat::UserProperty + 1,
  ProtectedProperty,
  CharsetProperty,
  PictureBytesProperty,  // the picture as it was stored, for writing it back
  PictureKindProperty,
  PictureSizeProperty,   // QSize: \picw, \pich
  PictureGoalProperty,   // QSize: twips
  PictureScaleProperty,  // QSize: per cent
  PictureMappingProperty,
  ObjectBytesProperty  // a carried object's group
};

inline constexpr double TwipsPerPixel = 15.0;

QTextCharFormat ToCharFormat(const CharacterFormat& format);
CharacterFormat FromCharFormat(const QTextCharFormat& format);
QTextBlockFormat ToBlockFormat(const ParagraphFormat& paragraph);
ParagraphFormat FromBlockFormat(const QTextBlockFormat& format);

// The document's content becomes the model's.
void LoadRichDocument(QTextDocument& document, const RichDocument& model);
// Inserts the model's paragraphs at the cursor (a pasted or inserted text).
void InsertRichDocument(QTextCursor& cursor, const RichDocument& model);
// Inserts runs at the cursor, leaving its paragraph's format as it is.
void InsertRichRuns(QTextCursor& cursor, const std::vector<RichRun>& runs);
// Inserts a picture at the cursor; its image is decoded when Qt can.
void InsertPicture(QTextCursor& cursor, const InlinePicture& picture,
                   const CharacterFormat& format = {});

// Draws the metafile pictures (EMF, WMF) of the text: the program's picture
// player registers itself.  Without it, and for a picture it cannot draw,
// the picture shows as an empty frame.
class RichTextMetafilePlayer {
 public:
  virtual ~RichTextMetafilePlayer() = default;
  // The picture on a white image of size pixels; a null image when it
  // cannot be drawn.
  virtual QImage Draw(const InlinePicture& /*picture*/, QSize /*size*/) { return {}; }
};
HandlerSlot<RichTextMetafilePlayer>& RichTextMetafiles();

RichDocument RichDocumentOf(const QTextDocument& document);
// The selected part of the document.
RichDocument RichDocumentOf(const QTextCursor& selection);

}  // namespace zol
